#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the lab's web page from build-web/site/ on http://127.0.0.1:8080/, building it first
# (with scripts/build-web.sh) when it is not there yet. Stop with Ctrl+C.
source "$(dirname "$0")/strict.sh"
cd "$(dirname "$0")/.."
site=build-web/site
port=${PORT:-8080}
if [ ! -f "$site/index.html" ] || [ ! -f "$site/sw.js" ]; then
    scripts/build-web.sh
fi
exec python3 scripts/serve-web.py "$site" "$port"
