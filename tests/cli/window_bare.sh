#!/bin/sh
# Fullscreen on an X server with no window manager, where nobody answers the request: the
# window itself covers the screen, with --fullscreen and with F11, and F11 brings its plain
# size back.
# Usage: window_bare.sh GAME SCREEN_WIDTH SCREEN_HEIGHT
set -eu
game=$1
screen="$2x$3"
log=$(mktemp)
data=$(mktemp -d)
pid=""
trap 'kill $pid 2>/dev/null || true; rm -rf "$log" "$data"' EXIT

fail() {
    echo "$1"
    cat "$log"
    exit 1
}

window() {
    xdotool search --onlyvisible --pid "$pid" --name "Ember Trays" 2>/dev/null | tail -n 1 || true
}

start() {
    SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$game" --scene widgets --data-dir "$data" --size 540x960 "$@" >>"$log" 2>&1 &
    pid=$!
    for _ in $(seq 300); do
        [ -n "$(window)" ] && return 0
        sleep 0.1
    done
    fail "the window never opened"
}

stop() {
    kill -TERM "$pid"
    wait "$pid" || fail "the game did not quit cleanly"
    pid=""
}

geometry() {
    WIDTH=0 HEIGHT=0
    eval "$(xdotool getwindowgeometry --shell "$(window)" 2>/dev/null)"
    echo "${WIDTH}x${HEIGHT}"
}

await_size() {
    for _ in $(seq 100); do
        [ "$(geometry)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "expected a $1 window, got $(geometry) ($2)"
}

# Without a window manager the key goes to the window it is sent to.
press_f11() {
    xdotool windowfocus "$(window)" key --window "$(window)" F11
}

start
await_size 540x960 "start"
press_f11
await_size "$screen" "F11"
press_f11
await_size 540x960 "F11 again"
stop

start --fullscreen
await_size "$screen" "--fullscreen"
stop
echo "fullscreen without a window manager fills the screen"
