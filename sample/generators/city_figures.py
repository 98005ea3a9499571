"""The people of the city view: their sprite sheets, the units that show them, and the figures that walk."""

import sys

from PIL import Image, ImageDraw, ImageFilter

from lib.army import soldiers
from lib.army.templates import POOLED
from lib.assets import write_json
from lib.solids import Joint, Paint, Picture, draw
from lib.sprite_atlas import FigureAtlas
from lib.town import folk

FOLDER = "Assets/City"
MATERIAL = f"{FOLDER}/figure.mat"
PIXELS_PER_FIGURE = 64
FIGURE_HEIGHT = 0.185  # world units

TOWNSFOLK = {
    folk.townsman: {"Townsman": {}, "Merchant": {folk.CLOTH: Paint(142, 88, 200)}},
    folk.townswoman: {"Townswoman": {}, "Maid": {folk.CLOTH: Paint(52, 166, 170)}},
}
# Figures, and for each of their states the number of frames and the seconds that one lasts.
CAST = [
    (TOWNSFOLK, {"idle": (4, 0.25), "move": (8, 0.11)}),
    ({folk.worker: {"Worker": {}}}, {"idle": (4, 0.25), "move": (8, 0.075), "run": (6, 0.07), "carry": (8, 0.075),
                                     "build": (6, 0.09), "firefighting": (8, 0.11)}),
    ({soldiers.infantry: {"Soldier": {}}}, {"idle": (4, 0.25), "move": (8, 0.06), "fight": (8, 0.1)}),
]
MACHINES = {"Citizen": "Client.PeopleFSM", "Worker": "Client.FSM.WorkerFMS", "Soldier": "Client.FSM.TrainSoldiersFMS"}


def write_template(out, name, components, children):
    write_json(out, f"{FOLDER}/Prefabs/{name}.prefab",
               {"type": "Template", "name": name, "components": [POOLED, *components], "children": children})


def sprite(path):
    return {"type": "Engine.SpriteRenderer", "sprite": path, "sharedMaterial": MATERIAL}


def shadow():
    image = Image.new("RGBA", (48, 32), (20, 30, 20, 0))
    ImageDraw.Draw(image).ellipse((6, 7, 42, 25), (20, 30, 20, 90))
    return Picture(image.filter(ImageFilter.GaussianBlur(2)), (21, 18))


def load_icon(atlas, load):
    model = Joint()
    load(model)
    path = atlas.add(load.__name__, draw(model, 0, PIXELS_PER_FIGURE * 1.1)[0])
    return {"name": load.__name__, "active": False, "components": [sprite(path)]}


def write_unit(out, name, sheets, shadow_path):
    animator = {"type": "AnimationBase", "m_state": sheets, "m_sprite_render": ".", "m_fade_out_mat": MATERIAL,
                "m_normal_mat": MATERIAL}
    behind = {"name": "Shadow", "position": [0, 0, 0.002], "components": [sprite(shadow_path)]}
    first_frame = sheets[0]["m_direction"][0]["m_sprite_array"][0]
    write_template(out, f"{name}Unit", [sprite(first_frame), animator, {"type": "Cell"}], [behind])


def main(out):
    atlas = FigureAtlas(f"{FOLDER}/figures", PIXELS_PER_FIGURE / FIGURE_HEIGHT)
    shadow_path = atlas.add("shadow", shadow())
    for figures, states in CAST:
        atlas.add_figures(figures, {state: frames for state, (frames, _) in states.items()}, PIXELS_PER_FIGURE)
        seconds = {state: length for state, (_, length) in states.items()}
        for name in (name for variants in figures.values() for name in variants):
            write_unit(out, name, atlas.sheets(name, seconds), shadow_path)

    icons = [load_icon(atlas, load) for load in folk.LOADS]
    for name, machine in MACHINES.items():
        carried = icons if name == "Worker" else []
        people = {"type": "People", "m_resource_icon": [icon["name"] for icon in carried]}
        write_template(out, f"{name}Figure", [{"type": "CellClone"}, people, {"type": machine}], carried)
    atlas.save(out)


if __name__ == "__main__":
    main(sys.argv[1])
