#!/usr/bin/env python3
"""Writes the look-up records of the shipped world from the maps and the tables below:
content/links.txt (area links, screen edges of inner areas, doors), content/talk.txt and
content/text.txt (people and their lines), content/chest_boxes.txt and content/chests.txt.

Every trigger cell is covered by the exact walker positions that stand on it, so that no
record reaches into a neighbouring cell. Run: python3 tools/maps/records.py
"""

import sys

import mapkit
import places

# Where a walker coming in from the outdoor entrance stands, when it is not the cell above the
# town gate or above the opening in the bottom edge.
ENTRY = {
    65: (17, 2),   # the east door of the barrow, where the altar walk begins
}

# Links between inner areas: (area, col, row) of the stair or edge cell -> (area, col, row).
STAIRS = {
    (87, 16, 1): (88, 8, 9),
    (88, 9, 9): (87, 15, 1),
    (89, 9, 1): (90, 8, 8),
    (90, 9, 9): (89, 8, 2),
    (91, 1, 1): (92, 8, 8),
    (92, 10, 8): (91, 2, 1),
    (94, 16, 1): (95, 2, 1),
    (95, 1, 1): (94, 15, 1),
    (95, 11, 9): (96, 9, 9),
    (96, 10, 9): (95, 10, 9),
    (66, 1, 1): (31, 6, 5),     # the Vale stair: up into the Hidden Vale
    (136, 10, 7): (136, 4, 9),  # down from the Inner Market to the outer town
}
# Screen edges of inner areas that do not lead back outdoors.
EDGES = {
    (65, "top"): (66, 12, 9),
    (66, "bottom"): (65, 12, 2),
}
# The outdoor entrance of the Vale stair leads to the foot of the stair, not to an edge.
OUTDOOR_ENTRY = {
    66: (1, 2),
}

# Doors: (area, col, row) -> kind, store, portrait.
INN, TRAINER, TOLL = "inn", "trainer", "toll"
DOORS = {
    (134, 2, 2): (1, 4), (134, 14, 2): (2, 5), (134, 9, 2): INN,
    (135, 3, 2): (3, 6), (135, 13, 2): INN,
    (136, 2, 3): INN, (136, 6, 3): (4, 7), (136, 2, 7): (5, 8),
    (136, 10, 3): (6, 9), (136, 14, 3): (7, 10), (136, 12, 6): (8, 11), (136, 16, 7): TOLL,
    (137, 10, 2): INN, (137, 14, 7): (9, 12),
    (138, 2, 2): (10, 13), (138, 14, 2): (11, 14), (138, 8, 2): INN,
    (139, 5, 2): INN, (139, 14, 2): (12, 15),
    (140, 2, 2): (13, 16), (140, 15, 2): (14, 17), (140, 2, 6): INN,
    (141, 3, 3): (15, 18), (141, 14, 3): INN,
    (142, 2, 2): (16, 19), (142, 9, 2): (17, 20), (142, 3, 6): INN,
    (143, 8, 4): TRAINER, (143, 9, 4): TRAINER,
    (144, 3, 3): (18, 24), (144, 12, 3): (18, 24), (144, 7, 4): (18, 24), (144, 8, 4): (18, 24),
    (145, 3, 2): (19, 21), (145, 15, 2): (20, 4), (145, 4, 6): INN,
}

# The chests in chest order: area, col, row, the item lying in it at the start of a game.
CHESTS = [
    (68, 1, 2, 1),     # Herb
    (68, 16, 7, 37),   # Leather Armour
    (68, 1, 8, 9),     # Swift Seed
    (65, 1, 8, 2),     # Healing Draught
    (67, 2, 2, 38),    # Silk Robe
    (87, 1, 1, 50),    # Iron Helm
    (88, 8, 1, 72),    # the Sun Shard, guarded
    (69, 16, 1, 71),   # the Monster Coin
    (69, 1, 9, 30),    # Thief's Dirk
    (89, 1, 5, 10),    # Might Seed
    (90, 8, 1, 48),    # Armour of Dawn, guarded
    (93, 8, 1, 34),    # Worldsplitter, guarded
    (72, 16, 1, 69),   # Aegis of Tides, guarded
    (72, 1, 8, 75),    # Ruby
    (91, 16, 9, 12),   # Life Acorn
    (92, 8, 1, 33),    # Dawnblade, guarded
    (70, 2, 1, 59),    # Helm of Stars, guarded
    (70, 15, 9, 32),   # Blood Fang
    (66, 1, 9, 13),    # Spirit Acorn
    (66, 15, 2, 31),   # Soul Reaver
    (71, 8, 1, 35),    # Staff of Ages, guarded
    (71, 1, 9, 7),     # Full Tonic
    (94, 1, 1, 11),    # Sage Seed
    (95, 16, 9, 74),   # Gold Nugget
    (96, 8, 1, 73),    # the Ember Crown: the Ashen King, then the ending
]

# The records of the story chain keep their numbers; everyone else is numbered around them.
LADY, WITCH = (137, 8, 4), (67, 5, 2)
STORY_TEXT = {
    160: ["Lady: The boat", "waits for you at", "the west pier."],
    163: ["Lady: Since the", "witch came, the", "fish have fled", "and my man lies",
          "cursed. Find out", "what she plots.", "Her grotto lies", "in the fen."],
    173: ["Lady: The Ashen", "King wakes? Take", "our boat at the", "west pier. Seek", "the Sun Shard!"],
    188: ["Witch: Hssss!", "No visitors in", "my grotto! Out,", "out, you pests!"],
    192: ["Witch: Soon, my", "Ashen King, the", "crown is found", "and you wake..."],
}
STORY_START = {LADY: 163, WITCH: 188}

PEOPLE = {
    (134, 6, 3): ["Man: North of", "the vale lies", "the Kingsbarrow.", "Its upper gate",
                  "is sealed fast."],
    (134, 6, 7): ["Lady: My boys", "saw wolves near", "the Mole Warren", "by the farms."],
    (134, 10, 9): ["Guard: The road", "north goes to", "Fernwick, and", "west to the sea",
                   "at Gullhaven."],
    (135, 3, 5): ["Man: Marrowgate", "lies west of us.", "Rich folk shop", "behind its wall."],
    (135, 12, 6): ["Lady: A witch", "moved into the", "fen south of", "Gullhaven. Ugh."],
    (135, 11, 9): ["Guard: Old tales", "say the Sun", "Shard opens the", "sealed gate of", "the Kingsbarrow."],
    (136, 15, 4): ["Lady: The Inner", "Market has the", "finest wares."],
    (136, 2, 5): ["Man: They say a", "Monster Coin", "opens the secret", "toll booth."],
    (136, 6, 6): ["Lady: Smugglers", "once hid a coin", "in a sea cave of", "Westreach."],
    (136, 15, 8): ["Guard: The booth", "in the corner?", "Coin holders", "only, friend."],
    (136, 3, 9): ["Guard: Monsters", "sometimes carry", "a rare coin.", "Keep fighting!"],
    (137, 11, 3): ["Man: The Sun", "Shard lies in", "the Tower of the", "Ward, out on the",
                   "isle in the bay."],
    (137, 8, 7): ["Man: Not a bite", "since the witch", "came. The nets", "come up empty."],
    (137, 15, 9): ["Guard: No ship", "sails since the", "witch came. Her", "curse lies on",
                   "the water."],
    (138, 8, 4): ["Man: The cave in", "the north cliffs", "was a smugglers'", "den, long ago."],
    (138, 9, 5): ["Lady: The Red", "Pass leads south", "to the desert", "and Sandmere."],
    (138, 16, 7): ["Guard: A great", "bird was seen on", "the western", "cliffs, once."],
    (139, 2, 6): ["Man: The temple", "east of us sank", "into the sand in", "the old days."],
    (139, 14, 6): ["Lady: Water is", "life here. Drink", "and be welcome."],
    (139, 9, 9): ["Guard: Sea folk", "trade on an isle", "far south: the", "Drifting Bazaar."],
    (140, 8, 4): ["Guard: Welcome", "to Rimeholt, the", "last fort of", "the north."],
    (140, 2, 4): ["Man: The Frost", "Tower stands on", "the eastern ice.", "Few come back."],
    (140, 16, 4): ["Lady: A cave in", "the glacier hums", "when the wind", "blows. Brr."],
    (140, 7, 9): ["Guard: Past the", "cliffs lie the", "Crown Peaks. No", "path goes there."],
    (140, 11, 9): ["Guard: Bar the", "gate at dusk.", "Wolves cross the", "ice at night."],
    (141, 13, 5): ["Man: The Ashen", "King sleeps in a", "spire on the", "peaks, they say."],
    (141, 4, 6): ["Man: We fell the", "pines all winter", "and float them", "down at thaw."],
    (141, 9, 7): ["Lady: Only wings", "could carry you", "over those", "cliffs."],
    (142, 10, 5): ["Man: Pirates sit", "on the isle to", "the east. Watch", "your purse."],
    (142, 8, 7): ["Lady: The shrine", "rock north-east", "of us hides a", "drowned chapel."],
    (142, 11, 9): ["Guard: Corrin", "welcomes honest", "sailors."],
    (143, 6, 7): ["Man: The master", "teaches only the", "strongest. Come", "back much later."],
    (144, 12, 5): ["Man: Rare goods!", "Seeds of might", "and wisdom, from", "far away shores."],
    (144, 7, 6): ["Lady: We drift", "from isle to", "isle. This year", "we stay here."],
    (144, 13, 8): ["Guard: Buy or", "move along."],
    (145, 12, 5): ["Man: Our roc now", "waits at the", "Eyrie, on the", "western cliffs.",
                   "Press A on it."],
    (145, 14, 7): ["Lady: The roc", "lands only on a", "landing place.", "Fly well!"],
    (145, 8, 9): ["Guard: The Sun", "Shard opened the", "way? Then the", "old kings chose", "you."],
}


def walker_rect(col, row):
    return mapkit.cell_rect(col, row)


def numbers(*values):
    return " ".join(f"{v:>3}" for v in values)


class Skip(Exception):
    """A record that cannot be written; the fault is kept in Writer.problems."""


class Writer:
    def fail(self, text):
        self.problems.append(text)
        raise Skip(text)

    def __init__(self):
        self.problems = []
        self.areas = mapkit.read_all_areas()
        self.outdoor = mapkit.read_outdoor()
        self.entrances = {e.inner: e for e in places.ENTRANCES}
        self.links, self.talk, self.texts, self.boxes = [], [], {}, []

    def tile(self, area, col, row):
        if area <= 64:
            return mapkit.outdoor_area(self.outdoor, area)[row][col]
        return self.areas[area][row][col]

    def position(self, area, col, row):
        ch = self.tile(area, col, row)
        if not mapkit.walkable(ch) or ch in mapkit.TRIGGERS:
            self.fail(f"destination {(area, col, row)} is {ch!r}")
        return mapkit.centre(col, row)

    def link(self, area, rect, dest, note):
        try:
            x, y = self.position(*dest)
        except Skip:
            return
        self.links.append((numbers(area, *rect, dest[0], x, y), note))

    def outside_of(self, inner):
        e = self.entrances[inner]
        return e.area, e.col, e.row + 1

    def entry_of(self, inner):
        if inner in OUTDOOR_ENTRY:
            return (inner, *OUTDOOR_ENTRY[inner])
        if inner in ENTRY:
            return (inner, *ENTRY[inner])
        rows = self.areas[inner]
        gates = [c for c in range(18) if rows[10][c] == "G"]
        opening = [c for c in range(18) if mapkit.walkable(rows[10][c]) and mapkit.walkable(rows[9][c])]
        col = (gates or opening)[0]
        return inner, col, 9

    def edge_cells(self, area, side):
        rows = self.areas[area]
        if side == "top":
            return [(c, 0) for c in range(18) if mapkit.walkable(rows[0][c])]
        if side == "bottom":
            return [(c, 10) for c in range(18) if mapkit.walkable(rows[10][c])]
        if side == "left":
            return [(0, r) for r in range(11) if mapkit.walkable(rows[r][0])]
        return [(17, r) for r in range(11) if mapkit.walkable(rows[r][17])]

    def edge_records(self, area):
        for side in ("top", "bottom", "left", "right"):
            cells = self.edge_cells(area, side)
            if not cells:
                continue
            dest = EDGES.get((area, side))
            if dest is None:
                dest = self.outside_of(area)
            for col, row in cells:
                x1, y1, x2, y2 = walker_rect(col, row)
                if side == "top":
                    rect = (x1, -1, x2, -1)
                elif side == "bottom":
                    rect = (x1, 21, x2, 21)
                elif side == "left":
                    rect = (-1, y1, -1, y2)
                else:
                    rect = (35, y1, 35, y2)
                self.link(area, rect, dest, f"area {area}: off the {side} edge at cell ({col}, {row})")

    def trigger_records(self, area):
        rows = self.areas[area]
        for row in range(11):
            for col in range(18):
                ch = rows[row][col]
                if ch in mapkit.TRANSITIONS:
                    key = (area, col, row)
                    dest = STAIRS.get(key) or self.outside_of(area)
                    self.link(area, walker_rect(col, row), dest, f"area {area}: {ch!r} at ({col}, {row})")
                elif ch == "D":
                    try:
                        self.door(area, col, row)
                    except Skip:
                        pass

    def door(self, area, col, row):
        what = DOORS.get((area, col, row))
        if what is None:
            self.fail(f"door without a building at {(area, col, row)}")
        below = self.areas[area][row + 1][col]
        if not mapkit.walkable(below) or below in mapkit.TRIGGERS:
            self.fail(f"the party cannot stand below the door at {(area, col, row)}")
        rect = walker_rect(col, row)
        if what == INN:
            v = (0, 0, 0)
            note = "the inn"
        elif what == TRAINER:
            v = (0, 1, 22)
            note = "the trainer"
        elif what == TOLL:
            v = (0, 4, 3)
            note = "the toll booth"
        else:
            v = (0, what[0], what[1])
            note = f"store {what[0]}"
        # The toll booth answers every door of Marrowgate at X > 28 and Y > 10, and only those.
        whole = rect[0] > 28 and rect[1] > 10
        touches = rect[2] > 28 and rect[3] > 10
        if area == 136 and (whole if what == TOLL else touches) != (what == TOLL):
            self.fail(f"door {(area, col, row)} and the toll booth's corner disagree")
        self.links.append((numbers(area, *rect, *v), f"area {area}: door at ({col}, {row}), {note}"))

    def outdoor_records(self):
        for e in places.ENTRANCES:
            ch = self.tile(e.area, e.col, e.row)
            if ch not in mapkit.TRANSITIONS:
                self.problems.append(f"{e.name}: no entrance at {(e.area, e.col, e.row)}")
                continue
            self.link(e.area, walker_rect(e.col, e.row), self.entry_of(e.inner), f"{e.name}")

    def people(self):
        numbered = {}
        free = (n for n in range(1, 1000) if not 160 <= n <= 199)
        for start, lines in STORY_TEXT.items():
            for i, line in enumerate(lines):
                numbered[start + i] = line
        for where, first in STORY_START.items():
            self.talk_record(where, first, len(STORY_TEXT[first]))
        for where, lines in PEOPLE.items():
            first = None
            for line in lines:
                n = next(free)
                first = n if first is None else first
                numbered[n] = line
            self.talk_record(where, first, len(lines))
        for n, line in numbered.items():
            if len(line) > 16:
                self.problems.append(f"text {n} is longer than 16 characters: {line!r}")
        self.texts = numbered
        for area, rows in self.areas.items():
            for r, row in enumerate(rows):
                for c, ch in enumerate(row):
                    if ch in mapkit.PEOPLE and (area, c, r) not in PEOPLE and (area, c, r) not in STORY_START:
                        self.problems.append(f"nobody speaks for the person at {(area, c, r)}")

    def talk_record(self, where, start, count):
        area, col, row = where
        if self.tile(area, col, row) not in mapkit.PEOPLE:
            self.problems.append(f"no person at {where}")
            return
        self.talk.append(numbers(area, *walker_rect(col, row), start, count))

    def chests(self):
        seen = set()
        for k, (area, col, row, item) in enumerate(CHESTS):
            if self.tile(area, col, row) != "$":
                self.problems.append(f"chest {k}: no chest at {(area, col, row)}")
            seen.add((area, col, row))
            self.boxes.append(numbers(area, *walker_rect(col, row), k))
        for area, rows in self.areas.items():
            for r, row in enumerate(rows):
                for c, ch in enumerate(row):
                    if ch == "$" and (area, c, r) not in seen:
                        self.problems.append(f"chest at {(area, c, r)} has no number")

    def write(self):
        self.outdoor_records()
        for area in sorted(self.areas):
            self.trigger_records(area)
            self.edge_records(area)
        self.people()
        self.chests()
        head = "# Generated by tools/maps/records.py from the maps; edit the tables there.\n"
        out = [head, "# area  x1  y1  x2  y2  v1  v2  v3\n"]
        out += [f"{line}   # {note}\n" for line, note in self.links]
        (mapkit.CONTENT / "links.txt").write_text("".join(out))
        out = [head, "# area  x1  y1  x2  y2 start count\n"] + [line + "\n" for line in self.talk]
        (mapkit.CONTENT / "talk.txt").write_text("".join(out))
        out = [head] + [f'{n:>3} "{self.texts[n]}"\n' for n in sorted(self.texts)]
        (mapkit.CONTENT / "text.txt").write_text("".join(out))
        out = [head, "# area  x1  y1  x2  y2 chest\n"] + [line + "\n" for line in self.boxes]
        (mapkit.CONTENT / "chest_boxes.txt").write_text("".join(out))
        out = [head, "# the item in chest 0, 1, ... 24 at the start of a new game\n"]
        out += [f"{item:>3}   # chest {k}: area {a} cell ({c}, {r})\n" for k, (a, c, r, item) in enumerate(CHESTS)]
        (mapkit.CONTENT / "chests.txt").write_text("".join(out))


def main():
    writer = Writer()
    writer.write()
    for text in writer.problems:
        print("problem:", text, file=sys.stderr)
    print("wrote links, talk, text, chest boxes and chests", file=sys.stderr)
    sys.exit(1 if writer.problems else 0)


if __name__ == "__main__":
    main()
