#!/usr/bin/env bash
# Every test: installs what is missing, builds both presets with warnings
# as errors, runs the native unit tests, then the library's tests under Wine
# in Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh
scripts/build-libjpeg-mingw.sh build/deps/mingw

cmake --preset native -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build --preset native
ctest --preset native

cmake --preset win32 -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build --preset win32
source scripts/session.sh
start_session "$root/build/win32/wineprefix"
ctest --preset win32
