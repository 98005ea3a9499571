"""A tiny ray caster that draws a handful of convex solids as one outlined, softly shaded sprite.

Models use the game's axes (x right, y up, z forward) and are seen as the world camera sees them:
from 45 degrees above, looking toward +z.
"""

import math
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageFilter

SUPERSAMPLING = 2
MARGIN = 2  # pixels around a picture, which hold its outline
OUTLINE = np.array([44, 32, 40], np.float32)
CREASE_DEPTH = 0.09  # a step in depth this large gets a darker edge

_SIN = math.sqrt(0.5)
_VIEW = np.array([[1, 0, 0], [0, _SIN, _SIN], [0, -_SIN, _SIN]])  # rows: screen right, screen up, depth
_LIGHT = np.array([-0.42, 0.55, -0.72], np.float32)  # toward the sun, in view axes
_GLINT = np.array([-0.23, 0.30, -0.926], np.float32)

# Every shape is the part of the cube [-1, 1]^3 where a (x^2 + z^2) + b y^2 + c y <= 1.
BALL = (1.0, 1.0, 0.0)
BOX = (0.34, 0.34, 0.0)
ROD = (1.0, 0.0, 0.0)
DOME = (4 / 3, 1 / 3, 2 / 3)
SPIKE = (2.0, 0.0, 1.0)
BELL = (1.45, 0.0, 0.45)


class Paint(NamedTuple):
    """A surface: its colour (0 to 255) and how much it glints (0 to 1)."""

    red: int
    green: int
    blue: int
    shine: float = 0.0


class Picture(NamedTuple):
    """A drawn model; `origin` is the pixel, from the top left, on which the model's origin lies."""

    image: Image.Image
    origin: tuple


def _rotation(pitch, yaw, roll):
    (sp, cp), (sy, cy), (sr, cr) = ((math.sin(a), math.cos(a)) for a in map(math.radians, (pitch, yaw, roll)))
    return np.array([
        [cy * cr + sy * sp * sr, sy * sp * cr - cy * sr, sy * cp],
        [cp * sr, cp * cr, -sp],
        [cy * sp * sr - sy * cr, sy * sr + cy * sp * cr, cy * cp],
    ])


class Joint:
    """A place and an orientation in a model. `Joint()` is the root of a new model; solids are added to any joint."""

    def __init__(self, solids=None, axes=np.eye(3), origin=np.zeros(3)):
        self.solids = [] if solids is None else solids
        self._axes = axes
        self._origin = origin

    def at(self, place=(0, 0, 0), pitch=0, yaw=0, roll=0, scale=1):
        """A child joint. Degrees: pitch tips its top forward, yaw turns it right, roll tips its top to the left."""
        return Joint(self.solids, self._axes @ _rotation(pitch, yaw, roll) * scale, self._origin + self._axes @ place)

    def add(self, shape, centre, half_size, paint):
        """A shape with the given half extents (one number, or one for each axis)."""
        self.solids.append((shape, self._axes * half_size, self._origin + self._axes @ centre, paint))

    def link(self, start, end, radius, paint, shape=ROD):
        """A shape whose axis runs from `start` to `end`."""
        x, y, z = ((b - a) / 2 for a, b in zip(start, end))
        pitch, yaw = math.degrees(math.atan2(math.hypot(x, z), y)), math.degrees(math.atan2(x, z))
        length = max(math.hypot(x, y, z), 1e-3)
        self.at(start, pitch, yaw).add(shape, (0, length, 0), (radius, length, radius), paint)


def _extents(shapes, axes):
    """Half the width and height of each solid on the screen, or a little more."""
    reach = np.abs(axes[:, :2])
    across = np.hypot(reach[..., 0], reach[..., 2])
    is_box, is_ball = ((shapes == shape).all(1)[:, None] for shape in (BOX, BALL))
    return np.select([is_box, is_ball], [reach.sum(2), np.hypot(across, reach[..., 1])], across + reach[..., 1])


def _covered_samples(centres, extents):
    """(solid, x, y) for every sample inside each solid's bounding rectangle."""
    low = np.ceil(centres - extents).astype(np.int32)
    size = np.floor(centres + extents).astype(np.int32) - low + 1
    counts = size[:, 0] * size[:, 1]
    solid = np.repeat(np.arange(len(counts)), counts)
    row, column = np.divmod(np.arange(counts.sum()) - (np.cumsum(counts) - counts)[solid], size[solid, 0])
    return solid, low[solid, 0] + column, low[solid, 1] + row


def _enter(start, ray, shape):
    """Where rays enter their shapes, in the shapes' own axes (arrays of 3 x n): hit flags, depths and normals."""
    weights = shape[[0, 1, 0]]
    a = np.maximum((weights * ray * ray).sum(0), 1e-9)
    b = (weights * start * ray).sum(0) + shape[2] * ray[1] / 2
    c = (weights * start * start).sum(0) + shape[2] * start[1] - 1
    discriminant = b * b - a * c
    root = np.sqrt(np.maximum(discriminant, 0))
    side = np.sign(ray)
    faces = (-side - start) / ray
    curved, flat = (-b - root) / a, faces.max(0)
    depth = np.maximum(curved, flat)
    hit = (discriminant > 0) & (depth < np.minimum((root - b) / a, ((side - start) / ray).min(0)))
    normal = weights * (start + ray * depth)
    normal[1] += shape[2] / 2
    return hit, depth, np.where(flat > curved, -side * (faces == flat), normal)


def _cast(solids, heading, samples_per_unit):
    """Every point where a view ray enters a solid, farthest first: solid, x, y, depth (in samples) and normal."""
    view = _VIEW @ _rotation(0, heading, 0) * samples_per_unit
    shapes, axes, centres = (np.array([solid[field] for solid in solids]) for field in range(3))
    axes, centres = view @ axes, (centres @ view.T).astype(np.float32)
    inverse = np.linalg.inv(axes).astype(np.float32).transpose(2, 1, 0)
    inverse[2][np.abs(inverse[2]) < 1e-6] = 1e-6

    solid, x, y = _covered_samples(centres[:, :2], _extents(shapes, axes))
    inverse = inverse.take(solid, axis=2)
    offset = np.array([x, y], np.float32) - centres.T[:2].take(solid, axis=1)
    start = inverse[0] * offset[0] + inverse[1] * offset[1]
    hit, depth, normal = _enter(start, inverse[2], shapes.T.astype(np.float32).take(solid, axis=1))

    depth += centres[solid, 2]
    order = np.flatnonzero(hit)
    order = order[np.argsort(-depth[order], kind="stable")]
    normal = (inverse.take(order, axis=2) * normal.take(order, axis=1)).sum(1)
    return solid[order], x[order], y[order], depth[order], (normal / np.linalg.norm(normal, axis=0)).T


def _creases(depths, step):
    """Marks the samples that lie just behind the edge of something nearer."""
    neighbours = [np.roll(depths, shift, axis) for shift in (-1, 1) for axis in (0, 1)]
    return depths - np.minimum.reduce(neighbours) > step


def _outlined(colours, covered):
    """Shrinks the samples to pixels, inside a dark rim that keeps a small figure readable on any ground."""
    rim = Image.fromarray(covered.astype(np.uint8) * 255).filter(ImageFilter.BoxBlur(1))
    image = Image.fromarray(colours.clip(0, 255).astype(np.uint8))
    image.putalpha(rim.point([min(255, value * 4) for value in range(256)]))
    return image.reduce(SUPERSAMPLING)


def draw(model, heading, pixels_per_unit, repaints=({},)):
    """Draws a model turned to `heading` (degrees clockwise from +z), once for each table of paint replacements."""
    samples_per_unit = pixels_per_unit * SUPERSAMPLING
    solid, x, y, depth, normal = _cast(model.solids, heading, samples_per_unit)
    left, top = MARGIN - int(x.min()) // SUPERSAMPLING, MARGIN + int(y.max()) // SUPERSAMPLING + 1
    width, height = left + int(x.max()) // SUPERSAMPLING + 1 + MARGIN, top - int(y.min()) // SUPERSAMPLING + MARGIN

    nearest = np.full((height * SUPERSAMPLING, width * SUPERSAMPLING), -1)
    nearest[top * SUPERSAMPLING - 1 - y, left * SUPERSAMPLING + x] = np.arange(len(solid))
    covered = nearest >= 0
    seen = nearest[covered]
    crease = _creases(np.where(covered, depth[nearest], 1e6), CREASE_DEPTH * samples_per_unit)[covered]
    light = (0.74 + 0.42 * (normal[seen] @ _LIGHT)) * np.where(crease, 0.55, 1)
    glint = np.maximum(normal[seen] @ _GLINT, 0) ** 14 * 150

    pictures = []
    for repaint in repaints:
        paints = np.array([repaint.get(paint, paint) for *_, paint in model.solids], np.float32)[solid[seen]]
        colours = np.tile(OUTLINE, (*covered.shape, 1))
        colours[covered] = paints[:, :3] * light[:, None] + (paints[:, 3] * glint)[:, None]
        pictures.append(Picture(_outlined(colours, covered), (left, top)))
    return pictures
