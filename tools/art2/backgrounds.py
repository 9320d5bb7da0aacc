#!/usr/bin/env python3
"""Draws the twelve battle backgrounds, 307 x 131 pixels, into
content/art/backgrounds/NN.png.

Pairs of variants: 0/1 plains, 2/3 a meadow clearing in the woods, 4/5 the
shore, 6/7 a cave, 8/9 a tower or dungeon hall, 10/11 the desert. The first
of a pair is lit by day (or by torches underground), the second at dusk (or
by a colder light). Only rows 0..126 are shown; the monsters stand on the
ground between rows 15 and 114, so the ground is kept calm there and the
horizon sits around row 60.

Run: python3 tools/art2/backgrounds.py [--sheet /tmp/backgrounds.png]
"""

import math
import sys

from paint import Canvas, ContactSheet, ContentPath, Fractal, Hash, Pick, SmoothNoise, WriteIndexed

W, H = 307, 131
SHOWN = 127


def Level(c, x, y, ramp, level, dither=1.0):
    c.Set(x, y, Pick(ramp, max(0.0, min(0.999, level)), x, y, dither))


def Gradient(c, y0, y1, ramp, top, bottom, dither=1.0, x0=0, x1=W - 1):
    for y in range(y0, y1 + 1):
        t = (y - y0) / max(1, y1 - y0)
        for x in range(x0, x1 + 1):
            Level(c, x, y, ramp, top + (bottom - top) * t, dither)


def Ridge(x, base, height, scale, seed, octaves=4):
    """The top row of a line of hills at column x."""
    return base - height * Fractal(x, 0, scale, seed, octaves)


def FillRidge(c, ridge, bottom, ramp, light=0.6, shade=0.25, seed=0, rough=0.08, dither=1.0):
    """Fills below a ridge line; slopes that face the top left catch the
    light, those facing away fall into shade, and the level sinks slowly
    towards the bottom."""
    for x in range(W):
        top = ridge(x)
        slope = ridge(x + 2) - ridge(x - 2)
        lit = light - shade * max(-1.0, min(1.0, -slope / 3.0))
        for y in range(max(0, int(math.ceil(top))), bottom + 1):
            depth = (y - top) / max(1.0, bottom - top)
            level = lit - 0.25 * depth + rough * (Hash(x, y, seed) - 0.5)
            if y - top < 1.5:
                level += 0.12
            Level(c, x, y, ramp, level, dither)


def Cloud(c, cx, cy, width, ramp, seed):
    """A heap of round puffs, lit from above and the left, flat below."""
    puffs = []
    count = max(3, int(width / 9))
    for i in range(count):
        t = (i + 0.5) / count
        px = cx - width / 2 + width * t
        r = (0.45 + 0.55 * math.sin(math.pi * t)) * width / 5.0 + 2 * Hash(i, 1, seed)
        puffs.append((px, cy - r * 0.35, r))
    for y in range(int(cy - width / 2), int(cy + width / 6) + 1):
        for x in range(int(cx - width / 2 - 6), int(cx + width / 2 + 7)):
            if y > cy + width / 14:
                continue
            best = None
            for px, py, r in puffs:
                d = ((x - px) / (r * 1.25)) ** 2 + ((y - py) / r) ** 2
                if d <= 1.0 and (best is None or d < best[0]):
                    best = (d, px, py, r)
            if best is None:
                continue
            _, px, py, r = best
            nx, ny = (x - px) / (r * 1.25), (y - py) / r
            level = 0.55 - 0.45 * (0.5 * nx + 0.85 * ny)
            level -= 0.25 * max(0.0, (y - (cy - 2)) / 6.0)
            Level(c, x, y, ramp, level, 1.0)


def Disc(c, cx, cy, r, ramp, halo=0.0, haloRamp=None):
    for y in range(int(cy - r - halo) - 1, int(cy + r + halo) + 2):
        for x in range(int(cx - r - halo) - 1, int(cx + r + halo) + 2):
            d = math.hypot(x - cx, y - cy)
            if d <= r:
                Level(c, x, y, ramp, 0.9 - 0.5 * d / r * (0.5 + 0.5 * (y - cy + r) / (2 * r)), 0.8)


def Tuft(c, x, y, size, dark, light):
    """A clump of three grass blades leaning out from one root, the tips
    caught by the light."""
    for lean, height in ((-1, size + 1), (0, 2 * size), (1, size + size // 2)):
        tipX, tipY = x + lean * size, y - height
        c.Line(x + lean, y, tipX, tipY, dark)
        c.Set(tipX, tipY, light)


def Flower(c, x, y, petal, middle):
    c.Set(x, y, middle)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        c.Set(x + dx, y + dy, petal)


def Scatter(count, seed, x0, x1, y0, y1):
    points = []
    for i in range(count):
        x = int(x0 + (x1 - x0) * Hash(i, 3, seed))
        y = int(y0 + (y1 - y0) * Hash(i, 7, seed) ** 0.8)
        points.append((x, y))
    return sorted(points, key=lambda p: p[1])


def HideRows(c):
    """The four rows below the shown picture repeat its last row, so that a
    reader of the whole block sees nothing odd."""
    for y in range(SHOWN, H):
        c.pixels[y] = c.pixels[SHOWN - 1][:]


def Facets(x, y, cell, seed):
    """Broken rock: the nearest of a jittered grid of points decides the
    facet a pixel lies on. Returns (facet id, gap to the next facet, tilt x,
    tilt y) with the tilt a repeatable slant of the facet."""
    gx, gy = math.floor(x / cell), math.floor(y / cell)
    best, second, bestId = 1e9, 1e9, (0, 0)
    for j in range(gy - 1, gy + 2):
        for i in range(gx - 1, gx + 2):
            px = (i + 0.15 + 0.7 * Hash(i, j, seed)) * cell
            py = (j + 0.15 + 0.7 * Hash(i, j, seed + 1)) * cell
            d = math.hypot(x - px, y - py)
            if d < best:
                best, second, bestId = d, best, (i, j)
            elif d < second:
                second = d
    i, j = bestId
    return bestId, second - best, Hash(i, j, seed + 2) - 0.5, Hash(i, j, seed + 3) - 0.5


# ------------------------------------------------------------------ plains

PLAINS_DAY = dict(
    sky=[54, 78, 79, 102, 103], skyTop=0.1, skyBottom=0.95,
    cloud=[151, 103, 81, 31], far=[150, 174, 78, 102], hill=[145, 168, 143, 72, 96],
    grass=[192, 120, 2, 144, 143, 72], tuftDark=120, tuftLight=96, path=[210, 138, 162, 66, 90],
    sun=(60, 16, 7, [68, 92, 31]), flowers=(92, 44, 31, 44), hedge=[192, 120, 2, 144, 143],
)
PLAINS_DUSK = dict(
    sky=[202, 130, 132, 135, 113, 41, 42], skyTop=0.0, skyBottom=0.99,
    cloud=[204, 132, 136, 64, 88], far=[202, 130, 154], hill=[216, 240, 144, 168],
    grass=[216, 192, 240, 120, 144, 168], tuftDark=192, tuftLight=168, path=[210, 233, 161, 162],
    sun=(232, 56, 13, [41, 42, 43, 67]), flowers=(62, 43, 86, 43), hedge=[17, 216, 240, 144],
)


def Plains(mood):
    c = Canvas(W, H)
    horizon = 62
    Gradient(c, 0, horizon, mood["sky"], mood["skyTop"], mood["skyBottom"])
    sx, sy, sr, sunRamp = mood["sun"]
    Disc(c, sx, sy, sr, sunRamp)
    for cx, cy, width, seed in ((120, 20, 56, 1), (240, 12, 40, 2), (25, 38, 34, 3), (190, 40, 30, 4)):
        Cloud(c, cx, cy, width, mood["cloud"], seed)
    FillRidge(c, lambda x: Ridge(x, 58, 16, 60, 11), horizon, mood["far"], light=0.75, seed=5, dither=0.4)
    FillRidge(c, lambda x: Ridge(x, 66, 9, 45, 12), 72, mood["hill"], light=0.7, seed=6, dither=0.4)
    hedge = [(x, Ridge(x, 66, 9, 45, 12) + 1, 3 + 2 * Hash(x, 0, 13), -0.1) for x in range(0, W, 5)
             if SmoothNoise(x, 0, 30, 14) > 0.45]
    LeafClusters(c, hedge, mood["hedge"], 15, dither=0.3)
    FieldGround(c, 70, mood)
    Path(c, mood)
    HideRows(c)
    return c


def FieldGround(c, top, mood):
    """A rolling field: broad light and dark swells, finer grain near the
    front, and grass tufts that grow as they come closer."""
    grass = mood["grass"]
    for y in range(top, H):
        depth = (y - top) / (H - top)
        for x in range(W):
            if c.pixels[y][x] != 0 and y < top + 2:
                continue
            # Swells of the land: bands that widen as they come closer.
            z = 18.0 / (y - top + 6)
            swell = math.sin(9.0 / z * 0.35 + 1.4 * math.sin(x / 57.0) + 0.8 * math.sin(x / 23.0 + y / 9.0))
            patch = Fractal(x * 0.6, y * 2.2, 40, 21, 3)
            level = 0.42 + 0.2 * swell + 0.3 * (patch - 0.5) - 0.1 * depth
            Level(c, x, y, grass, level, 0.5)
    for x, y in Scatter(110, 31, 0, W, top + 3, H):
        size = 1 + int(3 * (y - top) / (H - top))
        Tuft(c, x, y, size, mood["tuftDark"], mood["tuftLight"])
    petal, middle, petal2, middle2 = mood["flowers"]
    for i, (x, y) in enumerate(Scatter(22, 32, 0, W, top + 8, H)):
        if i % 2:
            Flower(c, x, y, petal, middle)
        else:
            Flower(c, x, y, petal2, middle2)


def Path(c, mood):
    """A dirt track that winds from the front edge to the horizon."""
    ramp = mood["path"]
    for y in range(68, SHOWN):
        t = (y - 68) / (SHOWN - 68)
        centre = 250 - 40 * t + 20 * math.sin(t * 4.0)
        half = 1.5 + 26 * t * t
        for x in range(int(centre - half), int(centre + half) + 1):
            edge = abs(x - centre) / half
            level = 0.6 - 0.35 * edge + 0.15 * (Hash(x, y, 44) - 0.5)
            if edge > 0.85:
                level -= 0.2
            Level(c, x, y, ramp, level, 1.0)


# ------------------------------------------------------------------ meadow

MEADOW_DAY = dict(
    sky=[78, 79, 102, 103], canopy=[216, 192, 120, 2, 144, 143, 72], trunk=[17, 186, 210, 114, 138],
    grass=[192, 120, 2, 144, 143, 72], tuftDark=120, tuftLight=96, light=[72, 96, 93],
    flowers=(31, 44, 64, 44), shaft=True,
)
MEADOW_DUSK = dict(
    sky=[202, 130, 135, 113, 41], canopy=[17, 216, 192, 240, 144, 168], trunk=[17, 185, 209, 137],
    grass=[192, 216, 240, 120, 144, 168], tuftDark=216, tuftLight=168, light=[168, 165, 139],
    flowers=(60, 43, 86, 43), shaft=False,
)


def Meadow(mood):
    """A round clearing ringed by old trees; light falls in from above."""
    c = Canvas(W, H)
    Gradient(c, 0, 60, mood["sky"], 0.2, 0.95)
    canopy = mood["canopy"]
    Gradient(c, 50, 82, canopy, 0.12, 0.02)
    # The far wall of the wood: rows of leaf clusters, darker further down.
    balls = []
    for row, (y, r, spread) in enumerate(((34, 13, 19), (46, 12, 17), (58, 11, 15))):
        for i in range(-1, W // spread + 2):
            x = i * spread + spread * 0.5 * (row % 2) + 6 * (Hash(i, row, 51) - 0.5)
            dip = 10 * math.sin(math.pi * min(1.0, max(0.0, x / W)))
            balls.append((x, y + dip * 0.6 + 5 * Hash(i, row + 9, 51), r + 3 * Hash(i, row + 5, 51), -0.12 - 0.1 * row))
    LeafClusters(c, balls, canopy, 52)
    # Trunks and undergrowth in the shade under the far canopy.
    for i, x in enumerate((18, 52, 96, 140, 181, 226, 262, 292)):
        Trunk(c, x + int(6 * Hash(i, 1, 53)), 56 + int(6 * Hash(i, 2, 53)), 80, 2 + int(3 * Hash(i, 3, 53)),
              mood["trunk"], shadeOnly=True)
    bushes = [(x, 78 + 3 * Hash(x, 1, 54), 7 + 4 * Hash(x, 2, 54), -0.18) for x in range(-4, W + 8, 11)]
    LeafClusters(c, bushes, canopy, 55)
    ClearingGround(c, 80, mood)
    # Great trunks at both sides, in front, framing the clearing.
    for x, width in ((6, 11), (298, 12), (36, 6), (268, 6)):
        Trunk(c, x, 0, SHOWN - 1, width, mood["trunk"])
    crowns = []
    for i in range(16):
        side = i % 2
        x = (i // 2) * 11 + 4 * Hash(i, 1, 56)
        x = x if side == 0 else W - x
        y = 2 + 26 * Hash(i, 2, 56) * (1 - (i // 2) / 9)
        crowns.append((x, y, 12 + 6 * Hash(i, 3, 56), 0.05))
    LeafClusters(c, crowns, canopy, 57)
    HideRows(c)
    return c


def LeafClusters(c, balls, ramp, seed, dither=0.6):
    """Foliage as heaps of round leaf clusters, each lit like a ball from the
    top left, with a leafy grain and a ragged rim."""
    for k, (cx, cy, r, bias) in enumerate(balls):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if not (0 <= x < W and 0 <= y < H):
                    continue
                nx, ny = (x - cx) / r, (y - cy) / r
                d = nx * nx + ny * ny
                rag = 0.25 * (Hash(x // 2, y // 2, seed + k) - 0.5)
                if d > 1.0 + rag:
                    continue
                nz = math.sqrt(max(0.0, 1.0 - min(1.0, d)))
                light = 0.5 - 0.42 * nx * 0.6 - 0.42 * ny * 0.8 + 0.2 * nz
                grain = 0.22 * (SmoothNoise(x, y, 2.2, seed) - 0.5)
                Level(c, x, y, ramp, light + grain + bias, dither)


def Trunk(c, cx, top, bottom, half, ramp, shadeOnly=False):
    for y in range(top, bottom + 1):
        flare = max(0.0, (y - (bottom - 12)) / 12.0) ** 2 * half * 0.9
        w = half + flare
        for x in range(int(cx - w), int(cx + w) + 1):
            u = (x - cx) / max(1.0, w)
            bark = SmoothNoise(x * 2.5, y * 0.25, 2, 7)
            level = 0.6 - 0.45 * u + 0.18 * (bark - 0.5)
            if bark < 0.18:
                level -= 0.3
            if shadeOnly:
                level = 0.2 - 0.2 * u
            Level(c, x, y, ramp, level, 0.5)


def ClearingGround(c, top, mood):
    grass = mood["grass"]
    cx, cy = W / 2, 100
    for y in range(top, H):
        for x in range(W):
            d = math.hypot((x - cx) / 150.0, (y - cy) / 34.0)
            light = max(0.0, 1.0 - d)
            level = 0.15 + 0.6 * light + 0.25 * (Fractal(x, y * 2, 14, 61, 2) - 0.5)
            Level(c, x, y, grass, level, 0.5)
    for x, y in Scatter(150, 62, 0, W, top + 2, H):
        size = 1 + int(3 * (y - top) / (H - top))
        Tuft(c, x, y, size, mood["tuftDark"], mood["tuftLight"])
    petal, middle, petal2, middle2 = mood["flowers"]
    for i, (x, y) in enumerate(Scatter(34, 63, 20, W - 20, top + 6, H)):
        if i % 3:
            Flower(c, x, y, petal, middle)
        else:
            Flower(c, x, y, petal2, middle2)


# ------------------------------------------------------------------- shore

SHORE_DAY = dict(
    sky=[54, 78, 79, 102, 103], cloud=[151, 103, 81, 31], sea=[198, 126, 125, 54, 53, 78, 101],
    glint=31, foam=[79, 102, 31], sand=[139, 163, 67, 91, 92], wet=[162, 163, 139, 67],
    rock=[224, 152, 175, 24, 27], sun=None,
)
SHORE_DUSK = dict(
    sky=[202, 130, 132, 135, 113, 41, 42], cloud=[204, 132, 136, 64, 88], sea=[200, 128, 130, 153, 158, 65],
    glint=67, foam=[158, 89, 91], sand=[210, 234, 161, 162, 138], wet=[209, 233, 161, 137],
    rock=[17, 200, 224, 152], sun=(200, 58, 14, [41, 42, 43, 67]),
)


def Shore(mood):
    c = Canvas(W, H)
    horizon = 56
    Gradient(c, 0, horizon, mood["sky"], 0.05, 0.99)
    if mood["sun"]:
        sx, sy, sr, ramp = mood["sun"]
        Disc(c, sx, sy, sr, ramp)
    for cx, cy, width, seed in ((70, 18, 50, 7), (200, 10, 36, 8), (280, 34, 26, 9)):
        Cloud(c, cx, cy, width, mood["cloud"], seed)
    Sea(c, horizon, 104, mood)
    Beach(c, mood)
    Rocks(c, mood)
    HideRows(c)
    return c


def Sea(c, top, bottom, mood):
    """Open water: darker out to the horizon band, lighter towards the shore,
    with short bright dashes of light that grow as the waves come closer."""
    sea = mood["sea"]
    for y in range(top, bottom + 1):
        t = (y - top) / (bottom - top)
        for x in range(W):
            swell = math.sin(x * 0.045 + y * 0.9 + 2.5 * SmoothNoise(x, y * 3, 30, 71))
            level = 0.7 - 0.35 * t + 0.12 * swell
            if y <= top + 1:
                level = 0.9
            Level(c, x, y, sea, level, 0.6)
    for y in range(top + 2, bottom + 1, 2):
        t = (y - top) / (bottom - top)
        length = 2 + int(9 * t)
        for k in range(int(14 + 10 * t)):
            x = int(W * Hash(k, y, 72))
            c.Line(x, y, x + length, y, mood["glint"] if k % 3 == 0 else sea[-2])
    if mood["sun"]:
        sx = mood["sun"][0]
        for y in range(top + 1, bottom):
            spread = 3 + (y - top) * 0.6
            for x in range(int(sx - spread), int(sx + spread) + 1):
                if Hash(x, y, 73) > 0.6 and (y % 2 == 0):
                    c.Set(x, y, mood["glint"])


def ShoreLine(x):
    return 92 + 6 * math.sin(x / 40.0) + 3 * Fractal(x, 0, 18, 74, 2)


def Beach(c, mood):
    sand, wet, foam = mood["sand"], mood["wet"], mood["foam"]
    for x in range(W):
        edge = ShoreLine(x)
        for y in range(int(edge) - 3, H):
            if y < edge:
                if Hash(x, y, 75) > 0.3:
                    Level(c, x, y, foam, 0.5 + 0.5 * Hash(x, y, 76), 0.0)
                continue
            if y < edge + 4:
                Level(c, x, y, wet, 0.4 + 0.4 * (y - edge) / 4.0, 1.0)
                continue
            ripple = math.sin(x * 0.05 + y * 0.55 + 2 * SmoothNoise(x, y, 16, 77))
            level = 0.55 + 0.08 * ripple + 0.1 * (Hash(x, y, 78) - 0.5) - 0.2 * (y - edge) / 40.0
            Level(c, x, y, sand, level, 0.7)
    for i, (x, y) in enumerate(Scatter(26, 79, 0, W, 100, H)):
        c.Set(x, y, sand[0])
        c.Set(x + 1, y, sand[-1])


def Rocks(c, mood):
    """A few wet boulders at the water's edge, left and right."""
    ramp = mood["rock"]
    for cx, cy, rx, ry in ((14, 98, 22, 14), (40, 104, 11, 7), (292, 92, 24, 18), (268, 100, 9, 6)):
        for y in range(int(cy - ry), int(cy + ry * 0.5) + 1):
            for x in range(int(cx - rx), int(cx + rx) + 1):
                nx, ny = (x - cx) / rx, (y - cy) / ry
                bump = 0.12 * Fractal(x, y, 6, 80, 2)
                if nx * nx + ny * ny > 1.0 - bump:
                    continue
                level = 0.55 - 0.45 * (0.6 * nx + 0.8 * ny) + 0.1 * (Hash(x, y, 81) - 0.5)
                Level(c, x, y, ramp, level, 1.0)


# -------------------------------------------------------------------- cave

CAVE_WARM = dict(
    rock=[17, 18, 186, 210, 234, 162, 163], floor=[17, 186, 210, 234, 162], glow=(40, 42, 43, 68),
    lightAt=(153, 70), crystal=None, dark=17,
)
CAVE_COLD = dict(
    rock=[17, 200, 224, 152, 175, 79], floor=[17, 200, 224, 152, 175], glow=None,
    lightAt=(153, 60), crystal=[104, 32, 9, 56, 80, 31], dark=17,
)


def Cave(mood):
    """A cave hall: a lit open middle where the monsters stand, walls of
    broken rock closing in at the sides, stalactites above and a floor of
    cracked slabs."""
    c = Canvas(W, H)
    rock, floor = mood["rock"], mood["floor"]
    lx, ly = mood["lightAt"]
    for y in range(H):
        for x in range(W):
            d = math.hypot((x - lx) / 175.0, (y - ly) / 95.0)
            light = max(0.0, 1.0 - d)
            fid, gap, tx, ty = Facets(x * 0.6, y * 0.9, 17, 91)
            _, fine, sx, sy = Facets(x, y, 7, 96)
            bulge = Fractal(x, y, 40, 97, 2)
            facet = 0.5 - 0.5 * tx - 0.6 * ty - 0.15 * (sx + sy)
            level = 0.05 + light * (0.2 + 0.5 * facet + 0.45 * bulge) + 0.05 * (Hash(x, y, 92) - 0.5)
            if gap < 0.9 and Hash(fid[0], fid[1], 98) > 0.25:
                level = 0.0
            elif gap < 2.2 and tx + ty < -0.1:
                level += 0.14
            elif fine < 0.6:
                level -= 0.08
            Level(c, x, y, rock, level, 0.5)
    FloorOfRock(c, 88, floor, lx)
    for i in range(16):
        x = int(W * (i + Hash(i, 1, 93)) / 16)
        length = 8 + int(24 * Hash(i, 2, 93))
        Stalactite(c, x, length, 3 + int(4 * Hash(i, 3, 93)), rock, lx)
    for x, h, w in ((12, 40, 14), (292, 46, 16), (62, 16, 5), (250, 20, 6)):
        Stalagmite(c, x, SHOWN - 8 if x in (12, 292) else 98, h, w, rock, lx)
    if mood["glow"]:
        for x, y in ((38, 48), (270, 44)):
            Torch(c, x, y, mood["glow"])
    if mood["crystal"]:
        for x, y, s in ((30, 74, 10), (52, 88, 6), (272, 70, 11), (250, 90, 6), (150, 20, 4)):
            Crystal(c, x, y, s, mood["crystal"])
    HideRows(c)
    return c


def FloorOfRock(c, top, ramp, lx):
    """Cracked slabs on the ground; the wall meets them along a wavy line
    with a band of shade at its foot."""
    for x in range(W):
        edge = top + 3 * math.sin(x / 23.0) + 2 * SmoothNoise(x, 0, 9, 99)
        for y in range(int(edge), H):
            t = (y - top) / (H - top)
            d = abs(x - lx) / 210.0
            _, gap, tx, ty = Facets(x * (0.35 + 0.3 * t), y * 1.6 / (0.4 + t), 16, 94)
            level = 0.25 + 0.5 * (1 - d) + 0.25 * tx * 0.5 + 0.12 * t
            if gap < 1.1:
                level = 0.02
            elif gap < 2.0:
                level += 0.15
            if y - edge < 3:
                level = 0.05 if y - edge < 1 else level - 0.25
            Level(c, x, y, ramp, level, 0.5)


def Stalactite(c, cx, length, half, ramp, lx):
    for y in range(0, length):
        w = half * (1 - y / length)
        for x in range(int(cx - w), int(cx + w) + 1):
            u = (x - cx) / max(1.0, w)
            level = 0.45 - 0.35 * u - 0.15 * (1 if abs(cx - lx) > 110 else 0)
            Level(c, x, y, ramp, level, 1.0)


def Stalagmite(c, cx, base, height, half, ramp, lx):
    for y in range(base - height, base + 1):
        w = half * (y - (base - height)) / height + 1
        for x in range(int(cx - w), int(cx + w) + 1):
            u = (x - cx) / max(1.0, w)
            level = 0.5 - 0.35 * u + 0.08 * (Hash(x, y, 95) - 0.5)
            Level(c, x, y, ramp, level, 1.0)


def Torch(c, x, y, glow):
    wood = [17, 186, 114, 6]
    for k in range(0, 10):
        c.Set(x, y + k, wood[1 + (k % 2)])
        c.Set(x + 1, y + k, wood[2])
    c.Rect(x - 1, y - 1, x + 2, y, 21)
    red, orange, yellow, pale = glow
    for k, (dx, w) in enumerate(((0, 2), (0, 2), (0, 1), (1, 1), (0, 0))):
        for xx in range(x - w + dx, x + w + dx + 1):
            c.Set(xx, y - 2 - k, red if abs(xx - x - 0.5) > w - 0.5 else orange)
    c.Set(x, y - 3, yellow)
    c.Set(x + 1, y - 3, yellow)
    c.Set(x, y - 4, pale)


def Crystal(c, cx, base, size, ramp):
    """A cluster of three pointed prisms: a lit left face, a darker right
    face, a bright edge where they meet and a dark rim."""
    shards = ((0, size * 2, size // 3 + 1), (-size // 2 - 2, size, size // 4 + 1),
              (size // 2 + 2, int(size * 1.4), size // 4 + 1))
    for dx, h, half in shards:
        x0 = cx + dx
        for y in range(base - h, base + 1):
            w = min(half, (y - (base - h)) // 2)
            for x in range(x0 - w - 1, x0 + w + 2):
                if abs(x - x0) == w + 1 or y == base:
                    c.Set(x, y, ramp[0])
                elif x < x0:
                    c.Set(x, y, ramp[-2])
                elif x == x0:
                    c.Set(x, y, ramp[-1])
                else:
                    c.Set(x, y, ramp[2])
        c.Set(x0, base - h - 1, ramp[0])


# ----------------------------------------------------------------- dungeon

DUNGEON_TORCH = dict(
    brick=[17, 200, 224, 152, 175, 24, 27], mortar=17, floor=[17, 200, 224, 152, 175, 24],
    glow=(40, 42, 43, 68), lightX=(60, 246), warm=True, banner=[184, 112, 4, 40],
)
DUNGEON_COLD = dict(
    brick=[17, 200, 225, 154, 153, 81], mortar=17, floor=[17, 200, 225, 154, 153],
    glow=(55, 54, 78, 31), lightX=(60, 246), warm=False, banner=[178, 106, 34, 58],
)


def Dungeon(mood):
    """A hall of dressed stone: a back wall of blocks with two pillars and a
    dark arch between them, torches or cold lamps, and a flagged floor."""
    c = Canvas(W, H)
    wallBottom = 84
    BrickWall(c, 0, wallBottom, mood)
    Arch(c, 153, 22, 30, wallBottom, mood)
    for x in (70, 236):
        Pillar(c, x, 0, wallBottom + 4, 13, mood)
    for x in (40, 266):
        Banner(c, x, 14, mood["banner"])
    Flagstones(c, wallBottom, mood)
    for x in mood["lightX"]:
        Torch(c, x - 1 if x < 153 else x + 1, 44, mood["glow"])
    HideRows(c)
    return c


def TorchLight(mood, x, y):
    light = 0.0
    for lx in mood["lightX"]:
        light = max(light, 1.0 - math.hypot((x - lx) / 110.0, (y - 44) / 80.0))
    return light


def BrickWall(c, top, bottom, mood):
    ramp, mortar = mood["brick"], mood["mortar"]
    rowHeight, brickWidth = 9, 20
    for y in range(top, bottom + 1):
        row = (y - top) // rowHeight
        offset = (brickWidth // 2) * (row % 2)
        for x in range(W):
            bx = (x + offset) % brickWidth
            by = (y - top) % rowHeight
            brick = (x + offset) // brickWidth
            if by == rowHeight - 1 or bx == brickWidth - 1:
                c.Set(x, y, mortar)
                continue
            light = 0.15 + 0.7 * TorchLight(mood, x, y)
            tone = 0.15 * (Hash(brick, row, 101) - 0.5)
            edge = 0.18 if (by == 0 or bx == 0) else (-0.12 if by == rowHeight - 2 else 0.0)
            level = light + tone + edge + 0.06 * (Hash(x, y, 102) - 0.5)
            Level(c, x, y, ramp, level, 1.0)


def Arch(c, cx, top, half, bottom, mood):
    """The dark mouth of a passage: a round-topped opening edged with a
    ring of voussoirs."""
    ramp = mood["brick"]
    for y in range(top - 5, bottom + 1):
        for x in range(cx - half - 6, cx + half + 7):
            dy = max(0, top + half - y)
            r = math.hypot(x - cx, dy)
            if r <= half:
                depth = (bottom - y) / (bottom - top)
                Level(c, x, y, [17, 200, 224], 0.1 + 0.3 * (1 - depth) * (1 - abs(x - cx) / half), 1.0)
            elif r <= half + 5:
                angle = math.atan2(dy, x - cx)
                block = int(angle / math.pi * 11)
                if abs(angle / math.pi * 11 - round(angle / math.pi * 11)) < 0.08 or r > half + 4.3:
                    c.Set(x, y, mood["mortar"])
                else:
                    light = 0.3 + 0.5 * TorchLight(mood, x, y) + 0.1 * (Hash(block, 0, 103) - 0.5)
                    Level(c, x, y, ramp, light + (0.2 if r < half + 1.5 else 0.0), 1.0)


def Pillar(c, cx, top, bottom, half, mood):
    ramp = mood["brick"]
    for y in range(top, bottom + 1):
        capital = y < top + 6 or y > bottom - 6
        w = half + (3 if capital else 0)
        for x in range(cx - w, cx + w + 1):
            u = (x - cx) / w
            level = 0.6 - 0.5 * u + 0.1 * TorchLight(mood, x, y)
            if capital and (y == top + 5 or y == bottom - 5):
                level = 0.05
            if not capital and (y - top) % 14 == 0:
                level -= 0.2
            Level(c, x, y, ramp, level, 1.0)
        c.Set(cx - w - 1, y, mood["mortar"])
        c.Set(cx + w + 1, y, mood["mortar"])


def Banner(c, cx, top, ramp):
    for y in range(top, top + 34):
        tail = max(0, y - (top + 26))
        for x in range(cx - 8, cx + 9):
            if abs(x - cx) < tail:
                continue
            fold = math.sin((x - cx) * 0.8)
            level = 0.5 + 0.3 * fold - 0.2 * (y - top) / 34
            Level(c, x, y, ramp, level, 1.0)
    c.Line(cx - 10, top, cx + 10, top, 115)
    for y in range(top + 8, top + 18):
        for x in range(cx - 3, cx + 4):
            if abs(x - cx) + abs(y - top - 13) <= 4:
                c.Set(x, y, 43 if (x + y) % 3 else 115)


def Flagstones(c, top, mood):
    ramp = mood["floor"]
    for y in range(top, H):
        t = (y - top) / (H - top)
        rowH = 4 + int(10 * t)
        band = int((math.sqrt(t) * 6))
        for x in range(W):
            # Joints run towards a vanishing point behind the arch.
            u = (x - 153) / (0.35 + 0.65 * t)
            column = int(math.floor(u / 34.0 + 0.5 * (band % 2)))
            joint = abs(u / 34.0 + 0.5 * (band % 2) - round(u / 34.0 + 0.5 * (band % 2))) < 0.03 / (0.3 + t)
            rowJoint = abs(math.sqrt(t) * 6 - round(math.sqrt(t) * 6)) < 0.05 + 0.05 * (1 - t)
            light = 0.2 + 0.55 * TorchLight(mood, x, top - 10 + 20 * t) + 0.15 * t
            level = light + 0.12 * (Hash(column, band, 104) - 0.5)
            if joint or rowJoint:
                level = 0.02
            Level(c, x, y, ramp, level, 1.0)
        del rowH


# ------------------------------------------------------------------ desert

DESERT_DAY = dict(
    sky=[54, 78, 79, 102, 103, 91], far=[162, 138, 66, 90], dune=[114, 138, 43, 67, 91],
    sun=(250, 14, 9, [44, 68, 92, 31]), rock=[186, 114, 6, 138, 66], haze=91,
)
DESERT_DUSK = dict(
    sky=[180, 204, 132, 135, 113, 41, 42, 43], far=[204, 132, 136, 137], dune=[209, 137, 161, 65, 89],
    sun=(70, 58, 15, [41, 42, 43, 67]), rock=[184, 208, 136, 137], haze=65,
)


def Desert(mood):
    """Rolling dunes under a hot sky, a mesa on the horizon and a few bleached
    bones and stones."""
    c = Canvas(W, H)
    horizon = 68
    Gradient(c, 0, horizon, mood["sky"], 0.05, 0.99)
    sx, sy, sr, sunRamp = mood["sun"]
    Disc(c, sx, sy, sr, sunRamp)
    Mesa(c, mood)
    dunes = (
        (60, 7, 45.0, 1, 111, 3, 0.6),
        (72, 8, 60.0, 3, 112, 2, 0.7),
        (90, 9, 70.0, 5, 113, 3, 0.8),
    )
    for base, swing, period, phase, seed, rough, light in dunes:
        Dune(c, base, swing, period, phase, seed, rough, mood["dune"], light - 0.12)
    for x, y in ((36, 118), (270, 112)):
        Stone(c, x, y, mood["rock"])
    Bones(c, 200, 120)
    HideRows(c)
    return c


def Mesa(c, mood):
    ramp = mood["far"]
    for x in range(W):
        top = None
        if 20 <= x <= 110:
            top = 46 + (0 if 34 <= x <= 96 else abs(x - (34 if x < 34 else 96)) * 0.9)
        if 180 <= x <= 215:
            top = 54 + (0 if 186 <= x <= 208 else 4)
        if top is None:
            continue
        for y in range(int(top), 66):
            level = 0.7 if y < top + 2 else (0.45 - 0.2 * ((y // 3) % 2))
            Level(c, x, y, ramp, level, 1.0)


def Dune(c, base, swing, period, phase, seed, rough, ramp, light):
    """A dune whose crest line is base - swing sin(x / period + phase) with a
    little roughness: the side facing the light from the left is bright, the
    lee side beyond each crest is in shade, with fine wind ripples."""
    for x in range(W):
        top = base - swing * math.sin(x / period + phase) - rough * Fractal(x, 0, 28, seed, 2)
        slope = -swing * math.cos(x / period + phase) / period * 12.0
        for y in range(max(0, int(math.ceil(top))), H):
            depth = (y - top) / max(1.0, H - top)
            lit = light - 0.3 * max(-1.0, min(1.0, slope)) - 0.2 * depth
            ripple = math.sin(x * 0.2 + y * 1.1 + 2.5 * SmoothNoise(x, y, 20, seed + 3))
            level = lit + 0.06 * ripple
            if y - top < 1.2:
                level += 0.2
            Level(c, x, y, ramp, level, 0.6)


def Stone(c, cx, cy, ramp):
    for y in range(cy - 6, cy + 3):
        for x in range(cx - 10, cx + 11):
            nx, ny = (x - cx) / 10.0, (y - cy) / 6.0
            if nx * nx + ny * ny > 1.0 or y > cy + 2:
                continue
            Level(c, x, y, ramp, 0.6 - 0.5 * (0.6 * nx + 0.8 * ny), 1.0)
    c.Line(cx - 9, cy + 3, cx + 10, cy + 3, ramp[0])


def Bones(c, x, y):
    bone = [163, 91, 31]
    for k in range(7):
        c.Set(x - 8 + k * 2, y - abs(k - 3) // 2, bone[1])
        c.Set(x - 8 + k * 2, y + 1 - abs(k - 3) // 2, bone[0])
    c.Line(x - 8, y, x + 6, y - 1, bone[2])
    for dx, dy in ((10, -2), (11, -2), (10, -1), (12, -1), (11, 0)):
        c.Set(x + dx, y + dy, bone[2] if dy < 0 else bone[0])


# -------------------------------------------------------------------- main

BACKGROUNDS = [
    lambda: Plains(PLAINS_DAY),
    lambda: Plains(PLAINS_DUSK),
    lambda: Meadow(MEADOW_DAY),
    lambda: Meadow(MEADOW_DUSK),
    lambda: Shore(SHORE_DAY),
    lambda: Shore(SHORE_DUSK),
    lambda: Cave(CAVE_WARM),
    lambda: Cave(CAVE_COLD),
    lambda: Dungeon(DUNGEON_TORCH),
    lambda: Dungeon(DUNGEON_COLD),
    lambda: Desert(DESERT_DAY),
    lambda: Desert(DESERT_DUSK),
]


def main(argv):
    only = None
    sheet = None
    if "--sheet" in argv:
        sheet = argv[argv.index("--sheet") + 1]
    if "--only" in argv:
        only = [int(v) for v in argv[argv.index("--only") + 1].split(",")]
    pictures = []
    for number, draw in enumerate(BACKGROUNDS):
        if only is not None and number not in only:
            continue
        canvas = draw()
        assert canvas.width == W and canvas.height == H
        assert all(0 < v < 256 for row in canvas.pixels for v in row), "background %d has colour 0" % number
        WriteIndexed(ContentPath("art", "backgrounds", "%02d.png" % number), canvas)
        pictures.append(canvas)
    if sheet:
        ContactSheet(sheet, pictures, 2, scale=2)


if __name__ == "__main__":
    main(sys.argv[1:])
