#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the lab in release (installing the Debian packages it needs when missing), makes its
# Debian and RPM packages in build-package/, and checks them and their metadata the way a
# distribution would.
source "$(dirname "$0")/strict.sh"
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev file rpm lintian appstream desktop-file-utils

cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DLAB_BUILD_TOOLS=OFF -DBUILD_TESTING=OFF
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB && cpack -G RPM)

desktop-file-validate dist/*.desktop
appstreamcli validate --no-net --pedantic --strict dist/*.metainfo.xml
lintian --pedantic --fail-on error,warning build-package/refraction-lab_*.deb
