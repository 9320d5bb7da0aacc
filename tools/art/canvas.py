"""A small pixel canvas of palette indices with the drawing helpers the art
scripts share: shapes, shading lit from the top left, outlines, noise."""

import math

# Palette helpers: the hue blocks are 24 hues wide (0 blue, 4 magenta,
# 8 red, 12 yellow, 16 green, 20 cyan); sat 0 full, 1 half, 2 low.


def Bright(hue, sat=0):
    return 32 + 24 * sat + hue % 24


def Medium(hue, sat=0):
    return 104 + 24 * sat + hue % 24


def Dark(hue, sat=0):
    return 176 + 24 * sat + hue % 24


def Grey(k):
    """k = 0 (black) .. 15 (white) of the grey ramp."""
    return 16 + k


BLACK = Grey(0)  # the black of figures: colour 0 is transparent there
CLEAR = 0


def Hash(x, y, seed=0):
    """A repeatable value in [0, 1) for a pixel, so textures are the same on
    every run."""
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return (h & 0xFFFFFF) / float(1 << 24)


class Canvas:
    def __init__(self, width, height, fill=CLEAR):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]
        self.wrap = False

    def Copy(self):
        other = Canvas(self.width, self.height)
        other.pixels = [row[:] for row in self.pixels]
        other.wrap = self.wrap
        return other

    def Inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def Get(self, x, y, outside=None):
        if self.wrap:
            return self.pixels[y % self.height][x % self.width]
        if not self.Inside(x, y):
            return outside
        return self.pixels[y][x]

    def Set(self, x, y, colour):
        if colour is None:
            return
        if self.wrap:
            self.pixels[y % self.height][x % self.width] = colour
        elif self.Inside(x, y):
            self.pixels[y][x] = colour

    def Fill(self, colour):
        for row in self.pixels:
            for x in range(self.width):
                row[x] = colour

    def Rect(self, x0, y0, x1, y1, colour):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                self.Set(x, y, colour)

    def Frame(self, x0, y0, x1, y1, colour):
        self.Line(x0, y0, x1, y0, colour)
        self.Line(x0, y1, x1, y1, colour)
        self.Line(x0, y0, x0, y1, colour)
        self.Line(x1, y0, x1, y1, colour)

    def Line(self, x0, y0, x1, y1, colour):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.Set(x0, y0, colour)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def Ellipse(self, cx, cy, rx, ry, colour):
        for y in range(math.floor(cy - ry), math.ceil(cy + ry) + 1):
            for x in range(math.floor(cx - rx), math.ceil(cx + rx) + 1):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.Set(x, y, colour)

    def Polygon(self, points, colour):
        """Fills a polygon by pixel centres."""
        ys = [p[1] for p in points]
        for y in range(math.floor(min(ys)), math.ceil(max(ys)) + 1):
            cy = y + 0.5
            crossings = []
            for i in range(len(points)):
                (xa, ya), (xb, yb) = points[i], points[(i + 1) % len(points)]
                if (ya <= cy < yb) or (yb <= cy < ya):
                    crossings.append(xa + (cy - ya) * (xb - xa) / (yb - ya))
            crossings.sort()
            for a, b in zip(crossings[::2], crossings[1::2]):
                for x in range(math.ceil(a - 0.5), math.floor(b - 0.5) + 1):
                    self.Set(x, y, colour)

    def Blit(self, other, dx=0, dy=0, transparent=CLEAR):
        for y in range(other.height):
            for x in range(other.width):
                c = other.pixels[y][x]
                if c != transparent:
                    self.Set(x + dx, y + dy, c)

    def MirrorX(self):
        other = self.Copy()
        other.pixels = [row[::-1] for row in self.pixels]
        return other

    def Replace(self, old, new):
        for row in self.pixels:
            for x, c in enumerate(row):
                if c == old:
                    row[x] = new

    def Outline(self, colour, diagonal=False, transparent=CLEAR):
        """Rings every opaque area with an outline in the transparent pixels
        next to it."""
        marks = []
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            steps += [(1, 1), (-1, -1), (1, -1), (-1, 1)]
        for y in range(self.height):
            for x in range(self.width):
                if self.pixels[y][x] != transparent:
                    continue
                for sx, sy in steps:
                    c = self.Get(x + sx, y + sy, transparent)
                    if c != transparent and c != colour:
                        marks.append((x, y))
                        break
        for x, y in marks:
            self.pixels[y][x] = colour

    def Rows(self):
        return [row[:] for row in self.pixels]


def ShapeMask(width, height, draw):
    """A canvas of 1 where draw() painted and 0 elsewhere."""
    mask = Canvas(width, height)
    draw(mask)
    return mask


def ShadeMask(target, mask, ramp, light=(-1, -1), rim=True, round_=None):
    """Paints the shape of mask (non-zero pixels) onto target with a ramp of
    colours from darkest to lightest, lit from the top left.

    Pixels whose upper-left neighbour lies outside the shape get the lightest
    tone, those whose lower-right neighbour lies outside the darkest, the rest
    the middle tones. With round_ = (cx, cy, r) the body is shaded like a ball.
    """
    n = len(ramp)
    for y in range(mask.height):
        for x in range(mask.width):
            if not mask.pixels[y][x]:
                continue
            if round_ is not None:
                cx, cy, r = round_
                nx, ny = (x - cx) / r, (y - cy) / r
                value = 0.55 - 0.6 * (nx * 0.7 + ny * 0.7)
                level = max(0, min(n - 1, int(value * n)))
            else:
                level = n // 2 if n > 2 else 1
            if rim:
                inside = lambda px, py: mask.Inside(px, py) and mask.pixels[py][px]
                if not inside(x + light[0], y) or not inside(x, y + light[1]):
                    level = min(n - 1, level + 1)
                if not inside(x - light[0], y) or not inside(x, y - light[1]):
                    level = max(0, level - 1)
            target.Set(x, y, ramp[level])
