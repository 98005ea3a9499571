"""The UI package "Common": the panels, buttons, bars, stick and icons that every view is made of."""

import sys
import wave
from pathlib import Path

import numpy as np

from lib.shapes import Picture
from lib.ui_package import Package

INK = "#3a2210"
GOLD = ("#fff0a8", "#f2c14a", "#b97c1e")

# light, middle and dark shade
SHADES = {
    "blue": ("#6cc0ff", "#2f7fdc", "#1b4c9a"),
    "green": ("#a4e65c", "#4fae2e", "#2c701c"),
    "red": ("#ff8a70", "#dc4030", "#8f2018"),
    "gold": ("#ffe07a", "#f0a020", "#a86410"),
}


def panel():
    """Parchment in a wooden frame with gilded studs."""
    p = Picture(96, 96)
    p.fill(p.box(4, 7, 92, 93, 16), "#00000060", blur=6)
    frame = p.box(3, 2, 93, 90, 15)
    p.fill(frame, INK)
    p.fill(frame + 2, p.gradient(2, 90, "#b9803f", "#935c2a", "#8a5526", "#6e401b"))
    p.stroke(frame + 3, 1.2, p.gradient(2, 30, "#ffdca0b0", "#ffdca020"))
    p.fill(frame + 8, p.gradient(10, 82, *GOLD))
    p.fill(frame + 10, "#d9b77c")
    p.fill(frame + 14, p.gradient(12, 80, "#fdf3d6", "#f3e0b2"), blur=7)
    for x in (13, 83):
        for y in (12, 80):
            p.fill(p.circle(x, y, 6), INK)
            p.fill(p.circle(x, y, 4.6), p.gradient(y - 5, y + 5, *GOLD))
    return p


def plate():
    """A dark, see-through backing for text over the world."""
    p = Picture(48, 48)
    shape = p.box(1, 1, 47, 47, 13)
    p.fill(shape, p.gradient(0, 48, "#2c2a3ad0", "#191824d8"))
    p.stroke(shape + 1.5, 1.6, p.gradient(0, 48, "#f7d77ce0", "#b98a34e0"))
    return p


def ribbon():
    """A banner with forked tails, for titles."""
    p = Picture(140, 56)
    light, middle, dark = SHADES["red"]
    for tip, fork, root in ((2, 13, 40), (138, 127, 100)):
        tail = p.polygon([(tip, 15), (root, 15), (root, 52), (tip, 52), (fork, 33.5)])
        p.fill(tail - 1.5, INK)
        p.fill(tail + 0.5, p.gradient(15, 52, middle, dark))
    band = p.box(24, 2, 116, 45, 5)
    p.fill(band, INK)
    p.fill(band + 2, p.gradient(2, 45, *GOLD))
    p.fill(band + 4, p.gradient(6, 41, light, middle, "#b52c22"))
    return p


def button(light, middle, dark):
    p = Picture(64, 56)
    p.fill(p.box(2, 6, 62, 55, 14), "#00000050", blur=3)
    rim = p.box(1, 1, 63, 52, 14)
    p.fill(rim, INK)
    p.fill(rim + 1.5, p.gradient(2, 51, *GOLD))
    p.fill(rim + 4, dark)
    p.fill(p.box(5, 5, 59, 44, 10), p.gradient(5, 44, light, middle, middle))
    p.fill(p.box(9, 7, 55, 22, 7), p.gradient(7, 22, "#ffffff60", "#ffffff08"))
    return p


def bar_frame():
    p = Picture(32, 20)
    shape = p.box(0.5, 0.5, 31.5, 19.5, 7)
    p.fill(shape, INK)
    p.fill(shape + 1, p.gradient(1, 19, *GOLD))
    p.fill(shape + 2.4, p.gradient(3, 17, "#17141e", "#3a3444"))
    return p


def bar_fill(light, middle, dark):
    p = Picture(24, 14)
    p.fill(p.box(0, 0, 24, 14, 4.5), p.gradient(0, 14, light, middle, middle, dark))
    p.fill(p.box(2, 1.5, 22, 5, 1.7), "#ffffff58")
    return p


def stick_base():
    p = Picture(176, 176)
    disc = p.circle(88, 88, 84)
    p.fill(disc, "#19182470")
    p.stroke(disc + 2, 6, "#3a2210c0")
    p.stroke(disc + 2, 3, p.gradient(4, 172, *GOLD))
    p.stroke(disc + 34, 1.5, "#ffffff38")
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        corners = ((72, 0), (61, 9), (61, -9))
        p.fill(p.polygon([(88 + dx * a - dy * b, 88 + dy * a + dx * b) for a, b in corners]) - 1, "#fff3d0c0")
    return p


def stick_knob():
    p = Picture(84, 84)
    p.fill(p.circle(42, 45, 36), "#00000070", blur=6)
    disc = p.circle(42, 41, 36)
    p.fill(disc, INK)
    p.fill(disc + 1.5, p.gradient(6, 76, *GOLD))
    p.fill(disc + 6, p.gradient(11, 71, *SHADES["blue"]))
    p.fill(p.box(25, 15, 59, 37, 11), p.gradient(15, 37, "#ffffff78", "#ffffff00"))
    return p


def coin():
    p = Picture(48, 48)
    disc = p.circle(24, 24, 22)
    p.fill(disc, "#6b3f0c")
    p.fill(disc + 2, p.gradient(4, 44, *GOLD))
    p.fill(disc + 6, p.gradient(8, 40, "#d9961c", "#ffd95e"))
    crown = p.polygon([(16, 31), (14, 18), (20, 23), (24, 15), (28, 23), (34, 18), (32, 31)])
    p.fill(crown - 1.4, "#9a6010")
    p.fill(crown, p.gradient(15, 31, "#fffbe0", "#ffe27a"))
    return p


def wood():
    p = Picture(48, 48)
    for x, y in ((11, 35), (27, 37), (18, 22)):
        log = p.line((x, y), (x + 11, y - 11), 9)
        p.fill(log, INK)
        p.fill(log + 1.6, p.gradient(y - 20, y + 8, "#b9803f", "#6e401b"))
        p.fill(p.circle(x, y, 7), "#f3d59a")
        p.stroke(p.circle(x, y, 3.5), 1.2, "#c0904c")
    return p


def swords():
    p = Picture(48, 48)
    for hilt, side in ((8, 1), (40, -1)):
        blade = p.line((hilt + 8 * side, 32), (hilt + 33 * side, 7), 2.6)
        guard = p.line((hilt + 3 * side, 27), (hilt + 13 * side, 37), 1.8)
        handle = np.minimum(guard, p.line((hilt, 40), (hilt + 7 * side, 33), 2.2))
        p.fill(np.minimum(blade, handle) - 1.6, INK)
        p.fill(blade, p.gradient(4, 34, "#ffffff", "#a9bacb"))
        p.fill(handle, p.gradient(26, 43, *GOLD))
    return p


def write_click(path):
    """A short wooden knock."""
    rate = 22050
    t = np.arange(int(0.07 * rate)) / rate
    knock = (np.sin(2 * np.pi * 880 * t) + 0.5 * np.sin(2 * np.pi * 1390 * t)) * np.exp(-t * 90)
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as sound:
        sound.setparams((1, 2, rate, 0, "NONE", ""))
        sound.writeframes((knock * 9000).astype("<i2").tobytes())


def main(out):
    package = Package("Common")
    package.add_image("panel", panel(), border=(30, 30, 30, 32))
    package.add_image("plate", plate(), border=(16, 16, 16, 16))
    package.add_image("ribbon", ribbon(), border=(44, 0, 44, 0))
    package.add_image("bar_frame", bar_frame(), border=(9, 8, 9, 8))
    for name, shades in SHADES.items():
        package.add_image(f"button_{name}", button(*shades), border=(20, 18, 20, 20))
        package.add_image(f"bar_{name}", bar_fill(*shades), border=(6, 0, 6, 0))
    for paint in (stick_base, stick_knob, coin, wood, swords):
        package.add_image(paint.__name__, paint())
    package.write(out)
    # The coins that fly into a counter are canvas images, which take a sprite of their own.
    coin().image().save(Path(out) / "Assets/GameRes/UI/Coin.png")
    write_click(Path(out) / "Assets/GameRes/Audio/sound/SFX_UI_Click.wav")


if __name__ == "__main__":
    main(sys.argv[1])
