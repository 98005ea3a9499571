"""Cities, farmsteads and bridges, and the patches of ground that they stand on."""

import numpy as np
from PIL import Image, ImageDraw

from lib.lowpoly import box, cone, join, lathe, plate
from lib.noise import blur, mix, noise, rgb, smoothstep, to_image

STONE, PALE_STONE, PLASTER, TIMBER, DARK = "#cfc8b8", "#e6e0d0", "#f5e9cf", "#8a5f3a", "#4a3a32"
THATCH, GOLD = "#d9b25a", "#f7c948"
ROOFS = {"blue": "#3f7fd6", "red": "#d4563c", "teal": "#2fa39a"}
FARM_SIDE = 48
_YARD_TEXELS = 384
_SHADOW_SLANT = np.array([0.62, 0.42])  # where the sun lays the top of a pole one unit high


def _block(width, height, depth, colour):
    return box(width, height, depth, colour).moved(y=height / 2)


def _around(radius, degrees):
    return {"x": radius * np.sin(np.radians(degrees)), "z": radius * np.cos(np.radians(degrees))}


def house(width, depth, height, roof, walls=PLASTER):
    """Its gable and door face -z."""
    rise, eave = width * 0.55, width * 0.62
    gable = plate([(-width / 2, 0), (width / 2, 0), (0, rise * 0.82)], depth, walls).moved(y=height)
    slope = plate([(0, rise), (0, rise * 0.82), (eave, -rise * 0.22), (eave, -rise * 0.06)], depth * 1.16, roof)
    door = _block(width * 0.24, height * 0.66, 0.08, TIMBER).moved(z=-depth / 2)
    window = box(width + 0.06, height * 0.26, depth * 0.2, DARK).moved(y=height * 0.55)
    chimney = _block(width * 0.16, rise * 0.8, width * 0.16, STONE).moved(width * 0.24, rise * 0.3, depth * 0.2)
    body = _block(width, height, depth, walls).shaded(0.8)
    return join([body, door, window, gable, (slope.paired() + chimney).moved(y=height)])


def tower(radius, height, roof, banner=False):
    profile = np.array([(1.12, 0), (1, 0.78), (1.2, 0.86), (1.2, 1)]) * (radius, height)
    body = lathe(profile, PALE_STONE, 8)
    cap = lathe([(radius * 1.45, 0), (radius * 0.6, radius * 1.0), (0, radius * 2.4)], roof, 8).moved(y=height)
    slit = box(radius * 0.3, radius * 0.7, radius * 2.0, DARK).moved(y=height * 0.62)
    parts = [body.smoothed(0.5).shaded(0.74), cap.smoothed(0.4).shaded(0.82), slit]
    if banner:
        top = height + radius * 2.3
        parts += [_block(0.07, 1.4, 0.07, DARK).moved(y=top),
                  plate([(0, 0), (1.4, 0.3), (0, 0.7)], 0.05, GOLD).moved(y=top + 0.7)]
    return join(parts)


def _wall(length, height):
    """Along x, with battlements on its +z side."""
    merlons = [_block(0.42, 0.36, 0.26, PALE_STONE).moved(x, height, 0.27)
               for x in np.linspace(-length / 2, length / 2, int(length / 0.8) + 1)[1:-1]]
    return join([_block(length, height, 0.8, STONE).shaded(0.72)] + merlons)


def _ramparts(radius, sides, height, roof):
    """A ring of walls and towers with its gate to the south."""
    step = 360 / sides
    reach, length = radius * np.cos(np.pi / sides), 2 * radius * np.sin(np.pi / sides)
    parts = [_wall(length, height).moved(z=reach).turned(y=180 + i * step) for i in range(sides)]
    corner = tower(height * 0.46, height * 1.55, roof)
    parts += [corner.moved(**_around(radius, 180 + (i + 0.5) * step)) for i in range(sides)]
    arch = plate([(-0.6, 0), (0.6, 0), (0.6, 1.1), (0.35, 1.5), (-0.35, 1.5), (-0.6, 1.1)], 1.5, DARK)
    gate = _block(2.3, 2.3, 1.4, PALE_STONE).shaded() + arch + cone(1.9, 1.0, roof, 4).scaled(1, 1, 0.7).moved(y=2.3)
    return join(parts + [gate.scaled(height / 1.7).moved(z=-reach)])


def _houses(rng, radius, angles, size, roofs):
    return [house(*np.array([1.7, 2.2, 1.25]) * size * rng.uniform(0.85, 1.15, 3), rng.choice(roofs))
            .turned(y=angle + rng.uniform(-14, 14)).moved(**_around(radius, angle)) for angle in angles]


def capital():
    rng = np.random.default_rng(2)
    blue = ROOFS["blue"]
    keep = [_block(7.4, 0.6, 6.4, STONE), house(3.4, 4.6, 3.7, blue, PALE_STONE).moved(0, 0.6, -0.4),
            house(2.6, 6.2, 2.7, blue, PALE_STONE).turned(y=90).moved(0, 0.6, 0.6),
            tower(1.2, 7.4, blue, True).moved(z=1.6)]
    keep += [tower(0.72, 4.6, blue, z < 0).moved(x, 0, z) for x in (-3.1, 3.1) for z in (-2.3, 2.5)]
    homes = [ROOFS["red"], ROOFS["red"], "#e08a3c", blue]
    well = lathe([(0.9, 0), (0.9, 0.4)], PALE_STONE, 8) + lathe([(0.68, 0), (0.68, 0.43)], "#58b8e6", 8)
    return join([join(keep).moved(z=1.6), _ramparts(11.5, 8, 2.0, blue), well.moved(z=-5),
                 *_houses(rng, 8.1, (48, 76, 102, 128, 153, 207, 232, 258, 284, 312), 1, homes)])


def town(roof):
    rng = np.random.default_rng(len(roof))
    colour = ROOFS[roof]
    hall = house(2.2, 3.0, 2.2, colour, PALE_STONE).moved(-0.4, 0, 1.2)
    belfry = tower(0.75, 4.2, colour, True).moved(1.2, 0, 2.0)
    homes = _houses(rng, 3.6, (95, 140, 220, 270), 0.72, [colour, THATCH])
    return join([hall, belfry, _ramparts(6.2, 6, 1.35, colour), *homes])


def farmstead(variant):
    sail = plate([(0.05, 0.3), (0.7, 0.6), (0.7, 2.7), (0.05, 2.7)], 0.06, PLASTER)
    sails = join(sail.turned(z=25 + 90 * i) for i in range(4))
    mill = join([lathe([(1.35, 0), (0.85, 3.6)], PALE_STONE, 8).smoothed(0.5).shaded(),
                 cone(1.15, 1.3, ROOFS["red"], 8).moved(y=3.6),
                 sails.turned(x=8).moved(0, 3.5, -1.25)])
    stack = lathe([(0.7, 0), (0.62, 0.6), (0, 1.3)], THATCH, 7).smoothed().shaded()
    barn = house(2.8, 4.0, 1.7, "#8c6a4a", "#c0563f").turned(y=70)
    return join([house(2.1, 2.9, 1.4, THATCH).turned(y=-25).moved(-3.4, 0, 1.2),
                 (mill, barn)[variant].moved(2.8, 0, 1.8),
                 house(1.6, 2.0, 1.1, ROOFS["red"]).turned(y=100).moved(-1.4, 0, -3.0),
                 stack.moved(2.2, 0, -2.8), stack.scaled(0.8).moved(3.6, 0, -2.2)])


def bridge():
    """20 units long, along z."""
    def height(z):
        return 1.7 * (1 - (z / 10) ** 2)

    def beam(near, far, low, high, width, colour):
        outline = [(z, height(z) + lift) for z, lift in ((near, low), (far, low), (far, high), (near, high))]
        return plate(outline, width, colour).turned(y=90)

    stations = np.linspace(-10, 10, 9)
    spans = list(zip(stations, stations[1:]))
    deck = [beam(*span, -0.5, 0.05, 3.6, "#c9b48c") for span in spans]
    rails = [beam(*span, -0.6, 0.6, 0.4, STONE).moved(x=1.9).paired() for span in spans]
    piers = [_block(4.8, height(z) - 0.1, 1.2, STONE).shaded(0.6).moved(z=z) for z in (-4, 4)]
    posts = [_block(0.7, 1.1, 0.7, PALE_STONE).moved(1.9, 0, z).paired() for z in (-10, 10)]
    return join(deck + rails + piers + posts)


def _fields(x, z, seed):
    """The colour and cover of the plots around a farmstead."""
    rng = np.random.default_rng(seed)
    wheat, barley = (0xE8C85A, 0xCFA640), (0xF0D66E, 0xD9B44A)
    greens, fallow = (0x9CCB4A, 0x7C7A38), (0xA9794A, 0x86593A)
    crops = [wheat, greens, barley, fallow, wheat]
    plots = [(-13.5, 4, 6, 8.5), (0.5, 13.5, 7, 5.5), (14, 5, 5.5, 7), (10, -11.5, 8, 5), (-6.5, -12, 7, 5)]
    colour, cover = np.zeros(x.shape + (3,), np.float32), np.zeros_like(x)
    for (middle_x, middle_z, half_x, half_z), (crop, furrow) in zip(plots, rng.permutation(crops)):
        past_x, past_z = abs(x - middle_x) - half_x, abs(z - middle_z) - half_z
        outside = np.hypot(np.maximum(past_x + 1, 0), np.maximum(past_z + 1, 0)) - 1
        rows = smoothstep(0.2, 1, np.sin((x if half_z > half_x else z) * 5.5))
        plot = mix(mix(rgb(crop), rgb(furrow), rows), rgb(0xA88C58), smoothstep(-0.6, -0.3, outside))
        colour = mix(colour, plot, outside < 0.5)
        cover = np.maximum(cover, smoothstep(0.3, -0.1, outside))
    return colour, cover


def yard(shape, side, radius, farm=None):
    """Trodden earth of `radius` with the shadow of `shape` on it, as a picture `side` units wide.

    A farm (given by its variant) gets fields, and a shadow straight down, since tiles turn it any way.
    """
    z, x = ((np.mgrid[:_YARD_TEXELS, :_YARD_TEXELS] + 0.5) / _YARD_TEXELS - 0.5).astype(np.float32) * side
    grain, ragged = noise(_YARD_TEXELS, 90, 1), noise(_YARD_TEXELS, 12, 2)
    colour = mix(rgb(0xC4A870), rgb(0xD8C494), smoothstep(-1.5, 1.5, ragged))
    cover = smoothstep(radius * 1.12, radius * 0.96, np.hypot(x, z) + ragged * radius * 0.035)
    if farm is not None:
        crops, planted = _fields(x, z, farm)
        colour, cover = mix(colour, crops, planted > 0), np.maximum(cover, planted)

    stencil = Image.new("L", (_YARD_TEXELS, _YARD_TEXELS))
    pen = ImageDraw.Draw(stencil)
    laid = shape.points[:, ::2] + shape.points[:, 1:2] * _SHADOW_SLANT * (farm is None)
    for triangle in ((laid / side + 0.5) * _YARD_TEXELS).reshape(-1, 6):
        pen.polygon(triangle.tolist(), fill=255)
    shadow = blur(np.asarray(stencil) / 255, 1.5 if farm is None else 4) * 0.42
    total = 1 - (1 - cover) * (1 - shadow)
    colour = mix(colour * (1 + 0.025 * grain)[..., None], rgb(0x1E2A3C), shadow / np.maximum(total, 0.01))
    return to_image(colour, total).transpose(Image.FLIP_TOP_BOTTOM)
