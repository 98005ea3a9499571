"""Tileable noise and the few array helpers that painting with it needs."""

import numpy as np
from PIL import Image


def noise(size, features, seed, roughness=1.0):
    """A size x size field that tiles, with mean 0, deviation 1 and about `features` blobs a side.

    `roughness` is how much finer detail rides on the blobs: 0 is none, 1 is like terrain.
    """
    white = np.random.default_rng(seed).standard_normal((size, size))
    cycles = np.hypot(np.fft.fftfreq(size)[:, None], np.fft.rfftfreq(size)[None, :]) * size / features
    gain = cycles * np.exp(-cycles * cycles) + roughness * 0.35 * cycles / (1 + cycles**2.9)
    field = np.fft.irfft2(np.fft.rfft2(white) * gain, (size, size))
    return (field / field.std()).astype(np.float32)


def blur(field, radius):
    """A Gaussian blur of `radius` texels that wraps around the edges."""
    cycles = np.hypot(np.fft.fftfreq(field.shape[0])[:, None], np.fft.rfftfreq(field.shape[1])[None, :])
    gain = np.exp(-2 * (np.pi * radius * cycles) ** 2)
    return np.fft.irfft2(np.fft.rfft2(field) * gain, field.shape).astype(np.float32)


def resize(field, size):
    return np.array(Image.fromarray(field.astype(np.float32)).resize((size, size), Image.BICUBIC))


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def mix(under, over, amount):
    """Lays colour `over` on `under`; `amount` has one axis fewer than the result."""
    under, over = np.asarray(under, np.float32), np.asarray(over, np.float32)
    return under + (over - under) * np.asarray(amount, np.float32)[..., None]


def rgb(code):
    """0xRRGGBB as three floats."""
    return np.array([code >> 16, code >> 8 & 255, code & 255], np.float32) / 255


def to_image(*planes):
    """A picture of colour arrays and single channels in 0..1, stacked in the order given."""
    return Image.fromarray((np.clip(np.dstack(planes), 0, 1) * 255 + 0.5).astype(np.uint8))
