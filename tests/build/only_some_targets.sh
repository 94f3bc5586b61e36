#!/usr/bin/env bash
# Building only the game, or only the windowed web view test, in a new build folder builds the web
# view module it opens at run time; the test built that way passes.
#   only_some_targets.sh BUILD_FOLDER [CMAKE_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
shift
for target in bridgetrades test_webview_window; do
  rm -rf "$build"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBT_BUILD_BENCH=OFF "$@" >"$build.configure.log"
  cmake --build "$build" --target "$target" >"$build.$target.log" || { tail -30 "$build.$target.log"; exit 1; }
  module=$(find "$build" -name 'libengine_webview_gtk.so' -print -quit)
  if [[ -z "$module" ]]; then
    echo "only_some_targets: building $target alone left out libengine_webview_gtk.so"
    exit 1
  fi
  echo "only_some_targets: building $target alone built $module"
done
cd "$build" && ctest --output-on-failure -R '^WindowedWebView\.' --timeout 120
