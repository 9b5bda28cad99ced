"""Banner of the map-folder page, advertising Quendralscope.

Usage: banner.py OUT.jpg

468 x 60, drawn at SCALE times that size and scaled down: a framed inset of
the coastline map (Brittany and the Channel), the program's name and a line
of French, inside a graduated border as on an old map.  Saved as a baseline
(not progressive) JPEG, which any libjpeg decoder reads.
"""

import sys

from PIL import Image, ImageDraw, ImageFont

import gmtmap
from ornaments import FONTS, INK, ROSE_DARK, compass_rose

WIDTH, HEIGHT = 468, 60
SCALE = 4

PAPER = (245, 234, 204)
TITLE = "Quendralscope"
LINE = "Cartes de Quendral BNF/Gallica : téléchargez-les avec Quendralscope"

# Final pixels: the map inset and the left edge of the text.
MAP_BOX = (7, 7, 105, 53)
TEXT_LEFT = 116


def px(v):
    return v * SCALE


def graduated_border(draw):
    """Outer and inner rules with alternate dark and light dashes between."""
    w, h = px(WIDTH), px(HEIGHT)
    outer, inner, dash = 0, px(3), px(12)
    for x in range(0, w, 2 * dash):
        draw.rectangle([x, outer, x + dash - 1, inner], fill=INK)
        draw.rectangle([x + dash, h - inner, x + 2 * dash - 1, h - 1], fill=INK)
    for y in range(0, h, 2 * dash):
        draw.rectangle([outer, y + dash, inner, y + 2 * dash - 1], fill=INK)
        draw.rectangle([w - inner, y, w - 1, y + dash - 1], fill=INK)
    draw.rectangle([0, 0, w - 1, h - 1], outline=INK, width=px(1))
    draw.rectangle([inner, inner, w - 1 - inner, h - 1 - inner], outline=INK, width=px(1))


def map_inset(banner):
    left, top, right, bottom = (px(v) for v in MAP_BOX)
    inset = gmtmap.render(-5.3, 2.9, 47.2, 49.75, right - left, bottom - top,
                          line_scale=SCALE)
    banner.paste(inset, (left, top))
    ImageDraw.Draw(banner).rectangle([left - px(1), top - px(1), right, bottom],
                                     outline=INK, width=px(1))


def draw_banner():
    banner = Image.new("RGB", (px(WIDTH), px(HEIGHT)), PAPER)
    draw = ImageDraw.Draw(banner)
    graduated_border(draw)
    map_inset(banner)
    title = ImageFont.truetype(FONTS + "P052-BoldItalic.otf", px(32))
    line = ImageFont.truetype(FONTS + "P052-Italic.otf", px(12))
    # A light offset copy under the name, like a printed title on paper.
    draw.text((px(TEXT_LEFT) + 4, px(4) + 4), TITLE, font=title, fill=(255, 250, 236))
    draw.text((px(TEXT_LEFT), px(4)), TITLE, font=title, fill=ROSE_DARK)
    draw.line([px(TEXT_LEFT), px(39), px(TEXT_LEFT) + title.getlength(TITLE), px(39)],
              fill=INK, width=px(1))
    draw.text((px(TEXT_LEFT), px(41)), LINE, font=line, fill=INK)
    compass_rose(banner, px(434), px(22), px(16))
    return banner.resize((WIDTH, HEIGHT), Image.LANCZOS)


def main(path):
    draw_banner().save(path, "JPEG", quality=92, progressive=False, optimize=False)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: banner.py OUT.jpg")
    main(sys.argv[1])
