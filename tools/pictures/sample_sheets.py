"""Sample map folder of the demo: a few sheets as the sister program leaves them.

Usage: sample_sheets.py MAPFOLDER

Each sheet is one map of the area of its cell on the sheet grid (the cells
of the glyphs), framed by a border graduated in minutes of arc, with a
graticule every five minutes and the sheet's title, so that a tile out of
place breaks a line at once.  The map is cut into tiles of TILE pixels, the
last column and row narrower where the map ends, and written as
MAPFOLDER/Lots-BNF/Lot<document>/F001/<level>-<column>-<row>.jpg.
"""

import math
import shutil
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

import gmtmap
from glyphs import Layout, cell_area
from ornaments import FONTS, INK, ROSE_DARK

TILE = 256

# Sheet, its document number in the catalogue, the level of its tiles and
# the map's width; a sheet's map is BAND_RATIO times as wide as it is high,
# as a glyph is.
SAMPLES = [
    (1, "1504", 3, 1024),    # Paris, the sheet of the demo's place
    (87, "1597", 3, 768),    # Lyon
    (124, "1635", 2, 512),   # Marseille
]
BAND_RATIO = 1.6

FRAME = 14          # border width, in pixels
GRATICULE = 5       # minutes of arc between two graticule lines
LABEL_ROOM = 48     # pixels left of the longitudes' labels, for the latitudes'
PAPER = (245, 234, 204)
GRID_INK = (176, 148, 104)


def minutes(low, high):
    """Whole minutes of arc from low to high degrees, as minute counts."""
    return range(math.ceil(low * 60), math.floor(high * 60) + 1)


def degrees_text(count):
    return f"{count // 60}\u00b0{count % 60:02d}'"


def draw_sheet(sheet, row, column, width):
    height = round(width / BAND_RATIO)
    west, east, south, north = cell_area(row, column)
    inner_w, inner_h = width - 2 * FRAME, height - 2 * FRAME
    picture = Image.new("RGB", (width, height), PAPER)
    picture.paste(gmtmap.render(west, east, south, north, inner_w, inner_h,
                                line_scale=2.5, resolution="h"), (FRAME, FRAME))
    draw = ImageDraw.Draw(picture)

    def x_of(longitude):
        return FRAME + (longitude - west) / (east - west) * inner_w

    def y_of(latitude):
        return FRAME + (north - latitude) / (north - south) * inner_h

    label = ImageFont.truetype(FONTS + "P052-Roman.otf", 12)
    # The graduation: dashes alternately dark and light from minute to minute.
    for count in minutes(west, east):
        x0, x1 = x_of(count / 60), min(x_of((count + 1) / 60), width - FRAME)
        if count % 2 == 0:
            draw.rectangle([x0, 3, x1, FRAME - 4], fill=INK)
            draw.rectangle([x0, height - FRAME + 3, x1, height - 4], fill=INK)
        if count % GRATICULE == 0:
            draw.line([x0, FRAME, x0, height - FRAME], fill=GRID_INK, width=1)
            text = degrees_text(count)
            # Clear of the latitudes' labels and of the right edge.
            if FRAME + LABEL_ROOM < x0 < width - FRAME - 3 - label.getlength(text):
                draw.text((x0 + 3, FRAME + 2), text, font=label, fill=INK)
    for count in minutes(south, north):
        y0, y1 = y_of(count / 60), max(y_of((count + 1) / 60), FRAME)
        if count % 2 == 0:
            draw.rectangle([3, y1, FRAME - 4, y0], fill=INK)
            draw.rectangle([width - FRAME + 3, y1, width - 4, y0], fill=INK)
        if count % GRATICULE == 0:
            draw.line([FRAME, y0, width - FRAME, y0], fill=GRID_INK, width=1)
            # Below the longitudes' labels.
            if y0 - 15 > FRAME + 16:
                draw.text((FRAME + 3, y0 - 15), degrees_text(count), font=label, fill=INK)
    draw.rectangle([FRAME - 1, FRAME - 1, width - FRAME, height - FRAME], outline=INK, width=1)
    draw.rectangle([0, 0, width - 1, height - 1], outline=INK, width=2)

    # The title in a cartouche at the top, in the middle.
    title = f"Carte de Quendral n\u00b0 {sheet}"
    font = ImageFont.truetype(FONTS + "P052-BoldItalic.otf", max(16, width // 32))
    left, top, right, bottom = draw.textbbox((0, 0), title, font=font)
    x = (width - (right - left)) // 2
    y = FRAME + 24
    pad = font.size // 2
    draw.rectangle([x - pad, y - pad // 2, x + right - left + pad, y + bottom + pad // 2],
                   fill=PAPER, outline=INK, width=2)
    draw.text((x - left, y), title, font=font, fill=ROSE_DARK)
    return picture


def write_tiles(picture, folder, level):
    folder.mkdir(parents=True)
    width, height = picture.size
    for r in range(math.ceil(height / TILE)):
        for c in range(math.ceil(width / TILE)):
            box = (c * TILE, r * TILE, min((c + 1) * TILE, width), min((r + 1) * TILE, height))
            picture.crop(box).save(folder / f"{level}-{c}-{r}.jpg", "JPEG", quality=80,
                                   optimize=True, progressive=False)


def main(map_folder):
    lots = Path(map_folder) / "Lots-BNF"
    shutil.rmtree(lots, ignore_errors=True)
    cells = {b.sheet: (b.row, b.column)
             for b in Layout(Path(__file__).with_name("sheet-buttons.txt")).buttons}
    for sheet, document, level, width in SAMPLES:
        picture = draw_sheet(sheet, *cells[sheet], width)
        write_tiles(picture, lots / f"Lot{document}" / "F001", level)
    print(f"{len(SAMPLES)} sample sheets written to {lots}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: sample_sheets.py MAPFOLDER")
    main(sys.argv[1])
