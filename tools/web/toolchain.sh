# Sourced by the web build's scripts: makes Debian's emscripten usable from a folder of our own.
# Debian freezes emscripten's cache, its old JavaScript glue trips over node's built-in fetch, and
# its compiler looks for node modules where Debian keeps them; each fix lives under $WEB_DIR only,
# so the machine's own emscripten stays untouched.
# Usage: WEB_DIR=build-web; . tools/web/toolchain.sh
set -eu
: "${WEB_DIR:?WEB_DIR names the web build folder}"
WEB_DIR=$(mkdir -p "$WEB_DIR" && cd "$WEB_DIR" && pwd)
web_toolchain=$WEB_DIR/toolchain
if [ ! -f "$web_toolchain/emscripten.config" ]; then
  mkdir -p "$web_toolchain/bin"
  printf '#!/bin/sh\nexec /usr/bin/node --no-experimental-fetch "$@"\n' >"$web_toolchain/bin/node"
  chmod +x "$web_toolchain/bin/node"
  # The cache holds the system libraries emscripten builds on first use; a copy we may write to.
  rm -rf "$web_toolchain/cache"
  cp -a /usr/share/emscripten/cache "$web_toolchain/cache"
  sed -e 's/^FROZEN_CACHE = True/FROZEN_CACHE = False/' \
      -e "s|^NODE_JS = .*|NODE_JS = '$web_toolchain/bin/node'|" \
      /usr/share/emscripten/.emscripten >"$web_toolchain/emscripten.config.new"
  printf "\nCACHE = '%s'\n" "$web_toolchain/cache" >>"$web_toolchain/emscripten.config.new"
  mv "$web_toolchain/emscripten.config.new" "$web_toolchain/emscripten.config"
fi
export EM_CONFIG=$web_toolchain/emscripten.config
export NODE_PATH=/usr/share/nodejs
export PATH=$web_toolchain/bin:$PATH
