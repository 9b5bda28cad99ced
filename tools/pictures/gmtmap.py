"""Coastline map rendering with GMT, shared by the glyph and banner generators.

A region is drawn in plate carree (longitude and latitude each on a linear
axis, with their own scales) at OVERSAMPLE times the requested pixel size and
scaled down, which gives smooth coastlines and thin lines a few grey levels
wide instead of jagged one-pixel steps.  Data: GSHHG at intermediate
resolution, as shipped in Debian's gmt-gshhg-low, or at high resolution
(gmt-gshhg-high) for maps of a few hundred metres to the pixel.
"""

import subprocess
import tempfile
from pathlib import Path

from PIL import Image

OVERSAMPLE = 4
# One output pixel is 1/100 inch on the GMT page, so 0.72 point.
POINTS_PER_PIXEL = 0.72

LAND = (226, 205, 152)      # parchment
SEA = (184, 214, 232)       # pale blue
COAST = (96, 72, 44)
BORDER = (160, 48, 72)
RIVER = (40, 100, 184)


def _pen(width_px, rgb, style=""):
    r, g, b = rgb
    return f"{width_px * POINTS_PER_PIXEL:.3f}p,{r}/{g}/{b}{style}"


def _fill(rgb):
    return "{}/{}/{}".format(*rgb)


def render(west, east, south, north, width, height, line_scale=1.0, resolution="i"):
    """Return the region as an RGB image of width x height pixels.

    Pixel column x covers longitudes west + x * (east - west) / width onwards,
    pixel row y latitudes from north - y * (north - south) / height downwards.
    line_scale widens every line (1 suits the 32-pixel-per-band glyphs);
    resolution is GMT's letter for the data set, "i" or "h".
    """
    dpi = 100 * OVERSAMPLE
    media = f"{width / 100}ix{height / 100}i"
    region = f"{west:.9f}/{east:.9f}/{south:.9f}/{north:.9f}"
    with tempfile.TemporaryDirectory() as tmp:
        ps = Path(tmp) / "map.ps"
        with open(ps, "wb") as out:
            subprocess.run(
                ["gmt", "pscoast", "-R" + region,
                 f"-JX{width / 100}i/{height / 100}i", "-X0", "-Y0", "-P",
                 "-D" + resolution, "-A2", "-Ve",
                 "-G" + _fill(LAND), "-S" + _fill(SEA), "-C" + _fill(SEA),
                 "-W1/" + _pen(0.9 * line_scale, COAST),
                 "-W2/" + _pen(0.6 * line_scale, COAST),
                 "-N1/" + _pen(0.8 * line_scale, BORDER),
                 "-I1/" + _pen(0.8 * line_scale, RIVER),
                 "-I2/" + _pen(0.6 * line_scale, RIVER),
                 "--PS_MEDIA=" + media],
                stdout=out, cwd=tmp, check=True)
        subprocess.run(["gmt", "psconvert", str(ps), f"-E{dpi}", "-Tg"],
                       cwd=tmp, check=True)
        with Image.open(Path(tmp) / "map.png") as big:
            big = big.convert("RGB")
            if big.size != (width * OVERSAMPLE, height * OVERSAMPLE):
                raise RuntimeError(f"GMT page came out {big.size}")
            return big.resize((width, height), Image.LANCZOS)
