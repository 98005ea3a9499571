"""The hero: a plumed knight with sword, shield and cape, 1.9 units tall."""

import numpy as np

from .biped import MOVE, Biped, Clip, both, breathing, crouch, fall, flinch, keyed, layered, lunge, stride
from .lowpoly import ball, box, cone, join, lathe, loft, plate

STEEL, DARK_STEEL, BLADE, GOLD = "#d3dce8", "#69748a", "#f2f8ff", "#f7c440"
BLUE, RED, LEATHER, SHADOW = "#2f6fe0", "#e0392f", "#7a4a28", "#1b2030"

SOCKETS = {"FX_Root": (None, (0, 0, 0)), "FX_Head": (None, (0, 1.6, 0)), "Head": (None, (0, 1.6, 0)),
           "HPBarRoot": (None, (0, 2.2, 0)), "BulletRoot": (None, (0.25, 1.1, 0.6)),
           "Blade": ("HandR", (0, -0.07, 0.6))}


def _helmet():
    dome = lathe([(0.2, 0), (0.27, 0.07), (0.28, 0.3), (0.24, 0.43), (0.14, 0.52), (0, 0.55)], STEEL, 12)
    brow = lathe([(0.295, 0.3), (0.29, 0.355)], GOLD, 12)
    slit = lathe([(0.23, 0.2), (0.23, 0.3)], SHADOW, 12).moved(z=0.062)
    visor = lathe([(0.17, 0.0), (0.245, 0.07), (0.255, 0.2)], STEEL, 6).turned(y=30).moved(z=0.09)
    eyes = box(0.045, 0.055, 0.02, "#bff0ff").turned(y=20).moved(0.1, 0.25, 0.27).paired()
    nose_guard = box(0.05, 0.2, 0.04, GOLD).moved(0, 0.26, 0.295)
    holder = lathe([(0.06, 0.52), (0.035, 0.6)], GOLD, 6)
    return join([dome.smoothed(0.6).shaded(0.85), brow, slit, visor, eyes, nose_guard, holder])


def _plume():
    tufts = ((0.085, 0.06, 0.0), (0.12, 0.13, -0.1), (0.13, 0.11, -0.24), (0.11, 0.0, -0.36), (0.075, -0.13, -0.41))
    return join(ball(radius, RED, 8).scaled(0.65, 1, 1.1).moved(0, y, z) for radius, y, z in tufts).shaded(0.8)


def _sword():
    """Held at the origin, pointing forward."""
    blade = lathe([(0.06, 0.13), (0.075, 0.76), (0, 0.92)], BLADE, 4).turned(y=45).scaled(0.3, 1, 1)
    hilt = box(0.06, 0.05, 0.3, GOLD).moved(y=0.12) + lathe([(0.025, -0.12), (0.025, 0.1)], LEATHER, 6)
    return join([blade, hilt, ball(0.045, GOLD, 6).moved(y=-0.13)]).turned(x=90)


def _shield():
    """Faces forward."""
    outline = np.array([(0, -0.38), (0.19, -0.2), (0.26, 0.02), (0.26, 0.26), (0, 0.32), (-0.26, 0.26), (-0.26, 0.02),
                        (-0.19, -0.2)])
    cross = box(0.07, 0.42, 0.02, BLADE) + box(0.32, 0.07, 0.022, BLADE).moved(y=0.06)
    return join([plate(outline, 0.04, GOLD), plate(outline * 0.85, 0.064, BLUE).shaded(), cross.moved(z=0.035)])


def _cape():
    def ring(width, y, z):
        folds = [(width * x, y, z + 0.1 * x * x - 0.03 * (i % 2)) for i, x in enumerate(np.linspace(1, -1, 7))]
        return folds + [(x, y, z + 0.02) for x, y, z in reversed(folds)]
    rings = [ring(0.36, -0.78, -0.17), ring(0.32, -0.52, -0.14), ring(0.28, -0.26, -0.1), ring(0.2, 0.03, -0.01)]
    return loft(rings, RED).shaded(0.7)


def _figure():
    knight = Biped(hips=(0, 0.66, 0), neck=(0, 1.17, 0), shoulder=(0.31, 1.08, 0), elbow=(0.31, 0.87, 0),
                   wrist=(0.31, 0.68, 0), hip=(0.125, 0.62, 0), knee=(0.125, 0.36, 0), ankle=(0.125, 0.11, 0))
    knight.bone("Plume", "Head", (0, 1.74, 0))
    knight.bone("Cape", "Spine", (0, 1.15, -0.17))
    knight.bone("CapeHem", "Cape", (0, 0.8, -0.28))

    knight.wear("Head", _helmet())
    knight.wear("Plume", _plume(), solid=False)
    knight.stretch("Cape", "CapeHem", _cape(), softness=0.5, solid=False)
    chest = lathe([(0.21, -0.04), (0.28, 0.18), (0.28, 0.32), (0.15, 0.43)], BLUE).smoothed(0.6).shaded()
    collar = lathe([(0.22, 0.37), (0.17, 0.45)], DARK_STEEL)
    badge = plate([(0, -0.11), (0.085, 0), (0, 0.11), (-0.085, 0)], 0.04, GOLD).moved(0, 0.22, 0.27)
    knight.wear("Spine", join([chest, collar, badge]).scaled(1, 1, 0.8))
    skirt = lathe([(0.29, -0.15), (0.22, 0.05)], BLUE).smoothed(0.4) + lathe([(0.305, -0.19), (0.29, -0.15)], GOLD)
    belt = lathe([(0.24, 0.01), (0.235, 0.09)], LEATHER) + box(0.11, 0.1, 0.04, GOLD).moved(0, 0.05, 0.23)
    knight.wear("Hips", (skirt + belt).scaled(1, 1, 0.82))

    pauldron = lathe([(0.15, -0.04), (0.14, 0.04), (0.08, 0.11), (0, 0.125)], STEEL).smoothed(0.6)
    knight.wear_pair("Arm", (pauldron + lathe([(0.16, -0.07), (0.155, -0.035)], GOLD)).turned(z=-22).moved(x=0.02))
    sleeve = lathe([(0.06, -0.34), (0.065, -0.26), (0.07, -0.16), (0.075, 0)], DARK_STEEL, 8).smoothed()
    knight.stretch_pair("Arm", "Forearm", sleeve, softness=0.12)
    knight.wear_pair("Forearm", lathe([(0.07, -0.19), (0.1, -0.05)], STEEL, 8).smoothed(0.5))
    knight.wear_pair("Hand", ball(0.088, LEATHER, 8).moved(y=-0.06))
    knight.wear("HandR", _sword().moved(y=-0.07), solid=False)
    knight.wear("ForearmL", _shield().turned(y=-90).turned(x=75).turned(z=35).moved(-0.11, -0.17, 0.02), solid=False)

    hose = lathe([(0.075, -0.42), (0.08, -0.32), (0.09, -0.2), (0.105, 0)], DARK_STEEL, 8).smoothed()
    knight.stretch_pair("Thigh", "Shin", hose, softness=0.14)
    greave = lathe([(0.08, -0.25), (0.1, -0.05)], STEEL, 8).smoothed(0.5).shaded(0.85)
    knight.wear_pair("Shin", greave + ball(0.07, GOLD, 6).moved(0, -0.01, 0.055))
    boot = lathe([(0.1, -0.11), (0.105, -0.05), (0.06, 0.02), (0, 0.03)], STEEL, 8).smoothed(0.5).shaded(0.7)
    knight.wear_pair("Foot", boot.scaled(1, 1, 1.6).moved(z=0.05))
    return knight


GUARD = {"ArmR": (5, 10, 16), "ForearmR": (-55, 0, 0), "HandR": (15, 0, 0), "ArmL": (0, 0, -16),
         "ForearmL": (-70, 15, 0), "Cape": (4, 0, 0)}
STANCE = layered(GUARD, crouch(8), both(Thigh=(0, 8, 6), Foot=(0, 0, -6)))


def _breeze(phase, lift, flutter):
    wave = 2 * np.pi * phase
    return {"Cape": (lift + flutter * np.sin(wave), 0, 0), "Plume": (flutter * np.sin(wave - 0.8), 0, 0),
            "CapeHem": (lift / 2 + 2 * flutter * np.sin(wave - 1.3), 0, 0)}


def _idle(phase):
    return layered(STANCE, breathing(phase), _breeze(phase, 2, 2.5))


def _gait(seconds, cape, **steps):
    """The footfalls tell the game which foot is free."""
    return Clip(seconds, lambda phase: layered(GUARD, stride(phase, **steps), _breeze(2 * phase, cape, 5)), loop=True,
                events=((0.25, "fnisfree", "L"), (0.75, "fnisfree", "R")))


def _blow(seconds, wind_up, strike):
    wind_up, strike = {**STANCE, **wind_up}, {**STANCE, "Cape": (25, 0, 0), "CapeHem": (20, 0, 0), **strike}
    return Clip(seconds, keyed((0, STANCE), (0.35, wind_up), (0.5, strike), (0.68, strike), (1, STANCE)), loop=True)


def _clips():
    chop = _blow(1.0, {"Spine": (-14, 25, 0), "Head": (8, -20, 0), "ArmR": (-140, 0, 35), "ForearmR": (-45, 0, 0)},
                 {**lunge(32), "Spine": (24, -22, 0), "Head": (-16, 18, 0), "ArmR": (-65, 10, 0),
                  "ForearmR": (-10, 0, 0), "HandR": (70, 0, 0), MOVE: (0, 0, 0.22)})
    sweep = _blow(1.0, {**crouch(18), "Hips": (0, 25, 0), "Spine": (0, 40, 0), "Head": (0, -50, 0),
                        "ArmR": (-80, 80, 0), "ForearmR": (-20, 0, 0), "HandR": (60, 0, 0)},
                  {**lunge(26), "Hips": (0, -20, 0), "Spine": (10, -40, 0), "Head": (0, 45, 0), "ArmR": (-80, -15, 0),
                   "ForearmR": (-5, 0, 0), "HandR": (80, 0, 0), "ArmL": (30, 0, -30), MOVE: (0, 0, 0.15)})
    thrust = _blow(0.9, {**crouch(20), "Spine": (-4, 42, 0), "Head": (0, -38, 0), "ArmR": (45, -35, 25),
                         "ForearmR": (-105, 0, 0), "HandR": (60, 0, 0), MOVE: (0, 0, -0.1)},
                   {**lunge(38), "Spine": (16, -38, 0), "Head": (-10, 34, 0), "ArmR": (-95, 35, 0),
                    "ForearmR": (0, 0, 0), "HandR": (85, 0, 0), "ArmL": (35, 0, -25), MOVE: (0, 0, 0.35)})
    gather = layered(STANCE, crouch(26), {"Spine": (16, 0, 0)})
    hail = {**STANCE, "Spine": (-10, -12, 0), "Head": (-16, 15, 0), "ArmR": (-165, 0, 38), "ForearmR": (0, 0, -20),
            "HandR": (70, 0, 0), "ArmL": (10, 0, -40), "Cape": (22, 0, 0)}
    leap = {**hail, MOVE: (0, 0.3, 0)}
    return {
        "idle": Clip(2.0, _idle, loop=True),
        "walk": _gait(0.66, cape=10, swing=30, knee=50, arms=20, lean=5),
        "run": _gait(0.5, cape=18, swing=48, knee=95, arms=38, lean=18, hop=0.15),
        "turn": Clip(0.5, lambda phase: layered(GUARD, stride(phase, swing=6, knee=55, arms=6)), loop=True),
        "attack1": chop, "attack2": sweep, "attack3": thrust,
        "cheer": Clip(1.5, keyed((0, STANCE), (0.18, gather), (0.36, leap), (0.5, hail), (0.8, hail), (1, STANCE))),
        "hit": flinch(STANCE), "dead1": fall(STANCE, -1), "dead2": fall(STANCE, 1)}


def model():
    return _figure().model("knight", _clips(), SOCKETS)
