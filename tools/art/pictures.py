#!/usr/bin/env python3
"""Paints the full-width pictures (320 x 166) and writes them as indexed PNG
files content/art/pictures/NN.png, in the game's palette.

  3, 4    the two title screens (one is chosen at random)
  5       the second title screen: the three heroes and a tagline
  9       the last chest, opened
  0 1 2   the way home
  10      the end
  12      the edge of the witch's wood, shown while the party flees
  6 7 8 11  plain night skies in a frame

Rows 158..165 carry no text: the game prints over and below them.

Run from anywhere: python3 tools/art/pictures.py [--preview DIR]
"""

import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from canvas import BLACK, Bright, Canvas, Dark, Grey, Hash, Medium  # noqa: E402
import figures  # noqa: E402
import lettering  # noqa: E402
import palette  # noqa: E402
import png  # noqa: E402

WIDTH, HEIGHT = 320, 166
TEXT_FREE_ROWS = 8  # the bottom rows the game may print over

BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def Picture(fill=BLACK):
    return Canvas(WIDTH, HEIGHT, fill)


def Dither(x, y, t):
    """True where a pixel at t (0..1) of the way between two colours takes
    the second one, by an ordered 4 x 4 pattern."""
    return (BAYER[y % 4][x % 4] + 0.5) / 16.0 < t


def Blend(stops, value, x, y):
    """The colour at value along a list of (position, colour) stops,
    dithered between neighbouring stops."""
    if value <= stops[0][0]:
        return stops[0][1]
    for (pa, ca), (pb, cb) in zip(stops, stops[1:]):
        if value <= pb:
            t = (value - pa) / float(pb - pa) if pb != pa else 1.0
            return cb if Dither(x, y, t) else ca
    return stops[-1][1]


def VerticalGradient(canvas, y0, y1, stops, x0=0, x1=WIDTH - 1):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            canvas.Set(x, y, Blend(stops, y, x, y))


# ------------------------------------------------------------------ sky


def Stars(canvas, y0, y1, count, seed, keep=None):
    """Scattered stars, a few of them bright with little rays."""
    for i in range(count):
        x = int(Hash(i, 1, seed) * WIDTH)
        y = y0 + int(Hash(i, 2, seed) * (y1 - y0))
        if keep is not None and not keep(x, y):
            continue
        kind = Hash(i, 3, seed)
        if kind < 0.08:
            canvas.Set(x, y, Grey(15))
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                canvas.Set(x + dx, y + dy, Bright(0, 2))
        elif kind < 0.45:
            canvas.Set(x, y, Grey(14) if kind < 0.3 else Bright(0, 2))
        else:
            canvas.Set(x, y, Grey(9) if kind < 0.75 else Medium(0, 2))


def Glow(canvas, cx, cy, radius, stops, keep=None):
    """A soft round glow: colours by distance from the centre, dithered."""
    for y in range(int(cy - radius), int(cy + radius) + 1):
        for x in range(int(cx - radius), int(cx + radius) + 1):
            d = math.hypot(x - cx, y - cy) / radius
            if d > 1 or not canvas.Inside(x, y) or (keep and not keep(x, y, canvas.Get(x, y))):
                continue
            colour = Blend(stops, d, x, y)
            if colour is not None:
                canvas.Set(x, y, colour)


def Disc(canvas, cx, cy, r, colour, keep=None):
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r and (keep is None or keep(x, y)):
                canvas.Set(x, y, colour)


def Moon(canvas, cx, cy, r):
    Glow(canvas, cx, cy, r * 2.4, [(0.0, None), (0.42, Medium(0, 2)), (1.0, None)],
         keep=lambda x, y, c: c in SKY_NIGHT_COLOURS)
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            d = math.hypot(x - cx, y - cy)
            if d <= r:
                lit = (x - cx) * -0.6 + (y - cy) * -0.5
                colour = Grey(15) if lit > -r * 0.2 else Bright(12, 2)
                if d > r - 1.2 and lit < 0:
                    colour = Grey(12)
                canvas.Set(x, y, colour)
    for dx, dy, cr in ((0.3, -0.35, 0.24), (-0.45, 0.3, 0.14), (0.05, 0.55, 0.1)):
        Disc(canvas, cx + dx * r, cy + dy * r, cr * r, Grey(12))


SKY_NIGHT_COLOURS = {BLACK, Dark(0, 1), Dark(23, 1), Dark(22), Dark(23), Medium(0, 1), Dark(0, 2),
                     Medium(23), Dark(2), Medium(2), 1}


def NightSky(canvas, y0, y1, seed, stars=120):
    VerticalGradient(canvas, y0, y1, [(y0, BLACK), (y0 + (y1 - y0) * 0.35, Dark(23)),
                                      (y0 + (y1 - y0) * 0.75, Dark(22)), (y1, Dark(23, 1))])
    Stars(canvas, y0, y1, stars, seed)


# ------------------------------------------------------------------ land


def Ridge(base, waves, seed, roughness=1.5):
    """A skyline: the height above the picture's top of a ridge at each x."""
    heights = []
    for x in range(WIDTH):
        h = base
        for amplitude, length, phase in waves:
            h += amplitude * math.sin(x / length * 2 * math.pi + phase)
        h += roughness * (Hash(x // 3, 0, seed) - 0.5) * 2
        heights.append(h)
    return heights


def FillBelow(canvas, heights, colour, y1=HEIGHT - 1, rim=None, shade=None):
    """Fills everything below a skyline; rim lights its top edge, shade(x, y)
    may pick another colour per pixel."""
    for x, h in enumerate(heights):
        top = int(round(h))
        for y in range(max(0, top), y1 + 1):
            c = colour if shade is None else shade(x, y, top)
            canvas.Set(x, y, c)
        if rim is not None and 0 <= top < HEIGHT:
            canvas.Set(x, top, rim)


def Pine(canvas, x, base, height, colour, rim=None):
    """A fir tree silhouette, tiers narrowing to the top."""
    width = height * 0.42
    for y in range(int(base - height), int(base) + 1):
        t = (y - (base - height)) / height
        tier = (t * 4) % 1.0
        half = width * (0.25 + 0.75 * t) * (0.55 + 0.45 * tier) / 2
        for dx in range(-int(half), int(half) + 1):
            canvas.Set(x + dx, y, colour)
        if rim is not None and half >= 1:
            canvas.Set(x - int(half), y, rim)
    canvas.Rect(x, int(base), x, int(base) + 2, colour)


def RoundTree(canvas, x, base, r, colour, rim=None):
    canvas.Rect(x - 1, int(base - r), x + 1, int(base), colour)
    for cx, cy, cr in ((0, -r * 1.6, r), (-r * 0.6, -r * 1.2, r * 0.75), (r * 0.6, -r * 1.25, r * 0.7)):
        Disc(canvas, x + cx, base + cy, cr, colour)
    if rim is not None:
        for a in range(0, 90, 8):
            ang = math.radians(200 + a)
            canvas.Set(int(x + r * math.cos(ang)), int(base - r * 1.6 + r * math.sin(ang)), rim)


def House(canvas, x, base, w, h, wall, roof, window):
    canvas.Rect(x, base - h, x + w, base, wall)
    for i in range(w // 2 + 2):
        canvas.Rect(x - 1 + i, base - h - i // 1 * 0 - (i if i <= w // 2 + 1 else 0), x + w + 1 - i,
                    base - h - (i if i <= w // 2 + 1 else 0), roof)
    if window is not None:
        canvas.Rect(x + w // 2 - 1, base - h // 2 - 1, x + w // 2, base - h // 2, window)


# ------------------------------------------------------------------ lettering


def Lettering(canvas, text, face, scale, x, y, fill, outline=BLACK, shadow=None, spacing=1,
              thickness=1):
    """Puts text with a black rim (and a drop shadow) onto the picture.
    fill(row, x, y) picks the colour of a dot from its row in the glyph."""
    dots, width, height = lettering.TextMask(text, face, scale, spacing)
    reach = max(py for _, py in dots) + thickness + (shadow[2] + thickness if shadow else 0)
    if y + reach >= HEIGHT - TEXT_FREE_ROWS:
        raise ValueError("%r reaches row %d; rows from %d on carry no text" %
                         (text, y + reach, HEIGHT - TEXT_FREE_ROWS))
    if shadow is not None:
        colour, dx, dy = shadow
        for px, py in dots:
            for ox in range(-thickness, thickness + 1):
                for oy in range(-thickness, thickness + 1):
                    canvas.Set(x + px + dx + ox, y + py + dy + oy, colour)
    for px, py in dots:
        for ox in range(-thickness, thickness + 1):
            for oy in range(-thickness, thickness + 1):
                if (px + ox, py + oy) not in dots:
                    canvas.Set(x + px + ox, y + py + oy, outline)
    for px, py in dots:
        edge = (px - 1, py) not in dots or (px, py - 1) not in dots
        low = (px + 1, py) not in dots or (px, py + 1) not in dots
        canvas.Set(x + px, y + py, fill(py / float(height), edge, low))
    return width, height


def Centred(canvas, text, face, scale, y, fill, **kwargs):
    width = lettering.TextWidth(text, face, scale, kwargs.get("spacing", 1))
    return Lettering(canvas, text, face, scale, (WIDTH - width) // 2, y, fill, **kwargs)


def GoldFill(t, edge, low):
    if edge:
        return Grey(15) if t < 0.5 else Bright(12, 1)
    if low:
        return Medium(11)
    return Bright(12, 1) if t < 0.3 else (Bright(11) if t < 0.65 else Bright(10))


def SilverFill(t, edge, low):
    if edge:
        return Grey(15)
    if low:
        return Grey(8)
    return Grey(14) if t < 0.4 else Grey(12)


def Plain(colour, light=None):
    return lambda t, edge, low: light if (edge and light is not None) else colour


def Title(canvas, y=8):
    Centred(canvas, "HALFSTEP", lettering.BOLD, 4, y, GoldFill, shadow=(Dark(8), 3, 3), thickness=2,
            spacing=1)


# ------------------------------------------------------------------ figures


def Upscaled(canvas, image, x, y, scale):
    """A 17 x 17 figure from the tile art, scaled up dot for dot."""
    for py in range(image.height):
        for px in range(image.width):
            c = image.pixels[py][px]
            if c:
                canvas.Rect(x + px * scale, y + py * scale, x + px * scale + scale - 1,
                            y + py * scale + scale - 1, c)


def DuskFigure(canvas, image, x, y, scale, rim):
    """A figure from the tile art in the last light: its colours darkened and
    warmed, its right edge (the side facing the sun) lit."""
    dusk = {}
    for row in image.pixels:
        for c in row:
            if c and c not in dusk:
                r, g, b = palette.PALETTE[c]
                dusk[c] = palette.Nearest((r * 0.55 + 6, g * 0.45 + 2, b * 0.5 + 4)) if c != BLACK else BLACK

    def Solid(px, py):
        return 0 <= px < image.width and 0 <= py < image.height and image.pixels[py][px] != 0
    for py in range(image.height):
        for px in range(image.width):
            if not Solid(px, py):
                continue
            colour = dusk[image.pixels[py][px]]
            canvas.Rect(x + px * scale, y + py * scale, x + px * scale + scale - 1,
                        y + py * scale + scale - 1, colour)
            if not Solid(px + 1, py):
                canvas.Rect(x + px * scale + scale - 1, y + py * scale, x + px * scale + scale - 1,
                            y + py * scale + scale - 1, rim)


def Silhouette(canvas, image, x, y, scale, colour, rim=None):
    """A figure from the tile art as a dark shape against the light; rim
    lights the dots on its right edge, the side facing the light."""
    def Solid(px, py):
        return 0 <= px < image.width and 0 <= py < image.height and image.pixels[py][px] != 0
    for py in range(image.height):
        for px in range(image.width):
            if not Solid(px, py):
                continue
            for sy in range(scale):
                for sx in range(scale):
                    lit = rim is not None and sx == scale - 1 and not Solid(px + 1, py)
                    lit = lit or (rim is not None and sy == 0 and not Solid(px, py - 1) and sx == scale - 1)
                    canvas.Set(x + px * scale + sx, y + py * scale + sy, rim if lit else colour)


# ------------------------------------------------------------------ pictures


def TitleDusk():
    """Picture 3: the three heroes on a hill above a valley at dusk."""
    pic = Picture()
    VerticalGradient(pic, 0, 125, [(0, Dark(2)), (28, Medium(2)), (52, Medium(3, 1)),
                                   (72, Medium(5, 2)), (86, Bright(7, 1)), (100, Bright(9, 1)),
                                   (112, Bright(11, 1)), (122, Bright(12, 2))])
    Stars(pic, 0, 50, 70, 3, keep=lambda x, y: not (40 < x < 280 and 4 < y < 50))
    # The setting sun behind the far range.
    Glow(pic, 228, 110, 40, [(0.0, Bright(12, 2)), (0.35, Bright(11, 1)), (1.0, None)],
         keep=lambda x, y, c: y > 70)
    Disc(pic, 228, 110, 11, Grey(15))
    Disc(pic, 228, 110, 9, Bright(12, 2))
    far = Ridge(104, [(7, 150, 0.5), (4, 53, 1.3), (2, 21, 0.2)], 31)
    FillBelow(pic, far, Medium(3, 2), rim=Bright(6, 2))
    mid = Ridge(119, [(4, 190, 2.0), (2, 61, 0.1)], 32)
    FillBelow(pic, mid, Dark(3, 1), rim=Medium(6, 1),
              shade=lambda x, y, top: Dark(3, 1) if y < 140 or Dither(x, y, (y - 140) / 40.0) is False
              else Dark(4, 2))
    # A river winding down the valley towards us, catching the sky.
    for y in range(118, HEIGHT):
        t = (y - 118) / 48.0
        cx = 228 + math.sin(t * 4.0) * 16 + t * 40
        half = 0.6 + t * t * 16
        for x in range(int(cx - half), int(cx + half) + 1):
            if y >= int(mid[max(0, min(WIDTH - 1, x))]) + 1:
                lit = Dither(x, y, 0.8 - t * 0.5)
                pic.Set(x, y, Bright(11, 1) if lit and t < 0.3 else (Bright(9, 1) if lit else Medium(8, 2)))
    # The village in the valley, its windows lit.
    for hx, hw, hh in ((162, 7, 5), (172, 6, 4), (181, 8, 6), (262, 6, 4), (271, 7, 5), (283, 6, 4)):
        base = int(mid[hx]) + 8
        pic.Rect(hx, base - hh, hx + hw, base, Dark(4, 1))
        for k in range(hw // 2 + 1):
            pic.Rect(hx + k - 1, base - hh - k, hx + hw - k + 1, base - hh - k, Dark(8, 1))
        pic.Set(hx + 2, base - 2, Bright(11))
        pic.Set(hx + hw - 2, base - 2, Bright(12, 1))
    # The hill the heroes stand on, dark against the dusk.
    hill = []
    for x in range(WIDTH):
        d = (x - 96) / (130.0 if x < 96 else 75.0)
        hill.append(110 + 44 * d * d + 1.5 * math.sin(x / 7.0))
    FillBelow(pic, hill, Dark(16, 2), rim=Medium(9, 1),
              shade=lambda x, y, top: Dark(16, 2) if y - top < 2 else BLACK)
    for x in range(4, 170, 6):  # tufts of grass on the crest
        top = int(hill[x])
        if top < HEIGHT:
            pic.Set(x, top - 1, Dark(16, 2))
            pic.Set(x + 1, top - 2, Medium(9, 1))
    # Firs on the far side of the hill and a path winding up to the crest.
    for y in range(118, HEIGHT):
        t = (y - 118) / 48.0
        cx = 70 - t * 50 + math.sin(t * 5) * 10
        for x in range(int(cx - 1 - t * 6), int(cx + 1 + t * 6) + 1):
            if pic.Get(x, y) == BLACK and Dither(x, y, 0.35 - t * 0.2):
                pic.Set(x, y, Dark(10, 2))
    for tx, th in ((14, 40), (28, 30)):
        Pine(pic, tx, int(hill[tx]) + 1, th, BLACK)
    for look, hx in ((37, 48), (29, 80), (45, 112)):
        top = int(min(hill[hx + 4:hx + 30]))
        DuskFigure(pic, figures.Walker(look, 6, 0), hx, top - 33, 2, Bright(9, 1))
    Title(pic)
    return pic


def Castle(pic, x0, base, seed):
    """A castle on its rock: towers with pointed roofs and flags, lit windows,
    moonlight on the left faces."""
    wall, lit, roof = Dark(0, 2), Medium(0, 2), Dark(22, 1)
    towers = [(x0, 34, 10), (x0 + 16, 22, 12), (x0 + 34, 46, 12), (x0 + 52, 28, 10)]
    pic.Rect(x0 + 4, base - 20, x0 + 60, base + 4, wall)
    for x in range(x0 + 4, x0 + 61, 4):
        pic.Rect(x, base - 23, x + 1, base - 20, wall)
    for tx, th, tw in towers:
        pic.Rect(tx, base - th, tx + tw, base + 4, wall)
        pic.Rect(tx, base - th, tx + 1, base + 4, lit)
        for k in range(tw // 2 + 2):
            y = base - th - k * 2
            pic.Rect(tx - 1 + k, y - 1, tx + tw + 1 - k, y, roof)
            pic.Set(tx - 1 + k, y, Medium(22, 2))
        for wy in range(base - th + 5, base - 4, 8):
            if Hash(tx, wy, seed) < 0.75:
                pic.Rect(tx + tw // 2, wy, tx + tw // 2, wy + 2, Bright(11))
        peak = base - th - (tw // 2 + 1) * 2
        pic.Rect(tx + tw // 2, peak - 6, tx + tw // 2, peak, Grey(6))
        pic.Rect(tx + tw // 2 + 1, peak - 6, tx + tw // 2 + 4, peak - 4, 4)
    pic.Rect(x0 + 27, base - 8, x0 + 31, base + 4, BLACK)  # the gate
    pic.Rect(x0 + 28, base - 9, x0 + 30, base - 9, BLACK)


def Ship(pic, cx, waterline):
    """A two-masted ship under full sail, seen from its side, lit from the
    left by the moon."""
    hull = [(cx - 34, waterline - 9), (cx + 30, waterline - 9), (cx + 40, waterline - 15),
            (cx + 24, waterline), (cx - 28, waterline)]
    pic.Polygon(hull, Dark(10))
    pic.Line(cx - 34, waterline - 9, cx + 30, waterline - 9, Medium(10, 1))
    pic.Line(cx - 33, waterline - 8, cx + 31, waterline - 8, Medium(10))
    pic.Line(cx - 30, waterline - 4, cx + 27, waterline - 4, Dark(10, 1))
    for px in range(cx - 24, cx + 26, 7):
        pic.Set(px, waterline - 6, Bright(11))
    pic.Line(cx + 40, waterline - 15, cx + 54, waterline - 21, Dark(10))  # bowsprit
    pic.Line(cx + 54, waterline - 21, cx + 14, waterline - 61, Grey(6))  # stay
    pic.Line(cx + 54, waterline - 21, cx - 12, waterline - 64, Grey(5))
    for mx, mh in ((cx - 12, 54), (cx + 14, 46)):
        pic.Rect(mx, waterline - 9 - mh, mx, waterline - 9, Dark(10))
        for sy, sw, sh in ((mh - 6, 13, 13), (mh - 21, 15, 12), (mh - 35, 11, 10)):
            top = waterline - 9 - sy
            pic.Rect(mx - sw - 1, top - 1, mx + sw + 1, top - 1, Dark(10))  # yard
            for y in range(top, top + sh):
                t = (y - top) / float(sh)
                bulge = int(round(3 * math.sin(t * math.pi)))
                for x in range(mx - sw + bulge, mx + sw + bulge + 1):
                    u = (x - (mx - sw + bulge)) / float(2 * sw)
                    colour = Grey(15) if u < 0.35 else (Grey(13) if u < 0.75 else Grey(10))
                    if y == top + sh - 1:
                        colour = Grey(9)
                    pic.Set(x, y, colour)
        pic.Rect(mx, waterline - 9 - mh - 6, mx + 6, waterline - 9 - mh - 3, 4)
        pic.Set(mx + 1, waterline - 9 - mh - 6, 12)


def TitleSea():
    """Picture 4: a ship on a moonlit sea under a castle on the cliffs."""
    pic = Picture()
    horizon = 112
    NightSky(pic, 0, horizon, 4, stars=110)
    Moon(pic, 60, 70, 12)
    # Clouds drifting across the sky.
    for cx, cy, w in ((36, 86, 46), (98, 78, 30), (160, 92, 60)):
        for y in range(cy - 3, cy + 3):
            for x in range(cx - w // 2, cx + w // 2):
                edge = abs(x - cx) / (w / 2.0) + abs(y - cy) / 3.5
                if edge < 1.0:
                    pic.Set(x, y, Medium(23, 2) if y < cy else Dark(23, 1))
    # The sea: darkening towards us, the moon's path glittering on it.
    VerticalGradient(pic, horizon, HEIGHT - 1, [(horizon, Medium(22, 1)), (horizon + 10, Medium(23)),
                                                 (HEIGHT - 1, Dark(23))])
    for i in range(170):
        x = int(Hash(i, 5, 43) * WIDTH)
        y = horizon + 3 + int(Hash(i, 6, 43) * (HEIGHT - horizon - 3))
        pic.Rect(x, y, x + 2 + int(Hash(i, 7, 43) * 5), y, Medium(22) if y < 140 else Medium(23, 1))
    for y in range(horizon + 1, HEIGHT):
        spread = 4 + (y - horizon) * 0.6
        for x in range(int(60 - spread), int(60 + spread) + 1):
            if Hash(x // 3, y, 41) < 0.35 and y % 2 == 0:
                pic.Set(x, y, Grey(15) if Hash(x, y, 42) < 0.4 else Bright(22, 2))
    # The cliffs on the right, moonlit on their seaward faces.
    cliff = []
    for x in range(WIDTH):
        if x < 196:
            cliff.append(400)
        elif x < 224:
            cliff.append(100 + (224 - x) ** 1.45 / 1.2)
        else:
            cliff.append(100 - 3 * math.sin(x / 11.0))
    rock, rockLit, crack = Dark(0, 2), Medium(0, 2), Dark(0, 1)

    def CliffShade(x, y, top):
        depth = y - top
        if depth < 2:
            return rockLit
        if (x * 3 + y * 2) % 23 == 0 or Hash(x // 4, y // 3, 45) < 0.08:
            return crack
        if x < 236 and Hash(x // 2, y // 5, 46) < 0.45:
            return rockLit
        return rock if x < 280 or Dither(x, y, 0.5) else crack
    FillBelow(pic, cliff, rock, shade=CliffShade)
    for y in range(124, HEIGHT, 5):  # surf at the foot of the cliff
        for x in range(190, WIDTH):
            if pic.Get(x, y) in (rock, rockLit, crack) and pic.Get(x - 1, y) not in (rock, rockLit, crack):
                pic.Rect(x - 5, y, x - 1, y, Bright(20, 2) if y % 2 else Grey(14))
    Castle(pic, 236, 96, 44)
    Ship(pic, 118, 138)
    Title(pic)
    return pic


def Names():
    """Picture 5: the three heroes by name under the stars."""
    pic = Picture()
    NightSky(pic, 0, HEIGHT - 1, 5, stars=150)
    Moon(pic, 28, 26, 8)
    FillBelow(pic, Ridge(138, [(6, 170, 1.0), (3, 41, 2.0)], 51), Dark(16, 1))
    FillBelow(pic, Ridge(150, [(4, 120, 0.2), (2, 33, 1.0)], 52), BLACK)
    Centred(pic, "HALFSTEP", lettering.BOLD, 2, 6, GoldFill, shadow=(Dark(8), 2, 2))
    heroes = [(29, "Memnoch", Bright(8, 1)), (37, "Nikita", Bright(16, 1)), (45, "Keili", Bright(22, 1))]
    for i, (look, name, colour) in enumerate(heroes):
        cx = 60 + i * 100
        Glow(pic, cx, 64, 34, [(0.0, Dark(0, 1)), (0.8, Dark(23, 1)), (1.0, None)],
             keep=lambda x, y, c: c != Grey(15))
        Upscaled(pic, figures.Walker(look, 0, 0), cx - 25, 38, 3)
        Lettering(pic, name, lettering.PLAIN, 2, cx - lettering.TextWidth(name, lettering.PLAIN, 2, 1) // 2,
                  94, Plain(colour, Grey(15)))
    Centred(pic, "Every journey begins", lettering.PLAIN, 2, 118, Plain(Bright(12, 2)))
    Centred(pic, "with half a step.", lettering.PLAIN, 2, 136, Plain(Bright(12, 2)))
    return pic


def Brazier(pic, x, y):
    pic.Rect(x - 4, y, x + 4, y + 2, Grey(5))
    pic.Rect(x - 1, y + 3, x + 1, y + 30, Grey(4))
    Glow(pic, x, y - 4, 16, [(0.0, Bright(10, 1)), (0.5, Medium(10)), (1.0, None)],
         keep=lambda px, py, c: c in (Grey(2), Grey(3), Dark(10, 2), Dark(10, 1)))
    for dx, h, c in ((-2, 6, Bright(10)), (0, 9, Bright(11)), (2, 5, Bright(10)), (0, 4, Bright(12, 2))):
        pic.Rect(x + dx, y - h, x + dx, y - 1, c)


def Crown(pic, cx, cy, half=22):
    """The crown the last chest held: gold with red and blue stones, drawn
    apart and then ringed in black so its points stand out."""
    crown = Canvas(WIDTH, HEIGHT)
    height = half // 2
    crown.Rect(cx - half, cy, cx + half, cy + height, Medium(11))
    crown.Rect(cx - half, cy, cx + half, cy + 2, Bright(11))
    crown.Rect(cx - half, cy + height - 1, cx + half, cy + height, Dark(11))
    step = half // 2
    for px in range(cx - half, cx + half + 1, step):
        crown.Polygon([(px - step / 2.0, cy + 0.5), (px + step / 2.0, cy + 0.5), (px, cy - half / 2.0)],
                      Bright(11))
        crown.Line(px, int(cy - half / 2.0), px - step // 3, cy, Bright(12, 1))
        Disc(crown, px, cy - half / 2.0 - 1, 1.8, Grey(15))
    for i, px in enumerate(range(cx - half + step // 2, cx + half, step)):
        Disc(crown, px, cy + height / 2.0 + 0.5, 2.2, 4 if i % 2 == 0 else 1)
        crown.Set(px - 1, int(cy + height / 2.0) - 1, 12 if i % 2 == 0 else 9)
    crown.Outline(BLACK)
    pic.Blit(crown)


def Sparkle(pic, x, y, size, colour=None):
    colour = Grey(15) if colour is None else colour
    for i in range(-size, size + 1):
        pic.Set(x + i, y, colour if abs(i) < size else Bright(12, 1))
        pic.Set(x, y + i, colour if abs(i) < size else Bright(12, 1))


def FinalChest():
    """Picture 9: the last chest stands open, light pouring out of it."""
    pic = Picture(Grey(2))
    # The dark hall: big blocks of stone, a floor running away from us.
    for y in range(0, 112):
        course = y // 14
        for x in range(WIDTH):
            joint = (x + (course % 2) * 20) % 40 == 0 or y % 14 == 0
            pic.Set(x, y, BLACK if joint else (Grey(3) if Hash(x // 5, y // 4, 90) < 0.5 else Grey(2)))
    VerticalGradient(pic, 112, HEIGHT - 1, [(112, Dark(10, 2)), (HEIGHT - 1, Grey(2))])
    for i in range(-8, 9):  # the floor's joints, converging on the chest
        pic.Line(160 + i * 12, 112, 160 + i * 48, HEIGHT - 1, Dark(10, 1))
    for y in (118, 128, 142, 160):
        pic.Line(0, y, WIDTH - 1, y, Dark(10, 1))
    Brazier(pic, 40, 70)
    Brazier(pic, 280, 70)
    # Rays fanning out from the open chest.
    ox, oy = 160, 104
    for y in range(0, 112):
        for x in range(WIDTH):
            angle = math.atan2(x - ox, oy - y)
            if abs(angle) > 1.25:
                continue
            ray = (angle * 9 / math.pi) % 1.0
            reach = 1.0 - math.hypot(x - ox, y - oy) / 150.0
            if ray < 0.45 and reach > 0 and Dither(x, y, reach * 0.9):
                pic.Set(x, y, Bright(12, 1) if reach > 0.55 else (Bright(11) if reach > 0.3 else Medium(11)))
    Glow(pic, ox, oy - 6, 44, [(0.0, Grey(15)), (0.3, Bright(12, 2)), (0.65, Bright(12, 1)), (1.0, None)])
    # The lid stands open behind the chest; light from inside falls on it.
    pic.Polygon([(112, 102), (208, 102), (212, 60), (108, 60)], BLACK)
    for y in range(62, 101):
        t = (y - 62) / 38.0
        x0, x1 = 110 + int(t * 3), 210 - int(t * 3)
        for x in range(x0, x1 + 1):
            pic.Set(x, y, Medium(10, 1) if Dither(x, y, t * t) else Dark(10))
    for bx in (114, 156, 198):
        pic.Rect(bx, 62, bx + 7, 100, Medium(11))
        pic.Rect(bx, 62, bx, 100, Bright(11))
    pic.Rect(110, 61, 210, 63, Bright(11))
    # The open mouth of the chest, blazing.
    pic.Polygon([(106, 109), (214, 109), (206, 99), (114, 99)], Bright(12, 2))
    pic.Polygon([(120, 107), (200, 107), (196, 101), (124, 101)], Grey(15))
    pic.Line(106, 109, 114, 99, Bright(11))
    pic.Line(214, 109, 206, 99, Bright(11))
    # The chest itself, its front in the shade of the hall.
    pic.Rect(108, 110, 212, 146, Medium(10))
    pic.Rect(108, 110, 212, 112, Medium(10, 1))
    pic.Rect(108, 140, 212, 146, Dark(10))
    for x in range(120, 206, 12):
        pic.Line(x, 113, x, 139, Dark(10))
    for bx in (110, 156, 202):
        pic.Rect(bx, 110, bx + 7, 146, Medium(11))
        pic.Rect(bx, 110, bx + 1, 146, Bright(11))
    pic.Rect(151, 118, 169, 134, Bright(11))
    pic.Rect(153, 120, 167, 132, Medium(11))
    pic.Rect(159, 123, 161, 129, BLACK)
    pic.Frame(107, 109, 213, 147, BLACK)
    pic.Rect(104, 108, 216, 110, Bright(12, 1))  # the rim, lit from inside
    pic.Rect(110, 148, 214, 151, BLACK)  # its shadow on the floor
    Crown(pic, 160, 80)
    for x, y, size in ((126, 36, 3), (206, 30, 2), (142, 20, 2), (190, 50, 3), (92, 64, 2), (230, 80, 2), (176, 70, 2)):
        Sparkle(pic, x, y, size)
    return pic


def DawnSky(pic, horizon):
    VerticalGradient(pic, 0, horizon, [(0, Dark(23)), (30, Medium(23, 1)), (60, Medium(1, 2)),
                                       (80, Bright(7, 2)), (96, Bright(9, 1)), (horizon, Bright(11, 1))])


def Cloud(pic, cx, cy, w, light, shade):
    for i in range(5):
        bx = cx + (i - 2) * w / 5.0
        r = w / 5.0 * (1.2 - abs(i - 2) * 0.2)
        for y in range(int(cy - r), int(cy + r / 2) + 1):
            for x in range(int(bx - r), int(bx + r) + 1):
                if (x - bx) ** 2 + (y - cy) ** 2 <= r * r:
                    pic.Set(x, y, shade if y > cy - r * 0.2 else light)


def Feathered(points, fingers, depth):
    """The outline of a wing: its leading edge, then a trailing edge cut into
    feather tips."""
    lead, trail = points
    outline = list(lead)
    for i in range(len(trail) - 1):
        (xa, ya), (xb, yb) = trail[i], trail[i + 1]
        for k in range(fingers):
            t0, t1 = k / float(fingers), (k + 0.5) / float(fingers)
            outline.append((xa + (xb - xa) * t0, ya + (yb - ya) * t0))
            outline.append((xa + (xb - xa) * t1 - depth, ya + (yb - ya) * t1 + depth))
    outline.append(trail[-1])
    return outline


def Roc(pic, cx, cy):
    """The great bird in flight, wings raised, the heroes riding on its back."""
    brown, dark, light, pale = Medium(10), Dark(10), Medium(10, 1), Bright(10, 1)
    far = Feathered(([(cx + 14, cy - 8), (cx + 2, cy - 40), (cx - 12, cy - 66)],
                     [(cx - 12, cy - 66), (cx - 16, cy - 40), (cx - 4, cy - 6)]), 3, 3)
    pic.Polygon(far, dark)
    tail = [(cx - 26, cy - 4), (cx - 54, cy - 12), (cx - 60, cy - 2), (cx - 56, cy + 8), (cx - 26, cy + 7)]
    pic.Polygon(tail, dark)
    for i in range(4):
        pic.Line(cx - 28, cy + 1, cx - 56, cy - 10 + i * 6, brown)
    for y in range(cy - 12, cy + 13):
        for x in range(cx - 32, cx + 33):
            d = ((x - cx) / 32.0) ** 2 + ((y - cy) / 12.0) ** 2
            if d <= 1.0:
                pic.Set(x, y, light if y < cy - 6 else (brown if y < cy + 6 else dark))
    for x in range(cx - 24, cx + 24, 6):  # feathers on the flank
        pic.Line(x, cy + 2, x + 4, cy + 6, dark)
    # Head and neck: pale feathers, a hooked golden beak.
    for y in range(cy - 18, cy + 2):
        for x in range(cx + 22, cx + 46):
            if ((x - cx - 34) / 11.0) ** 2 + ((y - cy + 9) / 8.0) ** 2 <= 1.0:
                pic.Set(x, y, Grey(15) if y < cy - 10 else Grey(12))
    pic.Polygon([(cx + 43, cy - 13), (cx + 56, cy - 9), (cx + 52, cy - 5), (cx + 43, cy - 6)], Bright(11))
    pic.Line(cx + 53, cy - 8, cx + 55, cy - 6, Medium(11))
    Disc(pic, cx + 39, cy - 12, 1.4, BLACK)
    pic.Polygon([(cx + 6, cy + 10), (cx + 14, cy + 10), (cx + 12, cy + 16), (cx + 4, cy + 16)], Bright(11))
    # The riders, sitting behind the neck.
    for i, look in enumerate((45, 29, 37)):
        rider = figures.Walker(look, 6, 0)
        for py in range(13):
            for px in range(17):
                c = rider.pixels[py][px]
                if c:
                    pic.Set(cx - 6 + i * 12 + px, cy - 24 + py, c)
    near = Feathered(([(cx + 2, cy - 6), (cx - 18, cy - 44), (cx - 34, cy - 60), (cx - 70, cy - 70)],
                      [(cx - 70, cy - 70), (cx - 52, cy - 44), (cx - 22, cy + 2)]), 4, 4)
    pic.Polygon(near, brown)
    for i in range(1, 4):  # rows of coverts across the wing
        k = i / 4.0
        pic.Line(int(cx + 2 - 30 * k), int(cy - 6 - 40 * k), int(cx - 22 - 36 * k), int(cy + 2 - 50 * k), dark)
    pic.Line(cx + 2, cy - 6, cx - 18, cy - 44, pale)
    pic.Line(cx - 18, cy - 44, cx - 34, cy - 60, light)
    pic.Line(cx - 34, cy - 60, cx - 70, cy - 70, light)


def HomeBySky():
    """Picture 0: the roc carries the heroes home over the sea at dawn."""
    pic = Picture()
    horizon = 110
    DawnSky(pic, horizon)
    Glow(pic, 250, horizon, 36, [(0.0, Grey(15)), (0.3, Bright(12, 2)), (0.6, Bright(11, 1)), (1.0, None)],
         keep=lambda x, y, c: y <= horizon)
    VerticalGradient(pic, horizon + 1, HEIGHT - 1, [(horizon + 1, Medium(21, 1)), (130, Medium(22)),
                                                    (HEIGHT - 1, Dark(22))])
    for y in range(horizon + 1, HEIGHT):  # the sun's road on the water
        spread = 6 + (y - horizon) * 0.9
        for x in range(int(250 - spread), int(250 + spread)):
            if y % 2 == 0 and Hash(x // 4, y, 61) < 0.4:
                pic.Set(x, y, Bright(12, 2) if Hash(x, y, 62) < 0.5 else Bright(11, 1))
    for i in range(120):
        x = int(Hash(i, 1, 63) * WIDTH)
        y = horizon + 4 + int(Hash(i, 2, 63) * (HEIGHT - horizon - 4))
        pic.Rect(x, y, x + 3, y, Medium(21) if y < 135 else Medium(22, 1))
    for cx, cy, w in ((40, 40, 60), (130, 24, 50), (290, 52, 44), (200, 84, 70)):
        Cloud(pic, cx, cy, w, Bright(7, 2), Medium(1, 2))
    Roc(pic, 150, 76)
    # A far shore with the first hills of home.
    FillBelow(pic, Ridge(horizon - 3, [(3, 60, 0.0), (2, 23, 1.0)], 64), Medium(16, 2), y1=horizon,
              rim=Medium(15, 1))
    return pic


def Field(x, y):
    """Patchwork fields on the hills: irregular plots, hedges between them."""
    plot = int(Hash((x + int(8 * math.sin(y / 9.0))) // 37, y // 13, 75) * 4)
    if (x + int(8 * math.sin(y / 9.0))) % 37 == 0 or y % 13 == 0:
        return Dark(16)
    return [Medium(15), Medium(14), Medium(16), Medium(13, 1)][plot]


def HomeByRoad():
    """Picture 1: the heroes walk the last mile home through the fields."""
    pic = Picture()
    VerticalGradient(pic, 0, 100, [(0, Medium(22)), (40, Bright(22, 1)), (100, Bright(21, 2))])
    for cx, cy, w in ((60, 30, 70), (200, 18, 56), (280, 44, 50)):
        Cloud(pic, cx, cy, w, Grey(15), Bright(22, 2))
    far = Ridge(84, [(6, 140, 0.3), (3, 50, 2.0)], 71)
    FillBelow(pic, far, Medium(16, 2), rim=Bright(16, 2))
    mid = Ridge(100, [(5, 170, 1.2), (3, 61, 0.5)], 72)
    FillBelow(pic, mid, Medium(15), rim=Medium(14, 1),
              shade=lambda x, y, top: Field(x, y))
    # The village on the far hill: roofs, a mill turning in the wind.
    for hx in (220, 232, 246, 258):
        base = int(far[hx]) + 6
        pic.Rect(hx, base - 5, hx + 8, base, Bright(10, 2))
        for k in range(6):
            pic.Rect(hx - 1 + k, base - 5 - k, hx + 9 - k, base - 5 - k, 4)
        pic.Set(hx + 3, base - 2, Dark(10))
    mx, my = 276, int(far[276]) - 4
    pic.Polygon([(mx - 3, my + 10), (mx + 3, my + 10), (mx + 2, my - 2), (mx - 2, my - 2)], Bright(10, 2))
    for a in (0.4, 2.0, 3.5, 5.1):
        pic.Line(mx, my - 3, int(mx + 11 * math.cos(a)), int(my - 3 + 11 * math.sin(a)), Medium(10))
    # The road, wide at our feet, narrowing up the hill to the village.
    for y in range(88, HEIGHT):
        t = (y - 88) / 78.0
        cx = 240 - t * 110 + math.sin(t * 4.5) * 30
        half = 1 + t * t * 30
        for x in range(int(cx - half), int(cx + half) + 1):
            if y >= int(far[max(0, min(WIDTH - 1, x))]) + 2:
                pic.Set(x, y, Bright(10, 2) if Dither(x, y, 0.6) else Medium(10, 2))
    # Hedges and trees along the fields.
    for tx in (20, 44, 70, 290, 306):
        RoundTree(pic, tx, 132 + int(Hash(tx, 0, 73) * 10), 7, Dark(16), rim=Medium(15, 1))
    near = Ridge(150, [(4, 120, 0.2), (2, 37, 1.0)], 74)
    FillBelow(pic, near, Medium(15), rim=Medium(14, 1),
              shade=lambda x, y, top: Medium(16) if Dither(x, y, 0.3) else Medium(15))
    for y in range(150, HEIGHT):  # the road in front of the hedge
        t = (y - 88) / 78.0
        cx = 240 - t * 110 + math.sin(t * 4.5) * 30
        half = 1 + t * t * 30
        for x in range(int(cx - half), int(cx + half) + 1):
            pic.Set(x, y, Bright(10, 2) if Dither(x, y, 0.6) else Medium(10, 2))
    for i, look in enumerate((37, 29, 45)):  # walking away from us, up the road
        Upscaled(pic, figures.Walker(look, 2, i % 2), 138 + i * 20, 114 + (i % 2) * 6, 2)
    return pic


def Firework(pic, cx, cy, r, colour, tip):
    for i in range(14):
        a = i * 2 * math.pi / 14
        for step in range(3, int(r)):
            if step % 2 == 0:
                pic.Set(int(cx + step * math.cos(a)), int(cy + step * math.sin(a)), colour)
        pic.Set(int(cx + r * math.cos(a)), int(cy + r * math.sin(a)), tip)


def HomeAtLast():
    """Picture 2: home at last. Brindle lights its lanterns and fireworks."""
    pic = Picture()
    NightSky(pic, 0, 120, 81, stars=90)
    for cx, cy, r, c, tip in ((70, 34, 18, Bright(8, 1), Bright(12, 2)), (170, 22, 14, Bright(16, 1), Grey(15)),
                              (262, 40, 20, Bright(11), Bright(12, 2)), (214, 70, 10, Bright(20, 1), Grey(15))):
        Firework(pic, cx, cy, r, c, tip)
    FillBelow(pic, Ridge(104, [(5, 150, 0.5), (2, 40, 1.0)], 82), Dark(16, 1))
    # The houses of the village, windows glowing.
    for i, hx in enumerate(range(6, 320, 44)):
        w, h = 30, 22 + (i % 3) * 4
        base = 128
        pic.Rect(hx, base - h, hx + w, base, Dark(10, 2))
        pic.Rect(hx, base - h, hx + 1, base, Medium(10, 2))
        for k in range(w // 2 + 3):
            pic.Rect(hx - 3 + k, base - h - k, hx + w + 3 - k, base - h - k, Dark(8))
        for wx in (hx + 6, hx + w - 9):
            pic.Rect(wx, base - h + 7, wx + 3, base - h + 11, Bright(11))
            pic.Set(wx, base - h + 7, Bright(12, 2))
        pic.Rect(hx + w // 2 - 2, base - 9, hx + w // 2 + 2, base, Dark(10))
    VerticalGradient(pic, 129, HEIGHT - 1, [(129, Medium(10, 2)), (HEIGHT - 1, Dark(10, 2))])
    # Lanterns strung across the green.
    for x in range(0, WIDTH):
        y = int(96 + 8 * math.cos((x % 80) / 80.0 * 2 * math.pi))
        pic.Set(x, y, Grey(5))
        if x % 10 == 5:
            pic.Rect(x - 1, y + 1, x + 1, y + 3, [4, Bright(11), Bright(16, 1), Bright(0, 1)][(x // 10) % 4])
    for i, look in enumerate((29, 37, 45)):
        Upscaled(pic, figures.Walker(look, 0, 0), 109 + i * 34, 118, 2)
    for x, scheme, rows in ((40, "woman", figures.WOMAN), (262, "man", figures.MAN)):
        Upscaled(pic, figures.Render(rows, figures.SCHEMES[scheme]), x, 124, 2)
    return pic


def TheEnd():
    """Picture 10: the end."""
    pic = Picture()
    NightSky(pic, 0, HEIGHT - 1, 10, stars=160)
    Moon(pic, 258, 36, 13)
    FillBelow(pic, Ridge(134, [(8, 180, 0.4), (3, 51, 2.0)], 101), Dark(16, 1), rim=Medium(0, 2))
    FillBelow(pic, Ridge(148, [(5, 130, 2.4), (2, 29, 1.0)], 102), BLACK)
    Centred(pic, "THE END", lettering.BOLD, 4, 64, SilverFill, shadow=(Dark(0, 1), 3, 3), thickness=2)
    return pic


BALL_COLOURS = range(146, 159)  # the balls the game trails over picture 12


def Avoid(pic, forbidden):
    """Replaces the given palette entries by the nearest others, so that a
    shape the game fills in one of them cannot meet its own colour here."""
    forbidden = set(forbidden)
    allowed = [i for i in range(1, palette.BLACK_FIRST) if i not in forbidden]
    swap = {}
    for row in pic.pixels:
        for x, c in enumerate(row):
            if c in forbidden:
                if c not in swap:
                    swap[c] = palette.Nearest(palette.PALETTE[c], allowed)
                row[x] = swap[c]


def WitchWood():
    """Picture 12: the edge of the witch's wood by night. The game trails
    coloured balls down its middle and prints a line below it, so the
    middle is left dark and the palette entries the balls use stay out."""
    pic = Picture()
    VerticalGradient(pic, 0, 120, [(0, BLACK), (50, Dark(2)), (100, Dark(4, 1)), (120, Dark(3, 2))])
    Stars(pic, 0, 70, 50, 121)
    Moon(pic, 262, 30, 10)
    FillBelow(pic, Ridge(112, [(4, 150, 0.3), (2, 40, 1.0)], 122), Dark(3, 1))
    # The ground: a pale path leading out of the trees towards us.
    VerticalGradient(pic, 118, HEIGHT - 1, [(118, Dark(16, 1)), (HEIGHT - 9, BLACK)])
    for y in range(118, HEIGHT - 8):
        t = (y - 118) / 40.0
        cx = 118 + math.sin(t * 3) * 12
        half = 3 + t * 26
        for x in range(int(cx - half), int(cx + half) + 1):
            if Dither(x, y, 0.45 - t * 0.3):
                pic.Set(x, y, Dark(10, 2))
    # The wood closing in from both sides: tall firs, twisted boughs.
    for x, base, height in ((6, 150, 130), (30, 140, 110), (52, 156, 140), (74, 130, 80),
                            (186, 132, 90), (214, 152, 130), (240, 140, 100), (268, 156, 150),
                            (296, 146, 120), (316, 160, 140)):
        Pine(pic, x, base, height, BLACK)
    for x, y in ((150, 120), (176, 122), (94, 124)):  # eyes watching from the dark
        pic.Set(x, y, Bright(12))
        pic.Set(x + 3, y, Bright(12))
    # A lit window of the witch's hut, deep in the trees.
    pic.Rect(196, 108, 199, 111, Bright(11))
    pic.Set(197, 108, Bright(12, 2))
    pic.Rect(0, HEIGHT - 8, WIDTH - 1, HEIGHT - 1, BLACK)
    Avoid(pic, BALL_COLOURS)
    return pic


def FramedNight(seed, moon):
    """Pictures 6, 7, 8 and 11: a night sky inside a bevelled frame."""
    pic = Picture()
    NightSky(pic, 0, HEIGHT - 1, seed, stars=140)
    if moon is not None:
        mx, my, r, phase = moon
        Moon(pic, mx, my, r)
        if phase:
            Disc(pic, mx + phase, my - 2, r, BLACK, keep=lambda x, y: (x - mx) ** 2 + (y - my) ** 2 <= r * r)
    rings = [Grey(12), Grey(10), Grey(8), Grey(6), Medium(0, 2), Medium(0, 1), Dark(0, 2), Dark(0, 1)]
    for i, colour in enumerate(rings):
        pic.Frame(i, i, WIDTH - 1 - i, HEIGHT - 1 - i, colour)
    pic.Frame(0, 0, WIDTH - 1, HEIGHT - 1, Grey(14))
    for x0, y0 in ((0, 0), (WIDTH - 9, 0), (0, HEIGHT - 9), (WIDTH - 9, HEIGHT - 9)):
        pic.Rect(x0 + 2, y0 + 2, x0 + 6, y0 + 6, Bright(11))
        pic.Rect(x0 + 3, y0 + 3, x0 + 5, y0 + 5, Medium(11))
        pic.Set(x0 + 3, y0 + 3, Bright(12, 2))
    return pic


PICTURES = {
    0: HomeBySky, 1: HomeByRoad, 2: HomeAtLast, 3: TitleDusk, 4: TitleSea, 5: Names,
    6: lambda: FramedNight(6, (60, 50, 12, 0)), 7: lambda: FramedNight(7, (250, 40, 10, 6)),
    8: lambda: FramedNight(8, (160, 36, 9, -5)), 9: FinalChest, 10: TheEnd, 11: lambda: FramedNight(11, None),
    12: WitchWood,
}


def WritePictures(directory, previews=None):
    os.makedirs(directory, exist_ok=True)
    for number, make in sorted(PICTURES.items()):
        pic = make()
        path = os.path.join(directory, "%02d.png" % number)
        png.WriteIndexed(path, WIDTH, HEIGHT, pic.Rows(), palette.PALETTE)
        if previews:
            WritePreview(os.path.join(previews, "picture_%02d.png" % number), pic)


def WritePreview(path, pic, scale=2):
    """The picture as the game shows it: the top of a 320 x 200 screen."""
    rows = []
    for y in range(200 * scale):
        sy = y // scale
        row = []
        for x in range(WIDTH * scale):
            c = pic.pixels[sy][x // scale] if sy < HEIGHT else 0
            r, g, b = palette.PALETTE[c]
            row.append(((r * 255 + 31) // 63, (g * 255 + 31) // 63, (b * 255 + 31) // 63))
        rows.append(row)
    png.WriteRgb(path, WIDTH * scale, 200 * scale, rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", metavar="DIR", help="also write preview PNGs there")
    args = parser.parse_args()
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
    WritePictures(os.path.join(palette.RepoRoot(), "content", "art", "pictures"), args.preview)


if __name__ == "__main__":
    main()
