"""Where everything stands, in cells counted from the centre of the walking grid."""

from functools import partial
from typing import Callable, NamedTuple

from . import buildings

CELL = 0.1  # world units
GRID_SIZE = 45


class Area(NamedTuple):
    """A rectangle of cells, by its south-west cell."""

    x: int
    y: int
    width: int
    depth: int

    @property
    def centre(self):
        return self.x + self.width / 2, self.y + self.depth / 2


class Lot(NamedTuple):
    """`build` makes the building's shape from the width and depth of its area."""

    name: str
    area: Area
    build: Callable


def _house(tiles, gable_first=False):
    return lambda width, depth: buildings.house(width - 0.6, depth - 0.6, tiles, gable_first=gable_first)


TOWN = Area(-19, -13, 39, 27)
TRAINING_GROUND = Area(8, -12, 10, 6)
WELL = (0, -1)
SQUARE_RADIUS = 4.8

LOTS = [
    Lot("Keep", Area(-4, 6, 9, 6), buildings.keep),
    Lot("Sawmill", Area(-18, 7, 6, 4), buildings.sawmill),
    Lot("Cottage", Area(-10, 8, 4, 3), _house(buildings.THATCH)),
    Lot("Inn", Area(7, 8, 5, 4), _house(buildings.RED_TILE)),
    Lot("Windmill", Area(15, 9, 3, 3), buildings.windmill),
    Lot("Field", Area(14, 3, 5, 4), buildings.wheat),
    Lot("Bakery", Area(8, 1, 4, 4), _house(buildings.RED_TILE, gable_first=True)),
    Lot("Guildhall", Area(-11, 0, 5, 4), buildings.site),
    Lot("Smithy", Area(-18, 0, 4, 4), _house(buildings.BLUE_SLATE, gable_first=True)),
    Lot("Well", Area(-1, -2, 2, 2), buildings.well),
    Lot("Quarry", Area(-17, -11, 5, 4), buildings.quarry),
    Lot("Granary", Area(-9, -11, 5, 4), buildings.site),
    Lot("Market", Area(3, -8, 3, 2), partial(buildings.stall, cloth=buildings.RED_TILE)),
    Lot("Fishmonger", Area(3, -12, 3, 2), partial(buildings.stall, cloth=buildings.BLUE_SLATE)),
    Lot("Barracks", Area(8, -6, 10, 1), buildings.straw_men),
]

# Lines of points, with their widths.
ROADS = [
    ([(0.5, 7), (0.5, -30)], 3.0),
    ([(-30, -3), (-12, -2.5), (0, -2), (12, -2), (30, -1.2)], 2.4),
    ([(-16, 7), (-15.5, 5.6), (-6, 5.4), (0, 4.5), (6, 6.4), (13, 7.2), (16.5, 8.5)], 1.6),
    ([(-12.6, 5.5), (-12.4, -2.5), (-10.8, -7), (-10.6, -12)], 1.5),
    ([(10, 1), (10, -2)], 1.5),
    ([(0.5, -9), (8, -9)], 1.4),
]
