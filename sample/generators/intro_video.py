"""A short clip of the sun rising behind a castle, with a fanfare, and its first picture."""

import subprocess
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from lib.assets import TYPEFACE, write_picture

WIDTH, HEIGHT, RATE, SECONDS = 640, 360, 24, 4
NIGHT = np.array([[22, 28, 72], [196, 98, 84]])  # the sky's top and bottom
DAY = np.array([[84, 152, 222], [255, 226, 160]])
FANFARE = [(0.3, 392), (0.7, 523.25), (1.1, 659.25), (1.5, 783.99), (1.5, 523.25)]  # second and pitch


def blend(night, day, light):
    return tuple(int(a + (b - a) * light) for a, b in zip(night, day))


def hill(draw, base, height, shift, colour):
    ridge = [(x, base - height * np.sin((x + shift) / 260) ** 2) for x in range(0, 2 * WIDTH + 1, 8)]
    draw.polygon([*ridge, (2 * WIDTH, 2 * HEIGHT), (0, 2 * HEIGHT)], colour)


def castle(draw, x, ground, colour, wave):
    draw.rectangle((x - 130, ground - 80, x + 130, ground + 40), colour)
    for left in range(x - 110, x + 110, 30):
        draw.rectangle((left, ground - 94, left + 16, ground - 80), colour)
    for centre, height in ((x - 130, 130), (x, 185), (x + 130, 130)):
        top = ground - height
        draw.rectangle((centre - 26, top, centre + 26, ground + 40), colour)
        draw.polygon([(centre - 36, top), (centre, top - 58), (centre + 36, top)], colour)
        draw.rectangle((centre - 4, top + 20, centre + 4, top + 40), "#ffd56a")
        draw.polygon([(centre, top - 84), (centre + 38, top - 72 + wave), (centre, top - 58)], "#d8402f")


def picture(time):
    """Drawn at twice the size, for smooth edges."""
    light = min(time / 2.6, 1)
    sky = np.linspace(*(NIGHT + (DAY - NIGHT) * light), 2 * HEIGHT).astype(np.uint8)
    image = Image.fromarray(sky[:, None].repeat(2 * WIDTH, axis=1))
    draw = ImageDraw.Draw(image, "RGBA")
    sun = 560 - 230 * light
    for radius, alpha in ((190, 30), (140, 50), (95, 255)):
        draw.ellipse((930 - radius, sun - radius, 930 + radius, sun + radius), (255, 236, 170, alpha))
    hill(draw, 540, 90, 300 + time * 6, blend((52, 52, 96), (126, 164, 150), light))
    castle(draw, 420, 500, blend((26, 24, 50), (88, 92, 122), light), 5 * np.sin(time * 8))
    hill(draw, 630, 130, 0, blend((24, 36, 52), (84, 140, 72), light))
    hill(draw, 730, 110, 620 + time * 22, blend((14, 24, 34), (56, 112, 58), light))
    title = int(255 * np.clip(time - 1.4, 0, 1))
    if title:
        lettering = Image.new("L", image.size)
        ImageDraw.Draw(lettering).text((WIDTH, 110), "MARCHLAND", title, ImageFont.truetype(TYPEFACE, 110), anchor="mm")
        image.paste("#fff6dc", mask=lettering)
    return image.reduce(2)


def fanfare():
    """An expression of the time t for the encoder's own tone source."""
    return "+".join(f"0.15*gte(t,{start})*exp(-2.2*abs(t-{start}))*sin(2*PI*{pitch}*t)" for start, pitch in FANFARE)


def main(out):
    write_picture(out, "Assets/Arts/Media/Texture/intro.png", picture(0))
    clip = Path(out) / "Video/intro.mp4"
    clip.parent.mkdir(parents=True, exist_ok=True)
    command = (f"ffmpeg -v error -y -f rawvideo -pix_fmt rgb24 -s {WIDTH}x{HEIGHT} -r {RATE} -i - "
               f"-f lavfi -i aevalsrc='{fanfare()}':d={SECONDS} -c:v mpeg4 -q:v 2 -threads 1 -c:a aac -bitexact")
    frames = b"".join(picture(frame / RATE).tobytes() for frame in range(RATE * SECONDS))
    subprocess.run([*command.split(), clip], input=frames, check=True)


if __name__ == "__main__":
    main(sys.argv[1])
