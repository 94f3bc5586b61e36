#!/usr/bin/env bash
# Building only the game, or only the windowed web view test, in a new build folder builds the web
# view module it opens at run time: Ninja's list of the commands each of them needs links it. (A
# query of the build graph: this costs a configure, not a build.)
#   only_some_targets.sh BUILD_FOLDER [CMAKE_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
shift
rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBT_BUILD_BENCH=OFF "$@" >"$build.configure.log"
for target in bridgetrades test_webview_window; do
  ninja -C "$build" -t commands "$target" >"$build.commands"
  if ! grep -q -- '-o lib/bridgetrades/libengine_webview_gtk\.so' "$build.commands"; then
    echo "only_some_targets: building $target alone would leave out libengine_webview_gtk.so"
    exit 1
  fi
  echo "only_some_targets: building $target alone builds libengine_webview_gtk.so"
done
rm -rf "$build" "$build.configure.log" "$build.commands"
