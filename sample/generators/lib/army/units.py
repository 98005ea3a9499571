"""The units' templates: a sprite soldier of each figure, and the ogre, which is a model."""

import math
from typing import NamedTuple

from . import soldiers
from .effects import dust_trail
from .templates import (LOD_THRESHOLDS, MATERIALS, POOLED, ground_shadow, prefab, shadow_child, sprite_renderer,
                        write_template)

FRAME_COUNTS = {"idle": 4, "move": 6, "fight": 8, "run": 4}
FRAME_SECONDS = {"idle": 0.3, "move": 0.1, "fight": 0.11, "run": 0.08}
FIGHT_STATE = 2
STRIKE_FRAME = round(FRAME_COUNTS["fight"] * soldiers.STRIKE_PHASE)
MUZZLES = [[round(0.25 * math.sin(turn * math.pi / 4), 3), 0, round(0.25 * math.cos(turn * math.pi / 4), 3)]
           for turn in range(8)]

MELEE = {"type": "AnimationBase"}
BOW = {"type": "AnimationArchery", "m_attach_particle_path": prefab("troop_arrow"),
       "m_attach_particle_trigger_state": FIGHT_STATE, "m_fire_offset": MUZZLES}
LEADER = {**BOW, "type": "AnimationHero", "m_attach_particle_path": prefab("troop_slash"),
          "m_mp_full_particle": prefab("troop_rage")}
ENGINE = {**BOW, "type": "AnimationRobot", "m_attach_particle_path": prefab("troop_boulder"), "shootRateMin": 1.7,
          "shootRateMax": 1.76, "moveEffect": "Dust", "idleEffect": "Parked"}


class Kind(NamedTuple):
    figure: object
    animator: dict
    shadow: float = 1  # the width of its shadow, against a foot soldier's
    liveried: bool = False
    death: str = "Normal"
    fight_seconds: float = FRAME_SECONDS["fight"]

    def variants(self):
        name = self.figure.__name__
        return {f"{name}_blue": {}, f"{name}_red": soldiers.RED_LIVERY} if self.liveried else {name: {}}


KINDS = [
    Kind(soldiers.infantry, MELEE, liveried=True),
    Kind(soldiers.cavalry, MELEE, 1.9, liveried=True),
    Kind(soldiers.archer, BOW, liveried=True, fight_seconds=0.2),
    Kind(soldiers.catapult, ENGINE, 2.9, liveried=True, death="Fall", fight_seconds=0.22),
    Kind(soldiers.hero, LEADER, 2.3, liveried=True),
    Kind(soldiers.raider, MELEE, 1.1, death="Fall"),
    Kind(soldiers.hunter, BOW, fight_seconds=0.2),
    Kind(soldiers.chieftain, LEADER, 1.7),
    Kind(soldiers.shaman, MELEE, fight_seconds=0.16),
]


def _cell(**fields):
    thresholds = {name: LOD_THRESHOLDS for name in ("m_lod_array", "m_graph_mid_lod_array", "m_graph_high_lod_array")}
    return {"type": "Cell", **thresholds, "m_die_particle": prefab("troop_death"), "m_shadow_sprite": "Shadow",
            "m_fallDis": 1.6, "m_chase_rot_speed": 180, **fields}


def _write_soldier(out, name, kind, atlas, shadow):
    sheets = atlas.sheets(name, {**FRAME_SECONDS, "fight": kind.fight_seconds})
    material = f"{MATERIALS}/troop_sprite.mat"
    # Only the shooters name a projectile; the trigger frame also places the attack frames of the others.
    animator = {"m_attach_particle_trigger_frame": STRIKE_FRAME,
                "m_sprite_render": ".", "m_normal_mat": material, "m_fade_out_mat": material, "m_state": sheets,
                **kind.animator}
    scale = [kind.shadow, kind.shadow * 0.6, 1]
    children = [shadow_child("Shadow", shadow, scale),
                shadow_child("FarShadow", shadow, scale, {"type": "CellShadowLod1"}, active=False)]
    if kind.animator is ENGINE:
        children += [{"name": "Dust", "active": False, "components": [dust_trail(3, [0.6, 0, 0.3])]},
                     {"name": "Parked"}]
    renderer = sprite_renderer(sheets[0]["m_direction"][0]["m_sprite_array"][0])
    write_template(out, name, [POOLED, renderer, animator, _cell(m_shadow_lod1="FarShadow", m_dieType=kind.death)],
                   children)


def write(out, atlas, shadow):
    for kind in KINDS:
        for name in kind.variants():
            _write_soldier(out, name, kind, atlas, shadow)
    animator = {"type": "AnimationBase3D", "m_modelEffect": ".", "m_attach_particle_path": prefab("troop_boulder"),
                "m_die_particle": prefab("troop_crash")}
    write_template(out, "troop_ogre", [POOLED, animator, _cell(m_modelScaleRate=0.7)],
                   [ground_shadow(shadow)],
                   template="Assets/Arts/Models/Prefabs/ogre.prefab")
