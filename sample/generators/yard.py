"""The training yard of the effects view, and the treasure map that lies under its dust."""

import math
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from lib.assets import TYPEFACE, write_json, write_picture
from lib.gltf import Model
from lib.lowpoly import ball, box, cone, join, lathe, plate

FOLDER = "Assets/Arts/Yard"
HALF_WIDTH, HALF_DEPTH = 10.5, 6.5
TORCHES = [(-9.6, 5.6), (-3.2, 5.6), (3.2, 5.6), (9.6, 5.6)]
WOOD, DARK_WOOD, STONE = "#a9784a", "#7d5533", "#aaa79f"
FLAME_FRAMES = 6
CARD = (768, 512)


def ground_picture(rng):
    """Grass with a trodden, sandy middle; 40 by 30 units."""
    picture = Image.new("RGB", (1280, 960), "#76b04e")
    draw = ImageDraw.Draw(picture)

    def speckle(count, colours, size, spread_x, spread_y):
        for _ in range(count):
            x, y, r = 640 + rng.uniform(-spread_x, spread_x), 480 + rng.uniform(-spread_y, spread_y), rng.uniform(*size)
            draw.ellipse((x - r, y - r * 0.7, x + r, y + r * 0.7), rng.choice(colours))

    speckle(900, ["#6fa948", "#7db754", "#72ad4c", "#82bb58"], (14, 46), 640, 480)
    speckle(900, ["#cdb27d", "#c8ac76", "#d1b884"], (16, 40), 285, 165)
    picture = picture.filter(ImageFilter.GaussianBlur(5))
    draw = ImageDraw.Draw(picture)
    speckle(420, ["#b99c68", "#dcc592"], (1, 2.4), 290, 170)
    return picture


def fence(x0, z0, x1, z1):
    length = math.hypot(x1 - x0, z1 - z0)
    posts = round(length / 1.6)
    parts = [box(0.08, 0.13, length, WOOD).moved(0, height, length / 2) for height in (0.4, 0.78)]
    parts += [lathe([(0.11, 0), (0.11, 1), (0, 1.15)], DARK_WOOD, 6).moved(z=length * i / posts) for i in range(posts + 1)]
    return join(parts).turned(y=math.degrees(math.atan2(x1 - x0, z1 - z0))).moved(x0, 0, z0)


def tree(rng):
    trunk = lathe([(0.22, 0), (0.15, 1.2)], DARK_WOOD, 6)
    green = rng.choice(["#3f8a43", "#4c9a45", "#357a42"])
    if rng.random() < 0.5:
        crown = join(cone(1.25 - 0.28 * i, 1.5, green, 7).moved(y=0.8 + 0.8 * i) for i in range(3))
    else:
        crown = join(ball(rng.uniform(0.7, 1), green, 7).moved(x, y, z)
                     for x, y, z in [(0, 2.2, 0), (0.6, 1.6, 0.1), (-0.55, 1.65, -0.2)])
    return (trunk + crown.shaded(0.7)).scaled(rng.uniform(0.85, 1.25)).turned(y=rng.uniform(0, 360))


def tent(colour):
    walls = lathe([(1.5, 0), (1.4, 1.3)], "#f1e6cc", 8) + box(0.7, 1.1, 0.1, "#4a3524").moved(0, 0.55, -1.42)
    flag = box(0.05, 0.8, 0.05, DARK_WOOD).moved(y=2.9) + plate([(0, -0.18), (0.7, 0), (0, 0.18)], 0.03, colour).moved(y=3.1)
    return walls + cone(1.75, 1.4, colour, 8).moved(y=1.25) + flag


def dummy():
    straw = "#e0bd62"
    return join([lathe([(0.45, 0), (0.35, 0.15), (0.08, 0.15), (0.08, 0.8)], DARK_WOOD, 8),
                 lathe([(0.2, 0.7), (0.36, 0.9), (0.38, 1.4), (0.15, 1.55)], straw, 8), ball(0.25, straw, 8).moved(y=1.75),
                 box(1.5, 0.1, 0.1, WOOD).moved(y=1.3), lathe([(0.39, 1.02), (0.39, 1.14)], "#b5402f", 8)])


def scenery(rng):
    w, d = HALF_WIDTH, HALF_DEPTH
    parts = [fence(-w, d, w, d), fence(-w, -d, -w, d), fence(w, -d, w, d), dummy().moved(7.5, 0, 3),
             tent("#3f74c9").moved(-6.5, 0, d + 2.3), tent("#c8483a").moved(6.3, 0, d + 2.3)]
    parts += [lathe([(0.07, 0), (0.07, 1.5), (0.2, 1.7)], DARK_WOOD, 6).moved(x, 0, z) for x, z in TORCHES]
    places = [(x + rng.uniform(-0.6, 0.6), d + rng.uniform(2, 4.5)) for x in (-16, -13, -10.3, -2.6, 0, 2.5, 10.2, 13, 16)]
    places += [(side * rng.uniform(w + 1.8, w + 3.6), z) for side in (-1, 1) for z in (-4, -1, 2, 5)]
    parts += [tree(rng).moved(x, 0, z) for x, z in places]
    parts += [ball(rng.uniform(0.15, 0.35), STONE, 5).scaled(1, 0.6, 1).moved(x + rng.uniform(-1, 1), 0, z - 1.1)
              for x, z in places]
    model = Model("scenery")
    model.node("props", mesh=model.mesh("props", join(parts), model.material()))
    return model


def flame(frame):
    picture = Image.new("RGBA", (128, 192), (255, 120, 20, 0))
    draw = ImageDraw.Draw(picture)
    phase = 2 * math.pi * frame / FLAME_FRAMES
    for colour, size in (("#ff7a1a", 1), ("#ffc53a", 0.68), ("#fff6c4", 0.36)):
        for rise in range(20):
            up = rise / 20
            x, y, r = 64 + 14 * up * math.sin(phase + up * 4), 150 - 135 * up * size, 38 * size * (1 - up) ** 1.2
            draw.ellipse((x - r, y - r, x + r, y + r), colour)
    return picture.filter(ImageFilter.GaussianBlur(2)).resize((64, 96), Image.LANCZOS)


def card(fill, rim):
    picture = Image.new("RGBA", CARD, rim + "00")
    draw = ImageDraw.Draw(picture)
    draw.rounded_rectangle((4, 4, CARD[0] - 5, CARD[1] - 5), 26, fill, rim, 14)
    return picture, draw


def treasure_map():
    picture, draw = card("#8fc7d4", DARK_WOOD)
    turns = [i * math.pi / 40 for i in range(80)]
    coast = [(1 + 0.12 * math.sin(3 * a) + 0.07 * math.sin(7 * a + 1), a) for a in turns]
    for size, colour in ((1.08, "#bfe3e2"), (1, "#f0dca8"), (0.84, "#a9cb78")):
        draw.polygon([(384 + 280 * size * r * math.cos(a), 256 + 180 * size * r * math.sin(a)) for r, a in coast], colour)
    for x, y in ((330, 215), (380, 195), (425, 225)):
        draw.polygon([(x - 38, y), (x, y - 58), (x + 38, y)], "#8d8474", "#5e564a")
    for step in range(15):
        x, y = 205 + step * 22, 320 - step * 3 + 26 * math.sin(step * 0.6)
        draw.ellipse((x - 5, y - 5, x + 5, y + 5), "#7a2f1d")
    for lean in (-22, 22):
        draw.line((545 - 22, 280 - lean, 545 + 22, 280 + lean), "#d3281c", 13)
    return picture


def dust(rng):
    picture, draw = card("#a8987c", DARK_WOOD)
    for _ in range(2500):
        x, y, r = rng.uniform(28, CARD[0] - 28), rng.uniform(28, CARD[1] - 28), rng.uniform(1, 3.5)
        draw.ellipse((x - r, y - r, x + r, y + r), rng.choice(["#9b8b70", "#b5a689"]))
    draw.text((CARD[0] / 2, CARD[1] / 2), "Rub the dust away", "#6b5b43", ImageFont.truetype(TYPEFACE, 54), anchor="mm")
    return picture


def torch(x, z, frames):
    return {"name": "Flame", "position": [x, 2.05, z], "rotation": [30, 0, 0], "components": [
        {"type": "Engine.SpriteRenderer", "sprite": frames[0]},
        {"type": "TextureSheetAnimationSimple", "m_cur_sprite": frames, "m_update_rate": 0.08}]}


def main(out):
    rng = random.Random(7)
    scenery(rng).save(f"{out}/{FOLDER}/scenery.glb")
    write_picture(out, f"{FOLDER}/treasure_map.png", treasure_map())
    write_picture(out, f"{FOLDER}/dust.png", dust(rng))
    frames = [write_picture(out, f"{FOLDER}/flame{i}.png", flame(i)) for i in range(FLAME_FRAMES)]
    ground = {"type": "Material", "shader": "Engine/Lit", "renderQueue": 2010,
              "properties": {"_MainTex": write_picture(out, f"{FOLDER}/ground.png", ground_picture(rng))}}
    write_json(out, f"{FOLDER}/Yard.prefab", {"type": "Template", "children": [
        {"name": "Camera", "tag": "MainCamera", "position": [0, 15.5, -17.2], "rotation": [40, 0, 0],
         "components": [{"type": "Engine.Camera", "fieldOfView": 32, "nearClipPlane": 1, "farClipPlane": 50,
                         "backgroundColor": "#76b04e"}]},
        {"name": "Sun", "tag": "MainDirectLight", "rotation": [52, 35, 0],
         "components": [{"type": "Engine.Light", "color": "#fff2d9", "intensity": 0.7, "shadows": True,
                         "shadowStrength": 0.7}]},
        {"name": "Ground", "position": [0, -0.03, 0], "scale": [4, 1, 3], "components": [
            {"type": "Engine.MeshFilter", "sharedMesh": {"type": "Mesh", "primitive": "Plane"}},
            {"type": "Engine.MeshRenderer", "sharedMaterial": ground, "castShadows": False}]},
        {"template": f"{FOLDER}/scenery.glb"},
        *(torch(x, z, frames) for x, z in TORCHES)]})


if __name__ == "__main__":
    main(sys.argv[1])
