"""Paints the town's ground: meadow, roads, the paved square and the worn earth around buildings."""

import numpy as np
from PIL import Image, ImageDraw

from ..noise import blur, mix, noise, rgb, smoothstep, to_image
from . import plan

SIDE = 64  # cells that the picture covers, about the centre
TEXELS = 24  # to a cell
SIZE = SIDE * TEXELS


def _texel(x, y):
    return (x + SIDE / 2) * TEXELS, (SIDE / 2 - y) * TEXELS


def _mask(paint):
    image = Image.new("L", (SIZE, SIZE))
    paint(ImageDraw.Draw(image))
    return np.float32(image) / 255


def _fill(draw, area, margin):
    corners = [_texel(area.x - margin, area.y + area.depth + margin),
               _texel(area.x + area.width + margin, area.y - margin)]
    draw.rounded_rectangle(corners, TEXELS, fill=255)


def _earth(draw):
    for points, width in plan.ROADS:
        draw.line([_texel(*point) for point in points], 255, round(width * TEXELS), joint="curve")
    for lot in plan.LOTS:
        _fill(draw, lot.area, 0.35)
    _fill(draw, plan.TRAINING_GROUND, 0.4)


def _cobbles(draw):
    """Rings of stones about the well, each with a brightness of its own."""
    generator = np.random.default_rng(5)
    x, y = plan.WELL
    for radius in np.arange(0.6, plan.SQUARE_RADIUS, 0.55):
        for angle in np.linspace(0, 2 * np.pi, round(radius * 10), endpoint=False) + generator.random():
            corners = [_texel(x + (radius + out) * np.cos(angle + along / radius),
                              y + (radius + out) * np.sin(angle + along / radius))
                       for out, along in ((-0.23, -0.27), (0.23, -0.27), (0.23, 0.27), (-0.23, 0.27))]
            draw.polygon(corners, fill=int(generator.uniform(170, 255)))


def _flowers(draw):
    generator = np.random.default_rng(8)
    for patch in generator.uniform(0, SIZE, (260, 2)):
        for x, y in patch + generator.normal(0, TEXELS * 0.4, (5, 2)):
            draw.ellipse((x - 1.5, y - 1.5, x + 1.5, y + 1.5), fill=255)


def paint():
    grain = noise(SIZE, 260, 1)
    grass = mix(rgb(0x7FBF4C), rgb(0x9BD05A), smoothstep(-1.6, 1.6, noise(SIZE, 12, 2)))
    grass = mix(grass * (1 + 0.022 * grain[..., None]), rgb(0xFFF6C8), _mask(_flowers))
    worn = blur(_mask(_earth), TEXELS * 0.35) + 0.06 * noise(SIZE, 70, 3)
    earth = rgb(0xE0C48C) * (1 + 0.016 * grain[..., None])
    picture = mix(mix(grass, rgb(0xA9B858), smoothstep(0.15, 0.5, worn)), earth, smoothstep(0.42, 0.58, worn))
    stones = _mask(_cobbles)
    picture = mix(picture, rgb(0xB9AC94), smoothstep(0.25, 0.4, blur(stones, 3)))
    return to_image(mix(picture, rgb(0xE9E3D6), blur(stones, 0.7)))
