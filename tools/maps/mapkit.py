"""Shared helpers of the map authoring scripts: the legend, walker positions, area files."""

import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
MAPS = CONTENT / "maps"

# One character per tile number, as in content/maps/legend.txt.
LEGEND = [
    ("~", 1, "deep water"),
    ("%", 2, "shoal and rocky coast"),
    ("^", 3, "mountain"),
    ("T", 4, "forest"),
    ("#", 5, "stone wall"),
    ("H", 6, "house wall and roof"),
    ("$", 7, "chest"),
    ("X", 8, "cave and dungeon rock"),
    ("&", 9, "marsh and thicket"),
    ("=", 10, "fence, counter, furniture"),
    ("m", 11, "person: a man"),
    ("w", 12, "person: a woman"),
    ("g", 13, "person: a guard"),
    ("D", 14, "door"),
    ("G", 15, "town gate (transition)"),
    ("C", 16, "cave mouth (transition)"),
    (">", 17, "stairs down (transition)"),
    ("B", 18, "the boat's image; never used as ground"),
    ("<", 19, "stairs up (transition)"),
    ("I", 20, "tower and castle entrance (transition)"),
    ("O", 21, "portal (transition)"),
    (":", 22, "landing place"),
    ("s", 23, "sand"),
    ("_", 24, "dock"),
    (".", 25, "grass"),
    ("*", 26, "the opened way"),
    (",", 27, "road and town paving"),
    ("-", 28, "cave and dungeon floor"),
]
TILE = {c: t for c, t, _ in LEGEND}
CHAR = {t: c for c, t, _ in LEGEND}

COLS, ROWS = 18, 11  # visible cells of an area
PEOPLE = set("mwg")
TRANSITIONS = set("GC><IO")
TRIGGERS = PEOPLE | TRANSITIONS | set("$D")


def blocking(ch):
    return TILE[ch] <= 13


def walkable(ch):
    return not blocking(ch)


def half_even(v):
    """Rounds v / 2 to the nearest whole number, ties to even, as the game places the walker."""
    q, r = divmod(v, 2)
    if r == 0:
        return q
    return q if q % 2 == 0 else q + 1


def xs_of_col(col):
    """Walker X positions (0..34) that stand on the given column."""
    return [x for x in range(0, 35) if half_even(x) == col]


def ys_of_row(row):
    """Walker Y positions (0..20) that stand on the given row."""
    return [y for y in range(0, 21) if half_even(y) == row]


def cell_rect(col, row):
    """The smallest rectangle (x1, y1, x2, y2) of walker positions on a cell."""
    xs, ys = xs_of_col(col), ys_of_row(row)
    return xs[0], ys[0], xs[-1], ys[-1]


def centre(col, row):
    """A walker position on the cell: the even position, which every cell has."""
    return 2 * col, 2 * row


def read_area_blocks(path):
    """Reads `area N` blocks of an area file: {N: list of 11 strings of 18 characters}."""
    areas = {}
    current = None
    for lineno, raw in enumerate(path.read_text().splitlines(), 1):
        m = re.match(r"^area\s+(\d+)\b", raw)
        if m:
            current = int(m.group(1))
            if current in areas:
                raise ValueError(f"{path}:{lineno}: area {current} defined twice")
            areas[current] = []
            continue
        if current is None or not raw.strip():
            continue
        areas[current].append(raw.rstrip("\n"))
    for n, rows in areas.items():
        if len(rows) != ROWS or any(len(r) != COLS for r in rows):
            raise ValueError(f"{path}: area {n} is not {ROWS} lines of {COLS} characters")
        for r in rows:
            for ch in r:
                if ch not in TILE:
                    raise ValueError(f"{path}: area {n}: unknown map character {ch!r}")
    return areas


def read_all_areas():
    areas = {}
    for path in sorted(MAPS.glob("*.txt")):
        if path.name in ("legend.txt", "outdoor.txt"):
            continue
        for n, rows in read_area_blocks(path).items():
            if n in areas:
                raise ValueError(f"area {n} defined in two files")
            areas[n] = rows
    return areas


def read_outdoor():
    rows = [r for r in (MAPS / "outdoor.txt").read_text().splitlines() if len(r) == 144 and " " not in r]
    assert len(rows) == 88, "outdoor.txt must hold 88 rows of 144 cells"
    return rows


def outdoor_area(rows, area):
    """The 11 rows of 18 characters of outdoor area 1..64 cut from the world grid."""
    c, r = (area - 1) % 8, (area - 1) // 8
    return [row[18 * c:18 * c + 18] for row in rows[11 * r:11 * r + 11]]


def to_global(area, col, row):
    return ((area - 1) % 8) * 18 + col, ((area - 1) // 8) * 11 + row


def to_local(x, y):
    return (y // 11) * 8 + (x // 18) + 1, x % 18, y % 11
