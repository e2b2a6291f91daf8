#!/bin/sh
# Builds the empty SDL2 page (bench/web/empty.c) as the game's page is built: the same SDL2
# from build/web-deps, the same threads, page, pre-run script and link options, no data.
# Usage: bench/web/build_empty.sh OUT_FOLDER
set -eu
cd "$(dirname "$0")/../.."
out=$1
prefix=build/web-deps/prefix
mkdir -p "$out"
NODE_PATH=${NODE_PATH:-/usr/share/nodejs} emcc -O3 -pthread -Wno-pthreads-mem-growth bench/web/empty.c \
    -I"$prefix/include" "$prefix/lib/libSDL2.a" -o "$out/embertrays.js" \
    -sALLOW_MEMORY_GROWTH=1 -sPTHREAD_POOL_SIZE=4 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 \
    -lidbfs.js -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@packaging/web/page_functions.json \
    --pre-js packaging/web/pre.js
cp packaging/web/shell.html "$out/index.html"
