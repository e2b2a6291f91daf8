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
    win=$(xdotool search --name "Ember Trays" 2>/dev/null | head -n 1 || true)
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || { echo "the window never opened"; cat "$log"; exit 1; }
sleep 1

# PLAY sits left of centre, two thirds down the 540 x 960 window.
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove $((X + 175)) $((Y + 690)) mousedown 1
sleep 0.3
xdotool mouseup 1
sleep 1
grep -q "PLAY clicked 1 time" "$log" || { echo "no click reached PLAY"; cat "$log"; exit 1; }
