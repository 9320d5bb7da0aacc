#!/usr/bin/env python3
"""Draws the desktop icon: the first hero, as he walks the map, on a small
badge of sky and grass, and writes it at every size the desktop asks for as
packaging/icons/halfstep-N.png (RGBA, transparent outside the badge).

The icon is 16 x 16 pixels of the game's palette; the larger sizes are whole
multiples of it with sharp pixels, so every size shows the same picture.

Run from anywhere: python3 tools/art/icon.py
"""

import os

import figures
import palette
import png
from canvas import CLEAR, Bright, Canvas, Dark, Medium

SIDE = 16
SIZES = (16, 32, 48, 64, 128, 256)

# Corner pixels cut from the badge, from the top-left corner (mirrored to the
# other three): a rounded square.
CORNER = ((0, 0), (1, 0), (2, 0), (0, 1), (0, 2))
SKY = (Bright(21, 1), Bright(22, 1), Medium(22), Medium(23), Medium(0))  # light to deep, top down
HORIZON = 10  # the first row of grass
GRASS = (Medium(16), Dark(16))


def InCorner(x, y):
    cx = min(x, SIDE - 1 - x)
    cy = min(y, SIDE - 1 - y)
    return (cx, cy) in CORNER


def Badge():
    badge = Canvas(SIDE, SIDE)
    for y in range(SIDE):
        for x in range(SIDE):
            if InCorner(x, y):
                continue
            if y < HORIZON:
                colour = SKY[min(len(SKY) - 1, y * len(SKY) // HORIZON)]
            else:
                colour = GRASS[0] if y < SIDE - 3 else GRASS[1]
            badge.Set(x, y, colour)
    return badge


def Hero():
    """The swordsman facing down in his first step, cropped from 17 x 17 to
    the 16 x 16 that hold him (his figure leaves the top row and the left
    column empty)."""
    walker = figures.Walker(29, 0, 0)
    hero = Canvas(SIDE, SIDE)
    for y in range(SIDE):
        for x in range(SIDE):
            hero.Set(x, y, walker.Get(x + 1, y + 1))
    return hero


def Icon():
    icon = Badge()
    icon.Blit(Hero())
    return icon


def Rgba(index):
    if index == CLEAR:
        return (0, 0, 0, 0)
    r, g, b = palette.PALETTE[index]
    return ((r * 255 + 31) // 63, (g * 255 + 31) // 63, (b * 255 + 31) // 63, 255)


def WriteIcons(folder):
    icon = Icon()
    os.makedirs(folder, exist_ok=True)
    for size in SIZES:
        scale = size // SIDE
        rows = [[Rgba(icon.Get(x // scale, y // scale)) for x in range(size)] for y in range(size)]
        png.WriteRgba(os.path.join(folder, "halfstep-%d.png" % size), size, size, rows)


def main():
    WriteIcons(os.path.join(palette.RepoRoot(), "packaging", "icons"))


if __name__ == "__main__":
    main()
