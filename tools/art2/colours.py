"""Named colour ramps of the game's palette, each from dark to light.

The palette has three brightness levels per hue (about 20, 34 and 63 of 63)
in three saturations, a sixteen-step grey ramp and the classic sixteen; the
ramps below walk through those so that shading stays in one hue family.
"""

# Greys and metals.
GREY = [17, 19, 21, 23, 25, 27, 29, 31]
STEEL = [18, 20, 23, 26, 29, 31]
IRON = [17, 19, 21, 23, 25, 27]
STEEL_BLUE = [200, 128, 150, 175, 151, 103]
BONE = [212, 164, 140, 92, 31]
STONE = [224, 152, 8, 175, 24, 27]
WARM_STONE = [233, 161, 162, 163, 91]

# Skin.
SKIN = [209, 137, 65, 66, 90]
TAN = [186, 114, 137, 65, 66]
DARK_SKIN = [185, 186, 114, 6, 137]
PALE = [232, 160, 88, 89, 31]
GREEN_SKIN = [192, 120, 144, 72, 96]
OLIVE_SKIN = [213, 141, 165, 69, 93]
GREY_SKIN = [224, 152, 175, 103, 31]
BLUE_SKIN = [222, 150, 78, 102, 31]

# Hair.
HAIR_BROWN = [186, 114, 6, 138]
HAIR_DARK = [17, 186, 210, 114]
HAIR_BLACK = [17, 18, 19, 21, 23]
HAIR_BLOND = [187, 115, 43, 67, 91]
HAIR_RED = [184, 112, 41, 42]
HAIR_WHITE = [23, 26, 29, 31]
HAIR_GREY = [20, 22, 25, 28, 30]
HAIR_AUBURN = [185, 113, 41, 65]

# Cloth and leather.
RED = [184, 112, 4, 40, 12]
CRIMSON = [183, 111, 39, 12, 63]
ORANGE = [185, 113, 41, 42, 66]
YELLOW = [188, 116, 44, 68, 92]
GREEN = [192, 120, 2, 144, 143, 72]
FOREST = [216, 192, 144, 120, 2, 48]
OLIVE = [213, 189, 141, 117, 45, 69]
TEAL = [196, 124, 148, 3, 172, 76]
BLUE = [104, 1, 32, 9, 56]
NAVY = [200, 104, 128, 1, 9]
SKY_BLUE = [198, 126, 54, 78, 102]
PURPLE = [180, 108, 5, 36, 13, 60]
PLUM = [180, 204, 132, 156, 133, 61]
VIOLET = [178, 106, 34, 58, 82]
BROWN = [186, 114, 6, 138, 66]
LEATHER = [210, 186, 114, 6, 138]
WOOD = [186, 210, 114, 138, 162, 66]
CREAM = [235, 163, 91, 92, 31]
WHITE_CLOTH = [24, 27, 29, 30, 31]
GOLD = [187, 115, 43, 44, 68]
COPPER = [185, 113, 41, 42, 66, 90]
PINK = [182, 110, 38, 62, 86]
BLACK_CLOTH = [17, 18, 200, 224, 152]

# Light and magic.
FIRE = [112, 40, 42, 43, 44, 68, 31]
ICE = [198, 126, 54, 79, 102, 31]
GLOW_GREEN = [120, 48, 10, 72, 96, 31]
GLOW_VIOLET = [108, 36, 13, 60, 84, 31]
