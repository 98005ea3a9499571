"""Packs drawn figures into one texture and describes it as the atlas and sheets that unit templates name."""

from concurrent.futures import ProcessPoolExecutor

from PIL import Image

from .assets import write_json, write_picture
from .figures import HEADINGS, draw_sheets
from .solids import OUTLINE

# In the order of the animators' sprite states.
STATES = ("idle", "move", "fight", "run", "work", "carry", "build", "firefighting", "hide")


class FigureAtlas:
    """`path` is the asset path without an extension; `pixels_per_unit` is the sprites' size in the world."""

    def __init__(self, path, pixels_per_unit, width=2048):
        self._path = path
        self._pixels_per_unit = pixels_per_unit
        self._width = width
        self._pictures = {}

    def add(self, name, picture):
        """Adds one sprite and returns its asset path."""
        self._pictures[name] = picture
        return f"{self._path}.atlas#{name}"

    def add_figures(self, figures, frame_counts, pixels_per_figure):
        """Draws {figure: {name: repaint}}, side by side. Figures must be functions at the top of a module."""
        with ProcessPoolExecutor() as pool:
            jobs = [pool.submit(draw_sheets, figure, frame_counts, pixels_per_figure, list(variants.values()))
                    for figure, variants in figures.items()]
        for variants, job in zip(figures.values(), jobs):
            for name, sheets in zip(variants, job.result()):
                for (state, direction, frame), picture in sheets.items():
                    self.add(f"{name}_{state}_{direction}_{frame}", picture)

    def sheets(self, name, frame_seconds):
        """An animator's `m_state` for a figure, from {state: seconds a frame}. States left out show "idle"."""
        def sheet(state):
            directions = [{"m_sprite_array": self._frames(f"{name}_{state}_{d}_")} for d in range(len(HEADINGS))]
            return {"m_update_rate": frame_seconds[state], "m_direction": directions}

        count = max(map(STATES.index, frame_seconds)) + 1
        return [sheet(state if state in frame_seconds else "idle") for state in STATES[:count]]

    def _frames(self, prefix):
        return [f"{self._path}.atlas#{name}" for name in self._pictures if name.startswith(prefix)]

    def _shelve(self):
        """Top left corners by name, on shelves filled tallest first, and the height they need."""
        corners, x, y, bottom = {}, 0, 0, 0
        for name, (image, _) in sorted(self._pictures.items(), key=lambda item: -item[1].image.height):
            if x + image.width > self._width:
                x, y = 0, bottom
            corners[name] = (x, y)
            x, bottom = x + image.width, max(bottom, y + image.height)
        return corners, bottom

    def save(self, out):
        corners, height = self._shelve()
        texture = Image.new("RGBA", (self._width, height), (*map(int, OUTLINE), 0))
        sprites = []
        for name, (image, (left, top)) in self._pictures.items():
            x, y = corners[name]
            texture.paste(image, (x, y))
            sprites.append({"name": name, "rect": [x, height - y - image.height, *image.size],
                            "pivot": [round(left / image.width, 4), round(1 - top / image.height, 4)]})
        write_json(out, f"{self._path}.atlas", {
            "type": "SpriteAtlas", "texture": write_picture(out, f"{self._path}.png", texture),
            "pixelsPerUnit": self._pixels_per_unit, "sprites": sprites})
