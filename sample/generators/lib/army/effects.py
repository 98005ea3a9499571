"""What flies, puffs and glows around the troops, and the line that shows their route."""

from ..assets import write_json
from .templates import FOLDER, MATERIALS, POOLED, prefab, write_template

PUFF = f"{FOLDER}/Art/puff.png"
ROUTE = f"{FOLDER}/Art/route.png"
DUST_COLOUR = [0.86, 0.78, 0.62, 0.85]
GOLD = [1, 0.82, 0.25, 1]
FADE_AWAY = [[0, [1, 1, 1, 1]], [0.5, [1, 1, 1, 0.8]], [1, [1, 1, 1, 0]]]
SWELL = [[0, 0.5], [0.3, 1], [1, 1.2]]
SHRINK = [[0, 1], [1, 0.3]]


def particles(emission, shape, motion, size, colour, growth=SWELL, **fields):
    return {"type": "Engine.ParticleSystem", "sharedMaterial": f"{MATERIALS}/puff.mat", "sortingOrder": 1,
            "emission": emission, "shape": shape, "motion": motion,
            "look": {"size": size, "color": colour, "sizeOverLifetime": growth, "colorOverLifetime": FADE_AWAY},
            **fields}


def _burst(count, radius, speed, seconds, size, colour, rise=0.5, growth=SWELL):
    return particles({"loop": False, "rateOverTime": 0, "burst": count, "duration": 0.1},
                     {"shapeType": "Sphere", "radius": radius, "position": [0, 0.25, 0]},
                     {"lifetime": [seconds * 0.6, seconds], "speed": [speed / 2, speed], "velocity": [0, rise, 0],
                      "drag": 2, "rotation": [0, 360]}, size, colour, growth)


def dust_trail(rate, area):
    system = particles({"rateOverTime": rate}, {"shapeType": "Box", "size": area, "position": [0, 0.3, 0]},
                       {"lifetime": [0.8, 1.4], "speed": [0, 0.2], "velocity": [0, 0.2, 0], "rotation": [0, 360]},
                       [0.5, 0.9], DUST_COLOUR[:3] + [0.45], simulationSpace="World")
    return {**system, "sortingOrder": -1}


BURSTS = {
    "troop_death": _burst(7, 0.5, 1.6, 0.8, [0.8, 1.4], [1, 1, 1, 0.9], rise=1.5),
    "troop_hit": _burst(5, 0.1, 2.4, 0.35, [0.15, 0.3], GOLD, growth=SHRINK),
    "troop_crash": _burst(10, 0.3, 2.6, 0.8, [0.5, 0.9], DUST_COLOUR),
    "troop_blast": _burst(26, 0.3, 3.2, 0.8, [0.35, 0.8], [1, 0.52, 0.14, 1], rise=1),
    "troop_rage": _burst(18, 0.5, 0.6, 1, [0.15, 0.35], GOLD, rise=3.5, growth=SHRINK),
    "troop_spirit": _burst(18, 0.5, 1.8, 0.8, [0.2, 0.45], [0.5, 1, 0.88, 1], rise=1.5, growth=SHRINK),
}


def _projectile(out, name, speed, height, body, hit=""):
    flight = {"type": "Client.Effect.BallisticEffect", "ballisticType": "Bezier", "height": height, "speed": speed,
              "targetObj": "Flyer", "hitEffect": hit and prefab(hit)}
    write_template(out, name, [POOLED, flight],
                   [{"name": "Flyer", "children": [{"name": "Body", "position": [0, 0.35, 0], **body}]}])


def _glow(size, colour):
    return {"components": [particles({"rateOverTime": 50}, {"shapeType": "Sphere", "radius": 0.05},
                                     {"lifetime": [0.15, 0.3], "speed": [0, 0.3]}, [size * 0.7, size], colour, SHRINK,
                                     simulationSpace="World")]}


def write(out, arrow_renderer):
    write_json(out, f"{MATERIALS}/puff.mat",
               {"type": "Material", "shader": f"{MATERIALS}/troop_sprite.shader", "properties": {"_MainTex": PUFF}})
    for name, system in BURSTS.items():
        write_template(out, name, [{"type": "ObjctPoolAutoDespawn", "m_despawn_delay": 1.2}, system])
    write_template(out, "troop_dust", [POOLED, dust_trail(14, [2.6, 0, 6])])

    stone = {"type": "Material", "shader": "Engine/Lit", "properties": {"_Color": [0.55, 0.53, 0.52, 1]}}
    _projectile(out, "troop_arrow", 9, 2.2, {"rotation": [90, 0, 0], "components": [arrow_renderer]})
    _projectile(out, "troop_boulder", 8, 4.5, {"scale": [0.26] * 3, "components": [
        {"type": "Engine.MeshFilter", "sharedMesh": {"type": "Mesh", "primitive": "Sphere"}},
        {"type": "Engine.MeshRenderer", "sharedMaterial": stone}]}, "troop_crash")
    _projectile(out, "troop_slash", 6, 0, _glow(0.25, GOLD), "troop_hit")
    _projectile(out, "troop_fireball", 6, 2.5, _glow(0.7, [1, 0.5, 0.12, 1]), "troop_blast")

    dashes = {"type": "Material", "shader": "Engine/Transparent", "properties": {"_MainTex": ROUTE}}
    write_template(out, "troop_line", [POOLED, {
        "type": "Engine.LineRenderer", "sharedMaterial": dashes, "sortingOrder": -3, "useWorldSpace": True,
        "startWidth": 0.8, "endWidth": 0.8, "alignment": "Ground", "textureMode": "Tile"}, {"type": "MarchLine"}])
