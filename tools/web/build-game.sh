#!/usr/bin/env bash
# Builds the game for the browser into $WEB_DIR (default build-web): the libraries first (cached,
# see build-libraries.sh), then the game with emcmake over the same source tree, into
# $WEB_DIR itself: index.html, index.js, index.wasm and index.data (the game's build folder is
# $WEB_DIR/game).
# Usage: tools/web/build-game.sh [WEB_DIR]
set -euo pipefail
WEB_DIR=${1:-build-web}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
"$here/build-libraries.sh" "$WEB_DIR"
. "$here/toolchain.sh"
# CLI11 is header-only: the web build sees its headers, and none of the machine's others.
mkdir -p "$WEB_DIR/include"
ln -sfn /usr/include/CLI "$WEB_DIR/include/CLI"
if [ ! -f "$WEB_DIR/game/build.ninja" ]; then
  emcmake cmake -S "$source_dir" -B "$WEB_DIR/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBT_WEB_SYSROOT="$WEB_DIR/sysroot" -DBT_WEB_CLI11_INCLUDE="$WEB_DIR/include" -DBT_WEB_OUTPUT_DIR="$WEB_DIR" ${CMAKE_FLAGS:-}
fi
cmake --build "$WEB_DIR/game" -j "${JOBS:-$(nproc)}"
echo "The browser build is in $WEB_DIR (index.html)"
