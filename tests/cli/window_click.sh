#!/bin/sh
# Plays the widgets scene in a real window on the current X display and clicks its PLAY button
# with the server's own pointer: the press and release must reach the button as a click.
# Usage: window_click.sh GAME
set -eu
game=$1
log=$(mktemp)
data=$(mktemp -d)
SDL_AUDIODRIVER=dummy "$game" --scene widgets --data-dir "$data" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$log" "$data"' EXIT

win=""
for _ in $(seq 100); do
    # SDL may replace its first window when the renderer starts: the last visible one is it.
    win=$(xdotool search --onlyvisible --pid "$pid" --name "Ember Trays" 2>/dev/null | tail -n 1 || true)
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || { echo "the window never opened"; cat "$log"; exit 1; }
# PLAY sits left of centre, two thirds down the 540 x 960 window. A loaded machine may still be
# building the first frames, so a press that came too early is tried again; the first click
# that lands must be counted exactly once.
eval "$(xdotool getwindowgeometry --shell "$win")"
for _ in 1 2 3 4 5; do
    sleep 1
    xdotool mousemove $((X + 175)) $((Y + 690)) mousedown 1
    sleep 0.3
    xdotool mouseup 1
    for _ in $(seq 30); do
        grep -q "PLAY clicked" "$log" && break 2
        sleep 0.1
    done
done
grep -q "PLAY clicked 1 time" "$log" || { echo "no click reached PLAY"; cat "$log"; exit 1; }
