#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the lab and runs every test (installing the Debian packages when missing): first a
# plain release build, then the model's tests with the 80-bit numbers computed by MPFR, as on
# processors without the x87 format, then every test built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
source "$(dirname "$0")/strict.sh"
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# Configures, builds and tests one build directory; the remaining arguments go to CMake.
build_and_test() {
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@"
    cmake --build "$dir" -j"$(nproc)"
    ctest --test-dir "$dir" --output-on-failure
}

build_and_test build -DCMAKE_BUILD_TYPE=Release

cmake -S . -B build-soft -DCMAKE_BUILD_TYPE=Release -DLAB_SOFT_EXTENDED=ON -DLAB_BUILD_TOOLS=OFF
cmake --build build-soft --target lab_model_tests -j"$(nproc)"
ctest --test-dir build-soft -L model --output-on-failure

# Any sanitizer report ends the test that made it, and so fails the run.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
build_and_test build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAB_SANITIZE=ON \
    -DLAB_BUILD_TOOLS=OFF
