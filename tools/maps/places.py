"""Where the towns, caves, towers, docks, landings and roads of the outdoor world lie.

Every position is (area, col, row) with col 0..17 and row 0..10 of that outdoor screen.
"""

import collections

Stamp = collections.namedtuple("Stamp", "area col row pattern")

# Patterns are centred on their first entrance, dock or landing character; '?' keeps the cell.
TOWN = ["?HHH?",
        "HHGHH",
        "??,??"]
TOWN_WIDE = ["HH?HH",
             "HHGHH",
             "??,??"]
CAVE = ["^^^",
        "^C^",
        "?,?"]
TOWER = ["?###?",
         "##I##",
         "??,??"]
WALLED = ["#####",
          "##G##",
          "??,??"]
LANDING = [":"]
# Docks and landings with the sea on one side.
PIER_W = ["~_____,"]
DOCK_N = ["~", "_", ","]
DOCK_S = [",", "_", "~"]
DOCK_E = [",_~"]
DOCK_W = ["~_,"]
LAND_E = [",:~"]
LAND_W = ["~:,"]
LAND_N = ["~", ":", ","]
LAND_S = [",", ":", "~"]


def anchor(pattern):
    for j, row in enumerate(pattern):
        for i, ch in enumerate(row):
            if ch in "GCIO<>:_":
                return j, i
    raise ValueError("pattern without an anchor")


# Small touches that make a screen its own: fields, orchards, farmsteads, stones and ruins.
# Their top left corner is given; they only cover plain grass and sand.
FIELD = ["=====",
         "=...=",
         "=....",
         "=====" ]
FIELD_WIDE = ["========",
              "=......=",
              "=.......",
              "=......=",
              "========"]
ORCHARD = ["T.T.T",
           ".....",
           "T.T.T"]
FARMSTEAD = ["HH.HH",
             "HH.HH",
             "....."]
STONES = [".#.#.",
          "#...#",
          ".#.#."]
RUIN = ["##.##",
        "#...#",
        ".....",
        "#...#",
        "##.##"]
POND = [".~~.",
        "~~~~",
        ".~~."]
WALL_RUN = ["#.####.#"]
# Islets for the open sea, each with a landing on its shore; top left corner given.
ISLE_PINES = ["?%%%%%?",
              "%%.T.%%",
              "%.TT..:",
              "%%...%%",
              "?%%%%%?"]
ISLE_SAND = ["?%%%%?",
             "%%ss%%",
             "%sss.%",
             "%%s.%%",
             "?%%:%?"]
ISLE_RUIN = ["?%%%%%%?",
             "%%^^.#%%",
             ":...#..%",
             "%%.^..%%",
             "?%%%%%%?"]
ISLE_TOWER = ["?%%%%?",
              "%%##%%",
              "%#..#%",
              ":....%",
              "?%%%%?"]
Decor = collections.namedtuple("Decor", "area col row pattern")
DECOR = [
    Decor(47, 11, 7, FIELD_WIDE), Decor(47, 1, 7, FIELD), Decor(48, 11, 1, ORCHARD),
    Decor(55, 10, 1, FIELD), Decor(55, 12, 6, FARMSTEAD), Decor(56, 3, 2, FIELD_WIDE),
    Decor(56, 6, 7, POND), Decor(39, 13, 2, FARMSTEAD), Decor(38, 2, 1, FIELD),
    Decor(38, 12, 8, STONES), Decor(40, 11, 6, STONES), Decor(46, 13, 7, FARMSTEAD),
    Decor(30, 4, 5, RUIN), Decor(25, 3, 6, STONES), Decor(33, 11, 2, RUIN),
    Decor(34, 2, 6, FIELD), Decor(35, 8, 2, FARMSTEAD), Decor(41, 12, 2, STONES),
    Decor(42, 3, 2, ORCHARD), Decor(43, 8, 2, WALL_RUN), Decor(49, 10, 3, RUIN),
    Decor(50, 12, 2, STONES), Decor(51, 9, 6, RUIN), Decor(2, 9, 4, RUIN),
    Decor(4, 10, 5, STONES), Decor(9, 13, 1, FARMSTEAD), Decor(10, 3, 3, FIELD),
    Decor(14, 2, 6, STONES), Decor(18, 3, 2, RUIN), Decor(21, 10, 2, FARMSTEAD),
    Decor(22, 12, 1, FIELD), Decor(11, 10, 5, STONES), Decor(12, 2, 2, RUIN),
    Decor(19, 12, 5, STONES), Decor(20, 4, 3, RUIN), Decor(31, 10, 6, ORCHARD),
    Decor(32, 12, 6, FIELD), Decor(58, 4, 2, FARMSTEAD), Decor(62, 9, 5, RUIN),
    Decor(6, 5, 6, FARMSTEAD), Decor(26, 12, 6, ORCHARD), Decor(13, 3, 2, POND),
]

# Outdoor entrances: name, area, col, row, the inner area it leads to.
Entrance = collections.namedtuple("Entrance", "name area col row inner pattern")
ENTRANCES = [
    Entrance("Brindle", 47, 8, 5, 134, TOWN),
    Entrance("Fernwick", 39, 9, 6, 135, TOWN),
    Entrance("Marrowgate", 38, 10, 6, 136, TOWN_WIDE),
    Entrance("Gullhaven", 46, 12, 4, 137, TOWN),
    Entrance("Kingsbarrow", 40, 8, 4, 65, CAVE),
    Entrance("Mole Warren", 55, 5, 3, 68, CAVE),
    Entrance("Witch's Grotto", 54, 11, 4, 67, CAVE),
    Entrance("Tower of the Ward", 37, 4, 4, 87, TOWER),
    Entrance("Harrowby", 43, 3, 5, 138, TOWN),
    Entrance("Smugglers' Cave", 26, 5, 2, 69, CAVE),
    Entrance("Sandmere", 50, 4, 5, 139, TOWN),
    Entrance("Sunken Temple", 51, 3, 4, 89, TOWER),
    Entrance("Corrin", 58, 8, 4, 142, TOWN),
    Entrance("Drifting Bazaar", 60, 9, 4, 144, TOWN_WIDE),
    Entrance("Pirate Grotto", 62, 6, 3, 72, CAVE),
    Entrance("Sea Shrine", 53, 7, 4, 93, TOWER),
    Entrance("Rimeholt", 9, 14, 6, 140, TOWN_WIDE),
    Entrance("Pinecross", 22, 6, 4, 141, TOWN),
    Entrance("Rime Cave", 3, 8, 5, 70, CAVE),
    Entrance("Frost Tower", 14, 8, 5, 91, TOWER),
    Entrance("Skyhold", 32, 4, 5, 145, TOWN_WIDE),
    Entrance("Vale stair", 31, 6, 4, 66, CAVE),
    Entrance("Crown Spire", 12, 9, 5, 94, TOWER),
    Entrance("Dragon's Throat", 19, 8, 4, 71, CAVE),
    Entrance("Hermitage", 13, 8, 5, 143, WALLED),
]

# The roc's first perch and the lady's boat.
EYRIE = (41, 10, 6)
BOAT = (46, 2, 6)

OUTDOOR_STAMPS = [Stamp(e.area, e.col, e.row, e.pattern) for e in ENTRANCES]
OUTDOOR_STAMPS += [Stamp(*EYRIE, LANDING)]
ISLETS = [
    (64, 6, 3, ISLE_PINES), (29, 9, 4, ISLE_SAND), (24, 8, 3, ISLE_RUIN), (16, 10, 4, ISLE_TOWER),
    (8, 5, 4, ISLE_SAND), (57, 8, 3, ISLE_RUIN), (59, 10, 2, ISLE_PINES), (63, 8, 4, ISLE_TOWER),
    (44, 8, 4, ISLE_PINES), (7, 9, 3, ISLE_RUIN), (61, 10, 5, ISLE_SAND),
]
OUTDOOR_STAMPS += [
    Stamp(46, 3, 6, PIER_W),     # Gullhaven's west pier, where the lady's boat is moored
    Stamp(30, 8, 2, DOCK_N),     # Marrowgate's landing stage on the Narrows
    Stamp(56, 14, 5, LAND_E),    # Brindle strand
    Stamp(37, 9, 7, DOCK_E),     # the Isle of the Ward
    Stamp(43, 6, 7, DOCK_E),     # Harrowby harbour
    Stamp(9, 11, 7, DOCK_W),     # Rimeholt quay
    Stamp(22, 6, 6, DOCK_S),     # Pinecross quay
    Stamp(12, 13, 7, LANDING),   # the Crown Peaks: below the spire
    Stamp(19, 11, 3, LANDING),   # the Crown Peaks: by the Dragon's Throat
    Stamp(13, 4, 7, LANDING),    # the Crown Peaks: by the Hermitage
    Stamp(58, 7, 7, DOCK_S),     # Corrin quay
    Stamp(60, 7, 7, DOCK_S),     # the Drifting Bazaar's jetty
    Stamp(62, 6, 7, LAND_S),     # the pirates' cove
    Stamp(53, 8, 8, LAND_S),     # the shrine rock
    Stamp(31, 12, 6, LANDING),   # the Hidden Vale
    Stamp(47, 10, 8, LANDING),   # by Brindle
    Stamp(46, 14, 8, LANDING),   # by Gullhaven
    Stamp(42, 5, 7, LANDING),    # by Harrowby
    Stamp(50, 10, 6, LANDING),   # by Sandmere
    Stamp(51, 1, 6, LANDING),    # by the Sunken Temple
    Stamp(10, 2, 7, LANDING),    # by Rimeholt
    Stamp(22, 9, 3, LANDING),    # by Pinecross
    Stamp(14, 10, 3, LANDING),   # by the Frost Tower
    Stamp(38, 7, 3, LANDING),    # by Marrowgate
    Stamp(58, 11, 5, LANDING),   # on Corrin
]

# Roads, as waypoints; each leg runs first along the row, then along the column.
ROADS = [
    [(47, 8, 6), (47, 8, 8), (46, 12, 8), (46, 12, 5)],    # Brindle - Gullhaven
    [(47, 8, 8), (55, 8, 5), (55, 5, 5), (55, 5, 4)],      # Brindle - Mole Warren
    [(47, 8, 8), (47, 16, 8), (48, 8, 8), (40, 8, 5)],     # Brindle - Kingsbarrow
    [(39, 9, 7), (47, 9, 1), (47, 4, 1), (47, 4, 8)],      # Fernwick - Brindle road
    [(39, 9, 8), (38, 10, 8), (38, 10, 7)],                # Fernwick - Marrowgate
    [(30, 8, 3), (38, 7, 7), (38, 10, 7)],                 # the Narrows - Marrowgate
    [(46, 12, 8), (54, 11, 5)],                            # Gullhaven - the fen
    [(46, 8, 6), (46, 12, 6)],                             # the pier
    [(56, 13, 5), (56, 9, 5)],                             # Brindle strand
    [(37, 8, 7), (37, 4, 7), (37, 4, 5)],                  # Isle of the Ward
    [(43, 3, 6), (43, 3, 7), (43, 5, 7)],                  # Harrowby harbour
    [(43, 3, 7), (41, 10, 7), (41, 10, 6)],                # Harrowby - the Eyrie
    [(42, 10, 7), (26, 10, 7), (26, 5, 7), (26, 5, 3)],    # Harrowby - Smugglers' Cave
    [(42, 8, 7), (50, 8, 6), (50, 4, 6)],                  # the Red Pass - Sandmere
    [(50, 8, 6), (51, 3, 6), (51, 3, 5)],                  # Sandmere - Sunken Temple
    [(9, 12, 7), (9, 14, 7)],                              # Rimeholt quay
    [(9, 14, 7), (10, 10, 7), (2, 10, 6), (3, 8, 6)],      # Rimeholt - Rime Cave
    [(3, 8, 6), (3, 12, 6), (3, 12, 8), (6, 10, 8), (14, 10, 6), (14, 8, 6)],  # Rime Cave - Frost Tower
    [(14, 8, 6), (14, 6, 8), (22, 9, 2), (22, 9, 5), (22, 6, 5)],  # Frost Tower - Pinecross
    [(58, 8, 5), (58, 8, 6), (58, 7, 6)],                  # Corrin quay
    [(60, 9, 5), (60, 9, 6), (60, 7, 6)],                  # the Bazaar jetty
    [(62, 6, 4), (62, 6, 6)],                              # the pirates' cove
    [(53, 7, 5), (53, 7, 7), (53, 8, 7)],                  # the shrine rock
    [(31, 6, 5), (31, 9, 5), (31, 9, 6), (32, 4, 6)],      # the Vale stair - Skyhold
    [(12, 9, 6), (12, 9, 7), (13, 8, 7), (13, 8, 6)],      # the Crown Spire - the Hermitage
    [(12, 9, 6), (11, 11, 6), (19, 11, 5), (19, 8, 5)],    # the Crown Spire - the Dragon's Throat
]
