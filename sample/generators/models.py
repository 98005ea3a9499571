"""The animated models with their animators and templates."""

import sys

from lib import knight, ogre
from lib.assets import write_json

FOLDER = "Assets/Arts/Models"
BLEND_SECONDS = 0.15
VARIANTS = (1, 2, 3)


def parameters(**names_by_kind):
    return [{"name": name, "kind": kind} for kind, names in names_by_kind.items() for name in names.split()]


def condition(parameter, value):
    if isinstance(value, bool):
        return {"parameter": parameter, "mode": "If" if value else "IfNot"}
    return {"parameter": parameter, "mode": "Equals", "threshold": value}


def to(destination, **when):
    return {"to": destination, "duration": BLEND_SECONDS, "conditions": [condition(*item) for item in when.items()]}


def afterwards_to(destination, **when):
    """Waits until the clip has played once."""
    return {**to(destination, **when), "exitTime": 0.9}


def controller(model, declared, states):
    """`states` maps clip names to their transitions, the first being the start. Death can come in any of them."""
    states = {**states, "dead1": [], "dead2": []}
    return {"type": "AnimatorController", "parameters": declared, "layers": [{
        "states": [{"name": name, "clip": f"{FOLDER}/{model}.glb#{name}", "transitions": transitions,
                    "behaviours": [{"type": "StateBehaviorTrigger"}]} for name, transitions in states.items()],
        "anyState": [to("dead1", Dead1=True), to("dead2", Dead2=True)]}]}


ATTACKS = [to(f"attack{i}", **{f"attack{i}": True}) for i in VARIANTS]


def attack_states(rest):
    """A blow is finished before resting, but not before marching."""
    return {name: [to("run", isRun=True, **{name: False}), afterwards_to(rest, **{name: False})]
            for name in (f"attack{i}" for i in VARIANTS)}


def knight_controller():
    """Serves the player's character, a fighting unit of the close-up battle, and a formation's 3D unit."""
    runs = [to("run", isrun=True), to("run", isRun=True)]
    moves = [*ATTACKS, *runs, to("walk", iswalk=True)]
    declared = parameters(Bool="isIdle isIdleTurn iswalk isrun isRun turning attack1 attack2 attack3", Int="turnID",
                          Float="idlerandow SpeedZ SpeedRotate isfree", Trigger="Fire Hit Cheer Dead1 Dead2")
    return controller("knight", declared, {
        "idle": [to("hit", Hit=True), to("cheer", Cheer=True), *moves, to("turn", isIdleTurn=True)],
        "turn": [*moves, to("idle", isIdleTurn=False)],
        "walk": [*ATTACKS, *runs, to("idle", iswalk=False)],
        "run": [*ATTACKS, to("walk", iswalk=True, isrun=False), to("idle", isrun=False, isRun=False)],
        **attack_states("idle"), "hit": [afterwards_to("idle")], "cheer": [afterwards_to("idle")]})


def ogre_controller():
    declared = parameters(Bool="isRun attack1 attack2 attack3", Int="idlerandow", Trigger="Fire Hit Dead1 Dead2")
    idles = {f"idle{i}": [to("hit", Hit=True), *ATTACKS, to("run", isRun=True),
                          *(to(f"idle{other}", idlerandow=other) for other in VARIANTS if other != i)]
             for i in VARIANTS}
    return controller("ogre", declared, {
        **idles, "run": [*ATTACKS, to("idle1", isRun=False)], **attack_states("idle1"),
        "hit": [afterwards_to("idle1")]})


def write_model(out, name, model, animator=None):
    """With no animator, the model plays its clips by name."""
    model.save(f"{out}/{FOLDER}/{name}.glb")
    if animator:
        write_json(out, f"{FOLDER}/{name}.controller", animator)
        player = {"type": "Engine.Animator", "runtimeAnimatorController": f"{FOLDER}/{name}.controller"}
    else:
        player = {"type": "Engine.Animation", "clips": [f"{FOLDER}/{name}.glb#{clip}" for clip in model.clip_names()]}
    write_json(out, f"{FOLDER}/Prefabs/{name}.prefab", {
        "type": "Template", "name": name, "template": f"{FOLDER}/{name}.glb",
        "components": [player, {"type": "RPGModelComponent"}]})


def main(out):
    write_model(out, "knight", knight.model(), knight_controller())
    write_model(out, "ogre", ogre.ogre(), ogre_controller())
    write_model(out, "troll", ogre.troll())


if __name__ == "__main__":
    main(sys.argv[1])
