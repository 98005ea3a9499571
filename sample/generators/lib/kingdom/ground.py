"""Paints the ground: the picture of the whole kingdom, and the two tiling textures that add detail nearby."""

import numpy as np
from PIL import Image, ImageDraw

from lib.kingdom import scenery, tiles
from lib.kingdom.geography import COARSE, FINE, SIDE
from lib.noise import blur, mix, noise, resize, rgb, smoothstep, to_image

SHORE_RANGE = 32  # world units that the alpha of the kingdom's picture spans; the ground shader has the same number


def _flipped(*planes):
    return to_image(*planes).transpose(Image.FLIP_TOP_BOTTOM)


def _discs(size, discs):
    stencil = Image.new("L", (size, size))
    pen = ImageDraw.Draw(stencil)
    for x, z, radius in np.array(discs) * size / SIDE:
        pen.ellipse((x - radius - 0.5, z - radius - 0.5, x + radius - 0.5, z + radius - 0.5), fill=255)
    return np.asarray(stencil, np.float32) / 255


def _open_land(land):
    dry = noise(COARSE, 6, 21, 1.2) - 2.2 * land.chill + 0.4
    colour = mix(rgb(0x74B043), rgb(0x96C24C), smoothstep(-1.4, 1.4, noise(COARSE, 30, 20, 1.4)))
    colour = mix(colour, rgb(0xBDC45A), 0.8 * smoothstep(0.2, 1.9, dry))
    colour = mix(colour, rgb(0x62A25C), 0.6 * land.chill)
    colour = mix(colour, rgb(0x5FAA45), 0.55 * smoothstep(58, 10, resize(land.shore, COARSE)))
    colour = mix(colour, rgb(0x93A468), 0.7 * blur(land.highland, 4))
    return mix(colour, rgb(0xEAD9A0), smoothstep(62, 22, land.sea + 12 * noise(COARSE, 40, 22)))


def _water(land):
    return mix(rgb(0x3596CE), rgb(0x2470B4), smoothstep(-30, -230, land.sea))


def _enlarged(colour):
    return np.asarray(to_image(colour).resize((FINE, FINE), Image.BICUBIC), np.float32) / 255


def kingdom(land, layout):
    """Colour, and in alpha the distance to the shore."""
    groves = [(x, z, scenery.GROVES[piece.template][0]) for piece, x, z in tiles.placed(layout, "Grove")
              if scenery.GROVES[piece.template][0] > 10]
    wooded = smoothstep(2, 12, land.shore) * smoothstep(-4, 8, resize(land.clearing, FINE))
    shade = blur(_discs(FINE, groves), 1.6) * wooded
    colour = mix(_enlarged(_open_land(land)), rgb(0x3A7A36), 0.72 * shade)
    colour = mix(colour, _enlarged(_water(land)), smoothstep(-5, -9, land.shore))
    return _flipped(colour, land.shore / SHORE_RANGE + 0.5)


def growth(land):
    """White where a tree may stand."""
    size = len(land.clearing)
    room = np.minimum(np.minimum(resize(land.shore, size) - 5, land.clearing), resize(land.sea, size) - 45)
    return _flipped(*[0.5 + room / 32] * 3)


def patches():
    """Tone, bare earth, where flowers grow, and the swell of open water."""
    swell = 1 - np.abs(noise(512, 7, 33, 0.3)) * 0.3 - np.abs(noise(512, 18, 34, 0.4)) * 0.16
    return to_image(0.5 + 0.15 * noise(512, 16, 30, 1.6), 0.5 + 0.14 * noise(512, 12, 31, 1.5),
                    0.5 + 0.15 * noise(512, 20, 32), blur(1.25 - swell, 1))


def turf():
    """Blades, flowers, grit and ripples."""
    size, rng = 512, np.random.default_rng(35)
    blades, flowers = Image.new("L", (size * 2, size * 2), 128), Image.new("L", (size * 2, size * 2))

    def wrapped(x, y):
        return [(x + dx, y + dy) for dx in (0, -size * 2) for dy in (0, -size * 2)]

    pen = ImageDraw.Draw(blades)
    for x, y, tone in rng.uniform((30, 30, -1), (size * 2 + 30, size * 2 + 30, 1), (1500, 3)):
        for lean in (-1, 0, 1):
            tip_x, tip_y = lean * 8 + rng.uniform(-2, 2), rng.uniform(14, 24) - abs(lean) * 5
            for at_x, at_y in wrapped(x + lean * 3, y):
                blade = [(at_x - 2.5, at_y), (at_x + 2.5, at_y), (at_x + tip_x, at_y - tip_y)]
                pen.polygon(blade, fill=int(128 + tone * 84))
    pen = ImageDraw.Draw(flowers)
    for x, y, radius in rng.uniform((8, 8, 3), (size * 2 - 8, size * 2 - 8, 5.5), (420, 3)):
        pen.ellipse((x - radius, y - radius, x + radius, y + radius), fill=255)

    blades, flowers = (np.asarray(image.resize((size, size), Image.BOX)) / 255 for image in (blades, flowers))
    ripples = smoothstep(0.3, 0, np.abs(noise(size, 7, 38, 0.15))) * smoothstep(-0.6, 1.2, noise(size, 6, 39, 0))
    return to_image(blades + 0.05 * noise(size, 22, 36, 1.5), flowers, 0.5 + 0.14 * noise(size, 40, 37, 1.5), ripples)
