"""A two-legged skeleton that is dressed in shapes, posed, and written as a skinned glTF model.

A pose maps bone names to Euler angles; a bone that it does not name rests. "Hips.move" shifts the whole figure,
whose lowest point is otherwise kept on the ground.
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from . import gltf, lowpoly

FRAMES_PER_SECOND = 30
MOVE = "Hips.move"
_REST = (0, 0, 0)


@dataclass
class Clip:
    seconds: float
    pose_at: Callable  # from the phase, 0 to 1
    loop: bool = False
    events: tuple = ()  # of (phase, method name, text)


def keyed(*keys):
    """A `pose_at` that eases through (phase, pose) keys."""
    def pose_at(phase):
        (start, before), (end, after) = next(pair for pair in zip(keys, keys[1:]) if phase <= pair[1][0])
        t = (phase - start) / (end - start)
        t = t * t * (3 - 2 * t)
        return {bone: np.multiply(before.get(bone, _REST), 1 - t) + np.multiply(after.get(bone, _REST), t)
                for bone in {**before, **after}}
    return pose_at


def layered(*poses):
    """The sum of several poses."""
    return {bone: np.sum([p.get(bone, _REST) for p in poses], axis=0) for pose in poses for bone in pose}


def both(**bones):
    """A pose of the right limbs, named without their side, and its mirror image on the left."""
    return {bone + side: (x, y * sign, z * sign)
            for bone, (x, y, z) in bones.items() for side, sign in (("R", 1), ("L", -1))}


def stride(phase, swing, knee, arms, lean=0, hop=0):
    """Two steps of a walk or a run, to be layered over a stance. All but `hop` are degrees."""
    angle = 2 * np.pi * phase
    pose = {"Hips": (lean / 2, -0.2 * swing * np.sin(angle), 0), "Spine": (lean / 2, 0.35 * swing * np.sin(angle), 0),
            "Head": (-0.7 * lean, -0.15 * swing * np.sin(angle), 0), MOVE: (0, hop * np.sin(angle) ** 2, 0)}
    for side, turn in (("R", angle), ("L", angle + np.pi)):
        lift = max(0, np.cos(turn + 0.5)) ** 1.5
        pose["Thigh" + side] = (-swing * np.sin(turn) - 0.3 * knee * lift - lean / 2, 0, 0)
        pose["Shin" + side] = (knee * lift, 0, 0)
        pose["Foot" + side] = (0.4 * swing * np.sin(turn) - 0.3 * knee * lift, 0, 0)
        pose["Arm" + side] = (arms * np.sin(turn), 0, 0)
    return pose


def breathing(phase, depth=2.0):
    """A loop to be layered over a stance."""
    swell = depth * np.sin(2 * np.pi * phase)
    return {"Spine": (swell, 0, 0), "Head": (-swell, 0, 0),
            **both(Arm=(0, 0, swell), Thigh=(-2 * swell, 0, 0), Shin=(4 * swell, 0, 0), Foot=(-2 * swell, 0, 0))}


def crouch(degrees):
    return both(Thigh=(-degrees, 0, 0), Shin=(2 * degrees, 0, 0), Foot=(-degrees, 0, 0))


def lunge(degrees):
    """The left foot forward."""
    return {"ThighL": (-1.4 * degrees, 0, 0), "ShinL": (1.3 * degrees, 0, 0), "ThighR": (0.7 * degrees, 0, 0),
            "ShinR": (0.4 * degrees, 0, 0), "FootR": (-0.6 * degrees, 0, 0)}


def flinch(stance):
    struck = layered(stance, crouch(12), both(Arm=(-15, 0, 20)),
                     {"Spine": (-22, 10, 0), "Head": (-18, 0, 0), MOVE: (0, 0, -0.12)})
    return Clip(0.5, keyed((0, stance), (0.25, struck), (1, stance)))


def fall(stance, way, events=()):
    """A death onto the face (`way` 1) or the back (-1)."""
    struck = layered(stance, both(Arm=(-30, 0, 35)), {"Spine": (-25, 0, 0), "Head": (-25, 0, 0)})
    sagging = layered(crouch(42), both(Arm=(0, 0, 25)), {"Hips": (15 * way, 0, 0), "Head": (25, 0, 0)})
    lying = {**both(Arm=(0, 0, 70), Hand=(80, 0, 0), Thigh=(8 * way, 0, 14)), "Hips": (88 * way, 0, 0),
             "Head": (-10 * way, 35, 0), MOVE: (0, -0.05, 0.45 * way)}
    rebound = layered(lying, {"Hips": (-7 * way, 0, 0), MOVE: (0, 0.06, 0)})
    keys = (0, stance), (0.15, struck), (0.42, sagging), (0.68, lying), (0.78, rebound), (0.9, lying), (1, lying)
    return Clip(1.4, keyed(*keys), events=events)


class Biped:
    """The joints are given for the right side, as positions in the model with the limbs hanging straight down."""

    def __init__(self, hips, neck, shoulder, elbow, wrist, hip, knee, ankle):
        self._bones = {}  # name -> (parent, position), parents first
        self._parts = []  # (shape, weights by bone, whether it can touch the ground)
        self.bone("Hips", None, hips)
        self.bone("Spine", "Hips", np.add(hips, (0, 0.08, 0)))
        self.bone("Head", "Spine", neck)
        for side, flip in (("R", (1, 1, 1)), ("L", (-1, 1, 1))):
            for parent, chain in (("Spine", {"Arm": shoulder, "Forearm": elbow, "Hand": wrist}),
                                  ("Hips", {"Thigh": hip, "Shin": knee, "Foot": ankle})):
                for name, position in chain.items():
                    self.bone(name + side, parent, np.multiply(position, flip))
                    parent = name + side

    def bone(self, name, parent, position):
        self._bones[name] = (parent, np.array(position, float))

    def wear(self, bone, shape, solid=True):
        """Fixes a shape, given relative to the bone's joint, to it. One that is not `solid` may dip into the ground."""
        self._parts.append((shape.moved(*self._bones[bone][1]), {bone: np.ones(len(shape.points))}, solid))

    def wear_pair(self, limb, shape):
        self.wear(limb + "R", shape)
        self.wear(limb + "L", shape.mirrored())

    def stretch(self, upper, lower, shape, softness, solid=True):
        """Like `wear` on `upper`, but what hangs below the joint of `lower` follows that, blended over `softness`."""
        shape = shape.moved(*self._bones[upper][1])
        share = np.clip((self._bones[lower][1][1] - shape.points[:, 1]) / softness + 0.5, 0, 1)
        self._parts.append((shape, {upper: 1 - share, lower: share}, solid))

    def stretch_pair(self, upper, lower, shape, softness):
        self.stretch(upper + "R", lower + "R", shape, softness)
        self.stretch(upper + "L", lower + "L", shape.mirrored(), softness)

    def model(self, name, clips, sockets):
        """`clips` maps names to `Clip`s; `sockets` maps names to (bone, or None for the root, and offset)."""
        model = gltf.Model(name)
        nodes = {None: model.ROOT}
        for bone, (parent, _) in self._bones.items():
            nodes[bone] = model.node(bone, nodes[parent], self._offset(bone))
        for socket, (bone, offset) in sockets.items():
            model.node(socket, nodes[bone], offset)
        skin = model.skin([nodes[bone] for bone in self._bones], [position for _, position in self._bones.values()])
        shape = lowpoly.join(shape for shape, _, _ in self._parts)
        model.node("Skin", mesh=model.mesh(name, shape, model.material(), *self._influences()), skin=skin)
        for clip_name, clip in clips.items():
            self._bake(model, nodes, clip_name, clip)
        return model

    def _offset(self, bone):
        parent, position = self._bones[bone]
        return position - self._bones[parent][1] if parent else position

    def _influences(self):
        joints, weights = [], []
        for shape, shares, _ in self._parts:
            joints.append(np.zeros((len(shape.points), 4)))
            weights.append(np.zeros((len(shape.points), 4)))
            for column, (bone, share) in enumerate(shares.items()):
                joints[-1][:, column] = list(self._bones).index(bone) * (share > 0)
                weights[-1][:, column] = share
        return np.concatenate(joints), np.concatenate(weights)

    def _lowest(self, pose):
        frames = {None: (np.eye(3), np.zeros(3))}
        for bone, (parent, _) in self._bones.items():
            turn, origin = frames[parent]
            frames[bone] = (turn @ lowpoly.rotation(pose.get(bone, _REST)), origin + turn @ self._offset(bone))

        def heights(points, bone):
            turn, origin = frames[bone]
            return (points - self._bones[bone][1]) @ turn[1] + origin[1]

        return min(sum(share * heights(shape.points, bone) for bone, share in shares.items()).min()
                   for shape, shares, solid in self._parts if solid)

    def _bake(self, model, nodes, name, clip):
        phases = np.linspace(0, 1, round(clip.seconds * FRAMES_PER_SECOND) + 1)
        poses = [clip.pose_at(phase) for phase in phases]
        channels = {(nodes[bone], "rotation"): [pose.get(bone, _REST) for pose in poses] for bone in self._bones}
        channels[nodes["Hips"], "translation"] = [
            self._offset("Hips") + pose.get(MOVE, _REST) - (0, self._lowest(pose), 0) for pose in poses]
        events = [{"time": phase * clip.seconds, "functionName": method, "parameter": text}
                  for phase, method, text in clip.events]
        model.animation(name, phases * clip.seconds, channels, clip.loop, events)
