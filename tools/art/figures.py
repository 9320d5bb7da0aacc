"""Figures of 17 x 17 pixels: the walker in its three looks, the townspeople,
the flyer and the boat.

A figure is drawn from a template: rows of role letters, turned into palette
indices by a colour scheme. One template serves every look that shares its
shape; the walk is two frames that differ in the legs. Colour 0 is
transparent, and outlines use the grey-ramp black.

Role letters:
  .  transparent        o  outline (black)
  s S  skin, its shade  e  eye
  h k j  hair: mid, shade, light
  c C L  main garment (cloak, dress, robe): mid, shade, light
  t T u  second garment (tunic, armour): mid, shade, light
  p P  legs: mid, shade    b B  boots: mid, light
  w W m  metal: light, dark, mid    g  gold    r  gem or accent
  x X  wood of a staff or spear: mid, dark
"""

from canvas import BLACK, CLEAR, Bright, Canvas, Dark, Grey, Medium

SIZE = 17

SKIN = {"s": Bright(10, 2), "S": Bright(9, 1), "e": BLACK, "o": BLACK}
METAL = {"w": Grey(14), "W": Grey(7), "m": Grey(10), "g": Bright(11), "x": Medium(10), "X": Dark(10)}

SCHEMES = {
    # The first hero: a swordsman in a red cloak over steel-blue mail.
    "swordsman": dict(SKIN, **METAL, **{
        "h": Medium(10), "k": Dark(10), "j": Medium(10, 1),
        "c": 4, "C": Dark(8), "L": 12,
        "t": Medium(22, 1), "T": Dark(22, 1), "u": Grey(11),
        "p": Dark(10, 1), "P": Dark(10), "b": Grey(4), "B": Grey(7), "r": 12,
    }),
    # The second hero: a warrior woman in green with golden hair.
    "warrior": dict(SKIN, **METAL, **{
        "h": Bright(11), "k": Medium(11), "j": Bright(12, 1),
        "c": 2, "C": Dark(16), "L": Bright(16, 1),
        "t": Medium(16), "T": Dark(16), "u": Bright(15, 1),
        "p": Medium(10), "P": Dark(10), "b": Dark(10), "B": Medium(10), "r": Bright(20),
    }),
    # The third hero: a mage in a blue robe and pointed hat, with a staff.
    "mage": dict(SKIN, **METAL, **{
        "h": Grey(13), "k": Grey(9), "j": Grey(15),
        "c": 1, "C": Dark(23), "L": 9,
        "t": 1, "T": Dark(23), "u": 9,
        "p": Dark(23), "P": Dark(23), "b": Dark(10), "B": Medium(10), "r": Bright(20),
    }),
    # Townspeople.
    "man": dict(SKIN, **METAL, **{
        "h": Dark(10), "k": Dark(10, 1), "j": Medium(10),
        "c": Medium(10), "C": Dark(10), "L": Medium(10, 1),
        "t": Medium(0, 1), "T": Dark(0, 1), "u": Bright(0, 2),
        "p": Dark(10, 1), "P": Dark(10), "b": Dark(10), "B": Medium(10), "r": 4,
    }),
    "woman": dict(SKIN, **METAL, **{
        "h": Medium(10), "k": Dark(10), "j": Bright(10, 1),
        "c": Medium(6), "C": Dark(6), "L": Bright(6, 1),
        "t": Bright(11, 2), "T": Medium(11, 2), "u": Grey(15),
        "p": Medium(6), "P": Dark(6), "b": Dark(10), "B": Medium(10), "r": Bright(12),
    }),
    "guard": dict(SKIN, **METAL, **{
        "h": Dark(10), "k": Dark(10), "j": Medium(10),
        "c": Medium(0), "C": Dark(0, 1), "L": 9,
        "t": Grey(10), "T": Grey(6), "u": Grey(13),
        "p": Dark(0, 1), "P": Dark(23), "b": Grey(4), "B": Grey(7), "r": 12,
    }),
}

# ------------------------------------------------------------------ templates
# Each template is 17 rows of 17 role letters. Facing down and up share the
# legs below; facing left is drawn, facing right is its mirror image.

SWORDSMAN_DOWN = [
    ".................",
    "......ooooo......",
    ".....ohhjhho.....",
    "....ohjhhhhko....",
    "....ohsssssko....",
    "....ossesesSo....",
    "....osssssSSo....",
    "..occoosssoocco..",
    "..oLcuuttttTcCo..",
    "..oLutttttTTTCo..",
    "..ocssttttTSSCo..",
    "..ocoobbgbboCCo..",
    "..occottttToCCo..",
]

SWORDSMAN_UP = [
    ".................",
    "......ooooo......",
    ".....ohhjhho.....",
    "....ohjhhhhko....",
    "....ohhhhhhko....",
    "....ohhhhhkko....",
    "....oshhhhkso....",
    "..occoosssoocco..",
    "..oLLcccccccCCo..",
    "..oLLccwcccCCCo..",
    "..osLccWccccCso..",
    "..oLLccWcccCCCo..",
    "..oLccccccCCCCo..",
]

SWORDSMAN_LEFT = [
    ".................",
    "......ooooo......",
    ".....ohjhhho.....",
    "....ohjhhhhko....",
    "....ossshhhko....",
    "....osesshhko....",
    "...ossssSkkko....",
    "....oosssooccco..",
    "....outttTcLcCo..",
    "...oouttttcLcCCo.",
    "..owoSstttcLccCo.",
    ".owoobbgbbocLcCo.",
    "owo.otttTTocccCo.",
]

WARRIOR_DOWN = [
    ".................",
    "......ooooo......",
    ".....ohjjhho.....",
    "....ohjhhhhko....",
    "....ohsssssko....",
    "...ohsesesShko...",
    "...ohsssssSkko...",
    "...okoosssookko..",
    "..owmuttttTTmWo..",
    "..oouttttttToo...",
    "..osotttttTTso...",
    "..o.obbgbbbo.....",
    ".....occcccCo....",
]

WARRIOR_UP = [
    ".................",
    "......ooooo......",
    ".....ohhjhho.....",
    "....ohjhhhhko....",
    "....ohhhhhhko....",
    "....ohhhhhhko....",
    "....okhhhhkko....",
    "...ooookhkoooo...",
    "..owmutkhktTmWo..",
    "..ooutthkTTToo...",
    "..osottkhtTTso...",
    "..o.obbbbbbo.....",
    ".....occcccCo....",
]

WARRIOR_LEFT = [
    ".................",
    "......ooooo......",
    ".....ojjhhho.....",
    "....ohjhhhhko....",
    "....osshhhhkko...",
    "....oseshhhkko...",
    "...ossssShhkko...",
    "....oosssokkkko..",
    "....owmtttTkko...",
    "...oouttttTTo....",
    "...osotttTTTo....",
    "....obbgbbbo.....",
    "....occcccCo.....",
]

MAGE_DOWN = [
    ".......o......ooo",
    "......oLo.....oro",
    ".....oLcco....oxo",
    "....oLcccCo...oxo",
    "..ooggggggggoooxo",
    "..oLccccccccCooxo",
    "....ossssssoo.oxo",
    "...oossesesSoooxo",
    "..oLcjjjjjjkcCsxo",
    "..oLcojjjjkoCCoxo",
    "..osccojjkoCCCoxo",
    "...oLccgcCCCo.oxo",
    "...oLcccccCCo.oxo",
]

MAGE_UP = [
    "ooo....o.........",
    "oro...oLo........",
    "oxo..oLcco.......",
    "oxo.oLcccCo......",
    "oxooggggggggoo...",
    "oxoLccccccccCo...",
    "oxo.ohhhhhhko....",
    "oxooohhhhhhkoo...",
    "oxsLLcccccccCCo..",
    "oxoLLccccccCCCo..",
    "oxoLLccccccCCso..",
    "oxoLLcccccCCCCo..",
    "oxooLccccCCCCo...",
]

MAGE_LEFT = [
    ".ooo......o......",
    ".oro.....oLo.....",
    ".oxo....oLcco....",
    ".oxo...oLcccCo...",
    ".oxoooggggggggoo.",
    ".oxooLcccccccCCo.",
    ".oxo.ossssshhko..",
    ".oxoosesshhhkko..",
    ".oxossjjjjjhkko..",
    ".oxoojjjjkkLcCo..",
    ".oxsojjkoLcccCo..",
    ".oxoLLcccccCCo...",
    ".oxoLcccccCCCo...",
]

# Legs, rows 13..16, for each facing and frame.
LEGS_FRONT = {
    0: [
        "..occoppoppocco..",
        "..ooooppobbooooo.",
        ".....obbooooo....",
        ".....oooo........",
    ],
    1: [
        "..occoppoppocco..",
        "..oooobboppoooo..",
        ".....oooobbo.....",
        "........oooo.....",
    ],
}

LEGS_SIDE = {
    0: [
        "....opppPocccCo..",
        "...oppo.oPPoCo...",
        "..obbo...obbo....",
        "..oooo...oooo....",
    ],
    1: [
        "....oppPPoccCo...",
        ".....oppPoCCo....",
        ".....obbbbo......",
        ".....oooooo......",
    ],
}

# The warrior's skirt and legs, and the mage's robe hem, replace the plain legs.
LEGS_SKIRT_FRONT = {
    0: [
        "....occccccCo....",
        ".....opoopPo.....",
        ".....obooobbo....",
        ".....ooo..ooo....",
    ],
    1: [
        "....occccccCo....",
        ".....opPoopo.....",
        "....obbooobo.....",
        "....ooo..ooo.....",
    ],
}

LEGS_SKIRT_SIDE = {
    0: [
        "....occccCo......",
        "...opPo.opo......",
        "..obbo..obbo.....",
        "..oooo..oooo.....",
    ],
    1: [
        "....occccCo......",
        ".....oppPo.......",
        ".....obbbbo......",
        ".....oooooo......",
    ],
}

ROBE_FRONT = {
    0: [
        "...oLcccccCCo.oxo",
        "..oLccccccCCCooxo",
        "..obboooooooo.oxo",
        "..oooo........oxo",
    ],
    1: [
        "...oLcccccCCo.oxo",
        "..oLccccccCCCooxo",
        "..oooooooobbo.oxo",
        ".........oooo.oxo",
    ],
}

# Seen from behind, the staff is in the other hand.
ROBE_BACK = {
    0: [
        "oxooLcccccCCo....",
        "oxoLccccccCCCo...",
        "oxobboooooooo....",
        "oxoooo...........",
    ],
    1: [
        "oxooLcccccCCo....",
        "oxoLccccccCCCo...",
        "oxoooooooobbo....",
        "oxo......oooo....",
    ],
}

ROBE_SIDE = {
    0: [
        ".oxoLcccccCCo....",
        ".oxoLccccccCCo...",
        ".oxbbooooobbo....",
        ".oxooo...oooo....",
    ],
    1: [
        ".oxoLcccccCCo....",
        ".oxoLcccccCCo....",
        ".oxoobbbooooo....",
        ".oxoooooooo......",
    ],
}

LOOKS = {
    29: ("swordsman", {0: SWORDSMAN_DOWN, 2: SWORDSMAN_UP, 4: SWORDSMAN_LEFT},
         {0: LEGS_FRONT, 2: LEGS_FRONT, 4: LEGS_SIDE}),
    37: ("warrior", {0: WARRIOR_DOWN, 2: WARRIOR_UP, 4: WARRIOR_LEFT},
         {0: LEGS_SKIRT_FRONT, 2: LEGS_SKIRT_FRONT, 4: LEGS_SKIRT_SIDE}),
    45: ("mage", {0: MAGE_DOWN, 2: MAGE_UP, 4: MAGE_LEFT},
         {0: ROBE_FRONT, 2: ROBE_BACK, 4: ROBE_SIDE}),
}


def Render(rows, scheme):
    if len(rows) != SIZE:
        raise ValueError("a figure needs %d rows, not %d" % (SIZE, len(rows)))
    canvas = Canvas(SIZE, SIZE)
    for y, row in enumerate(rows):
        if len(row) != SIZE:
            raise ValueError("row %d is %d wide: %r" % (y, len(row), row))
        for x, role in enumerate(row):
            canvas.pixels[y][x] = CLEAR if role == "." else scheme[role]
    return canvas


def Walker(look, facing, frame):
    name, bodies, legs = LOOKS[look]
    scheme = SCHEMES[name]
    side = 4 if facing in (4, 6) else facing
    canvas = Render(bodies[side] + legs[side][frame], scheme)
    return canvas.MirrorX() if facing == 6 else canvas


# ------------------------------------------------------------------ townspeople

MAN = [
    ".................",
    "......ooooo......",
    ".....ohhhhho.....",
    "....ohjhhhhko....",
    "....ohsssssko....",
    "....ossesesSo....",
    "....osssssSSo....",
    "...oooosssoooo...",
    "..oLuttttttTTCo..",
    "..oLttttttTTTCo..",
    "..osctttttTTCso..",
    "..oooobbgbbooo...",
    "....ocLcccCCo....",
    "....ocLcccCCo....",
    ".....opPopPo.....",
    ".....obboobbo....",
    ".....oooooooo....",
]

WOMAN = [
    ".................",
    "......ooooo......",
    ".....ohhjhho.....",
    "....ohjhhhhko....",
    "...ohhsssssko....",
    "...ohsesesSko....",
    "...ohssssSSkko...",
    "...okoossoookko..",
    "..ouuLccccCuuTo..",
    "..ouoLccccCCoTo..",
    "..os.LccccCCoso..",
    "....ogrgggggo....",
    "...oLcccccccCo...",
    "...oLcccccccCCo..",
    "..oLccccccccCCo..",
    "..oLcccccccCCCo..",
    "...ooooooooooo...",
]

GUARD = [
    "......ooooo......",
    ".....owmmmWo.....",
    "....owmmmmmWo..w.",
    "....ommmmmmWo.oWo",
    "....oWWWWWWWo.oxo",
    "....ossesesSo.oxo",
    "....osssssSSo.oxo",
    "...oouoosooTTooxo",
    "..omuLcccccCCTsxo",
    "..ouoLcccccCCooxo",
    "..osoLcccccCCo.xo",
    "..oo.ogggggoo..xo",
    "....otttttTTo..xo",
    "....opPpopPPo..xo",
    ".....oPPooPPo..xo",
    ".....obbooobbo.oo",
    ".....oooo.oooo...",
]


def Person(tile, rows, scheme):
    """Puts a townsperson over a copy of the paving tile."""
    figure = Render(rows, SCHEMES[scheme])
    tile.Blit(figure)
    return tile


# ------------------------------------------------------------------ riding

FLYER = [
    ".................",
    ".......ooo.......",
    "......owwwo......",
    "......owewgo.....",
    ".oo...owwwo...oo.",
    "ojjoo.ocjco.oojjo",
    "ojhhhoocjccoohhko",
    ".ojhhhhcjcchhhko.",
    ".ojhkhhcccchkhko.",
    "..ojkhkhcchkhko..",
    "..okokokcckokoko.",
    "...o.o.occo.o.o..",
    ".......occo......",
    "......ojcccko....",
    ".....ojkjkjko....",
    ".....oooooooo....",
    ".................",
]

FLYER_SCHEME = {
    "o": BLACK, "w": Grey(15), "e": BLACK, "g": Bright(11),
    "j": Medium(10, 1), "h": Medium(10), "k": Dark(10),
    "c": Medium(10), "C": Dark(10),
}


def Flyer():
    """A great eagle with its wings spread."""
    return Render(FLYER, FLYER_SCHEME)


BOAT = [
    ".................",
    "........o........",
    "........oo.......",
    "........owo......",
    "........owwo.....",
    "........owwwo....",
    "........owwwwo...",
    "........owwwwWo..",
    "........owwwWWWo.",
    "........oooooooo.",
    "..oooooooxoooooo.",
    ".ojjjjjjjjjjjjjo.",
    "..ohhhhhhhhhhhko.",
    "...ohhhhhhhhkko..",
    "....ooooooooooo..",
    ".................",
    ".................",
]

BOAT_SCHEME = {
    "o": BLACK, "w": Grey(15), "W": Grey(11), "x": Medium(10),
    "j": Medium(10, 1), "h": Medium(10), "k": Dark(10),
}


def Boat(water):
    """A small sailing boat painted over the deep-water tile, so that put
    over the sea it looks as if it floats on it."""
    canvas = water.Copy()
    canvas.wrap = False
    canvas.Blit(Render(BOAT, BOAT_SCHEME))
    return canvas
