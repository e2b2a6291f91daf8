#!/bin/sh
# Builds the browser build's libraries with emcc from Debian's own source packages, once per
# clone: SDL2, SDL2_image (PNG through stb, SVG through nanosvg), FreeType and SDL2_ttf,
# SDL2_mixer (Ogg through stb_vorbis), SQLite and fmt. The result is a prefix under build/.
# Nothing but Debian's archive is reached: its source entries are copied from the binary ones.
set -eu
cd "$(dirname "$0")/../.."
out=${1:-build/web-deps}
prefix=$(pwd)/$out/prefix
src=$(pwd)/$out/src
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
[ -f "$prefix/.complete" ] && exit 0

enable_sources() {
    apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:' && return 0
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        case "$f" in *-src.sources) continue ;; esac
        sed 's/^Types: deb$/Types: deb-src/' "$f" >"${f%.sources}-src.sources"
    done
    [ -f /etc/apt/sources.list ] && sed -n 's/^deb /deb-src /p' /etc/apt/sources.list \
        >/etc/apt/sources.list.d/embertrays-src.list
    apt-get update
}

fetch() {
    mkdir -p "$src"
    (cd "$src" && for p in libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype sqlite3 fmtlib; do
        ls -d "$p"-[0-9]* >/dev/null 2>&1 || apt-get source --download-only "$p" >/dev/null
        ls -d "$p"-[0-9]* >/dev/null 2>&1 || dpkg-source -x "$(ls "$p"_*.dsc | head -n 1)" >/dev/null
    done)
}

dir() { ls -d "$src/$1"-[0-9]* | head -n 1; }

cmake_lib() {
    name=$1
    shift
    build=$out/build/$name
    emcmake cmake -S "$(dir "$name")" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS=-pthread \
        -DCMAKE_CXX_FLAGS=-pthread "$@" >"$build.log" 2>&1
    cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1
    cmake --install "$build" >>"$build.log" 2>&1
}

sqlite() {
    build=$out/build/sqlite3
    mkdir -p "$build"
    # The amalgamation is made by the host's tools; only its one C file is compiled with emcc.
    (cd "$build" && "$(dir sqlite3)/configure" >/dev/null && make sqlite3.c >/dev/null)
    emcc -O2 -pthread -DSQLITE_OMIT_LOAD_EXTENSION -c "$build/sqlite3.c" \
        -o "$build/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
    cp "$build/sqlite3.h" "$prefix/include/"
}

enable_sources
fetch
mkdir -p "$out/build" "$prefix/lib" "$prefix/include"
cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON
cmake_lib freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
cmake_lib libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_GIF=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_lib libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF
cmake_lib fmtlib -DFMT_DOC=OFF -DFMT_TEST=OFF
sqlite
# nlohmann-json and CLI11 are headers only: the Debian packages' own copies serve.
cp -r /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
touch "$prefix/.complete"
