"""The monsters: a club-swinging ogre, and the crystal-backed troll that is its mountain cousin. 2.3 units tall."""

from collections import namedtuple

import numpy as np

from .biped import MOVE, Biped, Clip, both, breathing, crouch, fall, flinch, keyed, layered, lunge, stride
from .lowpoly import ball, box, cone, join, lathe

Hide = namedtuple("Hide", "skin belly fur spikes eyes")
MOSS = Hide(skin="#78b043", belly="#bfd67e", fur="#8a5430", spikes="#f3ead0", eyes="#ffe14a")
GRANITE = Hide(skin="#7d8db5", belly="#c2cde6", fur="#54406e", spikes="#6ff0ff", eyes="#ff8a3a")
IVORY, WOOD, IRON, MOUTH = "#fbf4de", "#94633a", "#596070", "#3a1c1c"

SOCKETS = {"FX_Root": (None, (0, 0, 0)), "FX_Head": (None, (0, 1.9, 0.3)), "HPBarRoot": (None, (0, 2.6, 0)),
           "BulletRoot": (None, (-0.3, 1.8, 0.7)), "Saddle": ("Spine", (0, 1.1, -0.15))}


def _head(hide):
    skull = ball(0.28, hide.skin).scaled(1.05, 0.95, 1).moved(0, 0.16, 0.08)
    jaw = ball(0.27, hide.skin).scaled(1.15, 0.55, 1).moved(0, -0.03, 0.17)
    mouth = ball(0.24, MOUTH).scaled(1.05, 0.25, 1).moved(0, 0.06, 0.17)
    nose = ball(0.07, hide.belly, 6).scaled(1.3, 0.9, 1).moved(0, 0.16, 0.36)
    eye = ball(0.055, hide.eyes, 8).moved(0.12, 0.24, 0.29) + ball(0.026, MOUTH, 6).moved(0.12, 0.24, 0.335)
    brow = box(0.17, 0.05, 0.09, hide.fur).turned(0, 18, 20).moved(0.12, 0.305, 0.29)
    tusk = cone(0.045, 0.2, IVORY).turned(12, 0, -14).moved(0.18, 0.02, 0.35)
    ear = cone(0.09, 0.26, hide.skin, 5).scaled(1, 1, 0.5).turned(z=-72).moved(0.25, 0.18, 0.04)
    horn = lathe([(0.075, 0), (0.06, 0.14)], IVORY, 6) + cone(0.062, 0.2, IVORY).turned(z=32).moved(y=0.12)
    sides = join([eye, brow, tusk, ear, horn.turned(z=-42).moved(0.16, 0.34, 0.06)])
    return join([skull, jaw, mouth, nose, sides.paired()]).scaled(1.12)


def _trunk(hide):
    body = lathe([(0.4, -0.12), (0.54, 0.14), (0.56, 0.42), (0.58, 0.7), (0.42, 0.94), (0, 1.04)], hide.skin, 12)
    belly = ball(0.43, hide.belly, 12).scaled(1, 1.05, 0.8).moved(0, 0.27, 0.22)
    ridge = ((0.1, 0.42, -25, 0.92, -0.18), (0.11, 0.38, -60, 0.72, -0.38), (0.09, 0.28, -85, 0.42, -0.42))
    spikes = join(cone(radius, length, hide.spikes, 5).turned(pitch, 0, -18).moved(0.17, y, z)
                  for radius, length, pitch, y, z in ridge)
    return join([body.scaled(1, 1, 0.85).smoothed(0.7).shaded(0.8), belly, spikes.paired()])


def _loincloth(hide):
    tuft = cone(0.15, 0.26, hide.fur, 4).scaled(1, 1, 0.4).turned(x=168).moved(0, -0.16, 0.44)
    cloth = lathe([(0.5, -0.18), (0.47, 0.02)], hide.fur, 12) + join(tuft.turned(y=a) for a in range(0, 360, 36))
    belt = lathe([(0.51, -0.02), (0.52, 0.09)], IRON, 12) + ball(0.11, IVORY, 8).scaled(1, 1, 0.5).moved(0, 0.02, 0.54)
    return (cloth.shaded() + belt).scaled(1, 1, 0.88)


def _club(hide):
    """Held at the origin, pointing forward."""
    wood = lathe([(0.07, -0.24), (0.055, 0.2), (0.12, 0.55), (0.2, 0.98), (0.13, 1.14)], WOOD, 8).smoothed(0.4)
    stud = cone(0.06, 0.17, hide.spikes, 5).turned(x=90).moved(z=0.15)
    studs = join(stud.turned(y=60 * i).moved(y=0.8 + 0.17 * (i % 2)) for i in range(6))
    return join([wood.shaded(), lathe([(0.14, 0.56), (0.16, 0.66)], IRON, 8), studs]).turned(x=90)


def _figure(hide):
    ogre = Biped(hips=(0, 0.78, 0), neck=(0, 1.72, 0.24), shoulder=(0.64, 1.56, 0), elbow=(0.64, 1.16, 0),
                 wrist=(0.64, 0.78, 0), hip=(0.26, 0.7, 0), knee=(0.26, 0.4, 0), ankle=(0.26, 0.14, 0))
    ogre.wear("Head", _head(hide))
    ogre.wear("Spine", _trunk(hide), solid=False)
    ogre.wear("Hips", _loincloth(hide))

    arm = lathe([(0.14, -0.8), (0.2, -0.56), (0.16, -0.42), (0.18, -0.3), (0.22, -0.08)], hide.skin, 8)
    ogre.stretch_pair("Arm", "Forearm", arm.smoothed(0.8).shaded(0.85), softness=0.25)
    ogre.wear_pair("Arm", ball(0.26, hide.skin))
    guard = lathe([(0.3, 0.04), (0.24, 0.2), (0, 0.3)], IRON, 8) + cone(0.08, 0.28, hide.spikes, 5).moved(y=0.25)
    ogre.wear("ArmL", guard.turned(z=28), solid=False)
    ogre.wear_pair("Forearm", lathe([(0.17, -0.38), (0.205, -0.24)], hide.fur, 8))
    ogre.wear_pair("Hand", ball(0.2, hide.skin, 8).moved(y=-0.13))
    ogre.wear("HandR", _club(hide).moved(y=-0.14), solid=False)

    leg = lathe([(0.15, -0.58), (0.18, -0.38), (0.18, -0.24), (0.22, 0)], hide.skin, 8)
    ogre.stretch_pair("Thigh", "Shin", leg.smoothed(0.8).shaded(0.8), softness=0.2)
    foot = lathe([(0.19, -0.14), (0.19, -0.06), (0.11, 0.04), (0, 0.05)], hide.skin, 8).scaled(1, 1, 1.4)
    claws = join(cone(0.045, 0.11, IVORY, 5).turned(x=90).moved(x, -0.09, 0.22) for x in (-0.1, 0, 0.1))
    ogre.wear_pair("Foot", (foot.smoothed(0.6).shaded(0.7) + claws).moved(z=0.07))
    return ogre


SLOUCH = {"Spine": (10, 0, 0), "Head": (-14, 0, 0), **both(Arm=(-4, 0, 18), Forearm=(-28, 0, 0)),
          "ForearmR": (-50, 0, 0), "HandR": (5, 12, 0)}
STANCE = layered(SLOUCH, crouch(12), both(Thigh=(0, 12, 8), Foot=(0, 0, -8)))


def _lumber(phase):
    roll = 6 * np.cos(2 * np.pi * phase)
    return layered(SLOUCH, stride(phase, swing=32, knee=55, arms=24, lean=8, hop=0.04), {"Spine": (0, 0, roll)})


def _blow(wind_up, strike, events=()):
    wind_up, strike = {**STANCE, **wind_up}, {**STANCE, **strike}
    keys = (0, STANCE), (0.42, wind_up), (0.55, strike), (0.72, strike), (1, STANCE)
    return Clip(1.4, keyed(*keys), loop=not events, events=events)


def _smash(events=()):
    return _blow({"Spine": (-20, 22, 0), "Head": (6, -15, 0), "ArmR": (-150, 0, 20), "ArmL": (-40, 0, -35)},
                 {**lunge(28), "Spine": (36, -20, 0), "Head": (-30, 15, 0), "ArmR": (-72, 5, 0),
                  "ForearmR": (-10, 0, 0), "HandR": (62, 0, 0), "ArmL": (25, 0, -30), MOVE: (0, 0, 0.2)}, events)


def ogre():
    """Has the clips that a unit's animator needs."""
    def looking(phase):
        return layered(STANCE, breathing(phase), {"Head": (0, 35 * np.sin(2 * np.pi * phase), 0)})

    roar = {**STANCE, "Spine": (-14, 0, 0), "Head": (-26, 0, 0), **both(Arm=(-30, 0, 70), Forearm=(-70, 0, 0))}
    swipe = _blow({"Spine": (4, 55, 0), "Head": (-10, -40, 0), "ArmR": (-70, 70, 0), "HandR": (50, 0, 0)},
                  {**lunge(22), "Spine": (16, -50, 0), "Head": (-14, 40, 0), "ArmR": (-80, -5, 0),
                   "ForearmR": (-8, 0, 0), "HandR": (72, 0, 0)})
    hurl = _blow({"Spine": (-16, -35, 0), "Head": (0, 30, 0), "ArmL": (-165, 0, -20), "ForearmL": (-60, 0, 0)},
                 {**lunge(24), "Spine": (28, 28, 0), "Head": (-26, -24, 0), "ArmL": (-85, -15, 0),
                  "ForearmL": (-8, 0, 0)})
    return _figure(MOSS).model("ogre", {
        "idle1": Clip(2.0, lambda phase: layered(STANCE, breathing(phase, 3)), loop=True),
        "idle2": Clip(3.0, looking, loop=True),
        "idle3": Clip(3.0, keyed((0, STANCE), (0.4, STANCE), (0.55, roar), (0.8, roar), (1, STANCE)), loop=True),
        "run": Clip(0.8, _lumber, loop=True), "attack1": _smash(), "attack2": swipe, "attack3": hurl,
        "hit": flinch(STANCE), "dead1": fall(STANCE, -1), "dead2": fall(STANCE, 1)}, SOCKETS)


def troll():
    """Has the clips that a guardian's special unit named "troll" plays."""
    return _figure(GRANITE).model("troll", {
        "troll_move": Clip(1.0, _lumber, loop=True),
        "troll_skill": _smash(events=((0.55, "TriggerSkillEffect", ""), (1, "SkillAniEnd", ""))),
        "troll_die": fall(STANCE, 1, events=((1, "DeadAniEnd", ""),))}, SOCKETS)
