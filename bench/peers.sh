#!/bin/sh
# Measures the game against the two reference programs in ../shared/peers, in one run under one
# virtual display, alternating the programs so the machine's load falls on all of them alike.
# Prints medians of each figure and the ratios of this run.
# Usage: bench/peers.sh GAME PEERS_DIR WORK_DIR [ROUNDS]
set -eu
game=$1
peers=$2
work=$3
rounds=${4:-3}
frames=600
# The largest shipped level (ten trays: no shipped level has twelve).
level=40

mkdir -p "$work"
sed 's/SDL_RENDERER_ACCELERATED/SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC/' \
    "$peers/sdl-empty/empty.c" >"$work/paced.c"
# shellcheck disable=SC2046
gcc -O2 "$peers/sdl-empty/empty.c" -o "$work/empty" $(sdl2-config --cflags --libs)
# shellcheck disable=SC2046
gcc -O2 "$work/paced.c" -o "$work/paced" $(sdl2-config --cflags --libs)
# Godot writes its import cache into the project folder, which is read-only where it is shared.
rm -rf "$work/godot-board"
cp -r "$peers/godot-board" "$work/godot-board"
chmod -R u+w "$work/godot-board"
godot3 --path "$work/godot-board" --frames=1 >/dev/null 2>&1 || true

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display")
export DISPLAY SDL_AUDIODRIVER=dummy

results="$work/results"
: >"$results"
# measure NAME COMMAND...: one line "NAME wall cpu maxrss_kib" into the results.
measure() {
    name=$1
    shift
    /usr/bin/time -f "$name %e %U %S %M" -a -o "$results.raw" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$results.raw" | awk '{ print $1, $2, $3 + $4, $5 }' >>"$results"
}
data="$work/data"
for round in $(seq "$rounds"); do
    echo "round $round of $rounds" >&2
    measure empty_1 "$work/empty" 1
    measure godot_1 godot3 --path "$work/godot-board" --frames=1
    # A first start: no profile, and no rasters kept from an earlier start (they live in the
    # data folder given here).
    rm -rf "$data"
    measure game_1 "$game" --data-dir "$data" --level $level --frames 1
    # A returning player starts on the loading screen and goes home; these open the level itself.
    measure level_1 "$game" --data-dir "$data" --scene gameplay --level $level --frames 1
    measure empty_n "$work/empty" $frames
    measure godot_n godot3 --path "$work/godot-board" --frames=$frames
    measure game_play "$game" --data-dir "$data" --autoplay --levels $level-$level --frames $frames
    measure paced_n "$work/paced" $frames
    measure game_idle "$game" --data-dir "$data" --scene gameplay --level $level --frames $frames
done

awk -v frames=$frames '
function median(key, field,   n, i, j, t, v) {
    n = count[key]
    for (i = 1; i <= n; i++) v[i] = value[key, i, field]
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j] < v[j - 1]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
{ count[$1]++; for (f = 2; f <= 4; f++) value[$1, count[$1], f] = $f }
function row(label, game, empty, godot, unit, scale) {
    printf "| %s | %.3g %s | %.3g %s | %s | %.2f | %s |\n", label, game * scale, unit,
        empty * scale, unit, godot == "" ? "-" : sprintf("%.3g %s", godot * scale, unit),
        game / empty, godot == "" ? "-" : sprintf("%.2f", game / godot)
}
END {
    print "| | game | empty window | Godot board | game / empty | game / Godot |"
    print "| --- | --- | --- | --- | --- | --- |"
    row("start to first frame, wall", median("game_1", 2), median("empty_1", 2), median("godot_1", 2), "s", 1)
    row("start, CPU", median("game_1", 3), median("empty_1", 3), median("godot_1", 3), "s", 1)
    row("start to first frame of the level, wall", median("level_1", 2), median("empty_1", 2), median("godot_1", 2), "s", 1)
    row("start to first frame of the level, CPU", median("level_1", 3), median("empty_1", 3), median("godot_1", 3), "s", 1)
    row("peak RSS", median("game_play", 4), median("empty_n", 4), median("godot_n", 4), "MiB", 1 / 1024)
    # The bot plans with the level solver, whose search is a good part of what the game holds
    # above the window: the same level on screen without it.
    row("peak RSS, level on screen, no bot", median("game_idle", 4), median("empty_n", 4), median("godot_n", 4), "MiB", 1 / 1024)
    game_frame = (median("game_play", 3) - median("game_1", 3)) / (frames - 1)
    empty_frame = (median("empty_n", 3) - median("empty_1", 3)) / (frames - 1)
    godot_frame = (median("godot_n", 3) - median("godot_1", 3)) / (frames - 1)
    row("CPU per frame, bot playing", game_frame, empty_frame, godot_frame, "ms", 1000)
    row("CPU while idle on a level, vsync", median("game_idle", 3) / median("game_idle", 2),
        median("paced_n", 3) / median("paced_n", 2), "", "core", 1)
}' "$results"
