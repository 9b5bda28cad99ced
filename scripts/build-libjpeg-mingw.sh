#!/bin/bash
# Builds a static libjpeg (libjpeg-turbo, from Debian's source package) for the
# mingw-w64 i686 target and installs it into PREFIX: PREFIX/lib/libjpeg.a and
# PREFIX/include/. Does nothing when PREFIX/lib/libjpeg.a is already there.
# Usage: scripts/build-libjpeg-mingw.sh PREFIX   (as root, or a user with sudo)
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 PREFIX" >&2
    exit 2
fi
mkdir -p "$1"
prefix=$(cd "$1" && pwd)
toolchain=$(cd "$(dirname "$0")/.." && pwd)/cmake/mingw-i686.cmake

if [ -e "$prefix/lib/libjpeg.a" ]; then
    echo "libjpeg for mingw already in $prefix"
    exit 0
fi

sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo

# apt-get source needs deb-src entries; add them beside the deb ones, same mirrors and suites.
if ! grep -rqsE '^[[:space:]]*(Types:.*deb-src|deb-src[[:space:]])' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    if [ -e /etc/apt/sources.list.d/debian.sources ]; then
        echo "adding deb-src entries: /etc/apt/sources.list.d/debian-src.sources"
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    else
        echo "adding deb-src entries: /etc/apt/sources.list.d/debian-src.list"
        sed -n 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list |
            $sudo tee /etc/apt/sources.list.d/debian-src.list >/dev/null
    fi
    stale_lists=1
fi

missing=()
for pkg in dpkg-dev cmake g++-mingw-w64-i686-posix; do
    dpkg-query -W -f '${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' || missing+=("$pkg")
done
if [ -n "${stale_lists:-}" ] || [ ${#missing[@]} -gt 0 ]; then
    echo "apt-get update"
    $sudo apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing ${missing[*]}"
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "fetching libjpeg-turbo's source package into $work"
(cd "$work" && apt-get source -qq libjpeg-turbo)
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo-*')

echo "configuring $(basename "$src") for i686-w64-mingw32 (static, no SIMD, no TurboJPEG)"
cmake -S "$src" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DENABLE_SHARED=0 -DENABLE_STATIC=1 -DWITH_SIMD=0 -DWITH_TURBOJPEG=0 \
      -DWITH_JAVA=0 >"$work/configure.log" || { cat "$work/configure.log"; exit 1; }

# The source's install step also wants its command-line programs, so only the
# library is built and it and its public headers are copied by hand.
echo "building libjpeg.a"
cmake --build "$work/build" --target jpeg-static -j "$(nproc)" >"$work/build.log" ||
    { tail -50 "$work/build.log"; exit 1; }

echo "installing into $prefix"
install -D -m 644 "$work/build/libjpeg.a" "$prefix/lib/libjpeg.a"
install -D -m 644 -t "$prefix/include" "$work/build/jconfig.h" \
        "$src/jpeglib.h" "$src/jmorecfg.h" "$src/jerror.h"
echo "done: $prefix/lib/libjpeg.a"
