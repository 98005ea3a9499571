"""Paints the atlas of trees, bushes and stones that stand on the map as camera-facing cards; and clouds and fog."""

import numpy as np
from PIL import Image

from lib.noise import blur, mix, noise, rgb, smoothstep, to_image

CELL = 256
COLUMNS, ROWS = 4, 2
FOG_REACH = 0.085  # the largest puff's radius, as a share of the picture; the fog shader has the same number
OAK, BEECH, MAPLE, BLOSSOM, FIR, SPRUCE, BUSH, STONE = range(COLUMNS * ROWS)

_LIGHT = np.array([-0.55, 0.68, 0.48])
_BARK = (0x3D2A1E, 0x6B4A2F, 0x9A7248)
_GRANITE = (0x565C66, 0x969691, 0xD6D0BF)


class Painter:
    """A depth-buffered canvas over x in -0.5..0.5 and y in 0..1, with z toward the viewer."""

    def __init__(self, size):
        self.size = size
        self.depth = np.full((size, size), -1.0, np.float32)
        self.colour = np.zeros((size, size, 3), np.float32)

    def ball(self, centre, radius, palette, lean=(0, 0, 0), squash=1.0, shade=0.0):
        """An ellipsoid. `lean` bends its normals, so that many small ones are lit as one large form."""
        rows = self._span(centre[1], radius * squash)
        columns = self._span(centre[0] + 0.5, radius)
        y, x = (np.mgrid[rows, columns] + 0.5) / self.size
        dx, dy = (x - 0.5 - centre[0]) / radius, (y - centre[1]) / (radius * squash)
        dz = np.sqrt(np.maximum(1 - dx * dx - dy * dy, 0))
        depth = centre[2] + dz * radius
        nearer = (dz > 0) & (depth > self.depth[rows, columns])
        normal = np.stack([dx, dy, dz], -1)[nearer] + lean
        light = 0.42 + 0.55 * (normal @ _LIGHT) / np.linalg.norm(normal, axis=-1) - shade
        dark, middle, bright = map(rgb, palette)
        self.depth[rows, columns][nearer] = depth[nearer]
        self.colour[rows, columns][nearer] = mix(mix(dark, middle, smoothstep(0.0, 0.6, light)), bright,
                                                 smoothstep(0.55, 1.0, light))

    def trunk(self, height, radius):
        for t in np.linspace(0, 1, 24):
            self.ball((0, 0.05 + t * height, -0.1), radius * (1 + 0.6 * (1 - t) ** 5), _BARK, squash=0.6, shade=0.4 * t)

    def picture(self, size, crevices):
        """Darkens hollows, and spreads colour under the clear texels so that filtering leaves no fringe."""
        solid = (self.depth > -1).astype(np.float32)
        reach = np.maximum(blur(solid, self.size / 40), 1e-4)
        hollow = np.clip((blur(self.depth * solid, self.size / 40) / reach - self.depth) * crevices, 0, 0.45)
        colour = self.colour * (1 - hollow * solid)[..., None]
        colour = mix(colour[solid > 0].mean(0), colour, solid)
        picture = to_image(colour).resize((size, size), Image.BOX)
        picture.putalpha(Image.fromarray((solid * 255).astype(np.uint8)).resize((size, size), Image.BOX))
        return picture.transpose(Image.FLIP_TOP_BOTTOM)

    def _span(self, middle, reach):
        return slice(max(int((middle - reach) * self.size), 0), min(int((middle + reach) * self.size) + 1, self.size))


def _crown(painter, rng, centre, radius, stretch, palette):
    """A few boughs around `centre`, each covered in tufts of leaves."""
    turns = np.arange(7) / 7 * 2 * np.pi + rng.uniform(0, 1)
    boughs = [(np.cos(turn) * 0.55, np.sin(turn) * 0.5 * stretch, rng.uniform(0, 0.25)) for turn in turns]
    for bough in np.array(boughs + [(-0.18, 0.2, 0.55), (0.22, -0.14, 0.55)]):
        size = radius * rng.uniform(0.4, 0.48)
        middle = centre + bough * radius
        painter.ball(middle, size, palette, bough * 1.4, shade=0.08)
        for outward in rng.standard_normal((34, 3)):
            outward[2] = abs(outward[2])
            outward /= np.linalg.norm(outward)
            painter.ball(middle + outward * size * 0.88, size * rng.uniform(0.2, 0.3), palette,
                         outward * 1.6 + bough * 2.4, 0.8, rng.uniform(-0.04, 0.04))


def _broadleaf(painter, rng, radius, stretch, palette):
    painter.trunk(0.4, 0.042)
    _crown(painter, rng, np.array([0, 0.56, 0]), radius, stretch, palette)


def _conifer(painter, rng, radius, tiers, palette):
    painter.trunk(0.25, 0.036)
    for tier in range(tiers):
        rise = tier / (tiers - 1)
        top, reach, drop = 0.52 + 0.44 * rise, radius * (1 - 0.62 * rise), 0.27 - 0.09 * rise
        for turn in np.linspace(-0.1, np.pi + 0.1, 13 - tier) + rng.uniform(-0.08, 0.08):
            outward = np.array([np.cos(turn), 0, np.sin(turn)])
            length = rng.uniform(0.92, 1.05)
            for t in np.linspace(0, 1, 12) * length:
                at = (outward[0] * reach * t**1.15, top - t * (drop + outward[2] * reach * 0.4),
                      outward[2] * reach * t * 0.6 + rise * 0.3)
                thickness = 0.014 + reach * 0.13 * np.sin(min(t, 1) * 2.6)
                painter.ball(at, thickness, palette, outward * (5, 0, 2) + (0, 2.2, 0), 1.25, 0.22 - 0.3 * t)


def _stones(painter, rng):
    for x, y, z, radius in ((-0.06, 0.3, 0, 0.27), (0.22, 0.2, 0.15, 0.18), (-0.26, 0.14, 0.25, 0.13)):
        for bump in rng.uniform(-1, 1, (7, 3)):
            painter.ball(np.array([x, y, z]) + bump * radius * 0.3, radius * 0.75, _GRANITE, bump, 0.8)


def atlas():
    painters = {
        OAK: lambda p, rng: _broadleaf(p, rng, 0.41, 0.85, (0x1B4D2E, 0x43892F, 0x9CCB45)),
        BEECH: lambda p, rng: _broadleaf(p, rng, 0.35, 1.25, (0x285C2B, 0x62A032, 0xC3DD58)),
        MAPLE: lambda p, rng: _broadleaf(p, rng, 0.39, 0.95, (0x7C3520, 0xD57E28, 0xF8CF55)),
        BLOSSOM: lambda p, rng: _broadleaf(p, rng, 0.37, 0.85, (0x96507A, 0xE79AB5, 0xFFE3EA)),
        FIR: lambda p, rng: _conifer(p, rng, 0.34, 4, (0x12392F, 0x276B41, 0x72B257)),
        SPRUCE: lambda p, rng: _conifer(p, rng, 0.28, 5, (0x113634, 0x235F4B, 0x5FA46A)),
        BUSH: lambda p, rng: _crown(p, rng, np.array([0, 0.36, 0]), 0.4, 0.55, (0x24572C, 0x529733, 0xADD450)),
        STONE: _stones,
    }
    sheet = Image.new("RGBA", (CELL * COLUMNS, CELL * ROWS))
    for kind, paint in painters.items():
        painter = Painter(CELL * 2)
        paint(painter, np.random.default_rng(kind))
        sheet.paste(painter.picture(CELL, 6), (kind % COLUMNS * CELL, kind // COLUMNS * CELL))
    return sheet


def cloud(seed):
    """A heap of puffs with a soft edge, twice as wide as high."""
    rng = np.random.default_rng(seed)
    painter = Painter(256)
    for x in rng.uniform(-0.33, 0.33, 46):
        room = 1 - (x / 0.38) ** 2
        y = rng.uniform(-0.03, 0.1) * room
        painter.ball((x, 0.46 + y, rng.uniform(0, 0.06) - y * 0.5), 0.025 + rng.uniform(0.02, 0.06) * room,
                     (0xC2D2E8, 0xF1F6FC, 0xFFFFFF), (0, y * 14 - 0.2, 0), 0.85)
    solid = (painter.depth > -1).astype(np.float32)
    colour = np.dstack([blur(channel, 2) for channel in mix(rgb(0xEAF1FA), painter.colour, solid).transpose(2, 0, 1)])
    body = blur(solid, 4)
    cover = smoothstep(0.1, 1.0, body + 0.3 * body * (1 - body) * noise(256, 16, seed))
    return to_image(colour, cover).transpose(Image.FLIP_TOP_BOTTOM).crop((0, 64, 256, 192))


def fog_bank():
    """Tiling puffs. Red and green lead from a texel to the middle of its puff, and blue is its light."""
    size, per_side, rng = 512, 17, np.random.default_rng(8)
    height, light = np.full((size, size), -10, np.float32), np.full((size, size), 0.6, np.float32)
    to_middle = np.zeros((2, size, size), np.float32)
    for cell in np.ndindex(per_side, per_side):
        middle = ((np.array(cell) + rng.uniform(0, 0.9, 2)) * size / per_side).astype(int)
        radius = rng.uniform(0.55, 1) * FOG_REACH * size
        z, x = np.mgrid[-int(radius):int(radius) + 1, -int(radius):int(radius) + 1] / radius
        up = np.sqrt(np.maximum(1 - x * x - z * z, 0))
        top = up * radius * 0.5 + rng.uniform(0, radius * 0.7) - z * radius * 0.25
        rows, columns = ((at + np.round(offset * radius).astype(int)) % size for at, offset in zip(middle, (z, x)))
        seen = (up > 0) & (top > height[rows, columns])
        place = rows[seen], columns[seen]
        height[place], light[place] = top[seen], (0.5 + 0.36 * up + 0.3 * z - 0.14 * x)[seen]
        to_middle[0][place], to_middle[1][place] = -x[seen] * radius, -z[seen] * radius
    light += np.minimum(height - blur(height, 7), 0) * 0.025
    east, north = (0.5 + blur(axis, 5) / (2 * FOG_REACH * size) for axis in to_middle)
    return to_image(east, north, blur(light, 2.5) + 0.04 * noise(size, 5, 9)).transpose(Image.FLIP_TOP_BOTTOM)
