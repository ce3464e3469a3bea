// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the lab's web page in a browser with real mouse, keyboard and touch events, against the
// desktop's window drawn by tools/window_shots through the same steps, on Node's own test
// runner: each group below is a test, each of its checks a subtest, and a failed check lets the
// group go on to its next step.
//   node run.cjs --site DIR --desktop DIR --desktop-languages DIR --assets DIR --shots DIR
//                [--scorm-zip FILE] [--scorm-model FILE] [--record-pdf FILE]
//                [--shared-values FILE] [--desktop-program FILE]
//                [--browser chromium|firefox] [--browser-path PATH] [--only GROUP,GROUP...]
// The exit status is 1 when a check failed. The measurements are apart: measure.cjs.
"use strict";
const assert = require("node:assert");
const childProcess = require("node:child_process");
const path = require("node:path");
const { test } = require("node:test");
const { options, require: need } = require("./lib/options.cjs");
const { launch, uncaughtErrors } = require("./lib/browser.cjs");
const { serve } = require("./lib/server.cjs");

need("site", "desktop", "desktop-languages", "assets", "shots");

// Which group runs in which browser. Firefox drives the page through WebDriver BiDi, which has
// none of what the other groups need of Chromium's own protocol: touch, the network's and the
// processor's emulation, the app manifest and the accessibility tree.
// The groups with a file of their own run there on node:test, in a program of their own that
// starts its own servers and browser (the SCORM package needs pages of two origins): the
// environment gives them the files they check.
const groups = [
  { name: "mouse-keyboard", browsers: ["chromium", "firefox"] },
  { name: "viewports", browsers: ["chromium"] },
  { name: "tablets", browsers: ["chromium"] },
  { name: "loading", browsers: ["chromium"] },
  { name: "languages", browsers: ["chromium"] },
  { name: "offline", browsers: ["chromium"] },
  { name: "teacher", browsers: ["chromium", "firefox"], needs: "desktop-program" },
  { name: "accessibility", browsers: ["chromium"], file: "accessibility.test.cjs" },
  { name: "scorm", browsers: ["chromium"], file: "scorm.test.cjs", needs: "scorm-zip" },
  { name: "language-rule", browsers: ["chromium"], file: "language_rule.test.cjs",
    needs: "shared-values" },
];

const only = options.only ? options.only.split(",") : null;
const chosen = groups.filter(group => group.browsers.includes(options.browser) &&
  (!only || only.includes(group.name)) && (!group.needs || options[group.needs]));

// Runs a group's own file; it passes when the file's checks all do.
function runFile(file) {
  const environment = { ...process.env, LAB_SITE: options.site, LAB_DESKTOP: options.desktop };
  const given = { "scorm-zip": "LAB_SCORM_ZIP", "scorm-model": "LAB_SCORM_MODEL",
                  "record-pdf": "LAB_RECORD_PDF", "browser-path": "LAB_BROWSER",
                  "shared-values": "LAB_SHARED_VALUES" };
  for (const [option, variable] of Object.entries(given))
    if (options[option]) environment[variable] = options[option];
  const run = childProcess.spawnSync(process.execPath, ["--test", path.join(__dirname, file)],
    { env: environment, stdio: "inherit" });
  return run.status === 0;
}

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
      if (group.file) {
        await t.test(group.name, () => assert.ok(runFile(group.file), `${group.file} failed`));
        continue;
      }
      await t.test(group.name, async groupTest => {
        const run = require(`./${group.name}.cjs`);
        const check = checker(groupTest);
        uncaughtErrors.length = 0;
        await run({ browser, siteUrl: site.url, check });
        await check("no page threw an error it did not catch", uncaughtErrors.length === 0,
          JSON.stringify(uncaughtErrors));
      });
    }
  } finally {
    await browser.close();
    await site.stop();
  }
});
