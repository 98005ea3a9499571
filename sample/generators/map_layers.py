"""What lies over the world map: territory lines, name plates and badges, weather, and the cities' lights."""

import sys

import numpy as np
from PIL import Image

from lib import effect_art
from lib.kingdom.assets import LAND, POOLED, Output, drawn, part, square
from lib.noise import smoothstep
from lib.shapes import Picture

WEATHER = "Assets/GameRes/Weather"
FACING_CAMERA = [45, 0, 0]
INK = "#3a2410"
COLOURS = {"lion": "#3f8cf0", "wolf": "#e2483a", "free": "#b9b2a0"}

# Icons have their own size at this zoom, and grow with it so as to keep their size on the screen.
ICON_DXF = 3600
ICON_PIXELS_PER_UNIT = 23.3  # two texels to a pixel of the screen
FARTHEST_DXF = 282000

# Queues: icons lie under the fog, and weather over the clouds.
ICON_QUEUE, WEATHER_QUEUE = 3020, 3300
DST_COLOR, ONE, ALWAYS = 2, 1, 8


def look(shader, queue, **properties):
    return {"type": "Material", "shader": f"Engine/{shader}", "renderQueue": queue, "properties": properties}


def image_of(channels):
    return Image.fromarray(np.round(np.clip(channels, 0, 1) * 255).astype(np.uint8), "RGBA")


def ribbon(dashed):
    """A bright rim on the border itself, which is the picture's bottom edge, and a wash that fades inward."""
    inward, along = np.meshgrid(np.linspace(1, 0, 64), np.linspace(0, 1, 64), indexing="ij")
    rim = smoothstep(0, 0.05, inward) * smoothstep(0.42, 0.34, inward)
    wash = 0.45 * smoothstep(1, 0.3, inward) * smoothstep(0, 0.05, inward)
    alpha = rim * smoothstep(0.34, 0.3, abs(along - 0.5)) if dashed else np.maximum(rim, wash)
    return image_of(np.dstack([np.ones((64, 64, 3)), alpha]))


def write_territory_line(out):
    solid = look("Transparent", 3000, _ZTest=ALWAYS, _MainTex=out.picture("border", ribbon(False)))
    # A dash may not be set longer than 4 units, so the material draws it out.
    dashed = look("Transparent", 3000, _ZTest=ALWAYS, _MainTex=out.picture("border_dashed", ribbon(True)),
                  _MainTex_ST=[0.25, 1, 0, 0])
    line = {"type": "LodMonorLine", "m_meshFilter": ".", "m_meshRenderer": ".", "m_tile_factor": 1,
            "m_scale_curve": [[2000, 1], [3001, 2], [12000, 4], [22000, 5], [FARTHEST_DXF, 48]],
            "m_activeMaterial": solid, "m_inActiveMaterial": dashed, "m_disbleMaterial": dashed}
    components = [POOLED, {"type": "Engine.MeshFilter"}, {"type": "Engine.MeshRenderer"}, line]
    out.json(f"{LAND}/ByName/territory_line_obj.prefab", {"type": "Template", "components": components})


def name_plate(colour):
    p = Picture(272, 72)
    plate = p.box(30, 12, 268, 60, 22)
    p.fill(plate, "#1b2436c8")
    p.stroke(plate + 1.5, 3, colour)
    shield = p.polygon([(12, 10), (56, 10), (56, 42), (34, 62), (12, 42)])
    p.fill(shield - 8, INK)
    p.fill(shield - 5, "#f7d774")
    p.fill(shield - 1, colour)
    p.fill(np.maximum(shield - 1, np.minimum(p.line((8, 48), (34, 26), 5), p.line((60, 48), (34, 26), 5))), "#fff8e6")
    return p


def wheat(p):
    p.fill(p.line((40, 62), (40, 26), 2), "#a8741c")
    for y in (30, 40, 50):
        for side in (-1, 1):
            p.fill(p.line((40 + 3 * side, y + 4), (40 + 11 * side, y - 4), 4), "#e9a820")
    p.fill(p.line((40, 19), (40, 26), 4), "#e9a820")


def timber(p):
    p.fill(p.box(36, 50, 44, 63, 1), "#7a4a22")
    for top, half, bottom in ((28, 19, 54), (15, 14, 40)):
        bough = p.polygon([(40, top), (40 + half, bottom), (40 - half, bottom)])
        p.fill(bough, p.gradient(top, bottom, "#58b04a", "#2a7a38"))


def stone(p):
    p.fill(p.polygon([(19, 56), (24, 34), (38, 21), (54, 28), (62, 56)]), "#6f7c8c")
    p.fill(p.polygon([(19, 56), (24, 34), (38, 21), (42, 38), (36, 56)]), "#a9b6c4")


def gems(p):
    p.fill(p.polygon([(18, 35), (28, 23), (52, 23), (62, 35), (40, 62)]), "#b23bd0")
    p.fill(p.polygon([(31, 35), (40, 23), (49, 35), (40, 62)]), "#e98cf7")


def badge(paint):
    p = Picture(80, 80)
    disc = p.circle(40, 40, 38)
    p.fill(disc, INK)
    p.fill(disc + 2.5, p.gradient(4, 76, "#ffe9a0", "#d9961c"))
    p.fill(disc + 7, p.gradient(8, 72, "#fffaea", "#ecd9ac"))
    paint(p)
    return p


def icon(out, name, picture, material, pivot=(0.5, 0.5)):
    sprite = {"type": "Sprite", "texture": out.picture(name, picture.image()), "pivot": pivot,
              "pixelsPerUnit": ICON_PIXELS_PER_UNIT}
    renderer = {"type": "Engine.SpriteRenderer", "sprite": sprite, "sharedMaterial": material}
    return part("sprite", [renderer], rotation=FACING_CAMERA)


def member(size, priority=0):
    return {"type": "GridCollideItem", "size": [size, size], "m_priority": priority, "m_auto_registre": True}


def group(side):
    """Decides, at each zoom, which of the icons under it have room."""
    most = 0.75 * FARTHEST_DXF / ICON_DXF  # a little smaller over the whole kingdom
    curve = [[0, 0], [20 * ICON_DXF, 20], [FARTHEST_DXF, most]]
    return [{"type": "GridCollideMgr", "m_size": [side, side]},
            {"type": "LevelDetailCastle", "m_max_scale": most, "m_scale_curve": curve}]


def write_icons(out):
    picture = out.json(f"{LAND}/Material/icon.mat", look("Interface", ICON_QUEUE))
    lettering = out.json(f"{LAND}/Material/icon_text.mat", look("Interface", ICON_QUEUE + 1))
    text = {"type": "Engine.TextMesh", "characterSize": 1.15, "fontSize": 28, "bold": True, "sharedMaterial": lettering}
    for owner, colour in COLOURS.items():
        plate = icon(out, f"plate_{owner}", name_plate(colour), picture, pivot=(0.5, 1.1))
        plate["children"] = [part("name", [text], position=[1.15, -1.85, 0])]
        out.template(f"name_plate_{owner}", [member(8.5)], [plate])
    out.template("name_plates", group(20000))

    places = {wheat: (36, -2), timber: (-24, 17), stone: (-31, -9), gems: (17, 22)}
    badges = [part(paint.__name__, [member(3.4, -rank)], [icon(out, f"badge_{paint.__name__}", badge(paint), picture)],
                   position=[x, 0, z]) for rank, (paint, (x, z)) in enumerate(places.items())]
    out.template("city_badges", group(70), badges)


def particles(material, **settings):
    return {"type": "Engine.ParticleSystem", "sharedMaterial": material, **settings}


def fading(peak):
    return [[0, [1, 1, 1, 0]], [0.15, [1, 1, 1, peak]], [0.8, [1, 1, 1, peak]], [1, [1, 1, 1, 0]]]


def write_weather(out, drop):
    material = out.json(f"{WEATHER}/drop.mat", look("Interface", WEATHER_QUEUE, _MainTex=drop))

    def write(name, rate, seconds, velocity, drift, **appearance):
        # The effect hangs 2 units north of a camera that looks down at 45 degrees; this box fills its view.
        middle = np.array([0, -11.3, 9.3]) - np.array(velocity) * seconds / 2
        system = particles(material, playOnAwake=False, emission={"rateOverTime": rate, "maxParticles": 2000},
                           shape={"shapeType": "Box", "position": middle.tolist(), "size": [24, 14, 14]},
                           motion={"lifetime": [seconds, seconds], "speed": [0, drift], "velocity": velocity},
                           look=appearance)
        out.json(f"{WEATHER}/{name}.prefab", {"type": "Template", "components": [POOLED, system]})

    streaks = {"renderMode": "Stretch", "size": [0.03, 0.055], "color": [0.85, 0.92, 1, 1]}
    write("Rain_01", 3000, 0.3, [-3, -22, 0], 1, lengthScale=20, colorOverLifetime=fading(0.75), **streaks)
    write("thunderstorm_01", 5500, 0.25, [-12, -28, 0], 2, lengthScale=28, colorOverLifetime=fading(0.7), **streaks)
    write("snow_01", 650, 2.5, [0.6, -2.2, 0], 0.9, size=[0.08, 0.2], colorOverLifetime=fading(1))


def write_city_lights(out, drop):
    cooling = [[0, [1, 0.6, 0.2, 0.7]], [0.5, [1, 0.35, 0.1, 0.7]], [1, [0.7, 0.1, 0, 0]]]
    flames = particles(look("Additive", 3010, _MainTex=drop), emission={"rateOverTime": 22},
                       shape={"radius": 0.2, "angle": 12}, motion={"lifetime": [0.5, 0.9], "speed": [2, 3.2]},
                       look={"size": [0.8, 1.2], "sizeOverLifetime": [[0, 0.7], [0.2, 1], [1, 0.2]],
                             "colorOverLifetime": cooling})
    fire = out.template("brazier_fire", [flames])

    # It multiplies what is there, walls and roofs included. One pass can at most double that, so it is drawn twice.
    falloff = np.sqrt(effect_art.glow()[..., 3:])
    pool = out.picture("lamplight", image_of(np.dstack([falloff.repeat(3, axis=2), np.ones_like(falloff)])))
    warm = look("Additive", 3005, _MainTex=pool, _Color=[0.95, 0.5, 0.02, 1], _SrcBlend=DST_COLOR, _DstBlend=ONE,
                _ZTest=ALWAYS)
    lamplight = out.json(f"{LAND}/Material/lamplight.mat", warm)
    for name, radius in (("capital", 11.5), ("town", 6.2)):
        mesh, _ = drawn(square(4.4 * radius), lamplight)
        renderer = {"type": "Engine.MeshRenderer", "sharedMaterials": [lamplight, lamplight]}
        glow = part("glow", [mesh, renderer, {"type": "NightingGlowPlane"}], position=[0, 1, 0])
        braziers = [part("brazier", [{"type": "NightingParticle", "m_particle_path": fire}],
                         position=[side * radius * 0.24, 0.3, -radius - 1.2]) for side in (-1, 1)]
        out.template(f"lights_{name}", [], [glow, *braziers])


def round_drop():
    p = Picture(32, 32)
    p.fill(p.circle(16, 16, 10), "#ffffff", blur=11)
    picture = p.image()
    return Image.merge("RGBA", [Image.new("L", picture.size, 255)] * 3 + [picture.getchannel("A")])


if __name__ == "__main__":
    output = Output(sys.argv[1])
    drop_texture = output.picture("drop", round_drop())
    write_territory_line(output)
    write_icons(output)
    write_weather(output, drop_texture)
    write_city_lights(output, drop_texture)
