"""The pooled spell effects, built from the tween kit. They suit a figure that is two units tall."""

import sys

import numpy as np
from PIL import Image

from lib import effect_art
from lib.assets import write_json, write_picture

FOLDER = "Assets/Arts/Effect"
FACING_CAMERA, ON_GROUND = [45, 0, 0], [90, 0, 0]
EASE_OUT = [[0, 0, 3, 3], [1, 1, 0, 0]]
EASE_IN = [[0, 0, 0, 0], [1, 1, 2, 2]]
FIRE, EMBER, SOOT, DUST = "#ffb43c", "#ff5a1e", "#2a1c14", "#f0dcc0"
HOLY, LIFE, STEEL = "#fff2a8", "#5cffa0", "#a8e0ff"

# Material name -> (texture, shader).
LOOKS = {"glow": ("glow", "Additive"), "star": ("star", "Additive"), "beam": ("beam", "Additive"),
         "stain": ("glow", "Transparent"), "ring": ("ring", "Transparent"), "runes": ("runes", "Transparent"),
         "streak": ("streak", "Transparent"), "smoke": ("smoke", "Transparent"), "flames": ("flames", "Transparent"),
         "blade": ("blade", "Transparent")}


def prefab(name):
    return f"{FOLDER}/Prefabs/{name}.prefab"


def material(look):
    return f"{FOLDER}/Materials/{look}.mat"


def clear(colour):
    return colour + "00"


def part(name, *components, children=(), **placement):
    return {"name": name, "components": list(components), "children": list(children), **placement}


def quad(name, look, size, *tweens, rotation=FACING_CAMERA, height=0.0, order=1):
    """`size` is one number, or a width and a height."""
    return part(name, {"type": "Engine.MeshFilter", "sharedMesh": f"{FOLDER}/Materials/quad.asset"},
                {"type": "Engine.MeshRenderer", "sharedMaterial": material(look), "sortingOrder": order}, *tweens,
                position=[0, height, 0], rotation=rotation, scale=[*np.broadcast_to(size, 2).tolist(), 1])


def decal(name, look, size, *tweens):
    return quad(name, look, size, *tweens, rotation=ON_GROUND, height=0.04, order=0)


def tween(kind, seconds, **fields):
    return {"type": f"Yelk.Tween{kind}", "duration": seconds, **fields}


def grow(size, seconds, **fields):
    return tween("Transform", seconds, **{"_useScl": True, "_sclEnd": [size, size, 1], "_aniCurve": EASE_OUT, **fields})


def tint(seconds, *keys, **fields):
    """Runs the colour through (share of the time, colour) keys."""
    return tween("Material", seconds, propertyName="_Color", mPropertyType="Color", colorLerpType="Gradient",
                 colorGradient=list(keys), **fields)


def pulse(colour, seconds, **fields):
    """Appears quickly, stays, and fades."""
    return tint(seconds, (0, clear(colour)), (0.1, colour), (0.6, colour), (1, clear(colour)), **fields)


def flash(colour, seconds, **fields):
    return tint(seconds, (0, clear(colour)), (0.04, colour), (1, clear(colour)), **fields)


def flip_book(seconds, **fields):
    frames = effect_art.FLIP_FRAMES
    return tween("Sprite", seconds, **{"fps": int((frames - 0.1) / seconds), "cols": effect_art.FLIP_COLUMNS,
                                       "rows": effect_art.FLIP_ROWS, "totalFrames": frames, **fields})


def particles(name, look, colour, emission, motion, size, height=0.0, **fields):
    fading = [[0, "#ffffff"], [0.6, "#ffffff"], [1, clear("#ffffff")]]
    return part(name, {"type": "Engine.ParticleSystem", "sharedMaterial": material(look), "sortingOrder": 3,
                       "emission": emission, "motion": motion, "shape": {"shapeType": "Sphere", "radius": 0.2},
                       "look": {"size": size, "color": colour, "colorOverLifetime": fading,
                                "sizeOverLifetime": [[0, 1], [1, 0.3]]}, **fields}, position=[0, height, 0])


def sparks(colour, count, speed, height):
    return particles("Sparks", "star", colour, {"loop": False, "rateOverTime": 0, "burst": count},
                     {"lifetime": [0.4, 0.9], "speed": [speed / 2, speed], "velocity": [0, speed / 3, 0],
                      "acceleration": [0, -9, 0], "drag": 0.8}, [0.3, 0.6], height)


def ribbon(colour, width, seconds, **shape):
    """An object that leaves a weapon trail."""
    trail = {"height": width, "startColor": "#ffffff", "endColor": colour, "desiredTime": seconds,
             "timeTransitionSpeed": 100, "enableUVCurve": True, "uvCurve": [[0, 0], [1, 1]], **shape}
    return part("Tip", {"type": "Engine.MeshFilter"},
                {"type": "Engine.MeshRenderer", "sharedMaterial": material("blade"), "sortingOrder": 2},
                tween("WeaponTrailController", 1, _style="Loop", _weaponTrail=trail))


def listed(parts, prefix, path=""):
    """References to all components under `parts` whose type starts with `prefix`."""
    for child in parts:
        yield from (f"{path}{child['name']}:{c['type']}" for c in child["components"] if c["type"].startswith(prefix))
        yield from listed(child["children"], prefix, f"{path}{child['name']}/")


def effect(*parts, seconds=None, hide=(), extra=()):
    """A root that re-arms its parts. It goes back to the pool after `seconds`; without them, when it is told to."""
    pool = {"type": "ObjctPoolAutoDespawn", "m_despawn_delay": seconds} if seconds else {
        "type": "ObjectPoolItem"}
    reset = {"type": "Yelk.TweenReset", "effects": list(listed(parts, "Yelk.Tween")), "hideList": list(hide),
             "particleSystems": list(listed(parts, "Engine.ParticleSystem")),
             "trailRenderers": list(listed(parts, "Engine.TrailRenderer"))}
    return {"components": [pool, reset, *extra], "children": list(parts)}


def mote():
    """What the blessing's emitter copies."""
    rise = grow(0, 1.5, _usePos=True, _posEnd=[0, 2.4, 0], _aniCurve=EASE_IN)
    return quad("mote", "star", 0.6, rise, pulse(HOLY, 1.5), order=3)


def comet():
    trail = {"type": "Engine.TrailRenderer", "sharedMaterial": material("streak"), "time": 0.35, "startWidth": 0.9,
             "endWidth": 0.2, "startColor": FIRE, "endColor": EMBER, "sortingOrder": 1}
    facing = tween("Billboard", 1, _style="Loop")
    flicker = flip_book(1, _style="Loop", fps=18, totalFrames=3, randomMode=True)
    embers = particles("Embers", "star", FIRE, {"rateOverTime": 50}, {"lifetime": [0.3, 0.6], "speed": [0.3, 1.2]},
                       [0.25, 0.5], simulationSpace="World")
    return part("Comet", trail, children=[
        quad("Halo", "glow", 2.2, facing, tint(0.15, (0, EMBER), (1, FIRE), _style="PingPong"), order=2),
        quad("Core", "flames", 1.6, facing, flicker, order=3), embers])


def explosion():
    return effect(
        decal("Scorch", "stain", 3.4, pulse(SOOT, 1.7)),
        decal("Shock", "ring", 0.6, grow(6, 0.55), flash(FIRE, 0.55)),
        quad("Smoke", "smoke", 3.4, flip_book(1.1, delay=0.25), pulse("#6b625c", 1.1, delay=0.25),
             tween("Transform", 1.4, _usePos=True, _posEnd=[0, 1.2, 0]), height=1.3),
        quad("Flames", "flames", 2.2, flip_book(0.55), grow(4, 0.4), pulse("#ffffff", 0.6), height=1.3, order=2),
        quad("Flash", "glow", 3, grow(7, 0.25), flash(FIRE, 0.3), height=1.3, order=3),
        sparks(FIRE, 36, 8, 0.6), seconds=1.8, hide=[{"gameObject": "Flames", "duration": 0.6}])


def quake():
    """Where a club hits the ground."""
    dust = particles("Dust", "stain", DUST, {"loop": False, "rateOverTime": 0, "burst": 14},
                     {"lifetime": [0.4, 0.8], "speed": [2, 4], "velocity": [0, 1, 0], "drag": 3}, [1, 1.6], 0.3)
    return effect(decal("Crack", "stain", 2.4, pulse(SOOT, 1)), dust, sparks(FIRE, 12, 6, 0.2),
                  decal("Shock", "ring", 0.6, grow(4, 0.4), flash(DUST, 0.5)), seconds=1.1)


def helix(name, phase, quarters=7, radius=1.1, climb=0.4):
    """A wisp that winds upward, in quarter circles."""
    def at(turn, lead=0.0):
        angle = phase + turn * np.pi / 2
        tangent = 0.5523 * np.array([np.cos(angle), 0.6 * climb / radius, -np.sin(angle)]) * radius
        joint = np.array([radius * np.sin(angle), 0.1 + climb * turn, radius * np.cos(angle)])
        return (joint + lead * tangent).tolist()

    points = [at(0)] + [p for turn in range(quarters) for p in (at(turn, 1), at(turn + 1, -1), at(turn + 1))]
    return part(name, tween("BezierMulti", 1.3, points=points, targetObj=f"{name}/Tip"),
                children=[{**ribbon(LIFE, 0.35, 0.45, alwaysUp=True), "position": points[0]}])


def blessing():
    emitter = {"type": "Yelk.RandomEmitter", "targetObj": prefab("mote"), "minNumber": 9, "maxNumber": 14,
               "rangePos": [1.1, 0.7, 1.1]}
    return effect(
        decal("Circle", "runes", 1.5, grow(3.8, 1.9, _useRot=True, _rotEnd=[0, 140, 0]), pulse(HOLY, 1.9)),
        decal("Wave", "ring", 1, grow(5, 0.9), flash(LIFE, 0.9)),
        quad("Beam", "beam", (2.4, 4.5), pulse("#3f9a58", 1.7), rotation=[0, 0, 0], height=2.1),
        helix("Wisp", 0), helix("Twin", np.pi), part("Motes", emitter, position=[0, 0.7, 0]), seconds=2)


def slash():
    def cut(name, side, delay):
        start = [-1.5 * side, 2.4, 0]
        swing = tween("Bezier", 0.18, delay=delay, targetObj=f"{name}/Tip", pointS=start,
                      pointC1=[-0.1 * side, 2.3, -0.9], pointC2=[1.1 * side, 1.4, -0.9], pointE=[1.4 * side, 0.2, -0.3])
        return part(name, swing, children=[{**ribbon(STEEL, 0.55, 0.3, billboard=True), "position": start}])

    return effect(cut("Left", 1, 0), cut("Right", -1, 0.12), sparks(STEEL, 18, 6, 1.3),
                  quad("Glint", "star", 1, grow(3.5, 0.3, delay=0.2), flash("#ffffff", 0.3, delay=0.2), height=1.5,
                       order=3), seconds=1)


def shell():
    """What a machine fires when it is given no projectile."""
    return effect(comet(), extra=[{"type": "Client.Effect.BallisticEffect", "ballisticType": "Bezier", "height": 3,
                                   "speed": 9, "targetObj": "Comet", "hitEffect": prefab("explosion")}])


def main(out):
    for texture in {texture for texture, _ in LOOKS.values()}:
        pixels = np.uint8(getattr(effect_art, texture)() * 255 + 0.5)
        write_picture(out, f"{FOLDER}/Textures/{texture}.png", Image.fromarray(pixels))
    for look, (texture, shader) in LOOKS.items():
        image = {"type": "Texture2D", "image": f"{FOLDER}/Textures/{texture}.png", "wrapMode": "Clamp"}
        write_json(out, material(look), {"type": "Material", "shader": f"Engine/{shader}",
                                         "properties": {"_MainTex": image}})
    write_json(out, f"{FOLDER}/Materials/quad.asset", {"type": "Mesh", "primitive": "Quad"})
    templates = {"mote": mote(), "fireball": effect(comet(), seconds=1), "explosion": explosion(),
                 "quake": quake(), "blessing": blessing(), "slash": slash(), "combat_2008_2": shell()}
    for name, template in templates.items():
        write_json(out, prefab(name), {"type": "Template", **template, "name": name})


if __name__ == "__main__":
    main(sys.argv[1])
