"""The kingdom: its two map data files, the far templates of each tile type, its picture, roads, cities and fog."""

import struct
import sys

import numpy as np

from lib.kingdom import geography, ground, scenery, tiles
from lib.kingdom.assets import LAND, Output, drawn, instance, material, part, square, strip
from lib.kingdom.buildings import ROOFS
from lib.kingdom.geography import CAPITAL, HOME_FARM, SIDE, TILE, TILES
from lib.lowpoly import join
from lib.noise import noise

FIRST_PROVINCE = 300200
FOG_CELLS = 400
QUARTERS = np.array([(0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)])

# level: (share of the trees that stay, how much they grow)
FAR_TREES = {2: (0.55, 1.25), 3: (0.2, 2.1), 4: (0.055, 3.9)}
# level: (share of the peaks that stay, how much they grow, rings of their meshes)
FAR_PEAKS = {3: (1, 1.12, 5), 4: (0.6, 1.5, 3), 5: (0.22, 2.5, 2)}


def text(value):
    return struct.pack("B", len(value)) + value.encode()


def counted(records):
    return struct.pack("<i", len(records)) + b"".join(records)


def brief_file(layout):
    """Provinces are six outer ones, three inner ones and the crown land, each named on the tile nearest its seat."""
    turns = np.radians([30, 90, 150, 210, 270, 330, 0, 120, 240])
    seats = CAPITAL + np.column_stack([np.sin(turns), np.cos(turns)]) * np.array([2600] * 6 + [1200] * 3)[:, None]
    seats = np.vstack([seats, CAPITAL])
    labelled = {int(z // TILE) * TILES + int(x // TILE) for x, z in seats}
    records = []
    for tile, (kind, turn) in enumerate(layout):
        quarters = (QUARTERS + (tile % TILES, tile // TILES)) * TILE
        names = [str(FIRST_PROVINCE + np.linalg.norm(seats - quarter, axis=1).argmin()) for quarter in quarters]
        names = names[:1] if len(set(names)) == 1 else names
        records.append(text(kind.name) + struct.pack("<f???B", turn, True, True, tile in labelled, len(names))
                       + b"".join(map(text, names)))
    return struct.pack("<ii", len(records), TILES) + b"".join(records)


def template_file(types):
    planes = counted([text("ground_TYPE_grass") + struct.pack("<6f", x, z, 0, 1, 1, 1)
                      for x, z in (QUARTERS - 0.5) * TILE])

    def record(kind):
        dressing = [text(p.template) + struct.pack("<7f?", p.x, 0, p.z, p.turn, *[p.scale] * 3, True)
                    for p in kind.pieces]
        npcs = [text("miller") + struct.pack("<3f", p.x, 0, p.z) for p in kind.named("farmstead")]
        return text(kind.name) + planes + counted(dressing) + counted(npcs)

    return counted([record(kind) for kind in types])


def far_trees(kind, groves, share, growth):
    """An even sample of the tile's trees, enlarged to cover as much as all of them do."""
    rng = np.random.default_rng(1)
    kept = []
    for piece in kind.named("Grove"):
        trees = groves[piece.template]
        trees = trees[trees[:, 2] > 3]
        kept.append(trees[:int(len(trees) * share + rng.uniform())] * (1, 1, growth, 1) + (piece.x, piece.z, 0, 0))
    return np.vstack(kept)


def far_peaks(kind, shapes, share, growth):
    peaks = sorted(kind.named("peak"), key=lambda piece: -piece.scale)
    kept = peaks[:1]
    while len(kept) < len(peaks) * share:
        kept.append(max(peaks, key=lambda p: p.scale * min(np.hypot(p.x - k.x, p.z - k.z) for k in kept)))
    return join(shapes[p.template].scaled(p.scale * growth).turned(y=p.turn).moved(p.x, 0, p.z) for p in kept)


def write_far_templates(out, types):
    """From level 2 on a tile is one object: what stands on it, over the kingdom's picture."""
    groves = {name: scenery.grove(name) for name in scenery.GROVES}
    for level in range(2, 6):
        if level in FAR_PEAKS:
            shapes = {f"peak_{i}": scenery.peak(i, FAR_PEAKS[level][2]) for i in range(scenery.PEAK_COUNT)}
        unchanged = {2: ("peak", "farmstead", "river"), 3: ("farmstead", "river")}.get(level, ())
        for kind in types:
            name = f"{kind.name}_lod{level}"
            children = [instance(p.template, p.x, p.z, p.turn, [p.scale] * 3) for p in kind.named(*unchanged)]
            if level in FAR_TREES and len(trees := far_trees(kind, groves, *FAR_TREES[level])):
                mesh = out.mesh(f"{name}_trees", **scenery.cards(trees))
                children.append(part("trees", drawn(mesh, material("foliage"))))
                if level < 4:
                    children.append(part("shadows", drawn(mesh, material("foliage_shadow"))))
            if level in FAR_PEAKS and kind.named("peak"):
                mesh = out.shape(f"{name}_peaks", far_peaks(kind, shapes, *FAR_PEAKS[level][:2]))
                children.append(part("peaks", drawn(mesh, material("rock"))))
            out.template(name, children=children)


def road_mesh(roads):
    """Both edges lie on the centre line; the shader spreads them along `uv2`."""
    roads = [np.vstack([road[:-1:2], road[-1]]) for road in roads]
    firsts = np.cumsum([0] + [2 * len(road) for road in roads])
    x, z = np.vstack(roads).repeat(2, axis=0).T
    side = np.tile((-1, 1), len(x) // 2)
    return {"vertices": np.column_stack([x, 0 * x, z]),
            "triangles": np.concatenate([strip(len(road), first) for road, first in zip(roads, firsts)]),
            "uv": np.column_stack([side, 0 * x]),
            "uv2": np.vstack([geography.across(road) for road in roads]).repeat(2, axis=0) * side[:, None]}


def write_backdrop(out, land):
    """What is never streamed: the land and sea to the horizon, the roads, their bridges, the capital's farm."""
    bridges = [instance("bridge", *middle, np.degrees(np.arctan2(*heading)), (1, 1, length / 20))
               for middle, heading, length in land.bridges()]
    out.template("kingdom", children=[
        part("land", drawn(square(SIDE * 5), material("backdrop")), position=[SIDE / 2, 0, SIDE / 2]),
        part("roads", drawn(out.mesh("roads", **road_mesh(land.roads)), material("road"))),
        instance("farmstead_0", *HOME_FARM), *bridges])


def sites_module(land):
    templates = ["City_capital"] + [f"City_{list(ROOFS)[i % len(ROOFS)]}" for i in range(len(land.cities))]
    rows = [f'    {{ name = "{name}", template = "{template}", x = {x:.0f}, z = {z:.0f} }},\n'
            for name, template, (x, z) in zip(land.names, templates, land.cities)]
    heading = "-- Generated by map_data.py: the kingdom's cities, the capital first.\n"
    return (heading + "return {\n" + "".join(rows) + "}\n").encode()


def explored_bits():
    """The saved fog of a game well under way: the north-east is still unknown."""
    z, x = np.meshgrid(geography.axis(FOG_CELLS), geography.axis(FOG_CELLS))
    ragged = 70 * noise(FOG_CELLS, 14, 50, 0.3)
    unknown = (np.hypot(x - 5300, z - 5300) + ragged < 1150) | (np.hypot(x - 4330, z - 4130) + ragged / 2 < 520)
    return np.packbits(~unknown.ravel(), bitorder="little").tobytes()


if __name__ == "__main__":
    output = Output(sys.argv[1])
    kingdom = geography.Geography()
    tile_types = tiles.tile_types()
    tile_layout = tiles.lay_out(kingdom, tile_types)
    output.data(f"{LAND}/MapData/brief.bytes", brief_file(tile_layout))
    output.data(f"{LAND}/MapData/tiles.bytes", template_file(tile_types))
    output.data(f"{LAND}/MapData/explored.bytes", explored_bits())
    output.data("Assets/Script/Lua/Views/World/Sites.lua", sites_module(kingdom))
    output.picture("kingdom", ground.kingdom(kingdom, tile_layout))
    output.picture("growth", ground.growth(kingdom))
    write_far_templates(output, tile_types)
    write_backdrop(output, kingdom)
