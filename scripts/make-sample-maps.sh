#!/usr/bin/env bash
# Lays the demo's sample map folder out as the sister program leaves it: a
# few sheets downloaded as JPEG tiles under Lots-BNF/Lot<document>/F001,
# copied from tools/demo-host/sample-maps (drawn by tools/pictures/).
#   scripts/make-sample-maps.sh FOLDER
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$1
mkdir -p "$folder"
rm -rf "$folder/Lots-BNF"
cp -R "$root/tools/demo-host/sample-maps/Lots-BNF" "$folder/"
