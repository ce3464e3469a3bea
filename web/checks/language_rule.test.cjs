// SPDX-License-Identifier: GPL-3.0-or-later
// The page's rule for its language (web/start.js) against the lists of tests/language_tags.txt,
// which the desktop program is held to as well, with the lab's table of languages as the build
// writes it (shared_values.json, from cmake/shared_values.cmake). Needs node alone:
//   LAB_SHARED_VALUES=build/shared_values/shared_values.json node --test web/checks/language_rule.test.cjs
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");
const lab = require("../start.js");
const { languageTagCases } = require("./lib/language_tags.cjs");

const sharedValues = process.env.LAB_SHARED_VALUES ||
  path.join(__dirname, "..", "..", "build", "shared_values", "shared_values.json");
// The table as the page is given it: each language's code, script and the regions that write it
// in another script, the sources' language first.
lab.languages = JSON.parse(fs.readFileSync(sharedValues, "utf8")).languages
  .map(({ code, script, otherScriptRegions }) => ({ code, script, otherScriptRegions }));

test("the page chooses the desktop's language for every list of tags", () => {
  const cases = languageTagCases();
  assert.ok(cases.length > 0, "tests/language_tags.txt holds no lists");
  const differing = cases.map(({ tags, language }) => ({ tags, language,
                                                         chosen: lab.languageFor(tags) }))
    .filter(({ language, chosen }) => chosen !== language);
  assert.deepEqual(differing, []);
});
