#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the lab (installing its Debian packages when missing) and starts it.
source "$(dirname "$0")/strict.sh"
cd "$(dirname "$0")/.."
scripts/build-lab.sh build
exec build/src/app/refraction "$@"
