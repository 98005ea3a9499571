"""Small people and horses, posed from simple solids, and the sprite sheets that the unit animators play.

A figure is a function `(root, state, phase)` that adds its solids to `root` for one moment of one sprite state;
`phase` runs from 0 to 1 over the loop. A person is about one unit tall and faces +z:

    def porter(root, state, phase):
        body = person(root, gait(state, phase)._replace(left_hand=(-0.16, 0.1, 0.2)), Outfit(tunic=LEATHER))
        body.left_hand.add(BOX, (0.16, 0, 0), 0.12, WOOD)

    sheets = draw_sheets(porter, {"idle": 4, "move": 8}, pixels_per_unit=56)[0]
"""

import math
from typing import NamedTuple

import numpy as np

from .solids import BALL, BELL, BOX, DOME, SPIKE, Joint, Paint, draw

# The stored directions run from "away" through "left" to "toward the camera"; the animator mirrors the rest.
HEADINGS = (0, -45, -90, -135, 180)

SKIN = Paint(250, 198, 152)
EYES = Paint(40, 30, 36)
HAIR = Paint(112, 70, 38)
LINEN = Paint(240, 232, 210)
LEATHER = Paint(140, 90, 52)
DARK_LEATHER = Paint(84, 58, 44)
WOOD = Paint(190, 136, 76)
DARK_WOOD = Paint(126, 84, 48)
STEEL = Paint(192, 202, 216, 0.8)
IRON = Paint(104, 110, 124, 0.4)
GOLD = Paint(250, 196, 56, 0.8)

HIP_HEIGHT = 0.34
ARM_LENGTH = 0.3


class Pose(NamedTuple):
    """Feet are placed from the ground below the hips, hands from the hips; angles are degrees."""

    left_foot: tuple = (-0.085, 0, 0.02)
    right_foot: tuple = (0.085, 0, -0.02)
    left_hand: tuple = (-0.23, 0.09, 0.06)
    right_hand: tuple = (0.23, 0.09, 0.06)
    lift: float = 0
    lean: float = 0
    twist: float = 0


class Outfit(NamedTuple):
    """A paint of None leaves the piece out, or gives sleeves the tunic's."""

    tunic: Paint = LINEN
    sleeves: Paint = None
    legs: Paint = DARK_LEATHER
    belt: Paint = DARK_LEATHER
    hair: Paint = HAIR
    skin: Paint = SKIN
    hem: float = 0.1  # how far the tunic hangs below the hips; 0.3 makes a robe
    girth: float = 1


class Body(NamedTuple):
    """The joints that carry hats, packs and tools. Hands keep the chest's orientation."""

    chest: Joint
    head: Joint
    left_hand: Joint
    right_hand: Joint


def wave(phase):
    return math.sin(2 * math.pi * phase)


def keyed(phase, *keys):
    """The value at `phase` of a loop through evenly spaced keys, which are numbers or points."""
    index, share = divmod(phase % 1 * len(keys), 1)
    return np.multiply(keys[int(index)], 1 - share) + np.multiply(keys[(int(index) + 1) % len(keys)], share)


def stand(phase):
    breath = wave(phase)
    return Pose(lift=0.01 * breath, twist=3 * wave(phase + 0.25))


def walk(phase, stride=0.17, lean=5):
    swing, step = wave(phase) * stride, wave(phase + 0.25) * stride * 0.55
    return Pose(
        left_foot=(-0.08, max(step, 0), swing),
        right_foot=(0.08, max(-step, 0), -swing),
        left_hand=(-0.23, 0.1, 0.07 - swing * 0.5),
        right_hand=(0.23, 0.1, 0.07 + swing * 0.5),
        lift=abs(step) * 0.35,
        lean=lean,
        twist=-swing * 35,
    )


def run(phase):
    return walk(phase, stride=0.25, lean=16)


def lunge(reach):
    """Feet apart, as for a blow; `reach` runs from -1 (drawn back) to 1 (thrown forward)."""
    return Pose((-0.11, 0, 0.13), (0.11, 0, -0.13), lift=-0.03, lean=4 + 12 * reach, twist=-22 * reach)


def gait(state, phase):
    """The pose for "move" and "run"; every other state stands."""
    return {"move": walk, "run": run}.get(state, stand)(phase)


def astride(pose):
    return pose._replace(left_foot=(-0.23, 0.08, 0.1), right_foot=(0.23, 0.08, 0.1))


def _limb(joint, start, end, length, bend, radius, paint):
    """Two rods of `length` in all, which meet on the side that `bend` points to."""
    slack = math.sqrt(max(length**2 - math.dist(start, end) ** 2, 0)) / 2
    middle = np.add(start, end) / 2 + np.multiply(bend, slack)
    joint.link(start, middle, radius, paint)
    joint.link(middle, end, radius * 0.9, paint)


def _head(chest, pose, outfit):
    head = chest.at((0, 0.5, 0.01), pitch=-12 - pose.lean * 0.6, yaw=-pose.twist * 0.8)
    head.add(BALL, (0, 0, 0), (0.145, 0.15, 0.145), outfit.skin)
    for side in (-1, 1):
        head.add(BALL, (side * 0.058, -0.005, 0.128), (0.02, 0.03, 0.016), EYES)
    if outfit.hair:
        head.add(BALL, (0, 0.03, -0.035), 0.15, outfit.hair)
    return head


def person(root, pose, outfit):
    hips = HIP_HEIGHT + pose.lift
    for side, foot in ((-1, pose.left_foot), (1, pose.right_foot)):
        ankle = np.add(foot, (0, 0.05, 0))
        _limb(root, (side * 0.075, hips, 0), ankle, HIP_HEIGHT - 0.03, (0, 0.3, 1), 0.055, outfit.legs)
        root.add(BALL, ankle + (0, 0, 0.03), (0.06, 0.055, 0.09), DARK_LEATHER)

    chest = root.at((0, hips, 0), pitch=pose.lean, yaw=pose.twist)
    wide, deep = 0.165 * outfit.girth, 0.125 * outfit.girth
    skirt = (outfit.hem + 0.08) / 2
    chest.add(BALL, (0, 0.2, 0), (wide, 0.2, deep), outfit.tunic)
    chest.add(BELL, (0, 0.08 - skirt, 0), (wide * 1.1, skirt, deep * 1.2), outfit.tunic)
    if outfit.belt:
        chest.add(BALL, (0, 0.08, 0), (wide * 0.95, 0.045, deep * 1.02), outfit.belt)

    sleeves = outfit.sleeves or outfit.tunic
    for side, hand in ((-1, pose.left_hand), (1, pose.right_hand)):
        shoulder = (side * wide, 0.3, 0)
        chest.add(BALL, shoulder, 0.072 * outfit.girth, sleeves)
        _limb(chest, shoulder, hand, ARM_LENGTH, (side * 0.5, -0.4, -0.7), 0.046 * outfit.girth, sleeves)
        chest.add(BALL, hand, 0.052, outfit.skin)
    return Body(chest, _head(chest, pose, outfit), chest.at(pose.left_hand), chest.at(pose.right_hand))


def horse(root, phase, stride, coat, mane, cloth, rear=0):
    """A horse that stands (stride 0) or canters, reared by some degrees. Returns the root for its rider."""
    rock = wave(phase) * stride
    back = root.at((0, 0.5 + abs(rock) * 0.15, -0.26), pitch=rock * 22 - rear)
    back.add(BALL, (0, 0.03, 0.26), (0.18, 0.18, 0.42), coat)
    back.add(BALL, (0, 0.04, 0.02), (0.175, 0.185, 0.2), coat)
    back.add(BOX, (0, 0.06, 0.24), (0.195, 0.165, 0.17), cloth)
    back.link((0, 0.14, -0.16), (0.05 * wave(phase), -0.2 + stride, -0.32 - stride * 0.5), 0.07, mane, BALL)

    for side, along, lag in ((-1, 0, 0), (1, 0, 0.15), (-1, 0.52, 0.45), (1, 0.52, 0.6)):
        front = along > 0
        raised = max(wave(phase + lag + 0.25), 0) * stride * 0.7 + (rear * 0.007 if front else 0)
        hoof = (side * 0.11, raised - 0.46, along + wave(phase + lag) * stride)
        _limb(back, (side * 0.11, 0, along), hoof, 0.47, (0, 0, 1 if front else -1), 0.052, coat)
        back.add(BALL, hoof, (0.056, 0.045, 0.065), DARK_LEATHER)

    neck = back.at((0, 0.06, 0.54), pitch=34 + 4 * wave(phase + 0.3))
    neck.add(BELL, (0, 0.17, 0), (0.1, 0.2, 0.135), coat)
    neck.add(BALL, (0, 0.22, -0.1), (0.035, 0.23, 0.06), mane)
    head = neck.at((0, 0.37, 0))
    head.add(BALL, (0, 0, 0.08), (0.08, 0.088, 0.19), coat)
    head.add(BALL, (0, -0.01, 0.22), 0.062, mane)
    for side in (-1, 1):
        head.link((side * 0.045, 0.04, -0.04), (side * 0.06, 0.16, -0.09), 0.03, coat, SPIKE)
        head.add(BALL, (side * 0.068, 0.035, 0.07), 0.018, EYES)
    return back.at((0, 0.25 - HIP_HEIGHT, 0.22), pitch=rear * 0.6)


def cap(head, paint, height=0.085):
    """A round cap or helmet that leaves the face free."""
    head.at(pitch=-12).add(DOME, (0, 0.035 + height, 0), (0.168, height, 0.168), paint)


def draw_sheets(figure, frame_counts, pixels_per_unit, repaints=({},)):
    """For each repaint, the figure's pictures as {(state, direction, frame): Picture}."""
    sheets = [{} for _ in repaints]
    for state, count in frame_counts.items():
        for frame in range(count):
            model = Joint()
            figure(model, state, frame / count)
            for direction, heading in enumerate(HEADINGS):
                for sheet, picture in zip(sheets, draw(model, heading, pixels_per_unit, repaints)):
                    sheet[state, direction, frame] = picture
    return sheets
