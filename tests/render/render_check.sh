#!/usr/bin/env bash
# The tile page in a real browser: for each generated sheet, the window's
# page (written by tile_page_writer) is rendered in headless Chromium by
# scripts/render-page.sh, its Windows tile paths pointed at the generated
# tiles for that render only, and the screenshot must be the tiles stitched
# together: no gap, no overlap, rows aligned.
#   render_check.sh TILE_PAGE_WRITER
set -uo pipefail
writer=$1
render=$(cd "$(dirname "$0")/../.." && pwd)/scripts/render-page.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The folder of sheet 1 in the map folder C:\Cartes, as the page names it.
sheet_folder='C:\Cartes\Lots-BNF\Lot1504\F001'

passed=0
failed=0
fail() {
    echo "FAIL $1: $2"
    failed=$((failed + 1))
}

# check NAME LEVEL COLUMNS ROWS WIDTH HEIGHT
check() {
    local name=$1 level=$2 cols=$3 rows=$4 w=$5 h=$6
    local dir=$work/$name tiles=$work/$name/tiles
    mkdir -p "$tiles"
    # Each tile its own picture: a gradient of its own hues, darker at the top.
    local r c rowfiles=()
    for ((r = 0; r < rows; r++)); do
        local row=()
        for ((c = 0; c < cols; c++)); do
            local hue=$(((c * 47 + r * 113) % 360))
            convert -size "${w}x${h}" "gradient:hsl($hue,85%,35%)-hsl($(((hue + 40) % 360)),70%,75%)" \
                -sampling-factor 1x1 -quality 95 "$tiles/$level-$c-$r.jpg"
            row+=("$tiles/$level-$c-$r.jpg")
        done
        convert "${row[@]}" +append "$dir/row$r.png"
        rowfiles+=("$dir/row$r.png")
    done
    convert "${rowfiles[@]}" -append "$dir/expected.png"

    if ! "$writer" "$tiles" "$dir/Document.htm"; then
        fail "$name" "the window wrote no tile page"
        return
    fi
    if ! "$render" "$dir/Document.htm" "$sheet_folder" "$tiles" "$dir/shot.png" 2>"$dir/render.log"; then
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

#     name               level cols rows width height
check worked-example     3     2    2    96    64
check single-tile        2     1    1    120   90
check one-wide-row       1     7    1    64    48
check one-tall-column    5     1    5    80    60
check odd-sized-grid     4     5    4    73    51

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
