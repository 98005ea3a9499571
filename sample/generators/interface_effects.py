"""The UI package "Effects": the health bar over a unit, and the screen that shows a hero."""

import sys

import numpy as np

from lib.shapes import Picture
from lib.ui_package import Package

SCREEN = [1334, 750]
FILLING = {"size": SCREEN, "stretch": [1, 1]}
CLOUD_PUFFS = ((-1.1, 0, 0.7), (0, 0.3, 1), (1.2, 0, 0.75))  # right, up and radius


def castle(p, x, ground, paint):
    shapes = [p.box(x - 62, ground - 44, x + 62, ground + 30, 0)]
    for offset, height, half in ((-62, 70, 13), (0, 104, 19), (62, 70, 13)):
        middle, top = x + offset, ground - height
        shapes.append(p.box(middle - half, top, middle + half, ground + 30, 0))
        roof = [(middle - half - 5, top + 1), (middle, top - 2.2 * half), (middle + half + 5, top + 1)]
        shapes.append(p.polygon(roof))
    p.fill(np.minimum.reduce(shapes), paint, blur=1.5)


def backdrop():
    """Hills and a far castle in the morning sun, at half the screen's size."""
    p = Picture(SCREEN[0] // 2, SCREEN[1] // 2)
    p.cover(np.ones_like(p.x), p.gradient(0, 250, "#4f9be6", "#9fd2f7", "#fff0cc"))
    p.fill(p.circle(250, 190, 110), "#fffbe6a0", blur=220)
    for x, y, size in ((70, 62, 20), (390, 52, 16), (585, 36, 18)):
        puffs = [p.circle(x + dx * size, y - dy * size, r * size) for dx, dy, r in CLOUD_PUFFS]
        p.fill(np.maximum(np.minimum.reduce(puffs), p.y - y - 0.4 * size), "#ffffffd0", blur=4)
    castle(p, 105, 212, p.gradient(70, 220, "#8fa9d4", "#bccfe2"))
    hills = ((218, 14, 75, 3.2, "#a9d3b4", "#8cc49a"), (244, 11, 95, 0.6, "#9bd276", "#72b85a"),
             (272, 6, 150, 3.0, "#8fd05a", "#4a9a38"))
    for level, height, length, phase, top, bottom in hills:
        crest = level + height * np.sin(p.x / length + phase)
        p.fill(crest - p.y, p.gradient(level - height, p.height, top, bottom), blur=1.5)
    return p


def health_bar():
    return {
        "type": "Toolkit.Container",
        "size": [110, 16],
        "pivot": [0.5, 1],
        "pivotAsAnchor": True,
        "touchable": False,
        "children": [
            {"type": "Toolkit.Image", "url": "ui://Common/bar_frame", "size": [110, 16]},
            {"type": "Toolkit.Image", "name": "fill", "url": "ui://Common/bar_green",
             "position": [3, 3], "size": [104, 10]},
        ],
    }


def hero_screen():
    """The model is drawn behind the interface, so "picture" only lends its image to the view's background."""
    text = {"type": "Toolkit.TextField", "autoSize": "None", "align": "MiddleCenter", "bold": True}
    card = [
        {"type": "Toolkit.Image", "url": "ui://Common/panel", "size": [400, 440]},
        {"type": "Toolkit.Image", "url": "ui://Common/ribbon", "position": [30, -18], "size": [340, 56]},
        {**text, "name": "name", "text": "Sir Aldric", "position": [30, -18], "size": [340, 46], "fontSize": 26,
         "outline": 2, "outlineColor": [0.35, 0.07, 0.04, 1]},
        {"type": "Toolkit.TextField", "name": "story", "position": [36, 58], "size": [328, 100], "autoSize": "Height",
         "fontSize": 18, "color": [0.29, 0.18, 0.08, 1],
         "text": "Warden of the northern march. He held the ford at Greywater for three days with forty men."},
    ]
    return {
        "type": "Toolkit.Container",
        "size": SCREEN,
        "stretch": [1, 1],
        "opaque": True,
        "children": [
            {"type": "Toolkit.Loader", "name": "picture", "url": "backdrop", "visible": False, **FILLING},
            {"type": "Toolkit.Graph", "name": "holder", **FILLING},
            {"type": "Toolkit.Container", "name": "card", "position": [860, 150], "size": [400, 440], "follow": [1, 0.5],
             "children": card},
        ],
    }


def main(out):
    package = Package("Effects")
    package.add_image("backdrop", backdrop())
    package.components = {"Bar": health_bar(), "HeroScreen": hero_screen()}
    package.write(out)


if __name__ == "__main__":
    main(sys.argv[1])
