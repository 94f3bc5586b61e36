#!/usr/bin/env bash
# Builds the C libraries the browser build links, from Debian's own source packages, into
# $WEB_DIR/sysroot. Each library is fetched with apt-get source through a private apt
# configuration (a deb-src line of its own under $WEB_DIR/apt; the machine's apt stays as it is)
# and built once: a stamp per library and version keeps the result between runs.
# Usage: tools/web/build-libraries.sh [WEB_DIR]   (default build-web)
set -euo pipefail
WEB_DIR=${1:-build-web}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/toolchain.sh"
sysroot=$WEB_DIR/sysroot
jobs=${JOBS:-$(nproc)}

# Source package | CMake options, or "configure" for a plain configure script. Each needs only those
# above it. Debian's zlib source leaves out the Windows files its CMake build lists.
libraries=(
  "zlib|configure"
  "libpng1.6|-DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF"
  "libjpeg-turbo|-DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DHAVE_SIZE_T=TRUE -DSIZE_T=4"
  "freetype|-DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON"
  "libsdl2|-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF"
  "libsdl2-ttf|-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF"
  "libsdl2-image|-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF"
  "pugixml|-DPUGIXML_BUILD_TESTS=OFF"
  "nlohmann-json3|-DJSON_BuildTests=OFF"
)

apt_dir=$WEB_DIR/apt
apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root)

UpdateSourceLists() {
  [ -f "$apt_dir/updated" ] && return
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  # The machine's own suites, as source packages.
  local suites
  suites=$(. /etc/os-release && echo "$VERSION_CODENAME $VERSION_CODENAME-updates")
  cat >"$apt_dir/sources.list.d/debian-src.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suites
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt-get "${apt_options[@]}" -qq update
  touch "$apt_dir/updated"
}

# Prints the folder holding the unpacked upstream source of package $1.
FetchSource() {
  local package=$1 folder=$WEB_DIR/sources/$1
  if [ ! -f "$folder/unpacked" ]; then
    rm -rf "$folder" && mkdir -p "$folder"
    (cd "$folder" && apt-get "${apt_options[@]}" -qq source --download-only "$package" >/dev/null)
    local tarball
    tarball=$(ls "$folder"/*.orig.tar.* | grep -v '\.orig-' | head -n 1)
    mkdir -p "$folder/src"
    tar -xf "$tarball" -C "$folder/src" --strip-components=1
    touch "$folder/unpacked"
  fi
  echo "$folder/src"
}

VersionOf() {
  apt-cache "${apt_options[@]}" showsrc "$1" | awk '/^Version:/ { print $2; exit }'
}

BuildWithCMake() {
  local source_dir=$1 build_dir=$2
  shift 2
  emcmake cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$sysroot" -DCMAKE_PREFIX_PATH="$sysroot" -DCMAKE_FIND_ROOT_PATH="$sysroot" \
    -DBUILD_SHARED_LIBS=OFF "$@" &&
    cmake --build "$build_dir" -j "$jobs" && cmake --install "$build_dir"
}

# configure scripts build in their source folder: a copy of it serves as the build folder.
BuildWithConfigure() {
  local source_dir=$1 build_dir=$2
  rm -rf "$build_dir" && cp -a "$source_dir" "$build_dir" &&
    (cd "$build_dir" && emconfigure ./configure --static --prefix="$sysroot" && emmake make -j "$jobs" install)
}

UpdateSourceLists
mkdir -p "$sysroot"
for entry in "${libraries[@]}"; do
  package=${entry%%|*}
  read -r -a options <<<"${entry#*|}"
  stamp=$sysroot/.built-$package-$(VersionOf "$package")
  [ -f "$stamp" ] && continue
  echo "== $package"
  source_dir=$(FetchSource "$package")
  build_dir=$WEB_DIR/library-builds/$package
  mkdir -p "$WEB_DIR/library-builds"
  if [ "${options[*]}" = configure ]; then
    BuildWithConfigure "$source_dir" "$build_dir" >"$build_dir.log" 2>&1 || { tail -n 40 "$build_dir.log"; exit 1; }
  else
    BuildWithCMake "$source_dir" "$build_dir" "${options[@]}" >"$build_dir.log" 2>&1 || { tail -n 40 "$build_dir.log"; exit 1; }
  fi
  rm -f "$sysroot/.built-$package-"*
  touch "$stamp"
done
echo "Libraries for the browser build are in $sysroot"
