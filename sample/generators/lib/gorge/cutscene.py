"""The meeting at the gate: its timeline, its two shots, and the horn that announces the ogre."""

import io
import math
import wave

import numpy as np

from . import plan

MODELS = "Assets/Arts/Models"
OGRE_SECONDS, PARLEY_SECONDS, END_SECONDS = 2.2, 5.6, 6.6
BLEND_SECONDS = 0.15
SAMPLE_RATE = 22050


def spot(point, y=0.0):
    return [point[0], y, point[1]]


def horn():
    """A low call and a long one a fifth above, as a WAV file."""
    def note(pitch, seconds):
        t = np.arange(int(seconds * SAMPLE_RATE)) / SAMPLE_RATE
        tone = sum(np.sin(2 * np.pi * pitch * overtone * t) / overtone ** 1.3 for overtone in range(1, 8))
        return tone * np.interp(t, (0, 0.08, seconds * 0.6, seconds), (0, 1, 0.8, 0))

    file = io.BytesIO()
    with wave.open(file, "wb") as sound:
        sound.setparams((1, 2, SAMPLE_RATE, 0, "NONE", ""))
        sound.writeframes(np.int16(np.concatenate([note(110, 0.45), note(165, 1.3)]) * 6000).tobytes())
    return file.getvalue()


def _track(name, *clips, ease_in=0):
    """Each clip is (start, seconds, animation)."""
    return {"type": "AnimationTrack", "name": name, "clips": [
        ["", start, seconds, {"type": "AnimationPlayableAsset", "clip": clip, "easeIn": ease_in}]
        for start, seconds, clip in clips]}


def _walk(start, seconds, origin, goal, last_heading):
    heading = math.degrees(math.atan2(goal[0] - origin[0], goal[1] - origin[1]))
    return start, seconds, {"type": "AnimationClip", "channels": [
        {"path": "", "property": "Position", "keys": [[0, spot(origin)], [seconds, spot(goal)]]},
        {"path": "", "property": "Euler", "keys": [[seconds - 0.3, [0, heading, 0]], [seconds, [0, last_heading, 0]]]}]}


def _action(start, kind, *param):
    return ["", start, 0.05, {"type": "InteractiveClip", "template": {"type": kind, "param": param}}]


def _timeline():
    return {"type": "TimelineAsset", "tracks": [
        _track("Knight", _walk(0, OGRE_SECONDS, plan.LANDING, plan.MEETING, 0)),
        _track("KnightPose", (0, OGRE_SECONDS, f"{MODELS}/knight.glb#run"), ease_in=BLEND_SECONDS),
        _track("Ogre", _walk(OGRE_SECONDS - 0.6, 2.2, plan.LAIR, plan.OGRE_POST, 180)),
        _track("OgrePose", (OGRE_SECONDS - 0.6, 2.2, f"{MODELS}/ogre.glb#run"),
               (OGRE_SECONDS + 1.6, 1.4, f"{MODELS}/ogre.glb#attack2"), ease_in=BLEND_SECONDS),
        {"type": "ControlTrack", "clips": [["LowShot", OGRE_SECONDS, END_SECONDS - OGRE_SECONDS]]},
        {"type": "AudioTrack", "clips": [["Horn", OGRE_SECONDS - 0.8, 1.8]]},
        {"type": "InteractiveTrack", "clips": [
            _action(PARLEY_SECONDS, "OpenUI", "Parley", "challenge"), _action(PARLEY_SECONDS, "Wait"),
            _action(PARLEY_SECONDS + 0.1, "CloseUI", "Parley")]}]}


def _shot(name, position, rotation, priority, *more):
    rig = {"type": "Engine.VirtualCamera", "priority": priority, "lens": {"fieldOfView": 42}}
    return {"name": name, "position": position, "rotation": rotation, "components": [rig, *more]}


def cutscene(horn_path):
    """A double plays the knight; the ogre is the one who fights afterwards."""
    bindings = {"Knight": "Cutscene/Double", "KnightPose": "Cutscene/Double/Graphics", "Ogre": "Ogre",
                "OgrePose": "Ogre/Graphics"}
    sound = {"type": "Engine.AudioSource", "clip": horn_path, "playOnEnable": False}
    return {"name": "Cutscene", "active": False,
            "components": [{"type": "Engine.PlayableDirector", "playableAsset": _timeline(), "bindings": bindings}],
            "children": [
                {"name": "Double", "position": spot(plan.LANDING),
                 "children": [{"template": f"{MODELS}/Prefabs/knight.prefab", "name": "Graphics"}]},
                _shot("WideShot", [7.5, 5, 21], [9, -22, 0], 20),
                _shot("LowShot", [2.7, 1.5, 29.6], [-2, -14, 0], 30, {"type": "TimeLineComponent"}),
                {"name": "Horn", "components": [sound, {"type": "TimeLineSoundCompoent"}]}]}
