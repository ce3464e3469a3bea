// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the lab's web page in a browser with real mouse, keyboard and touch events, against the
// desktop's window drawn by tools/window_shots through the same steps, on Node's own test
// runner: each group below is a test, each of its checks a subtest, and a failed check lets the
// group go on to its next step.
//   node run.cjs --site DIR --desktop DIR --desktop-languages DIR --assets DIR --shots DIR
//                [--browser chromium|firefox] [--browser-path PATH] [--only GROUP,GROUP...]
// The exit status is 1 when a check failed. The measurements are apart: measure.cjs.
"use strict";
const assert = require("node:assert");
const { test } = require("node:test");
const { options, require: need } = require("./lib/options.cjs");
const { launch } = require("./lib/browser.cjs");
const { serve } = require("./lib/server.cjs");

need("site", "desktop", "desktop-languages", "assets", "shots");

// Which group runs in which browser. Firefox drives the page through WebDriver BiDi, which has
// none of what the other groups need of Chromium's own protocol: touch, the network's and the
// processor's emulation, the app manifest and the accessibility tree.
const groups = [
  { name: "mouse-keyboard", browsers: ["chromium", "firefox"] },
  { name: "viewports", browsers: ["chromium"] },
  { name: "tablets", browsers: ["chromium"] },
  { name: "loading", browsers: ["chromium"] },
  { name: "languages", browsers: ["chromium"] },
  { name: "offline", browsers: ["chromium"] },
];

const only = options.only ? options.only.split(",") : null;
const chosen = groups.filter(group => group.browsers.includes(options.browser) &&
  (!only || only.includes(group.name)));

// A check of a group: a subtest that passes or fails with what it saw.
function checker(t) {
  return (name, ok, detail) => t.test(name, () => assert.ok(ok, detail || name));
}

test(`the lab's page in ${options.browser}`, async t => {
  const site = await serve(options.site);
  const browser = await launch(options.browser, options["browser-path"]);
  t.diagnostic(`browser: ${await browser.version()}`);
  try {
    for (const group of chosen) {
      await t.test(group.name, async groupTest => {
        const run = require(`./${group.name}.cjs`);
        await run({ browser, siteUrl: site.url, check: checker(groupTest) });
      });
    }
  } finally {
    await browser.close();
    await site.stop();
  }
});
