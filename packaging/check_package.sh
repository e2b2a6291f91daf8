#!/bin/sh
# Builds the Debian package from a release build, installs it and starts the installed game
# without a display: it must play headless without an error and picture real art, which it
# only can with the assets it was installed with.
# As root the package is installed into the system by apt, its dependencies resolved as on a
# player's machine, and removed again unless it was installed before; otherwise it is unpacked
# into a temporary folder and run from there.
# Usage: check_package.sh RELEASE_BUILD_DIR SCREENSHOT_CHECK
set -eu
build=$1
check=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rm -f "$build"/embertrays_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(realpath "$build"/embertrays_*.deb)
echo "package: $deb"

run_installed() {
    game=$1
    log="$work/run.log"
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
        "$game" --headless --frames 120 --data-dir "$work/profile" >"$log" 2>&1 ||
        { cat "$log"; echo "the installed game failed"; exit 1; }
    if grep '^\[error\]' "$log"; then
        echo "the installed game logged errors"
        exit 1
    fi
    [ -f "$work/profile/player.sqlite" ] || { echo "no profile in the data folder"; exit 1; }
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
        "$game" --data-dir "$work/profile" --screenshot "$work/installed.png" --after 1 >"$log" 2>&1 ||
        { cat "$log"; echo "the installed game took no screenshot"; exit 1; }
    "$check" "$work/installed.png" 540 960
    echo "installed game ran: $game"
}

check_layout() {
    root=$1
    for f in usr/bin/embertrays usr/share/applications/embertrays.desktop \
        usr/share/icons/hicolor/scalable/apps/embertrays.svg \
        usr/share/embertrays/assets/data/StageContainerSO.json; do
        [ -e "$root/$f" ] || { echo "the package holds no /$f"; exit 1; }
    done
}

if [ "$(id -u)" != 0 ]; then
    echo "not root: unpacking the package into a temporary folder instead of installing it"
    dpkg-deb -x "$deb" "$work/root"
    check_layout "$work/root"
    run_installed "$work/root/usr/bin/embertrays"
    exit 0
fi

# Checkouts on one machine take turns, so each runs the package it built.
exec 9>/var/lock/embertrays-package.lock
flock 9
installed_before=$(dpkg-query -W -f='${Status}' embertrays 2>/dev/null | grep -c "install ok installed" || true)
DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall -o DPkg::Lock::Timeout=300 "$deb" \
    >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; echo "the package did not install"; exit 1; }
check_layout /
run_installed /usr/bin/embertrays
if [ "$installed_before" = 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -o DPkg::Lock::Timeout=300 embertrays \
        >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; echo "the package did not uninstall"; exit 1; }
    echo "removed the package again"
fi
