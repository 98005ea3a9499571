"""Writes a package of the UI toolkit: its description and one atlas."""

import json
from pathlib import Path

import numpy as np
from PIL import Image

ATLAS_WIDTH = 1024
MARGIN = 2  # repeated edge pixels, so that filtering never reaches a neighbour


class Package:
    def __init__(self, name):
        self.name = name
        self.fonts = {}
        self.components = {}
        self._images = {}

    def add_image(self, name, picture, border=None):
        """`border` is (left, top, right, bottom): the margins that keep their size when the image stretches."""
        self._images[name] = (picture.image(), border)

    def write(self, out):
        folder = Path(out) / "Assets/GameRes/UI"
        folder.mkdir(parents=True, exist_ok=True)
        atlas, images = self._pack()
        atlas.save(folder / f"{self.name}_atlas.png")
        description = {"type": "UIPackage", "images": images, "fonts": self.fonts, "components": self.components}
        (folder / f"{self.name}.bytes").write_text(json.dumps(description, ensure_ascii=False), encoding="utf-8")

    def _pack(self):
        """Lays the images out on shelves, tallest first."""
        x = y = shelf = 0
        placed, entries = [], {}
        for name, (image, border) in sorted(self._images.items(), key=lambda item: -item[1][0].height):
            padded = Image.fromarray(np.pad(np.array(image), ((MARGIN,), (MARGIN,), (0,)), mode="edge"))
            if x + padded.width > ATLAS_WIDTH:
                x, y, shelf = 0, y + shelf, 0
            placed.append((padded, (x, y)))
            entries[name] = {"atlas": "atlas", "rect": [x + MARGIN, y + MARGIN, image.width, image.height]}
            if border:
                left, top, right, bottom = border
                entries[name]["grid"] = [left, top, image.width - left - right, image.height - top - bottom]
            x, shelf = x + padded.width, max(shelf, padded.height)
        atlas = Image.new("RGBA", (ATLAS_WIDTH, y + shelf))
        for padded, corner in placed:
            atlas.paste(padded, corner)
        return atlas, entries
