"""The formations' templates: the computed one, and the two whose slots are placed by hand."""

import math

from .templates import LOD_THRESHOLDS, POOLED, ground_shadow, prefab, sprite_renderer, write_template

# A unit type's category is ((type - 1) mod 4) + 1; Views/Troops/Layout.lua names the same numbers.
RAIDER, HUNTER, SHAMAN = 9, 11, 13
GUARDIAN_SLOTS = 7
GUARDIAN_RADIUS = 2.1
BEAST = "BeastSlot/troll"


def _slot(name, x, z, **fields):
    return {"name": name, "position": [x, 0, z], "components": [{"type": "CellClone"}], **fields}


def _barbarian_row(number, z, places, unit="", unit_type=0):
    name = f"Row{number}"
    slots = [_slot(f"Slot{index}", *place) for index, place in enumerate(places)]
    configs = [{"unitDummy": f"{name}/{slot['name']}", "unitPrefab": unit and prefab(unit), "unitType": unit_type}
               for slot in slots]
    return {"name": name, "position": [0, 0, z], "children": slots,
            "components": [{"type": "MatrixRow", "m_expansivity": 0.27},
                           {"type": "BarbarianConfig", "m_rowNum": number, "m_UnitDummys": configs}]}


def _barbarians(out, troops):
    rows = [
        _barbarian_row(0, 2.2, [(0, 0)]),
        _barbarian_row(1, 1.4, [(-2.1, 0.3), (-1, 0), (1, 0), (2.1, 0.3)], "raider", RAIDER),
        _barbarian_row(2, 0.1, [(-1.6, 0), (-0.5, 0.1), (0.6, -0.1), (1.7, 0)], "raider", RAIDER),
        _barbarian_row(3, -1.3, [(-1.2, 0), (0, -0.1), (1.2, 0)], "hunter", HUNTER),
    ]
    write_template(out, "barbarians",
                   [POOLED, troops, {"type": "Barbarian", "m_squareRows": [row["name"] for row in rows]}], rows)


def _guardian(out, shadow):
    turns = [2 * math.pi * index / GUARDIAN_SLOTS for index in range(GUARDIAN_SLOTS)]
    slots = [_slot(f"Slot{index}", round(GUARDIAN_RADIUS * math.sin(turn), 2),
                   round(GUARDIAN_RADIUS * math.cos(turn), 2)) for index, turn in enumerate(turns)]
    beast = {"template": "Assets/Arts/Models/Prefabs/troll.prefab", "name": "troll",
             "children": [_slot("HeroSlot", 0, 0), ground_shadow(shadow)],
             "components": [{"type": "CellNoTex", "m_dummy": "BeastSlot", "m_bindObjPos": f"{BEAST}/Hips/Spine/Saddle",
                             "m_skillParticleDummy": BEAST, "m_skillParticleName": prefab("troop_spirit")}]}
    guardian = {"type": "Guardian", "m_lod_array": LOD_THRESHOLDS, "m_beHitEffect": prefab("troop_spirit"),
                "m_beHitEffectEnemy": prefab("troop_hit"),
                "m_atk_effect_param": {"disMin": 0.5, "disMax": 2.5, "width": 3}}
    slot_map = {"type": "GuardianFormationMap", "m_dummys": [slot["name"] for slot in slots],
                "m_dummysConfig": [{"unitPrefab": prefab("shaman"), "unitType": SHAMAN}] * GUARDIAN_SLOTS,
                "m_unitNoTexDummy": "BeastSlot", "m_unitNoTex": BEAST, "m_unitHeroDummy": f"{BEAST}/HeroSlot"}
    write_template(out, "guardian", [POOLED, guardian, slot_map], [*slots, _slot("BeastSlot", 0, 0, children=[beast])])


def write(out, standards, tent, shadow):
    troops = {"type": "Troops", "m_lod_array": LOD_THRESHOLDS}
    write_template(out, "formation", [POOLED, troops])
    _barbarians(out, troops)
    _guardian(out, shadow)
    write_template(out, "troop_rebuild_queue", [{"type": "TroopsLodUpdateMgr"}])
    write_template(out, "barbarian_tent", [sprite_renderer(tent)], rotation=[45, 0, 0])

    # A standard rises once the soldiers are too small to tell apart.
    flag = {"type": "MatrixFlag", "m_scale_curve": [[LOD_THRESHOLDS[1] * 0.8, 0], [LOD_THRESHOLDS[1], 3], [60000, 60]]}
    for name, sprite in standards.items():
        write_template(out, name, [POOLED, flag, sprite_renderer(sprite, sortingOrder=2)], rotation=[45, 0, 0],
                       scale=[0, 0, 0])
