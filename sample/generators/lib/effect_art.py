"""The textures of the effects, as float RGBA arrays. All but the flames are white, to be tinted by their material."""

import numpy as np

FLIP_COLUMNS, FLIP_ROWS = 4, 2
FLIP_FRAMES = FLIP_COLUMNS * FLIP_ROWS


def _grid(size):
    """x to the right and y upward, from -1 to 1."""
    axis = (np.arange(size) + 0.5) / size * 2 - 1
    return np.meshgrid(axis, -axis)


def _ramp(values, zero_at, one_at):
    t = np.clip((values - zero_at) / (one_at - zero_at), 0, 1)
    return t * t * (3 - 2 * t)


def _white(alpha):
    return np.dstack([np.ones(alpha.shape + (3,)), np.clip(alpha, 0, 1)])


def glow():
    return _white(_ramp(np.hypot(*_grid(64)), 1, 0) ** 1.6)


def ring():
    radius = np.hypot(*_grid(128))
    return _white(_ramp(radius, 0.45, 0.92) ** 3 * _ramp(radius, 0.99, 0.92))


def star():
    x, y = _grid(64)
    return _white(_ramp(np.sqrt(abs(x)) + np.sqrt(abs(y)), 1.1, 0.7) + 0.6 * _ramp(np.hypot(x, y), 0.6, 0) ** 2)


def streak():
    """Bright along the middle of a ribbon, fading toward its tail."""
    x, y = _grid(64)
    return _white(_ramp(abs(y), 1, 0.1) * _ramp(x, 1, -0.8))


def blade():
    """A ribbon that comes to a point at both ends."""
    x, y = _grid(64)
    return _white(_ramp(abs(y) + x * x, 1, 0.35))


def beam():
    x, y = _grid(128)
    rays = 0.75 + 0.25 * np.sin(x * 17) * np.sin(x * 7 + 1)
    return _white(_ramp(abs(x), 1, 0.2) * _ramp(y, 1, -0.7) * _ramp(y, -1, -0.85) * rays)


def runes():
    """A magic circle: two rims with ticks between them, around an eight-pointed figure."""
    x, y = _grid(256)
    radius, angle = np.hypot(x, y), np.arctan2(y, x)

    def stroke(distance, width=0.012):
        return _ramp(abs(distance), width + 0.012, width)

    chords = np.max([stroke(radius * np.cos(angle - i * np.pi / 4) - 0.52) for i in range(8)], axis=0) * (radius < 0.74)
    ticks = stroke(radius - 0.85, 0.04) * _ramp(np.sin(24 * angle) + 0.6 * np.sin(9 * angle), 0.2, 0.5)
    rims = stroke(radius - 0.95, 0.018) + stroke(radius - 0.75) + stroke(radius - 0.2)
    return _white(chords + ticks + rims + 0.22 * _ramp(radius, 0.99, 0.9))


def _billows(frame, size):
    """A cloud of round lumps that swell, drift apart and shrink away: its height above the picture and its light."""
    random = np.random.default_rng(7)
    age = (frame + 0.6) / FLIP_FRAMES
    x, y = _grid(size)
    height, light = np.zeros((2, size, size))
    for lump in range(13):
        direction = lump * 2.4
        reach = np.sqrt(lump / 12) * (0.16 + 0.46 * np.sqrt(age))
        radius = random.uniform(0.26, 0.36) * np.sin(np.pi * (0.22 + 0.76 * age)) ** 0.9
        dx, dy = x - reach * np.cos(direction), y - 0.85 * reach * np.sin(direction) - 0.2 * age + 0.1
        bulge = np.sqrt(np.maximum(radius ** 2 - dx * dx - dy * dy, 0))
        light = np.where(bulge > height, (0.7 * bulge + 0.6 * dy - 0.3 * dx) / radius, light)
        height = np.maximum(height, bulge)
    return age, _ramp(height, 0, 0.09), np.clip(light, 0, 1)


def _flip_book(paint, size=96):
    frames = [paint(*_billows(frame, size)) for frame in range(FLIP_FRAMES)]
    return np.vstack([np.hstack(frames[row:row + FLIP_COLUMNS]) for row in range(0, FLIP_FRAMES, FLIP_COLUMNS)])


def smoke():
    return _flip_book(lambda age, cover, light: np.dstack([0.72 + 0.28 * light] * 3 + [cover * (1 - 0.5 * age ** 2)]))


def flames():
    heats = (0, 0.25, 0.45, 0.7, 1)
    colours = np.array([(0.3, 0.26, 0.26), (0.62, 0.2, 0.12), (1, 0.42, 0.1), (1, 0.8, 0.25), (1, 1, 0.85)])

    def paint(age, cover, light):
        heat = 0.7 + 0.65 * light - 0.9 * age
        return np.dstack([np.interp(heat, heats, channel) for channel in colours.T] + [cover])
    return _flip_book(paint)
