"""Window icon: a folded map of France with a compass rose.

Usage: icon.py OUT.ico

Drawn at SCALE times 48 x 48 and scaled down, then stored as an icon file
holding exactly one image: a 48 x 48 BMP entry of 32 bits per pixel with
its alpha channel (and the 1-bit mask that older readers use).
"""

import struct
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import gmtmap
from ornaments import INK, compass_rose

SIZE = 48
SCALE = 4
BIG = SIZE * SCALE

# The sheet, folded in three: x of the folds, and the top of each fold,
# alternately low and high so that the middle panel leans back.
FOLDS_X = [22, 72, 122, 172]
FOLDS_TOP = [36, 22, 36, 22]
SHEET_HEIGHT = 126
PANEL_LIGHT = [1.04, 0.80, 1.00]


def flat_map():
    """France, between the Channel and the Mediterranean, as one flat sheet."""
    width = FOLDS_X[-1] - FOLDS_X[0]
    return gmtmap.render(-5.6, 9.6, 41.9, 51.4, width, SHEET_HEIGHT,
                         line_scale=3.0)


def fold(sheet):
    """Each panel of the flat sheet sheared onto its slanted place."""
    folded = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
    for i, light in enumerate(PANEL_LIGHT):
        x0, x1 = FOLDS_X[i], FOLDS_X[i + 1]
        y0, y1 = FOLDS_TOP[i], FOLDS_TOP[i + 1]
        slope = (y1 - y0) / (x1 - x0)
        strip = sheet.crop((x0 - FOLDS_X[0], 0, x1 - FOLDS_X[0], SHEET_HEIGHT))
        strip = strip.point(lambda v: min(255, round(v * light))).convert("RGBA")
        # Output (x, y) shows strip pixel (x - x0, y - y0 - slope * (x - x0)).
        sheared = strip.transform(
            (BIG, BIG), Image.AFFINE,
            (1, 0, -x0, -slope, 1, slope * x0 - y0), Image.BICUBIC)
        panel = [(x0, y0), (x1, y1), (x1, y1 + SHEET_HEIGHT), (x0, y0 + SHEET_HEIGHT)]
        mask = Image.new("L", (BIG, BIG), 0)
        ImageDraw.Draw(mask).polygon(panel, fill=255)
        folded.paste(sheared, (0, 0), mask)
    outline = [(x, y) for x, y in zip(FOLDS_X, FOLDS_TOP)]
    outline += [(x, y + SHEET_HEIGHT) for x, y in reversed(list(zip(FOLDS_X, FOLDS_TOP)))]
    draw = ImageDraw.Draw(folded)
    draw.polygon(outline, outline=INK, width=5)
    for x, y in zip(FOLDS_X[1:-1], FOLDS_TOP[1:-1]):
        draw.line([(x, y), (x, y + SHEET_HEIGHT)], fill=INK, width=3)
    return folded


def drop_shadow(image, dx, dy, blur, strength):
    alpha = image.getchannel("A").filter(ImageFilter.GaussianBlur(blur))
    alpha = alpha.point(lambda v: round(v * strength))
    shadow = Image.new("RGBA", image.size, (40, 28, 16, 0))
    shadow.putalpha(ImageChops.offset(alpha, dx, dy))
    return Image.alpha_composite(shadow, image)


def draw_icon():
    image = fold(flat_map())
    compass_rose(image, 146, 146, 40)
    image = drop_shadow(image, 5, 6, 5, 0.45)
    return image.resize((SIZE, SIZE), Image.LANCZOS)


def ico_bytes(image):
    """An icon file with one 32-bit BMP entry: header, BGRA rows, AND mask."""
    width, height = image.size
    pixels = image.load()
    xor = bytearray()
    mask = bytearray()
    mask_stride = (width + 31) // 32 * 4
    for y in reversed(range(height)):
        bits = bytearray(mask_stride)
        for x in range(width):
            r, g, b, a = pixels[x, y]
            if a == 0:
                r = g = b = 0
                bits[x // 8] |= 0x80 >> (x % 8)
            xor += bytes((b, g, r, a))
        mask += bits
    info = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0,
                       len(xor) + len(mask), 0, 0, 0, 0)
    body = info + xor + mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32,
                        len(body), 6 + 16)
    return header + entry + body


def main(path):
    with open(path, "wb") as out:
        out.write(ico_bytes(draw_icon()))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: icon.py OUT.ico")
    main(sys.argv[1])
