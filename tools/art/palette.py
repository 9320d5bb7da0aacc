#!/usr/bin/env python3
"""Computes the game's 256-colour palette and writes content/palette.txt.

The layout follows the usual VGA start-up palette: sixteen classic colours, a
grey ramp, nine blocks of 24 hues and eight blacks. The medium and dark blocks
are lifted a little, and the handful of entries the game prints text and
frames in are raised further so that they read well on a black screen.

Run from anywhere: python3 tools/art/palette.py
"""

import os

LEVEL_MAX = 63

# Where each kind of colour lives.
GREY_FIRST = 16
HUE_FIRST = 32
HUES = 24
BRIGHT_FIRST, MEDIUM_FIRST, DARK_FIRST = 32, 104, 176
BLACK_FIRST = 248

# (top level, floor of the half-saturated row, floor of the low-saturated row)
# for the three brightnesses. The standard medium and dark tops are 28 and 16;
# ours sit a little higher so that the darker blocks stay usable on black.
BRIGHTNESS_LEVELS = {
    BRIGHT_FIRST: (63, 31, 45),
    MEDIUM_FIRST: (34, 17, 24),
    DARK_FIRST: (20, 10, 14),
}

# Entries the game prints text in, or draws its cursor with: raised to this
# luminance (0..63 scale) at least.
TEXT_COLOURS = (113, 116, 121, 123, 143, 151, 153, 158, 176, 177, 179)
TEXT_LUMINANCE = 34
# Rings of the title menu frame (odd entries 143..179): kept clearly visible.
RING_COLOURS = tuple(range(143, 180, 2))
RING_LUMINANCE = 20


def Luminance(rgb):
    r, g, b = rgb
    return 0.299 * r + 0.587 * g + 0.114 * b


def ClassicColours():
    """The sixteen text-mode colours: two intensities, brown instead of dark yellow."""
    colours = []
    for bright in (0, 1):
        for code in range(8):
            low, high = (21, 63) if bright else (0, 42)
            r = high if code & 4 else low
            g = high if code & 2 else low
            b = high if code & 1 else low
            colours.append((r, g, b))
    colours[6] = (42, 21, 0)  # brown
    return colours


def GreyRamp():
    """Black, then fifteen greys. The low end is lifted so that the nine
    default border rings (25 down to 17) all stay visible on black."""
    greys = [(0, 0, 0)]
    for k in range(1, 16):
        level = round(9 + 54 * ((k - 1) / 14) ** 1.25)
        greys.append((level, level, level))
    return greys


def HueCircle(low, high):
    """24 hues around the colour circle, blue first, through magenta, red,
    yellow, green and cyan back towards blue, each channel in five steps."""
    steps = [round(low + (high - low) * i / 4) for i in range(5)]
    colours = []
    # Each sixth of the circle moves one channel, up or down.
    moves = [(0, +1), (2, -1), (1, +1), (0, -1), (2, +1), (1, -1)]
    level = [0, 0, 4]  # channel step indices: r, g, b, starting at blue
    for channel, direction in moves:
        for _ in range(4):
            colours.append(tuple(steps[i] for i in level))
            level[channel] += direction
    return colours


def HueBlocks():
    colours = []
    for first in (BRIGHT_FIRST, MEDIUM_FIRST, DARK_FIRST):
        high, half, low = BRIGHTNESS_LEVELS[first]
        for floor in (0, half, low):
            colours.extend(HueCircle(floor, high))
    return colours


def LiftTo(rgb, target):
    """Raises a colour to the target luminance, first by scaling it (keeping
    its hue and saturation), then by mixing it towards white."""
    if Luminance(rgb) >= target:
        return rgb
    top = max(rgb)
    if top == 0:
        level = round(target)
        return (level, level, level)
    scaled = tuple(c * LEVEL_MAX / top for c in rgb)
    if Luminance(scaled) >= target:
        lo, hi = 1.0, LEVEL_MAX / top
        for _ in range(40):
            mid = (lo + hi) / 2
            if Luminance(tuple(c * mid for c in rgb)) >= target:
                hi = mid
            else:
                lo = mid
        return tuple(min(LEVEL_MAX, round(c * hi)) for c in rgb)
    lo, hi = 0.0, 1.0
    for _ in range(40):
        mid = (lo + hi) / 2
        mixed = tuple(c + (LEVEL_MAX - c) * mid for c in scaled)
        if Luminance(mixed) >= target:
            hi = mid
        else:
            lo = mid
    return tuple(min(LEVEL_MAX, round(c + (LEVEL_MAX - c) * hi)) for c in scaled)


def BuildPalette():
    palette = ClassicColours() + GreyRamp() + HueBlocks()
    palette += [(0, 0, 0)] * (256 - len(palette))
    assert len(palette) == 256
    for index in RING_COLOURS:
        palette[index] = LiftTo(palette[index], RING_LUMINANCE)
    for index in TEXT_COLOURS:
        palette[index] = LiftTo(palette[index], TEXT_LUMINANCE)
    return palette


PALETTE = BuildPalette()


def Nearest(rgb, allowed=None):
    """The palette index closest to an RGB colour (levels 0..63), never 0 and
    never the eight blacks at the end, so that figures stay opaque."""
    candidates = allowed if allowed is not None else range(1, BLACK_FIRST)
    best, bestDistance = None, None
    for index in candidates:
        pr, pg, pb = PALETTE[index]
        dr, dg, db = pr - rgb[0], pg - rgb[1], pb - rgb[2]
        distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db
        if bestDistance is None or distance < bestDistance:
            best, bestDistance = index, distance
    return best


def RepoRoot():
    return os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def WritePaletteText(path):
    lines = ["%d %d %d" % rgb for rgb in PALETTE]
    lines.append(lines[0])  # the 257th triple lands on entry 0 again
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def main():
    WritePaletteText(os.path.join(RepoRoot(), "content", "palette.txt"))


if __name__ == "__main__":
    main()
