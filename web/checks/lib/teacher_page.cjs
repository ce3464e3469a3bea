// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page (teacher.html) driven as a teacher does, in Chromium or Firefox: a new task,
// a code typed in, the students' link, a SCORM package made and taken as the teacher downloads it,
// and the key; and the same questions asked of the desktop's program. The checks of the teacher's
// page use them, and so may any check that needs a task's package to play.
"use strict";
const childProcess = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

// The page's texts in each language, as the site's teacher.html carries them.
function teacherTexts(site) {
  const page = fs.readFileSync(path.join(site, "teacher.html"), "utf8");
  const settings = page.slice(page.lastIndexOf("teacher.begin({"));
  return JSON.parse(/\n {2}texts: (\{[\s\S]*?\n {4}\}),\n/.exec(settings)[1]
    .replace(/\\u003c/g, "<"));
}

// A text with its %1, %2, ... filled in.
function format(text, ...values) {
  return text.replace(/%(\d)/g, (placeholder, number) => String(values[number - 1]));
}

// Opens the teacher's page at `address` and waits until its program has answered.
async function openTeacherPage(page, address) {
  await page.goto(address, { waitUntil: "load" });
  await page.waitForFunction(() => document.documentElement.dataset.teacherState !== "loading",
    { timeout: 120000 });
  return page.evaluate(() => document.documentElement.dataset.teacherState);
}

// Sets fields as typing would: { "#low": "1,45", ... }, a choice of radio buttons by
// "input[name=unknown]": "upper".
async function fill(page, values) {
  await page.evaluate(given => {
    for (const [selector, value] of Object.entries(given)) {
      let field = document.querySelector(selector);
      if (field.type === "radio") {
        field = [...document.querySelectorAll(selector)].find(radio => radio.value === value);
        field.checked = true;
      } else {
        field.value = value;
      }
      field.dispatchEvent(new Event(field.tagName === "SELECT" || field.type === "radio"
        ? "change" : "input", { bubbles: true }));
    }
  }, values);
}

// Clicks `selector` and waits until the page has answered.
async function press(page, selector) {
  const before = await page.evaluate(() =>
    Number(document.documentElement.dataset.teacherAnswers || 0));
  await page.click(selector);
  await page.waitForFunction(count =>
    Number(document.documentElement.dataset.teacherAnswers || 0) > count &&
    document.querySelector("[aria-busy]") === null, { timeout: 120000 }, before);
}

// What a part of the page says: its live region's text, whether it refuses, and the fields
// marked invalid.
function said(page, section) {
  return page.evaluate(id => {
    const result = document.getElementById(`${id}-result`);
    return { text: result.textContent, refused: result.classList.contains("refused"),
             invalid: [...document.querySelectorAll('[aria-invalid="true"]')].map(f => f.id) };
  }, section);
}

// Makes a new task of `settings` ({ unknown, low, high, measurements, separation }, each
// optional); what the new task's part says, and the code in the code's field.
async function createTask(page, settings = {}) {
  const values = {};
  const fields = { unknown: "input[name=unknown]", low: "#low", high: "#high",
                   measurements: "#measurements", separation: "#separation" };
  for (const [name, selector] of Object.entries(fields))
    if (settings[name] !== undefined) values[selector] = String(settings[name]);
  await fill(page, values);
  await press(page, "#new-task button[type=submit]");
  return { ...await said(page, "new-task"),
           code: await page.$eval("#code", field => field.value) };
}

// The students' link to the task whose code is typed (or, without `code`, in the field), with the
// lab's language `language` ("" for the student's browser's); null where the page refuses.
async function studentLink(page, { code, language = "" } = {}) {
  if (code !== undefined) await fill(page, { "#code": code });
  await fill(page, { "#student-language": language });
  await press(page, "#for-students button[type=submit]");
  return page.evaluate(() => (document.getElementById("link-box").hidden ? null
    : document.getElementById("link").value));
}

// The package the page makes for the task in the code's field, with the lab's language
// `language`, as the teacher downloads it: { bytes, name, shown } (the link's text), or null
// where the page refuses.
async function taskPackage(page, { language = "" } = {}) {
  await fill(page, { "#student-language": language });
  await press(page, "#make-package");
  return page.evaluate(async () => {
    if (document.getElementById("download-box").hidden) return null;
    const link = document.getElementById("download");
    const bytes = new Uint8Array(await (await fetch(link.href)).arrayBuffer());
    let text = "";
    for (let at = 0; at < bytes.length; at += 32768)
      text += String.fromCharCode(...bytes.subarray(at, at + 32768));
    return { base64: btoa(text), name: link.download, shown: link.textContent };
  }).then(made => made && { bytes: Buffer.from(made.base64, "base64"), name: made.name,
                            shown: made.shown });
}

// Unpacks a package's bytes into a folder of its own, which `done` removes.
function unpackPackage(bytes) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "lab-task-package-"));
  const zip = path.join(folder, "package.zip");
  fs.writeFileSync(zip, bytes);
  const unpacked = path.join(folder, "package");
  childProcess.execFileSync("python3", ["-m", "zipfile", "-e", zip, unpacked]);
  return { folder: unpacked, done: () => fs.rmSync(folder, { recursive: true, force: true }) };
}

// The key for the students listed, by name (`byId` false) or by the platform's identities, for
// the task in the code's field: the caption and a row per student, { student, index, n21 } or
// { student, refused } with the text of the row that refuses it.
async function studentKey(page, students, { byId = false } = {}) {
  await fill(page, { "input[name=identity]": byId ? "id" : "name",
                     "#students": students.join("\n") });
  await press(page, "#key button[type=submit]");
  return page.evaluate(() => {
    const box = document.getElementById("key-table");
    if (box.hidden) return null;
    return {
      caption: box.querySelector("caption").textContent,
      rows: [...box.querySelectorAll("tbody tr")].map(row => {
        const cells = [...row.cells].map(cell => cell.textContent);
        return cells.length === 3 ? { student: cells[0], index: cells[1], n21: cells[2] }
          : { student: cells[0], refused: cells[1] };
      }),
    };
  });
}

// The desktop's program asked as the page asks its own: `refraction --language LANGUAGE
// --json ARGS...`; { answer } or { refusal } and the exit code.
function askDesktop(program, language, args) {
  const run = childProcess.spawnSync(program, ["--language", language, "--json", ...args],
    { encoding: "utf8", env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  const json = text => {
    try {
      return JSON.parse(text.trim().split("\n")[0]);
    } catch (error) {
      return null;
    }
  };
  return run.status === 0 ? { status: 0, answer: json(run.stdout) }
    : { status: run.status, refusal: json(run.stderr) };
}

module.exports = { teacherTexts, format, openTeacherPage, fill, press, said, createTask,
                   studentLink, taskPackage, unpackPackage, studentKey, askDesktop };
