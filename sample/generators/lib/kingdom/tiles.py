"""The tile types, and the choice of a type and a rotation for each of the map's tiles."""

from collections import namedtuple

import numpy as np

from lib.kingdom import scenery
from lib.kingdom.geography import COARSE, TILE, TILES
from lib.noise import resize

# One piece of dressing, measured from the tile's centre. Nothing else may stand within `solid` units of it.
Piece = namedtuple("Piece", "template x z turn scale solid", defaults=(0, 1, 0))

CELLS = COARSE // TILES
_CORNER_PATTERNS = ((1, 0, 0, 0), (1, 1, 0, 0), (1, 0, 0, 1), (1, 1, 1, 0), (1, 1, 1, 1))
_BROADLEAF = ("Grove_oak", "Grove_beech", "Grove_mixed")
_CONIFER = ("Grove_fir", "Grove_spruce", "Grove_fir", "Grove_mixed")
_LOWLAND_COPSES = ("Grove_copse",) * 4 + ("Grove_scrub",) * 3 + ("Grove_autumn", "Grove_orchard", "Grove_pines")
_UPLAND_COPSES = ("Grove_pines", "Grove_pines", "Grove_scrub")


def turned(x, z, degrees):
    """Clockwise from above, as the map manager turns a tile."""
    sin, cos = np.sin(np.radians(degrees)), np.cos(np.radians(degrees))
    return x * cos + z * sin, z * cos - x * sin


class TileType:
    def __init__(self, name, seed):
        self.name = name
        self.pieces = []
        self._rng = np.random.default_rng(seed)

    def named(self, *prefixes):
        return [piece for piece in self.pieces if piece.template.startswith(prefixes)]

    def add_peaks(self, pattern):
        for x, z, depth in self._sites(pattern, 3):
            scale = (0.95 + 0.5 * depth) * self._rng.uniform(0.62, 1.15)
            variant = self._rng.integers(3) if scale > 1.25 else self._rng.integers(3, scenery.PEAK_COUNT)
            solid = scenery.PEAK_RADIUS * scale * 0.75
            self.pieces.append(Piece(f"peak_{variant}", x, z, self._rng.uniform(0, 360), scale, solid))
        return self

    def add_forest(self, pattern, groves):
        sites = self._sites(pattern, 7)
        self.pieces += [Piece(self._rng.choice(groves), x, z) for x, z, _ in sites if self._room(x, z) > 8]
        return self

    def add_landmark(self, template, solid):
        self.pieces.append(Piece(template, *self._rng.uniform(-52, 52, 2), self._rng.uniform(0, 360), 1, solid))
        return self

    def add_copses(self, count, groves):
        for x, z in scenery.spread(count, lambda n: self._rng.uniform(-82, 82, (min(n, 2), 2))):
            if self._room(x, z) > 3 and all(np.hypot(x - piece.x, z - piece.z) > 17 for piece in self.pieces):
                self.pieces.append(Piece(self._rng.choice(groves), x, z))
        return self

    def cover(self, pieces, radius_of, turn):
        """Which cells of the tile, turned by `turn`, lie under `pieces`."""
        z, x = (np.mgrid[:CELLS, :CELLS] + 0.5) * TILE / CELLS - TILE / 2
        covered = np.zeros((CELLS, CELLS), bool)
        for piece in pieces:
            at_x, at_z = turned(piece.x, piece.z, turn)
            covered |= np.hypot(x - at_x, z - at_z) < radius_of(piece)
        return covered.ravel()

    def _room(self, x, z):
        return min((np.hypot(x - p.x, z - p.z) - p.solid for p in self.pieces if p.solid), default=TILE)

    def _sites(self, pattern, per_side):
        """(x, z, how deep inside) of jittered grid points in the part of the tile that `pattern`'s corners claim."""
        for cell in np.ndindex(per_side, per_side):
            u, v = (np.array(cell) + 0.5 + self._rng.uniform(-0.3, 0.3, 2)) / per_side
            claim = np.dot(pattern, ((1 - u) * (1 - v), u * (1 - v), (1 - u) * v, u * v)) + self._rng.normal(0, 0.13)
            if claim > 0.46 and self._rng.uniform() > 0.06:
                yield (u - 0.5) * TILE, (v - 0.5) * TILE, min((claim - 0.46) * 2, 1)


def tile_types():
    types = []

    def new(kind):
        types.append(TileType(f"Tile_{kind}{len(types):02}", len(types)))
        return types[-1]

    for variant in range(4):
        new("meadow").add_copses(22 + 3 * variant, _LOWLAND_COPSES)
        new("farm").add_landmark(f"farmstead_{variant % 2}", 27).add_copses(24, _LOWLAND_COPSES)
    for _ in range(2):
        new("brook").add_landmark("river_brook", 28).add_copses(26, _LOWLAND_COPSES)
    for pattern in _CORNER_PATTERNS * 2:
        new("wood").add_forest(pattern, _BROADLEAF).add_copses(22, _LOWLAND_COPSES)
        new("pines").add_forest(pattern, _CONIFER).add_copses(20, _UPLAND_COPSES)
        new("range").add_peaks(pattern).add_forest((0.5,) * 4, _CONIFER).add_copses(26, _UPLAND_COPSES)
    return types


def _by_tile(field):
    return field.reshape(TILES, CELLS, TILES, CELLS).swapaxes(1, 2).reshape(TILES * TILES, CELLS * CELLS)


def lay_out(land, types):
    """(type, rotation) of every tile, row by row from the south-west: the best fit to the geography that is unlike
    the tiles around it."""
    rng = np.random.default_rng(5)
    options = [(kind, turn) for kind in types for turn in (0, 90, 180, 270)]

    def covers(prefixes, radius_of):
        return np.array([kind.cover(kind.named(*prefixes), radius_of, turn) for kind, turn in options], float)

    def misfit(wanted, offered):
        return (wanted**2).sum(axis=1)[:, None] - 2 * wanted @ offered.T + offered.sum(axis=1)

    def costs(word, amount):
        return np.outer(amount, [word in kind.name for kind, _ in options])

    taken = _by_tile((np.minimum(resize(land.shore, COARSE), resize(land.clearing, COARSE)) < 8).astype(float))
    chill = _by_tile(land.chill).mean(axis=1)
    forest = covers(_BROADLEAF + _CONIFER, lambda piece: 18)
    peaks = covers(["peak"], lambda piece: piece.solid + 12)
    solid = covers(["peak", "farmstead", "river"], lambda piece: piece.solid + 6)
    cost = (misfit(_by_tile(land.woodland), forest) + 2 * misfit(_by_tile(land.highland), peaks)
            + 1000 * taken @ solid.T + costs("farm", 8 * chill - 3)
            + costs("pines", 40 * (0.5 - chill)) + costs("wood", 40 * (chill - 0.5)).clip(0)
            + costs("brook", np.full(len(chill), 1)) + rng.uniform(0, 8, (TILES * TILES, len(options))))

    chosen = []
    for tile, row in enumerate(cost):
        for back in (1, 2, TILES - 1, TILES, TILES + 1, 2 * TILES):
            if back <= tile:
                first = chosen[tile - back] // 4 * 4
                row[first:first + 4] += 6
                row[chosen[tile - back]] += 20
        chosen.append(row.argmin())
    return [options[index] for index in chosen]


def placed(layout, *prefixes):
    """(piece, x, z) in the world of every piece whose template starts with one of `prefixes`."""
    for tile, (kind, turn) in enumerate(layout):
        for piece in kind.named(*prefixes):
            x, z = turned(piece.x, piece.z, turn)
            yield piece, x + (tile % TILES + 0.5) * TILE, z + (tile // TILES + 0.5) * TILE
