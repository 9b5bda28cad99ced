"""Glyphs of the sheet buttons: each sheet's area of one coastline map.

Usage: glyphs.py OUTDIR

One map covers the grid box and one band beyond each of its edges, so that
every cell of the sheet grid is one band of it: BAND_WIDTH x BAND_HEIGHT
pixels, row 1 at the top (north), column 1 at the left (west).  Each button's
glyph is cut out of its cell; a glyph smaller than the band is taken from
the side of the cell that the button stands against.  Writes OUTDIR/s<N>.bmp
(24-bit, uncompressed) for every button and OUTDIR/mosaic.png, the glyphs
laid out at their buttons' places on the page, to check the whole by eye.
"""

import sys
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

import gmtmap

LAT_MINI, LAT_MAXI = 42.4833333, 50.8
LONG_MINI, LONG_MAXI = -4.483333, 8.1759302
LAT_BANDS, LONG_BANDS = 19, 12
LAT_STEP = (LAT_MAXI - LAT_MINI) / LAT_BANDS
LONG_STEP = (LONG_MAXI - LONG_MINI) / LONG_BANDS

PAGE_SIZE = (734, 523)
PAGE_COLOUR = (0xF3, 0xE8, 0xD3)


@dataclass
class Button:
    sheet: int
    row: int
    column: int
    left: int
    top: int
    width: int
    height: int
    glyph_width: int
    glyph_height: int
    images: int


class Layout:
    """The geometry file: cell formula, band size, grid and buttons."""

    def __init__(self, path):
        grid = []
        listed = {}
        gaps = set()
        for line in Path(path).read_text().splitlines():
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            key, values = words[0], words[1:]
            if key == "cell":
                self.cell_formula = [int(v) for v in values]
            elif key == "band":
                self.band_width, self.band_height = (int(v) for v in values)
            elif key == "grid":
                grid.append([None if v == "." else int(v) for v in values])
            elif key == "gap":
                gaps.update(int(v) for v in values)
            elif key == "button":
                numbers = [int(v) for v in values]
                listed[numbers[0]] = numbers[1:]
            else:
                raise ValueError(f"{path}: unknown line {line!r}")
        self.rows, self.columns = len(grid), len(grid[0])
        self.buttons = []
        for r, cells in enumerate(grid, start=1):
            for c, sheet in enumerate(cells, start=1):
                if sheet is None or sheet in gaps:
                    continue
                left, top, width, height = self.cell(r, c)
                rect = listed.pop(sheet, [left, top, width, height,
                                          self.band_width, self.band_height, 1])
                self.buttons.append(Button(sheet, r, c, *rect))
        if listed:
            raise ValueError(f"{path}: buttons outside the grid: {sorted(listed)}")

    def cell(self, row, column):
        left_step, left_base, top_step, top_base, width, height = self.cell_formula
        return (left_step * column + left_base, top_step * row + top_base,
                width, height)

    def image_origin(self, b):
        """Map pixel of the top-left corner of the button's first image.

        The image lies against the cell edges that the button touches: the
        west or east edge, the top or bottom edge.  A full-height glyph
        starts at the top of the band, even one that is taller than it.
        """
        left, top, width, height = self.cell(b.row, b.column)
        image_width = b.glyph_width // b.images
        x = (b.column - 1) * self.band_width
        y = (b.row - 1) * self.band_height
        if b.left == left:  # the west edge, or the full width
            pass
        elif b.left + b.width == left + width:
            x += self.band_width - image_width
        else:
            raise ValueError(f"button {b.sheet} touches neither side of its cell")
        if b.height == height or b.top == top:  # full height, or the top edge
            pass
        elif b.top + b.height == top + height:
            y += self.band_height - b.glyph_height
        else:
            raise ValueError(f"button {b.sheet} touches neither end of its cell")
        return x, y


def cell_area(row, column):
    """West, east, south and north of a cell of the sheet grid, in degrees.

    Rows 2 to 20 and columns 2 to 13 are the bands of the box; row 1 and
    column 1 are the bands beyond its north and west edges, and so on.
    """
    north = LAT_MINI + LAT_STEP * (LAT_BANDS + 2 - row)
    west = LONG_MINI + LONG_STEP * (column - 2)
    return west, west + LONG_STEP, north - LAT_STEP, north


def render_map(layout):
    west, _, _, north = cell_area(1, 1)
    _, east, south, _ = cell_area(layout.rows, layout.columns)
    return gmtmap.render(west, east, south, north,
                         layout.columns * layout.band_width,
                         layout.rows * layout.band_height)


def scaled(image, factor):
    return image.point(lambda v: round(v * factor))


def button_states(image):
    """Up, disabled, being pressed and held pressed, in that order."""
    grey = image.convert("L").point(lambda v: 128 + v // 2).convert("RGB")
    return [image, grey, scaled(image, 0.70), scaled(image, 0.84)]


def cut_glyph(layout, picture, b):
    x, y = layout.image_origin(b)
    image_width = b.glyph_width // b.images
    image = picture.crop((x, y, x + image_width, y + b.glyph_height))
    if b.images == 1:
        return image, image
    states = button_states(image)
    if len(states) != b.images:
        raise ValueError(f"button {b.sheet}: {b.images} images, {len(states)} states")
    glyph = Image.new("RGB", (b.glyph_width, b.glyph_height))
    for i, state in enumerate(states):
        glyph.paste(state, (i * image_width, 0))
    return glyph, image


def main(outdir):
    outdir = Path(outdir)
    outdir.mkdir(parents=True, exist_ok=True)
    layout = Layout(Path(__file__).with_name("sheet-buttons.txt"))
    picture = render_map(layout)
    page = Image.new("RGB", PAGE_SIZE, PAGE_COLOUR)
    for b in layout.buttons:
        glyph, face = cut_glyph(layout, picture, b)
        glyph.save(outdir / f"s{b.sheet}.bmp", "BMP")
        # The button face centres its glyph.
        page.paste(face, (b.left + (b.width - face.width + 1) // 2,
                          b.top + (b.height - face.height + 1) // 2))
    page.save(outdir / "mosaic.png", optimize=True)
    print(f"{len(layout.buttons)} glyphs written to {outdir}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: glyphs.py OUTDIR")
    main(sys.argv[1])
