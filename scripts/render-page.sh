#!/usr/bin/env bash
# Draws a tile page as a real browser lays it out: headless Chromium renders
# a copy of the page whose tile paths under a Windows folder point at the
# same files in a folder on disk, and saves a screenshot. The page file
# itself is left as the window wrote it.
#   scripts/render-page.sh PAGE WINDOWS_FOLDER FOLDER SCREENSHOT [WIDTH,HEIGHT]
set -euo pipefail
page=$1 windows_folder=$2 folder=$3 shot=$4 size=${5:-1200,900}
chromium=$(command -v chromium || command -v chromium-browser) || {
    echo "chromium is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The folder as the path of a file URL: every byte but a letter, a digit
# and "/-._~" percent-encoded, which leaves nothing to escape in HTML.
url_path() {
    local LC_ALL=C path=$1 out= i c
    for ((i = 0; i < ${#path}; i++)); do
        c=${path:i:1}
        case $c in
        [a-zA-Z0-9/._~-]) out+=$c ;;
        *) printf -v c '%%%02X' "'$c" && out+=$c ;;
        esac
    done
    printf '%s' "$out"
}

# Each tile line begins with its path, escaped as an attribute value: under
# the Windows folder, the path becomes the file's URL, its backslashes
# slashes. The folders are compared and joined as plain text.
WINDOWS_FOLDER=$windows_folder URL_FOLDER=$(url_path "$folder") awk '
    BEGIN {
        from = ENVIRON["WINDOWS_FOLDER"]
        gsub(/&/, "\\&amp;", from)
        gsub(/"/, "\\&quot;", from)
        gsub(/</, "\\&lt;", from)
        gsub(/>/, "\\&gt;", from)
        from = "src=\"" from "\\"
        to = "src=\"file://" ENVIRON["URL_FOLDER"] "/"
    }
    index($0, from) == 1 {
        rest = substr($0, length(from) + 1)
        gsub(/\\/, "/", rest)
        $0 = to rest
        tiles++
    }
    { print }
    END { exit tiles ? 0 : 1 }' "$page" >"$work/page.htm" || {
    echo "$page names no tile under $windows_folder" >&2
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
