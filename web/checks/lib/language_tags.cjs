// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of language tags of tests/language_tags.txt, most wanted first, and the language the
// lab speaks for each: the desktop program is held to every line (tst_command_line), and so is
// the page.
"use strict";
const fs = require("fs");
const path = require("path");

function languageTagCases() {
  const file = path.join(__dirname, "..", "..", "..", "tests", "language_tags.txt");
  return fs.readFileSync(file, "utf8").split("\n")
    .map(line => line.replace(/#.*/, "").trim()).filter(line => line !== "")
    .map(line => {
      const tags = line.split(/\s+/);
      return { tags, language: tags.pop() };
    });
}

module.exports = { languageTagCases };
