#!/bin/sh
# Plays level 1 in a real 540 x 960 window on the current X display: closes its tutorial with a
# click, then wins it with two 50 ms flicks of the server's own pointer, each let go over the
# tray it aims at. A flick that landed back on its own tray leaves the level unwon.
# Usage: window_flick.sh GAME
set -eu
game=$1
log=$(mktemp)
data=$(mktemp -d)
SDL_AUDIODRIVER=dummy "$game" --level 1 --size 540x960 --data-dir "$data" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$log" "$data"' EXIT

win=""
for _ in $(seq 100); do
    win=$(xdotool search --name "Ember Trays" 2>/dev/null | head -n 1 || true)
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || { echo "the window never opened"; cat "$log"; exit 1; }
# A sanitizer build on a busy machine may take a while to make its sounds and start the level.
for _ in $(seq 1200); do
    grep -q "GD_Start_level_1" "$log" && break
    sleep 0.1
done
grep -q "GD_Start_level_1" "$log" || { echo "level 1 never started"; cat "$log"; exit 1; }
# Let the trays pop in before the first touch.
sleep 3
eval "$(xdotool getwindowgeometry --shell "$win")"

# Press at (x0, y0), three moves a frame apart to (x1, y1), let go there: 50 ms in all.
flick() {
    x0=$((X + $1)) y0=$((Y + $2)) x1=$((X + $3)) y1=$((Y + $4))
    xdotool mousemove "$x0" "$y0" mousedown 1 sleep 0.0167 \
        mousemove $(((2 * x0 + x1) / 3)) $(((2 * y0 + y1) / 3)) sleep 0.0167 \
        mousemove $(((x0 + 2 * x1) / 3)) $(((y0 + 2 * y1) / 3)) sleep 0.0167 \
        mousemove "$x1" "$y1" mouseup 1
    sleep 1
}
# A new player's level 1 opens with its tutorial: "Got it!" at the bottom of the panel.
xdotool mousemove $((X + 270)) $((Y + 725)) click 1
sleep 1.5
# Level 1 at this size: two trays side by side over one below, each with one free slot. The
# lower tray's second skewer goes to the right tray's free slot, its first to the left tray's;
# each completes three of a kind.
flick 270 600 462 330
flick 212 600 77 330
for _ in $(seq 100); do
    grep -q "win_level_1" "$log" && break
    sleep 0.1
done
grep -q "win_level_1" "$log" || { echo "the flicks did not win level 1"; cat "$log"; exit 1; }
