#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the lab for 64-bit Windows on Debian 12, runs its tests under Wine and packages
# it as an installer and a portable zip. Qt for Windows is built once from Debian's own source
# package and kept in ~/.cache/refraction-lab for later runs.
source "$(dirname "$0")/strict.sh"
cd "$(dirname "$0")/.."
source_dir=$PWD
# shellcheck source=scripts/debian-source.sh
source scripts/debian-source.sh
build=$source_dir/build-windows
started=$SECONDS

qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    # Print support stays in: the lab prints a task's record (its module, refraction-record-printer).
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    # The Debian source leaves out the Wintab headers tablet support is built on.
    -DFEATURE_tabletevent=OFF
)

say() {
    printf '\n== %s (%d min %02d s so far)\n' "$1" $(((SECONDS - started) / 60)) \
        $(((SECONDS - started) % 60))
}

# Debian keeps Wine's own launchers in /usr/lib/wine, and puts them on PATH only when the wine
# package's wrappers are installed too.
wine_program() {
    command -v "$1" || { [ -x "/usr/lib/wine/$1" ] && printf '%s\n' "/usr/lib/wine/$1"; } || {
        echo "$1 is neither on PATH nor in /usr/lib/wine" >&2
        return 1
    }
}

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

install_packages() {
    say "Checking the build machine's packages"
    # Qt's Russian texts come from qt6-translations-l10n: packaging fails without them.
    scripts/install-deps.sh g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
        wine64 nsis ninja-build dpkg-dev xvfb xauth xdotool qt6-translations-l10n
}

# Sets qt_prefix to Qt for Windows, building it first unless the cache holds it already. A new
# build is made and installed aside and replaces the cached one only once it has succeeded.
prepare_qt() {
    # The cross build of Qt runs the host's moc, rcc and uic, so its source must be the very
    # version of the installed host Qt.
    local version host_qt_cmake_dir
    version=$(installed_source_version qt6-base-dev)
    host_qt_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
    qt_prefix=$lab_cache/qt-${version%%+*}-mingw-w64
    local stamp_name=refraction-lab-qt-build.txt
    local description
    description=$(printf '%s\n' "qt6-base $version" "${qt_options[@]}")
    if [ -f "$qt_prefix/$stamp_name" ] && [ "$(cat "$qt_prefix/$stamp_name")" = "$description" ]
    then
        say "Using Qt for Windows from $qt_prefix"
        return
    fi

    say "Building Qt for Windows for $qt_prefix (about 45 minutes on 2 cores)"
    local qt_source
    qt_source=$(debian_source_dir qt6-base "$version")
    local work=$lab_cache/qt-build-mingw-w64
    rm -rf "$work"
    mkdir -p "$work"
    cmake -S "$qt_source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="$host_qt_cmake_dir" \
        "${qt_options[@]}"
    nice -n 15 cmake --build "$work/build" --parallel "$(nproc)"
    # Installed under a staging root, so that the paths Qt records are those of its final place.
    DESTDIR=$work/staged cmake --install "$work/build"
    printf '%s\n' "$description" >"$work/staged$qt_prefix/$stamp_name"
    if [ -e "$qt_prefix" ]; then
        mv "$qt_prefix" "$work/replaced"
    fi
    mv "$work/staged$qt_prefix" "$qt_prefix"
    rm -rf "$work"
    say "Qt for Windows ready in $qt_prefix"
}

# By the preset "windows" (CMakePresets.json), given this run's Qt and Wine; the preset itself
# finds this Qt by a name without its version.
build_lab() {
    say "Building the lab for Windows in $build"
    name_cached_build qt-mingw-w64 "$qt_prefix"
    local emulator
    emulator=$(wine_program wine64)
    cmake --preset windows -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator"
    nice -n 10 cmake --build --preset windows --parallel "$(nproc)"
}

# Wine runs the tests and the packaged lab in a prefix of its own, made afresh on every run.
prepare_wine() {
    say "Preparing a Wine prefix"
    wine=$(wine_program wine64)
    wineserver=$(wine_program wineserver)
    export WINEPREFIX=$build/wine-prefix
    export WINEDEBUG=-all
    # No prompts to install Wine's Mono and Gecko, which nothing here uses.
    export WINEDLLOVERRIDES='mscoree,mshtml='
    rm -rf "$WINEPREFIX"
    "$wine" wineboot --init
    "$wineserver" -w
}

test_under_wine() {
    say "Running the tests under Wine"
    local dll_dirs=("$qt_prefix/bin") runtime_dll
    for runtime_dll in libstdc++-6.dll libwinpthread-1.dll; do
        dll_dirs+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$runtime_dll)")")
    done
    local wine_path dir
    wine_path=$(for dir in "${dll_dirs[@]}"; do printf '%s;' "$(windows_path "$dir")"; done)
    # Qt's offscreen platform on Windows reads the system's fonts from a folder instead of asking
    # the system; Liberation Sans stands for them there (the lab draws with the fonts it carries).
    local test_fonts=$build/test-fonts
    rm -rf "$test_fonts"
    mkdir -p "$test_fonts"
    cp /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$test_fonts"
    # Wine hides the Unix environment's QT_ variables from Windows programs, the offscreen
    # platform CTest sets among them; the prefix's own environment carries them to the tests
    # instead. With no console attached, Qt Test writes its report to the debugger unless
    # QT_FORCE_STDERR_LOGGING is set.
    local environment=(QT_QPA_PLATFORM offscreen QT_QPA_FONTDIR "$(windows_path "$test_fonts")"
        QT_FORCE_STDERR_LOGGING 1)
    local i
    for ((i = 0; i < ${#environment[@]}; i += 2)); do
        "$wine" reg add 'HKCU\Environment' /v "${environment[i]}" /t REG_SZ \
            /d "${environment[i + 1]}" /f
    done
    WINEPATH=$wine_path ctest --preset windows
    for ((i = 0; i < ${#environment[@]}; i += 2)); do
        "$wine" reg delete 'HKCU\Environment' /v "${environment[i]}" /f
    done
}

package_lab() {
    say "Packaging"
    (cd "$build" && cpack)
}

# The installer, run silently, must install the lab and its shortcut, and the installed lab
# must start on the DLLs it carries: nothing here points Wine at Qt.
check_installed_lab() {
    say "Installing silently under Wine and starting the installed lab"
    local installer
    installer=$(ls "$build"/refraction-lab-*-win64.exe)
    "$wine" "$installer" /S
    "$wineserver" -w
    local installed="$WINEPREFIX/drive_c/Program Files/Refraction Lab/bin/refraction.exe"
    if [ ! -f "$installed" ] ||
        ! find "$WINEPREFIX/drive_c" -name 'Измерение показателя преломления.lnk' | grep -q .
    then
        echo "The installer left no $installed or no shortcut to it" >&2
        return 1
    fi
    # The lab's window, by its Russian title, must appear on a virtual display within a minute,
    # whatever language Wine's desktop speaks.
    if ! xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
        "$1" "$2" --language ru &
        lab=$!
        timeout 60 xdotool search --sync --onlyvisible --name "Измерение показателя преломления" \
            >/dev/null
        shown=$?
        kill "$lab"
        exit "$shown"' check-window "$wine" "$installed"; then
        echo "The installed lab showed no window" >&2
        return 1
    fi
    "$wineserver" -k || true
    echo "The installed lab started and showed its window."
}

main() {
    install_packages
    prepare_qt
    build_lab
    prepare_wine
    test_under_wine
    package_lab
    check_installed_lab
    say "Done"
    ls -l "$build"/refraction-lab-*-win64.exe "$build"/refraction-lab-*-win64.zip
}

main "$@"
