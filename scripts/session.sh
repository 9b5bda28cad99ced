# Sourced by the test and demo scripts: a display (Xvfb on a free number
# when none is set) and one wineserver kept alive for the prefix, both
# stopped when the script exits.
#   start_session PREFIX
start_session() {
    local prefix=$1
    if [ -z "${DISPLAY:-}" ]; then
        local n=90
        while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        export DISPLAY=":$n"
        for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
        echo "started Xvfb on $DISPLAY"
    fi
    "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh" "$prefix"
    export WINEPREFIX=$prefix WINEDEBUG=-all
    wineserver -p
    # Wine's own services (desktop, devices) start now, detached from any
    # test's output pipes, which they would otherwise hold open.
    wine cmd /c exit </dev/null >/dev/null 2>&1
    trap stop_session EXIT
}

stop_session() {
    [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
}
