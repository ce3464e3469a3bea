#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the lab's program in a release build folder (build/ unless another is named), installing
# the Debian packages it needs when missing and configuring the folder when it is new, by the
# preset "release". The scripts that start the lab call it first.
#   usage: scripts/build-lab.sh [BUILD_DIR]
source "$(dirname "$0")/strict.sh"
cd "$(dirname "$0")/.."
build=${1:-build}
scripts/install-deps.sh
[ -f "$build/CMakeCache.txt" ] || cmake --preset release -B "$build"
cmake --build "$build" --target refraction -j"$(nproc)"
