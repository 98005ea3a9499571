"""Where the kingdom's coast, rivers, ranges, forests, cities and roads lie.

Fields are square arrays over the whole map, indexed [z, x]. Points are (x, z) in world units.
"""

import numpy as np

from lib.noise import blur, noise, resize, smoothstep

TILE = 180
TILES = 40
SIDE = TILE * TILES
CAPITAL = np.array([SIDE / 2, SIDE / 2])
HOME_FARM = CAPITAL + (47, -6)
FINE = 2048  # texels a side of the fields that are drawn
COARSE = 480  # and of those that only steer the choice of tiles: 12 a tile
FAR = 60.0  # distances are exact up to here

# Courses from spring to sea, with the half width at either end.
_RIVERS = (
    ([(2500, 5500), (2950, 4900), (3050, 4350), (3420, 3950), (3535, 3690), (3655, 3650), (3735, 3520), (4050, 3200),
      (4250, 2600), (4900, 2150), (5150, 1300), (5700, 100)], 5, 22),
    ([(5500, 4300), (5150, 3700), (5250, 3100), (4750, 2750), (4250, 2600)], 4, 11),
    ([(2500, 3300), (2250, 2750), (1600, 2500), (1200, 1900), (100, 1500)], 4, 19),
    ([(4200, 5000), (4400, 5600), (4050, 6200), (4300, 7100)], 4, 17),
    ([(1900, 4700), (1400, 4400), (900, 4650), (100, 4400)], 4, 15),
    ([(3200, 2200), (3350, 1600), (2900, 1100), (3000, 100)], 4, 16),
    ([(5600, 5200), (6100, 4800), (6400, 4200), (7100, 4000)], 4, 15),
)
_LAKES = (((4250, 2600), 170), ((1600, 2500), 130), ((3050, 4350), 85), ((4400, 5600), 140), ((6100, 4800), 100))
_RANGES = (
    [(1100, 5500), (1900, 5350), (2500, 5800), (3300, 5700), (3600, 6300)],
    [(4700, 6200), (5300, 5600), (5150, 4900), (5700, 4350), (5900, 3500), (6400, 2900)],
    [(1300, 3600), (2100, 3750), (2600, 3450)],
    [(1800, 1300), (2500, 1900), (3200, 2350), (3650, 2300)],
    [(3750, 4150), (4050, 4300), (4150, 4800)],
    [(3900, 900), (4400, 1400)],
    [(5700, 1700), (6200, 2000)],
)
_CITY_COUNT = 54
_CITY_NAMES = [start + end for end in ("ford", "wick", "stead", "bury", "holm", "mere") for start in
               ("Ash", "Elm", "Thorn", "Raven", "Stone", "Wolf", "Fair", "Mill", "Hart")]


def axis(size):
    """The world coordinate of every texel along one side of a field."""
    return ((np.arange(size) + 0.5) * SIDE / size).astype(np.float32)


def sample(field, points):
    column, row = np.clip((np.asarray(points) * len(field) / SIDE).astype(int), 0, len(field) - 1).T
    return field[row, column]


def smooth_path(corners, spacing):
    """Points about `spacing` apart on a smooth curve through `corners`."""
    points = np.array(corners, float)
    for _ in range(4):
        padded = np.vstack([2 * points[0] - points[1], points, 2 * points[-1] - points[-2]])
        middles = (9 * (padded[1:-2] + padded[2:-1]) - padded[:-3] - padded[3:]) / 16
        points = np.insert(points, np.arange(1, len(points)), middles, axis=0)
    along = np.append(0, np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=1)))
    stops = np.linspace(0, along[-1], int(along[-1] / spacing) + 2)
    return np.column_stack([np.interp(stops, along, coordinate) for coordinate in points.T])


def across(path):
    """Unit vectors to the right of the direction of travel."""
    heading = np.gradient(path, axis=0)
    return heading[:, ::-1] * (1, -1) / np.linalg.norm(heading, axis=1, keepdims=True)


def _meander(path, rng, reach, wavelength):
    """Swings a path from side to side, except at its ends and by the capital, where it was laid by hand."""
    steps = np.arange(len(path))
    swing = sum(np.sin(steps * 2 * np.pi / (wavelength * rate) + rng.uniform(0, 7)) * rate for rate in (0.47, 1, 1.7))
    freedom = smoothstep(0, wavelength / 2, np.minimum(steps, steps[::-1]))
    freedom *= smoothstep(100, 420, np.linalg.norm(path - CAPITAL, axis=1))
    return path + across(path) * (swing * freedom * reach / 2)[:, None]


def carve(distance, points, radii, reach=FAR):
    """Lowers a distance field to the distance from some discs."""
    size = len(distance)
    coordinates = axis(size)
    for (x, z), radius in zip(points, np.broadcast_to(radii, len(points))):
        span = np.array([-1, 1]) * (radius + reach)
        columns, rows = (slice(*np.searchsorted(coordinates, at + span)) for at in (x, z))
        window = distance[rows, columns]
        np.minimum(window, np.hypot(coordinates[None, columns] - x, coordinates[rows, None] - z) - radius, out=window)
    return distance


class Geography:
    def __init__(self):
        rng = np.random.default_rng(11)
        self.sea = self._sea()
        self.shore = self._shore(rng)  # distance to water, negative in it
        self.highland = self._highland()
        self.cities = self._cities(rng)
        self.names = ["Marchgate"] + list(rng.permutation(_CITY_NAMES))
        self.roads = self._roads(rng)
        self.clearing = self._clearing()  # distance to ground that roads and cities keep free
        self.woodland = self._woodland()
        self.chill = self._chill()  # 0 where oaks grow, 1 where firs do

    @staticmethod
    def _sea():
        offset = np.abs(axis(COARSE) - SIDE / 2)
        inland = SIDE / 2 - 400 - (offset[None, :] ** 5 + offset[:, None] ** 5) ** 0.2 + 150 * noise(COARSE, 7, 3, 0.8)
        from_edge = SIDE / 2 - np.maximum(offset[None, :], offset[:, None])
        return np.minimum(inland - 420 * smoothstep(480, 0, from_edge), from_edge * 5 - 300)

    def _shore(self, rng):
        still = self.sea * 0.6
        ragged = noise(COARSE, 26, 4, 0.6)
        for centre, radius in _LAKES:
            lake = carve(np.full_like(still, SIDE), [centre], radius, SIDE)
            still = np.minimum(still, (lake + ragged * radius * 0.24) * 0.7)
        shore = np.minimum(resize(still, FINE), FAR)
        for corners, spring, mouth in _RIVERS:
            course = _meander(smooth_path(corners, 4), rng, 42, 105)
            steps = np.arange(len(course))
            swell = (1 + 0.13 * np.sin(steps / 13) + 0.1 * np.sin(steps / 31)) * smoothstep(-25, 40, steps)
            carve(shore, course, np.linspace(spring, mouth, len(course)) * swell)
        return shore

    def _highland(self):
        distance = np.full((COARSE, COARSE), 500, np.float32)
        for corners in _RANGES:
            carve(distance, smooth_path(corners, 60), 0, 500)
        return smoothstep(250, 70, distance + 65 * noise(COARSE, 18, 5)) * smoothstep(60, 220, self.sea)

    def _cities(self, rng):
        cities = [CAPITAL, CAPITAL + (-150, -105), CAPITAL + (175, 165)]
        for point in rng.uniform(0, SIDE, (4000, 2)):
            room = 380 + 0.1 * np.linalg.norm(point - CAPITAL)
            dry = sample(self.shore, point) > 50 and sample(self.sea, point) > 150
            if dry and sample(self.highland, point) < 0.02 and np.linalg.norm(cities - point, axis=1).min() > room:
                cities.append(point.round())
        return np.array(cities[:_CITY_COUNT])

    def _roads(self, rng):
        """Joins two cities when no third is nearer to both, and the way is neither over a range nor along water."""
        apart = np.linalg.norm(self.cities[:, None] - self.cities[None, :], axis=2)
        roads = []
        for a, b in zip(*np.triu_indices(len(apart), 1)):
            if np.maximum(apart[a], apart[b]).min() < apart[a, b]:
                continue
            road = _meander(smooth_path(self.cities[[a, b]], 8), rng, 20, 42)
            if (sample(self.shore, road) < 4).sum() <= 6 and sample(self.highland, road).max() < 0.8:
                roads.append(road)
        return roads

    def _clearing(self):
        distance = np.full((FINE // 2, FINE // 2), FAR, np.float32)
        carve(distance, np.vstack(self.roads), 5)
        carve(distance, [CAPITAL + (-5, -28), CAPITAL + (-42, -48), HOME_FARM], (36, 38, 24))
        return carve(distance, self.cities, 24)

    def _woodland(self):
        wild = noise(COARSE, 13, 6, 1.3) + 1.1 * resize(smoothstep(0, 0.5, self.highland), COARSE)
        return smoothstep(0.1, 0.6, wild) * (1 - self.highland) * smoothstep(20, 120, self.sea)

    def _chill(self):
        north = (axis(COARSE)[:, None] - SIDE * 0.62) / 1500
        return smoothstep(-0.7, 0.7, north + 0.4 * noise(COARSE, 6, 7) + 6 * blur(self.highland, 14) - 0.6)

    def bridges(self):
        """(middle, direction, length) of every stretch of road that lies over water."""
        for road in self.roads:
            wet = road[sample(self.shore, road) < 4]
            if len(wet) > 1 and sample(self.shore, wet).min() < 0:
                span = wet[-1] - wet[0]
                yield (wet[0] + wet[-1]) / 2, span / np.linalg.norm(span), np.linalg.norm(span) + 10
