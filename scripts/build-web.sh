#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the lab as a static web page in build-web/site/ on Debian 12 and checks it in headless
# Chromium. Qt, GMP and MPFR for WebAssembly are built once from Debian's own source packages
# with Debian's emscripten and kept in ~/.cache/refraction-lab for later runs.
set -Eeuo pipefail
# Commands in "$( … )" stop the script on failure too, and a failure says where it happened.
shopt -s inherit_errexit
trap 'echo "${0##*/}: stopped at line $LINENO: $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."
source_dir=$PWD
started=$SECONDS

say() { printf '\n== %s (%d min %02d s so far)\n' "$1" $(((SECONDS - started) / 60)) \
    $(((SECONDS - started) % 60)); }

say "Checking the packages the web build needs"
packages=(emscripten ninja-build python3 chromium m4 libgmp-dev libmpfr-dev dpkg-dev)
# Node.js from elsewhere may already bring its own npm, which Debian's npm would conflict with.
command -v npm >/dev/null || packages+=(npm)
scripts/install-deps.sh "${packages[@]}"

source scripts/debian-source.sh
cache=$lab_cache

# em++ runs JavaScript tools that load modules such as acorn from Debian's Node.js folder.
export NODE_PATH=/usr/share/nodejs
# Qt's build looks for emscripten through an emsdk folder; this one points into Debian's.
export EMSDK=$cache/emsdk
export EMSCRIPTEN=/usr/share/emscripten
mkdir -p "$EMSDK/upstream/emscripten"
printf '%s\n' "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
ln -sfn /usr/bin/emcc "$EMSDK/upstream/emscripten/emcc"
ln -sfn /usr/share/emscripten/cmake "$EMSDK/upstream/emscripten/cmake"
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
# The host Qt's CMake packages, which Qt's cross build reads for its moc, rcc and uic.
host_qt_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

# Builds into a staging folder and moves the result into place only once it is complete, so that
# a failed or interrupted build leaves any earlier one in the cache as it was.
#   cached_build NAME PREFIX DESCRIPTION BUILD_FUNCTION
# BUILD_FUNCTION is called with the build folder and the staging root; it installs with
# DESTDIR set to that root, so the installed files already carry their final prefix. An
# interrupted build of the same description goes on where it stopped: BUILD_FUNCTION configures
# only when the build folder has no "configured" mark.
cached_build() {
    local name=$1 prefix=$2 description=$3 build_function=$4
    local stamp=$prefix/refraction-lab-build.txt
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$description" ]; then
        say "Using $name from $prefix"
        return
    fi
    local work=$cache/build/$(basename "$prefix")
    if [ ! -f "$work/description.txt" ] || [ "$(cat "$work/description.txt")" != "$description" ]
    then
        rm -rf "$work"
        mkdir -p "$work/build"
        printf '%s\n' "$description" >"$work/description.txt"
    fi
    rm -rf "$work/staging"
    mkdir -p "$work/staging"
    "$build_function" "$work/build" "$work/staging"
    printf '%s\n' "$description" >"$work/staging$prefix/refraction-lab-build.txt"
    rm -rf "$prefix.old"
    [ ! -e "$prefix" ] || mv "$prefix" "$prefix.old"
    mv "$work/staging$prefix" "$prefix"
    rm -rf "$prefix.old" "$work"
    say "$name ready in $prefix"
}

# Qt's build runs the host's moc, rcc and uic, so its source must be the very version of the
# installed host Qt.
qt_version=$(installed_source_version qt6-base-dev)
qt_prefix=$cache/qt-${qt_version%%+*}-wasm
qt_options=(
    -platform wasm-emscripten -qt-host-path /usr -release -static
    -nomake examples -nomake tests -no-feature-thread
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -no-feature-zstd
    -no-dbus -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-testlib -no-feature-androiddeployqt
    -no-fontconfig -no-icu -no-glib
)
build_qt() {
    local build=$1 staging=$2 qt_source
    qt_source=$(debian_source_dir qt6-base "$qt_version")
    if [ ! -f "$build/configured" ]; then
        (cd "$build" && "$qt_source/configure" -prefix "$qt_prefix" "${qt_options[@]}" -- \
            -G Ninja -DQT_HOST_PATH_CMAKE_DIR="$host_qt_cmake_dir" \
            -DCMAKE_TOOLCHAIN_FILE=$EMSCRIPTEN/cmake/Modules/Platform/Emscripten.cmake \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF)
        touch "$build/configured"
    fi
    nice -n 19 cmake --build "$build" --parallel "$(nproc)"
    DESTDIR=$staging cmake --install "$build" >/dev/null
}
say "Qt for WebAssembly"
cached_build "Qt $qt_version for WebAssembly (about 30 minutes on 2 cores)" "$qt_prefix" \
    "$(printf '%s\n' "qt6-base $qt_version" "emscripten $emscripten_version" "${qt_options[@]}")" \
    build_qt

# GMP and MPFR carry the lab's 80-bit arithmetic where the processor has no such type.
gmp_version=$(installed_source_version libgmp-dev)
gmp_prefix=$cache/gmp-${gmp_version#*:}-wasm
gmp_options=(--host=none --disable-assembly --enable-static --disable-shared --disable-cxx)
build_gmp() {
    local build=$1 staging=$2 gmp_source debian_source
    # Debian's source leaves out the manual, which the generated build files still descend
    # into: a copy of the source gets a stand-in for its folder's Makefile that does nothing.
    gmp_source=$build/../source
    if [ ! -f "$build/configured" ]; then
        debian_source=$(debian_source_dir gmp "$gmp_version")
        rm -rf "$gmp_source"
        cp -a "$debian_source" "$gmp_source"
        mkdir -p "$gmp_source/doc"
        printf '%s\n\t@:\n' "all install install-data install-exec install-strip uninstall \
check installcheck clean distclean mostlyclean maintainer-clean distdir dvi pdf ps info html \
tags ctags cscopelist:" >"$gmp_source/doc/Makefile.in"
        (cd "$build" && CC_FOR_BUILD=gcc emconfigure "$gmp_source/configure" \
            --prefix="$gmp_prefix" "${gmp_options[@]}" CFLAGS=-O2)
        touch "$build/configured"
    fi
    (cd "$build" && nice -n 19 emmake make -j"$(nproc)" &&
        emmake make install DESTDIR="$staging")
}
cached_build "GMP $gmp_version for WebAssembly" "$gmp_prefix" \
    "$(printf '%s\n' "gmp $gmp_version" "emscripten $emscripten_version" "${gmp_options[@]}")" \
    build_gmp

mpfr_version=$(installed_source_version libmpfr-dev)
mpfr_prefix=$cache/mpfr-${mpfr_version#*:}-wasm
mpfr_options=(--host=none --enable-static --disable-shared --disable-thread-safe)
build_mpfr() {
    local build=$1 staging=$2 mpfr_source
    mpfr_source=$(debian_source_dir mpfr4 "$mpfr_version")
    if [ ! -f "$build/configured" ]; then
        (cd "$build" && emconfigure "$mpfr_source/configure" --prefix="$mpfr_prefix" \
            --with-gmp="$gmp_prefix" "${mpfr_options[@]}" CFLAGS=-O2)
        touch "$build/configured"
    fi
    (cd "$build" && nice -n 19 emmake make -j"$(nproc)" &&
        emmake make install DESTDIR="$staging")
}
cached_build "MPFR $mpfr_version for WebAssembly" "$mpfr_prefix" \
    "$(printf '%s\n' "mpfr4 $mpfr_version" "gmp $gmp_version" \
        "emscripten $emscripten_version" "${mpfr_options[@]}")" \
    build_mpfr

build=$source_dir/build-web
site=$build/site
say "Building the lab for WebAssembly in $build/wasm"
# mpfr.h includes gmp.h: both folders are MPFR's include path.
"$qt_prefix/bin/qt-cmake" -S "$source_dir" -B "$build/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DMPFR_INCLUDE_DIR="$mpfr_prefix/include;$gmp_prefix/include" \
    -DMPFR_LIBRARY="$mpfr_prefix/lib/libmpfr.a" -DGMP_LIBRARY="$gmp_prefix/lib/libgmp.a"
nice -n 10 cmake --build "$build/wasm" --target refraction blank_window --parallel "$(nproc)"

say "Writing the page into $site"
rm -rf "$site.new"
mkdir -p "$site.new"
cp web/index.html "$build/wasm/src/app/refraction.js" "$build/wasm/src/app/refraction.wasm" \
    assets/icon.png assets/icon@2x.png "$site.new"
# Precompressed copies for servers that send them to browsers accepting gzip.
for file in refraction.js refraction.wasm; do
    gzip -9 -n -k "$site.new/$file"
done
rm -rf "$site"
mv "$site.new" "$site"
# The yardstick of the start-up time: the same page, icons included, around an empty window.
bench_site=$build/bench-site
rm -rf "$bench_site"
mkdir -p "$bench_site"
cp "$build/wasm/web/blank_window.js" "$build/wasm/web/blank_window.wasm" assets/icon.png \
    assets/icon@2x.png "$bench_site"
sed 's/refraction\.js/blank_window.js/' web/index.html >"$bench_site/index.html"

say "Drawing the desktop's window for comparison"
cmake -S "$source_dir" -B "$build/native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
nice -n 10 cmake --build "$build/native" --target window_shots bench_drag --parallel "$(nproc)"
rm -rf "$build/desktop"
"$build/native/tools/window_shots/window_shots" "$build/desktop"

say "Checking the page in headless Chromium"
if [ ! -f "$build/node/node_modules/puppeteer-core/package.json" ] ||
    [ ! -f "$build/node/node_modules/pngjs/package.json" ]; then
    mkdir -p "$build/node"
    (cd "$build/node" && npm install --no-audit --no-fund --silent puppeteer-core@24.37.5 pngjs@7.0.0)
fi
# The desktop's drag step, offscreen, at a device pixel ratio of 1, that the browser's is compared
# with.
desktop_drag=$("$build/native/bench/bench_drag" |
    sed -n 's/^device pixel ratio 1: drag step \([0-9.]*\) us.*/\1/p') || desktop_drag=0
NODE_PATH=$build/node/node_modules node web/check-page.cjs --site "$site" \
    --bench-site "$bench_site" --desktop "$build/desktop" --shots "$build/browser" \
    --desktop-drag-us "$desktop_drag"

say "Done: the page is in $site (scripts/run-web.sh serves it)"
