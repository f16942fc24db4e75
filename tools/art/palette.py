"""One palette and one outline style for every picture of the game.

The world is a picture book whose colours are dying: cut paper and ink on cream paper,
faded sepia, dusty rose, grey-teal, old gold and washed lilac. Only paint is vivid.
Pictures the game tints are drawn in light neutral tones, so the tint gives the colour.
Each colour comes as (fill, shade, highlight): one shade tone, at most one highlight.
"""


def rgb(r, g, b):
    """A colour from 0..1 channels, as an SVG hex string."""
    return "#%02x%02x%02x" % tuple(round(max(0.0, min(1.0, c)) * 255) for c in (r, g, b))


PAPER = rgb(0.93, 0.91, 0.87)
INK = rgb(0.16, 0.14, 0.16)
# The margin left round a cut-out figure: lighter than the page so it lifts off it.
RIM = "#fbf8f1"
INK_SOFT = "#5c5258"

# Faded world tones: (fill, shade, highlight).
SEPIA = ("#c09a76", "#9c7a5c", "#dcc2a4")
ROSE = ("#d9a3a0", "#b98482", "#f0cdc8")
TEAL = ("#93b1ad", "#71908d", "#bcd3cf")
GOLD = ("#d4b472", "#b0904f", "#eedaa6")
LILAC = ("#b9a9cb", "#9787ab", "#d9cfe4")
CREAM = ("#f4eee2", "#d8cdb9", "#ffffff")
SKIN = ("#f4dccb", "#deb8a2", "#fff1e6")
HAIR = ("#a77d5a", "#86603f", "#c7a07c")
SILVER = ("#c9cfd2", "#9aa4aa", "#f1f5f6")
GLASS = ("#dce6ea", "#b7c7cf", "#ffffff")
WOOD = ("#a98463", "#86664b", "#c9a988")
CARAMEL = ("#cf9150", "#a86d35", "#f3cf97")
VOID = ("#2b2331", "#1d1722", "#4a3d56")

# Light neutral for tinted pictures: the game's tint multiplies these.
NEUTRAL = ("#f4f3f1", "#c9c6c4", "#ffffff")

# Paint, the only vivid colours of the book (the display colours of the three paints).
PAINT_RED = (rgb(1.0, 0.3, 0.32), rgb(0.8, 0.18, 0.22), "#ffb3b1")
PAINT_YELLOW = (rgb(0.96, 0.93, 0.16), rgb(0.82, 0.72, 0.08), "#fffbc2")
PAINT_BLUE = (rgb(0.22, 0.58, 1.0), rgb(0.13, 0.4, 0.8), "#b3d6ff")
FIRE = ("#ff7a33", "#e24b26", "#ffe07a")

# Outline style, as fractions of the figure's height: the ink line and the paper rim
# outside it. MIN_INK_PX keeps tiny pictures outlined at the size they are drawn.
INK_FRAC = 0.03
RIM_FRAC = 0.022
MIN_INK_PX = 1.1
MIN_RIM_PX = 0.9
