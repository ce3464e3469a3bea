#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the lab on Debian 12 for 64-bit ARM (arm64) and 32-bit ARM (armhf) Linux with
# Debian's cross compilers and the targets' multiarch Qt and MPFR, runs every test under qemu
# and makes a lintian-clean Debian package for each architecture, in build-arm64/ and
# build-armhf/. Installs what it needs from Debian's packages first.
source "$(dirname "$0")/strict.sh"
cd "$(dirname "$0")/.."

architectures=(arm64 armhf)
declare -A triplets=([arm64]=aarch64-linux-gnu [armhf]=arm-linux-gnueabihf)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

stage_times=()
test_summaries=()
failed_tests=()

# Runs a stage (a function and its arguments) under a heading and notes how long it took. A
# failing stage ends the run, except failing tests, which are noted and keep the architecture
# from being packaged.
timed() {
    local title=$1
    shift
    local started=$SECONDS
    printf '\n== %s\n' "$title"
    "$@"
    local seconds=$((SECONDS - started))
    stage_times+=("$(printf '%-34s %3d min %02d s' "$title" $((seconds / 60)) $((seconds % 60)))")
}

# The targets' packages install beside the build machine's own once dpkg knows their
# architectures; qemu-user runs the tests, each under the emulator CTest names.
install_packages() {
    local arch packages=(qemu-user dpkg-dev file lintian)
    for arch in "${architectures[@]}"; do
        dpkg --print-foreign-architectures | grep -qx "$arch" ||
            "${sudo_cmd[@]}" dpkg --add-architecture "$arch"
        packages+=("g++-${triplets[$arch]}"
            "qt6-base-dev:$arch" "libmpfr-dev:$arch" "libgmp-dev:$arch")
    done
    scripts/install-deps.sh "${packages[@]}"
}

# Each architecture has its presets, named as it is (CMakePresets.json), with its toolchain file
# in cmake/.
configure_and_build() {
    local arch=$1
    cmake --preset "$arch"
    nice -n 10 cmake --build --preset "$arch" -j"$(nproc)"
}

# The GUI tests run many times slower under the emulator than natively: the test presets raise
# both CTest's limit on a test and Qt Test's own on a test function (5 minutes unless told) to
# half an hour. CTest's summary is kept for the end of the run.
run_tests() {
    local arch=$1
    local log=build-$arch/ctest.log
    ctest --preset "$arch" 2>&1 | tee "$log" || failed_tests+=("$arch")
    test_summaries+=("$arch: $(grep -E '^[0-9]+% tests passed' "$log" || echo 'no summary')")
}

package() {
    local arch=$1
    (cd "build-$arch" && cpack -G DEB)
    lintian --pedantic --fail-on error,warning "build-$arch"/refraction-lab_*_"$arch".deb
}

report() {
    printf '\n== Stage times\n'
    printf '%s\n' "${stage_times[@]}"
    if [ ${#test_summaries[@]} -gt 0 ]; then
        printf '\n== Tests\n'
        printf '%s\n' "${test_summaries[@]}"
    fi
}

main() {
    trap report EXIT
    timed "Installing packages" install_packages
    local arch
    for arch in "${architectures[@]}"; do
        timed "Building for $arch" configure_and_build "$arch"
        timed "Testing on $arch under qemu" run_tests "$arch"
        if [[ " ${failed_tests[*]} " != *" $arch "* ]]; then
            timed "Packaging for $arch" package "$arch"
        fi
    done

    if [ ${#failed_tests[@]} -gt 0 ]; then
        echo "Tests failed on: ${failed_tests[*]}" >&2
        exit 1
    fi
    printf '\n== Packages\n'
    for arch in "${architectures[@]}"; do
        ls -l "build-$arch"/refraction-lab_*_"$arch".deb
    done
}

main
