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
    # pdftotext, with which a test reads back a task's record printed as PDF
    poppler-utils
    # node, which runs the web page's language rule against the desktop's tests
    nodejs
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
# Another package manager at work (an automatic update, another of the lab's scripts) is waited
# for, not failed on: DPkg::Lock::Timeout covers dpkg's own lock, and apt's locks on its lists
# and its archive, which apt-get takes without waiting, are tried again until the same timeout.
lock_timeout=600
log=$(mktemp)
trap 'rm -f "$log"' EXIT
apt_waiting() {
    local waited=0 status
    while true; do
        status=0
        "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q \
            -o DPkg::Lock::Timeout=$lock_timeout "$@" 2>&1 | tee "$log" || status=$?
        [ $status -eq 0 ] && return 0
        grep -q 'Could not get lock' "$log" && [ $waited -lt $lock_timeout ] || return $status
        echo "Waiting for another package manager to finish ($waited s so far)"
        sleep 5
        waited=$((waited + 5))
    done
}
apt_waiting update
apt_waiting install -y --no-install-recommends "${missing[@]}"
