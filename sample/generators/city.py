"""The town of the city view and the court of the start screen: models, templates, and the plan for the scripts."""

import sys
from pathlib import Path

import numpy as np

from lib.assets import write_json, write_picture
from lib.gltf import Model
from lib.lowpoly import join
from lib.noise import smoothstep, to_image
from lib.town import buildings, ground, plan
from lib.town.plan import CELL

FOLDER = "Assets/City"
FIGURE_HEIGHT = 0.05  # above their container, which is sunk by as much
PITCH = 45


def write_template(out, name, children):
    write_json(out, f"{FOLDER}/Prefabs/{name}.prefab", {"type": "Template", "name": name, "children": children})


def at(x, z, y=0):
    return [x * CELL, y * CELL, z * CELL]


def model(out, name, shape, **placement):
    """Writes a shape that is measured in cells, and returns the child that shows it."""
    file = Model(name)
    file.node("Mesh", mesh=file.mesh(name, shape.scaled(CELL), file.material()))
    file.save(f"{out}/{FOLDER}/Models/{name}.glb")
    return {"template": f"{FOLDER}/Models/{name}.glb", "name": name, **placement}


def pickable(out, name, shape, x, z):
    """A pick reports the parent of the collider that it hits, so the name goes on that parent."""
    low, high = shape.points.min(axis=0) * CELL, shape.points.max(axis=0) * CELL
    box = {"type": "Engine.BoxCollider", "center": ((low + high) / 2).tolist(), "size": (high - low).tolist()}
    return {"name": name, "position": at(x, z),
            "children": [model(out, name, shape), {"name": "Body", "components": [box]}]}


def camera(x, z, distance):
    """Looks at the cell (x, z) from `distance` cells away."""
    back = distance * np.sqrt(0.5)
    return {"name": "Camera", "tag": "MainCamera", "position": at(x, z - back, back), "rotation": [PITCH, 0, 0],
            "components": [{"type": "Engine.Camera", "fieldOfView": 22, "nearClipPlane": distance * CELL * 0.6,
                            "farClipPlane": distance * CELL * 1.4, "backgroundColor": [0.5, 0.75, 0.3, 1]}]}


def sun():
    light = {"type": "Engine.Light", "color": [1, 0.96, 0.86, 1], "intensity": 0.8, "shadows": True,
             "shadowStrength": 0.7}
    return {"name": "Sun", "rotation": [44, 36, 0], "components": [light]}


def meadow(out):
    look = {"type": "Material", "shader": "Engine/Lit", "renderQueue": 2010,
            "properties": {"_MainTex": write_picture(out, f"{FOLDER}/ground.png", ground.paint())}}
    corners = [(0, 0), (0, 1), (1, 1), (1, 0)]
    mesh = {"type": "Mesh", "uv": corners, "triangles": [0, 1, 2, 0, 2, 3],
            "vertices": [at((u - 0.5) * ground.SIDE, (v - 0.5) * ground.SIDE) for u, v in corners]}
    return {"name": "Ground", "components": [
        {"type": "Engine.MeshFilter", "sharedMesh": mesh},
        {"type": "Engine.MeshRenderer", "sharedMaterial": look, "castShadows": False}]}


def woods():
    """Trees all around the town, clear of the roads that leave it."""
    generator = np.random.default_rng(11)
    town = plan.TOWN
    trees = []
    for x, z in np.mgrid[-30:31:2.6, -19:25:2.6].reshape(2, -1).T:
        x, z = x + generator.uniform(-0.8, 0.8), z + generator.uniform(-0.8, 0.8)
        inside = town.x - 1.5 < x < town.x + town.width + 1.5 and town.y - 4 < z < town.y + town.depth + 2.5
        on_road = -6.5 < z < 0.5 or (abs(x) < 3.5 and z < 0)
        if not inside and not on_road and generator.random() < 0.8:
            trees.append(buildings.tree(len(trees)).moved(x, 0, z))
    return join(trees)


def town_wall():
    town = plan.TOWN
    towers = [buildings.tower(0.85, 2.8, pennant=False).moved(x) for x in (-19.5, -8, 8, 19.5)]
    return (buildings.wall(town.width, 1.7) + join(towers)).moved(town.centre[0], 0, town.y + town.depth + 0.6)


def scenery(out):
    lots = [pickable(out, lot.name, lot.build(lot.area.width, lot.area.depth), *lot.area.centre) for lot in plan.LOTS]
    mill_x, mill_z = next(lot.area.centre for lot in plan.LOTS if lot.name == "Windmill")
    return [sun(), meadow(out), model(out, "Woods", woods()), model(out, "Wall", town_wall()),
            model(out, "Sails", buildings.sails(), position=at(mill_x, mill_z - 1.55, 3)),
            {"name": "Buildings", "children": lots}]


def supplies(out):
    barrels = join(buildings.barrel().scaled(1.25).moved(x, 0, z) for x, z in ((-0.45, 0), (0.45, 0), (0, 0.75)))
    return [pickable(out, "Timber", buildings.log_pile(2).turned(y=25), -2.6, 3.4),
            pickable(out, "Stone", buildings.stone_pile().scaled(1.4), 0.5, 2.6),
            pickable(out, "Ale", barrels, 3.4, 3.2)]


def puffs(name, texture, rate, radius, lifetime, speed, size, colours):
    look = {"type": "Material", "shader": "Engine/Transparent", "properties": {"_MainTex": texture}}
    return {"name": name, "components": [{
        "type": "Engine.ParticleSystem", "sharedMaterial": look, "emission": {"rateOverTime": rate},
        "shape": {"radius": radius * CELL, "angle": 8},
        "motion": {"lifetime": lifetime, "speed": [s * CELL for s in speed], "acceleration": at(0.5, 0)},
        "look": {"size": [s * CELL for s in size], "sizeOverLifetime": [[0, 0.6], [0.3, 1], [1, 0.35]],
                 "colorOverLifetime": colours}}]}


def fire(out):
    radius = np.hypot(*np.mgrid[-1:1:32j, -1:1:32j])
    puff = write_picture(out, f"{FOLDER}/puff.png", to_image(np.ones((32, 32, 3)), smoothstep(1, 0.45, radius)))
    smoke = puffs("Smoke", puff, 9, 0.7, [2, 2.8], [1.6, 2.2], [1.6, 2.4],
                  [[0, "#40383400"], [0.3, "#4a444299"], [1, "#8c8a8a00"]])
    flames = puffs("Flames", puff, 80, 0.9, [0.5, 0.9], [2.2, 3.8], [0.7, 1.3],
                   [[0, "#fff6a0aa"], [0.25, "#ffc22ef0"], [0.65, "#ff6a1ad0"], [1, "#c8281400"]])
    flames["components"][0]["sortingOrder"] = 1
    return [smoke, flames]


def write_layout(out):
    def area(cells):
        return "{{ x = {}, y = {}, width = {}, depth = {} }}".format(*cells)

    lots = "".join(f"    {lot.name} = {area(lot.area)},\n" for lot in plan.LOTS)
    file = Path(out, "Assets/Script/Lua/Views/City/Layout.lua")
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(f"-- Generated from the town's plan. Areas are in cells, by their south-west one.\nreturn {{\n"
                    f"  size = {plan.GRID_SIZE},\n  town = {area(plan.TOWN)},\n"
                    f"  trainingGround = {area(plan.TRAINING_GROUND)},\n  lots = {{\n{lots}  }},\n}}\n")


def main(out):
    write_template(out, "Town", scenery(out))
    town = {"template": f"{FOLDER}/Prefabs/Town.prefab", "name": "Town"}
    figures = {"name": "Figures", "position": [0, -FIGURE_HEIGHT, 0]}
    scaler = {"name": "Scaler", "components": [{"type": "LevelDetailScalerManager", "m_unit_scale_curve": [[0, 1]]}]}
    write_template(out, "City", [town, camera(0.5, 1.6, 64), figures, scaler])
    write_template(out, "StartCourt", [town, camera(0, 9.2, 43), *supplies(out)])
    write_template(out, "Fire", fire(out))
    write_layout(out)


if __name__ == "__main__":
    main(sys.argv[1])
