#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the lab needs to build, run and test, and any named on the
# command line, when any is missing.
source "$(dirname "$0")/strict.sh"

packages=(
    g++ cmake make
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # Qt Linguist's lupdate and lrelease, and the CMake functions that run them
    qt6-l10n-tools qt6-tools-dev
    libmpfr-dev
    # The fonts the lab carries and the picture tool draws with, and fontTools, which cuts them
    fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra fonts-noto-cjk fonttools
    qt6-translations-l10n
    # zopflipng, which compresses the pictures the picture tool writes
    zopfli
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
# Another package manager at work (an automatic update, say) is waited for, not failed on.
apt_options=(-q -o DPkg::Lock::Timeout=600)
"${sudo_cmd[@]}" apt-get "${apt_options[@]}" update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "${apt_options[@]}" install -y \
    --no-install-recommends "${missing[@]}"
