"""The three templates of a skill's area, and the digit sprites."""

import sys

from PIL import Image, ImageDraw, ImageFont

from lib.assets import TYPEFACE, write_json, write_picture

FOLDER = "Assets/GameRes/PipeSkillIndiactor"
LYING = [90, 0, 0]
SHAFT_LENGTH = 1 / (2 * 1.06)  # the line stretches its shaft by this much for each unit of its length


def polygon(name, corners, *extras, flat=True, **placement):
    """A convex shape in its object's x-y plane."""
    mesh = {"type": "Mesh", "vertices": [[x, y, 0] for x, y in corners],
            "triangles": [index for i in range(1, len(corners) - 1) for index in (0, i, i + 1)]}
    material = {"type": "Material", "shader": f"{FOLDER}/indicator.shader", "keywords": ["_FLAT"] if flat else []}
    return {"name": name, **placement, "components": [
        {"type": "Engine.MeshFilter", "sharedMesh": mesh},
        {"type": "Engine.MeshRenderer", "sharedMaterial": material, "castShadows": False}, *extras]}


def strip(half_width, start, end):
    return [(-half_width, start), (-half_width, end), (half_width, end), (half_width, start)]


def disc(**placement):
    return polygon("Fill", strip(1, -1, 1), {"type": "LinearDistort", "YSpeed": 0.8}, flat=False, **placement)


def sector():
    return {"components": [{"type": "Cone", "LBorder": "Left", "RBorder": "Right"}, {"type": "Projector_Sector_Scale"}],
            "children": [disc(rotation=LYING), *(polygon(side, strip(0.012, 0, 1)) for side in ("Left", "Right"))]}


def circle():
    spin = {"type": "Projector_Rotate", "RotationSpeed": 40}
    return {"rotation": LYING, "components": [{"type": "Projector_Scale"}],
            "children": [disc(), polygon("Across", strip(0.015, -0.3, 0.3), spin),
                         polygon("Along", strip(0.3, -0.015, 0.015), spin)]}


def arrow():
    reach = {"type": "Engine.BoxCollider", "size": [1, 1, 1], "isTrigger": True}
    return {"components": [{"type": "DynamicLine", "ArrowHead": "Head", "ArrowBody": "Body"}],
            "children": [polygon("Body", strip(0.3, 0, SHAFT_LENGTH), rotation=LYING),
                         polygon("Head", [(-0.5, 0), (0, 1), (0.5, 0)], reach, rotation=LYING)]}


def digit(value):
    picture = Image.new("RGBA", (64, 80), (90, 45, 10, 0))
    ImageDraw.Draw(picture).text((32, 40), str(value), "#ffd94a", ImageFont.truetype(TYPEFACE, 68), anchor="mm",
                                 stroke_width=5, stroke_fill="#5a2d0a")
    return picture


def main(out):
    for name, template in {"DynamicSector": sector(), "Range": circle(), "DynamicDirection": arrow()}.items():
        write_json(out, f"{FOLDER}/Perfab/{name}.prefab", {"type": "Template", **template})
    for value in range(10):
        write_picture(out, f"Assets/Arts/Digits/gold{value}.png", digit(value))


if __name__ == "__main__":
    main(sys.argv[1])
