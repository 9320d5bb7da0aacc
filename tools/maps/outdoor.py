#!/usr/bin/env python3
"""Builds content/maps/outdoor.txt, the 64 outdoor screens, from macro.txt and places.py.

The macro map gives the shape of the lands at half resolution. It is scaled up, its borders are
roughened, copses, rocks and reefs are scattered by a fixed-seed noise, and then the places of
places.py (towns, caves, towers, docks, landings, roads) are stamped in. Two passes keep the
world sound for the boat and the walker:
  - every deep-water cell of the sea is fenced by shoal, docks or landings, so the boat can
    leave the water only where it is meant to;
  - where two screens meet, the cells on both sides are alike (both walkable, both deep water
    or both blocking), so that crossing a screen edge never lands on a wall or a shoal.
Run it again after editing the macro or the places: python3 tools/maps/outdoor.py
"""

import sys

import mapkit
import places

W, H = 144, 88
SEED = 1907
HARD = "M"


def read_macro():
    path = mapkit.ROOT / "tools" / "maps" / "macro.txt"
    rows = [r.replace("|", "") for r in path.read_text().splitlines() if not r.startswith("#")]
    rows = [r for r in rows if r]
    assert len(rows) == 44 and all(len(r) == 72 for r in rows), "macro must be 72 x 44"
    return rows


class Noise:
    """Smooth value noise on a lattice, seeded."""

    def __init__(self, seed, scale):
        self.seed, self.scale = seed, scale

    def _lattice(self, ix, iy):
        h = (ix * 374761393 + iy * 668265263 + self.seed * 982451653) & 0xFFFFFFFF
        h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
        return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0

    def __call__(self, x, y):
        fx, fy = x / self.scale, y / self.scale
        ix, iy = int(fx // 1), int(fy // 1)
        tx, ty = fx - ix, fy - iy
        sx, sy = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        a = self._lattice(ix, iy)
        b = self._lattice(ix + 1, iy)
        c = self._lattice(ix, iy + 1)
        d = self._lattice(ix + 1, iy + 1)
        return (a * (1 - sx) + b * sx) * (1 - sy) + (c * (1 - sx) + d * sx) * sy


def neighbours4(x, y):
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        nx, ny = x + dx, y + dy
        if 0 <= nx < W and 0 <= ny < H:
            yield nx, ny


def scale_up(macro):
    return [[macro[y // 2][x // 2] for x in range(W)] for y in range(H)]


def chance(x, y, salt):
    """A fixed random number in [0, 1) for a cell, so that editing one corner of the macro
    leaves the rest of the world as it was."""
    h = (x * 73856093 ^ y * 19349663 ^ (salt + SEED) * 83492791) & 0xFFFFFFFF
    h = ((h ^ (h >> 15)) * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 3266489917) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFFFF) / float(0x1000000)


def roughen(cls):
    """Lets soft borders between classes wander by a cell or two; unbroken walls only grow."""
    for step in range(2):
        new = [row[:] for row in cls]
        for y in range(2, H - 2):
            for x in range(2, W - 2):
                here = cls[y][x]
                if here == HARD:
                    continue
                other = [cls[ny][nx] for nx, ny in neighbours4(x, y) if cls[ny][nx] != here]
                if other and chance(x, y, step) < 0.3:
                    pick = other[int(chance(x, y, step + 10) * len(other))]
                    new[y][x] = "^" if pick == HARD else pick
        cls = new
    return cls


def components(cls, members):
    """4-connected groups of cells whose class is in members."""
    seen, groups = set(), []
    for y in range(H):
        for x in range(W):
            if (x, y) in seen or cls[y][x] not in members:
                continue
            group, stack = [], [(x, y)]
            seen.add((x, y))
            while stack:
                cx, cy = stack.pop()
                group.append((cx, cy))
                for nx, ny in neighbours4(cx, cy):
                    if (nx, ny) not in seen and cls[ny][nx] in members:
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            groups.append(group)
    return groups


def tidy(cls):
    """Sinks the crumbs of land and fills the puddles that roughening leaves on the coasts."""
    for group in components(cls, set(".tT^M&sdm")):
        if len(group) < 4:
            for x, y in group:
                cls[y][x] = "~"
    for group in components(cls, set("~w")):
        if len(group) < 4 and all(0 < x < W - 1 and 0 < y < H - 1 for x, y in group):
            for x, y in group:
                cls[y][x] = "."
    return cls


def dress(cls):
    """Turns terrain classes into map characters with copses, rocks and clearings."""
    copse, rock, patch = Noise(SEED, 3.3), Noise(SEED + 1, 2.1), Noise(SEED + 2, 2.7)
    out = [["~"] * W for _ in range(H)]
    for y in range(H):
        for x in range(W):
            c = cls[y][x]
            n1, n2, n3 = copse(x, y), rock(x, y), patch(x, y)
            if c in "~w":
                ch = "~"
            elif c == ".":
                ch = "T" if n1 > 0.78 or chance(x, y, 20) < 0.025 else "."
            elif c == "t":
                ch = "T" if n1 > 0.52 else "."
            elif c == "T":
                ch = "." if n1 < 0.2 else "T"
            elif c in "^M":
                ch = "^"
            elif c == "&":
                ch = "." if n3 > 0.66 else "&"
            elif c == "s":
                ch = "^" if n2 > 0.9 else "s"
            elif c == "d":
                ch = "^" if n2 > 0.62 else "s"
            elif c == "m":
                ch = "^" if n2 > 0.6 else "."
            elif c == "r":
                ch = "%"
            else:
                raise ValueError(f"unknown macro class {c!r}")
            out[y][x] = ch
    return out


def ocean_cells(grid):
    """Deep-water cells joined to the border of the world: the sea the boat can sail."""
    seen = set()
    stack = [(x, y) for x in range(W) for y in (0, H - 1)] + [(x, y) for y in range(H) for x in (0, W - 1)]
    while stack:
        x, y = stack.pop()
        if (x, y) in seen or grid[y][x] != "~":
            continue
        seen.add((x, y))
        stack.extend(neighbours4(x, y))
    return seen


def scatter_reefs(grid):
    reef = Noise(SEED + 3, 2.4)
    land = [(x, y) for y in range(H) for x in range(W) if grid[y][x] != "~"]
    near = set()
    for x, y in land:
        for dy in range(-4, 5):
            for dx in range(-4, 5):
                near.add((x + dx, y + dy))
    for y in range(3, H - 3):
        for x in range(3, W - 3):
            if grid[y][x] == "~" and (x, y) not in near and reef(x, y) > 0.83:
                grid[y][x] = "%"


def adorn(grid, cls, x, y, pattern):
    """Lays a small decoration over plain ground, leaving every other cell as it is."""
    for j, row in enumerate(pattern):
        for i, ch in enumerate(row):
            gx, gy = x + i, y + j
            if ch != "?" and grid[gy][gx] in ".sT" and cls[gy][gx] != HARD:
                grid[gy][gx] = ch


def stamp(grid, locked, x, y, pattern):
    """pattern: rows of characters centred on (x, y); '?' keeps the cell."""
    h, w = len(pattern), len(pattern[0])
    oy, ox = places.anchor(pattern)
    for j in range(h):
        for i in range(w):
            ch = pattern[j][i]
            if ch == "?":
                continue
            gx, gy = x + i - ox, y + j - oy
            grid[gy][gx] = ch
            locked.add((gx, gy))


# What a road pays to cross a cell: it keeps to open ground and bends around woods and hills.
ROAD_COST = {",": 0.5, ":": 1.0, ".": 1.0, "s": 1.3, "&": 4.0, "T": 5.0, "^": 9.0}


def lay_road(grid, locked, cls, points):
    """Draws a road through the waypoints along the cheapest way between each pair. Roads never
    touch the sea (its shore becomes shoal), never cross water or an unbroken wall, and pass
    placed cells only where they can be walked."""
    sea = ocean_cells(grid)
    wiggle = Noise(SEED + 4, 1.7)

    def cost(x, y):
        ch = grid[y][x]
        if (x, y) in locked:
            return 0.5 if mapkit.walkable(ch) else None
        if ch not in ROAD_COST or cls[y][x] == HARD:
            return None
        if any(n in sea for n in neighbours4(x, y)):
            return None
        return ROAD_COST[ch] + wiggle(x, y)

    for start, goal in zip(points, points[1:]):
        for x, y in cheapest_path(start, goal, cost):
            if (x, y) not in locked:
                grid[y][x] = ","
                locked.add((x, y))


def cheapest_path(start, goal, cost):
    import heapq

    best = {start: 0.0}
    came = {}
    queue = [(0.0, start)]
    while queue:
        d, here = heapq.heappop(queue)
        if here == goal:
            path = [here]
            while here in came:
                here = came[here]
                path.append(here)
            return path[::-1]
        if d > best[here]:
            continue
        for n in neighbours4(*here):
            step = cost(*n) if n != goal else 0.5
            if step is None:
                continue
            nd = d + step
            if nd < best.get(n, float("inf")):
                best[n] = nd
                came[n] = here
                heapq.heappush(queue, (nd, n))
    raise ValueError(f"no way for a road from {mapkit.to_local(*start)} to {mapkit.to_local(*goal)}")


def fence_sea(grid, locked):
    """Lines the sea with shoal; docks and landings may touch it."""
    changed = False
    sea = ocean_cells(grid)
    for x, y in sea:
        for nx, ny in neighbours4(x, y):
            ch = grid[ny][nx]
            if ch in "~%:_":
                continue
            if (nx, ny) in locked and mapkit.walkable(ch):
                problem(f"placed cell {mapkit.to_local(nx, ny)} {ch!r} touches the sea")
            grid[ny][nx] = "%"
            changed = True
    return changed


PROBLEMS = []


def problem(text):
    """Collects a fault of the places; the run fails at the end if there is any."""
    PROBLEMS.append(text)


def kind(ch):
    if ch == "~":
        return "water"
    return "walk" if mapkit.walkable(ch) else "wall"


def screen_seams():
    """Pairs of cells that face each other across a screen edge, wrap included."""
    pairs = []
    for y in range(H):
        for k in range(1, 8):
            pairs.append(((18 * k - 1, y), (18 * k, y)))
        # right from the last screen of a row: the first screen of the next row
        pairs.append(((W - 1, y), (0, (y + 11) % H)))
    for x in range(W):
        for k in range(1, 8):
            pairs.append(((x, 11 * k - 1), (x, 11 * k)))
        # down from the bottom row: the top row, one screen further on
        pairs.append(((x, H - 1), ((x + 18) % W, 0)))
    return pairs


def match_seams(grid, locked):
    changed = False
    for (ax, ay), (bx, by) in screen_seams():
        a, b = grid[ay][ax], grid[by][bx]
        for (x, y), ch in (((ax, ay), a), ((bx, by), b)):
            if ch in mapkit.TRIGGERS or ch in ":_":
                problem(f"{ch!r} on a screen edge at {mapkit.to_local(x, y)}")
        ka, kb = kind(a), kind(b)
        if ka == kb:
            continue
        if "water" in (ka, kb):
            for x, y in ((ax, ay), (bx, by)):
                if grid[y][x] != "%":
                    if (x, y) in locked and mapkit.walkable(grid[y][x]):
                        problem(f"seam needs shoal at placed cell {mapkit.to_local(x, y)}")
                    grid[y][x] = "%"
        else:
            walk, wall = ((ax, ay), (bx, by)) if ka == "walk" else ((bx, by), (ax, ay))
            if walk not in locked:
                grid[walk[1]][walk[0]] = grid[wall[1]][wall[0]]
            elif wall not in locked:
                grid[wall[1]][wall[0]] = grid[walk[1]][walk[0]]
            else:
                problem(f"seam between placed cells {mapkit.to_local(*walk)} {mapkit.to_local(*wall)}")
        changed = True
    return changed


def build():
    cls = tidy(roughen(scale_up(read_macro())))
    grid = dress(cls)
    scatter_reefs(grid)
    for d in places.DECOR:
        x, y = mapkit.to_global(d.area, d.col, d.row)
        adorn(grid, cls, x, y, d.pattern)
    locked = set()
    for p in places.OUTDOOR_STAMPS:
        x, y = mapkit.to_global(p.area, p.col, p.row)
        stamp(grid, locked, x, y, p.pattern)
    for area, col, row, pattern in places.ISLETS:
        x, y = mapkit.to_global(area, col, row)
        for j, line in enumerate(pattern):
            for i, ch in enumerate(line):
                if ch != "?":
                    grid[y + j][x + i] = ch
                    locked.add((x + i, y + j))
    for road in places.ROADS:
        lay_road(grid, locked, cls, [mapkit.to_global(*pt) for pt in road])
    for _ in range(8):
        if not (fence_sea(grid, locked) | match_seams(grid, locked)):
            break
    else:
        raise ValueError("the sea and the seams did not settle")
    return ["".join(r) for r in grid]


def main():
    rows = build()
    header = [
        "# The outdoor world: areas 1..64 as 8 x 8 screens of 18 x 11 cells, area 1 at the top left.",
        "# Generated by tools/maps/outdoor.py from tools/maps/macro.txt and tools/maps/places.py.",
    ]
    (mapkit.MAPS / "outdoor.txt").write_text("\n".join(header + rows) + "\n")
    print("wrote", mapkit.MAPS / "outdoor.txt", file=sys.stderr)
    for text in dict.fromkeys(PROBLEMS):
        print("problem:", text, file=sys.stderr)
    sys.exit(1 if PROBLEMS else 0)


if __name__ == "__main__":
    main()
