#!/usr/bin/env bash
# Makes a sample map folder as the sister program leaves it: a few sheets
# downloaded as JPEG tiles under Lots-BNF/Lot<document>/F001.
#   scripts/make-sample-maps.sh FOLDER
set -euo pipefail
folder=$1
[ -e "$folder/.complete" ] && exit 0
echo "making the sample map folder $folder"
# document number, level, columns, rows, colour: sheets 1 (Paris), 87 (Lyon), 124 (Marseille)
while read -r doc level cols rows colour; do
    dir="$folder/Lots-BNF/Lot$doc/F001"
    mkdir -p "$dir"
    for ((r = 0; r < rows; r++)); do
        for ((c = 0; c < cols; c++)); do
            convert -size 256x256 "gradient:$colour-#F3E8D3" -stroke '#7A5230' -fill none \
                -draw 'rectangle 0,0 255,255' -fill '#5A3A20' -stroke none -font DejaVu-Sans -pointsize 28 \
                -gravity center -annotate 0 "Lot$doc\n$level-$c-$r" "$dir/$level-$c-$r.jpg"
        done
    done
done <<'LIST'
1504 3 4 3 #C9A66B
1597 3 3 3 #8FB3C9
1635 2 2 2 #B5C98F
LIST
touch "$folder/.complete"
