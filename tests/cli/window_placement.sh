#!/bin/sh
# Desktop habits in a real window under a window manager on the current X display: the window
# starts filled with --fullscreen, F11 switches back and forth, and it reopens where the player
# left it, fullscreen or not.
# Usage: window_placement.sh GAME SCREEN_WIDTH SCREEN_HEIGHT
set -eu
game=$1
screen="$2x$3"
log=$(mktemp)
data=$(mktemp -d)
pid=""
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$log" "$data"' EXIT
# A window that asks for fullscreen before the manager runs stays as it is: on a loaded machine
# openbox takes a while to start, so the game starts once it is there.
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done

fail() {
    echo "$1"
    cat "$log"
    exit 1
}

# SDL may replace its first window when the renderer starts, so the window is looked up afresh.
window() {
    xdotool search --onlyvisible --pid "$pid" --name "Ember Trays" 2>/dev/null | tail -n 1 || true
}

# The game quits for real here, and Mesa's GL driver leaks at unload where LeakSanitizer can no
# longer name it; where the window goes does not depend on the renderer, so it draws in software.
start() {
    SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$game" --scene widgets --data-dir "$data" "$@" >>"$log" 2>&1 &
    pid=$!
    for _ in $(seq 300); do
        [ -n "$(window)" ] && return 0
        sleep 0.1
    done
    fail "the window never opened"
}

# The game quits on SIGTERM as on a closed window, saving where it was.
stop() {
    echo "stopping after: $(geometry)" >>"$log"
    kill -TERM "$pid"
    wait "$pid" || fail "the game did not quit cleanly"
    pid=""
}

geometry() {
    WIDTH=0 HEIGHT=0 X=0 Y=0
    eval "$(xdotool getwindowgeometry --shell "$(window)" 2>/dev/null)"
    echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}

# Waits for the window to reach the given size (a loaded machine is slow to start and draw).
await_size() {
    for _ in $(seq 300); do
        case $(geometry) in "$1"+*) return 0 ;; esac
        sleep 0.1
    done
    fail "expected a $1 window, got $(geometry) ($2)"
}

press_f11() {
    xdotool windowactivate --sync "$(window)" key F11
}

start --fullscreen
await_size "$screen" "--fullscreen"
press_f11
await_size 540x960 "first run out of fullscreen"
xdotool windowsize "$(window)" 400 720 windowmove "$(window)" 120 40
await_size 400x720 "resized"
sleep 0.5
left=$(geometry)
stop

start
await_size 400x720 "second run"
[ "$(geometry)" = "$left" ] || fail "reopened at $(geometry), left at $left"
press_f11
await_size "$screen" "F11"
stop

start
await_size "$screen" "fullscreen remembered"
press_f11
await_size 400x720 "F11 again"
[ "$(geometry)" = "$left" ] || fail "back from fullscreen at $(geometry), not $left"
stop
echo "window placement kept: $left"
