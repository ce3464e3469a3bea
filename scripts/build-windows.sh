#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the lab for 64-bit Windows on Debian 12, runs its tests under Wine and packages
# it as an installer and a portable zip. Qt for Windows is built once from Debian's own source
# package and kept in ~/.cache/refraction-lab for later runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
started=$SECONDS

say() { printf '\n== %s (%d min %02d s so far)\n' "$1" $(((SECONDS - started) / 60)) \
    $(((SECONDS - started) % 60)); }

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    wine64 nsis cmake ninja-build dpkg-dev xvfb xauth xdotool
    qt6-base-dev qt6-base-dev-tools fonts-liberation2
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    say "Installing ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q \
        --no-install-recommends "${missing[@]}"
fi

# The cross build of Qt runs the host's moc, rcc and uic, so its source must be the very
# version of the installed host Qt.
qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/refraction-lab
qt_prefix=$cache/qt-${qt_source_version%%+*}-mingw-w64
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    # The Debian source leaves out the Wintab headers tablet support is built on.
    -DFEATURE_tabletevent=OFF
)
qt_stamp=$qt_prefix/refraction-lab-qt-build.txt
qt_description=$(printf '%s\n' "qt6-base $qt_source_version" "${qt_options[@]}")

# Adds deb-src entries mirroring the machine's Debian entries, so that apt can fetch sources.
add_source_entries() {
    if grep -qsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list \
        /etc/apt/sources.list.d/*.list ||
        grep -qsiE '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources; then
        return
    fi
    local sources
    sources=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
    if [ -n "$sources" ]; then
        printf '%s\n' "$sources" | awk -v RS= -v ORS='\n\n' \
            '/(^|\n)Types:[^\n]*deb/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' |
            "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/refraction-lab-sources.sources >/dev/null
    fi
    local lines
    lines=$(sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list \
        /etc/apt/sources.list.d/*.list 2>/dev/null || true)
    if [ -n "$lines" ]; then
        printf '%s\n' "$lines" |
            "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/refraction-lab-sources.list >/dev/null
    fi
    "${sudo_cmd[@]}" apt-get update -q
}

build_qt() {
    add_source_entries
    local work=$cache/qt-build
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work"
    (cd "$work" && apt-get source -q "qt6-base=$qt_source_version")
    local qt_source
    qt_source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    cmake -S "$qt_source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${qt_options[@]}"
    nice -n 15 cmake --build "$work/build" --parallel "$(nproc)"
    cmake --install "$work/build"
    printf '%s\n' "$qt_description" >"$qt_stamp"
    rm -rf "$work"
}

if [ -f "$qt_stamp" ] && [ "$(cat "$qt_stamp")" = "$qt_description" ]; then
    say "Using Qt for Windows from $qt_prefix"
else
    say "Building Qt for Windows into $qt_prefix (about 40 minutes on 2 cores)"
    build_qt
fi
say "Qt for Windows ready"

# Wine runs the tests and the packaged lab in a prefix of its own, made afresh on every run.
wine=/usr/lib/wine/wine64
build=$source_dir/build-windows
export WINEPREFIX=$build/wine-prefix
export WINEDEBUG=-all
# No prompts to install Wine's Mono and Gecko, which nothing here uses.
export WINEDLLOVERRIDES='mscoree,mshtml='

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

say "Building the lab for Windows in $build"
"$qt_prefix/bin/qt-cmake" -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" -DLAB_BUILD_TOOLS=OFF
nice -n 10 cmake --build "$build" --parallel "$(nproc)"

say "Preparing a Wine prefix"
rm -rf "$WINEPREFIX"
"$wine" wineboot --init
# The window asks for Arial, which Wine lacks; Liberation Sans has its metrics.
"$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ \
    /d 'Liberation Sans' /f
/usr/lib/wine/wineserver -w

say "Running the tests under Wine"
wine_dll_dirs=("$qt_prefix/bin")
for runtime_dll in libstdc++-6.dll libwinpthread-1.dll; do
    wine_dll_dirs+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$runtime_dll)")")
done
WINEPATH=$(for dir in "${wine_dll_dirs[@]}"; do printf '%s;' "$(windows_path "$dir")"; done)
# Qt's offscreen platform on Windows reads fonts from a folder instead of asking the system; with
# Liberation Sans alone there, the window's Arial falls back to it.
test_fonts=$build/test-fonts
rm -rf "$test_fonts"
mkdir -p "$test_fonts"
cp /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$test_fonts"
# Wine hides the Unix environment's QT_ variables from Windows programs, the offscreen platform
# CTest sets among them; the prefix's own environment carries them to the tests instead. With no
# console attached, Qt Test writes its report to the debugger unless QT_FORCE_STDERR_LOGGING is set.
test_environment=(QT_QPA_PLATFORM offscreen QT_QPA_FONTDIR "$(windows_path "$test_fonts")"
    QT_FORCE_STDERR_LOGGING 1)
for ((i = 0; i < ${#test_environment[@]}; i += 2)); do
    "$wine" reg add 'HKCU\Environment' /v "${test_environment[i]}" /t REG_SZ \
        /d "${test_environment[i + 1]}" /f
done
WINEPATH=$WINEPATH ctest --test-dir "$build" --output-on-failure --timeout 900
for ((i = 0; i < ${#test_environment[@]}; i += 2)); do
    "$wine" reg delete 'HKCU\Environment' /v "${test_environment[i]}" /f
done

say "Packaging"
(cd "$build" && cpack)

# The installer, run silently, must install the lab and its shortcut, and the installed lab
# must start on the DLLs it carries: nothing here points Wine at Qt.
say "Installing silently under Wine and starting the installed lab"
"$wine" "$(ls "$build"/refraction-lab-*-win64.exe)" /S
/usr/lib/wine/wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/Refraction Lab/bin/refraction.exe"
if [ ! -f "$installed" ] ||
    ! find "$WINEPREFIX/drive_c" -name 'Измерение показателя преломления.lnk' | grep -q .; then
    echo "The installer left no $installed or no shortcut to it" >&2
    exit 1
fi
# The lab's window, by its title, must appear on a virtual display within a minute.
if ! xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
    "$1" "$2" &
    lab=$!
    timeout 60 xdotool search --sync --onlyvisible --name "Измерение показателя преломления" \
        >/dev/null
    shown=$?
    kill "$lab"
    exit "$shown"' check-window "$wine" "$installed"; then
    echo "The installed lab showed no window" >&2
    exit 1
fi
/usr/lib/wine/wineserver -k || true
echo "The installed lab started and showed its window."

say "Done"
ls -l "$build"/refraction-lab-*-win64.exe "$build"/refraction-lab-*-win64.zip
