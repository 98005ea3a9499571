"""The world map's kit: textures, and the templates of ground, groves, peaks, farms, cities and clouds."""

import sys

from lib.kingdom import buildings, foliage, ground, scenery
from lib.kingdom.assets import LAND, POOLED, Output, drawn, material, part, square
from lib.lowpoly import join


def growing(most):
    """Cities grow as the camera rises, so that they stay in sight."""
    shares = ((4000, 0), (30000, 0.2), (72750, 0.42), (280000, 1))
    return [{"type": "LevelDetailVilliage", "m_max_scale": most,
             "m_scale_curve": [[dxf, 1 + (most - 1) * share] for dxf, share in shares]}]


def write_nature(out):
    out.picture("foliage", foliage.atlas())
    out.picture("patches", ground.patches())
    out.picture("turf", ground.turf())
    quarter = out.json(f"{LAND}/Meshes/ground.asset", square(90))
    out.template("ground_TYPE_grass", [*drawn(quarter, material("ground_TYPE_grass_mat")),
                                       {"type": "LevelDetailMapGround", "m_lod_array": [2700, 6000, 13000]}])
    for name in scenery.GROVES:
        mesh = out.mesh(name, **scenery.cards(scenery.grove(name)))
        out.template(name, drawn(mesh, material("foliage")), [part("shadow", drawn(mesh, material("foliage_shadow")))])
    for variant in range(scenery.PEAK_COUNT):
        name = f"peak_{variant}"
        out.template(name, drawn(out.shape(name, scenery.peak(variant, 8)), material("rock")),
                     [part("Collision_building", [], active=False)])
    out.template("river_brook", [*drawn(out.mesh("brook", **scenery.brook()), material("brook")),
                                 {"type": "FlowDirection", "m_plane": "."}])
    skerries = join(scenery.peak(3 + i % 2, 3).scaled(size).moved(x, -9, z)
                    for i, (x, z, size) in enumerate([(0, 0, 1.5), (45, 25, 0.9), (-30, 48, 0.7)]))
    out.template("Tile-mountian_X6_lod5", drawn(out.shape("skerries", skerries), material("skerry")))


def write_settlement(out, name, shape, side, radius, components=(), farm=None):
    look = {"type": "Material", "shader": f"{LAND}/Shaders/yard.shader",
            "properties": {"_MainTex": out.picture(name, buildings.yard(shape, side, radius, farm))}}
    out.template(name, [*drawn(out.shape(name, shape), material("building")), *components],
                 [part("yard", drawn(square(side), look))])


def write_buildings(out):
    write_settlement(out, "City_capital", buildings.capital(), 36, 13, growing(7.5))
    for roof in buildings.ROOFS:
        write_settlement(out, f"City_{roof}", buildings.town(roof), 22, 7.2, growing(11))
    for variant in range(2):
        farm = buildings.farmstead(variant)
        write_settlement(out, f"farmstead_{variant}", farm, buildings.FARM_SIDE, 6, farm=variant)
    out.template("bridge", drawn(out.shape("bridge", buildings.bridge()), material("building")))


def write_clouds(out):
    out.picture("fog", foliage.fog_bank())
    for variant in range(3):
        name = f"cloud_{variant}"
        sprite = {"type": "Sprite", "texture": out.picture(name, foliage.cloud(variant)), "pixelsPerUnit": 256}
        renderer = {"type": "Engine.SpriteRenderer", "sprite": sprite, "sharedMaterial": material("cloud"),
                    "color": [1, 1, 1, 0]}
        out.json(f"Assets/GameRes/Weather/{name}.prefab",
                 {"type": "Template", **part(name, [POOLED, renderer, {"type": "MapCloud"}], rotation=[45, 0, 0])})


if __name__ == "__main__":
    output = Output(sys.argv[1])
    write_nature(output)
    write_buildings(output)
    write_clouds(output)
