"""The kit that tiles are dressed from: groves of tree cards, mountain peaks and a brook."""

import numpy as np

from lib.kingdom import foliage
from lib.kingdom.assets import strip
from lib.kingdom.foliage import BEECH, BLOSSOM, BUSH, FIR, MAPLE, OAK, SPRUCE, STONE
from lib.kingdom.geography import across, smooth_path
from lib.lowpoly import Shape
from lib.noise import mix, rgb, smoothstep

_HEIGHTS = {OAK: 5.4, BEECH: 5.6, MAPLE: 5.0, BLOSSOM: 4.6, FIR: 6.2, SPRUCE: 6.6, BUSH: 2.1, STONE: 1.9}

# name: (radius, number of plants, kinds to draw from)
GROVES = {
    "Grove_oak": (16, 28, [OAK] * 6 + [BEECH] * 2 + [BUSH]),
    "Grove_beech": (16, 28, [BEECH] * 5 + [OAK] * 3 + [BUSH]),
    "Grove_mixed": (16, 28, [OAK] * 4 + [BEECH] * 2 + [FIR] * 3 + [MAPLE]),
    "Grove_fir": (16, 32, [FIR] * 5 + [SPRUCE] * 2),
    "Grove_spruce": (16, 32, [SPRUCE] * 6 + [FIR] * 3 + [STONE]),
    "Grove_copse": (8, 9, [OAK, OAK, BEECH, BEECH, BUSH]),
    "Grove_autumn": (8, 8, [MAPLE, MAPLE, BEECH, OAK, BUSH]),
    "Grove_orchard": (7, 6, [BLOSSOM, BLOSSOM, BEECH, BUSH]),
    "Grove_pines": (8, 8, [FIR, FIR, SPRUCE, STONE]),
    "Grove_scrub": (9, 6, [BUSH, BUSH, BUSH, STONE]),
}
PEAK_COUNT = 5
PEAK_RADIUS = 30


def spread(count, draw):
    """`count` evenly spread points: each is the loneliest of a few that `draw(n)` offers."""
    points = draw(1)
    while len(points) < count:
        offers = draw(12)
        room = np.linalg.norm(offers[:, None] - points[None, :], axis=2).min(axis=1)
        points = np.vstack([points, offers[room.argmax()]])
    return points


def grove(name):
    """Rows of (x, z, height, kind). Any leading part of them is evenly spread, too."""
    radius, count, kinds = GROVES[name]
    rng = np.random.default_rng(list(GROVES).index(name))

    def in_disc(n):
        turn = rng.uniform(0, 2 * np.pi, n)
        return np.column_stack([np.cos(turn), np.sin(turn)]) * radius * rng.uniform(0, 1, (n, 1)) ** 0.6

    chosen = rng.choice(kinds, count)
    heights = [_HEIGHTS[kind] for kind in chosen] * rng.uniform(0.8, 1.15, count)
    return np.column_stack([spread(count, in_disc), heights, chosen])


def cards(plants):
    """Mesh columns for the foliage shaders: a card's four vertices all lie at its foot, and `uv2` unfolds them."""
    plants = plants[np.argsort(-plants[:, 1])]
    corners = np.array([(0, 0), (0, 1), (1, 1), (1, 0)])
    x, z, height, kind = plants.repeat(4, axis=0).T
    corner = np.tile(corners, (len(plants), 1))
    cell = np.column_stack([kind % foliage.COLUMNS, foliage.ROWS - 1 - kind // foliage.COLUMNS])
    feet = np.column_stack([x, 0 * x, z])
    reach = height.max() * 1.5
    bounds = [feet.min(axis=0) - (reach, 0, reach), feet.max(axis=0) + reach]  # in no triangle: for culling only
    spare = np.zeros((2, 2))
    return {"vertices": np.vstack([feet, bounds]),
            "triangles": 4 * np.arange(len(plants))[:, None] + (0, 1, 2, 0, 2, 3),
            "uv": np.vstack([(cell + corner) / (foliage.COLUMNS, foliage.ROWS), spare]),
            "uv2": np.vstack([((corner - (0.5, 0.04)) * height[:, None]).round(2), spare])}


def _disc_lattice(rings):
    """The points and triangles of a triangular lattice over the unit disc."""
    def point(ring, step):
        turn = 2 * np.pi * step / max(6 * ring, 1)
        return np.sin(turn) * ring / rings, np.cos(turn) * ring / rings

    def index(ring, step):
        return 0 if ring == 0 else 1 + 3 * ring * (ring - 1) + step % (6 * ring)

    points = [point(ring, step) for ring in range(rings + 1) for step in range(max(6 * ring, 1))]
    triangles = []
    for ring in range(1, rings + 1):
        for step in range(6 * ring):
            inner = step - step // ring
            triangles.append((index(ring - 1, inner), index(ring, step), index(ring, step + 1)))
            if step % ring < ring - 1:
                triangles.append((index(ring - 1, inner), index(ring, step + 1), index(ring - 1, inner + 1)))
    return np.array(points), np.array(triangles)


def peak(variant, rings):
    """A faceted mountain of PEAK_RADIUS. A colour's alpha says how far the ground's own colour replaces it."""
    rng = np.random.default_rng(40 + variant)
    turns = rng.uniform(0, 2 * np.pi) + np.array([0, 2.2, 4.0])
    summits = [(0, 0, 0.8, 0.74)] + [(0.46 * np.sin(t), 0.46 * np.cos(t), 0.52, rng.uniform(0.3, 0.56)) for t in turns]
    twists = rng.uniform(0, 6, len(summits))

    points, triangles = _disc_lattice(rings)
    points[1:] += rng.uniform(-0.27, 0.27, (len(points) - 1, 2)) / rings
    height = np.zeros(len(points))
    for (x, z, reach, top), twist in zip(summits, twists):
        offset = points - (x, z)
        spurs = 1.18 - 0.4 * np.abs(np.sin(2.5 * np.arctan2(*offset.T) + twist))
        height = np.maximum(height, top * np.maximum(1 - np.linalg.norm(offset, axis=1) / (reach * spurs), 0) ** 1.1)
    height += rng.uniform(0.01, 0.07, len(points))
    height[-6 * rings:] = 0

    corners = np.column_stack([points[:, 0], height, points[:, 1]])[triangles]
    shape = Shape.of_faces(corners * PEAK_RADIUS, "#ffffff")
    level = shape.points[:, 1] / PEAK_RADIUS
    face_level = (level.reshape(-1, 3).mean(axis=1) + rng.uniform(-0.035, 0.035, len(triangles))).repeat(3)
    rock = mix(rgb(0x968F6E), rgb(0xA5A79F), smoothstep(0.1, 0.45, face_level))
    snow_line = (0.47, 0.54, 0.5, 2, 2)[variant]
    colour = mix(rock, rgb(0xFAFCFF), smoothstep(snow_line - 0.02, snow_line + 0.02, face_level))
    grassed = np.maximum(smoothstep(0.2, 0.1, face_level) * 0.9, level < 0.001)
    return Shape(shape.points, shape.normals, np.column_stack([colour, grassed]))


def brook():
    """Mesh columns of a stream that winds from its spring into a pond; v runs downstream."""
    course = smooth_path([(-27, -8), (-18, 0), (-9, -4), (0, 2), (9, 3), (18, 3), (27, 3)], 1)
    t = np.linspace(0, 1, len(course))
    pond = 7.5 * np.sqrt(np.maximum(1 - ((t - 0.85) / 0.15) ** 2, 0))
    half_width = np.maximum(2.3 * np.sqrt(np.minimum(t * 6, 1)) * (t < 0.85), pond)
    edges = course[:, None] + across(course)[:, None] * half_width[:, None, None] * [[-1], [1]]
    x, z = edges.reshape(-1, 2).T
    return {"vertices": np.column_stack([x, 0 * x, z]), "triangles": strip(len(course)),
            "uv": np.column_stack([np.tile((-1, 1), len(course)) * half_width.repeat(2), t.repeat(2) * 60]),
            "uv2": np.column_stack([half_width.repeat(2), 0 * x])}
