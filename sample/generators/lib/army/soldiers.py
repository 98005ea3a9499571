"""The figures of the armies: the kingdom's five arms, in a livery that can be repainted, and the wild folk."""

from ..figures import (DARK_LEATHER, DARK_WOOD, GOLD, HAIR, IRON, LEATHER, LINEN, STEEL, WOOD, Outfit, Pose, astride,
                       cap, gait, horse, keyed, lunge, person, stand, wave)
from ..solids import BALL, BELL, BOX, DOME, ROD, SPIKE, Paint

LIVERY = Paint(58, 122, 232)
RED_LIVERY = {LIVERY: Paint(222, 58, 50)}

BAY = Paint(160, 98, 54)
WHITE_COAT = Paint(246, 244, 238)
FUR = Paint(122, 92, 66)
TAN = Paint(228, 158, 108)
GINGER = Paint(214, 98, 36)
STONE = Paint(150, 148, 146)
VIOLET = Paint(140, 84, 200)
SPIRIT = Paint(130, 255, 226, 1)

STRIKE_PHASE = 0.5  # of the "fight" loop: blows land and shots leave here
STRIDES = {"move": 0.2, "run": 0.28}


def _swing(state, phase):
    """A pose and the pitch of the weapon in its right hand: an overhead blow in a fight, else carried upright."""
    if state != "fight":
        return gait(state, phase), 24
    hand = keyed(phase, (0.24, 0.2, 0.12), (0.25, 0.52, -0.06), (0.12, 0.26, 0.3), (0.16, 0.12, 0.22))
    return lunge(keyed(phase, 0, -1, 1, 0.5))._replace(right_hand=hand), keyed(phase, 20, -55, 80, 95)


def _sword(hand, length=0.46):
    hand.add(BOX, (0, 0.06, 0), (0.075, 0.016, 0.022), GOLD)
    hand.add(DOME, (0, 0.07 + length / 2, 0), (0.04, length / 2, 0.028), STEEL)


def _shield(hand, face, rim):
    shield = hand.at((-0.03, 0.06, 0.05), pitch=76, yaw=-38)
    shield.add(ROD, (0, 0, 0), (0.17, 0.016, 0.2), rim)
    shield.add(BALL, (0, 0.016, 0), (0.148, 0.03, 0.176), face)
    shield.add(BALL, (0, 0.04, 0), 0.042, rim)


def _plumed_helmet(head):
    cap(head, STEEL)
    head.add(BALL, (0, 0.21, -0.08), (0.035, 0.075, 0.13), LIVERY)


def infantry(root, state, phase):
    pose, pitch = _swing(state, phase)
    body = person(root, pose._replace(left_hand=(-0.19, 0.14, 0.15)), Outfit(tunic=LIVERY, sleeves=STEEL))
    _plumed_helmet(body.head)
    _sword(body.right_hand.at(pitch=pitch, roll=-8))
    _shield(body.left_hand, LIVERY, GOLD)


def _bow(body, pose, pull, loaded):
    """A bow in the left hand, facing where the archer faces, its string drawn back by `pull`."""
    bow = body.left_hand.at(yaw=-pose.twist, roll=-32, scale=1.2)
    for side in (-1, 1):
        bend, tip = (0, side * 0.2, -0.02), (0, side * 0.37, -0.14)
        bow.link((0, 0, 0.02), bend, 0.024, WOOD)
        bow.link(bend, tip, 0.02, WOOD)
        bow.link(tip, (0, 0, -0.14 - pull), 0.008, LINEN)
    if loaded:
        bow.link((0, 0.02, -0.14 - pull), (0, 0.02, 0.36 - pull), 0.012, LINEN)


def _bowman(root, state, phase, outfit):
    pose, pull = gait(state, phase), 0
    pose = pose._replace(left_hand=(-0.24, 0.2, 0.26))
    if state == "fight":
        pull = 0.5 * phase if phase < STRIKE_PHASE else 0
        draw_hand = keyed(phase, (0.0, 0.3, 0.2), (0.12, 0.36, 0.13), (0.24, 0.38, 0.04), (0.2, 0.44, -0.1))
        pose = lunge(-0.8)._replace(twist=48, left_hand=(-0.33, 0.36, 0.22), right_hand=draw_hand)
    body = person(root, pose, outfit)
    _bow(body, pose, pull, state == "fight" and phase < STRIKE_PHASE)
    body.chest.link((-0.06, 0.08, -0.16), (0.1, 0.4, -0.18), 0.055, DARK_LEATHER)
    body.chest.link((0.1, 0.4, -0.18), (0.15, 0.51, -0.19), 0.045, LINEN)
    return body


def archer(root, state, phase):
    body = _bowman(root, state, phase, Outfit(tunic=LEATHER, sleeves=LIVERY, legs=Paint(96, 124, 70), hair=None))
    body.head.add(BALL, (0, 0.025, -0.045), 0.168, LIVERY)
    body.head.link((0, 0.08, -0.08), (0, 0.2, -0.28), 0.09, LIVERY, SPIKE)
    body.chest.add(DOME, (0, 0.33, -0.01), (0.2, 0.07, 0.16), LIVERY)


def cavalry(root, state, phase):
    fighting = state == "fight"
    thrust = keyed(phase, 0, -1, 1, 0.4) if fighting else 0
    saddle = horse(root, phase, STRIDES.get(state, 0), BAY, DARK_LEATHER, LIVERY, rear=max(-thrust, 0) * 16)
    pose = lunge(thrust) if fighting else stand(phase)
    pose = pose._replace(right_hand=(0.24, 0.15, 0.1 + thrust * 0.14), left_hand=(-0.2, 0.12, 0.14))
    body = person(saddle.at((0, 0.03, 0), scale=0.92), astride(pose), Outfit(tunic=LIVERY, sleeves=STEEL, legs=STEEL))
    _plumed_helmet(body.head)
    _shield(body.left_hand.at(scale=0.8), LIVERY, STEEL)
    lance = body.right_hand.at(pitch=78 if fighting else 22, yaw=-pose.twist)
    lance.link((0, -0.25, 0), (0, 0.8, 0), 0.02, WOOD)
    lance.link((0, 0.78, 0), (0, 0.98, 0), 0.038, STEEL, SPIKE)
    lance.link((0, 0.68, 0), (0.08, 0.66, -0.24), 0.06, LINEN, SPIKE)


def _banner(chest, phase):
    chest.link((-0.1, 0, -0.17), (-0.1, 1.15, -0.2), 0.018, DARK_WOOD)
    chest.add(BALL, (-0.1, 1.17, -0.2), 0.04, GOLD)
    cloth = chest.at((-0.1, 0.97, -0.2), yaw=22)
    for strip in range(3):
        cloth = cloth.at((0, 0, -0.13 if strip else 0), yaw=20 * wave(phase - strip * 0.3))
        cloth.add(BOX, (0, 0, -0.07), (0.012, 0.15 - strip * 0.02, 0.075), GOLD if strip == 1 else LIVERY)


def hero(root, state, phase):
    rear = keyed(phase, 6, 30, 8, 0) if state == "fight" else 0
    saddle = horse(root.at(scale=1.2), phase, STRIDES.get(state, 0), WHITE_COAT, Paint(206, 190, 160), LIVERY, rear)
    pose, pitch = _swing(state if state == "fight" else "idle", phase)
    body = person(saddle, astride(pose), Outfit(tunic=GOLD, sleeves=STEEL, legs=STEEL, hair=HAIR))
    body.head.add(ROD, (0, 0.13, -0.02), (0.125, 0.035, 0.125), GOLD)
    for point in range(6):
        body.head.at((0, 0.14, -0.02), yaw=point * 60).link((0, 0, 0.1), (0, 0.13, 0.13), 0.035, GOLD, SPIKE)
    cape = body.chest.at((0, 0.36, -0.1), pitch=28 + STRIDES.get(state, 0) * 110 + 6 * wave(phase * 2))
    cape.add(BELL, (0, -0.23, 0), (0.24, 0.24, 0.05), LIVERY)
    _banner(body.chest, phase)
    _sword(body.right_hand.at(pitch=pitch, roll=-14), 0.6)


def _wheel(hub, turn):
    wheel = hub.at(pitch=turn)
    wheel.link((-0.03, 0, 0), (0.03, 0, 0), 0.2, IRON)
    wheel.link((-0.036, 0, 0), (0.036, 0, 0), 0.165, DARK_WOOD)
    wheel.add(BOX, (0, 0, 0), (0.045, 0.165, 0.025), WOOD)
    wheel.add(BOX, (0, 0, 0), (0.045, 0.025, 0.165), WOOD)


def catapult(root, state, phase):
    rolling = state in STRIDES
    cart = root.at((0, 0.24 + (0.012 * wave(phase * 2) if rolling else 0), 0))
    for side in (-1, 1):
        x = side * 0.25
        cart.add(BOX, (x, 0, 0), (0.045, 0.05, 0.55), WOOD)
        cart.link((x, 0, 0.14), (x, 0.56, 0.14), 0.042, WOOD, BOX)
        cart.link((x, 0, 0.5), (x, 0.48, 0.16), 0.032, DARK_WOOD, BOX)
        for z in (-0.36, 0.36):
            _wheel(root.at((side * 0.34, 0.2, z)), phase * 90 if rolling else 0)
    for z in (-0.48, 0, 0.48):
        cart.add(BOX, (0, 0, z), (0.25, 0.04, 0.045), DARK_WOOD)
    cart.link((-0.3, 0.54, 0.14), (0.3, 0.54, 0.14), 0.062, LIVERY)
    cart.at((0, 0.17, 0.46), pitch=-32).add(BOX, (0, 0, 0), (0.2, 0.15, 0.015), LIVERY)

    fighting = state == "fight"
    arm = cart.at((0, 0.06, 0.02), pitch=keyed(phase, -68, -74, -78, -45, 6, -4, -25, -50) if fighting else -66)
    arm.link((0, 0, 0), (0, 0.72, 0), 0.04, WOOD, BOX)
    arm.at((0, 0.8, 0), pitch=-90).add(DOME, (0, 0, 0), (0.14, 0.055, 0.14), DARK_WOOD)
    if not fighting or phase < STRIKE_PHASE:
        arm.add(BALL, (0, 0.8, 0.09), 0.1, STONE)


def _wild_head(body, beard):
    body.head.add(BALL, (0, -0.12, 0.085), (0.11, 0.11, 0.08), beard)
    body.chest.add(DOME, (0, 0.33, -0.04), (0.24, 0.08, 0.16), FUR)


def _horned_helmet(head, paint):
    cap(head, paint)
    for side in (-1, 1):
        head.link((side * 0.12, 0.1, 0), (side * 0.25, 0.16, 0), 0.042, LINEN)
        head.link((side * 0.235, 0.13, 0), (side * 0.28, 0.36, 0.02), 0.044, LINEN, SPIKE)


def _axeman(root, state, phase, helmet):
    pose, pitch = _swing(state, phase)
    body = person(root, pose, Outfit(tunic=TAN, skin=TAN, legs=FUR, hair=GINGER, girth=1.2))
    body.chest.add(BELL, (0, -0.02, 0), (0.235, 0.11, 0.2), FUR)
    _wild_head(body, GINGER)
    _horned_helmet(body.head, helmet)
    axe = body.right_hand.at(pitch=pitch, yaw=25, roll=-12)
    axe.link((0, -0.1, 0), (0, 0.5, 0), 0.024, DARK_WOOD)
    axe.add(BALL, (0, 0.4, 0.1), (0.024, 0.13, 0.11), STEEL)
    return body


def raider(root, state, phase):
    _shield(_axeman(root, state, phase, IRON).left_hand.at(scale=0.85), WOOD, IRON)


def chieftain(root, state, phase):
    body = _axeman(root.at(scale=1.55), state, phase, GOLD)
    body.chest.at((0, 0.36, -0.14), pitch=14).add(BELL, (0, -0.27, 0), (0.28, 0.28, 0.06), Paint(128, 36, 36))


def hunter(root, state, phase):
    body = _bowman(root, state, phase, Outfit(tunic=FUR, sleeves=TAN, skin=TAN, legs=TAN, hair=None))
    _wild_head(body, DARK_LEATHER)
    body.head.add(BALL, (0, 0.13, -0.03), (0.04, 0.12, 0.16), GINGER)


def shaman(root, state, phase):
    pose = gait(state, phase)
    if state == "fight":
        height = keyed(phase, 0.2, 0.4, 0.55, 0.35)
        pose = Pose(left_hand=(-0.28, height, 0.12), right_hand=(0.26, height, 0.14), lean=8 - height * 30)
    body = person(root, pose, Outfit(tunic=VIOLET, belt=GOLD, hair=None, hem=0.27))
    body.head.add(BALL, (0, 0.025, -0.045), 0.168, VIOLET)
    body.head.add(BALL, (0, -0.14, 0.1), (0.08, 0.13, 0.06), LINEN)
    for side in (-1, 1):
        body.head.link((side * 0.08, 0.12, 0), (side * 0.24, 0.38, -0.03), 0.028, LINEN, SPIKE)
        body.head.link((side * 0.15, 0.23, 0), (side * 0.09, 0.38, 0.02), 0.022, LINEN, SPIKE)
    body.right_hand.link((0, -0.38, 0), (0.03, 0.55, 0.05), 0.022, DARK_WOOD)
    body.right_hand.add(BALL, (0.03, 0.6, 0.05), 0.075, SPIRIT)


def arrow(root):
    """Upright, with its middle at the origin."""
    root.link((0, -0.45, 0), (0, 0.35, 0), 0.02, WOOD)
    root.link((0, 0.3, 0), (0, 0.52, 0), 0.05, STEEL, SPIKE)
    root.add(BALL, (0, -0.38, 0), (0.06, 0.13, 0.02), LINEN)


def standard(root):
    root.link((0, 0, 0), (0, 1.7, 0), 0.035, DARK_WOOD)
    root.add(BALL, (0, 1.74, 0), 0.08, GOLD)
    cloth = root.at((0, 1.3, -0.05), pitch=25)
    cloth.link((-0.38, 0.3, 0), (0.38, 0.3, 0), 0.03, GOLD)
    cloth.add(BOX, (0, 0, 0), (0.32, 0.3, 0.01), LIVERY)
    cloth.at((0, -0.3, 0), roll=45).add(BOX, (0, 0, 0), (0.226, 0.226, 0.01), LIVERY)
    cloth.at((0, -0.08, -0.02), roll=45).add(BOX, (0, 0, 0), (0.12, 0.12, 0.01), GOLD)


def tent(root):
    root.link((0, 0, 0), (0, 2.3, 0), 1.15, Paint(206, 168, 118), SPIKE)
    root.link((0, 0.9, 0), (0, 1.1, 0), 0.91, Paint(150, 52, 44))
    root.at((0.25, 0, -0.86), pitch=16).add(DOME, (0, 0.42, 0), (0.34, 0.42, 0.26), DARK_LEATHER)
    for pole in range(4):
        root.at((0, 2.1, 0), yaw=20 + pole * 90).link((0, 0, -0.1), (0, 0.75, 0.3), 0.04, DARK_WOOD)
