#!/usr/bin/env bash
# CTest's entry to the browser test: skips (exit 77) when there is no browser build, installs the
# pinned driver (playwright-core, from package-lock.json; it downloads no browser) when it is
# missing, then plays, served by the backend BACKEND. Usage: tests/browser/run.sh WEB_BUILD SHOTS_FOLDER BACKEND
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
web_build=$1
shots=$2
backend=$3
if [ ! -f "$web_build/index.html" ]; then
  echo "No browser build in $web_build (make web builds it): skipped"
  exit 77
fi
if [ ! -f "$here/node_modules/playwright-core/package.json" ] || [ "$here/package-lock.json" -nt "$here/node_modules" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi
exec node "$here/play.mjs" "$web_build" "$shots" "$backend"
