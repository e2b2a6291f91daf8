#!/bin/bash
# Starts the game against one hostile condition and checks that it says what went wrong and
# ends the way the player would want, instead of crashing or playing on into memory.
# usage: hostile_start.sh GAME ASSETS WORK CASE
set -u
game=$1 assets=$2 work=$3 case=$4
rm -rf "$work" && mkdir -p "$work"
cd "$work" || exit 1
export SDL_AUDIODRIVER=dummy

fail() {
    echo "FAIL: $*"
    cat out.log
    exit 1
}
expect_line() {
    grep -q -- "$1" out.log || fail "no line \"$1\""
}

# The shipped assets as links, but for the data files named: those become empty folders.
farm() {
    rm -rf assets && mkdir -p assets/data/RemoteConfig
    for entry in "$assets"/*; do [ "$(basename "$entry")" = data ] || ln -s "$entry" assets/; done
    for entry in "$assets"/data/*; do
        [ "$(basename "$entry")" = RemoteConfig ] || ln -s "$entry" assets/data/
    done
    for entry in "$assets"/data/RemoteConfig/*; do ln -s "$entry" assets/data/RemoteConfig/; done
    for file in "$@"; do rm assets/data/"$file" && mkdir assets/data/"$file"; done
}

case $case in
second_copy)
    SDL_VIDEODRIVER=dummy "$game" --headless --frames 0 --data-dir data >first.log 2>&1 &
    first=$!
    for _ in $(seq 100); do [ -s data/player.sqlite ] && break; sleep 0.1; done
    SDL_VIDEODRIVER=dummy "$game" --headless --frames 60 --data-dir data >out.log 2>&1
    code=$?
    kill "$first"
    wait "$first" 2>/dev/null
    [ "$code" = 3 ] || fail "the second copy exited with $code, not 3"
    expect_line "already open"
    ;;
unreachable_folder)
    echo "not a folder" >data
    SDL_VIDEODRIVER=dummy "$game" --headless --frames 60 --data-dir data/profile >out.log 2>&1
    code=$?
    [ "$code" = 3 ] || fail "exited with $code, not 3"
    expect_line "already open"
    ;;
json_directories)
    # The level and item tables in one run, the remote defaults (read once the level runs) in
    # another.
    # Past the loading screen, so the first level reads its tables.
    for files in "ItemDataSO.json StageContainerSO.json" RemoteConfig/RemoteConfigData.json; do
        farm $files
        SDL_VIDEODRIVER=dummy "$game" --headless --frames 240 --assets assets --data-dir data \
            >out.log 2>&1
        code=$?
        [ "$code" = 0 ] || fail "exited with $code"
        for file in $files; do expect_line "$(basename "$file").*is not a file"; done
    done
    ;;
no_display)
    # The audio and TLS libraries of a window run keep allocations to the end of the process.
    ASAN_OPTIONS=detect_leaks=0 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        timeout 60 "$game" --frames 0 --data-dir data >out.log 2>&1
    code=$?
    [ "$code" = 1 ] || fail "exited with $code, not 1"
    expect_line "no display found: set DISPLAY, or run with --headless"
    # The profile is free again at once.
    SDL_VIDEODRIVER=dummy "$game" --headless --frames 1 --data-dir data >out.log 2>&1 ||
        fail "the next start failed"
    ;;
bad_options)
    # Each is refused with a line naming the option, before any data is touched.
    while read -r option value; do
        SDL_VIDEODRIVER=dummy timeout 20 "$game" --headless "$option" "$value" >out.log 2>&1
        code=$?
        [ "$code" != 0 ] && [ "$code" != 124 ] || fail "$option '$value' was taken"
        expect_line "$option"
    done <<OPTIONS
--data-dir
--assets
--level -1
--level 0
--frames -5
--after -1
--after nan
OPTIONS
    ;;
quit_signals)
    # Each signal ends a headless run as a window close does: exit 0, the profile closed whole.
    for signal in HUP INT TERM; do
        SDL_VIDEODRIVER=dummy timeout -s KILL 60 "$game" --headless --frames 0 \
            --data-dir "data-$signal" >out.log 2>&1 &
        pid=$!
        for _ in $(seq 100); do [ -s "data-$signal/player.sqlite" ] && break; sleep 0.1; done
        sleep 1
        kill -s "$signal" "$pid"
        wait "$pid"
        code=$?
        [ "$code" = 0 ] || fail "SIG$signal ended the run with $code"
        [ ! -e "data-$signal/player.sqlite-wal" ] ||
            fail "SIG$signal left the profile's journal unmerged"
    done
    ;;
file_size_limit)
    # The analytics file already at the limit: the next event cannot be appended.
    mkdir data
    head -c 262143 /dev/zero | tr '\0' 'x' >data/analytics.jsonl
    echo >>data/analytics.jsonl
    (ulimit -f 256 && SDL_VIDEODRIVER=dummy exec "$game" --headless --frames 120 --data-dir data) \
        >out.log 2>&1
    code=$?
    [ "$code" = 0 ] || fail "exited with $code under a file-size limit"
    expect_line "cannot write events"
    ;;
bot_daily_unclaimable)
    # A damaged gift table: the gift is due but can never be claimed. The bot goes home after
    # the fifth level.
    farm DailyRewardSO.json
    rmdir assets/data/DailyRewardSO.json
    echo '{"DailyRewards": [' >assets/data/DailyRewardSO.json
    SDL_VIDEODRIVER=dummy timeout 300 "$game" --autoplay --headless --levels 1-6 --assets assets \
        --data-dir data >out.log 2>&1
    code=$?
    [ "$code" = 1 ] || fail "the bot exited with $code, not 1"
    expect_line "the bot cannot claim"
    ;;
bot_writes_nothing)
    # The bot reads the folder's remote values and leaves every file in it as it was.
    mkdir data
    echo '{"stage_ta": false}' >data/remote_config.json
    echo '{"permissions": [], "channels": [], "scheduled": []}' >data/notifications.json
    (cd data && sha256sum remote_config.json notifications.json) >before.sum
    SDL_VIDEODRIVER=dummy timeout 300 "$game" --autoplay --headless --levels 1 --data-dir data \
        >out.log 2>&1 || fail "the bot failed"
    (cd data && sha256sum -c --quiet ../before.sum) || fail "the bot changed the data folder"
    [ "$(ls data | wc -l)" = 2 ] || fail "the bot wrote $(ls data | tr '\n' ' ')"
    ;;
*)
    fail "unknown case $case"
    ;;
esac
echo "ok: $case"
