"""Coloured low-poly shapes, in the engine's space: y up, +z forward, +x right, Euler degrees applied z, x, y."""

import numpy as np


def rgb(code):
    """The colour "#rrggbb" as four floats."""
    return tuple(int(code[i:i + 2], 16) / 255 for i in (1, 3, 5)) + (1.0,)


def quaternion(euler):
    """The rotation (x, y, z, w) of Euler angles."""
    half = np.radians(euler) / 2
    (sx, sy, sz), (cx, cy, cz) = np.sin(half), np.cos(half)
    return np.array([cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
                     cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz])


def rotation(euler):
    """The 3 x 3 matrix of Euler angles."""
    x, y, z, w = quaternion(euler)
    return np.array([[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
                     [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
                     [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]])


def _unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


class Shape:
    """Unshared triangles: every three rows of the arrays are one. Shapes are joined with `+` and never change."""

    def __init__(self, points, normals, colours):
        self.points, self.normals, self.colours = points, normals, colours

    @staticmethod
    def of_faces(faces, colour):
        """Flat convex faces, each a list of corners that runs clockwise when seen from outside."""
        corners = np.array([(f[0], f[i], f[i + 1]) for f in faces for i in range(1, len(f) - 1)], float)
        normals = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
        solid = np.linalg.norm(normals, axis=1) > 1e-10
        points = corners[solid].reshape(-1, 3)
        return Shape(points, _unit(normals[solid]).repeat(3, axis=0), np.tile(rgb(colour), (len(points), 1)))

    def __add__(self, other):
        return join([self, other])

    def moved(self, x=0, y=0, z=0):
        return Shape(self.points + (x, y, z), self.normals, self.colours)

    def turned(self, x=0, y=0, z=0):
        matrix = rotation((x, y, z)).T
        return Shape(self.points @ matrix, self.normals @ matrix, self.colours)

    def scaled(self, x, y=None, z=None):
        """Scales all axes alike when only one factor is given. A negative factor mirrors."""
        factors = np.array((x, x, x) if y is None else (x, y, z), float)
        order = slice(None, None, -1 if factors.prod() < 0 else 1)
        return Shape((self.points * factors)[order], _unit(self.normals / factors)[order], self.colours[order])

    def mirrored(self):
        return self.scaled(-1, 1, 1)

    def paired(self):
        """The shape together with its mirror image."""
        return self + self.mirrored()

    def smoothed(self, amount=1.0):
        """Bends the normals toward the mean of the faces that meet at each corner."""
        _, corner = np.unique(self.points.round(5) + 0.0, axis=0, return_inverse=True)
        sums = np.zeros((corner.max() + 1, 3))
        np.add.at(sums, corner, self.normals)
        return Shape(self.points, _unit(self.normals * (1 - amount) + _unit(sums)[corner] * amount), self.colours)

    def shaded(self, darkest=0.75):
        """Darkens the colours toward the bottom, which stands in for ambient occlusion."""
        height = self.points[:, 1]
        light = np.interp(height, (height.min(), height.max()), (darkest, 1))
        return Shape(self.points, self.normals, self.colours * np.c_[light, light, light, np.ones(len(light))])


def join(shapes):
    shapes = list(shapes)
    return Shape(*(np.concatenate([getattr(s, name) for s in shapes]) for name in ("points", "normals", "colours")))


def loft(rings, colour):
    """A closed tube through rings of equally many points. Seen from the last ring, each ring runs clockwise."""
    count = len(rings[0])
    sides = [(a[i], a[(i + 1) % count], b[(i + 1) % count], b[i])
             for a, b in zip(rings, rings[1:]) for i in range(count)]
    return Shape.of_faces(sides + [rings[0][::-1], rings[-1]], colour)


def lathe(profile, colour, sides=10):
    """A solid around the y axis from (radius, height) pairs, bottom first."""
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    return loft([[(r * np.sin(a), y, r * np.cos(a)) for a in angles] for r, y in profile], colour)


def ball(radius, colour, sides=10):
    angles = np.linspace(0, np.pi, sides * 2 // 3 + 1)
    return lathe([(radius * np.sin(a), -radius * np.cos(a)) for a in angles], colour, sides).smoothed(0.7)


def cone(radius, height, colour, sides=6):
    """Stands on the origin."""
    return lathe([(radius, 0), (0, height)], colour, sides)


def box(width, height, depth, colour):
    """Centred on the origin."""
    side = np.sqrt(0.5)
    return lathe([(side, -0.5), (side, 0.5)], colour, 4).scaled(width, height, depth)


def plate(outline, thickness, colour):
    """A convex outline of (x, y) points, listed by rising angle about its centre, thickened along z."""
    return loft([[(x, y, z) for x, y in outline] for z in (-thickness / 2, thickness / 2)], colour)
