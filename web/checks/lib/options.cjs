// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the checks and of the measurements, and what it points at: the site, the
// desktop's pictures of the window (tools/window_shots) and the layout they were drawn with.
//   --site DIR               the lab's site (build-web/site)
//   --bench-site DIR         the empty window's site, the yardstick of the start-up time
//   --desktop DIR            the desktop's window through the checks' steps, and layout.json
//   --desktop-languages DIR  the desktop's pages in each language (window_shots --every-language)
//   --assets DIR             the pictures the lab carries (assets/)
//   --shots DIR              where the browser's pictures are written
//   --browser chromium|firefox, --browser-path PATH, --only GROUP[,GROUP...]
//   --desktop-drag-us N      the desktop's drag step, for the measurements
//   --desktop-program FILE   the desktop's program (build-web/native/src/app/refraction), which
//                            answers the teacher's questions as the page's does
"use strict";
const fs = require("fs");
const path = require("path");

const options = { browser: "chromium" };
for (let i = 2; i < process.argv.length; ++i) {
  const name = process.argv[i].replace(/^--/, "");
  options[name] = process.argv[++i];
}

function require_(...names) {
  for (const name of names)
    if (!options[name]) throw new Error(`--${name} is missing`);
}

const firefox = options.browser === "firefox";
const layoutFile = options.desktop && path.join(options.desktop, "layout.json");
const layout = layoutFile && fs.existsSync(layoutFile)
  ? JSON.parse(fs.readFileSync(layoutFile, "utf8")) : null;

module.exports = { options, require: require_, firefox, layout };
