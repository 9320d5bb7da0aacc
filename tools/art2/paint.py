"""Shared painting kit for the portrait, monster and battle background scripts.

Images are grids of palette indices of the game's palette (content/palette.txt).
Figures are painted as shaded shapes: every primitive gives each pixel it covers
a colour ramp and a surface normal, the light comes from the top left, and the
shade picked from the ramp follows the normal. Black outlines are added where a
shape meets the empty background or a shape drawn in front of it.

Colour 0 is transparent in monster pictures, so figures use index 16 (the
first of the grey ramp, also pure black) for their black.
"""

import math
import os
import sys

# The PNG writer is the one the tile and picture scripts use.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
import png  # noqa: E402

BLACK = 16
CLEAR = 0
# The last eight entries are spare blacks; figures avoid them so that every
# drawn pixel is a colour of its own.
FIRST_SPARE = 248

LIGHT = (-0.55, -0.7, 0.75)
_n = math.sqrt(sum(c * c for c in LIGHT))
LIGHT = tuple(c / _n for c in LIGHT)

BAYER4 = [
    [0, 8, 2, 10],
    [12, 4, 14, 6],
    [3, 11, 1, 9],
    [15, 7, 13, 5],
]


def RepoRoot():
    return os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def ContentPath(*parts):
    return os.path.join(RepoRoot(), "content", *parts)


def LoadPalette():
    """The 256 triples (levels 0..63) of content/palette.txt, entry 0 first."""
    triples = []
    with open(ContentPath("palette.txt"), encoding="utf-8") as source:
        for line in source:
            line = line.split("#", 1)[0].strip()
            if line:
                triples.append(tuple(int(v) for v in line.split()))
    return triples[:256]


PALETTE = LoadPalette()


def Distance(a, b):
    # Green weighs most and blue least, roughly as the eye sees it.
    dr, dg, db = a[0] - b[0], a[1] - b[1], a[2] - b[2]
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db


def Nearest(rgb):
    """The palette index nearest to rgb (levels 0..63), never 0 or a spare
    black, so that a figure's pixel is never transparent."""
    best, bestDistance = BLACK, None
    for index in range(1, FIRST_SPARE):
        d = Distance(PALETTE[index], rgb)
        if bestDistance is None or d < bestDistance:
            best, bestDistance = index, d
    return best


def Mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def Ramp(*keys, steps=5):
    """A ramp of palette indices from dark to light through RGB key colours,
    sampled at `steps` points; neighbours that land on one index are merged."""
    if len(keys) == 1:
        return [Nearest(keys[0])]
    ramp = []
    for i in range(steps):
        t = i / (steps - 1) * (len(keys) - 1)
        k = min(int(t), len(keys) - 2)
        index = Nearest(Mix(keys[k], keys[k + 1], t - k))
        if not ramp or ramp[-1] != index:
            ramp.append(index)
    return ramp


def Hash(x, y, seed=0):
    """A repeatable value in [0, 1) for a pixel, so textures never change
    between runs."""
    h = (x * 374761393 + y * 668265263 + seed * 1442695041) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return (h & 0xFFFFFF) / float(1 << 24)


def SmoothNoise(x, y, scale, seed=0):
    """Value noise in [0, 1): hashed lattice points blended smoothly."""
    fx, fy = x / scale, y / scale
    x0, y0 = math.floor(fx), math.floor(fy)
    tx, ty = fx - x0, fy - y0
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    a = Hash(x0, y0, seed)
    b = Hash(x0 + 1, y0, seed)
    c = Hash(x0, y0 + 1, seed)
    d = Hash(x0 + 1, y0 + 1, seed)
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty


def Fractal(x, y, scale, seed=0, octaves=3):
    total, weight, amp = 0.0, 0.0, 1.0
    for o in range(octaves):
        total += amp * SmoothNoise(x, y, scale, seed + 17 * o)
        weight += amp
        amp *= 0.5
        scale /= 2.0
    return total / weight


def Pick(ramp, level, x=0, y=0, dither=0.0):
    """The ramp entry for a level in [0, 1]; with dither > 0 the step between
    two entries is broken by an ordered 4 x 4 pattern."""
    n = len(ramp)
    value = level * n
    if dither > 0:
        value += (BAYER4[y % 4][x % 4] / 16.0 - 0.47) * dither
    return ramp[max(0, min(n - 1, int(value)))]


# ----------------------------------------------------------------- canvas


class Canvas:
    """A grid of palette indices."""

    def __init__(self, width, height, fill=CLEAR):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    def Inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def Get(self, x, y, outside=None):
        if not self.Inside(x, y):
            return outside
        return self.pixels[y][x]

    def Set(self, x, y, colour):
        if colour is not None and self.Inside(x, y):
            self.pixels[y][x] = colour

    def Rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, min(y0, y1)), min(self.height, max(y0, y1) + 1)):
            for x in range(max(0, min(x0, x1)), min(self.width, max(x0, x1) + 1)):
                self.pixels[y][x] = colour

    def Line(self, x0, y0, x1, y1, colour):
        for x, y in LinePoints(x0, y0, x1, y1):
            self.Set(x, y, colour)

    def Blit(self, other, dx=0, dy=0):
        for y in range(other.height):
            for x in range(other.width):
                c = other.pixels[y][x]
                if c != CLEAR:
                    self.Set(x + dx, y + dy, c)

    def Stamp(self, rows, legend, dx, dy, mirror=False):
        """Draws a small character grid; '.' and characters missing from the
        legend leave the canvas as it is."""
        for j, row in enumerate(rows):
            if mirror:
                row = row[::-1]
            for i, ch in enumerate(row):
                if ch in legend:
                    self.Set(dx + i, dy + j, legend[ch])


def LinePoints(x0, y0, x1, y1):
    x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    points = []
    while True:
        points.append((x0, y0))
        if x0 == x1 and y0 == y1:
            return points
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


# ------------------------------------------------------------ shaded figure


class Figure:
    """Layers of shaded shapes. Each pixel keeps the ramp, the brightness and
    the group of the last shape that covered it; Render turns them into
    palette indices and draws the outlines."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.ramp = [[None] * width for _ in range(height)]
        self.level = [[0.0] * width for _ in range(height)]
        self.group = [[0] * width for _ in range(height)]
        self.dither = [[0.0] * width for _ in range(height)]
        self.fixed = [[None] * width for _ in range(height)]
        self.lineless = set()
        self.groups = 0

    def NewGroup(self, lines=True):
        self.groups += 1
        if not lines:
            self.lineless.add(self.groups)
        return self.groups

    def Inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def Covered(self, x, y):
        return self.Inside(x, y) and (self.ramp[y][x] is not None or self.fixed[y][x] is not None)

    def Paint(self, x, y, ramp, level, group, dither=0.0):
        if self.Inside(x, y):
            self.ramp[y][x] = ramp
            self.level[y][x] = level
            self.group[y][x] = group
            self.dither[y][x] = dither
            self.fixed[y][x] = None

    def Dot(self, x, y, colour, group=None):
        """A pixel of a fixed colour (eyes, teeth, lines) on top of a shape,
        taking the shape's group so that it draws no outline of its own."""
        x, y = int(round(x)), int(round(y))
        if self.Inside(x, y):
            if group is None:
                group = self.group[y][x] or self.NewGroup()
            self.fixed[y][x] = colour
            self.group[y][x] = group

    def Dots(self, points, colour, group=None):
        for x, y in points:
            self.Dot(x, y, colour, group)

    def Line(self, x0, y0, x1, y1, colour, group=None):
        self.Dots(LinePoints(x0, y0, x1, y1), colour, group)

    def Stamp(self, rows, legend, dx, dy, mirror=False, group=None):
        for j, row in enumerate(rows):
            if mirror:
                row = row[::-1]
            for i, ch in enumerate(row):
                if ch in legend:
                    self.Dot(dx + i, dy + j, legend[ch], group)

    def Darken(self, x, y, amount):
        x, y = int(round(x)), int(round(y))
        if self.Inside(x, y) and self.ramp[y][x] is not None:
            self.level[y][x] = max(0.0, self.level[y][x] - amount)

    def Shape(self, covers, normal, ramp, group=None, bounds=None, texture=None, dither=0.0,
              flat=None, lines=True, clip=None):
        """Paints every pixel for which covers(x, y) holds. normal(x, y) gives
        the surface normal there (lit by LIGHT); flat replaces lighting with
        a fixed level. texture(x, y, level) may adjust the level. clip(x, y)
        keeps the shape to pixels already covered by some earlier shape."""
        if group is None:
            group = self.NewGroup(lines)
        x0, y0, x1, y1 = bounds if bounds else (0, 0, self.width - 1, self.height - 1)
        for y in range(max(0, int(math.floor(y0))), min(self.height, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(math.floor(x0))), min(self.width, int(math.ceil(x1)) + 1)):
                if not covers(x + 0.5, y + 0.5):
                    continue
                if clip is not None and not clip(x, y):
                    continue
                if flat is not None:
                    level = flat
                else:
                    level = Lighting(normal(x + 0.5, y + 0.5))
                if texture is not None:
                    level = texture(x, y, level)
                self.Paint(x, y, ramp, level, group, dither)
        return group

    # The primitives below all return their group.

    def Ball(self, cx, cy, rx, ry, ramp, group=None, texture=None, dither=0.0, bulge=1.0,
             clip=None, lines=True):
        def covers(x, y):
            return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0

        def normal(x, y):
            nx, ny = (x - cx) / rx, (y - cy) / ry
            nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny)) * bulge + 0.05
            return (nx, ny, nz)

        return self.Shape(covers, normal, ramp, group, (cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1),
                          texture, dither, clip=clip, lines=lines)

    def Capsule(self, ax, ay, bx, by, ra, rb, ramp, group=None, texture=None, dither=0.0,
                clip=None, lines=True, bulge=1.0):
        """A limb: a tapered tube from (ax, ay), radius ra, to (bx, by), radius
        rb, with rounded ends, shaded as a cylinder."""
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy or 1e-9

        def nearest(x, y):
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
            px, py = ax + dx * t, ay + dy * t
            return px, py, ra + (rb - ra) * t

        def covers(x, y):
            px, py, r = nearest(x, y)
            return (x - px) ** 2 + (y - py) ** 2 <= r * r

        def normal(x, y):
            px, py, r = nearest(x, y)
            nx, ny = (x - px) / r, (y - py) / r
            nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny)) * bulge + 0.05
            return (nx, ny, nz)

        rmax = max(ra, rb) + 1
        bounds = (min(ax, bx) - rmax, min(ay, by) - rmax, max(ax, bx) + rmax, max(ay, by) + rmax)
        return self.Shape(covers, normal, ramp, group, bounds, texture, dither, clip=clip, lines=lines)

    def Poly(self, points, ramp, group=None, texture=None, dither=0.0, flat=None, tilt=(0.0, 0.0),
             clip=None, lines=True, round_=0.0):
        """A polygon, lit as a plane turned by tilt (x, y). With round_ > 0 the
        plane curves towards its edges like a cushion."""
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
        hw, hh = max(1.0, (max(xs) - min(xs)) / 2), max(1.0, (max(ys) - min(ys)) / 2)

        def covers(x, y):
            return PointInPolygon(x, y, points)

        def normal(x, y):
            nx, ny = tilt
            if round_:
                nx += round_ * (x - cx) / hw
                ny += round_ * (y - cy) / hh
            return (nx, ny, 1.0)

        return self.Shape(covers, normal, ramp, group, (min(xs), min(ys), max(xs), max(ys)), texture,
                          dither, flat, clip=clip, lines=lines)

    def Tri(self, a, b, c, ramp, **kw):
        return self.Poly([a, b, c], ramp, **kw)

    def Chain(self, points, radii, ramp, group=None, texture=None, dither=0.0, clip=None, lines=True):
        """A limb of several segments, one group, so that its joints show no
        lines: points and radii run from the root to the tip."""
        if group is None:
            group = self.NewGroup(lines)
        for (a, b), (ra, rb) in zip(zip(points, points[1:]), zip(radii, radii[1:])):
            self.Capsule(a[0], a[1], b[0], b[1], ra, rb, ramp, group=group, texture=texture, dither=dither, clip=clip)
        return group

    def Horn(self, base, tip, width, ramp, bend=0.0, group=None, steps=6, texture=None):
        """A tapering horn, fang or claw from base to tip, bent sideways by
        bend (pixels at the middle, positive to the right of the way)."""
        (bx, by), (tx, ty) = base, tip
        dx, dy = tx - bx, ty - by
        length = math.hypot(dx, dy) or 1.0
        px, py = -dy / length, dx / length
        points, radii = [], []
        for i in range(steps + 1):
            t = i / steps
            off = bend * 4 * t * (1 - t)
            points.append((bx + dx * t + px * off, by + dy * t + py * off))
            radii.append(max(0.35, width * (1 - t)))
        return self.Chain(points, radii, ramp, group=group, texture=texture)

    def Render(self, background=CLEAR, outline=True, outer=True):
        """The finished picture: shades from the ramps, then black lines on
        the silhouette (outside it, on empty pixels) and where a shape meets
        a shape of another group painted in front of it."""
        out = Canvas(self.width, self.height, background)
        for y in range(self.height):
            for x in range(self.width):
                if self.fixed[y][x] is not None:
                    out.pixels[y][x] = self.fixed[y][x]
                elif self.ramp[y][x] is not None:
                    out.pixels[y][x] = Pick(self.ramp[y][x], self.level[y][x], x, y, self.dither[y][x])
        if not outline:
            return out
        marks = []
        for y in range(self.height):
            for x in range(self.width):
                covered = self.Covered(x, y)
                group = self.group[y][x]
                for sx, sy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + sx, y + sy
                    if not self.Covered(nx, ny):
                        continue
                    other = self.group[ny][nx]
                    if not covered:
                        if outer:
                            marks.append((x, y))
                            break
                        continue
                    if other > group and other not in self.lineless and group not in self.lineless:
                        # The neighbour was painted later: it is in front,
                        # and the line runs along its edge, on our side.
                        if self.fixed[y][x] is None:
                            marks.append((x, y))
                            break
        for x, y in marks:
            out.pixels[y][x] = BLACK
        return out


def Lighting(normal):
    nx, ny, nz = normal
    length = math.sqrt(nx * nx + ny * ny + nz * nz) or 1.0
    d = (nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]) / length
    return max(0.0, min(1.0, 0.22 + 0.78 * max(0.0, d) + 0.12 * min(0.0, d)))


def PointInPolygon(x, y, points):
    inside = False
    n = len(points)
    for i in range(n):
        (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
        if (ya <= y < yb) or (yb <= y < ya):
            if x < xa + (y - ya) * (xb - xa) / (yb - ya):
                inside = not inside
    return inside


# --------------------------------------------------------------------- PNG


def WriteIndexed(path, canvas):
    """An 8-bit indexed PNG whose pixel bytes are the palette indices; the
    PLTE holds the game's palette so that viewers show the real colours."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    png.WriteIndexed(path, canvas.width, canvas.height, canvas.pixels, PALETTE)


WriteRgb = png.WriteRgb


def ContactSheet(path, items, columns, scale=2, gap=4, backdrop=(40, 40, 48), transparentAs=None):
    """Writes an RGB preview: canvases laid out in a grid, each enlarged by
    scale. transparentAs, an RGB triple, shows colour 0 in that colour."""
    cellW = max(c.width for c in items) * scale + gap
    cellH = max(c.height for c in items) * scale + gap
    rowsCount = (len(items) + columns - 1) // columns
    width, height = columns * cellW + gap, rowsCount * cellH + gap
    rgb = [[backdrop] * width for _ in range(height)]
    table = [((r * 255 + 31) // 63, (g * 255 + 31) // 63, (b * 255 + 31) // 63) for r, g, b in PALETTE]
    for n, canvas in enumerate(items):
        ox = gap + (n % columns) * cellW
        oy = gap + (n // columns) * cellH
        for y in range(canvas.height * scale):
            row = rgb[oy + y]
            src = canvas.pixels[y // scale]
            for x in range(canvas.width * scale):
                c = src[x // scale]
                row[ox + x] = transparentAs if (c == CLEAR and transparentAs) else table[c]
    WriteRgb(path, width, height, rgb)
