#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, as root or through
# sudo; does nothing when everything is there already.
set -euo pipefail

packages=(
    cmake make g++ googletest libgtest-dev libjpeg62-turbo-dev
    g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
    wine wine32 xvfb xauth x11-utils imagemagick fonts-dejavu-core fonts-wine locales dpkg-dev
    chromium
    clang libclang-rt-14-dev libbenchmark-dev
)

sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "adding the i386 architecture (for wine32)"
    $sudo dpkg --add-architecture i386
    missing+=(wine32)
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# French and English locales, for the decimal separator of each.
for l in fr_FR en_US; do
    if ! locale -a 2>/dev/null | grep -qi "^$l\.utf-\?8$"; then
        echo "generating the $l.UTF-8 locale"
        $sudo sed -i "s/^# *\($l.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        $sudo locale-gen >/dev/null
    fi
done
