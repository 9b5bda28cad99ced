"""Drawing shared by the icon, the banner and the sample sheets: the ink
colours, the URW fonts and an engraved-style compass rose (drawn at four
times the final size, as the icon and the banner are)."""

import math

from PIL import ImageDraw

INK = (88, 62, 36, 255)
ROSE_DARK = (150, 30, 36, 255)
ROSE_LIGHT = (255, 250, 236, 255)
FONTS = "/usr/share/fonts/opentype/urw-base35/"


def star(cx, cy, points, outer, inner, turn=0.0):
    corners = []
    for k in range(2 * points):
        radius = outer if k % 2 == 0 else inner
        angle = turn + math.pi * k / points
        corners.append((cx + radius * math.sin(angle), cy - radius * math.cos(angle)))
    return corners


def compass_rose(image, cx, cy, radius):
    draw = ImageDraw.Draw(image)
    ring = radius * 0.78
    draw.ellipse([cx - ring, cy - ring, cx + ring, cy + ring],
                 fill=ROSE_LIGHT, outline=ROSE_DARK, width=4)
    draw.polygon(star(cx, cy, 4, radius * 0.72, radius * 0.2, math.pi / 4), fill=INK)
    main = star(cx, cy, 4, radius, radius * 0.24)
    draw.polygon(main, fill=ROSE_DARK, outline=INK, width=2)
    # The north point, half light and half dark like an engraved rose.
    draw.polygon([main[0], main[1], (cx, cy)], fill=ROSE_LIGHT, outline=INK, width=2)
    draw.ellipse([cx - 5, cy - 5, cx + 5, cy + 5], fill=INK)
