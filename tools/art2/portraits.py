#!/usr/bin/env python3
"""Draws the 26 portraits into content/art/portraits/NN.png.

A portrait is a head-and-shoulders picture on a framed backdrop, 40 x 43
pixels (1720 of the 1724 pixels a portrait slot holds). The game puts the
person visited at (30, 30), its second figure at (30, 70) and the party at
(200, 130); the trainer (22, 23) and the keeper of the Drifting Bazaar
(24, 25) are two figures each, one above the other, so those four are 40 x 40
and their frames meet without overlapping.

  0 Memnoch, the red-cloaked swordsman (also the whole party in buildings)
  1 Nikita, the warrior in green      2 Keili, the blue-robed mage
  3 the innkeeper, also the toll keeper
  4..21 the shopkeepers of the stores (docs/WORLD.md names who keeps which)
  22, 23 the old master of the Hermitage and his pupil
  24, 25 the merchant pair of the Drifting Bazaar

Run: python3 tools/art2/portraits.py [--sheet /tmp/portraits.png]
"""

import math
import sys

from colours import (BLACK_CLOTH, BLUE, BROWN, COPPER, CREAM, CRIMSON, DARK_SKIN, FOREST, GOLD, GREEN,
                     GREY, HAIR_AUBURN, HAIR_BLACK, HAIR_BLOND, HAIR_BROWN, HAIR_DARK, HAIR_GREY, HAIR_RED,
                     HAIR_WHITE, IRON, LEATHER, NAVY, OLIVE, ORANGE, PALE, PURPLE, RED, SKIN, SKY_BLUE, STEEL,
                     TAN, TEAL, VIOLET, WHITE_CLOTH, WOOD, YELLOW, PLUM, STEEL_BLUE)
from paint import BLACK, Canvas, ContactSheet, ContentPath, Figure, Pick, WriteIndexed

W = 40
TALL, SHORT = 43, 40
FRAME = 26
MAX_PIXELS = 1724

# Backdrops: dark to light, behind the figure.
DUSK_BLUE = [200, 224, 152, 175]
WARM_ROOM = [210, 234, 162, 163]
GREEN_ROOM = [216, 240, 168, 143]
VIOLET_ROOM = [201, 225, 153, 154]
SEA_ROOM = [198, 222, 246, 174]
SAND_ROOM = [211, 235, 163, 139]
FROST_ROOM = [223, 247, 175, 151]
RED_ROOM = [208, 232, 160, 136]


def Soft(lift, top=0.86):
    """A texture that lifts the shadows and holds back the highlights, so
    that a face or cloth stays mostly in its middle tones: the darkest shade
    is left for the far edge and the lightest for the odd glint."""

    def texture(x, y, level):
        return lift + (top - lift) * level

    return texture


def Mail(lift=0.1):
    """Rings of mail: every other pixel of every other row sunk."""

    def texture(x, y, level):
        level = lift + (1.0 - lift) * level
        if y % 2 == 0 and (x + (y // 2)) % 2 == 0:
            level -= 0.3
        return level

    return texture


def Strands(lift=0.2):
    """Hair falling in strands: a sunk pixel every third column, staggered."""

    def texture(x, y, level):
        level = lift + (0.86 - lift) * level
        if (x + y // 3) % 3 == 0:
            level -= 0.18
        return level

    return texture


def Knit(lift=0.2):
    def texture(x, y, level):
        level = lift + (1.0 - lift) * level
        if (x % 2 == 0) != (y % 3 == 0):
            level -= 0.08
        return level

    return texture


def Overlay(row, top):
    """Two rows of a feature grid laid over each other; '.' is see-through."""
    return "".join(t if t != "." else r for r, t in zip(row.ljust(len(top), "."), top))


class Bust:
    """A head and shoulders built from shaded shapes. cy is the centre of the
    face; bottom the last row of the picture."""

    def __init__(self, height, skin, cx=20.0, cy=17.5):
        self.f = Figure(W, height)
        self.height = height
        self.skin = skin
        self.cx = cx
        self.cy = cy
        self.face = None

    # -- body

    def Shoulders(self, ramp, width=17, top=31, texture=None, slope=5):
        cx, b = self.cx, self.height
        points = [(cx - width, b), (cx - width + 1, top + slope), (cx - width + 6, top), (cx + width - 6, top),
                  (cx + width - 1, top + slope), (cx + width, b)]
        return self.f.Poly(points, ramp, round_=0.7, texture=texture or Soft(0.15))

    def Neck(self, width=3.2, top=None, bottom=31):
        """The neck, in the shadow of the chin at its top."""
        top = top if top is not None else self.cy + 6
        chin = self.cy + 9

        def texture(x, y, level):
            level = 0.15 + 0.7 * level
            return level - (0.3 if y < chin + 2 else 0.0)

        return self.f.Capsule(self.cx, top, self.cx, bottom, width, width + 0.4, self.skin, texture=texture)

    def VNeck(self, ramp, depth=36, half=5, top=30, texture=None):
        cx = self.cx
        return self.f.Poly([(cx - half, top), (cx + half, top), (cx, depth)], ramp, round_=0.3, texture=texture)

    def Collar(self, ramp, half=7, top=29, drop=4):
        cx = self.cx
        g = self.f.NewGroup()
        self.f.Poly([(cx - half - 1, top + 1), (cx - 2, top + drop + 1), (cx - 4, top + drop + 3), (cx - half - 3, top + 3)],
                    ramp, group=g, tilt=(-0.4, -0.5))
        self.f.Poly([(cx + half + 1, top + 1), (cx + 2, top + drop + 1), (cx + 4, top + drop + 3), (cx + half + 3, top + 3)],
                    ramp, group=g, tilt=(0.4, -0.2))
        return g

    # -- head

    def Ears(self, pointed=False):
        cx, cy, g = self.cx, self.cy, self.f.NewGroup()
        if pointed:
            self.f.Tri((cx - 7, cy - 1), (cx - 11, cy - 5), (cx - 7, cy + 3), self.skin, group=g, tilt=(-0.4, -0.4))
            self.f.Tri((cx + 7, cy - 1), (cx + 11, cy - 5), (cx + 7, cy + 3), self.skin, group=g, tilt=(0.3, -0.2))
        else:
            self.f.Ball(cx - 7.5, cy + 0.5, 1.8, 2.6, self.skin, group=g)
            self.f.Ball(cx + 7.5, cy + 0.5, 1.8, 2.6, self.skin, group=g)
        return g

    def Head(self, rx=7.5, ry=9.0, jaw=0.0):
        """The face: round above the eyes, narrowing to the chin below them;
        jaw > 0 keeps the lower face broader."""
        cx, cy = self.cx, self.cy
        taper = max(0.15, 0.5 - 0.15 * jaw)

        def halfWidth(y):
            t = (y - cy) / ry
            if t < 0:
                return rx * math.sqrt(max(0.0, 1.0 - t * t))
            return rx * (1.0 - taper * t ** 2) * math.sqrt(max(0.0, 1.0 - t ** 6))

        def covers(x, y):
            return abs(y - cy) <= ry and abs(x - cx) <= halfWidth(y)

        def normal(x, y):
            hw = max(0.5, halfWidth(y))
            nx, ny = (x - cx) / (hw + 0.6), (y - cy) / ry
            return (nx, ny * 0.8, math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny * 0.64)) + 0.05)

        self.face = self.f.Shape(covers, normal, self.skin, bounds=(cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1),
                                 texture=Soft(0.3, 0.92))
        return self.face

    def Features(self, rows, legend, dx=-6, dy=-2.5):
        self.f.Stamp(rows, legend, int(round(self.cx + dx)), int(round(self.cy + dy)), group=self.face)

    def Eyes(self, brow, iris=1, kind="plain", mouth=None, nose=True, cheeks=None):
        """The face: brows, eyes, nose and mouth in one of a few shapes."""
        s = self.skin
        legend = {"b": brow, "k": BLACK, "w": 31, "p": iris, "S": s[1], "n": s[3], "m": mouth or s[0], "r": cheeks or s[2],
                  "l": s[1]}
        eyes = {
            "plain": ["..bbb...bbb..", ".............", "..kkk...kkk..", "..wpS...Swp.."],
            "stern": [".bbbb...bbbb.", "...bb...bb...", "..kkk...kkk..", "..wpS...Swp.."],
            "soft": ["...bb....bb..", ".............", ".kkkk...kkkk.", "..wpS...Swp.."],
            "old": ["..bbb...bbb..", "..bbb...bbb..", "..kkk...kkk..", "..wpS...Swp..", "..ll.....ll.."],
            "narrow": ["..bbb...bbb..", ".............", ".............", "..kpk...kpk.."],
            "closed": ["..bbb...bbb..", ".............", ".............", "..kkk...kkk.."],
        }[kind]
        rows = eyes + ["............."] * (5 - len(eyes))
        rows += ["......S......" if nose else ".............", ".....nS......" if nose else "............."]
        rows += [".............", ".....mm......" if kind == "soft" else ".....mmm....."]
        if cheeks:
            rows[6] = Overlay(rows[6], "..r.......r..")
        self.Features(rows, legend)

    # -- hair

    def HairBack(self, ramp, rx=9.0, ry=8.5, dy=-4.5):
        return self.f.Ball(self.cx, self.cy + dy, rx, ry, ramp, texture=Soft(0.15))

    def LongHair(self, ramp, length=None, width=10.0):
        """Hair that falls behind the shoulders: drawn before the body."""
        cx, cy = self.cx, self.cy
        bottom = length if length is not None else self.height
        g = self.f.NewGroup()
        self.f.Ball(cx, cy - 3, width, 10, ramp, group=g, texture=Soft(0.15))
        self.f.Poly([(cx - width, cy - 3), (cx + width, cy - 3), (cx + width + 1.5, bottom), (cx - width - 1.5, bottom)],
                    ramp, group=g, round_=0.6, texture=Soft(0.1))
        return g

    def Fringe(self, ramp, points, strands=True):
        g = self.f.Poly(points, ramp, round_=0.6, texture=Soft(0.2))
        if strands:
            xs = [p[0] for p in points]
            for x in range(int(min(xs)) + 3, int(max(xs)) - 1, 3):
                self.f.Darken(x, self.cy - 7, 0.35)
                self.f.Darken(x, self.cy - 6, 0.35)
        return g

    def ShortHair(self, ramp, parting=0.0):
        cx, cy = self.cx, self.cy
        return self.Fringe(ramp, [(cx - 9, cy - 2), (cx - 8, cy - 8), (cx - 4, cy - 11.5), (cx + 4, cy - 11.5),
                                  (cx + 8, cy - 8), (cx + 9, cy - 2), (cx + 7, cy - 5), (cx + 4 + parting, cy - 7),
                                  (cx + parting, cy - 6), (cx - 4 + parting, cy - 7.5), (cx - 7, cy - 5)])

    def MouthY(self):
        return int(round(self.cy - 2.5)) + 8

    def Beard(self, ramp, kind="full", moustache=True):
        """Beards leave the mouth showing: a dark line with a lit lower lip."""
        cx, cy, f, m = self.cx, self.cy, self.f, self.MouthY()
        strands = Strands()
        if kind in ("full", "long"):
            bottom = m + 6 if kind == "full" else m + 14
            points = [(cx - 7.4, cy - 0.5), (cx - 6.5, m - 2), (cx - 3.5, m - 1.5), (cx + 3.5, m - 1.5), (cx + 6.5, m - 2),
                      (cx + 7.4, cy - 0.5), (cx + 7.2, m + 2)]
            if kind == "full":
                points += [(cx + 4, m + 5.5), (cx, bottom), (cx - 4, m + 5.5)]
            else:
                points += [(cx + 6, m + 8), (cx + 2, bottom), (cx - 2, bottom), (cx - 6, m + 8)]
            points.append((cx - 7.2, m + 2))
            g = f.Poly(points, ramp, round_=0.6, texture=strands)
        elif kind == "goatee":
            g = f.Poly([(cx - 2.5, m + 1), (cx + 2.5, m + 1), (cx + 2, m + 4.5), (cx - 2, m + 4.5)], ramp,
                       texture=strands)
        elif kind == "moustache":
            g = None
        else:
            raise ValueError(kind)
        if moustache:
            g = f.Poly([(cx - 4.5, m + 0.5), (cx - 2.5, m - 1.5), (cx + 2.5, m - 1.5), (cx + 4.5, m + 0.5),
                        (cx + 4.5, m + 1.5), (cx + 1.5, m - 0.2), (cx - 1.5, m - 0.2), (cx - 4.5, m + 1.5)], ramp,
                       group=g, texture=Soft(0.3))
        mouthGroup = g if g is not None else self.face
        f.Line(cx - 1, m, cx + 1, m, ramp[0] if kind != "moustache" else self.skin[0], group=mouthGroup)
        if kind != "moustache":
            f.Line(cx - 1, m + 1, cx, m + 1, self.skin[2], group=mouthGroup)
        return g

    def Render(self, backdrop):
        picture = Canvas(W, self.height)
        for y in range(self.height):
            for x in range(W):
                d = math.hypot((x - 12) / 34.0, (y - 8) / 40.0)
                picture.Set(x, y, Pick(backdrop, max(0.0, 0.9 - d), x, y, 0.5))
        picture.Blit(self.f.Render())
        for x in range(W):
            picture.Set(x, 0, FRAME)
            picture.Set(x, self.height - 1, FRAME)
        for y in range(self.height):
            picture.Set(0, y, FRAME)
            picture.Set(W - 1, y, FRAME)
        return picture


# ------------------------------------------------------------------ heroes


def Memnoch():
    b = Bust(TALL, SKIN)
    f, cx = b.f, b.cx
    # The red cloak over both shoulders, closed at the throat by a golden
    # brooch, over a shirt of steel-blue mail crossed by his sword belt.
    b.Shoulders(RED, width=19, top=30, slope=4)
    f.Poly([(cx - 8, 43), (cx - 5, 31), (cx + 5, 31), (cx + 8, 43)], STEEL_BLUE, texture=Mail(0.1), round_=0.5)
    f.Poly([(cx - 10, 43), (cx + 6, 31), (cx + 8.5, 32.5), (cx - 6.5, 43)], LEATHER, tilt=(0.2, -0.5))
    f.Ball(cx - 5, 39, 1.4, 1.2, STEEL)
    b.Neck(width=3.0)
    f.Poly([(cx - 10, 29), (cx - 4, 30), (cx - 7, 37), (cx - 11, 35)], RED, tilt=(-0.5, -0.6))
    f.Poly([(cx + 10, 29), (cx + 4, 30), (cx + 7, 37), (cx + 11, 35)], RED, tilt=(0.3, -0.2))
    f.Ball(cx - 6.5, 33, 2, 2, GOLD)
    f.Dot(cx - 7, 32, YELLOW[4])
    b.Ears()
    b.HairBack(HAIR_BROWN)
    b.Head(jaw=1.0)
    b.Eyes(HAIR_BROWN[0], iris=1, kind="stern")
    b.Fringe(HAIR_BROWN, [(11, 16), (11.5, 9), (16, 6), (24, 5.5), (28.5, 9), (29, 16), (27.5, 12), (25, 10),
                          (22, 11.5), (19, 10), (16, 11.5), (13, 12)])
    return b.Render(DUSK_BLUE)


def Nikita():
    b = Bust(TALL, SKIN)
    f, cx = b.f, b.cx
    b.LongHair(HAIR_BLOND, length=38, width=10)
    # A green jerkin with a leather shoulder guard on her left (our right).
    b.Shoulders(GREEN, width=17, top=31, slope=4)
    b.VNeck(SKIN, depth=36, half=4, top=30)
    f.Poly([(cx + 8, 30), (cx + 16, 33), (cx + 17, 39), (cx + 9, 37)], LEATHER, round_=0.6)
    f.Line(cx + 10, 31, cx + 15, 34, LEATHER[0])
    f.Poly([(cx - 12, 43), (cx + 6, 33), (cx + 8, 34), (cx - 9, 43)], BROWN, tilt=(-0.3, -0.4))
    b.Neck(width=2.6)
    b.HairBack(HAIR_BLOND, rx=9.5, ry=9)
    b.Head(rx=7.0, ry=8.8)
    b.Eyes(HAIR_BLOND[0], iris=2, kind="soft", mouth=CRIMSON[2])
    # A green headband across the brow, tied at her right.
    b.Fringe(HAIR_BLOND, [(12, 18), (12.5, 10), (16, 6.5), (24, 6), (28, 10), (28.5, 18), (27, 13), (25, 10.5),
                           (21, 9.5), (17, 11), (14, 13)])
    f.Poly([(12, 11.5), (28, 10.5), (28.5, 12.5), (12, 13.5)], GREEN, tilt=(0, -0.4))
    f.Tri((12, 12), (8, 15), (9, 17), GREEN)
    # Locks over the shoulders.
    f.Capsule(12, 20, 11, 33, 1.6, 1.2, HAIR_BLOND, texture=Soft(0.2))
    f.Capsule(28, 20, 29, 33, 1.6, 1.2, HAIR_BLOND, texture=Soft(0.2))
    return b.Render(DUSK_BLUE)


def Keili():
    b = Bust(TALL, SKIN, cy=19.5)
    f, cx = b.f, b.cx
    b.LongHair(HAIR_WHITE, length=36, width=9.5)
    b.Shoulders(BLUE, width=18, top=32, slope=5)
    # A white collar and a silver clasp.
    b.Collar(WHITE_CLOTH, half=6, top=30, drop=4)
    f.Ball(cx, 37, 1.8, 1.6, STEEL)
    b.Neck(width=2.6, bottom=32)
    b.Head(rx=7.0, ry=8.5)
    b.Eyes(HAIR_GREY[1], iris=3, kind="soft", mouth=SKIN[0])
    b.Fringe(HAIR_WHITE, [(12.5, 20), (13, 13), (17, 11), (23, 11), (27, 13), (27.5, 20), (26, 16), (24, 14),
                          (20, 13.5), (16, 14.5), (14, 16)], strands=False)
    # The pointed hat: a wide brim, a tall crown whose tip bends to the right,
    # a golden band and a star.
    f.Ball(20, 12.5, 15, 3, BLUE, texture=Soft(0.1))
    f.Poly([(12.5, 12), (15, 7), (19, 3), (24, 1), (31, 2.5), (26, 3.5), (25.5, 7), (27.5, 12)], BLUE,
           round_=0.7, texture=Soft(0.15))
    f.Poly([(13.5, 10), (26.8, 10), (27.2, 12), (13, 12)], GOLD, tilt=(0, -0.4))
    f.Dot(19, 6, YELLOW[4])
    f.Dot(18, 6, YELLOW[3])
    f.Dot(20, 6, YELLOW[3])
    f.Dot(19, 5, YELLOW[3])
    f.Dot(19, 7, YELLOW[3])
    return b.Render(DUSK_BLUE)


# ----------------------------------------------------------- townspeople


def Innkeeper():
    b = Bust(TALL, SKIN, cy=18.5)
    f, cx = b.f, b.cx
    # A broad man in a brown waistcoat over a cream shirt, with an apron.
    b.Shoulders(CREAM, width=19, top=31, slope=3)
    f.Poly([(cx - 13, 43), (cx - 11, 32), (cx - 4, 31), (cx - 3, 43)], BROWN, round_=0.4)
    f.Poly([(cx + 13, 43), (cx + 11, 32), (cx + 4, 31), (cx + 3, 43)], BROWN, round_=0.4)
    f.Poly([(cx - 7, 43), (cx - 6, 38), (cx + 6, 38), (cx + 7, 43)], WHITE_CLOTH, tilt=(0, -0.3))
    b.Neck(width=3.6, bottom=31)
    b.Ears()
    b.Head(rx=8.0, ry=8.8, jaw=0.5)
    b.Eyes(HAIR_BROWN[1], iris=6, kind="plain", cheeks=RED[4])
    b.Beard(HAIR_BROWN, "moustache")
    # Bald on top, a fringe of hair around the sides.
    f.Poly([(11.5, 19), (11.8, 13), (14, 13), (13.5, 19)], HAIR_BROWN)
    f.Poly([(28.5, 19), (28.2, 13), (26, 13), (26.5, 19)], HAIR_BROWN)
    f.Dot(15, 11, SKIN[4])
    f.Dot(16, 11, SKIN[4])
    f.Dot(15, 12, SKIN[4])
    return b.Render(WARM_ROOM)


def Armourer():
    """Store 1, Brindle (and the Skyhold stores): a smith with a red kerchief,
    a black beard and a leather apron."""
    b = Bust(TALL, TAN, cy=18)
    f, cx = b.f, b.cx
    b.Shoulders(TAN, width=19, top=30, slope=3)
    f.Poly([(cx - 10, 43), (cx - 9, 32), (cx - 6, 31), (cx + 6, 31), (cx + 9, 32), (cx + 10, 43)], LEATHER, round_=0.5)
    f.Line(cx - 7, 32, cx - 12, 28, LEATHER[0])
    f.Line(cx + 7, 32, cx + 12, 28, LEATHER[0])
    b.Neck(width=3.8, bottom=31)
    b.Ears()
    b.Head(rx=8.0, ry=9, jaw=1.0)
    b.Eyes(HAIR_BLACK[0], iris=6, kind="stern")
    b.Beard(HAIR_BLACK, "full")
    f.Poly([(10.5, 14), (12, 8), (16, 6), (24, 6), (28, 8), (29.5, 14), (20, 11.5)], RED, round_=0.5)
    f.Tri((28, 10), (34, 9), (33, 13), RED)
    return b.Render(WARM_ROOM)


def Herbalist():
    """Store 2, Brindle: an old woman in a green shawl, her grey hair under a
    russet headscarf knotted below the chin."""
    b = Bust(TALL, SKIN, cy=19)
    f, cx = b.f, b.cx
    scarf = [185, 209, 137, 161, 65]
    f.Poly([(8, 38), (11, 14), (15, 8), (20, 6), (25, 8), (29, 14), (32, 38), (20, 34)], scarf, round_=0.6,
           texture=Soft(0.15))
    b.Shoulders(OLIVE, width=17, top=31, slope=5)
    f.Poly([(cx - 16, 43), (cx - 14, 33), (cx, 39), (cx + 14, 33), (cx + 16, 43)], FOREST, round_=0.5)
    b.Neck(width=2.6)
    b.Head(rx=7.0, ry=8.5)
    b.Eyes(HAIR_GREY[2], iris=6, kind="old", mouth=SKIN[0])
    f.Dot(16, 23, SKIN[1])
    f.Dot(24, 23, SKIN[1])
    b.Fringe(HAIR_GREY, [(13, 17), (13.5, 13), (17, 12), (23, 12), (26.5, 13), (27, 17), (25, 14.5), (20, 13.5),
                         (15, 14.5)], strands=False)
    f.Poly([(11.5, 22), (11, 14), (14, 9), (20, 7), (26, 9), (29, 14), (28.5, 22), (27, 15), (24, 12), (16, 12),
            (13, 15)], scarf, round_=0.5, texture=Soft(0.2))
    f.Tri((17, 28), (23, 28), (20, 31.5), scarf)
    for x, y in ((15, 10), (20, 8), (25, 10), (12, 17), (28, 17)):
        f.Dot(x, y, CREAM[3])
    return b.Render(GREEN_ROOM)


def Outfitter():
    """Store 3, Fernwick: a woodsman in a green hood with a red beard."""
    b = Bust(TALL, SKIN, cy=19)
    f, cx = b.f, b.cx
    b.Shoulders(FOREST, width=18, top=30, slope=4)
    f.Poly([(cx - 3, 43), (cx + 8, 30), (cx + 10, 31), (cx, 43)], LEATHER, tilt=(0.2, -0.4))
    f.Poly([(9, 32), (10, 14), (13, 7), (20, 4), (27, 7), (30, 14), (31, 32), (20, 34)], GREEN, round_=0.7,
           texture=Soft(0.1))
    f.Poly([(13, 28), (13, 16), (16, 12), (24, 12), (27, 16), (27, 28)], FOREST[:2], flat=0.3, lines=False)
    b.Head(rx=6.8, ry=8.3)
    b.Eyes(HAIR_RED[1], iris=2, kind="plain")
    b.Beard(HAIR_RED, "full")
    b.Fringe(HAIR_RED, [(13.5, 16), (15, 12.5), (20, 11.5), (25, 12.5), (26.5, 16), (23, 14), (20, 14.5), (17, 14)],
             strands=False)
    return b.Render(GREEN_ROOM)


def Veteran():
    """Store 4, Marrowgate arms: an old soldier in a steel helm, a grey
    moustache and a scar."""
    b = Bust(TALL, SKIN, cy=19)
    f, cx = b.f, b.cx
    b.Shoulders(STEEL, width=19, top=31, slope=3)
    f.Poly([(cx - 8, 43), (cx - 7, 33), (cx + 7, 33), (cx + 8, 43)], RED, round_=0.5)
    f.Ball(cx - 14, 34, 5.5, 4, IRON)
    f.Ball(cx + 14, 34, 5.5, 4, IRON)
    b.Neck(width=3.4)
    b.Ears()
    b.Head(rx=7.5, ry=8.5, jaw=1.0)
    b.Eyes(HAIR_GREY[2], iris=1, kind="stern")
    b.Beard(HAIR_GREY, "moustache")
    f.Line(23, 15, 25, 22, SKIN[1])
    # The helm: a round cap with a brim and a nose guard.
    f.Ball(20, 13, 9.5, 7.5, STEEL, clip=lambda x, y: y <= 14)
    f.Poly([(9.5, 13), (30.5, 13), (31, 15.5), (9, 15.5)], IRON, tilt=(0, -0.5))
    f.Poly([(19, 15), (21, 15), (21, 21), (19, 21)], IRON, tilt=(-0.6, 0))
    f.Capsule(20, 5.5, 20, 12, 0.8, 0.8, IRON)
    return b.Render(RED_ROOM)


def Apothecary():
    """Store 5, Marrowgate: a thin man with spectacles, a little beard and a
    plum-coloured cap."""
    b = Bust(TALL, PALE, cy=19)
    f, cx = b.f, b.cx
    b.Shoulders(PLUM, width=16, top=32, slope=5)
    b.Collar(WHITE_CLOTH, half=5, top=30, drop=3)
    b.Neck(width=2.4)
    b.Ears()
    b.Head(rx=6.5, ry=9)
    b.Eyes(HAIR_DARK[1], iris=2, kind="plain")
    b.Beard(HAIR_DARK, "goatee", moustache=False)
    # Spectacles: thin rims around the eyes and a bridge between them.
    eyeY = int(round(b.cy - 2.5)) + 3
    for x0 in (15, 21):
        for x in range(x0, x0 + 5):
            for y in (eyeY - 2, eyeY + 1):
                if x not in (x0, x0 + 4):
                    f.Dot(x, y, GOLD[1])
        for y in (eyeY - 1, eyeY):
            f.Dot(x0, y, GOLD[1])
            f.Dot(x0 + 4, y, GOLD[1])
    f.Dot(20, eyeY - 1, GOLD[1])
    b.Fringe(HAIR_DARK, [(13, 17), (13.5, 12), (17, 10.5), (24, 10.5), (26.5, 12), (27, 17), (25, 13.5), (15, 13.5)],
             strands=False)
    f.Ball(20, 10.5, 7.5, 5, PLUM, clip=lambda x, y: y <= 11)
    f.Poly([(12, 10.5), (28, 10.5), (28, 12), (12, 12)], PLUM, tilt=(0, -0.4))
    f.Ball(20, 4.5, 1.5, 1.5, GOLD)
    return b.Render(VIOLET_ROOM)


def Swordmaster():
    """Store 6, the Inner Market blades: a lean duellist with black hair tied
    back, a pointed beard and a crimson doublet."""
    b = Bust(TALL, SKIN, cy=18.5)
    f, cx = b.f, b.cx
    b.Shoulders(CRIMSON, width=17, top=31, slope=4)
    f.Poly([(cx - 2, 31), (cx + 2, 31), (cx + 1.5, 43), (cx - 1.5, 43)], GOLD, tilt=(0, 0))
    for y in range(33, 43, 3):
        f.Dot(cx, y, BLACK)
    b.Collar(WHITE_CLOTH, half=6, top=29, drop=3)
    b.Neck(width=2.6, bottom=31)
    b.Ears()
    b.HairBack(HAIR_BLACK, rx=8.5, ry=8.5)
    b.Head(rx=7.0, ry=9.0, jaw=0.5)
    b.Eyes(HAIR_BLACK[0], iris=6, kind="narrow")
    b.Beard(HAIR_BLACK, "goatee")
    b.Fringe(HAIR_BLACK, [(12.5, 15), (13, 10), (17, 7.5), (24, 7.5), (27.5, 10), (27.5, 15), (26, 12), (22, 10.5),
                           (18, 10.5), (14, 12)])
    f.Dot(28, 22, GOLD[4])
    return b.Render(RED_ROOM)


def ArmourWoman():
    """Store 7, the Inner Market armour: a red-haired woman in a steel
    gorget and pauldrons."""
    b = Bust(TALL, SKIN, cy=18.5)
    f, cx = b.f, b.cx
    b.LongHair(HAIR_RED, length=34, width=9.5)
    b.Shoulders(IRON, width=18, top=31, slope=4)
    f.Poly([(cx - 6, 43), (cx - 5, 34), (cx + 5, 34), (cx + 6, 43)], STEEL, round_=0.6)
    f.Ball(cx - 13, 33, 6, 4.5, IRON)
    f.Ball(cx + 13, 33, 6, 4.5, IRON)
    f.Poly([(cx - 5, 29), (cx + 5, 29), (cx + 6, 33), (cx - 6, 33)], STEEL, round_=0.5)
    b.Neck(width=2.6, bottom=30)
    b.HairBack(HAIR_RED, rx=9, ry=9)
    b.Head(rx=7.0, ry=8.8)
    b.Eyes(HAIR_RED[0], iris=2, kind="soft", mouth=CRIMSON[2])
    b.Fringe(HAIR_RED, [(12.5, 19), (12.5, 11), (16, 7.5), (23, 7), (27.5, 10), (28, 16), (25, 11.5), (21, 11),
                         (17, 13), (14, 15)])
    return b.Render(RED_ROOM)


def WonderMerchant():
    """Store 8, the Inner Market wonders: a merchant in a violet turban with a
    jewel, dark eyes and a black beard."""
    b = Bust(TALL, TAN, cy=19)
    f, cx = b.f, b.cx
    b.Shoulders(VIOLET, width=18, top=31, slope=4)
    f.Poly([(cx - 6, 43), (cx - 4, 31), (cx - 2, 31), (cx - 3, 43)], GOLD, tilt=(-0.3, -0.3))
    f.Poly([(cx + 6, 43), (cx + 4, 31), (cx + 2, 31), (cx + 3, 43)], GOLD, tilt=(0.3, -0.3))
    b.Neck(width=3.0)
    b.Ears()
    b.Head(rx=7.3, ry=8.8)
    b.Eyes(HAIR_BLACK[0], iris=6, kind="narrow")
    b.Beard(HAIR_BLACK, "full")
    f.Ball(20, 11, 11, 7.5, VIOLET, clip=lambda x, y: y <= 13, texture=Soft(0.15))
    for x0 in (12, 16, 20, 24):
        f.Line(x0, 6 + (x0 - 12) // 4, x0 + 4, 12, VIOLET[1])
    f.Ball(20, 11, 2, 2.2, [112, 40, 12, 64, 31])
    f.Capsule(20, 4, 22, 1, 0.8, 0.5, WHITE_CLOTH)
    return b.Render(VIOLET_ROOM)


def Chandler():
    """Store 9, Gullhaven: an old sailor with a white beard, a navy cap and a
    thick jumper."""
    b = Bust(TALL, SKIN, cy=19)
    f, cx = b.f, b.cx
    b.Shoulders(NAVY, width=18, top=31, slope=3, texture=Knit(0.2))
    b.Neck(width=3.0)
    b.Ears()
    b.Head(rx=7.5, ry=8.5)
    b.Eyes(HAIR_WHITE[1], iris=1, kind="old", cheeks=RED[4])
    b.Beard(HAIR_WHITE, "full")
    f.Ball(20, 12, 9, 5, NAVY, clip=lambda x, y: y <= 13)
    f.Poly([(10, 12.5), (30, 12.5), (30, 14.5), (10, 14.5)], NAVY, tilt=(0, -0.6))
    f.Poly([(10, 14), (22, 14), (24, 16), (9, 16)], BLACK_CLOTH, tilt=(0, 0.5))
    f.Ball(20, 11, 1.4, 1.2, GOLD)
    return b.Render(SEA_ROOM)


def PortArms():
    """Store 10, Harrowby arms: a bald, tanned fighter with a gold earring and
    an eyepatch."""
    b = Bust(TALL, DARK_SKIN, cy=18)
    f, cx = b.f, b.cx
    b.Shoulders(DARK_SKIN, width=19, top=30, slope=3)
    f.Poly([(cx - 9, 43), (cx - 8, 31), (cx - 5, 30), (cx + 5, 30), (cx + 8, 31), (cx + 9, 43)], BROWN, round_=0.5)
    f.Poly([(cx - 12, 43), (cx + 10, 30), (cx + 13, 31), (cx - 8, 43)], LEATHER, tilt=(0.2, -0.4))
    b.Neck(width=3.8, bottom=31)
    b.Ears()
    b.Head(rx=8.0, ry=9.2, jaw=1.2)
    b.Eyes(HAIR_BLACK[0], iris=6, kind="stern")
    b.Beard(HAIR_BLACK, "goatee")
    # The patch over his left eye and its band.
    f.Poly([(21, 16), (25, 16), (25, 19.5), (21, 19.5)], BLACK_CLOTH, tilt=(0, -0.4))
    f.Line(12.5, 13, 21, 16, BLACK_CLOTH[0])
    f.Line(25, 16, 27.5, 14, BLACK_CLOTH[0])
    f.Dot(28, 20, GOLD[4])
    f.Dot(28, 21, GOLD[2])
    f.Dot(16, 11, DARK_SKIN[4])
    f.Dot(17, 10, DARK_SKIN[4])
    return b.Render(WARM_ROOM)


def PortStores():
    """Store 11, Harrowby stores: a young clerk with freckles and a brown
    flat cap."""
    b = Bust(TALL, SKIN, cy=19)
    f, cx = b.f, b.cx
    b.Shoulders(OLIVE, width=17, top=31, slope=4)
    b.Collar(CREAM, half=6, top=30, drop=3)
    f.Poly([(cx - 2, 33), (cx + 2, 33), (cx + 1, 40), (cx - 1, 40)], RED, tilt=(-0.3, 0))
    b.Neck(width=2.6)
    b.Ears()
    b.Head(rx=7.2, ry=8.6)
    b.Eyes(HAIR_AUBURN[1], iris=3, kind="plain", cheeks=SKIN[2])
    for x, y in ((15, 21), (17, 22), (23, 21), (25, 22), (16, 20)):
        f.Dot(x, y, SKIN[1])
    b.Fringe(HAIR_AUBURN, [(12.5, 17), (13, 13), (27, 13), (27.5, 17), (25, 15), (15, 15)], strands=False)
    f.Ball(20, 12.5, 9, 5, BROWN, clip=lambda x, y: y <= 13)
    f.Poly([(10, 12.5), (24, 12.5), (31, 14.5), (10, 14.5)], BROWN, tilt=(0, -0.4))
    return b.Render(WARM_ROOM)


def DesertTrader():
    """Store 12, Sandmere: a trader with a white head wrap, a cord band and a
    black beard."""
    b = Bust(TALL, DARK_SKIN, cy=19)
    f, cx = b.f, b.cx
    b.Shoulders(CREAM, width=18, top=31, slope=5)
    f.Poly([(cx - 4, 43), (cx - 3, 32), (cx + 3, 32), (cx + 4, 43)], ORANGE, round_=0.4)
    f.Poly([(8, 36), (10, 15), (13, 8), (20, 5), (27, 8), (30, 15), (32, 36), (27, 33), (26, 20), (14, 20), (13, 33)],
           WHITE_CLOTH, round_=0.6, texture=Soft(0.1))
    b.Neck(width=3.0)
    b.Head(rx=7.0, ry=8.5)
    b.Eyes(HAIR_BLACK[0], iris=6, kind="plain")
    b.Beard(HAIR_GREY, "full")
    f.Poly([(12, 13), (28, 13), (28, 15), (12, 15)], WHITE_CLOTH, tilt=(0, -0.3))
    f.Poly([(11, 10), (29, 10), (29.5, 12), (10.5, 12)], BLACK_CLOTH, tilt=(0, -0.6))
    return b.Render(SAND_ROOM)


def NorthSmith():
    """Store 13, Rimeholt forge: a big smith in a fur cap with a braided blond
    beard."""
    b = Bust(TALL, SKIN, cy=18.5)
    f, cx = b.f, b.cx
    b.Shoulders(LEATHER, width=19, top=31, slope=3)
    f.Ball(cx - 13, 33, 7, 4.5, CREAM, texture=Knit(0.2))
    f.Ball(cx + 13, 33, 7, 4.5, CREAM, texture=Knit(0.2))
    b.Neck(width=3.8)
    b.Ears()
    b.Head(rx=8.0, ry=9.0, jaw=1.0)
    b.Eyes(HAIR_AUBURN[1], iris=1, kind="stern")
    b.Beard(HAIR_AUBURN, "full")
    for side in (-1, 1):
        x = cx + side * 2.5
        f.Chain([(x, b.cy + 9), (x + side * 0.5, b.cy + 14), (x + side, b.cy + 19)], [1.8, 1.6, 1.3], HAIR_AUBURN,
                texture=Strands())
        f.Line(x - 1.5, b.cy + 16, x + 1.5, b.cy + 16, GOLD[3])
    f.Ball(20, 10.5, 11, 6.5, CREAM, clip=lambda x, y: y <= 13, texture=Knit(0.25))
    return b.Render(FROST_ROOM)


def FurWoman():
    """Store 14, Rimeholt stores: a woman in a fur-lined hood with rosy
    cheeks."""
    b = Bust(TALL, PALE, cy=19.5)
    f, cx = b.f, b.cx
    b.Shoulders(TEAL, width=18, top=31, slope=4)
    f.Poly([(6, 40), (8, 16), (12, 7), (20, 4), (28, 7), (32, 16), (34, 40), (20, 36)], TEAL, round_=0.6)
    f.Ball(20, 19, 10.5, 12, CREAM, texture=Knit(0.3))
    b.Head(rx=7.0, ry=8.3)
    b.Eyes(HAIR_BROWN[1], iris=2, kind="soft", mouth=RED[3], cheeks=RED[4])
    b.Fringe(HAIR_BROWN, [(13, 18), (13.5, 13.5), (17, 12), (24, 12), (26.5, 13.5), (27, 18), (24, 14.5), (16, 15)],
             strands=False)
    return b.Render(FROST_ROOM)


def Lumberjack():
    """Store 15, Pinecross goods: a woodcutter in a red checked shirt and a
    wool hat, with a black beard."""
    b = Bust(TALL, SKIN, cy=19)
    f, cx = b.f, b.cx

    def plaid(x, y, level):
        level = 0.2 + 0.8 * level
        if x % 6 < 2 or y % 6 < 2:
            level -= 0.3
        return level

    b.Shoulders(RED, width=19, top=31, slope=3, texture=plaid)
    b.Neck(width=3.6)
    b.Ears()
    b.Head(rx=7.8, ry=8.8, jaw=1.0)
    b.Eyes(HAIR_BLACK[0], iris=6, kind="plain")
    b.Beard(HAIR_BLACK, "full")
    f.Ball(20, 11.5, 9.5, 7.5, GREEN, clip=lambda x, y: y <= 13, texture=Knit(0.2))
    f.Poly([(10, 11.5), (30, 11.5), (30, 14), (10, 14)], GREEN, tilt=(0, -0.4), texture=Knit(0.2))
    f.Ball(20, 4, 2.5, 2.2, CREAM)
    return b.Render(WARM_ROOM)


def IslandWarrior():
    """Store 16, Corrin armoury: a warrior woman with a teal headband, braids
    and a shell necklace."""
    b = Bust(TALL, DARK_SKIN, cy=18.5)
    f, cx = b.f, b.cx
    for x in (11, 29):
        f.Capsule(x, 18, x + (1 if x > 20 else -1), 34, 1.8, 1.5, HAIR_BLACK, texture=Soft(0.3))
    b.Shoulders(DARK_SKIN, width=18, top=31, slope=4)
    f.Poly([(cx - 10, 43), (cx - 9, 36), (cx + 9, 36), (cx + 10, 43)], TEAL, round_=0.5)
    b.Neck(width=2.8, bottom=31)
    for k, x in enumerate(range(15, 26, 2)):
        f.Dot(x, 32 + (1 if 17 <= x <= 23 else 0), CREAM[3 if k % 2 else 4])
    b.Ears()
    b.HairBack(HAIR_BLACK, rx=9, ry=9)
    b.Head(rx=7.2, ry=8.8)
    b.Eyes(HAIR_BLACK[0], iris=6, kind="soft", mouth=CRIMSON[1])
    b.Fringe(HAIR_BLACK, [(12, 16), (12.5, 10), (16, 7), (24, 7), (27.5, 10), (28, 16), (26, 12), (14, 12)])
    f.Poly([(12, 11), (28, 11), (28.5, 13), (11.5, 13)], TEAL, tilt=(0, -0.4))
    return b.Render(SEA_ROOM)


def Fishwife():
    """Store 17, Corrin wharf shop: an old woman with a grey bun and a teal
    shawl."""
    b = Bust(TALL, TAN, cy=19.5)
    f, cx = b.f, b.cx
    b.Shoulders(CREAM, width=17, top=31, slope=4)
    f.Poly([(cx - 17, 43), (cx - 15, 33), (cx, 40), (cx + 15, 33), (cx + 17, 43)], TEAL, round_=0.5)
    b.Neck(width=2.6)
    f.Ball(20, 7, 4.5, 3.5, HAIR_GREY)
    b.Ears()
    b.HairBack(HAIR_GREY, rx=8.5, ry=8)
    b.Head(rx=7.0, ry=8.5)
    b.Eyes(HAIR_GREY[1], iris=6, kind="old", mouth=TAN[0], cheeks=TAN[2])
    b.Fringe(HAIR_GREY, [(12.5, 17), (13, 12), (17, 10), (23, 10), (27, 12), (27.5, 17), (25, 13.5), (20, 12.5), (15, 13.5)],
             strands=False)
    f.Dot(12, 22, GOLD[4])
    f.Dot(28, 22, GOLD[4])
    return b.Render(SEA_ROOM)


def SkySmith():
    """Store 19, Skyhold smithy: one of the sky-folk, pale blue skin, pointed
    ears, white hair and a golden circlet with little wings, over a collar
    of white feathers."""
    skin = [222, 246, 174, 102, 31]
    b = Bust(TALL, skin, cy=19)
    f, cx = b.f, b.cx
    b.LongHair(HAIR_WHITE, length=33, width=9)
    b.Shoulders(SKY_BLUE, width=17, top=31, slope=4)
    f.Poly([(cx - 8, 43), (cx - 6, 31), (cx + 6, 31), (cx + 8, 43)], STEEL, round_=0.5)
    for row, y in enumerate((32, 35)):
        for k in range(7):
            x = 5 + k * 5 + (2 if row else 0)
            if abs(x - cx) < 5:
                continue
            f.Ball(x, y, 3, 2.2, WHITE_CLOTH if row == 0 else CREAM, texture=Soft(0.25))
    b.Neck(width=2.6)
    b.Ears(pointed=True)
    b.HairBack(HAIR_WHITE, rx=9, ry=8.5)
    b.Head(rx=7.0, ry=8.6)
    b.Eyes(HAIR_WHITE[0], iris=11, kind="plain")
    b.Fringe(HAIR_WHITE, [(12, 18), (12.5, 11), (16, 8.5), (24, 8.5), (27.5, 11), (28, 18), (26, 14.5), (22, 13.5),
                          (20, 15), (18, 13.5), (14, 14.5)], strands=False)
    f.Poly([(11.5, 12), (28.5, 12), (28.5, 13.5), (11.5, 13.5)], GOLD, tilt=(0, -0.5))
    f.Ball(20, 12.8, 1.3, 1.3, SKY_BLUE)
    # Little wings of three feathers at the temples.
    for side in (-1, 1):
        for k, (length, angle) in enumerate(((8, 60), (7, 38), (5, 18))):
            a = math.radians(angle)
            x0, y0 = cx + side * 8.5, 13 - k * 0.5
            f.Capsule(x0, y0, x0 + side * math.cos(a) * length, y0 - math.sin(a) * length, 1.3, 0.6, WHITE_CLOTH)
    return b.Render(FROST_ROOM)


# ----------------------------------------------- the trainer and the bazaar


def OldMaster():
    """Portrait 22: the old master of the Hermitage, bald, with white brows
    and a long white beard."""
    b = Bust(SHORT, SKIN, cy=16.5)
    f, cx = b.f, b.cx
    b.Shoulders(ORANGE, width=17, top=29, slope=4)
    f.Poly([(cx - 17, 40), (cx - 15, 32), (cx + 2, 29), (cx + 8, 40)], BROWN, tilt=(-0.3, -0.3))
    b.Neck(width=3.0, bottom=29)
    b.Ears()
    b.Head(rx=7.5, ry=9.0)
    b.Eyes(HAIR_WHITE[2], iris=6, kind="closed")
    b.Beard(HAIR_WHITE, "long")
    f.Capsule(13.5, 13.5, 10, 15, 1.2, 0.6, HAIR_WHITE)
    f.Capsule(26.5, 13.5, 30, 15, 1.2, 0.6, HAIR_WHITE)
    f.Dot(16, 10, SKIN[4])
    f.Dot(17, 9, SKIN[4])
    f.Line(16, 12, 24, 12, SKIN[2])
    return b.Render(WARM_ROOM)


def Pupil():
    """Portrait 23: the master's pupil, a young fighter with a shaved head
    and a red headband, in a plain wrap."""
    b = Bust(SHORT, TAN, cy=16.5)
    f, cx = b.f, b.cx
    b.Shoulders(CREAM, width=18, top=29, slope=3)
    f.Poly([(cx - 3, 29), (cx + 3, 29), (cx + 6, 40), (cx - 6, 40)], TAN, round_=0.4)
    f.Poly([(cx - 14, 40), (cx - 4, 29), (cx - 1, 30), (cx - 10, 40)], BROWN, tilt=(-0.3, -0.3))
    b.Neck(width=3.0, bottom=29)
    b.Ears()
    b.Head(rx=7.3, ry=8.8, jaw=0.5)
    b.Eyes(HAIR_BLACK[0], iris=6, kind="stern")
    f.Ball(20, 11, 7.2, 5, HAIR_BLACK[1:], clip=lambda x, y: y <= 10 and (x + y) % 2 == 0, lines=False)
    f.Poly([(12.5, 10.5), (27.5, 10.5), (27.5, 12.5), (12.5, 12.5)], RED, tilt=(0, -0.4))
    f.Tri((27, 11), (33, 13), (31, 16), RED)
    return b.Render(WARM_ROOM)


def BazaarMaster():
    """Portrait 24: the master of the Drifting Bazaar, a round merchant in a
    feathered hat with gold rings in his ears."""
    b = Bust(SHORT, SKIN, cy=17)
    f, cx = b.f, b.cx
    b.Shoulders(CRIMSON, width=19, top=29, slope=3)
    f.Poly([(cx - 5, 40), (cx - 4, 30), (cx + 4, 30), (cx + 5, 40)], GOLD, round_=0.4)
    b.Neck(width=3.6, bottom=29)
    b.Ears()
    b.Head(rx=8.2, ry=8.6)
    b.Eyes(HAIR_BROWN[1], iris=2, kind="narrow", cheeks=RED[4])
    b.Beard(HAIR_BROWN, "moustache")
    f.Dot(12, 20, GOLD[4])
    f.Dot(28, 20, GOLD[4])
    f.Poly([(8, 11), (12, 6), (20, 3), (28, 6), (32, 11), (20, 12)], NAVY, round_=0.5)
    f.Poly([(6, 12), (34, 12), (32, 14), (8, 14)], NAVY, tilt=(0, -0.6))
    f.Poly([(10, 10.5), (30, 10.5), (30, 12), (10, 12)], GOLD, tilt=(0, -0.4))
    f.Capsule(24, 8, 30, 3, 1.8, 1.4, WHITE_CLOTH)
    f.Capsule(30, 3, 36, 4, 1.4, 0.6, WHITE_CLOTH)
    return b.Render(SEA_ROOM)


def BazaarPartner():
    """Portrait 25: his partner, who keeps the books: a sharp-eyed woman with
    a coin headdress and black hair."""
    b = Bust(SHORT, TAN, cy=17)
    f, cx = b.f, b.cx
    b.LongHair(HAIR_BLACK, length=34, width=9.5)
    b.Shoulders(TEAL, width=17, top=29, slope=4)
    b.VNeck(TAN, depth=34, half=4, top=28)
    b.Neck(width=2.6, bottom=29)
    b.HairBack(HAIR_BLACK, rx=9, ry=9)
    b.Head(rx=7.0, ry=8.6)
    b.Eyes(HAIR_BLACK[0], iris=6, kind="soft", mouth=CRIMSON[2])
    b.Fringe(HAIR_BLACK, [(12, 19), (12.5, 10), (16, 7), (24, 7), (27.5, 10), (28, 19), (26, 13), (20, 10.5), (14, 13)])
    for k, x in enumerate(range(13, 28, 2)):
        f.Dot(x, 10 + (0 if 15 <= x <= 25 else 1), GOLD[4] if k % 2 else GOLD[2])
    f.Dot(20, 11, CRIMSON[4])
    return b.Render(SEA_ROOM)


PORTRAITS = [
    Memnoch, Nikita, Keili, Innkeeper,
    Armourer, Herbalist, Outfitter, Veteran, Apothecary, Swordmaster, ArmourWoman, WonderMerchant,
    Chandler, PortArms, PortStores, DesertTrader, NorthSmith, FurWoman, Lumberjack, IslandWarrior, Fishwife,
    SkySmith,
    OldMaster, Pupil, BazaarMaster, BazaarPartner,
]


def main(argv):
    sheet = argv[argv.index("--sheet") + 1] if "--sheet" in argv else None
    pictures = []
    for number, draw in enumerate(PORTRAITS):
        canvas = draw()
        assert canvas.width * canvas.height <= MAX_PIXELS, "portrait %d is too large" % number
        WriteIndexed(ContentPath("art", "portraits", "%02d.png" % number), canvas)
        pictures.append(canvas)
    if sheet:
        ContactSheet(sheet, pictures, 9, scale=4)


if __name__ == "__main__":
    main(sys.argv[1:])
