"""The gorge's shapes. Each function draws its irregularities from the generator `rng`."""

import math

import numpy as np

from ..lowpoly import Shape, ball, box, cone, join, lathe, loft, plate
from . import plan

STONES = ("#b9aea6", "#aaa09c", "#c4b8aa", "#9d9596", "#b0ab9a")
PAVING = ("#b5a899", "#a89d93", "#bfb19d", "#9f978f")
GRASS, BLADES, MOSS, ROCK, BARK, NEEDLES = "#6f9f4b", "#8fbf58", "#7aa04c", "#8b7f8c", "#6b4a33", "#35744f"
IRON, CLOTH, GOLD, RUNE = "#3d3a48", "#b8322e", "#f0c24a", "#7ff0ff"
FLOWERS = ("#ffe9a0", "#ffffff", "#f59ac0")
COURSE = 0.6  # The height of a row of masonry.


def _pick(rng, colours):
    return colours[rng.integers(len(colours))]


def _mottled(rng, shape, spread=0.06):
    """Gives every triangle a brightness of its own."""
    light = rng.uniform(1 - spread, 1 + spread, len(shape.points) // 3).repeat(3)
    return Shape(shape.points, shape.normals, shape.colours * np.c_[light, light, light, np.ones(len(light))])


def _points_along(line, spacing):
    """Evenly spaced places on each leg of a line, as (x, z, heading in degrees, spacing on that leg)."""
    for start, end in zip(np.array(line), np.array(line[1:])):
        length = np.linalg.norm(end - start)
        count = max(round(length / spacing), 1)
        for i in range(count):
            yield *(start + (end - start) * (i + 0.5) / count), math.degrees(math.atan2(*(end - start))), length / count


def _block(rng, width, height, depth):
    """A weathered stone that stands on the origin."""
    stone = box(width, height, depth * rng.uniform(0.94, 1.06), _pick(rng, STONES))
    return stone.shaded(0.8).turned(y=rng.uniform(-2.5, 2.5)).moved(y=height / 2)


def _boulder(rng, size):
    lump = ball(size, ROCK, 6).scaled(*rng.uniform((0.8, 0.5, 0.8), (1.3, 0.9, 1.3))).turned(y=rng.uniform(0, 360))
    return Shape.of_faces(lump.points.reshape(-1, 3, 3), ROCK)


def _crag(rng, radius, bottom, top):
    """A rough pillar of rock with a cap of grass."""
    angles = np.arange(7) * 2 * np.pi / 7 + rng.uniform(0, 1)
    rings = [[(reach * np.sin(a), y + rng.uniform(-0.5, 0.5), reach * np.cos(a))
              for a, reach in zip(angles, radius * width * rng.uniform(0.85, 1.15, 7))]
             for y, width in zip(np.linspace(bottom, top, 5), (1.3, 1.1, 1.05, 0.9, 0.72))]
    crown = [(x * 0.6, top + 0.8, z * 0.6) for x, _, z in rings[-1]]
    return _mottled(rng, loft(rings, ROCK).shaded(0.6) + loft([rings[-1], crown], GRASS))


def _pine(rng, size):
    tiers = [cone(1.25 - 0.26 * i, 1.6, NEEDLES, 7).shaded(0.65).turned(y=rng.uniform(0, 50)).moved(y=0.9 + 0.8 * i)
             for i in range(4)]
    return _mottled(rng, join([lathe([(0.22, 0), (0.15, 1.2)], BARK, 6), *tiers])).scaled(size)


def _rock(rng, outline):
    """A table of grass at height 0, on sides that fall away into the mist."""
    centre = np.mean(outline, axis=0)
    rim = np.array([(x, z) for x, z, _, _ in _points_along([*outline, outline[0]], 1.3)])
    rim += (rim - centre) / np.linalg.norm(rim - centre, axis=1, keepdims=True) * 0.3

    def ring(share, y, jitter):
        places = centre + (rim - centre) * share + rng.uniform(-jitter, jitter, rim.shape)
        return [(x, y, z) for x, z in places]

    edge, lip = ring(1, 0, 0), ring(1.005, -0.35, 0.08)
    turf = loft([lip, edge, *(ring(share, 0, 0.15) for share in (0.85, 0.7, 0.52, 0.3))], GRASS)
    sides = loft([ring(1.05, -9, 0.5), ring(0.93, -4.5, 0.5), ring(0.98, -2, 0.35), lip], ROCK).shaded(0.55)
    return _mottled(rng, turf, 0.045) + _mottled(rng, sides, 0.1)


def _flagstone(rng, x, z, heading):
    slab = box(rng.uniform(0.66, 0.8), 0.06, rng.uniform(0.66, 0.8), _pick(rng, PAVING))
    return slab.turned(y=heading + rng.uniform(-7, 7)).moved(x, rng.uniform(-0.012, 0), z)


def _paving(rng):
    for road in plan.ROADS:
        for x, z, heading, _ in _points_along(road, 0.84):
            right = np.array([math.cos(math.radians(heading)), -math.sin(math.radians(heading))])
            for lane in (-1, 0, 1):
                if rng.random() > 0.2 * abs(lane):
                    yield _flagstone(rng, *((x, z) + right * lane * 0.84), heading)
    for radius in np.arange(0.5, plan.YARD_RADIUS, 0.84):
        for angle in np.linspace(0, 2 * np.pi, round(radius * 7.4), endpoint=False):
            if rng.random() > 0.008 * radius ** 2:
                x, z = plan.YARD_CENTRE + radius * np.array([np.sin(angle), np.cos(angle)])
                yield _flagstone(rng, x, z, math.degrees(angle))


def _undergrowth(rng, outline, count):
    """Tufts and flowers, which keep to the rock's border."""
    centre = np.mean(outline, axis=0)
    border = [(x, z) for x, z, _, _ in _points_along([*outline, outline[0]], 0.2)]
    for place in rng.choice(border, count):
        x, z = centre + (place - centre) * rng.uniform(0.45, 0.95)
        if abs(x) < 1.6 or math.dist((x, z), plan.YARD_CENTRE) < plan.YARD_RADIUS:
            continue
        blades = [cone(0.05, rng.uniform(0.22, 0.42), BLADES, 3).turned(x=22).turned(y=a) for a in (0, 120, 240)]
        if rng.random() < 0.3:
            blades.append(ball(0.06, _pick(rng, FLOWERS), 4).moved(y=0.36))
        yield join(blades).shaded(0.7).turned(y=rng.uniform(0, 120)).moved(x, 0, z)


def _seen_from_above(shape):
    """Without the faces that lie on something or deep in the mist, and in the order that wastes the fewest pixels."""
    corners = shape.points.reshape(-1, 3, 3)
    seen = np.flatnonzero((shape.normals[::3, 1] > -0.95) & (corners[:, :, 1].max(axis=1) > plan.MIST_HEIGHT - 4))
    # A model's triangles are written last first, so this puts the nearest in front.
    order = seen[np.argsort(-corners[seen, :, 2].mean(axis=1), kind="stable")]
    rows = (order[:, None] * 3 + np.arange(3)).ravel()
    return Shape(shape.points[rows], shape.normals[rows], shape.colours[rows])


def _ground(rng):
    rocks = (plan.NEAR_ROCK, plan.FAR_ROCK)
    return join([*(_rock(rng, rock) for rock in rocks), *_paving(rng),
                 *(tuft for rock in rocks for tuft in _undergrowth(rng, rock, 150))])


def _cliffs(rng):
    """Both walls of the gorge, the crags that close it behind, and a few that stand in it."""
    places = [(side * (20 + 7 * row + rng.uniform(-1.5, 1.5) + max(z - 55, 0) * 0.12), z + rng.uniform(-2, 2),
               rng.uniform(2, 7) + 6.5 * row)
              for side in (-1, 1) for row in (0, 1) for z in range(-22, 90, 7)]
    places += [(x, -26 + rng.uniform(-2, 2), rng.uniform(4, 10)) for x in range(-16, 17, 7)]
    for x, z, top in places:
        yield _crag(rng, rng.uniform(4.4, 5.6), -9, top).moved(x, 0, z)
        for dx, dz in rng.uniform(-2, 2, (rng.integers(2), 2)):
            yield _pine(rng, rng.uniform(0.8, 1.4)).moved(x + dx, top + 0.2, z + dz)
    for x, z, top in ((-11.5, 18, -0.6), (12.5, 20, 0.8), (-13, 4, -1.5), (12.6, 0, -1)):
        yield (_crag(rng, 1.7, -9, top) + _pine(rng, 0.7).moved(y=top + 0.6)).moved(x, 0, z)


def _masonry(rng, left, right, depth, height_at, is_open=lambda x, y: False):
    """Rows of stones along x, up to a broken top edge."""
    count = round((right - left) / 1.05)
    width = (right - left) / count
    for row in range(24):
        joints = np.unique(np.clip(left + width * (np.arange(count + 2) - row % 2 / 2), left, right))
        for start, end in zip(joints, joints[1:]):
            x, y = (start + end) / 2, row * COURSE
            if y < height_at(x) and not is_open(x, y) and end - start > 0.1:
                yield _block(rng, end - start, COURSE, depth).moved(x, y)


def _arch(rng, radius, spring, depth, stones=11):
    """Two piers up to the height `spring`, and a half ring over them."""
    for side in (-1, 1):
        for y in np.arange(0, spring - 0.01, COURSE):
            yield _block(rng, 0.9, COURSE, depth).moved(side * (radius + 0.45), y)
    for angle in (np.arange(stones) + 0.5) * 180 / stones - 90:
        inner, outer = (np.pi * reach / stones / 2 + 0.005 for reach in (radius, radius + 0.9))
        wedge = plate([(inner, radius), (outer, radius + 0.9), (-outer, radius + 0.9), (-inner, radius)],
                      depth * rng.uniform(1, 1.1), _pick(rng, STONES))
        yield wedge.turned(z=angle).moved(y=spring)


def _tower(rng, height_at):
    for row in range(16):
        for angle in (np.arange(11) + row % 2 / 2) * 360 / 11:
            if row * COURSE < height_at(angle):
                yield _block(rng, 1.12, COURSE, 0.6).moved(0, row * COURSE, 1.65).turned(y=angle)
    yield box(0.3, 1.0, 0.3, "#2a2233").moved(0, 5.3, -1.92)


def _banner():
    cloth = plate([(0, -2.3), (0.55, -1.9), (0.55, 0), (-0.55, 0), (-0.55, -1.9)], 0.05, CLOTH).shaded(0.7)
    badge = plate([(0, -0.4), (0.28, 0), (0, 0.4), (-0.28, 0)], 0.08, GOLD).moved(y=-0.95)
    return join([cloth, badge, box(1.4, 0.09, 0.09, BARK)])


def _gate(rng):
    def opening(x, y):
        return math.hypot(x, max(y + COURSE / 2 - 2.4, 0)) < 2.6

    yield from _arch(rng, 2.1, 2.4, 1.7)
    yield from _masonry(rng, -4.2, 4.2, 1.3, lambda x: 6.3 - 0.32 * x + rng.uniform(-0.3, 0.3), opening)
    for side, top in ((-1, 8.4), (1, 6.6)):
        tower = join(_tower(rng, lambda angle, top=top: top + 1.1 * math.sin(math.radians(angle) + top)))
        yield (tower + _banner().moved(0, 4.3, -2.05)).moved(x=side * 5.3)
        yield join(_masonry(rng, 6.8, 11.2, 1.1, lambda x: 9 - 0.7 * x + rng.uniform(-0.4, 0.4))).scaled(side, 1, 1)
    for x in np.linspace(-1.5, 1.5, 6):
        yield cone(0.07, 1.5 + rng.uniform(0, 0.4), IRON, 4).turned(x=180).moved(x, 4.6, 0.3)


def _bridge(rng, length):
    """A stump that reaches out along +z and crumbles."""
    for z in np.arange(0.4, length + 1, 0.8):
        for x in np.arange(-1.2, 1.3, 0.8):
            if z < length or rng.random() < 0.5:
                yield _block(rng, 0.82, 0.5, 0.76).moved(x, -0.47, z)
    for row in range(1, 7):
        reach = length * 0.72 ** row
        yield _block(rng, 3, COURSE, reach).moved(0, -0.47 - row * COURSE, reach / 2)


def _parapet(rng, line):
    for x, z, heading, length in _points_along(line, 0.95):
        rows = [_block(rng, length, 0.36, 0.45).moved(y=0.35 * row) for row in range(rng.choice((1, 1, 2, 2, 3)))]
        if rng.random() < 0.25:
            rows.append(ball(0.3, MOSS, 6).scaled(1.3, 0.35, 0.9).moved(y=0.35 * len(rows)))
        yield join(rows).turned(y=heading + 90).moved(x, 0, z)


def _column(rng, height):
    drums = [lathe([(0.42, y), (0.42, y + COURSE)], _pick(rng, STONES), 8).shaded(0.88).turned(y=rng.uniform(0, 45))
             for y in np.arange(0.3, height, COURSE)]
    return join([_block(rng, 1.2, 0.32, 1.2), *drums])


def _brazier(rng):
    top = plan.BRAZIER_HEIGHT
    bowl = lathe([(0.12, top - 0.45), (0.16, top - 0.3), (0.42, top - 0.08), (0.45, top)], IRON, 8)
    return join([_block(rng, 0.7, 0.3, 0.7), _block(rng, 0.48, 0.65, 0.48).moved(y=0.28), bowl])


def _ruins(rng):
    """Everything that casts a shadow."""
    yield join(_gate(rng)).moved(z=plan.GATE_Z)
    yield join(_arch(rng, 2.5, 3.6, 0.9, 13)).moved(z=plan.ARCH_Z)
    yield join(_bridge(rng, plan.BRIDGE_END_Z - 13)).moved(z=13)
    yield join(_bridge(rng, 2.2)).turned(y=180).moved(z=25)
    for line in plan.PARAPETS:
        yield from _parapet(rng, line)
    for x, z, size in plan.PINES:
        yield (_pine(rng, size) + _boulder(rng, 0.45).moved(0.6, 0.1, -0.3)).moved(x, 0, z)
    yield from (_column(rng, height).moved(x, 0, z) for x, z, height in plan.COLUMNS)
    yield from (_brazier(rng).moved(x, 0, z) for x, z in plan.BRAZIERS)


def _ferry(rng):
    """A slab that floats, with a crystal on a post at each corner."""
    width = 2 * plan.FERRY_HALF_WIDTH
    deck = box(width, 0.4, width, STONES[3]).moved(y=-0.19)
    keel = _mottled(rng, lathe([(0, -2.1), (1.1, -1.2), (1.6, -0.39)], ROCK, 7), 0.12)
    post = _block(rng, 0.3, 0.7, 0.3) + lathe([(0, 0.72), (0.14, 0.95), (0, 1.3)], RUNE, 4)
    return join([deck, keel, *(post.moved(1.42, 0, 1.42).turned(y=turn) for turn in range(0, 360, 90))])


def shapes():
    rng = np.random.default_rng(11)
    return {"ground": _seen_from_above(_ground(rng)), "cliffs": _seen_from_above(join(_cliffs(rng))),
            "ruins": join(_ruins(rng)), "ferry": _ferry(rng)}
