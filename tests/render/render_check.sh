#!/usr/bin/env bash
# The tile page in a real browser: for each generated sheet, the window's
# page (written by tile_page_writer) is rendered in headless Chromium by
# scripts/render-page.sh, drive C of its tile addresses pointed at a folder
# that holds the map folder for that render only, and the screenshot must be
# the tiles stitched together: no gap, no overlap, rows aligned.
#   render_check.sh TILE_PAGE_WRITER
set -uo pipefail
writer=$1
render=$(cd "$(dirname "$0")/../.." && pwd)/scripts/render-page.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
fail() {
    echo "FAIL $1: $2"
    failed=$((failed + 1))
}

# check NAME MAP_FOLDER LEVEL COLUMNS ROWS WIDTH HEIGHT, the map folder on drive C
check() {
    local name=$1 maps=$2 level=$3 cols=$4 rows=$5 w=$6 h=$7
    local dir=$work/$name plain=$work/$name/plain
    local below=${maps#C:\\}
    local tiles=$dir/C/${below//\\//}/Lots-BNF/Lot1504/F001
    mkdir -p "$plain" "$tiles"
    # Each tile its own picture: a gradient of its own hues, darker at the top.
    local r c rowfiles=()
    for ((r = 0; r < rows; r++)); do
        local row=()
        for ((c = 0; c < cols; c++)); do
            local hue=$(((c * 47 + r * 113) % 360))
            convert -size "${w}x${h}" "gradient:hsl($hue,85%,35%)-hsl($(((hue + 40) % 360)),70%,75%)" \
                -sampling-factor 1x1 -quality 95 "$plain/$level-$c-$r.jpg"
            row+=("$plain/$level-$c-$r.jpg")
        done
        convert "${row[@]}" +append "$dir/row$r.png"
        rowfiles+=("$dir/row$r.png")
    done
    convert "${rowfiles[@]}" -append "$dir/expected.png"
    # ImageMagick reads "%" in a file name as a format: the tiles are copied in.
    cp "$plain"/*.jpg "$tiles"/

    if ! "$writer" "$maps" "$tiles" "$dir/Document.htm"; then
        fail "$name" "the window wrote no tile page"
        return
    fi
    local named
    named=$(grep -c '^src="\(C:\\\|file:///C:/\)' "$dir/Document.htm")
    if [ "$named" -ne $((cols * rows)) ]; then
        fail "$name" "the page names $named tiles on drive C, not $((cols * rows))"
        return
    fi
    if ! "$render" "$dir/Document.htm" C "$dir/C" "$dir/shot.png" 2>"$dir/render.log"; then
        fail "$name" "$(tail -1 "$dir/render.log")"
        return
    fi

    # The page's pictures are all that is not background: their box must
    # be the mosaic's size, and its pixels the stitched tiles'.
    local want="$((cols * w))x$((rows * h))" got
    got=$(convert "$dir/shot.png" -trim -format '%wx%h' info:)
    if [ "$got" != "$want" ]; then
        fail "$name" "the pictures cover $got, the stitched tiles $want"
        return
    fi
    convert "$dir/shot.png" -trim +repage "$dir/actual.png"
    local wrong
    wrong=$(compare -metric AE -fuzz 6% "$dir/actual.png" "$dir/expected.png" null: 2>&1)
    if [ "$wrong" != "0" ]; then
        fail "$name" "$wrong pixels differ from the stitched tiles"
        return
    fi
    echo "ok   $name ($cols x $rows tiles of ${w}x${h})"
    passed=$((passed + 1))
}

#     name               map folder                    level cols rows width height
check two-by-two         'C:\Cartes'                   3     2    2    96    64
check single-tile        'C:\Cartes'                   2     1    1    120   90
check one-wide-row       'C:\Cartes'                   1     7    1    64    48
check one-tall-column    'C:\Cartes'                   5     1    5    80    60
check odd-sized-grid     'C:\Cartes'                   4     5    4    73    51
# "#" and "%" make the addresses file URLs; "&" and the blank stay as they are.
check url-significant    'C:\Cartes\maps #1 %41 & co'  3     3    2    80    60

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
