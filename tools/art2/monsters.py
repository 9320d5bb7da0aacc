#!/usr/bin/env python3
"""Draws a picture for every monster of content/monsters.txt into
content/art/monsters/NN.png (90 x 100 pixels, colour 0 transparent).

The game draws a monster over the battle background with its top row at
screen row 15, so a monster that walks stands on row 97 or so of its
picture, and one that flies hangs higher. Every monster is built from shaded
shapes (paint.Figure) lit from the top left, with black outlines.

Monsters that share a body share a drawing function and differ in colours
and details. A monster number with no drawing of its own stops the script,
so a new line in monsters.txt cannot be forgotten.

Run: python3 tools/art2/monsters.py [--sheet /tmp/monsters.png] [--only 1,2,3]
"""

import math
import re
import sys

import colours as C
from paint import BLACK, CLEAR, ContactSheet, ContentPath, Figure, Hash, WriteIndexed

W, H = 90, 100
GROUND = 97

DRAWINGS = {}


def Draws(*numbers):
    def register(function):
        for number in numbers:
            DRAWINGS[number] = function
        return function

    return register


def Lift(lift, top=0.92):
    def texture(x, y, level):
        return lift + (top - lift) * level

    return texture


def Fur(lift=0.15, seed=0, amount=0.22):
    """Short strokes of fur: pixels sunk in little slanted runs."""

    def texture(x, y, level):
        level = lift + (0.92 - lift) * level
        # Short strands slanting down to the left, scattered.
        if (x - y) % 3 == 0 and Hash((x - y) // 3, (x + y) // 6, seed) < 0.35:
            level -= amount
        return level

    return texture


def Scales(lift=0.15, size=4, amount=0.25):
    def texture(x, y, level):
        level = lift + (0.92 - lift) * level
        row = y // size
        u = (x + (size // 2) * (row % 2)) % size
        v = y % size
        if v == size - 1 or (v == size - 2 and u in (0, size - 1)):
            level -= amount
        return level

    return texture


def Bands(period, width, amount=0.3, lift=0.15, axis=1):
    def texture(x, y, level):
        level = lift + (0.92 - lift) * level
        if ((y if axis == 1 else x) % period) < width:
            level -= amount
        return level

    return texture


# ----------------------------------------------------------------- details


def Eye(f, x, y, r=2.0, iris=None, glow=None, pupil=BLACK, lid=None, group=None):
    """An eye: a white (or glowing) ball with a pupil looking a little to the
    left, towards the party, and a glint."""
    if glow is not None:
        g = f.Ball(x, y, r, r * 0.9, glow, group=group, texture=Lift(0.5, 1.0))
        f.Dot(x - r * 0.35, y - r * 0.35, glow[-1])
        return g
    g = f.Ball(x, y, r, r * 0.9, [25, 29, 31], group=group, texture=Lift(0.5, 1.0))
    px = x - r * 0.35
    if iris is not None and r >= 2:
        f.Dots([(px, y), (px - 1, y), (px, y + 1), (px - 1, y + 1)], iris)
    f.Dot(px, y, pupil)
    if lid is not None:
        f.Line(x - r, y - r * 0.6, x + r, y - r * 0.9, lid)
    return g


def Fangs(f, x0, x1, y, length=3, colour=None, down=True, step=3):
    colour = colour or [28, 30, 31]
    g = f.NewGroup()
    for x in range(int(x0), int(x1) + 1, step):
        tip = y + length if down else y - length
        f.Horn((x, y), (x, tip), 1.0, colour, group=g)
    return g


def Claws(f, x, y, count=3, length=4, spread=2.5, colour=None, angle=90.0):
    colour = colour or C.BONE
    g = f.NewGroup()
    for k in range(count):
        a = math.radians(angle + (k - (count - 1) / 2) * 22)
        bx = x + (k - (count - 1) / 2) * spread
        f.Horn((bx, y), (bx + math.cos(a) * length, y + math.sin(a) * length), 1.1, colour, group=g)
    return g


def Shadow(f, cx, width, y=GROUND + 1):
    """A flat pool of shade under a standing monster, drawn first so that it
    sits behind the feet."""
    g = f.NewGroup(lines=False)
    f.Ball(cx, y, width, 2.2, [17, 18], group=g, texture=lambda x, yy, l: 0.2)
    return g


def BatWing(f, shoulder, tips, ramp, bone, flip=False):
    """A leathery wing: a fan of bony fingers from the shoulder with skin
    stretched between them, scalloped along the trailing edge."""
    sx, sy = shoulder
    g = f.NewGroup()
    points = [shoulder] + list(tips)
    # The skin: triangles between neighbouring fingers, sagging between tips.
    for (ax, ay), (bx, by) in zip(tips, tips[1:]):
        mx, my = (ax + bx) / 2, (ay + by) / 2
        sag = 0.35
        ix, iy = mx + (sx - mx) * sag, my + (sy - my) * sag
        f.Poly([(sx, sy), (ax, ay), (ix, iy), (bx, by)], ramp, group=g, tilt=(0.4 if flip else -0.4, -0.2),
               texture=Lift(0.1, 0.8))
    bones = f.NewGroup()
    for tx, ty in tips:
        f.Capsule(sx, sy, tx, ty, 1.3, 0.5, bone, group=bones)
    del points
    return g


def FeatherWing(f, shoulder, tip, rows, ramp, flip=False, length=None):
    """A bird's wing: a fan of long flight feathers hanging from the arm that
    runs from the shoulder to the tip, pointing down near the body and along
    the arm at the tip, with a band of small coverts along the arm."""
    sx, sy = shoulder
    tx, ty = tip
    side = 1 if flip else -1
    armAngle = math.atan2(ty - sy, tx - sx)
    down = math.pi / 2 - side * 0.35
    roots, ends = [], []
    for k in range(rows + 1):
        t = k / rows
        bx, by = sx + (tx - sx) * t, sy + (ty - sy) * t
        turn = t ** 1.5
        dx = math.cos(down) * (1 - turn) + math.cos(armAngle) * turn
        dy = math.sin(down) * (1 - turn) + math.sin(armAngle) * turn
        norm = math.hypot(dx, dy) or 1.0
        feather = (length or 18) * (0.75 + 0.45 * t)
        roots.append((bx, by))
        ends.append((bx + dx / norm * feather, by + dy / norm * feather))
    g = f.NewGroup()
    for k in range(rows):
        (ax, ay), (bx, by) = roots[k], roots[k + 1]
        (ex, ey), (fx, fy) = ends[k], ends[k + 1]
        f.Poly([(ax, ay), (bx, by), (fx, fy), ((ex + fx) / 2 + (ey - fy) * 0.15, (ey + fy) / 2 + (fx - ex) * 0.15 * side),
                (ex, ey)], ramp, group=g, tilt=(-0.2 * side, -0.3), texture=Lift(0.1, 0.8))
    for (bx, by), (ex, ey) in zip(roots[1:-1], ends[1:-1]):
        f.Line(bx, by, ex, ey, ramp[0], group=g)
    coverts = f.Capsule(sx, sy, tx, ty, 6, 3, ramp, texture=Fur(0.3, 3, 0.2))
    f.Ball(tx, ty, 3.2, 3.2, ramp, group=coverts)
    return coverts


# ----------------------------------------------------------------- monsters


@Draws(1)
def GreenOoze(f):
    ramp = [192, 120, 2, 48, 10, 72, 96]
    Shadow(f, 45, 30)
    body = f.Shape(lambda x, y: ((x - 45) / 32) ** 2 + ((y - 78) / 26) ** 2 <= 1 and y <= GROUND,
                   lambda x, y: ((x - 45) / 32, (y - 78) / 26, max(0.1, 1 - ((x - 45) / 32) ** 2 - ((y - 78) / 26) ** 2)),
                   ramp, bounds=(12, 50, 78, GROUND), texture=Lift(0.15))
    # A drip at each side and a lump on top.
    f.Ball(45, 52, 7, 6, ramp, group=body)
    f.Capsule(16, 84, 14, 93, 3, 2, ramp, group=body)
    f.Capsule(73, 82, 76, 92, 3, 2.5, ramp, group=body)
    for x, y in ((30, 64), (29, 65), (31, 63), (42, 50), (57, 70)):
        f.Dot(x, y, 31)
    Eye(f, 35, 72, 4.5)
    Eye(f, 54, 72, 4.5)
    g = f.NewGroup()
    f.Poly([(36, 84), (54, 84), (50, 89), (40, 89)], [184, 112], group=g, flat=0.2)
    for x in (40, 44, 48):
        f.Dot(x, 84, 31, g)


@Draws(2)
def FieldRat(f):
    fur = [17, 210, 234, 162, 163, 91]
    pink = [208, 160, 88, 89]
    Shadow(f, 48, 30)
    f.Chain([(70, 88), (80, 80), (86, 66), (82, 56)], [2.2, 1.8, 1.4, 0.8], pink, texture=Bands(3, 1, 0.15))
    legs = f.NewGroup()
    f.Chain([(60, 86), (62, 94), (58, 96)], [4, 2.5, 2], fur, group=legs)
    body = f.Ball(52, 78, 22, 16, fur, texture=Fur(0.15, 1))
    f.Ball(58, 86, 10, 9, fur, group=body, texture=Fur(0.15, 1))
    f.Chain([(38, 86), (36, 94), (32, 96)], [4, 2.5, 2], fur)
    f.Ball(28, 70, 13, 11, fur, texture=Fur(0.2, 2))
    f.Poly([(20, 63), (6, 76), (8, 80), (22, 80)], fur, round_=0.5, texture=Fur(0.2, 2))
    f.Ball(7, 77, 2.5, 2.2, pink)
    ear = f.Ball(36, 58, 7, 8, fur)
    f.Ball(36, 59, 4.5, 5.5, pink, group=ear, texture=Lift(0.3))
    Eye(f, 22, 68, 2.2, glow=[184, 112, 40])
    Fangs(f, 11, 14, 80, 3, step=3)
    for dy in (-2, 0, 2):
        f.Line(10, 76 + dy, 1, 73 + dy * 2, 163)


@Draws(3)
def Hornet(f):
    yellow = [188, 116, 44, 68, 92]
    black = [17, 18, 20, 22]
    wing = [128, 176, 56, 80, 31]
    g = f.NewGroup()
    for ax, ay, bx, by in ((36, 52, 28, 70), (44, 56, 42, 74), (52, 56, 58, 72)):
        f.Chain([(ax, ay), (bx, by), (bx - 3, by + 8)], [1.2, 1, 0.7], black, group=g)
    veins = lambda x, y, l: 0.55 + 0.4 * l - (0.35 if (x + 2 * y) % 9 == 0 else 0.0)
    w1 = f.Poly([(46, 40), (60, 14), (76, 8), (84, 12), (74, 24)], wing, round_=0.4, texture=veins)
    f.Poly([(48, 44), (70, 32), (84, 32), (78, 40)], wing, round_=0.4, texture=veins)
    del w1
    abdomen = f.Shape(lambda x, y: ((x - 62) / 15) ** 2 + ((y - 66) / 19) ** 2 <= 1,
                      lambda x, y: ((x - 62) / 15, (y - 66) / 19, 0.6), yellow, bounds=(46, 46, 78, 86),
                      texture=Bands(7, 3, 0.6))
    f.Horn((66, 83), (70, 95), 2.5, black)
    del abdomen
    f.Ball(44, 46, 11, 9, black + [68], texture=Lift(0.2))
    f.Ball(26, 40, 10, 10, yellow, texture=Lift(0.2))
    Eye(f, 21, 38, 4, glow=[17, 18, 21, 24])
    f.Horn((19, 31), (10, 18), 1, black, bend=-3)
    f.Horn((25, 31), (24, 16), 1, black, bend=3)
    f.Horn((22, 48), (17, 54), 1.6, black)
    f.Horn((28, 49), (30, 55), 1.6, black)


@Draws(4)
def Goblin(f):
    skin = C.GREEN_SKIN
    cloth = C.LEATHER
    Shadow(f, 45, 24)
    f.Chain([(38, 70), (36, 84), (34, 94)], [5, 4, 3.5], skin, texture=Lift(0.2))
    f.Chain([(52, 70), (55, 84), (57, 94)], [5, 4, 3.5], skin, texture=Lift(0.2))
    f.Ball(32, 95, 5, 3, skin)
    f.Ball(59, 95, 5, 3, skin)
    torso = f.Poly([(30, 50), (60, 50), (58, 76), (32, 76)], cloth, round_=0.7, texture=Fur(0.15, 3, 0.15))
    f.Poly([(30, 70), (60, 70), (62, 80), (56, 77), (50, 82), (44, 77), (38, 82), (33, 77), (28, 80)], cloth,
           group=torso, round_=0.5)
    f.Line(31, 67, 59, 67, C.BROWN[0])
    # His left arm hangs with a fist; his right raises a knotted club.
    f.Chain([(31, 53), (24, 64), (22, 74)], [4.5, 3.8, 3.2], skin, texture=Lift(0.2))
    f.Ball(22, 76, 4, 4, skin)
    club = f.NewGroup()
    f.Chain([(64, 58), (70, 40), (74, 18)], [2.2, 3.5, 6], C.WOOD, group=club, texture=Fur(0.2, 5))
    for x, y in ((71, 25), (77, 20), (72, 14)):
        f.Ball(x, y, 2, 2, C.WOOD, group=club)
    f.Chain([(59, 53), (66, 56), (66, 62)], [4.5, 3.8, 3.2], skin, texture=Lift(0.2))
    f.Ball(65, 60, 4, 4, skin)
    f.Tri((26, 34), (8, 26), (27, 41), skin, tilt=(-0.3, -0.5))
    f.Tri((64, 34), (82, 26), (63, 41), skin, tilt=(0.4, -0.2))
    head = f.Ball(45, 38, 16, 14, skin, texture=Lift(0.2))
    f.Ball(40, 43, 4, 5, skin, group=head)
    Eye(f, 37, 36, 3.2, glow=[44, 68, 92])
    Eye(f, 53, 36, 3.2, glow=[44, 68, 92])
    f.Line(32, 31, 40, 33, BLACK)
    f.Line(50, 33, 58, 31, BLACK)
    g = f.NewGroup()
    f.Poly([(36, 45), (56, 45), (53, 49), (39, 49)], [17, 184], group=g, flat=0.2)
    Fangs(f, 39, 52, 45, 3, step=4)


@Draws(5)
def WildBoar(f):
    fur = [17, 186, 210, 114, 138, 162]
    Shadow(f, 46, 36)
    for x, y in ((62, 78), (32, 80)):
        f.Chain([(x + 4, y), (x + 5, y + 12), (x + 3, GROUND - 2)], [5, 3.5, 3], fur)
        f.Poly([(x, GROUND - 3), (x + 7, GROUND - 3), (x + 7, GROUND), (x, GROUND)], [17, 19, 21], flat=0.5)
    body = f.Ball(52, 66, 32, 20, fur, texture=Fur(0.12, 2, 0.25))
    for x in range(28, 80, 4):
        top = 66 - 20 * math.sqrt(max(0.0, 1 - ((x - 52) / 32) ** 2))
        f.Horn((x, top + 3), (x + 3, top - 5 + 2 * math.sin(x)), 1.6, [17, 19, 186], group=body)
    for x, y in ((74, 80), (44, 82)):
        f.Chain([(x, y), (x - 1, y + 8), (x, GROUND - 2)], [5.5, 4, 3.2], fur)
        f.Poly([(x - 4, GROUND - 3), (x + 4, GROUND - 3), (x + 4, GROUND), (x - 4, GROUND)], [17, 19, 21], flat=0.5)
    f.Chain([(84, 60), (88, 56), (86, 52)], [1.2, 1, 0.6], fur)
    head = f.Poly([(36, 50), (12, 66), (8, 76), (18, 84), (40, 80)], fur, round_=0.6, texture=Fur(0.15, 4))
    f.Ball(9, 75, 4.5, 6, [208, 160, 136, 88], group=head)
    f.Dot(8, 74, BLACK)
    f.Dot(8, 77, BLACK)
    f.Tri((30, 52), (34, 40), (38, 54), fur)
    Eye(f, 24, 64, 2.4, glow=[184, 112, 40])
    f.Line(20, 61, 28, 63, BLACK)
    f.Horn((16, 80), (8, 64), 2.2, C.BONE, bend=-3)
    f.Horn((22, 80), (17, 66), 1.8, C.BONE, bend=-2)


@Draws(6)
def CaveMole(f):
    fur = [17, 210, 234, 162, 163]
    pink = [208, 160, 88, 89, 31]
    Shadow(f, 45, 26)
    f.Ball(34, 93, 8, 5, fur)
    f.Ball(56, 93, 8, 5, fur)
    # A pear of velvet fur, head and body in one, with a long pink snout.
    dome = f.NewGroup()
    body = f.Shape(lambda x, y: abs(x - 45) <= PearHalf(y), lambda x, y: ((x - 45) / max(1.0, PearHalf(y) + 1),
                   (y - 62) / 40.0, 0.7), fur, bounds=(15, 24, 75, 96), texture=Fur(0.1, 1, 0.2))
    f.Ball(45, 38, 14, 13, fur, group=body, texture=Fur(0.1, 1, 0.2))
    f.Ball(45, 76, 14, 14, [234, 162, 163, 91], group=body, texture=Fur(0.2, 1, 0.15))
    del dome
    snout = f.Poly([(38, 40), (52, 40), (48, 52), (42, 52)], pink, round_=0.5, texture=Bands(3, 1, 0.12))
    f.Ball(45, 52, 4.5, 3.5, pink, group=snout)
    f.Dot(43, 52, BLACK)
    f.Dot(47, 52, BLACK)
    for x in (37, 53):
        f.Dot(x, 37, BLACK)
        f.Dot(x - 1, 36, 29)
    for side in (-1, 1):
        hx = 45 + side * 24
        f.Chain([(45 + side * 14, 58), (hx, 64)], [6, 5], fur, texture=Fur(0.15))
        f.Ball(hx + side * 2, 68, 7, 6, pink, texture=Lift(0.25))
        Claws(f, hx + side * 2, 73, 4, 6, 3, angle=90 - side * 20)


def PearHalf(y):
    """Half the width of the mole's pear shape at row y."""
    t = (y - 26) / 70.0
    if t < 0 or t > 1:
        return -1.0
    return 8 + 18 * math.sin(math.pi * min(1.0, t * 0.85 + 0.1)) ** 1.2 * (0.6 + 0.4 * t)


@Draws(7)
def BarrowBat(f):
    skin = [180, 204, 132, 156, 60]
    fur = [17, 204, 132, 156]
    bone = [17, 204, 132]
    BatWing(f, (38, 42), [(4, 22), (2, 44), (8, 62), (22, 66)], skin, bone)
    BatWing(f, (52, 42), [(86, 22), (88, 44), (82, 62), (68, 66)], skin, bone, flip=True)
    f.Horn((40, 66), (36, 78), 2.2, fur)
    f.Horn((50, 66), (54, 78), 2.2, fur)
    Claws(f, 36, 78, 3, 3, 2)
    Claws(f, 54, 78, 3, 3, 2)
    f.Ball(45, 54, 11, 14, fur, texture=Fur(0.15, 2))
    f.Tri((35, 34), (31, 14), (42, 30), skin, tilt=(-0.4, -0.5))
    f.Tri((55, 34), (59, 14), (48, 30), skin, tilt=(0.4, -0.3))
    f.Ball(45, 37, 10, 9, fur, texture=Fur(0.2, 3))
    Eye(f, 41, 36, 2.2, glow=[112, 40, 12, 64])
    Eye(f, 49, 36, 2.2, glow=[112, 40, 12, 64])
    f.Ball(45, 41, 3, 2, skin)
    Fangs(f, 43, 47, 44, 3, step=4)


@Draws(8, 21)
def Imp(f, number):
    if number == 8:
        skin, wing, eye = [180, 204, 132, 156, 61], [17, 204, 132, 156], [120, 48, 10, 72]
        horn = C.BONE
    else:
        skin, wing, eye = C.STONE, [17, 224, 152, 175], [112, 40, 42, 43]
        horn = [17, 19, 22, 25]
    Shadow(f, 45, 20)
    BatWing(f, (40, 42), [(8, 18), (6, 38), (14, 54)], wing, wing[:2])
    BatWing(f, (50, 42), [(82, 18), (84, 38), (76, 54)], wing, wing[:2], flip=True)
    f.Chain([(56, 78), (70, 84), (78, 74), (80, 64)], [2, 1.6, 1.2, 1], skin)
    f.Tri((76, 62), (84, 58), (82, 68), skin)
    f.Chain([(38, 70), (30, 80), (36, 94)], [5, 3.5, 3], skin, texture=Lift(0.2))
    f.Chain([(52, 70), (60, 80), (54, 94)], [5, 3.5, 3], skin, texture=Lift(0.2))
    Claws(f, 36, 94, 3, 3, 2, angle=150)
    Claws(f, 54, 94, 3, 3, 2, angle=30)
    f.Ball(45, 60, 13, 15, skin, texture=Lift(0.15))
    f.Chain([(34, 52), (26, 62), (30, 70)], [3.5, 3, 2.5], skin)
    f.Chain([(56, 52), (64, 62), (60, 70)], [3.5, 3, 2.5], skin)
    Claws(f, 30, 71, 3, 3, 2)
    Claws(f, 60, 71, 3, 3, 2)
    f.Horn((37, 28), (26, 14), 2.6, horn, bend=-4)
    f.Horn((53, 28), (64, 14), 2.6, horn, bend=4)
    f.Tri((33, 36), (22, 30), (34, 42), skin)
    f.Tri((57, 36), (68, 30), (56, 42), skin)
    f.Ball(45, 37, 12, 11, skin, texture=Lift(0.2))
    Eye(f, 40, 36, 2.6, glow=eye)
    Eye(f, 50, 36, 2.6, glow=eye)
    f.Line(36, 32, 42, 34, BLACK)
    f.Line(48, 34, 54, 32, BLACK)
    g = f.NewGroup()
    f.Poly([(38, 42), (52, 42), (49, 46), (41, 46)], [17, 184], group=g, flat=0.2)
    Fangs(f, 40, 50, 42, 2, step=5)


@Draws(9, 36)
def Wolf(f, number):
    if number == 9:
        fur, belly, eye = [17, 200, 224, 152, 175, 103], [152, 175, 103, 31], [44, 68, 92]
    else:
        fur, belly, eye = [224, 152, 175, 103, 102, 31], [175, 103, 31], [54, 78, 102]
    Shadow(f, 46, 36)
    # The far legs, the tail, the body, then the near legs and the head.
    f.Chain([(68, 66), (74, 78), (70, 88), (69, GROUND - 2)], [7, 3.5, 2.8, 2.6], fur, texture=Fur(0.05))
    f.Ball(67, GROUND - 1, 3.5, 2, fur)
    f.Chain([(36, 68), (37, 82), (36, GROUND - 2)], [6, 3.2, 2.8], fur, texture=Fur(0.05))
    f.Ball(34, GROUND - 1, 3.5, 2, fur)
    f.Chain([(74, 58), (82, 50), (87, 38), (86, 30)], [4.5, 6, 5, 2], fur, texture=Fur(0.15, 2))
    body = f.Ball(54, 62, 24, 13, fur, texture=Fur(0.12, 1))
    f.Ball(56, 70, 15, 6, belly, group=body, texture=Fur(0.2, 1))
    for points, radii in (([(74, 64), (80, 78), (76, 88), (75, GROUND - 2)], [9, 4, 3.2, 3]),
                          ([(44, 68), (42, 82), (41, GROUND - 2)], [7, 3.8, 3.2])):
        f.Chain(points, radii, fur, texture=Fur(0.1))
        x = points[-1][0]
        f.Ball(x - 3, GROUND - 1, 4.5, 2.5, fur)
        Claws(f, x - 7, GROUND - 1, 3, 2, 1.6, angle=170)
    # The ruff of the neck, the skull and a long snout, jaws apart.
    neck = f.Ball(34, 58, 13, 14, fur, texture=Fur(0.15, 3))
    for k in range(3):
        f.Tri((26 + k * 6, 68), (34 + k * 6, 68), (28 + k * 6, 76), fur, group=neck, tilt=(0, 0.3))
    head = f.Ball(24, 48, 11, 9, fur, texture=Fur(0.2, 4))
    f.Poly([(18, 42), (2, 50), (2, 54), (20, 56)], fur, group=head, round_=0.5, texture=Fur(0.2, 4))
    f.Ball(3, 51, 2.4, 2.2, [17, 18, 20])
    jaw = f.Poly([(4, 57), (22, 56), (22, 62), (8, 61)], fur, round_=0.4)
    mouth = f.NewGroup()
    f.Poly([(4, 55), (21, 55), (21, 58), (6, 58)], [184, 112], group=mouth, flat=0.3)
    Fangs(f, 6, 16, 55, 2, step=4)
    del jaw
    f.Tri((22, 40), (26, 26), (32, 42), fur, tilt=(-0.3, -0.6))
    f.Tri((16, 41), (16, 28), (24, 40), fur, tilt=(-0.4, -0.5))
    Eye(f, 17, 46, 2.2, glow=eye)
    f.Line(12, 43, 21, 44, BLACK)


# ---------------------------------------------------------------- humanoids


class Body:
    """The joints of a figure seen from the front, from its height and
    bulk. Arms are given per figure as (elbow, hand) pairs."""

    def __init__(self, cx=45.0, top=8.0, ground=GROUND, bulk=1.0, head=7.0):
        self.cx, self.top, self.ground, self.bulk, self.headR = cx, top, ground, bulk, head
        h = ground - top
        self.head = (cx, top + head)
        self.neck = (cx, top + 2 * head + 1)
        self.shoulderY = top + 2 * head + 0.06 * h
        self.shoulderL = (cx - 11 * bulk, self.shoulderY)
        self.shoulderR = (cx + 11 * bulk, self.shoulderY)
        self.waistY = top + 0.5 * h
        self.hipY = top + 0.56 * h
        self.kneeY = top + 0.76 * h
        self.hipL = (cx - 6 * bulk, self.hipY)
        self.hipR = (cx + 6 * bulk, self.hipY)


def Legs(f, b, ramp, boots=None, spread=1.0, width=None, texture=None, kneeOut=1.0):
    r = width or 4.2 * b.bulk
    for side in (-1, 1):
        hip = (b.cx + side * 6 * b.bulk, b.hipY)
        knee = (b.cx + side * (7 * b.bulk + 1.5 * kneeOut) * spread, b.kneeY)
        foot = (b.cx + side * (8 * b.bulk + 1) * spread, b.ground - 3)
        f.Chain([hip, knee, foot], [r * 1.15, r * 0.9, r * 0.75], ramp, texture=texture or Lift(0.15))
        if boots:
            f.Chain([(knee[0], (knee[1] + foot[1]) / 2 + 2), foot], [r * 0.85, r * 0.8], boots)
            f.Ball(foot[0] + side * 1.5, b.ground - 1.5, r * 1.0, 2.6, boots)


def Torso(f, b, ramp, waist=0.75, texture=None, drop=0.0):
    sl, sr = b.shoulderL, b.shoulderR
    wy = b.waistY + drop
    half = (sr[0] - sl[0]) / 2
    points = [(sl[0] - 1, sl[1] + 1), (sl[0] + 3, sl[1] - 3), (sr[0] - 3, sr[1] - 3), (sr[0] + 1, sr[1] + 1),
              (b.cx + half * waist, wy), (b.cx + half * (waist + 0.05), b.hipY + 2),
              (b.cx - half * (waist + 0.05), b.hipY + 2), (b.cx - half * waist, wy)]
    return f.Poly(points, ramp, round_=0.8, texture=texture or Lift(0.15))


def Robe(f, b, ramp, hem=None, flare=1.4, texture=None, ragged=False):
    """A long robe or skirt from the waist to the ground."""
    half = 9 * b.bulk
    hem = hem if hem is not None else b.ground
    points = [(b.cx - half * 0.9, b.waistY - 4), (b.cx + half * 0.9, b.waistY - 4)]
    right, left = b.cx + half * flare, b.cx - half * flare
    if ragged:
        n = 7
        edge = []
        for k in range(n + 1):
            x = right - (right - left) * k / n
            edge.append((x, hem - (4 if k % 2 else 0)))
        points += edge
    else:
        points += [(right, hem), (left, hem)]
    return f.Poly(points, ramp, round_=0.7, texture=texture or Lift(0.12))


def Arm(f, shoulder, elbow, hand, ramp, radius=3.6, handRamp=None, fist=None, texture=None):
    g = f.Chain([shoulder, elbow, hand], [radius * 1.1, radius * 0.9, radius * 0.8], ramp,
                texture=texture or Lift(0.15))
    if handRamp is not None:
        f.Ball(hand[0], hand[1] + 1, fist or radius, fist or radius, handRamp, texture=Lift(0.2))
    return g


def Sword(f, hand, tip, blade=C.STEEL, hilt=C.GOLD, width=2.2, guard=5.0):
    hx, hy = hand
    tx, ty = tip
    length = math.hypot(tx - hx, ty - hy) or 1
    ux, uy = (tx - hx) / length, (ty - hy) / length
    px, py = -uy, ux
    g = f.NewGroup()
    f.Poly([(hx + px * width, hy + py * width), (tx - ux * 4 + px * width, ty - uy * 4 + py * width), (tx, ty),
            (tx - ux * 4 - px * width, ty - uy * 4 - py * width), (hx - px * width, hy - py * width)], blade,
           group=g, tilt=(-0.2, -0.4))
    f.Line(hx + ux * 2, hy + uy * 2, tx - ux * 4, ty - uy * 4, blade[-1], group=g)
    f.Capsule(hx + px * guard, hy + py * guard, hx - px * guard, hy - py * guard, 1.2, 1.2, hilt)
    f.Capsule(hx - ux * 6, hy - uy * 6, hx, hy, 1.3, 1.3, C.LEATHER)
    f.Ball(hx - ux * 7, hy - uy * 7, 1.7, 1.7, hilt)
    return g


def Staff(f, bottom, top, ramp=C.WOOD, width=1.8, orb=None, orbR=4.0):
    f.Capsule(bottom[0], bottom[1], top[0], top[1], width, width * 0.9, ramp, texture=Fur(0.2, 7, 0.15))
    if orb:
        f.Ball(top[0], top[1] - orbR + 1, orbR, orbR, orb, texture=Lift(0.3, 1.0))
        f.Dot(top[0] - orbR * 0.4, top[1] - orbR * 1.3 + 1, orb[-1])


def Hood(f, cx, cy, r, ramp, peak=6):
    g = f.NewGroup()
    f.Ball(cx, cy, r + 3, r + 3, ramp, group=g, texture=Lift(0.1))
    f.Tri((cx - r + 1, cy - r), (cx, cy - r - peak - 3), (cx + r - 1, cy - r), ramp, group=g, tilt=(-0.2, -0.6))
    return g


def FaceHole(f, cx, cy, r, eyes, eyeY=0.0, eyeGap=3.0):
    """The dark inside of a hood with two glowing eyes."""
    f.Ball(cx, cy + 1, r, r + 0.5, [17, 18, 200], texture=lambda x, y, l: 0.1 + 0.4 * l)
    Eye(f, cx - eyeGap, cy + eyeY, 1.5, glow=eyes)
    Eye(f, cx + eyeGap, cy + eyeY, 1.5, glow=eyes)


@Draws(0)
def SunWarden(f):
    gold = [187, 115, 43, 44, 68, 92]
    dark = [186, 114, 115, 43]
    b = Body(top=14, bulk=1.35, head=6.5)
    # The sun disc behind it: a ring of rays and a glowing face.
    halo = f.NewGroup()
    for k in range(12):
        a = k * math.pi / 6
        f.Tri((45 + math.cos(a - 0.2) * 12, 20 + math.sin(a - 0.2) * 12), (45 + math.cos(a) * 22, 20 + math.sin(a) * 22),
              (45 + math.cos(a + 0.2) * 12, 20 + math.sin(a + 0.2) * 12), C.FIRE[1:], group=halo, flat=0.6)
    f.Ball(45, 20, 14, 14, C.FIRE[2:], group=halo, texture=lambda x, y, l: 0.45 + 0.5 * l)
    Shadow(f, 45, 28)
    Legs(f, b, dark, boots=gold, width=5.5)
    f.Poly([(30, 56), (60, 56), (64, 74), (26, 74)], gold, round_=0.6)
    Torso(f, b, gold, waist=0.7)
    f.Ball(45, 42, 5, 5, C.FIRE[2:], texture=Lift(0.4, 1.0))
    f.Line(34, 50, 56, 50, dark[0])
    f.Ball(30, 33, 7, 6, gold)
    f.Ball(60, 33, 7, 6, gold)
    # A great two-handed sword held point down before it.
    Sword(f, (45, 60), (45, 95), blade=[24, 27, 29, 31], hilt=gold, width=3.2, guard=8)
    Arm(f, (31, 36), (28, 50), (41, 58), dark, radius=4.5, handRamp=gold, fist=4)
    Arm(f, (59, 36), (62, 50), (49, 58), dark, radius=4.5, handRamp=gold, fist=4)
    helm = f.Ball(45, 20, 8, 9, gold, texture=Lift(0.2))
    f.Poly([(39, 19), (51, 19), (50, 22), (40, 22)], [17, 18], group=helm, flat=0.2)
    Eye(f, 42, 20.5, 1.4, glow=[43, 44, 68, 31])
    Eye(f, 48, 20.5, 1.4, glow=[43, 44, 68, 31])
    f.Line(45, 12, 45, 18, dark[1], group=helm)


@Draws(10, 25)
def Bandit(f, number):
    if number == 10:
        cloak, vest, pants, skin = C.OLIVE, C.LEATHER, C.BROWN, C.SKIN
    else:
        cloak, vest, pants, skin = C.NAVY, [17, 200, 224, 152, 175], C.LEATHER, C.TAN
    b = Body(top=10, bulk=1.0)
    Shadow(f, 45, 24)
    f.Poly([(32, 28), (58, 28), (66, 80), (24, 80)], cloak, round_=0.6, texture=Lift(0.1))
    Legs(f, b, pants, boots=[17, 186, 210, 114], spread=1.3)
    Torso(f, b, vest, waist=0.7)
    f.Line(35, b.waistY, 55, b.waistY, [17][0])
    f.Ball(45, b.waistY, 2, 1.6, C.GOLD)
    if number == 10:
        # A dagger held low and ready, the other hand open.
        Arm(f, b.shoulderL, (27, 44), (26, 58), vest, handRamp=skin)
        Arm(f, b.shoulderR, (64, 42), (62, 52), vest, handRamp=skin)
        Sword(f, (63, 50), (72, 34), width=1.5, guard=3)
    else:
        # A smuggler: a knife in each hand, one raised to throw.
        Arm(f, b.shoulderL, (24, 40), (20, 30), vest, handRamp=skin)
        Sword(f, (20, 29), (16, 16), width=1.3, guard=2.5)
        Arm(f, b.shoulderR, (64, 44), (66, 56), vest, handRamp=skin)
        Sword(f, (66, 57), (70, 70), width=1.3, guard=2.5)
    hood = Hood(f, 45, 17, 7, cloak, peak=3)
    f.Ball(45, 18, 6.5, 7, skin, texture=Lift(0.3))
    f.Poly([(38.5, 19), (51.5, 19), (50, 26), (40, 26)], cloak[:3], flat=0.3)
    Eye(f, 42, 16.5, 1.4, pupil=BLACK)
    Eye(f, 48, 16.5, 1.4, pupil=BLACK)
    f.Line(40, 14, 44, 15, BLACK)
    f.Line(46, 15, 50, 14, BLACK)
    del hood


@Draws(11)
def WoodNymph(f):
    skin = [192, 120, 144, 143, 72, 96]
    leaf = [216, 192, 120, 2, 143, 72]
    hair = [185, 113, 41, 42, 66]
    b = Body(top=12, bulk=0.8, head=6.5)
    f.Ball(45, 22, 13, 13, hair, texture=Fur(0.2, 2, 0.2))
    f.Chain([(38, 26), (32, 40), (30, 52)], [5, 4, 2], hair, texture=Fur(0.2, 1))
    f.Chain([(52, 26), (58, 40), (60, 52)], [5, 4, 2], hair, texture=Fur(0.2, 1))
    robe = Robe(f, b, leaf, flare=1.7, ragged=True, texture=Fur(0.15, 3, 0.2))
    for k in range(6):
        x = 32 + k * 5
        f.Tri((x, 60 + (k % 2) * 8), (x + 6, 66 + (k % 2) * 8), (x + 2, 74 + (k % 2) * 8), leaf, group=robe, tilt=(-0.3, 0.2))
    Torso(f, b, skin, waist=0.6)
    f.Poly([(36, 36), (54, 36), (52, 46), (38, 46)], leaf, round_=0.5)
    # One arm lifted, calling thorns; the other held out.
    Arm(f, b.shoulderL, (28, 26), (22, 14), skin, radius=2.6, handRamp=skin, fist=2.6)
    Arm(f, b.shoulderR, (62, 42), (72, 46), skin, radius=2.6, handRamp=skin, fist=2.6)
    thorn = f.NewGroup()
    for k in range(5):
        a = -math.pi / 2 + (k - 2) * 0.5
        f.Horn((22 + math.cos(a) * 3, 12 + math.sin(a) * 3), (22 + math.cos(a) * 11, 12 + math.sin(a) * 11), 1.3,
               [186, 114, 6, 138], group=thorn)
    f.Ball(45, 21, 6.5, 7.5, skin, texture=Lift(0.3))
    Eye(f, 42, 21, 1.5, glow=[44, 68, 92, 31])
    Eye(f, 48, 21, 1.5, glow=[44, 68, 92, 31])
    f.Dot(45, 26, 120)
    for x, y in ((36, 15), (41, 12), (47, 11), (53, 14), (56, 19), (34, 21)):
        f.Ball(x, y, 3, 2.2, leaf, texture=Lift(0.3))


@Draws(12)
def BrownBear(f):
    fur = [17, 186, 210, 114, 138, 162]
    belly = [114, 138, 162, 66]
    Shadow(f, 45, 30)
    for side in (-1, 1):
        f.Ball(45 + side * 14, 86, 10, 11, fur, texture=Fur(0.12, 1))
        f.Ball(45 + side * 16, 95, 9, 4, fur)
        Claws(f, 45 + side * 16 - 5, 97, 3, 2, 2.2, angle=90)
    body = f.Ball(45, 62, 27, 30, fur, texture=Fur(0.1, 2, 0.22))
    f.Ball(45, 66, 15, 18, belly, group=body, texture=Fur(0.2, 2, 0.15))
    # Both forepaws raised, claws out.
    for side in (-1, 1):
        f.Chain([(45 + side * 18, 44), (45 + side * 30, 34), (45 + side * 34, 20)], [9, 7, 6], fur, texture=Fur(0.12, 3))
        Claws(f, 45 + side * 34, 15, 4, 5, 2.5, angle=-90 - side * 15, colour=[27, 29, 31])
    f.Ball(31, 17, 5, 5, fur)
    f.Ball(59, 17, 5, 5, fur)
    f.Ball(31, 17, 2.5, 2.5, belly)
    f.Ball(59, 17, 2.5, 2.5, belly)
    head = f.Ball(45, 28, 14, 12, fur, texture=Fur(0.15, 4))
    f.Ball(45, 35, 7, 6, belly, group=head, texture=Lift(0.2))
    f.Ball(45, 31, 3, 2.2, [17, 18, 20])
    g = f.NewGroup()
    f.Poly([(40, 37), (50, 37), (48, 41), (42, 41)], [184, 112], group=g, flat=0.3)
    Fangs(f, 41, 49, 37, 2, step=4)
    Eye(f, 39, 25, 1.8, glow=[17, 19, 21])
    Eye(f, 51, 25, 1.8, glow=[17, 19, 21])
    f.Line(35, 22, 41, 23, BLACK)
    f.Line(49, 23, 55, 22, BLACK)


@Draws(13)
def BogToad(f):
    skin = [213, 189, 141, 117, 45, 69]
    belly = [141, 165, 69, 93]
    Shadow(f, 45, 38)
    for side in (-1, 1):
        f.Ball(45 + side * 30, 86, 12, 10, skin, texture=Lift(0.15))
        f.Chain([(45 + side * 36, 92), (45 + side * 42, GROUND - 1)], [4, 3], skin)
        Claws(f, 45 + side * 42, GROUND - 2, 3, 2, 2.5, colour=skin, angle=90 + side * 40)
    body = f.Ball(45, 72, 34, 24, skin, texture=Lift(0.12))
    f.Ball(45, 82, 22, 13, belly, group=body, texture=Bands(3, 1, 0.1))
    for k in range(14):
        x = 18 + Hash(k, 1, 5) * 54
        y = 54 + Hash(k, 2, 5) * 22
        if abs(x - 45) < 14 and y > 62:
            continue
        f.Ball(x, y, 2 + Hash(k, 3, 5), 1.8 + Hash(k, 3, 5), [189, 141, 117, 45], group=body, texture=Lift(0.2))
    f.Ball(30, 52, 9, 8, skin)
    f.Ball(60, 52, 9, 8, skin)
    Eye(f, 30, 51, 5.5, iris=43, lid=BLACK)
    Eye(f, 60, 51, 5.5, iris=43, lid=BLACK)
    g = f.NewGroup()
    f.Poly([(14, 66), (45, 72), (76, 66), (70, 76), (45, 80), (20, 76)], [184, 112, 136], group=g, round_=0.3)
    f.Line(14, 66, 45, 72, BLACK)
    f.Line(45, 72, 76, 66, BLACK)
    f.Capsule(40, 78, 46, 86, 3, 2.5, [136, 160, 64, 88])
    for side in (-1, 1):
        f.Chain([(45 + side * 18, 80), (45 + side * 20, 92)], [5, 4], skin)
        Claws(f, 45 + side * 20, 94, 3, 2, 2.5, colour=skin)


@Draws(14)
def FenLeech(f):
    skin = [17, 208, 232, 160, 136, 64]
    Shadow(f, 45, 28)
    # A fat worm rising in an S from a coil on the ground.
    path = [(66, 92), (40, 94), (22, 86), (30, 72), (52, 64), (60, 48), (50, 34), (40, 26)]
    radii = [9, 11, 11, 10, 10, 9, 8, 9]
    f.Chain(path, radii, skin, texture=Bands(4, 1, 0.25))
    f.Ball(40, 24, 9, 8, skin, texture=Lift(0.2))
    mouth = f.Ball(38, 22, 6.5, 6, [17, 184, 112], texture=lambda x, y, l: 0.1 + 0.4 * l)
    for k in range(10):
        a = k * math.pi / 5
        f.Horn((38 + math.cos(a) * 6, 22 + math.sin(a) * 5.5), (38 + math.cos(a) * 2.5, 22 + math.sin(a) * 2.2), 1.2,
               [27, 29, 31], group=mouth)
    for x, y in ((58, 50), (32, 74), (48, 92)):
        f.Dot(x, y - 4, 31)


@Draws(15, 34)
def Witch(f, number):
    if number == 15:
        skin, cloak, hair, glow = [213, 189, 141, 165, 69], [17, 216, 240, 168, 166], C.HAIR_GREY, [120, 48, 10, 72]
        orb = None
    else:
        skin, cloak, hair, glow = [222, 150, 174, 102, 31], [196, 124, 148, 3, 172], [198, 126, 54, 78, 102], [54, 78, 102, 31]
        orb = [126, 54, 78, 102, 31]
    b = Body(top=16, bulk=0.9, head=6.5)
    Shadow(f, 45, 26)
    # Hunched under a ragged cloak, leaning on a gnarled staff.
    f.Chain([(38, 24), (30, 40), (26, 56)], [6, 5, 3], hair, texture=Fur(0.2, 1))
    f.Chain([(52, 24), (58, 36), (62, 52)], [6, 5, 3], hair, texture=Fur(0.2, 1))
    Robe(f, b, cloak, flare=1.8, ragged=True, texture=Fur(0.1, 2, 0.18))
    Torso(f, b, cloak, waist=0.9, drop=4)
    Staff(f, (70, GROUND), (66, 18), ramp=[17, 186, 210, 114], width=2, orb=orb, orbR=4.5)
    if number == 15:
        f.Horn((66, 18), (60, 10), 1.4, [17, 186, 210])
        f.Horn((66, 18), (72, 9), 1.4, [17, 186, 210])
    Arm(f, b.shoulderR, (64, 42), (66, 40), cloak, radius=3.6)
    f.Ball(66, 40, 3.5, 3, skin)
    Claws(f, 64, 42, 3, 3, 1.8, colour=skin, angle=120)
    Arm(f, b.shoulderL, (26, 42), (18, 36), cloak, radius=3.6)
    f.Ball(18, 35, 3, 3, skin)
    Claws(f, 16, 32, 4, 4, 2, colour=skin, angle=-120)
    spark = f.NewGroup(lines=False)
    for k in range(6):
        a = k * math.pi / 3
        f.Dot(14 + math.cos(a) * 5, 27 + math.sin(a) * 5, glow[-1], spark)
    f.Ball(14, 27, 2.5, 2.5, glow, texture=Lift(0.5, 1.0))
    f.Ball(45, 24, 9, 8, hair, texture=Fur(0.2, 3))
    f.Ball(45, 26, 6.5, 7.5, skin, texture=Lift(0.25))
    f.Horn((43, 25), (37, 32), 2.4, skin, bend=-1)
    Eye(f, 42, 23.5, 1.5, glow=glow)
    Eye(f, 49, 23.5, 1.5, glow=glow)
    g = f.NewGroup()
    f.Poly([(41, 31), (50, 30), (48, 33), (43, 33)], [17, 184], group=g, flat=0.2)
    f.Dot(44, 31, 29, g)
    f.Dot(47, 31, 29, g)
    f.Ball(45, 18, 11, 5, hair, clip=lambda x, y: y <= 18, texture=Fur(0.2, 3))


@Draws(16, 38)
def Troll(f, number):
    if number == 16:
        skin, cloth, club, eye = [213, 189, 141, 117, 45], C.LEATHER, C.WOOD, [40, 42, 43]
    else:
        skin, cloth, club, eye = [222, 150, 174, 78, 102, 31], [17, 224, 152, 175], C.ICE, [32, 9, 56, 31]
    b = Body(top=16, bulk=1.6, head=6.0)
    Shadow(f, 45, 32)
    Legs(f, b, skin, spread=1.2, width=6.5, texture=Lift(0.15))
    for side in (-1, 1):
        f.Ball(45 + side * 14, 95, 8, 3.5, skin)
    body = f.Ball(45, 48, 26, 22, skin, texture=Fur(0.12, 1, 0.15))
    f.Ball(45, 54, 16, 14, skin, group=body, texture=Lift(0.25))
    f.Poly([(26, 62), (64, 62), (68, 76), (58, 72), (52, 78), (45, 72), (38, 78), (32, 72), (22, 76)], cloth,
           round_=0.5, texture=Fur(0.15, 3, 0.15))
    # Long arms: one knuckles on the ground, the other drags a club.
    f.Chain([(24, 38), (14, 58), (12, 80)], [8, 6.5, 5.5], skin, texture=Lift(0.15))
    f.Ball(12, 84, 6, 5.5, skin)
    Claws(f, 10, 89, 3, 3, 2.5, colour=C.BONE)
    f.Chain([(83, 92), (78, 70), (74, 58)], [8, 6, 3.5], club, texture=Fur(0.2, 3, 0.15))
    f.Chain([(66, 38), (76, 52), (74, 62)], [8, 6.5, 5.5], skin, texture=Lift(0.15))
    f.Ball(74, 62, 6, 5.5, skin)
    # A small head sunk between the shoulders, with tusks.
    f.Ball(45, 26, 10, 9, skin, texture=Lift(0.2))
    f.Ball(45, 31, 5, 3.5, skin)
    Eye(f, 40, 24, 1.8, glow=eye)
    Eye(f, 50, 24, 1.8, glow=eye)
    f.Line(36, 20, 43, 22, BLACK)
    f.Line(47, 22, 54, 20, BLACK)
    g = f.NewGroup()
    f.Poly([(38, 32), (52, 32), (50, 35), (40, 35)], [17, 184], group=g, flat=0.2)
    f.Horn((40, 34), (38, 27), 1.8, C.BONE)
    f.Horn((50, 34), (52, 27), 1.8, C.BONE)


@Draws(17, 27, 35)
def Serpent(f, number):
    if number == 17:
        skin, belly, eye, fin = [197, 125, 149, 53, 77, 101], [188, 116, 44, 68], [43, 44, 68], [112, 40, 12]
        scale = 0.8
    elif number == 27:
        skin, belly, eye, fin = [186, 114, 6, 42, 66, 90], [163, 91, 92], [40, 42, 43], None
        scale = 0.85
    else:
        skin, belly, eye, fin = [192, 120, 144, 48, 72, 96], [44, 68, 92], [40, 42, 43], [120, 48, 72]
        scale = 1.05
    Shadow(f, 45, 34)
    cx = 45
    # Coils on the ground, then the neck rearing up in a curve.
    coil = [(cx + 26 * scale, 92), (cx, 96), (cx - 28 * scale, 90), (cx - 22 * scale, 78), (cx + 6, 76),
            (cx + 26 * scale, 70), (cx + 20 * scale, 56), (cx + 2, 46), (cx - 10, 34)]
    radii = [6, 8, 8, 8, 8, 8, 7, 6.5, 6]
    radii = [r * scale for r in radii]
    if fin:
        for k in range(4, len(coil) - 1):
            (ax, ay), (bx, by) = coil[k], coil[k + 1]
            f.Tri((ax, ay - radii[k] + 2), ((ax + bx) / 2 + 2, (ay + by) / 2 - radii[k] - 6), (bx, by - radii[k + 1] + 2),
                  fin, tilt=(-0.2, -0.5))
    f.Chain(coil, radii, skin, texture=Scales(0.15, 4, 0.22))
    head = f.Ball(cx - 14, 28, 11 * scale, 8 * scale, skin, texture=Scales(0.2, 3, 0.2))
    f.Poly([(cx - 18, 22), (cx - 36 * scale - 2, 28), (cx - 36 * scale - 2, 32), (cx - 16, 34)], skin, group=head,
           round_=0.5, texture=Scales(0.2, 3, 0.2))
    g = f.NewGroup()
    f.Poly([(cx - 36 * scale - 1, 32), (cx - 16, 34), (cx - 18, 40), (cx - 34 * scale, 37)], [17, 184, 112], group=g,
           flat=0.3)
    Fangs(f, cx - 32 * scale, cx - 22, 32, 4, step=8)
    f.Capsule(cx - 34 * scale, 38, cx - 42 * scale, 44, 0.8, 0.6, [112, 40, 12])
    Eye(f, cx - 18, 25, 2.4, glow=eye)
    f.Line(cx - 24, 22, cx - 14, 21, BLACK)
    if number == 27:
        f.Horn((cx - 12, 21), (cx - 8, 13), 1.8, skin)


@Draws(18, 33)
def Crab(f, number):
    if number == 18:
        shell, claw, eye = [184, 112, 41, 42, 66], [184, 112, 41, 42, 66], [17, 19, 22]
        size = 0.85
    else:
        shell, claw, eye = [196, 124, 148, 3, 172, 76], [199, 127, 55, 151, 79], [40, 42, 43]
        size = 1.0
    Shadow(f, 45, 38)
    cx, cy = 45, 70
    for side in (-1, 1):
        for k in range(3):
            x0 = cx + side * (12 + k * 5) * size
            f.Chain([(x0, cy + 4), (x0 + side * 12 * size, cy - 4 + k * 3), (x0 + side * 16 * size, GROUND - 1)],
                    [3 * size, 2.4 * size, 1.4], claw, texture=Lift(0.15))
    body = f.Ball(cx, cy, 26 * size, 15 * size, shell, texture=Lift(0.12))
    for k in range(5):
        f.Dot(cx - 16 + k * 8, cy + 10 * size, shell[0], body)
        f.Dot(cx - 12 + k * 6, cy - 8 * size + abs(k - 2), shell[-1], body)
    for side in (-1, 1):
        f.Chain([(cx + side * 20 * size, cy - 4), (cx + side * 32 * size, cy - 18), (cx + side * 28 * size, cy - 32)],
                [4 * size, 3.5 * size, 3 * size], claw)
        px, py = cx + side * 28 * size, cy - 38 * size - 2
        Pincer(f, px, py, side, size, claw)
    for side in (-1, 1):
        f.Capsule(cx + side * 6, cy - 12 * size, cx + side * 8, cy - 22 * size, 1.4, 1.2, claw)
        Eye(f, cx + side * 8, cy - 24 * size, 2.6, glow=eye)
    g = f.NewGroup()
    f.Poly([(cx - 6, cy - 4), (cx + 6, cy - 4), (cx + 4, cy + 1), (cx - 4, cy + 1)], [17, 184], group=g, flat=0.2)


def Pincer(f, px, py, side, size, ramp):
    """A crab's claw: a swollen palm with a fixed finger and a movable one
    that open upwards and inwards."""
    g = f.Ball(px, py, 9 * size, 7.5 * size, ramp, texture=Lift(0.15))
    f.Horn((px - side * 3 * size, py - 5 * size), (px - side * 12 * size, py - 16 * size), 3.5 * size, ramp,
           bend=side * 3, group=g)
    f.Horn((px + side * 4 * size, py - 5 * size), (px - side * 2 * size, py - 19 * size), 3.0 * size, ramp,
           bend=side * 3)
    f.Dot(px - side * 11 * size, py - 15 * size, ramp[-1])
    return g


@Draws(19, 32)
def Merfolk(f, number):
    if number == 19:
        skin, tail, hair, fin = [196, 124, 148, 172, 76], [196, 124, 3, 52, 76], C.HAIR_BLACK, [198, 126, 54, 78]
    else:
        skin, tail, hair, fin = [192, 120, 144, 143, 72], [192, 120, 2, 48, 72], None, [112, 40, 42]
    b = Body(top=16, bulk=1.0, head=6.5)
    Shadow(f, 45, 30)
    if number == 19:
        # The fish tail curls on the ground in front of the body.
        f.Chain([(45, 60), (40, 76), (50, 90), (70, 92), (80, 84)], [8, 8, 7, 5, 3], tail, texture=Scales(0.15, 3, 0.2))
        f.Tri((80, 84), (88, 72), (86, 88), fin, tilt=(0.3, -0.3))
        f.Tri((80, 84), (90, 90), (82, 92), fin, tilt=(0.3, 0.2))
    else:
        # A fishman stands on webbed legs.
        Legs(f, b, skin, width=4.5, texture=Scales(0.15, 3, 0.2))
        for side in (-1, 1):
            f.Tri((45 + side * 8, GROUND - 4), (45 + side * 18, GROUND), (45 + side * 4, GROUND), skin)
    Torso(f, b, skin, waist=0.7, texture=Scales(0.15, 4, 0.12) if number == 32 else Lift(0.15))
    if number == 19:
        f.Poly([(37, 34), (53, 34), (51, 40), (39, 40)], [198, 126, 54, 78], round_=0.5)
    # A trident held high.
    f.Capsule(68, GROUND - 4, 66, 12, 1.4, 1.4, C.BRASS if hasattr(C, "BRASS") else C.GOLD)
    for dx in (-5, 0, 5):
        f.Horn((66 + dx * 0.6, 14), (66 + dx, 4), 1.4, C.GOLD)
    f.Capsule(62, 14, 70, 14, 1.2, 1.2, C.GOLD)
    Arm(f, b.shoulderR, (64, 40), (66, 30), skin, handRamp=skin)
    Arm(f, b.shoulderL, (26, 42), (24, 56), skin, handRamp=skin)
    if hair:
        f.Chain([(40, 20), (34, 34), (32, 46)], [5, 4, 2], hair, texture=Fur(0.2, 1))
        f.Chain([(50, 20), (56, 34), (58, 46)], [5, 4, 2], hair, texture=Fur(0.2, 1))
    for side in (-1, 1):
        f.Tri((45 + side * 6, 22), (45 + side * 14, 14), (45 + side * 7, 28), fin, tilt=(-0.3 * side, -0.4))
    head = f.Ball(45, 23, 7, 7.5, skin, texture=Lift(0.25))
    if number == 32:
        f.Poly([(38, 24), (52, 24), (50, 30), (40, 30)], skin, group=head, round_=0.4)
        g = f.NewGroup()
        f.Poly([(39, 27), (51, 27), (49, 30), (41, 30)], [17, 184], group=g, flat=0.2)
        Fangs(f, 40, 50, 27, 2, step=3)
        Eye(f, 40.5, 21, 2.3, glow=[43, 44, 68])
        Eye(f, 49.5, 21, 2.3, glow=[43, 44, 68])
        f.Tri((40, 16), (45, 6), (50, 16), fin, tilt=(0, -0.5))
    else:
        f.Ball(45, 17, 8, 5, hair, clip=lambda x, y: y <= 19, texture=Fur(0.2, 2))
        Eye(f, 42, 23, 1.6, glow=[54, 78, 102, 31])
        Eye(f, 48, 23, 1.6, glow=[54, 78, 102, 31])
        f.Line(43, 27, 47, 27, skin[0])


@Draws(20)
def Harpy(f):
    skin = C.SKIN
    feather = [17, 186, 210, 114, 138, 162]
    hair = [17, 184, 208, 112]
    # Wings spread high instead of arms; a feathered body on bird legs.
    FeatherWing(f, (38, 38), (8, 14), 6, feather, length=26)
    FeatherWing(f, (52, 38), (82, 14), 6, feather, flip=True, length=26)
    for side in (-1, 1):
        f.Chain([(45 + side * 7, 64), (45 + side * 10, 76), (45 + side * 8, 88)], [7, 2.2, 1.8], feather)
        Claws(f, 45 + side * 8, 88, 3, 5, 2.5, colour=[187, 115, 43, 44], angle=90 + side * 10)
    f.Ball(45, 57, 10, 13, feather, texture=Fur(0.15, 1, 0.2))
    f.Ball(45, 44, 8, 6, skin, texture=Lift(0.25))
    f.Ball(45, 49, 11, 5, feather, clip=lambda x, y: y >= 47, texture=Fur(0.2, 2, 0.2))
    f.Ball(45, 25, 10, 10, hair, texture=Fur(0.2, 2))
    f.Chain([(37, 26), (33, 36), (34, 44)], [4, 3.5, 2], hair, texture=Fur(0.2, 1))
    f.Chain([(53, 26), (57, 36), (56, 44)], [4, 3.5, 2], hair, texture=Fur(0.2, 1))
    f.Capsule(45, 33, 45, 39, 2.6, 3, skin, texture=Lift(0.1, 0.6))
    f.Ball(45, 27, 7, 8, skin, texture=Lift(0.3))
    f.Ball(45, 20, 8, 4, hair, clip=lambda x, y: y <= 21, texture=Fur(0.2, 2))
    Eye(f, 42, 27, 1.7, glow=[40, 42, 43])
    Eye(f, 48, 27, 1.7, glow=[40, 42, 43])
    f.Line(39, 24, 43, 25, BLACK)
    f.Line(47, 25, 51, 24, BLACK)
    f.Line(43, 31, 47, 31, 184)
    f.Dot(44, 32, 29)


@Draws(22, 40, 46)
def Golem(f, number):
    if number == 22:
        stone, rune, eye = C.STONE, [104, 32, 9, 56, 80], [32, 9, 56, 31]
    elif number == 40:
        stone, rune, eye = [198, 126, 54, 79, 102, 31], [54, 78, 102, 31], [78, 102, 31]
    else:
        stone, rune, eye = [186, 210, 114, 138, 162, 66], [112, 40, 42, 43], [40, 42, 43, 68]
    big = number == 46
    Shadow(f, 45, 34)
    # Legs of stacked blocks, a great chest, boulder arms and fists.
    for side in (-1, 1):
        x = 45 + side * 13
        f.Poly([(x - 7, 70), (x + 7, 70), (x + 8, 84), (x - 8, 84)], stone, round_=0.5, texture=Rock())
        f.Poly([(x - 9, 84), (x + 9, 84), (x + 10, GROUND), (x - 10, GROUND)], stone, round_=0.5, texture=Rock())
    f.Poly([(28, 62), (62, 62), (60, 74), (30, 74)], stone, round_=0.6, texture=Rock())
    chest = f.Poly([(18, 30), (72, 30), (66, 64), (24, 64)], stone, round_=0.7, texture=Rock())
    if big:
        f.Ball(45, 44, 26, 20, stone, group=chest, texture=Rock())
    for k, (ax, ay, bx, by) in enumerate(((38, 40, 45, 46), (45, 46, 52, 40), (45, 46, 45, 56), (40, 52, 50, 52))):
        f.Line(ax, ay, bx, by, rune[-2], group=chest)
    f.Ball(45, 46, 3, 3, rune, texture=Lift(0.5, 1.0))
    for side in (-1, 1):
        f.Ball(45 + side * 26, 32, 10, 9, stone, texture=Rock())
        f.Poly([(45 + side * 22, 40), (45 + side * 34, 40), (45 + side * 35, 58), (45 + side * 23, 58)], stone,
               round_=0.5, texture=Rock())
        f.Ball(45 + side * 30, 66, 10, 9, stone, texture=Rock())
        f.Line(45 + side * 24, 64, 45 + side * 36, 64, stone[0])
    head = f.Poly([(36, 12), (54, 12), (56, 28), (34, 28)], stone, round_=0.6, texture=Rock())
    f.Poly([(37, 18), (53, 18), (52, 22), (38, 22)], [17, 18], group=head, flat=0.2)
    Eye(f, 41, 20, 1.6, glow=eye)
    Eye(f, 49, 20, 1.6, glow=eye)
    if number == 40:
        for x, h in ((38, 8), (45, 11), (52, 8), (22, 10), (68, 10)):
            f.Horn((x, 14 if abs(x - 45) < 10 else 26), (x + (x - 45) * 0.1, (14 if abs(x - 45) < 10 else 26) - h), 2.4,
                   [79, 102, 31])


def Rock(lift=0.15):
    """Broken stone: cracks of sunk pixels along a few slanting lines and a
    speckle of grit."""

    def texture(x, y, level):
        level = lift + (0.92 - lift) * level
        if (x * 3 + y * 5) % 23 == 0 or (x * 7 - y * 2) % 31 == 0:
            level -= 0.3
        elif Hash(x, y, 77) < 0.08:
            level -= 0.15
        return level

    return texture


@Draws(23, 26)
def Brute(f, number):
    if number == 23:
        skin, armour, weapon = [213, 189, 141, 165, 69], [17, 210, 186, 114, 138], "axe"
        bulk, top = 1.3, 12
    else:
        skin, armour, weapon = [212, 236, 164, 140, 92], [210, 186, 114, 6, 138], "club"
        bulk, top = 1.7, 8
    b = Body(top=top, bulk=bulk, head=7)
    Shadow(f, 45, 30)
    Legs(f, b, skin, boots=[17, 186, 210, 114] if number == 23 else None, width=5.5 * bulk / 1.3, spread=1.1)
    if number == 26:
        body = f.Ball(45, 50, 25, 24, skin, texture=Lift(0.15))
        f.Ball(45, 58, 17, 14, skin, group=body, texture=Lift(0.25))
        f.Poly([(24, 64), (66, 64), (68, 76), (56, 72), (45, 78), (34, 72), (22, 76)], armour, round_=0.5,
               texture=Fur(0.15, 3, 0.15))
    else:
        Torso(f, b, armour, waist=0.75, texture=Fur(0.15, 2, 0.1))
        f.Poly([(30, 56), (60, 56), (63, 70), (27, 70)], armour, round_=0.5)
        for x in range(30, 62, 6):
            f.Dot(x, 40, 27)
            f.Dot(x + 3, 48, 27)
        f.Ball(b.shoulderL[0], b.shoulderL[1], 7, 5, [17, 19, 22, 25, 28])
        f.Ball(b.shoulderR[0], b.shoulderR[1], 7, 5, [17, 19, 22, 25, 28])
    sl, sr = b.shoulderL, b.shoulderR
    Arm(f, sl, (sl[0] - 8, sl[1] + 16), (sl[0] - 6, sl[1] + 30), skin, radius=5 * bulk / 1.3, handRamp=skin,
        fist=5 * bulk / 1.3)
    if weapon == "axe":
        f.Capsule(74, 64, 70, 6, 1.6, 1.6, C.WOOD)
        f.Poly([(70, 8), (84, 4), (88, 16), (84, 26), (70, 20)], C.STEEL, tilt=(0.2, -0.4))
        f.Line(84, 5, 87, 24, 31)
        Arm(f, sr, (sr[0] + 9, sr[1] + 10), (72, 32), skin, radius=5, handRamp=skin, fist=4.5)
    else:
        f.Chain([(70, 60), (76, 34), (80, 8)], [2.5, 5, 8], C.WOOD, texture=Fur(0.2, 5))
        for x, y in ((78, 14), (84, 8), (76, 6)):
            f.Horn((x, y), (x + (x - 80) * 1.2, y - 5), 1.5, C.BONE)
        Arm(f, sr, (sr[0] + 6, sr[1] + 14), (70, 48), skin, radius=6.5, handRamp=skin, fist=6)
    cx, cy = b.head
    head = f.Ball(cx, cy + 1, 9 * (1.1 if number == 26 else 1.0), 8.5, skin, texture=Lift(0.2))
    f.Ball(cx, cy + 6, 6, 3.5, skin, group=head)
    Eye(f, cx - 4, cy, 1.8, glow=[40, 42, 43] if number == 23 else [17, 19, 21])
    Eye(f, cx + 4, cy, 1.8, glow=[40, 42, 43] if number == 23 else [17, 19, 21])
    f.Line(cx - 8, cy - 4, cx - 2, cy - 2, BLACK)
    f.Line(cx + 2, cy - 2, cx + 8, cy - 4, BLACK)
    g = f.NewGroup()
    f.Poly([(cx - 5, cy + 6), (cx + 5, cy + 6), (cx + 4, cy + 9), (cx - 4, cy + 9)], [17, 184], group=g, flat=0.2)
    if number == 23:
        f.Horn((cx - 4, cy + 8), (cx - 5, cy + 2), 1.7, C.BONE)
        f.Horn((cx + 4, cy + 8), (cx + 5, cy + 2), 1.7, C.BONE)
        f.Tri((cx - 8, cy - 1), (cx - 15, cy - 5), (cx - 8, cy + 4), skin)
        f.Tri((cx + 8, cy - 1), (cx + 15, cy - 5), (cx + 8, cy + 4), skin)
        f.Ball(cx, cy - 6, 9, 4, [17, 18, 20], clip=lambda x, y: y <= cy - 5)
    else:
        Fangs(f, cx - 3, cx + 3, cy + 6, 2, step=3)
        f.Horn((cx + 3, cy - 7), (cx + 6, cy - 15), 2, C.BONE, bend=2)
        f.Ball(cx, cy - 7, 7, 2.5, [17, 186, 210], clip=lambda x, y: y <= cy - 7)


@Draws(24)
def CliffHawk(f):
    feather = [17, 186, 210, 114, 138, 162]
    light = [138, 162, 91, 31]
    # Diving at the party: wings spread wide, talons forward.
    FeatherWing(f, (38, 40), (4, 20), 7, feather, length=26)
    FeatherWing(f, (52, 40), (86, 20), 7, feather, flip=True, length=26)
    f.Tri((38, 66), (52, 66), (45, 84), feather, tilt=(0, 0.3))
    for side in (-1, 1):
        f.Chain([(45 + side * 5, 62), (45 + side * 8, 74)], [3, 2], [187, 115, 43, 44])
        Claws(f, 45 + side * 8, 75, 3, 5, 2.4, colour=[17, 19, 22, 25], angle=90 + side * 15)
    body = f.Ball(45, 52, 11, 16, feather, texture=Fur(0.15, 2, 0.2))
    f.Ball(45, 56, 7, 10, light, group=body, texture=Bands(3, 1, 0.2))
    head = f.Ball(44, 32, 8, 8, light, texture=Fur(0.25, 1, 0.15))
    del head
    f.Poly([(38, 30), (30, 33), (31, 38), (36, 36)], [187, 115, 43, 44], tilt=(-0.2, -0.4))
    f.Line(31, 36, 36, 35, BLACK)
    Eye(f, 41, 30, 2.0, iris=43)
    f.Line(38, 27, 44, 28, BLACK)


@Draws(28)
def Scorpion(f):
    shell = [17, 185, 209, 137, 65, 89]
    Shadow(f, 45, 38)
    cx, cy = 40, 76
    for side in (-1, 1):
        for k in range(3):
            x0 = cx + 6 + side * (8 + k * 5)
            f.Chain([(x0, cy), (x0 + side * 10, cy - 6), (x0 + side * 14, GROUND - 1)], [2.6, 2.2, 1.2], shell)
    # The tail arches over the back to a stinger above the head.
    tail = [(56, 76), (70, 70), (80, 56), (80, 40), (72, 28), (60, 24)]
    f.Chain(tail, [7, 6.5, 6, 5.5, 5, 4.5], shell, texture=Bands(6, 1, 0.35, axis=0))
    f.Ball(56, 26, 6, 5, shell, texture=Lift(0.2))
    f.Horn((53, 28), (46, 38), 2.6, [17, 19, 22, 25], bend=3)
    body = f.Ball(cx + 6, cy, 22, 11, shell, texture=Bands(5, 1, 0.25, axis=0))
    del body
    for side in (-1, 1):
        f.Chain([(cx + side * 10, cy - 4), (cx + side * 18, cy - 14), (cx + side * 14 - 6, cy - 24)], [3.5, 3, 2.8], shell)
        Pincer(f, cx + side * 14 - 6, cy - 28, side, 0.7, shell)
    f.Ball(cx - 8, cy - 4, 8, 6, shell, texture=Lift(0.2))
    Eye(f, cx - 11, cy - 7, 1.3, glow=[40, 42, 43])
    Eye(f, cx - 6, cy - 8, 1.3, glow=[40, 42, 43])


@Draws(29)
def DustDjinn(f):
    skin = [185, 113, 41, 42, 66, 90]
    sand = [187, 115, 139, 43, 67, 91]
    b = Body(top=12, bulk=1.35, head=6.5)
    # Below the waist it is a whirl of sand that twists down to a point.
    whirl = [(45, 56), (54, 66), (50, 76), (38, 82), (32, 90), (38, 96)]
    f.Chain(whirl, [15, 13, 10, 7, 4, 1.5], sand, texture=Bands(4, 1, 0.25))
    for k, (x, y) in enumerate(whirl[1:-1]):
        f.Line(x - 6, y - 3, x + 5, y + 1, sand[-1])
    for x, y in ((62, 80), (24, 74), (58, 92), (20, 88), (66, 62)):
        f.Dot(x, y, sand[3])
        f.Dot(x + 1, y, sand[4])
    Torso(f, b, skin, waist=0.72)
    f.Poly([(31, 50), (59, 50), (60, 58), (30, 58)], [184, 112, 4, 40], round_=0.5)
    f.Ball(45, 54, 2.5, 2.5, [120, 48, 72, 96], texture=Lift(0.4, 1.0))
    sl, sr = b.shoulderL, b.shoulderR
    # Arms folded across the chest, golden cuffs on the wrists.
    Arm(f, sr, (sr[0] + 6, sr[1] + 14), (sl[0] + 8, sr[1] + 12), skin, radius=4.5)
    Arm(f, sl, (sl[0] - 6, sl[1] + 14), (sr[0] - 8, sl[1] + 10), skin, radius=4.5)
    for side in (-1, 1):
        f.Capsule(45 + side * 19, 36, 45 + side * 17, 40, 4.6, 4.6, C.GOLD)
    cx, cy = b.head
    f.Tri((cx - 6, cy), (cx - 12, cy - 4), (cx - 6, cy + 4), skin)
    f.Tri((cx + 6, cy), (cx + 12, cy - 4), (cx + 6, cy + 4), skin)
    f.Ball(cx, cy + 1, 6.5, 7.5, skin, texture=Lift(0.25))
    f.Ball(cx, cy - 4, 9, 6, [235, 163, 91, 92], clip=lambda x, y: y <= cy - 2, texture=Bands(3, 1, 0.15))
    f.Ball(cx, cy - 5, 1.8, 1.8, [112, 40, 12])
    f.Capsule(cx + 2, cy - 9, cx + 8, cy - 15, 1.2, 0.5, [235, 163, 91, 92])
    Eye(f, cx - 3, cy + 1, 1.5, glow=[44, 68, 92, 31])
    Eye(f, cx + 3, cy + 1, 1.5, glow=[44, 68, 92, 31])
    f.Line(cx - 6, cy - 2, cx - 1, cy, BLACK)
    f.Line(cx + 1, cy, cx + 6, cy - 2, BLACK)
    f.Line(cx - 2, cy + 5, cx + 2, cy + 5, skin[0])
    f.Poly([(cx - 3, cy + 7), (cx + 3, cy + 7), (cx, cy + 14)], [17, 18, 20])


@Draws(30, 50)
def Mummy(f, number):
    wrap = [210, 234, 162, 163, 91]
    king = number == 50
    b = Body(top=12 if king else 14, bulk=1.1, head=6.5)
    Shadow(f, 45, 26)
    Legs(f, b, wrap, width=4.5, texture=Bands(4, 1, 0.3))
    Torso(f, b, wrap, waist=0.75, texture=Bands(4, 1, 0.3))
    if king:
        f.Poly([(31, 52), (59, 52), (62, 76), (45, 80), (28, 76)], C.GOLD, round_=0.5, texture=Bands(5, 1, 0.25))
        f.Ball(45, 34, 15, 6, [1, 32, 9, 56], clip=lambda x, y: y >= 31, texture=Bands(2, 1, 0.2, axis=0))
        f.Ball(45, 34, 15, 6, C.GOLD, clip=lambda x, y: y >= 31 and (x // 2) % 2 == 0, lines=False)
    sl, sr = b.shoulderL, b.shoulderR
    # Arms stretched towards the party.
    Arm(f, sl, (sl[0] - 6, sl[1] + 8), (sl[0] - 14, sl[1] + 6), wrap, radius=3.6, handRamp=wrap, texture=Bands(4, 1, 0.3))
    if king:
        f.Capsule(70, 60, 76, 14, 1.4, 1.4, C.GOLD)
        f.Ball(76, 12, 3.5, 3.5, [104, 32, 9, 56], texture=Lift(0.4))
        Arm(f, sr, (sr[0] + 8, sr[1] + 12), (72, 38), wrap, radius=3.6, handRamp=wrap, texture=Bands(4, 1, 0.3))
    else:
        Arm(f, sr, (sr[0] + 6, sr[1] + 8), (sr[0] + 14, sr[1] + 6), wrap, radius=3.6, handRamp=wrap,
            texture=Bands(4, 1, 0.3))
        f.Chain([(sr[0] + 10, sr[1] + 8), (sr[0] + 12, sr[1] + 20)], [1.5, 1], wrap)
    cx, cy = b.head
    if king:
        f.Poly([(cx - 9, cy - 4), (cx + 9, cy - 4), (cx + 12, cy + 14), (cx + 6, cy + 10), (cx - 6, cy + 10),
                (cx - 12, cy + 14)], C.GOLD, round_=0.5, texture=Bands(3, 1, 0.35))
    f.Ball(cx, cy + 1, 6.5, 7.5, wrap, texture=Bands(3, 1, 0.3))
    if king:
        f.Ball(cx, cy - 4, 8, 5, C.GOLD, clip=lambda x, y: y <= cy - 3)
        f.Horn((cx, cy - 7), (cx, cy - 13), 1.6, [104, 32, 9, 56])
    f.Poly([(cx - 5, cy - 1), (cx + 5, cy - 1), (cx + 5, cy + 2), (cx - 5, cy + 2)], [17, 18], flat=0.2)
    eye = [120, 48, 10, 72] if not king else [40, 42, 43, 68]
    Eye(f, cx - 2.5, cy + 0.5, 1.3, glow=eye)
    Eye(f, cx + 2.5, cy + 0.5, 1.3, glow=eye)


@Draws(31, 52)
def Pirate(f, number):
    reaver = number == 52
    skin = C.TAN if not reaver else [216, 240, 168, 166, 94]
    coat = [184, 112, 4, 40, 12] if not reaver else [17, 200, 224, 152, 175]
    b = Body(top=12, bulk=1.15 if reaver else 1.0, head=6.5)
    Shadow(f, 45, 26)
    f.Poly([(30, 30), (60, 30), (66, 84), (24, 84)], coat, round_=0.6, texture=Lift(0.1))
    Legs(f, b, [17, 200, 224, 152] if not reaver else [17, 18, 20, 22], boots=[17, 19, 21, 23], spread=1.2)
    Torso(f, b, C.CREAM if not reaver else [216, 240, 168], waist=0.7)
    f.Poly([(31, 54), (59, 54), (59, 58), (31, 58)], C.LEATHER, tilt=(0, -0.4))
    f.Poly([(42, 53), (48, 53), (48, 59), (42, 59)], C.GOLD, tilt=(-0.3, -0.3))
    f.Poly([(30, 30), (40, 30), (38, 56), (30, 64)], coat, round_=0.5)
    f.Poly([(60, 30), (50, 30), (52, 56), (60, 64)], coat, round_=0.5)
    sl, sr = b.shoulderL, b.shoulderR
    # A cutlass raised in the right hand; the left is a hook for the reaver.
    Arm(f, sr, (sr[0] + 10, sr[1] + 4), (sr[0] + 12, sr[1] - 8), coat, radius=3.8, handRamp=skin)
    CutlassBlade(f, (sr[0] + 12, sr[1] - 9), (sr[0] + 4, sr[1] - 30))
    Arm(f, sl, (sl[0] - 6, sl[1] + 12), (sl[0] - 8, sl[1] + 24), coat, radius=3.8,
        handRamp=None if reaver else skin)
    if reaver:
        f.Horn((sl[0] - 8, sl[1] + 24), (sl[0] - 14, sl[1] + 28), 1.4, C.STEEL, bend=4)
        for x, y in ((26, 70), (60, 76), (36, 82)):
            f.Chain([(x, y), (x + 2, y + 6), (x - 1, y + 12)], [1.6, 1.3, 0.8], [192, 120, 2])
    cx, cy = b.head
    if not reaver:
        f.Ball(cx, cy + 1, 6.5, 7.5, skin, texture=Lift(0.25))
        Eye(f, cx - 2.5, cy, 1.5, pupil=BLACK)
        f.Poly([(cx + 1, cy - 2), (cx + 5, cy - 2), (cx + 5, cy + 2), (cx + 1, cy + 2)], [17, 18], flat=0.2)
        f.Line(cx - 6, cy - 4, cx + 6, cy - 1, BLACK)
        f.Poly([(cx - 6, cy + 3), (cx + 6, cy + 3), (cx + 4, cy + 9), (cx, cy + 11), (cx - 4, cy + 9)], C.HAIR_BLACK,
               round_=0.4, texture=Fur(0.2, 1))
        f.Line(cx - 2, cy + 5, cx + 2, cy + 5, 184)
    else:
        f.Ball(cx, cy + 1, 6.5, 7.5, C.BONE, texture=Lift(0.25))
        f.Ball(cx - 2.5, cy, 2, 2, [17, 18])
        f.Ball(cx + 2.5, cy, 2, 2, [17, 18])
        Eye(f, cx - 2.5, cy, 1, glow=[120, 48, 10, 72])
        Eye(f, cx + 2.5, cy, 1, glow=[120, 48, 10, 72])
        f.Dot(cx, cy + 3, BLACK)
        for x in range(int(cx - 3), int(cx + 4), 2):
            f.Line(x, cy + 5, x, cy + 7, BLACK)
    hat = f.Poly([(cx - 14, cy - 3), (cx - 6, cy - 7), (cx, cy - 12), (cx + 6, cy - 7), (cx + 14, cy - 3),
                  (cx, cy - 4)], [17, 18, 20, 22], round_=0.5)
    f.Poly([(cx - 3, cy - 10), (cx + 3, cy - 10), (cx + 2, cy - 6), (cx - 2, cy - 6)], C.BONE if reaver else C.GOLD,
           group=hat, tilt=(0, -0.3))


def CutlassBlade(f, hand, tip):
    hx, hy = hand
    tx, ty = tip
    g = f.NewGroup()
    mx, my = (hx + tx) / 2 + 4, (hy + ty) / 2
    f.Poly([(hx - 1.5, hy), (mx - 2, my), (tx, ty), (mx + 3, my + 1), (hx + 1.5, hy)], C.STEEL, group=g,
           tilt=(-0.3, -0.4))
    f.Capsule(hx - 4, hy + 1, hx + 4, hy - 1, 1.2, 1.2, C.GOLD)
    return g


@Draws(37)
def FrostWisp(f):
    ice = [198, 126, 54, 78, 102, 31]
    # A cold flame hanging in the air with shards of ice about it.
    flame = f.NewGroup()
    f.Ball(45, 52, 17, 18, ice, group=flame, texture=Lift(0.35, 1.0))
    for k, (dx, h) in enumerate(((-12, 22), (-5, 34), (3, 40), (10, 28), (15, 18))):
        f.Tri((45 + dx - 6, 46), (45 + dx + 2 * math.sin(k), 50 - h), (45 + dx + 6, 46), ice, group=flame,
              tilt=(-0.3, -0.5), texture=Lift(0.35, 1.0))
    f.Tri((34, 64), (45, 84), (56, 64), ice, group=flame, tilt=(0, 0.3), texture=Lift(0.3, 1.0))
    f.Ball(45, 54, 9, 9, [102, 31], texture=Lift(0.3, 1.0), lines=False)
    Eye(f, 41, 52, 2, glow=[104, 1, 32])
    Eye(f, 49, 52, 2, glow=[104, 1, 32])
    f.Line(42, 59, 48, 59, 1)
    for k in range(6):
        a = k * math.pi / 3 + 0.4
        x, y = 45 + math.cos(a) * 30, 52 + math.sin(a) * 26
        f.Poly([(x, y - 5), (x + 3, y), (x, y + 5), (x - 3, y)], ice, tilt=(-0.6, -0.4))


@Draws(39)
def Yeti(f):
    fur = [224, 152, 175, 103, 102, 31]
    face = [222, 150, 78, 102]
    b = Body(top=10, bulk=1.6, head=7)
    Shadow(f, 45, 32)
    Legs(f, b, fur, width=7, spread=1.1, texture=Fur(0.15, 1))
    for side in (-1, 1):
        f.Ball(45 + side * 14, 95, 9, 3.5, face)
    body = f.Ball(45, 50, 24, 24, fur, texture=Fur(0.1, 2, 0.2))
    del body
    for side in (-1, 1):
        f.Chain([(45 + side * 20, 36), (45 + side * 34, 26), (45 + side * 36, 10)], [9, 7, 6], fur, texture=Fur(0.15, 3))
        f.Ball(45 + side * 36, 8, 6, 5, face)
        Claws(f, 45 + side * 36, 3, 3, 3, 2.5, colour=[17, 19, 22], angle=-90)
    head = f.Ball(45, 26, 12, 11, fur, texture=Fur(0.15, 4))
    f.Ball(45, 29, 8, 7, face, group=head, texture=Lift(0.2))
    Eye(f, 41, 26, 1.8, glow=[112, 40, 12])
    Eye(f, 49, 26, 1.8, glow=[112, 40, 12])
    f.Line(37, 23, 43, 24, BLACK)
    f.Line(47, 24, 53, 23, BLACK)
    g = f.NewGroup()
    f.Poly([(39, 31), (51, 31), (49, 36), (41, 36)], [17, 184], group=g, flat=0.2)
    Fangs(f, 40, 50, 31, 3, step=10)


@Draws(41)
def FrostOrca(f):
    black = [17, 200, 224, 152]
    white = [79, 102, 31]
    # Leaping in an arc from the right, jaws open at the left.
    path = [(84, 78), (72, 58), (56, 46), (36, 44), (18, 52)]
    f.Tri((84, 78), (90, 92), (78, 90), black, tilt=(0.2, 0.3))
    f.Tri((84, 78), (90, 66), (76, 72), black)
    body = f.Chain(path, [5, 10, 14, 14, 11], black, texture=Lift(0.2))
    f.Tri((56, 33), (62, 8), (68, 40), black, tilt=(-0.3, -0.5))
    f.Chain([(70, 64), (54, 56), (34, 56), (20, 58)], [3, 6, 7, 5], white, group=body, texture=Lift(0.3))
    f.Ball(30, 42, 5, 3, white, group=body)
    f.Chain([(44, 56), (36, 70)], [5, 2], black)
    jaw = f.NewGroup()
    f.Poly([(6, 56), (22, 52), (24, 62), (10, 62)], [17, 184, 112], group=jaw, flat=0.3)
    Fangs(f, 10, 20, 54, 2, step=3)
    Fangs(f, 12, 20, 62, 2, step=3, down=False)
    Eye(f, 26, 47, 1.6, glow=[17, 19])
    for x, y in ((60, 88), (48, 94), (70, 96), (40, 88)):
        f.Poly([(x, y - 3), (x + 3, y), (x, y + 3), (x - 3, y)], C.ICE, tilt=(-0.5, -0.5))


@Draws(42)
def DeepGhoul(f):
    skin = [216, 240, 168, 166, 94]
    rag = [17, 200, 224, 152]
    b = Body(top=22, bulk=1.0, head=6.5)
    Shadow(f, 45, 28)
    # Crouched low, long arms reaching, claws spread.
    for side in (-1, 1):
        f.Chain([(45 + side * 6, 62), (45 + side * 18, 72), (45 + side * 14, GROUND - 2)], [5, 4, 3], skin)
        Claws(f, 45 + side * 14, GROUND - 2, 3, 3, 2, colour=C.BONE, angle=90 + side * 30)
    body = f.Poly([(30, 40), (60, 40), (58, 64), (32, 64)], skin, round_=0.7, texture=Bands(4, 1, 0.2))
    del body
    f.Poly([(28, 58), (62, 58), (64, 72), (56, 68), (50, 74), (44, 68), (38, 74), (30, 68), (26, 72)], rag,
           round_=0.4)
    for side in (-1, 1):
        f.Chain([(45 + side * 14, 42), (45 + side * 28, 50), (45 + side * 32, 66)], [4.5, 3.5, 3], skin)
        Claws(f, 45 + side * 32, 68, 4, 6, 2, colour=C.BONE, angle=90 - side * 20)
    cx, cy = 45, 32
    f.Ball(cx, cy, 9, 8, skin, texture=Lift(0.2))
    for side in (-1, 1):
        for k in range(3):
            f.Line(cx + side * (4 + k * 2), cy - 7 + k, cx + side * (8 + k * 2), cy + 8 + k * 2, [24, 27, 29][k])
    Eye(f, cx - 3.5, cy - 1, 2.2, glow=[44, 68, 92, 31])
    Eye(f, cx + 3.5, cy - 1, 2.2, glow=[44, 68, 92, 31])
    g = f.NewGroup()
    f.Poly([(cx - 5, cy + 3), (cx + 5, cy + 3), (cx + 4, cy + 7), (cx - 4, cy + 7)], [17, 184], group=g, flat=0.2)
    Fangs(f, cx - 4, cx + 4, cy + 3, 2, step=2)


@Draws(43)
def Wraith(f):
    cloak = [17, 18, 200, 224, 152]
    glow = [120, 48, 10, 72, 96]
    # A hooded shape floating above the ground, tattered below, bony hands
    # reaching out.
    g = f.NewGroup()
    f.Poly([(30, 24), (60, 24), (70, 70), (76, 92), (68, 86), (62, 94), (55, 84), (48, 96), (42, 84), (34, 94), (28, 84),
            (20, 92), (22, 70)], cloak, group=g, round_=0.6, texture=Bands(5, 1, 0.15, axis=0))
    for side in (-1, 1):
        f.Chain([(45 + side * 12, 30), (45 + side * 26, 44), (45 + side * 34, 40)], [5, 4.5, 4], cloak)
        hand = (45 + side * 36, 40)
        for k in range(4):
            a = math.radians(-60 + k * 30) if side > 0 else math.radians(240 - k * 30)
            f.Horn(hand, (hand[0] + math.cos(a) * 7, hand[1] + math.sin(a) * 7), 1.2, C.BONE)
    Hood(f, 45, 20, 9, cloak, peak=5)
    FaceHole(f, 45, 22, 6.5, glow, eyeY=-0.5, eyeGap=2.8)
    for k in range(8):
        f.Dot(30 + Hash(k, 1, 9) * 30, 40 + Hash(k, 2, 9) * 40, glow[2])


@Draws(44)
def Griffin(f):
    fur = [187, 115, 139, 43, 67]
    feather = [17, 210, 234, 162, 163, 91]
    white = [163, 91, 92, 31]
    Shadow(f, 48, 36)
    # Wings raised behind a lion's body; an eagle's head and forelegs.
    FeatherWing(f, (56, 50), (84, 6), 7, feather, flip=True, length=22)
    for x in (66, 40):
        f.Chain([(x + 6, 70), (x + 8, 84), (x + 6, GROUND - 2)], [6, 3.5, 3], fur)
    f.Chain([(74, 64), (86, 70), (88, 84)], [2, 1.6, 1.2], fur)
    f.Ball(88, 86, 2.5, 3.5, [186, 114, 6])
    body = f.Ball(56, 64, 24, 14, fur, texture=Fur(0.12, 1))
    del body
    FeatherWing(f, (46, 50), (18, 8), 6, feather, length=20)
    for x in (76, 46):
        f.Chain([(x, 70), (x - 2, 84), (x - 4, GROUND - 2)], [6.5, 4, 3.2], fur if x == 76 else [187, 115, 43, 44])
    f.Chain([(30, 62), (26, 76), (22, 86)], [6, 3, 2], feather)
    Claws(f, 22, 87, 3, 5, 2.2, colour=[17, 19, 22], angle=120)
    neck = f.Ball(32, 54, 12, 14, white, texture=Fur(0.2, 2))
    del neck
    f.Ball(26, 40, 9, 9, white, texture=Fur(0.2, 3))
    f.Poly([(20, 36), (8, 42), (10, 48), (20, 46)], [187, 115, 43, 44], tilt=(-0.3, -0.3))
    f.Line(10, 46, 18, 44, BLACK)
    Eye(f, 23, 37, 2, iris=43)
    f.Line(19, 33, 27, 34, BLACK)


@Draws(45, 47, 55, 54)
def Dragon(f, number):
    if number == 45:
        scale, belly, wing, eye = [192, 120, 144, 143, 72], [141, 165, 69, 93], [216, 240, 168, 166], [40, 42, 43]
        size, legs, breath = 0.85, 2, None
    elif number == 47:
        scale, belly, wing, eye = [184, 112, 4, 40, 12], [187, 115, 43, 44, 68], [184, 208, 136, 160], [44, 68, 92]
        size, legs, breath = 0.95, 4, C.FIRE
    elif number == 55:
        scale, belly, wing, eye = [187, 115, 43, 44, 68], [115, 139, 67, 91, 92], [185, 113, 41, 65], [40, 42, 12]
        size, legs, breath = 1.05, 4, None
    else:
        scale, belly, wing, eye = C.BONE, C.BONE, [17, 200, 224, 152], [120, 48, 10, 72]
        size, legs, breath = 1.0, 4, None
    bones = number == 54
    Shadow(f, 50, 36)
    # The far wing, the tail, the body and legs, the near wing raised behind
    # the neck, then the neck and the head turned to the party.
    DragonWing(f, (60, 42), (88, 4), (86, 42), wing, scale, bones)
    tail = [(66, 76), (80, 82), (86, 92), (74, 96), (60, 94)]
    Spine(f, tail, [9 * size, 6 * size, 4, 3, 1.5], scale, bones)
    f.Tri((60, 94), (52, 90), (54, 98), scale)
    if legs == 4:
        f.Chain([(64, 76), (70, 86), (66, GROUND - 2)], [8 * size, 5, 4], scale)
        Claws(f, 62, GROUND - 2, 3, 3, 2, angle=150)
    if not bones:
        body = f.Ball(58, 68, 20 * size, 16 * size, scale, texture=Scales(0.12, 4, 0.22))
        f.Ball(54, 74, 12 * size, 10 * size, belly, group=body, texture=Bands(3, 1, 0.2))
    else:
        # A cage of ribs around the dark where its heart was.
        f.Ball(58, 68, 17, 13, [17, 18, 200], texture=lambda x, y, l: 0.1 + 0.3 * l)
        Spine(f, [(42, 58), (58, 54), (74, 62)], [3.5, 3.5, 3], scale, True)
        ribs = f.NewGroup()
        for k in range(6):
            x = 46 + k * 5
            f.Horn((x, 57), (x - 4, 80 - abs(k - 2.5) * 1.5), 1.6, scale, bend=-4, group=ribs)
        f.Ball(68, 74, 8, 6, scale, texture=Lift(0.2))
    f.Chain([(50, 78), (46, 88), (42, GROUND - 2)], [8 * size, 5, 4], scale)
    Claws(f, 38, GROUND - 2, 3, 3, 2, angle=150)
    if legs == 4:
        f.Chain([(76, 78), (80, 88), (76, GROUND - 2)], [7 * size, 4.5, 3.5], scale)
        Claws(f, 72, GROUND - 2, 3, 3, 2, angle=150)
    DragonWing(f, (54, 48), (48, 2), (30, 22), wing, scale, bones)
    neck = [(48, 60), (36, 50), (30, 38), (28, 28)]
    Spine(f, neck, [10 * size, 8 * size, 6.5 * size, 6], scale, bones)
    if not bones:
        f.Chain([(44, 62), (34, 50), (30, 38)], [5, 4, 3], belly, texture=Bands(3, 1, 0.25))
        for k in range(4):
            x, y = neck[k]
            f.Tri((x + 4, y - 6 * size), (x + 10, y - 10 * size), (x + 8, y - 2), scale)
    head = f.Ball(26, 24, 9 * size, 7.5 * size, scale, texture=Scales(0.2, 3, 0.2))
    f.Poly([(22, 18), (4, 24), (4, 28), (22, 30)], scale, group=head, round_=0.4, texture=Scales(0.2, 3, 0.15))
    jaw = f.Poly([(5, 30), (22, 31), (24, 36), (8, 36)], scale, round_=0.4)
    del jaw
    mouth = f.NewGroup()
    f.Poly([(5, 28), (22, 28), (22, 31), (6, 31)], [17, 184, 112], group=mouth, flat=0.3)
    Fangs(f, 7, 19, 28, 2, step=3)
    Fangs(f, 9, 19, 31, 2, step=4, down=False)
    horn = C.BONE if number != 55 else [17, 19, 22, 25]
    f.Horn((26, 17), (36, 4), 2.2 * size, horn, bend=2)
    f.Horn((30, 19), (42, 12), 1.8 * size, horn, bend=2)
    if bones:
        f.Ball(22, 22, 3, 2.6, [17, 18])
    Eye(f, 22, 21, 1.8, glow=eye)
    f.Line(17, 19, 25, 18, BLACK)
    f.Dot(6, 25, BLACK)
    if breath:
        # Flame licking from the jaws.
        fire = f.NewGroup(lines=False)
        f.Poly([(7, 28), (7, 32), (2, 44), (0, 46), (0, 26)], breath[1:4], group=fire, flat=0.5)
        f.Poly([(7, 29), (7, 31), (2, 40), (0, 41), (0, 30)], breath[3:], group=fire, flat=0.6)
    if number == 45:
        f.Horn((86, 92), (88, 80), 2, C.BONE)


def Spine(f, points, radii, ramp, bones):
    """A neck or tail: a scaled tube, or for a skeleton a string of
    vertebrae."""
    if not bones:
        return f.Chain(points, radii, ramp, texture=Scales(0.15, 4, 0.2))
    g = None
    for (ax, ay), (bx, by), ra, rb in zip(points, points[1:], radii, radii[1:]):
        length = math.hypot(bx - ax, by - ay)
        count = max(1, int(length / 5))
        for k in range(count):
            t = k / count
            r = (ra + (rb - ra) * t) * 0.55 + 1
            f.Ball(ax + (bx - ax) * t, ay + (by - ay) * t, r, r, ramp, texture=Lift(0.2))
    return g


def DragonWing(f, shoulder, tip, back, membrane, bone, bones):
    """A dragon's wing: an arm up to the tip and three long fingers, with
    skin stretched between them (torn to strips for a skeleton)."""
    sx, sy = shoulder
    tx, ty = tip
    wrist = (sx + (tx - sx) * 0.5, sy + (ty - sy) * 0.5 - 4)
    fingers = [tip, ((tx + back[0]) / 2 + (tx - sx) * 0.1, (ty + back[1]) / 2), back]
    if not bones:
        g = f.NewGroup()
        for (ax, ay), (bx, by) in zip(fingers, fingers[1:]):
            mx, my = (ax + bx) / 2, (ay + by) / 2
            f.Poly([wrist, (ax, ay), (mx + (wrist[0] - mx) * 0.25, my + (wrist[1] - my) * 0.25), (bx, by)], membrane,
                   group=g, tilt=(0.3, -0.3), texture=Lift(0.1, 0.8))
        f.Poly([shoulder, wrist, back, (sx, sy + 10)], membrane, group=g, tilt=(0.3, -0.3), texture=Lift(0.1, 0.8))
    else:
        g = f.NewGroup()
        for (ax, ay) in fingers:
            f.Tri(wrist, (ax, ay), ((wrist[0] + ax) / 2 + 3, (wrist[1] + ay) / 2 + 6), membrane, group=g,
                  texture=Bands(3, 1, 0.3))
    arm = f.NewGroup()
    f.Capsule(sx, sy, wrist[0], wrist[1], 3.5, 2.5, bone, group=arm)
    for x, y in fingers:
        f.Capsule(wrist[0], wrist[1], x, y, 2, 0.8, bone, group=arm)
    f.Horn(wrist, (wrist[0] - 2, wrist[1] - 7), 1.6, C.BONE)
    return g


@Draws(48, 56)
def DarkKnight(f, number):
    king = number == 56
    armour = [17, 18, 20, 22, 25, 28] if not king else [17, 19, 21, 24, 27, 29]
    ember = C.FIRE
    b = Body(top=10 if not king else 8, bulk=1.3 if not king else 1.4, head=6.5)
    Shadow(f, 45, 30)
    if king:
        # A cloak of ash behind, with embers along its hem.
        f.Poly([(28, 26), (62, 26), (76, GROUND), (14, GROUND)], [17, 208, 232, 160], round_=0.5,
               texture=Bands(6, 1, 0.2, axis=0))
        for x in range(16, 76, 6):
            f.Dot(x, GROUND - 1 - (x % 4), ember[2])
    Legs(f, b, armour, boots=armour, width=5.5, spread=1.1)
    if king:
        Robe(f, b, [17, 184, 112, 4, 40], flare=1.3, texture=Bands(5, 1, 0.2, axis=0))
    Torso(f, b, armour, waist=0.7)
    for k in range(4):
        f.Line(34 + k * 7, 34, 36 + k * 6, 52, ember[1] if not king else ember[2])
    f.Ball(45, 42, 3, 3, ember[2:], texture=Lift(0.4, 1.0))
    for side in (-1, 1):
        sx, sy = b.shoulderL if side < 0 else b.shoulderR
        f.Ball(sx, sy, 8, 6, armour, texture=Lift(0.2))
        f.Horn((sx + side * 3, sy - 4), (sx + side * 8, sy - 12), 2, armour, bend=side * 2)
    sl, sr = b.shoulderL, b.shoulderR
    # The great sword held up across the body; a flaming blade for the king.
    Arm(f, sl, (sl[0] - 6, sl[1] + 14), (38, 52), armour, radius=4.5, handRamp=armour)
    Arm(f, sr, (sr[0] + 6, sr[1] + 12), (52, 50), armour, radius=4.5, handRamp=armour)
    blade = [17, 112, 40, 42, 43, 68] if king else [18, 21, 24, 28, 31]
    Sword(f, (45, 50), (70, 4), blade=blade, hilt=[17, 19, 22, 25], width=2.6, guard=7)
    if king:
        for k in range(6):
            t = 0.35 + k * 0.11
            f.Ball(45 + 25 * t + 3, 50 - 46 * t, 2.5, 3, ember[1:], texture=Lift(0.4, 1.0), lines=False)
    f.Ball(45, 50, 3.5, 3.5, armour)
    cx, cy = b.head
    if king:
        # A face of grey ash, cracked to the fire within.
        ash = [17, 20, 23, 26, 29]
        f.Ball(cx, cy + 1, 7, 8, ash, texture=Lift(0.25))
        for ax, ay, bx, by in ((cx - 5, cy - 4, cx - 2, cy + 3), (cx + 4, cy + 2, cx + 6, cy + 7), (cx + 1, cy + 5, cx - 1, cy + 9)):
            f.Line(ax, ay, bx, by, ember[1])
        f.Poly([(cx - 6, cy - 1), (cx + 6, cy - 1), (cx + 5, cy + 2), (cx - 5, cy + 2)], [17, 18], flat=0.2)
        Eye(f, cx - 2.5, cy + 0.5, 1.4, glow=ember[1:])
        Eye(f, cx + 2.5, cy + 0.5, 1.4, glow=ember[1:])
        f.Line(cx - 2, cy + 6, cx + 2, cy + 6, BLACK)
        # The Ember Crown, burning.
        crown = f.NewGroup()
        f.Poly([(cx - 8, cy - 5), (cx + 8, cy - 5), (cx + 8, cy - 9), (cx - 8, cy - 9)], C.GOLD, group=crown,
               tilt=(0, -0.3))
        for k in range(5):
            x = cx - 8 + k * 4
            f.Tri((x - 1.5, cy - 9), (x, cy - 15 - (k % 2) * 3), (x + 1.5, cy - 9), C.GOLD, group=crown)
            f.Ball(x, cy - 17 - (k % 2) * 3, 1.6, 2.4, ember[1:], texture=Lift(0.4, 1.0), lines=False)
        f.Ball(cx, cy - 7, 1.4, 1.4, [112, 40, 12])
    else:
        helm = f.Ball(cx, cy + 1, 8, 8.5, armour, texture=Lift(0.2))
        f.Poly([(cx - 6, cy), (cx + 6, cy), (cx + 5, cy + 2.5), (cx - 5, cy + 2.5)], [17, 18], group=helm, flat=0.2)
        Eye(f, cx - 2.5, cy + 1, 1.3, glow=ember[1:])
        Eye(f, cx + 2.5, cy + 1, 1.3, glow=ember[1:])
        f.Line(cx, cy + 4, cx, cy + 8, BLACK)
        f.Horn((cx - 6, cy - 3), (cx - 14, cy - 12), 2.2, armour, bend=-3)
        f.Horn((cx + 6, cy - 3), (cx + 14, cy - 12), 2.2, armour, bend=3)


@Draws(49)
def EmberLich(f):
    robe = [180, 204, 132, 156]
    bone = C.BONE
    fire = C.FIRE
    b = Body(top=14, bulk=1.1, head=6.5)
    Shadow(f, 45, 26)
    Robe(f, b, robe, flare=1.6, ragged=True, texture=Bands(5, 1, 0.2, axis=0))
    Torso(f, b, robe, waist=0.8)
    f.Poly([(38, 30), (52, 30), (45, 60)], [184, 112, 4], flat=0.4)
    for y in (38, 44, 50):
        f.Line(41, y, 49, y, bone[3])
    sl, sr = b.shoulderL, b.shoulderR
    Staff(f, (72, GROUND), (70, 14), ramp=[17, 19, 22], width=1.8)
    fireBall = f.NewGroup()
    f.Ball(70, 8, 5, 6, fire[1:], group=fireBall, texture=Lift(0.4, 1.0))
    f.Tri((66, 6), (71, -2), (75, 6), fire[1:], group=fireBall, flat=0.8)
    Arm(f, sr, (sr[0] + 6, sr[1] + 12), (70, 38), robe, radius=3.5)
    f.Ball(70, 38, 3, 3, bone)
    Arm(f, sl, (sl[0] - 10, sl[1] + 6), (18, 30), robe, radius=3.5)
    for k in range(4):
        a = math.radians(-150 + k * 30)
        f.Horn((18, 30), (18 + math.cos(a) * 6, 30 + math.sin(a) * 6), 1.1, bone)
    f.Ball(14, 22, 4, 4, fire[1:], texture=Lift(0.4, 1.0))
    cx, cy = b.head
    Hood(f, cx, cy, 8, robe, peak=2)
    f.Ball(cx, cy + 1, 6.5, 7, bone, texture=Lift(0.25))
    f.Ball(cx - 2.5, cy, 2, 2, [17, 18])
    f.Ball(cx + 2.5, cy, 2, 2, [17, 18])
    Eye(f, cx - 2.5, cy, 1, glow=fire[2:])
    Eye(f, cx + 2.5, cy, 1, glow=fire[2:])
    f.Dot(cx, cy + 3, BLACK)
    for x in range(int(cx - 3), int(cx + 4), 2):
        f.Line(x, cy + 5, x, cy + 7, BLACK)
    crown = f.NewGroup()
    for k in range(3):
        x = cx - 4 + k * 4
        f.Tri((x - 2, cy - 6), (x, cy - 12), (x + 2, cy - 6), C.GOLD, group=crown)


@Draws(51)
def Leviathan(f):
    skin = [199, 127, 55, 151, 79]
    belly = [196, 124, 148, 172, 76]
    fin = [112, 40, 12, 64]
    # Coils rising from the deep in humps, and a great head with a frill.
    for x, y, r in ((80, 92, 9), (62, 88, 11), (38, 96, 7)):
        f.Ball(x, y, r + 2, r, skin, texture=Scales(0.15, 4, 0.2), clip=lambda px, py, y=y: py <= y + 2)
        f.Tri((x - 4, y - r + 1), (x + 2, y - r - 8), (x + 6, y - r + 2), fin)
    neck = [(70, 94), (64, 70), (54, 52), (40, 40)]
    f.Chain(neck, [14, 13, 12, 11], skin, texture=Scales(0.12, 4, 0.22))
    f.Chain([(62, 84), (58, 66), (50, 52)], [8, 7, 6], belly, texture=Bands(3, 1, 0.2))
    for k in range(4):
        a = math.radians(-160 + k * 40)
        f.Tri((38, 30), (38 + math.cos(a) * 24, 30 + math.sin(a) * 22), (38 + math.cos(a + 0.35) * 22,
              30 + math.sin(a + 0.35) * 20), fin, tilt=(-0.2, -0.4))
    head = f.Ball(34, 32, 13, 11, skin, texture=Scales(0.2, 3, 0.2))
    f.Poly([(26, 24), (4, 32), (4, 38), (26, 42)], skin, group=head, round_=0.4, texture=Scales(0.2, 3, 0.15))
    mouth = f.NewGroup()
    f.Poly([(5, 38), (26, 40), (26, 48), (8, 46)], [17, 184, 112], group=mouth, flat=0.3)
    Fangs(f, 7, 24, 38, 3, step=3)
    Fangs(f, 9, 24, 47, 3, step=4, down=False)
    Eye(f, 28, 28, 2.6, glow=[43, 44, 68, 31])
    f.Line(22, 24, 32, 23, BLACK)


@Draws(53)
def IceTyrant(f):
    skin = [198, 126, 54, 78, 102]
    armour = [17, 200, 224, 152, 175, 103]
    ice = C.ICE
    b = Body(top=12, bulk=1.6, head=7)
    Shadow(f, 45, 32)
    f.Poly([(26, 30), (64, 30), (78, GROUND), (12, GROUND)], [126, 54, 78, 102], round_=0.5,
           texture=Bands(6, 1, 0.15, axis=0))
    Legs(f, b, armour, boots=armour, width=6.5, spread=1.1)
    Torso(f, b, armour, waist=0.72)
    for side in (-1, 1):
        sx, sy = b.shoulderL if side < 0 else b.shoulderR
        f.Ball(sx, sy, 9, 7, ice, texture=Lift(0.2))
        for k in range(3):
            f.Horn((sx + side * (k * 3 - 2), sy - 5), (sx + side * (k * 4), sy - 13 - k * 2), 1.8, ice)
    sl, sr = b.shoulderL, b.shoulderR
    Arm(f, sl, (sl[0] - 8, sl[1] + 14), (sl[0] - 8, sl[1] + 28), skin, radius=5.5, handRamp=skin, fist=5)
    # A hammer of ice raised in the right hand.
    f.Capsule(72, 56, 74, 10, 1.8, 1.8, [17, 200, 224, 152])
    f.Poly([(62, 4), (86, 4), (88, 18), (60, 18)], ice, round_=0.4, texture=Lift(0.2))
    Arm(f, sr, (sr[0] + 8, sr[1] + 12), (73, 36), skin, radius=5.5, handRamp=skin, fist=5)
    cx, cy = b.head
    f.Ball(cx, cy + 1, 8, 8.5, skin, texture=Lift(0.25))
    f.Poly([(cx - 7, cy + 4), (cx + 7, cy + 4), (cx + 5, cy + 14), (cx, cy + 17), (cx - 5, cy + 14)], [79, 102, 31],
           round_=0.5, texture=Bands(3, 1, 0.15, axis=0))
    Eye(f, cx - 3, cy, 1.6, glow=[104, 1, 32])
    Eye(f, cx + 3, cy, 1.6, glow=[104, 1, 32])
    f.Line(cx - 7, cy - 3, cx - 1, cy - 1, BLACK)
    f.Line(cx + 1, cy - 1, cx + 7, cy - 3, BLACK)
    crown = f.NewGroup()
    f.Poly([(cx - 8, cy - 5), (cx + 8, cy - 5), (cx + 8, cy - 8), (cx - 8, cy - 8)], ice, group=crown)
    for k in range(5):
        f.Horn((cx - 8 + k * 4, cy - 7), (cx - 8 + k * 4, cy - 14 - (k % 2) * 4), 1.6, ice, group=crown)


# -------------------------------------------------------------------- main


def MonsterCount():
    """The monster numbers of content/monsters.txt."""
    numbers = []
    with open(ContentPath("monsters.txt"), encoding="utf-8") as source:
        for line in source:
            match = re.match(r"\s*(\d+)\s", line)
            if match and not line.lstrip().startswith("#"):
                numbers.append(int(match.group(1)))
    return numbers


def Draw(number):
    f = Figure(W, H)
    function = DRAWINGS[number]
    if function.__code__.co_argcount == 2:
        function(f, number)
    else:
        function(f)
    return f.Render()


def main(argv):
    sheet = argv[argv.index("--sheet") + 1] if "--sheet" in argv else None
    only = None
    if "--only" in argv:
        only = [int(v) for v in argv[argv.index("--only") + 1].split(",")]
    numbers = MonsterCount()
    missing = [n for n in numbers if n not in DRAWINGS]
    pictures = []
    for number in numbers:
        if only is not None and number not in only:
            continue
        if number in missing:
            continue
        canvas = Draw(number)
        WriteIndexed(ContentPath("art", "monsters", "%02d.png" % number), canvas)
        pictures.append(canvas)
    if sheet and pictures:
        ContactSheet(sheet, pictures, 6, scale=2, transparentAs=(70, 90, 120))
    if missing and only is None:
        sys.exit("no drawing for monster numbers %s" % ", ".join(map(str, missing)))


if __name__ == "__main__":
    main(sys.argv[1:])
