#!/usr/bin/env bash
# Prepares a Wine prefix once: created by wineboot (the browser control's
# libraries registered as usual), the crash dialog off, and a virtual
# desktop so that windows come and go without a window manager. Each time,
# Wine's own fonts go into its Fonts folder, where Wine finds them (it does
# not look where Debian's fonts-wine puts them), so that a prefix made
# before them gets them too.
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all
if [ ! -e "$prefix/.quendral-ready" ]; then
    echo "preparing the Wine prefix $prefix"
    wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1024x768 /f >/dev/null 2>&1
    wineserver -w
    touch "$prefix/.quendral-ready"
fi
# Marlett draws the title bar's buttons, Tahoma and MS Sans Serif the texts.
cp -u /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
