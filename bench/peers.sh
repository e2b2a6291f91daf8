#!/bin/sh
# Measures the game against the two reference programs in ../shared/peers, in one run under one
# virtual display, alternating the programs round after round so the machine's load falls on all
# of them alike. Prints the medians of each figure, the ratios of this run, the goals and which
# of them are met, and the machine's load while it ran.
# Every figure comes from one command run for 1 frame and for N: a frame's cost is the
# difference over N - 1, and so is the CPU share of an idle run. A run that exits other than 0
# stops the bench with its log. Times come from wait4, to the microsecond (bench/runtime.c).
# Usage: bench/peers.sh GAME PEERS_DIR WORK_DIR [ROUNDS]
#   BENCH_FRAMES (600): N. BENCH_CSV: the folder of the headless benchmarks' CSV files, whose
#   drag frame and solver figures join the goals when they are there.
set -eu
game=$1
peers=$2
work=$3
rounds=${4:-5}
frames=${BENCH_FRAMES:-600}
csv=${BENCH_CSV:-}
# The largest shipped level (ten trays: no shipped level has twelve).
level=40
sizes="540x960 1080x1920"
renderers="gl software"

[ "$rounds" -ge 5 ] || echo "only $rounds rounds: medians of fewer than 5 are not worth quoting" >&2
mkdir -p "$work/logs"
sed 's/SDL_RENDERER_ACCELERATED/SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC/' \
    "$peers/sdl-empty/empty.c" >"$work/paced.c"
# shellcheck disable=SC2046
gcc -O2 "$peers/sdl-empty/empty.c" -o "$work/empty" $(sdl2-config --cflags --libs)
# shellcheck disable=SC2046
gcc -O2 "$work/paced.c" -o "$work/paced" $(sdl2-config --cflags --libs)
gcc -O2 "$(dirname "$0")/runtime.c" -o "$work/runtime"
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
# measure NAME COMMAND...: one line "NAME wall cpu maxrss_kib" into the results; the command's
# output goes to logs/NAME.log. A failed command ends the bench. The command "game DATA
# RENDERER SIZE ARGS..." is the game on that data folder, renderer and window size.
measure() {
    name=$1
    shift
    if [ "$1" = game ]; then
        d=$2 rr=$3 ss=$4
        shift 4
        set -- "$game" --data-dir "$d" --renderer "$rr" --size "$ss" "$@"
    fi
    log="$work/logs/$name.log"
    if ! "$work/runtime" "$work/time" "$@" >"$log" 2>&1; then
        echo "$name failed: $*" >&2
        tail -n 20 "$log" >&2
        exit 1
    fi
    awk -v name="$name" '{ print name, $1, $2, $3 }' "$work/time" >>"$results"
}

# A returning player: the profile, the kept rasters and the renderer's verdict are there
# before the first round.
for size in $sizes; do
    for r in $renderers; do
        measure "warm_$size" game "$work/data-$size" "$r" "$size" --scene gameplay --level $level \
            --frames 120
    done
done
auto=$("$game" --data-dir "$work/data-540x960" --size 540x960 --scene home --frames 1 2>&1 |
    sed -n 's/^.*renderer: \([a-z]*\).*$/\1/p' | head -n 1)

load_start=$(cut -d' ' -f1 /proc/loadavg)
for round in $(seq "$rounds"); do
    echo "round $round of $rounds" >&2
    measure empty_1 "$work/empty" 1
    measure godot_1 godot3 --path "$work/godot-board" --frames=1
    rm -rf "$work/first"
    measure first_1 "$game" --data-dir "$work/first" --size 540x960 --frames 1
    for size in $sizes; do
        data="$work/data-$size"
        for r in $renderers; do
            k="${r}_$size"
            measure "home_1_$k" game "$data" "$r" "$size" --scene home --frames 1
            measure "level_1_$k" game "$data" "$r" "$size" --scene gameplay --level $level --frames 1
            measure "level_n_$k" game "$data" "$r" "$size" --scene gameplay --level $level \
                --frames "$frames"
            measure "bot_1_$k" game "$data" "$r" "$size" --autoplay --levels $level-$level \
                --scene gameplay --frames 1
            measure "bot_n_$k" game "$data" "$r" "$size" --autoplay --levels $level-$level \
                --scene gameplay --frames "$frames"
            grep -q "level $level move 1:" "$work/logs/bot_n_${r}_$size.log" || {
                echo "the bot never moved on level $level in $frames frames" >&2
                exit 1
            }
        done
    done
    measure empty_n "$work/empty" "$frames"
    measure godot_n godot3 --path "$work/godot-board" --frames="$frames"
    measure paced_1 "$work/paced" 1
    measure paced_n "$work/paced" "$frames"
done
load_end=$(cut -d' ' -f1 /proc/loadavg)

# The headless figures: the drag frame and its allocations, the solver's states a second.
drag_us=""
drag_allocs=""
solver_rate=""
if [ -n "$csv" ] && [ -f "$csv/bench_board.csv" ]; then
    drag_us=$(awk -F, '/^"BoardDragFrame"/ { print $3 }' "$csv/bench_board.csv")
    drag_allocs=$(awk -F, '/^name,/ { for (i = 1; i <= NF; i++) if ($i == "\"allocs_per_frame\"") c = i }
        /^"BoardDragFrame"/ { print $c }' "$csv/bench_board.csv")
fi
if [ -n "$csv" ] && [ -f "$csv/bench_solver.csv" ]; then
    solver_rate=$(awk -F, '/^name,/ { for (i = 1; i <= NF; i++) if ($i == "\"states_per_second\"") c = i }
        /^"SolveAllShippedLevels/ { print $c }' "$csv/bench_solver.csv")
fi

awk -v frames="$frames" -v rounds="$rounds" -v auto="${auto:-software}" -v sizes="$sizes" \
    -v renderers="$renderers" -v load_start="$load_start" -v load_end="$load_end" \
    -v cores="$(nproc)" -v drag_us="$drag_us" -v drag_allocs="$drag_allocs" \
    -v solver_rate="$solver_rate" '
function median(key, field,   n, i, j, t, v) {
    n = count[key]
    if (n == 0) return 0
    for (i = 1; i <= n; i++) v[i] = value[key, i, field]
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j] < v[j - 1]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
# CPU seconds of a frame: the N-frame run less the 1-frame run of the same command.
function frame(one, many) { return (median(many, 3) - median(one, 3)) / (frames - 1) }
# Cores busy while a command idles: CPU over wall time of the N-frame run beyond the 1-frame run.
function idle(one, many) { return (median(many, 3) - median(one, 3)) / (median(many, 2) - median(one, 2)) }
function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
function show(v, unit, scale) { return v == "" ? "-" : sprintf("%.3g %s", v * scale, unit) }
function row(label, game, empty, godot, unit, scale) {
    printf "| %s | %s | %s | %s | %s | %s |\n", label, show(game, unit, scale),
        show(empty, unit, scale), show(godot, unit, scale),
        empty == "" ? "-" : ratio(game, empty), godot == "" ? "-" : ratio(game, godot)
}
function goal(text, figure, limit, met) {
    printf "| %s | %s | %s | %s |\n", text, figure, limit, met ? "met" : "NOT met"
    if (met) ++goals_met
    ++goals
}
{ count[$1]++; for (f = 2; f <= 4; f++) value[$1, count[$1], f] = $f }
END {
    empty_frame = frame("empty_1", "empty_n")
    godot_frame = frame("godot_1", "godot_n")
    paced_idle = idle("paced_1", "paced_n")
    print "| figure | game | empty window | Godot board | game / empty | game / Godot |"
    print "| --- | --- | --- | --- | --- | --- |"
    row("first start (no profile, no rasters), 540x960, CPU", median("first_1", 3), median("empty_1", 3), median("godot_1", 3), "s", 1)
    ns = split(sizes, size, " ")
    nr = split(renderers, renderer, " ")
    for (i = 1; i <= ns; i++) for (j = 1; j <= nr; j++) {
        k = renderer[j] "_" size[i]
        tag = renderer[j] ", " size[i]
        row("start to home, wall, " tag, median("home_1_" k, 2), median("empty_1", 2), median("godot_1", 2), "s", 1)
        row("start to home, CPU, " tag, median("home_1_" k, 3), median("empty_1", 3), median("godot_1", 3), "s", 1)
        row("peak RSS, level, " tag, median("level_n_" k, 4), median("empty_n", 4), median("godot_n", 4), "MiB", 1 / 1024)
        row("peak RSS, bot playing, " tag, median("bot_n_" k, 4), median("empty_n", 4), median("godot_n", 4), "MiB", 1 / 1024)
        row("CPU per frame, level on screen, " tag, frame("level_1_" k, "level_n_" k), empty_frame, godot_frame, "ms", 1000)
        row("CPU per frame, bot playing, " tag, frame("bot_1_" k, "bot_n_" k), empty_frame, godot_frame, "ms", 1000)
        row("CPU idle on a level vs the vsync-paced empty window, " tag,
            idle("level_1_" k, "level_n_" k), paced_idle, "", "core", 1)
    }
    printf "\nmedians of %d interleaved rounds, %d frames a long run; load average %s at the start, %s at the end, on %d cores\n\n",
        rounds, frames, load_start, load_end, cores
    k = auto "_540x960"
    print "goals, for the renderer auto takes here (" auto "):"
    print "| goal | figure | limit | |"
    print "| --- | --- | --- | --- |"
    level_frame = frame("level_1_" k, "level_n_" k)
    bot_frame = frame("bot_1_" k, "bot_n_" k)
    goal("CPU per frame, level on screen / Godot", ratio(level_frame, godot_frame), "0.1", level_frame <= 0.1 * godot_frame)
    goal("CPU per frame, bot playing / Godot", ratio(bot_frame, godot_frame), "0.15", bot_frame <= 0.15 * godot_frame)
    level_idle = idle("level_1_" k, "level_n_" k)
    goal("CPU idle on a level / paced empty window", ratio(level_idle, paced_idle), "0.5", level_idle <= 0.5 * paced_idle)
    goal("start to home, CPU / empty window", ratio(median("home_1_" k, 3), median("empty_1", 3)), "1.0",
         median("home_1_" k, 3) <= median("empty_1", 3))
    goal("start to home, wall / empty window", ratio(median("home_1_" k, 2), median("empty_1", 2)), "1.15",
         median("home_1_" k, 2) <= 1.15 * median("empty_1", 2))
    goal("peak RSS, level / empty window", ratio(median("level_n_" k, 4), median("empty_n", 4)), "0.5",
         median("level_n_" k, 4) <= 0.5 * median("empty_n", 4))
    big = frame("bot_1_" auto "_1080x1920", "bot_n_" auto "_1080x1920")
    goal("CPU per frame, bot playing, 1080x1920", sprintf("%.3g ms", big * 1000), "2 ms", big <= 0.002)
    if (drag_us != "")
        goal("headless drag frame, allocations a frame", sprintf("%.3g ms, %.3g", drag_us / 1000, drag_allocs),
             "0.2 ms, 0", drag_us < 200 && drag_allocs + 0 == 0)
    if (solver_rate != "")
        goal("solver, states a second", sprintf("%.3g M", solver_rate / 1e6), "3 M", solver_rate >= 3e6)
    printf "\n%d of %d goals met\n", goals_met, goals
}' "$results"
