#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader says while a student works the lab: runs Orca and the lab on a virtual
# display with an accessibility bus of their own, clicks "Эксперимент", puts the focus in the
# angle's edit and presses Up, types an answer and clicks "Проверить", and checks Orca's speech
# log for the new angle and for the verdict. Slow and timing-bound, so not part of the tests.
#   usage: scripts/check-screen-reader.sh [PROGRAM]
#          scripts/check-screen-reader.sh --web [SITE]
# Without PROGRAM it builds the lab in build/ (scripts/build-lab.sh) and runs that. With --web it
# does the same with the lab's web page in a Chromium window: the site folder SITE, by default
# build-web/site, which scripts/build-web.sh makes.
source "$(dirname "$0")/strict.sh"
cd "$(dirname "$0")/.."
web=false
if [ "${1:-}" = "--web" ]; then
    web=true
    shift
    target=$(readlink -f "${1:-build-web/site}")
    [ -f "$target/index.html" ] ||
        { echo "no web page in $target: make it with scripts/build-web.sh" >&2; exit 2; }
else
    if [ $# -eq 0 ] && [ -z "${LAB_SCREEN_READER_SESSION:-}" ]; then
        scripts/build-lab.sh build
    fi
    target=$(readlink -f "${1:-build/src/app/refraction}")
    [ -x "$target" ] || { echo "no program at $target" >&2; exit 2; }
fi
# The page is driven through Chromium's DevTools protocol by puppeteer-core, kept where
# scripts/build-web.sh keeps it.
node_modules=$PWD/build-web/node/node_modules

if [ -z "${LAB_SCREEN_READER_SESSION:-}" ]; then
    packages=(orca at-spi2-core speech-dispatcher speech-dispatcher-espeak-ng espeak-ng dbus-x11
        xvfb xdotool x11-utils)
    if $web; then
        packages+=(chromium python3)
        # Node.js from elsewhere may already bring its own npm, which Debian's would conflict with.
        command -v npm >/dev/null || packages+=(npm)
    fi
    scripts/install-deps.sh "${packages[@]}"
    if $web && [ ! -f "$node_modules/puppeteer-core/package.json" ]; then
        mkdir -p "$node_modules/.."
        (cd "$node_modules/.." && npm install --no-audit --no-fund --silent puppeteer-core@24.37.5)
    fi
    # One D-Bus session for the accessibility bus, Orca, speech and the lab. LAB_WORK names a
    # folder to keep Orca's log and the settings in; by default they go with the run.
    work=${LAB_WORK:-$(mktemp -d)}
    [ -n "${LAB_WORK:-}" ] || trap 'rm -rf "$work"' EXIT
    status=0
    mode=()
    ! $web || mode=(--web)
    LAB_SCREEN_READER_SESSION=1 LAB_WORK="$work" dbus-run-session -- "$0" "${mode[@]}" "$target" ||
        status=$?
    exit "$status"
fi
work=$LAB_WORK
log="$work/speech.log"
pids=()
# Each is waited for once told to end: Chromium takes a moment, and ends its helpers with it.
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# Without a sound device speech-dispatcher blocks Orca after its first words: speak to ALSA's
# null device instead.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$work/orca"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ru"
CONF

# Orca reads a web page out once it has loaded, and while it reads it keeps a field that takes
# the focus from turning its keys over to the page: the check's Orca does not, as a student would
# set it or stop it with a key.
cat >"$work/orca/user-settings.conf" <<'SETTINGS'
{"general": {"profile": ["Default", "default"], "activeProfile": ["Default", "default"],
             "startingProfile": ["Default", "default"], "sayAllOnLoad": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                          "keybindings": {}, "sayAllOnLoad": false}},
 "pronunciations": {}, "keybindings": {}}
SETTINGS

display=:$((300 + RANDOM % 300))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
sleep 1
# Orca writes its log through Python's default 8 KB buffer, which holds back the last words
# spoken, the verdict among them, until more follow. It is run with every file it writes
# line-buffered, so that the log shows what was said as soon as it is said. Orca is Debian's and
# runs on Debian's Python.
/usr/bin/python3 -c '
import builtins, runpy, sys
open_as_given = builtins.open
def open_line_buffered(file, mode="r", *args, **kwargs):
    if mode == "w":
        return open_as_given(file, mode, 1, **kwargs)
    return open_as_given(file, mode, *args, **kwargs)
builtins.open = open_line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path(sys.argv[0], run_name="__main__")
' -d braille -d braille-monitor -d main-window -d splash-window \
    --debug-file="$log" -u "$work/orca" >/dev/null 2>&1 &
pids+=($!)
sleep 5

# In Russian, whatever the desktop's languages: the speech checked for below is Russian. The
# clicks are at places in the lab's window, from its top-left corner.
if $web; then
    python3 scripts/serve-web.py "$target" 0 >"$work/server.log" 2>&1 &
    pids+=($!)
    url=""
    for _ in $(seq 50); do
        url=$(grep -o 'http://[^ ]*/' "$work/server.log" || true) && [ -n "$url" ] && break
        sleep 0.1
    done
    [ -n "$url" ] || { echo "the page's server did not start" >&2; exit 1; }
    port=$((9300 + RANDOM % 300))
    chromium_flags=(--window-position=0,0 --window-size=1280,1024 --force-renderer-accessibility
        --remote-debugging-port="$port" --user-data-dir="$work/chromium" --no-first-run
        --disable-background-networking --disable-component-update --disable-sync --disable-quic
        --use-angle=swiftshader --enable-unsafe-swiftshader --lang=ru --accept-lang=ru)
    # Chromium's sandbox does not start as root.
    [ "$(id -u)" -ne 0 ] || chromium_flags+=(--no-sandbox)
    # Chromium offers to translate the Russian page, unless its own language is Russian too
    # (Debian's chromium-l10n), and Orca reads the offer out: no offers.
    mkdir -p "$work/chromium/Default"
    printf '{"translate": {"enabled": false}}\n' >"$work/chromium/Default/Preferences"
    chromium "${chromium_flags[@]}" --app="$url" >"$work/chromium.log" 2>&1 &
    pids+=($!)
    # Where the canvas stands on the screen once the lab runs.
    origin=$(NODE_PATH=$node_modules node - "$port" <<'JS'
"use strict";
const puppeteer = require("puppeteer-core");
(async () => {
  let browser;
  for (let tries = 0; !browser; ++tries) {
    try {
      // The window as it is: no viewport of puppeteer's own.
      browser = await puppeteer.connect({ browserURL: `http://127.0.0.1:${process.argv[2]}`,
                                          defaultViewport: null });
    } catch (error) {
      if (tries > 100) throw error;
      await new Promise(resolve => setTimeout(resolve, 200));
    }
  }
  let page;
  while (!(page = (await browser.pages()).find(shown => shown.url().startsWith("http"))))
    await new Promise(resolve => setTimeout(resolve, 200));
  await page.waitForFunction(() => document.documentElement.dataset.labState === "running",
    { timeout: 120000 });
  const place = await page.$eval("canvas", canvas => {
    const box = canvas.getBoundingClientRect();
    return [Math.round(screenX + box.left),
            Math.round(screenY + outerHeight - innerHeight + box.top)];
  });
  console.log(place.join(" "));
  await browser.disconnect();
})().catch(error => { console.error(error); process.exit(1); });
JS
    ) || { echo "the lab's page did not start" >&2; exit 1; }
    read -r left top <<<"$origin"
    click() { xdotool mousemove "$((left + $1))" "$((top + $2))" click 1; sleep 2; }
else
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$target" --language ru \
        >"$work/lab.log" 2>&1 &
    lab=$!
    pids+=("$lab")
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$lab" 2>/dev/null | tail -1) &&
            [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the lab's window did not appear" >&2; exit 1; }
    click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 2; }
fi
sleep 2

click 337 644                   # Эксперимент
click 38 573                    # the angle's edit
xdotool key Up
sleep 3
click 680 453                   # n21
xdotool type --delay 200 "1,00"
sleep 1
click 900 532                   # Проверить
for _ in $(seq 20); do
    grep -aq "SPEECH OUTPUT: '[^']*верно!" "$log" && break
    sleep 1
done

# Speech-dispatcher and its module outlive Orca: end the one this run started.
speechd_pid="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
[ -s "$speechd_pid" ] && pids+=("$(cat "$speechd_pid")")

grep -a "SPEECH OUTPUT" "$log" || true
status=0
grep -aq "SPEECH OUTPUT: '[^']*\b0,2\b" "$log" || { echo "FAIL: the new angle 0,2 was not spoken"; status=1; }
grep -aq "SPEECH OUTPUT: '[^']*верно!" "$log" || { echo "FAIL: the verdict was not spoken"; status=1; }
[ "$status" = 0 ] && echo "OK: Orca spoke the new angle and the verdict"
exit "$status"
