#!/bin/sh
# Regenerates the pictures under res/: the 181 sheet-button glyphs with their
# check mosaic, the window icon and the banner; and the demo's sample map
# folder, tools/demo-host/sample-maps.  The results are committed, so the
# build and the demo never run this; run it after changing a generator or
# sheet-buttons.txt, look at the pictures, and commit them.
# Installs the Debian packages it needs when they are missing (needs root).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
res=$root/res

missing=
for pkg in gmt gmt-gshhg-low gmt-gshhg-high ghostscript python3-pil fonts-urw-base35; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing="$missing $pkg"
    fi
done
if [ -n "$missing" ]; then
    apt-get update
    # shellcheck disable=SC2086  # one word per package
    apt-get install -y $missing
fi

# Debian's own interpreter, the one python3-pil belongs to.
python=/usr/bin/python3
export PYTHONDONTWRITEBYTECODE=1  # leave no caches beside the generators
mkdir -p "$res/glyphs" "$res/icon" "$res/banner"
"$python" "$here/glyphs.py" "$res/glyphs"
"$python" "$here/icon.py" "$res/icon/quendral.ico"
"$python" "$here/banner.py" "$res/banner/banner.jpg"
"$python" "$here/sample_sheets.py" "$root/tools/demo-host/sample-maps"
