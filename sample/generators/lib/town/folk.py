"""The town's people, as figures for the sprite sheets, and the things that they carry."""

from ..figures import (DARK_WOOD, GOLD, HAIR, IRON, LEATHER, LINEN, WOOD, Outfit, cap, gait, keyed, lunge, person,
                       walk)
from ..solids import BALL, BELL, BOX, DOME, ROD, SPIKE, Paint

CLOTH = Paint(214, 84, 96)
STRAW = Paint(244, 206, 104)
WORK_SHIRT = Paint(238, 142, 52)
STONE = Paint(196, 196, 200)
WATER = Paint(84, 190, 250, 0.8)


def townsman(root, state, phase):
    body = person(root, gait(state, phase), Outfit(tunic=CLOTH, sleeves=LINEN, girth=1.1))
    cap(body.head, CLOTH, 0.06)
    body.head.link((0.1, 0.12, 0), (0.2, 0.3, -0.12), 0.03, LINEN, BALL)


def townswoman(root, state, phase):
    body = person(root, gait(state, phase), Outfit(tunic=CLOTH, sleeves=LINEN, belt=LINEN, hem=0.29, hair=STRAW))
    body.head.link((0, 0, -0.13), (0, -0.3, -0.19), 0.06, STRAW, BALL)
    body.left_hand.add(BELL, (-0.04, -0.08, 0), (0.1, -0.07, 0.12), WOOD)


def _hammering(phase):
    hand = keyed(phase, (0.22, 0.3, 0.14), (0.22, 0.54, 0.0), (0.12, 0.2, 0.3))
    return lunge(keyed(phase, 0, -0.6, 1))._replace(right_hand=hand)


def _holding(pose, height, reach):
    return pose._replace(left_hand=(-0.14, height, reach), right_hand=(0.14, height, reach))


def _throw_water(chest, phase):
    swing = keyed(phase, 0, -0.4, 1, 0.8)
    bucket(chest.at((0, 0.14 + swing * 0.16, 0.3 + swing * 0.06), pitch=max(swing, 0) * 75, scale=0.8))
    if phase >= 0.5:
        for drop in range(4):
            flight = (phase - 0.4) * 1.2 + drop * 0.1
            chest.add(BALL, (0.05 * (-1) ** drop, 0.35 + flight * (1 - flight) * 1.5, 0.4 + flight * 0.7), 0.06, WATER)


def _work_pose(state, phase):
    if state == "build":
        return _hammering(phase)
    if state == "carry":
        return _holding(walk(phase, 0.14, -4), 0.16, 0.22)
    if state == "firefighting":
        swing = keyed(phase, 0, -0.4, 1, 0.8)
        return _holding(lunge(swing), 0.16 + swing * 0.16, 0.24)
    return gait(state, phase)


def worker(root, state, phase):
    body = person(root, _work_pose(state, phase), Outfit(tunic=WORK_SHIRT, sleeves=LINEN, legs=LEATHER, hair=HAIR))
    hat = body.head.at(pitch=-16)
    hat.add(DOME, (0, 0.15, 0), (0.13, 0.065, 0.13), STRAW)
    hat.add(BALL, (0, 0.09, 0), (0.23, 0.025, 0.23), STRAW)
    if state == "build":
        hammer = body.right_hand.at(pitch=keyed(phase, 20, -45, 85))
        hammer.link((0, -0.05, 0), (0, 0.32, 0), 0.022, DARK_WOOD)
        hammer.add(BOX, (0, 0.32, 0), (0.05, 0.05, 0.1), IRON)
    elif state == "firefighting":
        _throw_water(body.chest, phase)


def food(root):
    root.add(BALL, (0, 0, 0), (0.18, 0.17, 0.15), LINEN)
    root.add(SPIKE, (0, 0.2, 0), (0.1, -0.08, 0.1), STRAW)


def wood(root):
    for y, z in ((0, -0.07), (0, 0.07), (0.11, 0)):
        root.at(yaw=20).link((-0.3, y, z), (0.3, y, z), 0.07, DARK_WOOD if y else WOOD)


def stone(root):
    root.at(yaw=25).add(BOX, (0, 0.02, 0), (0.18, 0.12, 0.13), STONE)


def gold(root):
    for x, y in ((-0.1, 0), (0.1, 0), (0, 0.1)):
        root.add(BOX, (x, y, 0), (0.085, 0.05, 0.13), GOLD)


def bucket(root):
    root.add(ROD, (0, 0, 0), 0.14, WOOD)
    root.add(ROD, (0, -0.03, 0), (0.148, 0.02, 0.148), IRON)
    root.add(ROD, (0, 0.135, 0), (0.115, 0.012, 0.115), WATER)


# In the order of the figures' carry types.
LOADS = (food, wood, stone, gold, bucket)
