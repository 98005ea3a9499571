"""The battle view's scene: a ruined gate beyond a broken bridge, in a misty gorge at dusk."""

import math
import sys

from effects import ON_GROUND, material, part, quad, tint, tween
from lib.assets import write_bytes, write_json, write_picture
from lib.gltf import Model
from lib.gorge import cutscene, plan, scenery
from lib.gorge.cutscene import MODELS, spot
from lib.noise import noise, to_image
from models import afterwards_to, parameters, to

FOLDER = "Assets/Arts/Gorge"
FIGURE_LAYER = 1  # Has the character light, and stays above the veil of an ultimate ability.
CAMERA_STOP_LAYER = 9  # Only the follow camera's casts look for it; Views/Battle/Gorge.lua knows the number too.
WALL_HEIGHT, CROSSING_SECONDS, OGRE_SIZE = 6, 4, 1.4
ARCH_ACT, BRIDGE_ACT, FERRY_ACT, GATE_ACT = 1, 2, 3, 4
MAGIC, FIRE = "#6fe6ff", "#ff9a3c"


def drawn(mesh, look="Assets/Rendering/closeup.mat", **fields):
    return [{"type": "Engine.MeshFilter", "sharedMesh": mesh},
            {"type": "Engine.MeshRenderer", "sharedMaterial": look, **fields}]


def shape(name):
    return f"{FOLDER}/gorge.glb#{name}"


def solid(width, depth, z=0, **fields):
    return {"type": "Engine.BoxCollider", "size": [width, WALL_HEIGHT, depth], "center": [0, 1, z], **fields}


def volume(width, depth, z=0):
    return solid(width, depth, z, isTrigger=True)


def pillar(radius):
    return {"type": "Engine.CapsuleCollider", "radius": radius, "height": WALL_HEIGHT, "center": [0, 1, 0]}


def act(number):
    return {"type": "RPG.BoxCheckpoint", "actId": number}


def wall(start, end, name="Wall", **placement):
    (x0, z0), (x1, z1) = start, end
    return part(name, solid(0.45, math.dist(start, end)), position=[(x0 + x1) / 2, 0, (z0 + z1) / 2],
                rotation=[0, math.degrees(math.atan2(x1 - x0, z1 - z0)), 0], **placement)


def camera_stops():
    """The scenery's own shapes, which the follow camera may not enter. They are triggers, so that nothing walks into
    them, on a layer of their own, so that no other cast meets them."""
    return part("CameraStops", children=[
        part(name, {"type": "Engine.MeshCollider", "sharedMesh": shape(name.lower()), "isTrigger": True},
             layer=CAMERA_STOP_LAYER) for name in ("Ruins", "Cliffs")])


def obstacles():
    posts = [*plan.PINES, *plan.COLUMNS, *plan.BRAZIERS, (-2.95, plan.ARCH_Z), (2.95, plan.ARCH_Z)]
    return part("Obstacles", children=[
        *(wall(start, end) for line in plan.PARAPETS for start, end in zip(line, line[1:])),
        wall((-11, plan.GATE_Z - 1), (11, plan.GATE_Z - 1)),
        *(part("Tower", pillar(2), position=[x, 0, plan.GATE_Z]) for x in (-5.3, 5.3)),
        *(part("Post", pillar(0.5), position=spot(post)) for post in posts)])


def glimmer(look, colours, rate, size, shape_fields, motion):
    """Particles that go on while a dialogue holds the game's clock."""
    return {"type": "Engine.ParticleSystem", "sharedMaterial": material(look), "useUnscaledTime": True,
            "emission": {"rateOverTime": rate}, "shape": shape_fields, "motion": motion,
            "look": {"size": size, "colorOverLifetime": colours, "sizeOverLifetime": [[0, 1], [1, 0.35]]}}


def fire(place):
    flames = glimmer("glow", [[0, "#ffe9a000"], [0.15, "#ffc860"], [0.6, "#ff5a1e"], [1, "#a0200000"]], 30, [0.6, 0.9],
                     {"radius": 0.2, "angle": 6}, {"lifetime": [0.5, 0.8], "speed": [0.9, 1.5]})
    pool = quad("Pool", "glow", 5, tint(0.3, (0, FIRE + "50"), (1, FIRE + "68"), _style="PingPong"), rotation=ON_GROUND,
                height=0.06 - plan.BRAZIER_HEIGHT)
    return part("Fire", flames, children=[pool], position=spot(place, plan.BRAZIER_HEIGHT))


def runes(name, size, **placement):
    spin = tween("Transform", 12, _style="Loop", _useRot=True, _rotEnd=[0, 0, 360])
    shimmer = tint(0.6, (0, MAGIC + "a0"), (1, MAGIC), _style="PingPong")
    return part(name, children=[quad("Runes", "runes", size, spin, shimmer, rotation=[0, 0, 0]),
                                quad("Glow", "glow", size * 1.3, tint(1, (0, MAGIC + "70"), (1, MAGIC + "70")),
                                     rotation=[0, 0, 0])], **placement)


def setting(mist_picture):
    mist = {"type": "Material", "shader": f"{FOLDER}/mist.shader", "properties": {"_MainTex": mist_picture}}
    sky = {"type": "Material", "shader": f"{FOLDER}/sky.shader", "properties": {"_MainTex": mist_picture}}
    unshadowed = {"castShadows": False, "receiveShadows": False}
    fireflies = glimmer("glow", [[0, "#fff0a000"], [0.3, "#fff0a0"], [1, "#c8ff8000"]], 22, [0.14, 0.24],
                        {"shapeType": "Box", "size": [18, 2.5, 48]}, {"lifetime": [3, 5], "speed": [0.1, 0.4]})
    # The field that is named "far" colours the fog nearby, and the reverse.
    look = {"type": "RPGMapSetting", "FogHeightParams": [plan.MIST_HEIGHT - 1, 6, 5, 95], "FogFarColor": "#9a8fd0",
            "FogNearColor": "#f0b0a4"}
    return part("Setting", look, children=[
        part("Sun", {"type": "Engine.Light", "color": "#ffbe86", "intensity": 0.85, "shadows": True,
                     "shadowStrength": 0.85}, rotation=[30, 68, 0]),
        part("Sky", *drawn({"type": "Mesh", "primitive": "Sphere"}, sky, **unshadowed), scale=[380] * 3,
             position=[0, 0, 25]),
        part("Mist", *drawn({"type": "Mesh", "primitive": "Plane"}, mist, **unshadowed), scale=[12, 1, 22],
             position=[0, plan.MIST_HEIGHT, 60]),
        part("Ruins", *drawn(shape("ruins"), sortingOrder=-3)),
        part("Ground", *drawn(shape("ground"), sortingOrder=-2, castShadows=False)),
        part("Cliffs", *drawn(shape("cliffs"), sortingOrder=-1, **unshadowed)),
        part("Fireflies", fireflies, position=[0, 1.6, 20]),
        *(fire(place) for place in plan.BRAZIERS), obstacles(), camera_stops()])


def ferry():
    """It is shut ahead until it has crossed, and behind once it leaves."""
    half = plan.FERRY_HALF_WIDTH
    ends = [[0, [plan.FERRY_X, 0, plan.FERRY_FROM_Z]], [CROSSING_SECONDS, [plan.FERRY_X, 0, plan.FERRY_TO_Z]]]
    crossing = {"name": "Run_Start", "length": CROSSING_SECONDS + 0.1,
                "channels": [{"path": "", "property": "Position", "interpolation": "Smooth", "keys": ends}]}
    controller = {"type": "AnimatorController", "layers": [{"states": [{"name": "Moored"},
                                                                       {"name": "Crossing", "clip": crossing}]}]}
    return part("Ferry", {"type": "Engine.Animator", "runtimeAnimatorController": controller},
                {"type": "Client.TrainMgr"}, *drawn(shape("ferry")), position=ends[0][1], children=[
                    runes("Circle", 2.7, position=[0, 0.04, 0], rotation=ON_GROUND),
                    part("Deck", volume(2 * half, 1, 0.6), {"type": "RPG.MoveCheckpoint", "trans": "Ferry"},
                         act(FERRY_ACT)),
                    *(wall((x, -half), (x, half)) for x in (-half, half)), wall((-half, half), (half, half), "Bow"),
                    wall((-half, -half), (half, -half), "Stern", active=False)])


def checkpoints():
    width = 2 * plan.BRIDGE_HALF_WIDTH
    meeting = {"type": "RPG.TimelineCheckpoint", "timeLineTrans": "Cutscene", "actor": "Party/Knight",
               "timeLineDruation": cutscene.END_SECONDS, "nextPoint": "Meeting"}
    return [
        part("Arch", volume(15, 3), act(ARCH_ACT), position=[0, 0, plan.ARCH_Z - 2]),
        part("Shade", volume(4, 2.4), {"type": "ShadowAreaTrigger"}, position=[0.5, 0, plan.ARCH_Z + 1.2]),
        part("Ward", volume(width, 1.4, -0.3), {"type": "RPG.AirWall", "TriggerEffect": "Ward/Touch"}, act(BRIDGE_ACT),
             position=[0, 0, plan.BRIDGE_END_Z - 0.2],
             children=[part("Wall", solid(width, 0.3)), runes("Touch", 3, position=[0, 1.4, 0])]),
        part("Landing", volume(20, 2, 1.3), meeting, act(GATE_ACT), position=[0, 0, plan.LANDING[1]]),
        part("Meeting", {"type": "RPG.Checkpoint"}, position=spot(plan.MEETING)),
        part("Gatekeeper", volume(22, 2), {"type": "RPG.BattleCheckPoint"}, position=[0, 0, plan.MEETING[1] + 2.5])]


def figure(model, *components, **placement):
    return {"template": f"{MODELS}/Prefabs/{model}.prefab", "name": "Graphics", "components": components, **placement}


def party():
    body = {"type": "Engine.CapsuleCollider", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}
    control = {"type": "RpgHostController", "host": "Party/Knight/Graphics", "MovementAxes": "Party/Knight"}
    return part("Party", children=[
        figure("knight", name="StandIn", position=spot(plan.START)),
        part("Knight", body, {"type": "Engine.Rigidbody", "isKinematic": True}, {"type": "Engine.CharacterBody"},
             {"type": "Engine.InputAxes"}, control, {"type": "DebugUnitAttrInspector"}, children=[figure("knight")],
             active=False)])


def ogre():
    """Its states follow a fighting unit's flags: it runs, smashes until it fires, hurls, and runs again."""
    states = {"idle1": [to("run", isrun=True)], "run": [to("attack1", attack1=True)],
              "attack1": [to("attack3", Fire=True)], "attack3": [afterwards_to("run")], "idle3": [], "dead1": []}
    controller = {"type": "AnimatorController",
                  "parameters": parameters(Bool="isIdle isrun attack1", Trigger="Fire Dead1"),
                  "layers": [{"anyState": [to("dead1", Dead1=True)], "states": [
                      {"name": name, "clip": f"{MODELS}/ogre.glb#{name}", "transitions": transitions,
                       "behaviours": [{"type": "StateBehaviorTrigger"}]} for name, transitions in states.items()]}]}
    model = figure("ogre", {"type": "Engine.Animator", "runtimeAnimatorController": controller},
                   {"type": "RPG.EntitySLGFight", "isInit": True}, {"type": "NativeEventsComp"}, scale=[OGRE_SIZE] * 3)
    return part("Ogre", pillar(0.9), {"type": "DebugUnitAttrInspector"}, children=[model], position=spot(plan.LAIR),
                rotation=[0, 180, 0])


def cameras():
    follow = {"type": "Engine.CharacterCamera", "follow": "Party/StandIn", "lookAt": "Party/StandIn", "distance": 8.5,
              "pitch": 27, "lookAtOffset": [0, 1.9, 0], "damping": 0.15, "lens": {"fieldOfView": 48}}
    # A rig of the lowest priority only carries this camera along.
    light = [{"type": "Engine.Camera", "orthographic": True, "orthographicSize": 4, "farClipPlane": 24, "depth": -1,
              "cullingMask": 1 << FIGURE_LAYER, "clearFlags": "Depth",
              "targetTexture": {"type": "RenderTexture", "width": 512, "height": 512, "format": "Depth"}},
             {"type": "Engine.VirtualCamera", "priority": 0, "follow": "Party/Knight", "lookAt": "Party/Knight",
              "followOffset": [-6, 8, -7], "lookAtOffset": [0, 1, 0]},
             {"type": "QuilEngine.CharacterLight", "_characterLightColor": "#fff0dc", "_characterLightIntensity": 2.4,
              "NormalBias": 3, "DepthBias": 2}]
    return part("Cameras", children=[
        part("Main", {"type": "Engine.Camera", "farClipPlane": 260, "renderPostProcessing": True},
             {"type": "Engine.CameraBrain", "blendTime": 1.2}, {"type": "Engine.ImpulseSource"}, tag="MainCamera"),
        part("Follow", follow), part("CharacterLight", *light)])


def main(out):
    model = Model("gorge")
    for name, triangles in scenery.shapes().items():
        model.node(name, mesh=model.mesh(name, triangles, model.material()))
    model.save(f"{out}/{FOLDER}/gorge.glb")

    mist = write_picture(out, f"{FOLDER}/mist.png", to_image(*[noise(128, 5, 3) * 0.2 + 0.5] * 3))
    horn = write_bytes(out, f"{FOLDER}/horn.wav", cutscene.horn())
    controller = {"type": "RPGController", "DemoCharacter": "Party/StandIn", "HostContainer": "Party/Knight",
                  "CameraRoot": "Cameras", "CameraMain": "Cameras/Main", "CharacterCamera": "Cameras/Follow"}
    write_json(out, f"{FOLDER}/Gorge.prefab", {"type": "Template", **part("Gorge", controller, children=[
        setting(mist), cameras(), party(), ogre(), ferry(), *checkpoints(), cutscene.cutscene(horn)])})


if __name__ == "__main__":
    main(sys.argv[1])
