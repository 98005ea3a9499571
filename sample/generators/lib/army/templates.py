"""Where the troops' content lives, and what its templates have in common."""

from ..assets import write_json

FOLDER = "Assets/GameRes/Troops"
MATERIALS = f"{FOLDER}/Materials"
POOLED = {"type": "ObjectPoolItem"}
LOD_THRESHOLDS = [1700, 3000, 1e6]  # dxf


def prefab(name):
    """In a "Prefabs" folder a template also loads by its file name, as the barbarians' extra units do."""
    return f"{FOLDER}/Prefabs/{name}.prefab"


def write_template(out, name, components, children=(), **fields):
    write_json(out, prefab(name),
               {"type": "Template", "name": name, **fields, "components": components, "children": list(children)})


def sprite_renderer(sprite, **fields):
    return {"type": "Engine.SpriteRenderer", "sprite": sprite, "sharedMaterial": f"{MATERIALS}/troop_sprite.mat",
            **fields}


def shadow_child(name, sprite, scale, *components, **fields):
    renderer = sprite_renderer(sprite, sortingOrder=-2, color=[0, 0, 0, 1])
    return {"name": name, "scale": scale, "components": [renderer, *components], **fields}


def ground_shadow(sprite):
    """For a model, which stands upright where a sprite leans toward the camera."""
    return shadow_child("Shadow", sprite, [4, 4, 1], rotation=[90, 0, 0])
