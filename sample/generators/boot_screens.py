"""The boot and update scenes, the dialog, and their art."""

import random
import sys

import numpy as np

from lib.assets import write_json, write_picture
from lib.shapes import Picture

SCENES = "Assets/AppRes/Scenes"
DIALOG = "Assets/AppRes/UI"
REFERENCE = [1334, 750]
INK, CREAM = "#4a3018", "#fff6dc"


def hill(picture, base, waves, colors):
    ridge = base + sum(height * np.sin(picture.x[:1] / length + phase) for height, length, phase in waves)
    picture.fill(ridge - picture.y, picture.gradient(base - 50, base + 170, *colors))
    return lambda x: float(ridge[0, x])


def stamp(image, x, y, width, height, paint):
    """Paints something small on a picture of its own, with the middle of its foot at x, y."""
    picture = Picture(width, height)
    paint(picture)
    image.alpha_composite(picture.image(), (int(x - width / 2), int(y - height)))


def cloud(picture):
    width, height = picture.width, picture.height
    puffs = [picture.circle(width * x, height * y, height * r)
             for x, y, r in ((0.22, 0.72, 0.26), (0.42, 0.52, 0.44), (0.63, 0.62, 0.34), (0.8, 0.76, 0.2))]
    picture.fill(np.maximum(np.minimum.reduce(puffs), picture.y - height * 0.88),
                 picture.gradient(0, height, "#ffffff", "#e2f1fc"), blur=2)


def pine(picture):
    width, height = picture.width, picture.height
    picture.fill(picture.box(width * 0.44, height * 0.7, width * 0.56, height, 1), "#7a5230")
    for top, bottom, half, color in ((0.35, 0.86, 0.48, "#2e7d48"), (0.18, 0.62, 0.38, "#379152"),
                                     (0.02, 0.4, 0.27, "#45a45c")):
        picture.fill(picture.polygon([(width / 2, height * top), (width * (0.5 + half), height * bottom),
                                      (width * (0.5 - half), height * bottom)]), color)


def castle(picture):
    foot = picture.height

    def wall(left, right, top, color):
        picture.fill(picture.box(left, top, right, foot + 2, 0), color)
        for x in range(left, right, 20):
            picture.fill(picture.box(x, top - 10, x + 12, top + 1, 1), color)

    def tower(x, half, top):
        picture.fill(picture.box(x - half, top, x + half, foot + 2, 0), "#f3ead6")
        picture.fill(picture.box(x + half * 0.35, top, x + half, foot + 2, 0), "#d9ccb2")
        picture.fill(picture.box(x - 5, top + 20, x + 5, top + 42, 5), "#5d5470")
        peak = top - half * 2.3
        picture.fill(picture.line((x, peak - 26), (x, peak + 4), 1.2), INK)
        picture.fill(picture.polygon([(x, peak - 26), (x + 26, peak - 19), (x, peak - 11)]), "#ffc93c")
        picture.fill(picture.polygon([(x, peak), (x + half + 7, top), (x - half - 7, top)]), "#d9543f")
        picture.fill(picture.polygon([(x, peak), (x + half + 7, top), (x + half * 0.35, top)]), "#b53f33")

    wall(104, 236, 168, "#d9ccb2")
    tower(170, 30, 104)
    wall(44, 296, 224, "#e8dcc3")
    tower(44, 24, 184)
    tower(296, 24, 184)
    picture.fill(picture.box(146, 246, 194, foot + 30, 24), "#7a5230")


def backdrop():
    picture = Picture(*REFERENCE)
    picture.cover(np.ones_like(picture.x), picture.gradient(0, 520, "#58aeea", "#a9dcf7", "#fdf3d2"))
    picture.fill(picture.circle(190, 300, 70), "#fffbe6c0", blur=110)
    hill(picture, 430, [(36, 120, 1), (14, 47, 0)], ("#94bfd6", "#bcdccb"))
    hill(picture, 490, [(26, 190, 4)], ("#8cc878", "#6db463"))
    image = picture.image()
    for x, y, width in ((150, 150, 230), (1160, 130, 260), (470, 350, 150), (1260, 300, 130)):
        stamp(image, x, y, width, width * 2 // 5, cloud)
    stamp(image, 980, 540, 340, 320, castle)

    front = Picture(*REFERENCE)
    ground = hill(front, 552, [(34, 230, 0.45)], ("#9bd65f", "#4f9f45"))
    image.alpha_composite(front.image())
    chance = random.Random(3)
    for x in (40, 95, 140, 205, 290, 700, 760, 1205, 1255, 1305):
        height = chance.randint(70, 110)
        stamp(image, x, ground(x) + chance.randint(6, 22), height * 3 // 5, height, pine)
    return image.convert("RGB")


def plate(rim, *colors, size=48, radius=14):
    picture = Picture(size, size)
    shape = picture.box(1, 1, size - 1, size - 1, radius)
    picture.fill(shape, rim)
    picture.fill(shape + 3, picture.gradient(3, size - 3, *colors))
    return picture.image()


def node(name, position, size, *components, anchor=(0.5, 0.5), children=()):
    rectangle = {"type": "Engine.RectTransform", "anchoredPosition": position, "sizeDelta": size,
                 "anchorMin": anchor, "anchorMax": anchor}
    return {"name": name, "components": [rectangle, *components], "children": list(children)}


def label(size, color=CREAM, outline=2, **fields):
    return {"type": "Engine.Text", "fontSize": size, "color": color, "alignment": "MiddleCenter", "outline": outline,
            "outlineColor": INK, "raycastTarget": False, **fields}


def flat(path):
    """A picture that the interface shows at its own size, and so needs no mip maps; making them would cost the first
    frame far more than drawing it."""
    return {"type": "Texture2D", "image": path, "mipmaps": False}


def sliced(path, border=16, **fields):
    return {"type": "Engine.Image", "imageType": "Sliced",
            "sprite": {"type": "Sprite", "texture": flat(path), "border": [border] * 4}, **fields}


def canvas(name, order, children, *components):
    scaler = {"type": "Engine.CanvasScaler", "referenceResolution": REFERENCE, "screenMatchMode": "Expand"}
    return {"name": name, "components": [{"type": "Engine.Canvas", "sortingOrder": order}, scaler, *components],
            "children": children}


def title_screen(children, *components):
    # Both screens name one texture, which the update screen then finds loaded already.
    picture = {"type": "Engine.Image", "sprite": {"type": "Sprite", "texture": f"{SCENES}/backdrop.asset"}}
    return canvas("Canvas", 0, [
        node("Background", [0, 0], REFERENCE, picture, {"type": "BackgroundAdapter"}),
        node("Title", [0, -110], [900, 140], label(104, "#ffd75e", 5, bold=True, text="Marchland"), anchor=(0.5, 1)),
        node("Version", [-90, 26], [160, 30], label(20), anchor=(1, 0)),
        *children], *components)


def boot_scene():
    startup = {"type": "AppStartup", "loadMode": "LoadByName", "version": "Canvas/Version",
               "language": f"{SCENES}/Language.xml"}
    return {"type": "Scene", "objects": [title_screen([]), {"name": "AppStartup", "components": [startup]}]}


def update_scene():
    bottom = (0.5, 0)
    bar = sliced(f"{SCENES}/bar.png", 12, imageType="Filled", fillAmount=0)
    return {"type": "Scene", "objects": [title_screen([
        node("Track", [0, 116], [812, 40], sliced(f"{SCENES}/track.png"), anchor=bottom),
        node("Progress", [0, 116], [800, 28], bar, anchor=bottom),
        node("ProgressText", [0, 160], [900, 36], label(26, bold=True), anchor=bottom),
        node("TipText", [0, 54], [900, 64], label(21), anchor=bottom),
    ], {"type": "UpdateScreen"})]}


def button(name, position, size, image, text=""):
    return node(name, position, size, sliced(f"{DIALOG}/{image}.png"), {"type": "Engine.Button"},
                children=[node("Text", [0, 0], size, label(26, bold=True, text=text))])


def message_box():
    return {"type": "Template", **canvas("MessageBox", 1000, [
        node("Shade", [0, 0], [8000, 8000], {"type": "Engine.Image", "color": "#14202c80"}),
        node("Panel", [0, 0], [620, 340], sliced(f"{DIALOG}/panel.png")),
        node("Ribbon", [0, 166], [400, 60], sliced(f"{DIALOG}/blue.png")),
        node("Title", [0, 166], [400, 60], label(30, bold=True)),
        node("Content", [0, 30], [540, 150], label(27, INK, 0)),
        node("Buttons", [0, -108], [540, 64], children=[button("Ok", [130, 0], [210, 64], "green"),
                                                        button("No", [-130, 0], [210, 64], "red")]),
        button("ExitBtn", [300, 162], [48, 48], "red", "×"),
    ])}


def main(out):
    files = {
        f"{SCENES}/backdrop.png": backdrop(),
        f"{SCENES}/backdrop.asset": flat(f"{SCENES}/backdrop.png"),
        f"{SCENES}/track.png": plate(INK, "#33261a", "#5a432c"),
        f"{SCENES}/bar.png": plate("#e39a1f", "#ffeb99", "#ffc02e", size=28, radius=10),
        f"{SCENES}/Boot.scene": boot_scene(),
        f"{SCENES}/Update.scene": update_scene(),
        f"{DIALOG}/panel.png": plate("#7a5230", "#fff6dc", "#f1dfb2"),
        f"{DIALOG}/blue.png": plate("#24477e", "#5b9be6", "#3468b8"),
        f"{DIALOG}/green.png": plate("#2f6a25", "#8fd654", "#4ea336"),
        f"{DIALOG}/red.png": plate("#7e2a20", "#ee7a5c", "#c5452f"),
        f"{DIALOG}/Prefabs/MessageBox.prefab": message_box(),
    }
    for path, content in files.items():
        (write_json if isinstance(content, dict) else write_picture)(out, path, content)


if __name__ == "__main__":
    main(sys.argv[1])
