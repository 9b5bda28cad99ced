#!/usr/bin/env bash
# Draws a tile page as a real browser lays it out: headless Chromium renders
# a copy of the page whose tile addresses on one Windows drive, plain paths
# and file URLs alike, point at a folder on disk that stands for that drive,
# and saves a screenshot. The browser reads the rest of each address itself;
# the page file is left as the window wrote it.
#   scripts/render-page.sh PAGE DRIVE_LETTER DRIVE_FOLDER SCREENSHOT [WIDTH,HEIGHT]
set -euo pipefail
page=$1 drive=$2 folder=$3 shot=$4 size=${5:-1200,900}
chromium=$(command -v chromium || command -v chromium-browser) || {
    echo "chromium is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The folder as the path of a file URL, without a trailing slash: every byte
# but a letter, a digit and "/-._~" percent-encoded, which leaves nothing to
# escape in HTML or in sed's replacement.
url_path() {
    local LC_ALL=C path=${1%/} out= i c
    for ((i = 0; i < ${#path}; i++)); do
        c=${path:i:1}
        case $c in
        [a-zA-Z0-9/._~-]) out+=$c ;;
        *) printf -v c '%%%02X' "'$c" && out+=$c ;;
        esac
    done
    printf '%s' "$out"
}

to="src=\"file://$(url_path "$folder")/"
sed -e "s|^src=\"$drive:\\\\|$to|I" -e "s|^src=\"file:///$drive:/|$to|I" "$page" >"$work/page.htm"
grep -q "^src=\"file://" "$work/page.htm" || {
    echo "$page names no tile on drive $drive" >&2
    exit 1
}

sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
rm -f "$shot"
"$chromium" --headless --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync "${sandbox[@]}" --user-data-dir="$work/profile" \
    --hide-scrollbars --force-device-scale-factor=1 --force-color-profile=srgb --window-size="$size" \
    --screenshot="$shot" "file://$work/page.htm" >"$work/chromium.log" 2>&1 || true
[ -s "$shot" ] || {
    echo "chromium saved no screenshot: $(tail -1 "$work/chromium.log")" >&2
    exit 1
}
