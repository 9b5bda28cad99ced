#!/usr/bin/env bash
# Prepares a Wine prefix once: created by wineboot (the browser control's
# libraries registered as usual), the crash dialog off, and a virtual
# desktop so that windows come and go without a window manager.
set -euo pipefail
prefix=$1
[ -e "$prefix/.quendral-ready" ] && exit 0
export WINEPREFIX=$prefix WINEDEBUG=-all
echo "preparing the Wine prefix $prefix"
wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1024x768 /f >/dev/null 2>&1
wineserver -w
touch "$prefix/.quendral-ready"
