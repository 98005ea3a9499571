"""Paints smooth interface art from signed distances: negative inside a shape, in pixels."""

import numpy as np
from PIL import Image


def rgba(color):
    """"#rrggbb" or "#rrggbbaa" as four floats."""
    channels = list(bytes.fromhex(color.lstrip("#")))
    return np.array((channels + [255])[:4], dtype=float) / 255


class Picture:
    """A transparent picture that shapes are painted onto, back to front."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.y, self.x = np.mgrid[0:height, 0:width] + 0.5
        self._premultiplied = np.zeros((height, width, 4))

    def box(self, left, top, right, bottom, radius):
        dx = np.abs(self.x - (left + right) / 2) - (right - left) / 2 + radius
        dy = np.abs(self.y - (top + bottom) / 2) - (bottom - top) / 2 + radius
        return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - radius

    def circle(self, x, y, radius):
        return np.hypot(self.x - x, self.y - y) - radius

    def line(self, start, end, radius):
        dx, dy = end[0] - start[0], end[1] - start[1]
        px, py = self.x - start[0], self.y - start[1]
        along = np.clip((px * dx + py * dy) / (dx * dx + dy * dy), 0, 1)
        return np.hypot(px - along * dx, py - along * dy) - radius

    def polygon(self, points):
        edges = list(zip(points, points[1:] + points[:1]))
        distance = np.minimum.reduce([self.line(a, b, 0) for a, b in edges])
        inside = np.zeros_like(distance, dtype=bool)
        for (ax, ay), (bx, by) in edges:
            if ay != by:
                inside ^= ((ay > self.y) != (by > self.y)) & (self.x < ax + (self.y - ay) * (bx - ax) / (by - ay))
        return np.where(inside, -distance, distance)

    def gradient(self, top, bottom, *colors):
        """Colours spread evenly from the row `top` to the row `bottom`."""
        stops = np.linspace(top, bottom, len(colors))
        table = np.array([rgba(color) for color in colors])
        return np.stack([np.interp(self.y, stops, table[:, channel]) for channel in range(4)], axis=-1)

    def fill(self, distance, paint, blur=1.0):
        """`paint` is a colour or a gradient; `blur` is the width of the edge."""
        self.cover(np.clip(0.5 - distance / blur, 0, 1), paint)

    def stroke(self, distance, width, paint):
        self.fill(np.abs(distance) - width / 2, paint)

    def cover(self, coverage, paint):
        paint = rgba(paint) if isinstance(paint, str) else paint
        alpha = (coverage * paint[..., 3])[..., None]
        opaque = np.concatenate([paint[..., :3], np.ones_like(paint[..., 3:])], axis=-1)
        self._premultiplied = opaque * alpha + self._premultiplied * (1 - alpha)

    def image(self):
        alpha = self._premultiplied[..., 3:]
        straight = np.concatenate([self._premultiplied[..., :3] / np.maximum(alpha, 1e-6), alpha], axis=-1)
        return Image.fromarray(np.round(straight * 255).astype(np.uint8), "RGBA")
