"""The town's buildings and props. Lengths are grid cells; each stands on the origin with its door toward -z."""

import numpy as np

from ..lowpoly import ball, box, cone, join, lathe, plate

PLASTER = "#fbefd2"
TIMBER = "#7d5232"
PLANK = "#d2a163"
BARK = "#8f6238"
CUT_WOOD = "#f1d196"
STONE = "#dcd8cf"
DARK_STONE = "#a9a7a6"
RED_TILE = "#dd6244"
BLUE_SLATE = "#4a86dc"
THATCH = "#e9bd58"
WINDOW = "#46608a"
WATER = "#55b9ee"
GOLD = "#ffd046"
IRON = "#5f6470"
LEAVES = ("#62b246", "#7cc24c", "#4c9e48")


def block(width, height, depth, colour, x=0, y=0, z=0):
    """A box that stands on (x, y, z)."""
    return box(width, height, depth, colour).moved(x, y + height / 2, z)


def post(radius, height, colour, sides=8):
    return lathe([(radius, 0), (radius, height)], colour, sides)


def _darker(colour, share=0.88):
    return "#" + "".join(f"{int(int(colour[i:i + 2], 16) * share):02x}" for i in (1, 3, 5))


def roof(span, rise, length, colour, gable=PLASTER, courses=4):
    """A pitched roof whose ridge runs along z, laid in overlapping courses."""
    pitch = np.degrees(np.arctan2(rise, span / 2))
    course = (np.hypot(rise, span / 2) + 0.35) / courses
    slope = join(box(course * 1.1, 0.14, length + 0.6, colour if i % 2 else _darker(colour, 0.93))
                 .turned(z=6).moved((i + 0.5) * course, 0.1) for i in range(courses))
    return (slope.turned(z=-pitch).moved(y=rise).paired() + block(0.3, 0.2, length + 0.7, _darker(colour), y=rise)
            + plate([(-span / 2, 0), (span / 2, 0), (0, rise)], length, gable))


def arch(width, height, colour, thickness=0.12):
    top = [(np.cos(a) * width / 2, height + (np.sin(a) - 1) * width / 2) for a in np.linspace(0, np.pi, 7)]
    return plate([(-width / 2, 0), (width / 2, 0), *top], thickness, colour)


def window(x, y, z):
    return (block(0.66, 0.7, 0.1, TIMBER) + block(0.46, 0.5, 0.16, WINDOW, y=0.1)).moved(x, y, z)


def timber_frame(width, height, depth, colour=TIMBER):
    corners = [block(0.22, height, 0.22, colour, x * width / 2, 0, z * depth / 2) for x in (-1, 1) for z in (-1, 1)]
    beams = [block(width, 0.18, 0.2, colour, 0, height - 0.18, z * depth / 2) for z in (-1, 1)]
    return join(corners + beams) + block(0.2, 0.18, depth, colour, width / 2, height - 0.18).paired()


def house(width, depth, tiles=RED_TILE, height=2.1, gable_first=False):
    front = -depth / 2
    walls = (block(width, height, depth, PLASTER).shaded(0.85) + block(width + 0.16, 0.4, depth + 0.16, DARK_STONE)
             + timber_frame(width, height, depth) + arch(0.8, 1.3, TIMBER, 0.3).moved(z=front)
             + window(width * 0.31, 0.7, front).paired())
    if gable_first:
        top = roof(width, width * 0.45, depth, tiles) + window(0, 0.25, front)
    else:
        top = roof(depth, depth * 0.45, width, tiles).turned(y=90)
    return walls + top.moved(y=height) + block(0.5, 1.7, 0.5, DARK_STONE, width * 0.28, height, depth * 0.12)


def flag(colour=GOLD):
    return post(0.05, 1.3, TIMBER, 5) + plate([(0, 0.7), (1, 1), (0, 1.3)], 0.05, colour)


def tower(radius, height, pennant=True):
    shaft = lathe([(radius * 1.12, 0), (radius, 0.8), (radius, height - 0.7), (radius * 1.2, height - 0.4),
                   (radius * 1.2, height)], STONE, 12).smoothed(0.5).shaded(0.8)
    spire = lathe([(radius * 1.4, 0), (radius * 0.6, radius * 1.1), (0, radius * 2.5)], BLUE_SLATE, 12).smoothed(0.4)
    shape = shaft + spire.moved(y=height) + arch(0.3, 0.8, WINDOW, 0.2).moved(0, height * 0.5, -radius * 0.95)
    return shape + flag().moved(y=height + radius * 2.3) if pennant else shape


def wall(length, height=2.0, thickness=0.9):
    """A stretch of battlements along x."""
    merlons = [block(0.5, 0.4, thickness, STONE, x, height) for x in np.arange(0.5, length, 1) - length / 2]
    return block(length, height, thickness, STONE).shaded(0.75) + join(merlons)


def keep(width, depth):
    x, z = width / 2 - 1, depth / 2 - 1
    banner = plate([(-0.35, 0.3), (0, 0), (0.35, 0.3), (0.35, 1.5), (-0.35, 1.5)], 0.1, BLUE_SLATE)
    gate = arch(2.0, 2.2, DARK_STONE, 0.3) + arch(1.5, 1.9, TIMBER, 0.4) + block(0.06, 1.85, 0.44, IRON)
    hall = (block(4.4, 4.0, 2.8, STONE).shaded(0.8) + roof(2.8, 1.5, 4.4, BLUE_SLATE, STONE).turned(y=90).moved(y=4)
            + join(arch(0.45, 0.9, WINDOW).moved(at, 2.7, -1.4) for at in (-1.3, 0, 1.3)))
    return join([
        wall(2 * x, 2.5).moved(z=-z), wall(2 * z, 2.5).turned(y=90).moved(x).paired(), wall(2 * x, 2.5).moved(z=z),
        block(2 * x, 2.1, 2 * z, DARK_STONE), gate.moved(z=-z - 0.45), hall.moved(z=z - 1.3),
        (banner + ball(0.16, GOLD, 6).moved(0, 0.9, -0.05)).moved(1.8, 0.7, -z - 0.48).paired(),
        *(tower(0.95, 3.2).moved(side * x, 0, -z) + tower(0.95, 4.0).moved(side * x, 0, z) for side in (-1, 1))])


def log(length):
    """Lies along z."""
    upright = post(0.26, length, BARK) + post(0.2, length + 0.04, CUT_WOOD).moved(y=-0.02)
    return upright.moved(y=-length / 2).turned(90)


def log_pile(length, rows=3):
    return join(log(length).moved((i - (count - 1) / 2) * 0.52, 0.26 + (rows - count) * 0.44)
                for count in range(1, rows + 1) for i in range(count))


def stone_pile():
    spots = [(-0.36, 0, 0), (0.36, 0, 0.05), (0, 0, 0.62), (0, 0.46, 0.1)]
    return join(block(0.64, 0.45, 0.55, STONE).shaded(0.8).turned(y=i * 9).moved(*at) for i, at in enumerate(spots))


def barrel():
    return (lathe([(0.27, 0), (0.35, 0.4), (0.27, 0.8)], PLANK, 8) + post(0.335, 0.07, IRON).moved(y=0.16)
            + post(0.335, 0.07, IRON).moved(y=0.56))


def sawmill(width, depth):
    shed = house(width - 2.4, depth - 0.8, THATCH, 1.9, gable_first=True)
    return shed.moved(-0.95, 0, 0.1) + log_pile(depth - 1).moved(width / 2 - 0.9)


def rock(size, seed):
    turn = np.random.default_rng(seed).uniform(0, 360, 3)
    return ball(1, DARK_STONE, 6).turned(*turn).scaled(size, size * 0.85, size * 0.8).shaded(0.6).moved(y=size * 0.3)


def crane(height):
    brace = box(1.5, 0.14, 0.14, PLANK).turned(z=-42).moved(-0.55, height - 0.5)
    jib = block(2.4, 0.18, 0.18, PLANK, -0.8, height) + brace
    load = block(0.05, 1.0, 0.05, IRON, -1.8, height - 1) + block(0.6, 0.42, 0.5, STONE, -1.8, height - 1.4)
    return block(0.26, height + 0.3, 0.26, TIMBER) + jib + load


def quarry(width, depth):
    rocks = [(-0.9, 0.6, 1.7), (1.0, 0.9, 1.3), (-1.6, -0.8, 0.8), (0.1, -0.3, 0.9)]
    return (join(rock(size, seed).moved(x, 0, z) for seed, (x, z, size) in enumerate(rocks))
            + stone_pile().moved(width / 2 - 1.4, 0, 0.5 - depth / 2) + crane(2.9).moved(width / 2 - 0.4, 0, -0.4))


def site(width, depth):
    """A hall whose walls are half built, inside its scaffold."""
    w, d = width - 1.2, depth - 1.2
    steps = [block(w / 4, height, 0.4, STONE, (i - 1.5) * w / 4, 0, d / 2)
             for i, height in enumerate((2.2, 2.2, 1.7, 1.2))]
    walls = join(steps + [block(0.4, 1.7, d, STONE, -w / 2), block(0.4, 0.8, d, STONE, w / 2),
                          block(w / 3, 0.7, 0.4, STONE, w / 3, 0, -d / 2).paired()]).shaded(0.75)
    rafter = box(d * 0.72, 0.15, 0.15, PLANK).turned(z=-36).moved(d * 0.29, 3.0).paired().turned(y=90)
    rafters = join(rafter.moved(x) for x in np.linspace(-w / 2, 0, 3)) + block(w / 2, 0.16, 0.16, PLANK, -w / 4, 3.5)
    return join([block(w + 0.6, 0.15, d + 0.6, PLANK), walls, timber_frame(w + 0.6, 2.5, d + 0.6, BARK), rafters,
                 stone_pile().scaled(0.8).moved(0.4, 0.15),
                 crane(3.6).turned(y=-25).moved(w / 2 + 0.3, 0, d / 2 + 0.3)])


def well(_width, _depth):
    ring = lathe([(0.85, 0), (0.85, 0.7), (0.62, 0.7), (0.62, 0.4)], STONE, 10).shaded(0.75)
    frame = block(0.14, 2.1, 0.14, TIMBER, 0.74).paired() + log(1.5).scaled(0.5, 0.5, 1).turned(y=90).moved(y=1.5)
    cover = roof(0.7, 0.35, 1.3, RED_TILE, TIMBER, 2).turned(y=90).moved(y=2.1)
    return ring + post(0.63, 0.55, WATER, 10) + frame + cover


def windmill(_width, _depth):
    body = lathe([(1.4, 0), (0.95, 3.2)], PLASTER, 8).shaded(0.8) + post(1.45, 0.4, DARK_STONE)
    return body + cone(1.25, 1.4, RED_TILE, 8).moved(y=3.2) + arch(0.7, 1.2, TIMBER, 0.5).moved(z=-1.15)


def sails():
    """Turn about z."""
    sail = block(0.1, 2.3, 0.1, TIMBER) + block(0.62, 1.6, 0.05, "#ffffff", 0.34, 0.65)
    return join(sail.turned(z=angle) for angle in range(0, 360, 90)) + box(0.3, 0.3, 0.9, TIMBER).moved(z=0.3)


def wheat(width, depth):
    generator = np.random.default_rng(3)
    sheaves = [lathe([(0.12, 0), (0.26, 0.55), (0, 0.85)], THATCH, 5).shaded(0.7).scaled(generator.uniform(0.85, 1.1))
               .turned(y=generator.uniform(0, 72)).moved(x - width / 2, 0, z - depth / 2)
               for x in np.arange(0.4, width - 0.2, 0.42) for z in np.arange(0.5, depth, 0.75)]
    return join(sheaves) + block(width - 0.2, 0.06, depth - 0.2, BARK)


def stall(width, depth, cloth):
    stripes = 5
    awning = join(box((width - 0.3) / stripes, 0.07, depth - 0.5, "#ffffff" if i % 2 else cloth)
                  .moved((i - 2) * (width - 0.3) / stripes) for i in range(stripes))
    wares = join(ball(0.2, colour, 6).moved((i - 2) * 0.42, 0.8, -0.55)
                 for i, colour in enumerate((RED_TILE, RED_TILE, LEAVES[1], GOLD, GOLD)))
    return join([awning.turned(-16).moved(0, 1.9, 0.3), timber_frame(width - 0.6, 1.7, depth - 1).moved(z=0.25), wares,
                 block(width - 0.6, 0.65, 0.7, PLANK, z=-0.5).shaded()])


def fence(length):
    """Runs along x."""
    posts = [block(0.16, 0.8, 0.16, TIMBER, x) for x in np.linspace(-length / 2, length / 2, round(length) + 1)]
    return join(posts) + block(length, 0.1, 0.07, PLANK, y=0.25) + block(length, 0.1, 0.07, PLANK, y=0.55)


def straw_man():
    return join([post(0.07, 1.2, TIMBER, 5), block(1.0, 0.12, 0.12, TIMBER, y=1.05),
                 ball(0.22, PLASTER, 8).moved(y=1.5),
                 lathe([(0.2, 0.55), (0.3, 0.9), (0.22, 1.3)], THATCH, 8), post(0.3, 0.1, RED_TILE).moved(y=0.8)])


def straw_men(width, _depth):
    row = join(straw_man().moved(x, 0, -0.1) for x in np.arange(1, width, 2) - width / 2)
    return row + fence(width - 0.4).moved(z=0.4)


def tree(seed):
    generator = np.random.default_rng(seed)
    leaves = LEAVES[seed % len(LEAVES)]
    if seed % 3 == 2:
        crown = join(cone(1.25 - i * 0.3, 1.6, leaves, 7).moved(y=0.7 + i * 0.8) for i in range(3))
    else:
        lobes = [(0, 2.3, 0, 1.05), (0.65, 1.7, -0.2, 0.75), (-0.6, 1.75, -0.25, 0.8)]
        crown = join(ball(radius, leaves, 8).moved(x, y, z) for x, y, z, radius in lobes)
    whole = lathe([(0.28, 0), (0.16, 1.6)], BARK, 6) + crown.shaded(0.65)
    return whole.scaled(generator.uniform(0.85, 1.15)).turned(y=generator.uniform(-50, 50))
