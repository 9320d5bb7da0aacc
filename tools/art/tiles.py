#!/usr/bin/env python3
"""Draws the 80 tile images of 17 x 17 pixels and writes content/art/tiles.txt.

Images 0..27 are map tiles 1..28, 28 is the flyer, 29..52 the walker (three
looks x four facings x two frames), 53 the flyer's mask, 54..77 the walker's
masks (derived), 78 and 79 unused.

Light falls from the top left everywhere; figures and objects have a black
outline (grey-ramp black, since colour 0 is transparent in a figure); ground
textures wrap, so any of them repeated in a field shows no seam.

Run from anywhere: python3 tools/art/tiles.py [--preview DIR]
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from canvas import BLACK, CLEAR, Bright, Canvas, Dark, Grey, Hash, Medium, ShadeMask  # noqa: E402
import figures  # noqa: E402
import palette  # noqa: E402
import png  # noqa: E402

SIZE = 17
IMAGE_COUNT = 80
FLYER, FLYER_MASK = 28, 53
WALKER_FIRST, WALKER_LAST = 29, 52
MASK_OFFSET = 25


def Tile(fill=CLEAR):
    canvas = Canvas(SIZE, SIZE, fill)
    canvas.wrap = True
    return canvas


# ---------------------------------------------------------------- materials

GRASS = Medium(15)           # (8, 34, 0)
GRASS_LIGHT = Medium(14)     # (17, 34, 0)
GRASS_DARK = Dark(15)        # (5, 20, 0)
GRASS_TIP = Medium(14, 1)    # (26, 34, 17)

WATER = Medium(22)           # (0, 17, 34)
WATER_DEEP = Medium(23)      # (0, 8, 34)
WATER_WAVE = Medium(21)      # (0, 26, 34)
WATER_CREST = Bright(22, 1)  # (31, 47, 63)

SHOAL = Medium(21)           # (0, 26, 34)
SHOAL_LIGHT = Medium(20)     # (0, 34, 34)
FOAM = Bright(20, 2)         # (45, 63, 63)

SAND = Bright(11, 1)         # (63, 55, 31)
SAND_DARK = Bright(10, 1)    # (63, 47, 31)
SAND_LIGHT = Bright(12, 2)   # (63, 63, 45)

WOOD_DARK = Dark(10)         # (20, 10, 0)
WOOD = Medium(10)            # (34, 17, 0)
WOOD_LIGHT = Medium(10, 1)   # (34, 26, 17)
WOOD_SHINE = Bright(10, 1)   # (63, 47, 31)

STONE_DARK = Grey(5)
STONE = Grey(8)
STONE_LIGHT = Grey(10)
STONE_SHINE = Grey(12)
MORTAR = Grey(3)

FLOOR = Dark(10, 2)          # (20, 17, 14)
FLOOR_DARK = Grey(3)
FLOOR_LIGHT = Medium(10, 2)  # (34, 29, 24)

ROCK_DARK = Dark(10, 1)      # (20, 15, 10)
ROCK = Medium(10, 2)         # (34, 29, 24)
ROCK_LIGHT = Grey(11)

GOLD = Bright(11)            # (63, 47, 0)
GOLD_DARK = Medium(11)       # (34, 26, 0)
GOLD_LIGHT = Bright(12, 1)   # (63, 63, 31)


# ---------------------------------------------------------------- ground


def Scatter(canvas, seed, chance, colour, avoid=None):
    for y in range(SIZE):
        for x in range(SIZE):
            if Hash(x, y, seed) < chance and (avoid is None or canvas.Get(x, y) not in avoid):
                canvas.Set(x, y, colour)


def Grass():
    tile = Tile(GRASS)
    Scatter(tile, 1, 0.10, GRASS_LIGHT)
    Scatter(tile, 2, 0.05, GRASS_DARK)
    # Tufts: a dark root with a light tip above it, like blades catching light.
    for x, y in ((2, 3), (11, 1), (7, 8), (14, 10), (3, 13), (10, 15)):
        tile.Set(x, y, GRASS_DARK)
        tile.Set(x + 2, y, GRASS_DARK)
        tile.Set(x + 1, y, GRASS_DARK)
        tile.Set(x, y - 1, GRASS_LIGHT)
        tile.Set(x + 2, y - 1, GRASS_TIP)
        tile.Set(x + 1, y - 2, GRASS_TIP)
    return tile


def Water():
    tile = Tile(WATER)
    Scatter(tile, 3, 0.07, WATER_DEEP)
    Scatter(tile, 2, 0.03, WATER_WAVE)
    # Little wave arcs of different lengths, lit on their crest.
    for x, y, length in ((1, 2, 3), (11, 4, 2), (6, 7, 3), (14, 9, 3), (3, 12, 2), (9, 14, 3)):
        tile.Set(x, y + 1, WATER_WAVE)
        for i in range(length):
            tile.Set(x + 1 + i, y, WATER_CREST if i < length - 1 else WATER_WAVE)
            tile.Set(x + 1 + i, y + 1, WATER_DEEP)
        tile.Set(x + 1 + length, y + 1, WATER_WAVE)
    return tile


def Boulder(tile, cx, cy, rx, ry, ramp, outline=BLACK):
    """A rock lit from the top left with a dark rim."""
    body = Canvas(SIZE, SIZE)
    body.wrap = tile.wrap
    body.Ellipse(cx, cy, rx, ry, 1)
    shape = body.Copy()
    body.Outline(2)
    for y in range(SIZE):
        for x in range(SIZE):
            if body.pixels[y][x] == 2:
                tile.Set(x, y, outline)
    ShadeMask(tile, shape, ramp, round_=(cx, cy, max(rx, ry)))


def Shoal():
    """Shallow water over a pale bottom, broken by rocks ringed with foam."""
    tile = Tile(SHOAL)
    Scatter(tile, 4, 0.12, SHOAL_LIGHT)
    Scatter(tile, 5, 0.05, Medium(20, 1))
    ramp = [ROCK_DARK, STONE_DARK, STONE, STONE_LIGHT]
    for cx, cy, rx, ry in ((4.5, 4, 3.0, 2.2), (12.5, 11.5, 2.4, 1.8), (3.5, 13.5, 1.4, 1.1)):
        foam = Canvas(SIZE, SIZE)
        foam.Ellipse(cx, cy + 0.6, rx + 1.5, ry + 1.2, 1)
        for y in range(SIZE):
            for x in range(SIZE):
                if foam.pixels[y][x] and Hash(x, y, 6) < 0.55:
                    tile.Set(x, y, FOAM)
        Boulder(tile, cx, cy, rx, ry, ramp)
    for x, y in ((10, 3), (14, 6), (8, 8)):  # ripples breaking over the shallows
        tile.Set(x, y, FOAM)
        tile.Set(x + 1, y, FOAM)
        tile.Set(x + 2, y + 1, SHOAL_LIGHT)
    return tile


def Sand():
    tile = Tile(SAND)
    Scatter(tile, 7, 0.12, SAND_DARK)
    Scatter(tile, 8, 0.06, SAND_LIGHT)
    # Ripples left by the wind.
    for x, y in ((1, 4), (9, 9), (3, 14)):
        for i in range(4):
            tile.Set(x + i, y + (1 if i in (0, 3) else 0), SAND_DARK)
            tile.Set(x + i, y - 1 + (1 if i in (0, 3) else 0), SAND_LIGHT)
    return tile


def Cobbles(base, light, shade, mortar, seed, heights=(4, 4, 4, 5), widths=((5, 6, 6), (6, 5, 6))):
    """Rows of rectangular stones with staggered joints; each stone lit on
    its top and left edges, shaded on its bottom and right."""
    tile = Tile(mortar)
    y = 0
    for row, height in enumerate(heights):
        pattern = widths[row % len(widths)]
        x = (row * 3) % SIZE
        for width in pattern:
            for dy in range(1, height):
                for dx in range(1, width):
                    px, py = x + dx, y + dy
                    colour = base
                    if dy == 1 or dx == 1:
                        colour = light
                    if dy == height - 1 or dx == width - 1:
                        colour = shade
                    if dy == 1 and dx == width - 1 or dx == 1 and dy == height - 1:
                        colour = base
                    if colour == base and Hash(px, py, seed) < 0.12:
                        colour = shade
                    tile.Set(px, py, colour)
            x += width
        y += height
    return tile


ROAD_SEEDS = [(2, 2), (8, 1), (13, 3), (5, 6), (11, 8), (16, 8), (2, 10), (7, 12), (13, 13),
              (4, 15), (10, 16), (16, 15)]


def Road():
    """Rounded cobbles, pale and flat, set in warm joints: low in contrast
    and irregular, so it reads as ground to walk on and not as a wall. The
    cobbles wrap at the edges, so roads and squares show no seam."""
    tile = Tile(Medium(10, 2))
    for y in range(SIZE):
        for x in range(SIZE):
            found = []
            for sx, sy in ROAD_SEEDS:
                dx = (x - sx + SIZE // 2) % SIZE - SIZE // 2
                dy = (y - sy + SIZE // 2) % SIZE - SIZE // 2
                found.append((dx * dx + dy * dy, dx, dy))
            found.sort()
            (d0, dx, dy), (d1, _, _) = found[0], found[1]
            edge = d1 - d0
            if edge <= 3:
                continue  # the joint
            if edge <= 9:
                colour = Grey(13) if dx + dy < 0 else Grey(9)
            else:
                colour = Grey(11)
            if colour == Grey(11) and Hash(x, y, 9) < 0.1:
                colour = Grey(10)
            tile.Set(x, y, colour)
    return tile


def CaveFloor():
    tile = Tile(FLOOR)
    Scatter(tile, 10, 0.10, FLOOR_DARK)
    Scatter(tile, 11, 0.05, Grey(5))
    for x, y in ((3, 3), (12, 6), (7, 12), (14, 15)):
        tile.Set(x, y, FLOOR_LIGHT)
        tile.Set(x + 1, y, Grey(6))
        tile.Set(x, y + 1, Grey(6))
        tile.Set(x + 1, y + 1, FLOOR_DARK)
    # A faint crack.
    for x, y in ((9, 1), (10, 2), (10, 3), (11, 4), (1, 9), (2, 9), (3, 10)):
        tile.Set(x, y, FLOOR_DARK)
    return tile


def Dock():
    """Boards laid across the pier, with staggered joints and nail heads."""
    tile = Tile(WOOD)
    y = 0
    for row, height in enumerate((4, 4, 4, 5)):
        joint = (row * 7 + 5) % SIZE
        for dx in range(SIZE):
            tile.Set(dx, y, WOOD_DARK)  # the gap between two boards
            tile.Set(dx, y + 1, WOOD_LIGHT)
        for dx in range(SIZE):
            if Hash(dx, row, 12) < 0.3:
                tile.Set(dx, y + 2 + (dx + row) % (height - 2), Dark(10, 1))  # grain
        for dy in range(1, height):
            tile.Set(joint, y + dy, WOOD_DARK)
        tile.Set(joint + 1, y + 1, WOOD_SHINE)
        tile.Set(joint - 2, y + 2, WOOD_SHINE)  # nail heads
        tile.Set(joint + 2, y + 2, WOOD_SHINE)
        y += height
    return tile


def OpenedWay():
    """A path of light: pale stones that glow from within, golden joints."""
    tile = Cobbles(Bright(12, 2), Grey(15), Bright(12, 1), Bright(11, 1), 13,
                   heights=(6, 6, 5), widths=((6, 5, 6), (5, 6, 6)))
    for x, y in ((4, 3), (12, 9), (6, 14)):  # sparkles
        tile.Set(x, y, Grey(15))
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            tile.Set(x + dx, y + dy, Bright(20, 2))
    return tile


def Landing():
    """A trodden clearing marked with a ring of white stones."""
    tile = Tile(Medium(10, 1))
    Scatter(tile, 14, 0.14, Medium(10, 2))
    Scatter(tile, 15, 0.05, WOOD)
    ring = Canvas(SIZE, SIZE)
    ring.Ellipse(8, 8, 6.2, 6.2, 1)
    ring.Ellipse(8, 8, 4.6, 4.6, 0)
    for y in range(SIZE):
        for x in range(SIZE):
            if ring.pixels[y][x] and (x + y) % 2 == 0:
                tile.Set(x, y, Grey(14))
                tile.Set(x + 1, y + 1, Grey(6))
    # Cross mark in the centre.
    for i in range(-2, 3):
        tile.Set(8 + i, 8, Bright(8, 1))
        tile.Set(8, 8 + i, Bright(8, 1))
    return tile



# ---------------------------------------------------------------- objects


def Outlined(tile, shape, outline=BLACK, diagonal=False):
    """Puts a black rim around the non-zero pixels of shape onto tile."""
    ring = shape.Copy()
    ring.wrap = False
    ring.Outline(-1, diagonal=diagonal)
    for y in range(SIZE):
        for x in range(SIZE):
            if ring.pixels[y][x] == -1:
                tile.Set(x, y, outline)


def Mask(draw):
    shape = Canvas(SIZE, SIZE)
    draw(shape)
    return shape


def Mountain():
    tile = Grass()
    tile.wrap = False
    peaks = [((6.5, 0.5), (-3.0, 17.0), (16.0, 17.0)), ((13.0, 5.0), (6.0, 17.0), (20.0, 17.0))]
    for apex, left, right in peaks[::-1]:
        shape = Mask(lambda m: m.Polygon([apex, right, left], 1))
        Outlined(tile, shape)
        ax, ay = apex
        for y in range(SIZE):
            for x in range(SIZE):
                if not shape.pixels[y][x]:
                    continue
                # The ridge runs from the apex down to the right: the left
                # face takes the light, the right face lies in shadow.
                ridge = ax + (y - ay) * 0.35
                lit = x < ridge
                colour = ROCK if lit else ROCK_DARK
                if lit and (x + y) % 5 == 0 and Hash(x, y, 20) < 0.5:
                    colour = ROCK_LIGHT
                if not lit and Hash(x, y, 21) < 0.15:
                    colour = Grey(3)
                snow = y - ay < 4.0 + 1.2 * Hash(x, 0, 22)
                if snow:
                    colour = Grey(15) if lit else Grey(11)
                tile.Set(x, y, colour)
        # Crags: short dark strokes on the lit face.
        for x, y in ((int(ax) - 2, int(ay) + 7), (int(ax) - 4, int(ay) + 11), (int(ax) + 1, int(ay) + 9)):
            if shape.Get(x, y) and shape.Get(x + 1, y + 1):
                tile.Set(x, y, ROCK_DARK)
                tile.Set(x + 1, y + 1, ROCK_DARK)
    return tile


LEAF_RAMP = [Dark(16), Dark(17), Medium(16), 2, Bright(16, 1)]


def Crown(tile, cx, cy, r, seed):
    """A leafy tree crown: a lumpy ball, black rim, lit from the top left."""
    def Draw(m):
        m.Ellipse(cx, cy, r, r * 0.92, 1)
        for i in range(7):
            angle = i * 0.9 + seed
            bx = cx + (r - 0.8) * __import__("math").cos(angle)
            by = cy + (r - 0.8) * 0.92 * __import__("math").sin(angle)
            m.Ellipse(bx, by, 1.6, 1.5, 1)
    shape = Mask(Draw)
    Outlined(tile, shape)
    ShadeMask(tile, shape, LEAF_RAMP, round_=(cx, cy, r))
    for y in range(SIZE):
        for x in range(SIZE):
            if shape.pixels[y][x] and Hash(x, y, seed + 30) < 0.10:
                tile.Set(x, y, LEAF_RAMP[0])


def Trunk(tile, x, y0, y1):
    tile.Rect(x - 1, y0, x + 2, y1 + 1, BLACK)
    tile.Rect(x, y0, x, y1, WOOD)
    tile.Rect(x + 1, y0, x + 1, y1, WOOD_DARK)


def Forest():
    tile = Grass()
    tile.wrap = False
    Trunk(tile, 4, 8, 10)
    Trunk(tile, 12, 7, 9)
    Crown(tile, 4.5, 4.5, 3.8, 1)
    Crown(tile, 12.5, 3.5, 3.6, 2)
    Trunk(tile, 8, 13, 15)
    Crown(tile, 8.5, 10.0, 4.4, 3)
    return tile


def StoneWall():
    """Big dressed blocks with deep joints, bevelled so the wall stands up."""
    return Cobbles(STONE, STONE_SHINE, STONE_DARK, Grey(2), 23, heights=(6, 6, 5),
                   widths=((8, 9), (9, 8)))


ROOF_LIGHT, ROOF, ROOF_DARK = 12, 4, Dark(8)
PLASTER, PLASTER_SHADE = Bright(10, 2), Medium(10, 2)
ROOF_ROWS = 7


def RoofAndWall():
    """The upper part of every house tile: a tiled roof over a timbered,
    plastered wall; shared by the house and the door so they line up."""
    tile = Tile(PLASTER)
    # Overlapping roof tiles in courses of two rows: a lit upper row, a row
    # in shade, and the joints staggered from one course to the next.
    for y in range(ROOF_ROWS):
        shift = 2 if (y // 2) % 2 else 0
        for x in range(SIZE):
            if y % 2 == 0:
                colour = ROOF_LIGHT if (x + shift) % 4 == 1 else ROOF
            else:
                colour = ROOF_DARK if (x + shift) % 4 == 0 else Medium(8)
            tile.Set(x, y, colour)
    for x in range(SIZE):
        tile.Set(x, ROOF_ROWS, BLACK)  # the eave
        tile.Set(x, ROOF_ROWS + 1, PLASTER_SHADE)  # its shadow on the wall
        tile.Set(x, SIZE - 1, STONE_DARK)  # footing
        tile.Set(x, SIZE - 2, STONE if x % 4 else STONE_DARK)
    for y in range(ROOF_ROWS + 1, SIZE - 2):
        tile.Set(0, y, WOOD_DARK)  # corner post, shared with the next house
        tile.Set(16, y, WOOD)
    return tile


def House():
    tile = RoofAndWall()
    # A window with a cross of glazing bars.
    tile.Rect(5, 9, 11, 14, WOOD_DARK)
    tile.Rect(6, 10, 10, 13, Medium(22))
    tile.Set(6, 10, Bright(21, 1))
    tile.Set(7, 10, Bright(21, 2))
    tile.Set(6, 11, Bright(21, 1))
    tile.Rect(8, 10, 8, 13, WOOD)
    tile.Rect(6, 12, 10, 12, WOOD)
    tile.Rect(5, 14, 11, 14, WOOD_LIGHT)  # sill
    return tile


def Door():
    tile = RoofAndWall()
    tile.Rect(4, 9, 12, 16, BLACK)
    tile.Rect(5, 10, 11, 16, WOOD)
    for x in (7, 9):
        tile.Rect(x, 10, x, 16, WOOD_DARK)  # planks
    tile.Rect(5, 10, 5, 16, WOOD_LIGHT)
    tile.Rect(5, 10, 11, 10, WOOD_LIGHT)
    tile.Set(10, 13, GOLD)  # handle
    tile.Set(4, 9, PLASTER_SHADE)
    tile.Set(12, 9, PLASTER_SHADE)
    tile.Rect(3, 16, 13, 16, STONE_LIGHT)  # doorstep
    return tile


def Chest():
    tile = CaveFloor()
    tile.wrap = False
    tile.Rect(3, 14, 14, 15, FLOOR_DARK)  # shadow on the floor
    tile.Rect(2, 5, 13, 14, BLACK)
    tile.Rect(3, 6, 12, 9, WOOD)        # lid
    tile.Rect(3, 6, 12, 6, WOOD_SHINE)
    tile.Rect(3, 7, 3, 9, WOOD_LIGHT)
    tile.Rect(3, 10, 12, 10, BLACK)     # lid seam
    tile.Rect(3, 11, 12, 13, WOOD_DARK)
    tile.Rect(3, 11, 12, 11, WOOD)
    for x in (4, 11):                   # iron-gold bands
        tile.Rect(x, 6, x, 13, GOLD_DARK)
        tile.Set(x, 6, GOLD)
    tile.Rect(7, 9, 8, 12, GOLD)        # lock plate
    tile.Set(7, 9, GOLD_LIGHT)
    tile.Set(8, 11, BLACK)
    tile.Set(2, 5, FLOOR)
    tile.Set(13, 5, FLOOR)
    return tile


def CaveRock():
    """Boulders packed together, each with a lit upper-left rim and a shaded
    lower-right one, black cracks between. The seeds wrap, so rock masses
    show no seam."""
    seeds = [(3, 2), (11, 1), (7, 8), (15, 8), (1, 11), (10, 13), (5, 15)]
    tile = Tile(ROCK_DARK)

    def Distances(x, y):
        found = []
        for sx, sy in seeds:
            dx = (x - sx + SIZE // 2) % SIZE - SIZE // 2
            dy = (y - sy + SIZE // 2) % SIZE - SIZE // 2
            found.append((dx * dx + dy * dy, dx, dy))
        found.sort()
        return found

    for y in range(SIZE):
        for x in range(SIZE):
            (d0, dx, dy), (d1, _, _) = Distances(x, y)[:2]
            edge = d1 - d0
            if edge <= 2:
                colour = BLACK
            elif edge <= 9:
                colour = Grey(11) if dx + dy < 0 else Grey(3)
            elif edge <= 20:
                colour = ROCK if dx + dy < 0 else Dark(10, 2)
            else:
                colour = Medium(10, 2) if Hash(x, y, 40) < 0.7 else ROCK_DARK
            tile.Set(x, y, colour)
    return tile


def Marsh():
    """Boggy thicket: black pools among reeds and thorny clumps."""
    tile = Tile(Dark(14))
    Scatter(tile, 50, 0.18, Dark(13))
    Scatter(tile, 51, 0.06, Dark(14, 1))
    for cx, cy, rx, ry in ((5.0, 4.5, 3.6, 2.0), (12.0, 12.5, 4.0, 2.1)):
        pool = Mask(lambda m: m.Ellipse(cx, cy, rx, ry, 1))
        for y in range(SIZE):
            for x in range(SIZE):
                if pool.pixels[y][x]:
                    rim = not pool.Get(x, y - 1) or not pool.Get(x - 1, y)
                    tile.Set(x, y, Dark(12, 1) if rim else Dark(21))
        tile.Set(int(cx), int(cy + 1), Medium(21, 2))  # a glint of sky
        tile.Set(int(cx) + 1, int(cy + 1), Medium(21, 2))
        tile.Set(int(cx) - 1, int(cy), Dark(21, 2))
    # Tufts of reeds with brown heads.
    for x, y in ((11, 6), (2, 14), (15, 16)):
        for dx, height in ((0, 4), (1, 5), (2, 3)):
            for i in range(height):
                tile.Set(x + dx, y - i, Medium(13) if dx != 1 or i else Dark(15))
            tile.Set(x + dx, y - height, WOOD)
    # Thorny bushes.
    for cx, cy in ((13.5, 2.5), (7.5, 9.5), (2.5, 8.5)):
        bush = Mask(lambda m: m.Ellipse(cx, cy, 2.4, 1.8, 1))
        Outlined(tile, bush)
        ShadeMask(tile, bush, [Dark(16), Medium(16), Medium(14, 1)], round_=(cx, cy, 2.4))
        tile.Set(int(cx), int(cy), Dark(16))
    return tile


def Fence():
    """A wooden fence (or counter) standing on the paving: two rails run the
    whole width, so a row of them joins into one fence."""
    tile = Road()
    tile.wrap = False
    for y0 in (5, 10):
        tile.Rect(0, y0 + 2, 16, y0 + 2, Grey(9))  # the rail's shadow
        tile.Rect(0, y0 - 1, 16, y0 + 1, BLACK)
        tile.Rect(0, y0, 16, y0, WOOD_LIGHT)
    for x in (3, 12):
        tile.Rect(x + 2, 4, x + 2, 15, Grey(9))
        tile.Rect(x - 1, 2, x + 1, 15, BLACK)
        tile.Set(x, 1, BLACK)
        tile.Rect(x, 2, x, 14, WOOD)
        tile.Set(x, 2, WOOD_SHINE)
        tile.Set(x, 5, WOOD_LIGHT)
        tile.Set(x, 10, WOOD_LIGHT)
    return tile


def Battlement(tile, x0, x1, top):
    for x in range(x0, x1 + 1):
        if (x - x0) % 3 != 2:
            tile.Set(x, top, BLACK)
    for x in range(x0, x1 + 1):
        if (x - x0) % 3 != 2:
            tile.Set(x, top + 1, STONE_SHINE if (x - x0) % 3 == 0 else STONE)
        else:
            tile.Set(x, top + 1, BLACK)


def StoneBody(tile, x0, y0, x1, y1, seed):
    """A block of masonry with a black rim: light left column, dark right."""
    tile.Rect(x0 - 1, y0 - 1, x1 + 1, y1 + 1, BLACK)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            colour = STONE
            if x == x0:
                colour = STONE_SHINE
            elif x == x1:
                colour = STONE_DARK
            elif (y - y0) % 3 == 2 or ((x - x0 + (y - y0) // 3 * 2) % 4 == 3):
                colour = STONE_LIGHT if Hash(x, y, seed) < 0.3 else Grey(6)
            tile.Set(x, y, colour)


def TownGate():
    tile = Grass()
    tile.wrap = False
    StoneBody(tile, 5, 6, 11, 15, 60)
    StoneBody(tile, 1, 3, 4, 15, 61)
    StoneBody(tile, 12, 3, 15, 15, 62)
    Battlement(tile, 5, 11, 5)
    for x0 in (1, 12):
        tile.Rect(x0 - 1, 1, x0 + 4, 2, BLACK)
        tile.Rect(x0, 2, x0 + 3, 2, ROOF)
        tile.Set(x0, 2, ROOF_LIGHT)
    tile.Rect(6, 9, 10, 16, BLACK)  # the arch
    tile.Rect(7, 8, 9, 8, BLACK)
    tile.Rect(7, 10, 9, 15, WOOD)
    tile.Rect(7, 10, 7, 15, WOOD_LIGHT)
    tile.Rect(8, 10, 8, 15, WOOD_DARK)
    tile.Set(9, 12, GOLD)
    tile.Rect(6, 16, 10, 16, Grey(9))
    for x in (2, 13):  # arrow slits
        tile.Rect(x + 1, 7, x + 1, 9, BLACK)
    return tile


def RockMound(tile):
    shape = Mask(lambda m: m.Polygon([(-1, 17), (1, 7), (5, 2), (11, 1.5), (16, 6), (18, 17)], 1))
    Outlined(tile, shape)
    for y in range(SIZE):
        for x in range(SIZE):
            if shape.pixels[y][x]:
                lit = x + y * 0.2 < 8
                colour = ROCK if lit else ROCK_DARK
                if lit and Hash(x, y, 70) < 0.15:
                    colour = ROCK_LIGHT
                if y < 5 and x < 10 and shape.Get(x, y - 1) == 0:
                    colour = ROCK_LIGHT
                tile.Set(x, y, colour)


def CaveMouth():
    tile = Grass()
    tile.wrap = False
    RockMound(tile)
    opening = Mask(lambda m: (m.Ellipse(8, 10.5, 4.2, 4.5, 1), m.Rect(4, 10, 12, 16, 1)))
    Outlined(tile, opening, outline=Grey(3))
    for y in range(SIZE):
        for x in range(SIZE):
            if opening.pixels[y][x]:
                tile.Set(x, y, BLACK)
    tile.Rect(5, 16, 11, 16, Grey(3))  # a floor fading into the dark
    tile.Set(4, 9, ROCK_LIGHT)
    tile.Set(5, 7, ROCK_LIGHT)
    return tile


def StairsDown():
    """A stair sinking into the floor: each step narrower, lower and darker
    until the last vanishes into black."""
    tile = CaveFloor()
    tile.wrap = False
    tile.Rect(1, 1, 15, 15, BLACK)
    tile.Rect(2, 2, 14, 14, Grey(2))
    for k in range(4):
        y = 2 + 3 * k
        x0, x1 = 2 + k, 14 - k
        tread = [Grey(12), Grey(9), Grey(6), Grey(4)][k]
        riser = [Grey(8), Grey(5), Grey(3), Grey(2)][k]
        tile.Rect(x0, y, x1, y + 1, tread)
        tile.Rect(x0, y, x0, y + 1, Grey(13) if k == 0 else tread)
        tile.Rect(x0, y + 2, x1, y + 2, riser)
    tile.Rect(6, 14, 10, 14, BLACK)
    # The rim of the hole, lit on the top and left.
    tile.Rect(1, 0, 15, 0, STONE_SHINE)
    tile.Rect(0, 0, 0, 15, STONE_LIGHT)
    tile.Rect(16, 1, 16, 16, STONE_DARK)
    tile.Rect(1, 16, 16, 16, STONE_DARK)
    return tile


def StairsUp():
    tile = CaveFloor()
    tile.wrap = False
    tile.Rect(2, 0, 14, 16, BLACK)
    # Steps rising away from the viewer: the nearest at the bottom, each
    # higher one narrower and lit from the opening above.
    steps = [(13, 3, 13), (10, 4, 12), (7, 5, 11), (4, 6, 10)]
    for y, x0, x1 in steps:
        tile.Rect(x0, y, x1, y + 1, Grey(11) if y < 8 else Grey(9))
        tile.Rect(x0, y, x1, y, Grey(14) if y < 8 else Grey(12))
        tile.Rect(x0, y + 2, x1, y + 2, Grey(5))
    tile.Rect(6, 1, 10, 3, Bright(12, 2))  # light from the floor above
    tile.Rect(7, 1, 9, 2, Grey(15))
    tile.Rect(3, 1, 3, 15, STONE_LIGHT)
    tile.Rect(13, 1, 13, 15, STONE_DARK)
    tile.Rect(3, 16, 13, 16, Grey(6))
    return tile


def TowerEntrance():
    tile = Grass()
    tile.wrap = False
    tile.Rect(3, 5, 13, 16, BLACK)
    for x in range(4, 13):
        # A round tower: the light side on the left, the shade on the right.
        colour = [STONE_SHINE, STONE_LIGHT, STONE_LIGHT, STONE, STONE, STONE, STONE_DARK,
                  STONE_DARK, Grey(4)][x - 4]
        for y in range(6, 16):
            c = colour
            if (y - 6) % 3 == 2 and x % 3 != 0:
                c = Grey(6) if x > 6 else STONE
            tile.Set(x, y, c)
    # Conical roof.
    roof = Mask(lambda m: m.Polygon([(8.5, -0.5), (14.5, 6.5), (2.5, 6.5)], 1))
    Outlined(tile, roof)
    for y in range(SIZE):
        for x in range(SIZE):
            if roof.pixels[y][x]:
                tile.Set(x, y, Medium(2) if x < 9 - (y > 4) else Dark(2, 1))
    tile.Set(8, 1, Bright(2, 1))
    tile.Set(7, 3, Bright(2, 1))
    tile.Rect(2, 6, 14, 6, BLACK)
    tile.Rect(6, 11, 10, 16, BLACK)  # door
    tile.Rect(7, 10, 9, 10, BLACK)
    tile.Rect(7, 12, 9, 16, WOOD_DARK)
    tile.Rect(7, 11, 9, 11, WOOD)
    tile.Set(8, 14, GOLD)
    tile.Rect(8, 8, 8, 9, BLACK)  # window slit
    tile.Set(8, 8, GOLD)
    return tile


def Portal():
    """A ring of standing light over a stone disc, swirling inwards."""
    tile = CaveFloor()
    tile.wrap = False
    disc = Mask(lambda m: m.Ellipse(8, 8.5, 7.6, 7.2, 1))
    Outlined(tile, disc)
    import math
    for y in range(SIZE):
        for x in range(SIZE):
            if not disc.pixels[y][x]:
                continue
            dx, dy = x - 8, (y - 8.5) / 0.95
            r = math.hypot(dx, dy)
            angle = math.atan2(dy, dx)
            swirl = (angle * 3 / math.pi + r * 0.55) % 2.0
            if r > 6.0:
                colour = Medium(2, 1) if dx + dy < 0 else Dark(2)
            elif r > 5.0:
                colour = Bright(2, 1)
            elif r < 1.5:
                colour = Grey(15)
            else:
                colour = Bright(4, 2) if swirl < 0.6 else (Bright(2) if swirl < 1.3 else Medium(2))
            tile.Set(x, y, colour)
    return tile


# ---------------------------------------------------------------- assembly

def Man():
    return figures.Person(Road(), figures.MAN, "man")


def Woman():
    return figures.Person(Road(), figures.WOMAN, "woman")


def Guard():
    return figures.Person(Road(), figures.GUARD, "guard")


def Boat():
    return figures.Boat(Water())


MAP_TILES = {
    1: Water, 2: Shoal, 3: Mountain, 4: Forest, 5: StoneWall, 6: House, 7: Chest, 8: CaveRock,
    9: Marsh, 10: Fence, 11: Man, 12: Woman, 13: Guard, 14: Door, 15: TownGate,
    16: CaveMouth, 17: StairsDown, 18: Boat, 19: StairsUp, 20: TowerEntrance, 21: Portal, 22: Landing, 23: Sand, 24: Dock, 25: Grass,
    26: OpenedWay, 27: Road, 28: CaveFloor,
}



def BuildImages():
    """Returns {image number: Canvas} for every drawn image (not the derived
    masks)."""
    images = {}
    for number, make in MAP_TILES.items():
        images[number - 1] = make()
    images[FLYER] = figures.Flyer()
    for look in (29, 37, 45):
        for facing in (0, 2, 4, 6):
            for frame in (0, 1):
                images[look + facing + frame] = figures.Walker(look, facing, frame)
    images[78] = Tile(CLEAR)
    images[79] = Tile(CLEAR)
    return images


def MaskOf(image):
    mask = Tile()
    for y in range(SIZE):
        for x in range(SIZE):
            mask.pixels[y][x] = 0 if image.pixels[y][x] else 255
    return mask


def AllImages(images):
    """Every image 0..79, the masks worked out as the build derives them."""
    every = dict(images)
    every[FLYER_MASK] = MaskOf(images[FLYER])
    for k in range(WALKER_FIRST, WALKER_LAST + 1):
        every[k + MASK_OFFSET] = MaskOf(images[k])
    return every


# One character per colour in the grid file: never '#', which starts a
# comment, nor a blank, a quote or a comma.
LEGEND_CHARS = (
    ".abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "+-*/=<>?!@$%&()[]{}^~;:|_0123456789"
)

IMAGE_NAMES = {
    0: "tile 1: deep water",
    1: "tile 2: shoal and rocky coast",
    2: "tile 3: mountain",
    3: "tile 4: forest",
    4: "tile 5: stone wall",
    5: "tile 6: house wall and roof",
    6: "tile 7: chest",
    7: "tile 8: cave rock",
    8: "tile 9: marsh and thicket",
    9: "tile 10: fence and counter",
    10: "tile 11: a man",
    11: "tile 12: a woman",
    12: "tile 13: a guard",
    13: "tile 14: door",
    14: "tile 15: town gate",
    15: "tile 16: cave mouth",
    16: "tile 17: stairs down",
    17: "tile 18 and the boat (put over deep water)",
    18: "tile 19: stairs up",
    19: "tile 20: tower entrance",
    20: "tile 21: portal",
    21: "tile 22: landing place",
    22: "tile 23: sand",
    23: "tile 24: dock",
    24: "tile 25: grass",
    25: "tile 26: the opened way (also the picture of the opening scene)",
    26: "tile 27: road and paving",
    27: "tile 28: cave floor",
    28: "the flyer (mask 53)",
    78: "unused",
    79: "unused",
}


def ImageName(number):
    if number in IMAGE_NAMES:
        return IMAGE_NAMES[number]
    looks = {29: "first hero", 37: "second hero", 45: "third hero"}
    facings = {0: "down", 2: "up", 4: "left", 6: "right"}
    offset = (number - WALKER_FIRST) % 8
    look = number - offset
    return "walker, %s, facing %s, frame %d" % (looks[look], facings[offset & 6], offset & 1)


def ColourComment(index):
    r, g, b = palette.PALETTE[index]
    return "%2d %2d %2d" % (r, g, b)


def WriteTilesText(path, images):
    used = sorted({c for image in images.values() for row in image.pixels for c in row})
    if CLEAR in used:
        used.remove(CLEAR)
    used.insert(0, CLEAR)
    if len(used) > len(LEGEND_CHARS):
        raise SystemExit("too many colours for the legend: %d" % len(used))
    chars = {index: LEGEND_CHARS[i] for i, index in enumerate(used)}
    lines = [
        "# The 80 tile images, 17 x 17 pixels each, drawn by tools/art/tiles.py",
        "# (edit the script and run it again rather than this file).",
        "# Images 0..27 are map tiles 1..28, 28 the flyer, 29..52 the walker,",
        "# 53..77 the masks, 78 and 79 unused. In figures colour 0 is transparent.",
        "legend",
    ]
    for index in used:
        note = "transparent in a figure, black elsewhere" if index == CLEAR else ColourComment(index)
        lines.append("  %s  %-3d   # %s" % (chars[index], index, note))
    lines.append("end")
    for number in range(IMAGE_COUNT):
        if number == FLYER_MASK:
            lines.append("mask %d of %d   # mask of the flyer" % (number, FLYER))
            continue
        if WALKER_FIRST + MASK_OFFSET <= number <= WALKER_LAST + MASK_OFFSET:
            lines.append("mask %d of %d" % (number, number - MASK_OFFSET))
            continue
        lines.append("image %d   # %s" % (number, ImageName(number)))
        for row in images[number].pixels:
            lines.append("".join(chars[c] for c in row))
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------- previews


def RgbOf(index):
    r, g, b = palette.PALETTE[index]
    return ((r * 255 + 31) // 63, (g * 255 + 31) // 63, (b * 255 + 31) // 63)


def WriteSheet(path, every, scale=4, columns=10, gap=2):
    cell = SIZE * scale + gap
    rows = (IMAGE_COUNT + columns - 1) // columns
    width, height = columns * cell + gap, rows * cell + gap
    pixels = [[(60, 60, 80)] * width for _ in range(height)]
    for number in range(IMAGE_COUNT):
        image = every[number]
        ox = gap + (number % columns) * cell
        oy = gap + (number // columns) * cell
        for y in range(SIZE * scale):
            for x in range(SIZE * scale):
                c = image.pixels[y // scale][x // scale]
                if number >= FLYER_MASK and number <= 77:
                    pixels[oy + y][ox + x] = (c, c, c)
                else:
                    pixels[oy + y][ox + x] = RgbOf(c)
    png.WriteRgb(path, width, height, pixels)


def Compose(layout, every, figuresOver=()):
    """A mock screen: a grid of tile numbers (list of strings of legend
    characters or lists of numbers), with figures put over it masked."""
    legend = dict(zip("~%^T#H$X&=mwgDGC>B<IO:s_.*,-", range(1, 29)))
    rows = [[legend[ch] for ch in line] for line in layout]
    height, width = len(rows) * SIZE, len(rows[0]) * SIZE
    screen = [[0] * width for _ in range(height)]
    for r, line in enumerate(rows):
        for c, tile in enumerate(line):
            image = every[tile - 1]
            for y in range(SIZE):
                for x in range(SIZE):
                    screen[r * SIZE + y][c * SIZE + x] = image.pixels[y][x]
    for number, px, py, mode in figuresOver:
        image = every[number]
        mask = every[FLYER_MASK if number == FLYER else number + MASK_OFFSET] if mode == "mask" else None
        for y in range(SIZE):
            for x in range(SIZE):
                if mask is None:
                    screen[py + y][px + x] = image.pixels[y][x]
                else:
                    screen[py + y][px + x] = (screen[py + y][px + x] & mask.pixels[y][x]) | image.pixels[y][x]
    return screen


def WriteScreen(path, screen, scale=3):
    height, width = len(screen), len(screen[0])
    rows = []
    for y in range(height * scale):
        source = screen[y // scale]
        rows.append([RgbOf(source[x // scale]) for x in range(width * scale)])
    png.WriteRgb(path, width * scale, height * scale, rows)


MOCK_WORLD = [
    "~~~~~~%%ssss......",
    "~~~~~%%sss...TTT..",
    "~~~~%%ss.....TTTT.",
    "~~~~_ss..:...TT^^^",
    "~~~~_s......,,^^^^",
    "~~~%ss...G,,,..^C^",
    "~~~%s..&&&...,.^^.",
    "~~~%s.&&&&...,..I.",
    "~~%ss..&&...*,,.O.",
    "~~%s.......***,...",
    "~~%ss..TTTT..,,...",
]

MOCK_TOWN = [
    "##################",
    "#,,,,,,,,,,,,,,,,#",
    "#,HHHH,,,,,HHHHH,#",
    "#,HHDH,m,,,HDHHH,#",
    "#,,,,,,,,,,,,,,,,#",
    "#,====,,w,,,,$,,,#",
    "#,,,,,,,,,,,,,,,,#",
    "#,,g,,,...,,HHH,,#",
    "#,,,,,,...,,HHD,,#",
    "#,,,,,,,,,,,,,,,,G",
    "#########,,#######",
]

MOCK_CAVE = [
    "XXXXXXXXXXXXXXXXXX",
    "X----XXXX------$-X",
    "X-<--XXXX--XX----X",
    "X----------XX--X-X",
    "XXXX-XXXXXXXX--X-X",
    "XXXX--------XX---X",
    "X>---XXXX-O--X-XXX",
    "X----XXXX----X---X",
    "XXXXXXXXX--------X",
    "X*******XXXXXXXX-X",
    "XXXXXXXXXXXXXXXXXX",
]


def WritePreviews(directory, images):
    every = AllImages(images)
    os.makedirs(directory, exist_ok=True)
    WriteSheet(os.path.join(directory, "tiles_sheet.png"), every)
    walkers = [(29 + 8 * i + f * 2, 17 * (2 + i * 2) + 8 * f, 17 * 6 + 8, "mask")
               for i in range(3) for f in range(4)]
    world = Compose(MOCK_WORLD, every,
                    [(17, 17 * 2 + 8, 17 * 5, "copy"), (FLYER, 17 * 9 + 8, 17 * 3 - 8, "mask")] + walkers)
    WriteScreen(os.path.join(directory, "tiles_world.png"), world)
    WriteScreen(os.path.join(directory, "tiles_town.png"),
                Compose(MOCK_TOWN, every, [(37, 17 * 8 + 8, 17 * 6, "mask")]))
    WriteScreen(os.path.join(directory, "tiles_cave.png"),
                Compose(MOCK_CAVE, every, [(45 + 6, 17 * 6, 17 * 3, "mask")]))
    fields = ["~~~~%%%%ssss____::", "~~~~%%%%ssss____::", "~~~~%%%%ssss____::",
              "....,,,,----****::", "....,,,,----****::", "....,,,,----****::"]
    WriteScreen(os.path.join(directory, "tiles_fields.png"), Compose(fields, every))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", metavar="DIR", help="also write preview PNGs there")
    args = parser.parse_args()
    images = BuildImages()
    for number, image in images.items():
        assert image.width == SIZE and image.height == SIZE, number
    out = os.path.join(palette.RepoRoot(), "content", "art", "tiles.txt")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    WriteTilesText(out, images)
    if args.preview:
        WritePreviews(args.preview, images)


if __name__ == "__main__":
    main()
