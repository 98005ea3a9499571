"""The armies: every figure in one atlas, and the templates of the units, formations and effects."""

import sys

import numpy as np
from PIL import Image

from lib.army import effects, formations, soldiers, units
from lib.army.templates import FOLDER, sprite_renderer
from lib.assets import write_picture
from lib.solids import Joint, Picture, draw
from lib.sprite_atlas import FigureAtlas

PIXELS_PER_SOLDIER = 48
SOLDIER_HEIGHT = 0.8  # world units


def white_picture(size, alpha_at):
    """`alpha_at` is given x and y from -1 to 1."""
    x, y = np.meshgrid(*[(np.arange(size) + 0.5) / size * 2 - 1] * 2)
    image = Image.new("RGBA", (size, size), "white")
    image.putalpha(Image.fromarray((alpha_at(x, y).clip(0, 1) * 255).astype(np.uint8)))
    return image


def shadow():
    image = white_picture(30, lambda x, y: 0.34 * np.minimum(1, 2.4 * (0.92 - np.hypot(x, y))))
    return Picture(image, (image.width / 2, image.height / 2))


def puff():
    return white_picture(48, lambda x, y: 2.2 * (0.88 + 0.07 * np.sin(5 * np.arctan2(y, x)) - np.hypot(x, y)))


def route():
    """One arrowhead of a route, pointing along a faint band."""
    def alpha_at(x, y):
        head = np.minimum(0.32 - abs(x + 0.5 * abs(y) - 0.2), 0.9 - abs(y)) * 14
        return np.maximum(head, np.minimum(0.35, (0.5 - abs(y)) * 4))

    return white_picture(48, alpha_at)


def prop(build, repaint=None):
    model = Joint()
    build(model)
    return draw(model, 0, PIXELS_PER_SOLDIER, [repaint or {}])[0]


def main(out):
    atlas = FigureAtlas(f"{FOLDER}/Art/troops", PIXELS_PER_SOLDIER / SOLDIER_HEIGHT)
    atlas.add_figures({kind.figure: kind.variants() for kind in units.KINDS}, units.FRAME_COUNTS, PIXELS_PER_SOLDIER)
    shadow_sprite = atlas.add("shadow", shadow())
    units.write(out, atlas, shadow_sprite)
    effects.write(out, sprite_renderer(atlas.add("arrow", prop(soldiers.arrow))))
    standards = {name: atlas.add(name, prop(soldiers.standard, repaint))
                 for name, repaint in (("standard_blue", None), ("standard_red", soldiers.RED_LIVERY))}
    formations.write(out, standards, atlas.add("tent", prop(soldiers.tent)), shadow_sprite)
    atlas.save(out)
    write_picture(out, effects.PUFF, puff())
    write_picture(out, effects.ROUTE, route())


if __name__ == "__main__":
    main(sys.argv[1])
