"""The UI package "EmitNumbers": the four bitmap fonts of the floating combat numbers."""

import math
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from lib.assets import TYPEFACE
from lib.shapes import Picture
from lib.ui_package import Package

OUTLINE = 3

# size, colours from top to bottom, outline colour
FONTS = {
    "rpgnormalhurt": (32, ("#ffffff", "#ffe9e0", "#ff7a60"), "#5c0e08"),
    "skill": (42, ("#fff6b0", "#ffb020", "#f04a10"), "#4e1404"),
    "heal": (32, ("#f2ffd8", "#9cf05a", "#2fb52e"), "#0d3d10"),
    "rpgHuang": (30, ("#fffde6", "#ffe845", "#f0b400"), "#523600"),
}


def character(text, size, colors, outline):
    font = ImageFont.truetype(TYPEFACE, size)
    p = Picture(math.ceil(font.getlength(text)) + 2 * OUTLINE, size + 2 * OUTLINE)
    for stroke, paint in ((OUTLINE, outline), (0, p.gradient(0.15 * p.height, 0.85 * p.height, *colors))):
        mask = Image.new("L", (p.width, p.height))
        ImageDraw.Draw(mask).text((OUTLINE, OUTLINE + 0.87 * size), text, 255, font, "ls", stroke_width=stroke)
        p.cover(np.array(mask) / 255, paint)
    return p


def burst(size, colors, outline):
    """The star in front of a critical hit, which the letter "b" stands for."""
    side = size + 2 * OUTLINE
    p = Picture(side, side)
    corners = [(index * math.pi / 8, size * (0.27 if index % 2 else 0.48)) for index in range(16)]
    star = p.polygon([(side / 2 + r * math.sin(turn), side / 2 - r * math.cos(turn)) for turn, r in corners])
    p.fill(star - OUTLINE + 0.5, outline)
    p.fill(star, p.gradient(OUTLINE, side - OUTLINE, *colors))
    return p


def main(out):
    package = Package("EmitNumbers")
    for name, style in FONTS.items():
        glyphs = {}
        for text in "0123456789+-b":
            picture = burst(*style) if text == "b" else character(text, *style)
            package.add_image(f"{name}_{text}", picture)
            glyphs[text] = {"image": f"{name}_{text}", "advance": picture.width - 2 * OUTLINE - 1}
        package.fonts[name] = {"lineHeight": style[0] + 2 * OUTLINE, "glyphs": glyphs}
    package.write(out)


if __name__ == "__main__":
    main(sys.argv[1])
