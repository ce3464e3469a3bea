#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the lab and runs every test (installing the Debian packages when missing), each build by
# its workflow in CMakePresets.json: first a plain release build (build/), then the model's tests
# with the 80-bit numbers computed by MPFR, as on processors without the x87 format
# (build-soft/), then every test built with AddressSanitizer and UndefinedBehaviorSanitizer, where
# any report fails the run (build-sanitize/).
source "$(dirname "$0")/strict.sh"
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# Every build uses all processors unless the caller chose a number.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
for preset in release soft-extended sanitize; do
    cmake --workflow --preset "$preset"
done
