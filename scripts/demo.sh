#!/usr/bin/env bash
# The main job: builds the library and opens its window under Wine on a
# sample map folder, with a sample place of the host in the registry. With
# no display, it runs in Xvfb and saves a screenshot of each page instead,
# then one of the tile page that the window wrote, drawn by Chromium: Wine's
# browser control has no HTML engine here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh
scripts/build-libjpeg-mingw.sh build/deps/mingw
cmake --preset win32
cmake --build --preset win32 --target demo_host

build=$root/build/win32
scripts/make-sample-maps.sh "$build/sample-maps"
headless=
[ -n "${DISPLAY:-}" ] || headless=1
source scripts/session.sh
start_session "$build/wineprefix"
# The host writes its place with a decimal comma: a French user's settings.
export LC_ALL=fr_FR.UTF-8

maps=$(winepath -w "$build/sample-maps")
wine reg add 'HKCU\Software\Quendralscope' /v dossier /t REG_SZ /d "$maps" /f >/dev/null
wine reg add 'HKCU\SOFTWARE\Arbrelis\Quendral' /v LATITUDE /t REG_SZ /d '48,85' /f >/dev/null
wine reg add 'HKCU\SOFTWARE\Arbrelis\Quendral' /v LONGITUDE /t REG_SZ /d '2,35' /f >/dev/null
wine reg add 'HKCU\SOFTWARE\Arbrelis\Quendral' /v VILLE /t REG_SZ /d 'Paris' /f >/dev/null

cd "$build/bin"
if [ -z "$headless" ]; then
    wine demo_host.exe
else
    shots=$build/screenshots
    rm -rf "$shots" && mkdir -p "$shots"
    wine demo_host.exe --screenshots "$(winepath -w "$shots")"
    for bmp in "$shots"/*.bmp; do convert "$bmp" "${bmp%.bmp}.png" && rm "$bmp"; done
    "$root/scripts/render-page.sh" "$build/sample-maps/Document.htm" "${maps%%:*}" / \
        "$shots/5-document-htm.png" 1060,680
    echo "screenshots of the pages: $shots"
    ls "$shots"
    echo "5-document-htm.png: the page Document.htm that the window wrote, drawn by Chromium;"
    echo "  it is the page that the embedded browser shows on Windows"
fi
