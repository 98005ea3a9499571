"""Where things are. The way leads along +z, over two rocks that stand in the mist; points are (x, z)."""

# Convex, and clockwise when seen from above.
NEAR_ROCK = [(-6, 13), (7.5, 13), (8, 6), (5.5, -5), (0, -8), (-5.5, -5), (-7.5, 5)]
FAR_ROCK = [(7.5, 25), (-7, 25), (-10, 32), (-11, 46), (-6, 58), (6, 58), (11, 46), (10, 32)]
MIST_HEIGHT = -2.6

START = (0, -1)
ARCH_Z = 5
BRIDGE_HALF_WIDTH, BRIDGE_END_Z = 1.6, 16.4
FERRY_X, FERRY_HALF_WIDTH, FERRY_FROM_Z, FERRY_TO_Z = 5, 1.6, 14.65, 23.35
LANDING = (FERRY_X, 25.9)
MEETING = (0, 34)
LAIR, OGRE_POST = (0, 47.5), (0, 41)
GATE_Z = 45

# Low walls that keep the knight on the rocks. They leave the two docks and the bridge open.
PARAPETS = [[(6.6, 13), *NEAR_ROCK[1:], NEAR_ROCK[0], (-1.6, 13), (-1.6, BRIDGE_END_Z)],
            [(1.6, BRIDGE_END_Z), (1.6, 13), (3.4, 13)],
            [(3.4, 25), (-7, 25), (-10, 32), (-10.9, GATE_Z)],
            [(6.6, 25), (7.5, 25), (10, 32), (10.9, GATE_Z)]]
ROADS = [[(0, -7), (0, 13)], [(1.5, 8.5), (4.4, 10.6), (5, 12.6)], [(5, 25.4), (4.2, 28), (1, 31.5)],
         [(0, 25.5), (0, 31)], [(0, 42), (0, 56)]]
YARD_CENTRE, YARD_RADIUS = (0, 37.2), 5.6

PINES = [(-5.2, 1.5, 1.0), (-4, -4, 0.8), (5.6, 2.4, 1.15), (-5.6, 9.6, 1.2), (3.9, -3.8, 0.7), (-8, 33, 1.25),
         (-5.6, 27.6, 0.85), (8.7, 40, 1.2), (-8.8, 41, 1.0), (-5, 51, 1.6), (5.4, 52, 1.8), (8.4, 48, 1.3)]  # and size
COLUMNS = [(-6.3, 35, 3.2), (6.3, 35, 1.3), (-6, 39.8, 1.7), (6, 39.8, 3.6)]  # and height
BRAZIERS = [(-2.6, 12), (2.6, 12), (-3.4, 42.6), (3.4, 42.6)]
BRAZIER_HEIGHT = 1.35
