#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the lab on the small screens school laptops have, under Xvfb with the openbox window
# manager, and checks that the whole framed window is on the screen's free area and that the
# bottom row's Закрыть button, clicked where it is shown, ends the lab. Screenshots go to
# OUT_DIR (build/small-screens by default): look at them.
#   usage: scripts/check-small-screens.sh [BUILD_DIR] [OUT_DIR]
source "$(dirname "$0")/strict.sh"
cd "$(dirname "$0")/.."
build=$(readlink -f "${1:-build}")
out=$(readlink -m "${2:-$build/small-screens}")
program=$build/src/app/refraction
scripts/install-deps.sh xvfb openbox xdotool x11-utils imagemagick
scripts/build-lab.sh "$build"
# The window's size, as the build has it.
read -r window_width window_height < <(sed -n \
    's/.*"windowWidth": *\([0-9]*\).*"windowHeight": *\([0-9]*\).*/\1 \2/p' \
    "$build/shared_values/shared_values.json")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An openbox configuration that keeps a strip at the top free, as a desktop's panel does.
panel_config() {
    cat >"$work/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>$1</top><bottom>0</bottom><left>0</left><right>0</right></margins>
</openbox_config>
EOF
    printf '%s\n' "$work/rc.xml"
}

failed=0
# check NAME SCREEN PANEL [VARIABLE=VALUE...]
check() {
    local name=$1 screen=$2 panel=$3
    shift 3
    local display=$((300 + RANDOM % 300))
    while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
    export DISPLAY=:$display
    Xvfb "$DISPLAY" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
    local xvfb=$!
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    openbox --config-file "$(panel_config "$panel")" >/dev/null 2>&1 &
    local openbox=$!
    sleep 1
    env "$@" "$program" >/dev/null 2>&1 &
    local lab=$! window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$lab" 2>/dev/null | tail -1) &&
            [ -n "$window" ] && break
        sleep 0.1
    done
    sleep 1
    import -window root "$out/$name.png"
    local x y width height left right top bottom
    read -r x y width height < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF}
        /Absolute upper-left Y/ {y = $NF} /Width/ {w = $NF} /Height/ {h = $NF}
        END {print x, y, w, h}')
    IFS=', ' read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
        sed 's/.*= //')
    local screen_width=${screen%x*} screen_height=${screen#*x} verdict=PASS
    if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt "$panel" ] ||
        [ $((x + width + right)) -gt "$screen_width" ] ||
        [ $((y + height + bottom)) -gt "$screen_height" ]; then
        verdict=FAIL
    fi
    # Закрыть's centre is at (900, 644) of the window, whatever it is scaled by.
    xdotool mousemove $((x + width * 900 / window_width)) $((y + height * 644 / window_height)) \
        click 1
    for _ in $(seq 30); do kill -0 "$lab" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$lab" 2>/dev/null; then
        verdict=FAIL
        kill "$lab"
    fi
    printf '%s %s: window %dx%d at %d,%d, frame %s %s %s %s, free area below y=%d; %s\n' \
        "$verdict" "$name" "$width" "$height" "$x" "$y" "$left" "$right" "$top" "$bottom" \
        "$panel" "$out/$name.png"
    [ "$verdict" = PASS ] || failed=1
    kill "$openbox" "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
}

check 1366x768-at-125 1366x768 0 QT_SCALE_FACTOR=1.25
check 1280x720-panel 1280x720 40
check 1024x600 1024x600 0
exit "$failed"
