// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page, in the browser's Russian and in German by its address: the defaults as the
// program gives them, a new task whose code the desktop's program accepts, refusals in the
// page's language, the students' link, the key against the desktop's for names that test the
// lab's reading of them, and the package the page makes, unpacked: a valid manifest launching
// the task, titled in the language chosen, the site's package's files otherwise. Then without
// the network, once the page was opened; and the lab's first visit fetches nothing of it.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { options } = require("./lib/options.cjs");
const { newPage, watchErrors } = require("./lib/browser.cjs");
const { serve } = require("./lib/server.cjs");
const { firstVisitBytes } = require("./lib/first_visit.cjs");
const { filesIn, unzip, xpath, any, manifestProblems, schemaErrors } =
  require("./lib/scorm_manifest.cjs");
const { teacherTexts, format, openTeacherPage, fill, press, said, createTask, studentLink,
        taskPackage, unpackPackage, studentKey, askDesktop } = require("./lib/teacher_page.cjs");

const texts = teacherTexts(options.site);
const program = options["desktop-program"];

// The lab's title in a language, as the site's app manifest for it names the lab.
function labTitle(language) {
  return JSON.parse(fs.readFileSync(path.join(options.site, `manifest-${language}.webmanifest`),
                                    "utf8")).name;
}

// Names that test the lab's reading of them: case, blanks, ё, compatibility forms, soft hyphens,
// case folding, the lab's other scripts, the longest name allowed, and one longer.
const names = ["Иванов Иван", "  ИВАНОВ \t иван ", "Ёлкина Анна", "Елкина анна",
               "Ｍüller Jo\u00adhanna", "STRAẞE Groß", "Ĳsbrand", "Әлия Серікқызы",
               "Oʻgʻiloy Karimova", "李明", "x".repeat(255), "y".repeat(256)];
// A platform's identities are taken as they are: two differing in case are two students.
const identities = ["u2041", "U2041", "student@example.org"];

// The site's package, unpacked once, which a task's package is made of.
let sitePackage = null;
function sitePackageFolder() {
  if (sitePackage) return sitePackage;
  const zip = fs.readdirSync(options.site)
    .find(name => /^refraction-lab-scorm12-[0-9a-f]{16}\.zip$/.test(name));
  sitePackage = fs.mkdtempSync(path.join(os.tmpdir(), "lab-site-package-"));
  unzip(path.join(options.site, zip), sitePackage);
  return sitePackage;
}

// The key's rows against the desktop's answers to the same questions.
function keyDifferences(code, language, students, rows, byId) {
  return students.map((student, i) => {
    const desktop = askDesktop(program, language, ["--task", code, byId ? "--key-id" : "--key",
                                                   student]);
    const row = rows[i] || {};
    const same = desktop.status === 0
      ? row.student === desktop.answer.student && row.index === desktop.answer.index &&
        row.n21 === desktop.answer.n21
      : desktop.refusal && desktop.refusal.error === "no-student" &&
        row.refused === texts[language].noStudent;
    return same ? null : { student, row, desktop };
  }).filter(Boolean);
}

// A task's package as the page made it: a valid manifest of its own, titled and launching the
// lab as chosen, and otherwise the site's package.
async function checkPackage(check, made, { code, language, titleLanguage, label }) {
  await check(`${label}: the page makes the package, named for the task`,
    made !== null && made.name === `refraction-lab-scorm12-${code}${language ? `-${language}` : ""}.zip`,
    JSON.stringify(made && { name: made.name, shown: made.shown }));
  if (made === null) return;
  const { folder, done } = unpackPackage(made.bytes);
  try {
    const manifest = path.join(folder, "imsmanifest.xml");
    const files = filesIn(folder);
    await check(`${label}: its manifest is valid against the ADL's schemas`,
      schemaErrors(manifest) === "", schemaErrors(manifest));
    const problems = manifestProblems(manifest, files);
    await check(`${label}: its manifest is one a platform takes`, problems.length === 0,
      JSON.stringify(problems));
    const item = `/${any("manifest")}//${any("organization")}/${any("item")}`;
    const launch = language ? `task=${code}&lang=${language}` : `task=${code}`;
    const found = {
      identifier: xpath(manifest, `/${any("manifest")}/@identifier`),
      title: xpath(manifest, `/${any("manifest")}//${any("organization")}/${any("title")}`),
      itemTitle: xpath(manifest, `${item}/${any("title")}`),
      parameters: xpath(manifest, `${item}/@parameters`),
      launchData: xpath(manifest, `${item}/${any("datafromlms")}`),
    };
    await check(`${label}: it is titled in ${titleLanguage} with the task's code, and launches ` +
      "the task by its parameters and by the data the platform hands the page",
      found.title.startsWith(labTitle(titleLanguage)) && found.title.includes(code) &&
      found.itemTitle === found.title && found.identifier.endsWith(code) &&
      found.parameters === `?${launch}` && found.launchData === launch, JSON.stringify(found));
    const original = sitePackageFolder();
    const changed = [...new Set([...files, ...filesIn(original)])].filter(file =>
      file !== "imsmanifest.xml" && (!fs.existsSync(path.join(folder, file)) ||
        !fs.existsSync(path.join(original, file)) ||
        !fs.readFileSync(path.join(folder, file)).equals(fs.readFileSync(path.join(original, file)))));
    await check(`${label}: every other file is the site's package's, as it was`,
      changed.length === 0, JSON.stringify(changed));
  } finally {
    done();
  }
}

// The page in `language`, at `query`: the whole of a teacher's work.
async function teacherWork(check, browser, siteUrl, { language, query, packageLanguage, label }) {
  const text = texts[language];
  const sign = language === "en" || language === "zh_CN" ? "." : ",";
  const decimal = value => value.replace(".", sign);
  const { page, context } = await newPage(browser);
  try {
    const state = await openTeacherPage(page, `${siteUrl}teacher.html${query}`);
    const start = await page.evaluate(() => ({
      lang: document.documentElement.lang, title: document.title,
      heading: document.querySelector("h1").textContent,
      settings: ["low", "high", "measurements", "separation"]
        .map(id => document.getElementById(id).value),
      unknown: document.querySelector("input[name=unknown]:checked").value,
      unlabelled: [...document.querySelectorAll("input, select, textarea")]
        .filter(field => field.labels.length === 0 || field.labels[0].textContent.trim() === "")
        .map(field => field.id || field.name),
    }));
    await check(`${label}: the page speaks ${language}, with the program's defaults in its ` +
      "decimal sign and a label on every field",
      state === "ready" && start.lang === language && start.title === text.title &&
      start.heading === text.title && start.unknown === "lower" &&
      start.settings.join(" ") === `${decimal("1.30")} ${decimal("2.40")} 3 10` &&
      start.unlabelled.length === 0, JSON.stringify({ state, ...start }));

    // The range typed with the other decimal sign too.
    const made = await createTask(page, { unknown: "upper", low: "1.45", high: "1,95",
                                          measurements: 4, separation: 15 });
    const code = made.code;
    await check(`${label}: a new task's code, and its settings said in the page's language`,
      /^[2-9ACDEFHJKMNPRTXY]{3}(-[2-9ACDEFHJKMNPRTXY]{3}){2}$/.test(code) && !made.refused &&
      made.text === format(text.createdUpper, code, decimal("1.45"), decimal("1.95"), 4, 15),
      JSON.stringify(made));
    const accepted = askDesktop(program, language, ["--task", code, "--key-id", "probe"]);
    await check(`${label}: the desktop's program accepts the code, a task of the upper medium`,
      accepted.status === 0 && accepted.answer.code === code &&
      accepted.answer.unknown === "upper", JSON.stringify(accepted));

    const link = await page.evaluate(() => document.getElementById("link").value);
    await check(`${label}: the students' link is the lab's page in the task`,
      link === `${siteUrl}?task=${code}`, link);
    const chosen = await studentLink(page, { language: packageLanguage });
    await check(`${label}: with a language chosen, the link names it`,
      chosen === `${siteUrl}?task=${code}&lang=${packageLanguage}`, chosen);

    const key = await studentKey(page, names);
    const known = accepted.answer ? accepted.answer.knownIndex : "";
    const differences = key ? keyDifferences(code, language, names, key.rows, false) : names;
    const low = 1.45;
    const high = 1.95;
    const inRange = key && key.rows.filter(row => row.index).every(row => {
      const value = Number(row.index.replace(",", "."));
      return value >= low && value <= high;
    });
    await check(`${label}: the key for ${names.length} names is the desktop's --key, each index ` +
      "in the task's range, the longest name allowed and a longer one refused",
      key !== null && key.rows.length === names.length && differences.length === 0 && inRange &&
      key.caption === format(text.keyUpper, code, known) &&
      key.rows[0].index === key.rows[1].index && key.rows[2].student === key.rows[3].student,
      JSON.stringify({ caption: key && key.caption, differences }));
    const byId = await studentKey(page, identities, { byId: true });
    const idDifferences = byId ? keyDifferences(code, language, identities, byId.rows, true)
      : identities;
    await check(`${label}: the key for platform identities is the desktop's --key-id, case kept`,
      byId !== null && idDifferences.length === 0 && byId.rows[0].student === "u2041" &&
      byId.rows[1].student === "U2041", JSON.stringify(idDifferences));

    // Refusals, each in the page's language, on the fields they are about.
    const refusals = [
      { settings: { low: "2,40", high: "1,30" }, text: text.emptyRange, fields: ["low", "high"] },
      { settings: { low: "1,305", high: "2,40" },
        text: format(text.wrongRange, decimal("1.30"), decimal("2.40")), fields: ["low", "high"] },
      { settings: { low: "0,90", high: "2,40" }, text: text.rangeOutsideSlider,
        fields: ["low", "high"] },
      { settings: { low: "1,30", measurements: 9, separation: 20 }, text: text.impossibleCount,
        fields: ["measurements", "separation"] },
    ];
    for (const refusal of refusals) {
      const refused = await createTask(page, refusal.settings);
      await check(`${label}: ${JSON.stringify(refusal.settings)} is refused in the page's ` +
        "language, on its fields, and the task stays",
        refused.refused && refused.text === refusal.text && refused.code === code &&
        refusal.fields.every(field => refused.invalid.includes(field)), JSON.stringify(refused));
    }
    for (const [typed, refusal] of [["Y6Y-6XM-RE5", text.failedCheck],
                                    ["Y6Y-6XM", text.wrongLength],
                                    ["Y6Y-6XM-RE0", text.wrongCharacter]]) {
      const refusedLink = await studentLink(page, { code: typed });
      const refused = await said(page, "for-students");
      await check(`${label}: the code ${typed} is refused in the page's language`,
        refusedLink === null && refused.refused && refused.text === refusal &&
        refused.invalid.includes("code"), JSON.stringify(refused));
    }
    // The code typed by hand, as a student types it: in small letters, without dashes.
    const typedLink = await studentLink(page, { code: code.replace(/-/g, "").toLowerCase(),
                                                language: packageLanguage });
    await check(`${label}: a code typed by hand is read as the lab prints it`,
      typedLink === `${siteUrl}?task=${code}&lang=${packageLanguage}`, typedLink);

    await checkPackage(check, await taskPackage(page, { language: packageLanguage }),
      { code, language: packageLanguage, titleLanguage: packageLanguage,
        label: `${label}, package in ${packageLanguage}` });
    await checkPackage(check, await taskPackage(page, { language: "" }),
      { code, language: "", titleLanguage: language,
        label: `${label}, package in the student's browser's language` });
  } finally {
    await context.close();
  }
}

// Opened once with the network, the page keeps what it uses, and then works without it: a task,
// a key and a package.
async function offline(check, browser) {
  const server = await serve(options.site);
  const page = await browser.newPage();
  watchErrors(page);
  try {
    const address = `${server.url}teacher.html`;
    await openTeacherPage(page, address);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
      { timeout: 60000 });
    // A package made online keeps the site's package for the next.
    await fill(page, { "#code": "Y6Y-6XM-RE4" });
    await taskPackage(page);
    const kept = await page.waitForFunction(async () => {
      const names = await caches.keys();
      if (names.length !== 1) return false;
      const urls = (await (await caches.open(names[0])).keys()).map(request => request.url);
      return ["teacher.html", /^fflate-[0-9a-f]{16}\.js$/,
              /^refraction-lab-scorm12-[0-9a-f]{16}\.zip$/].every(file => urls.some(url => {
        const name = url.slice(url.lastIndexOf("/") + 1);
        return typeof file === "string" ? name === file : file.test(name);
      }));
    }, { timeout: 60000, polling: 250 }).then(() => true, () => false);
    await check("the teacher's page keeps itself, its zip library and the package it makes " +
      "packages of", kept);
    await server.stop();
    const state = await openTeacherPage(page, `${address}?lang=en`);
    const made = await createTask(page, {});
    const key = await studentKey(page, ["Иванов Иван"]);
    const desktop = askDesktop(program, "en", ["--task", made.code, "--key", "Иванов Иван"]);
    const built = await taskPackage(page, { language: "uk" });
    await check("without the network, in English: a task, its key as the desktop's, a package",
      state === "ready" && !made.refused && key !== null && desktop.status === 0 &&
      key.rows[0].index === desktop.answer.index && key.rows[0].n21 === desktop.answer.n21 &&
      built !== null, JSON.stringify({ state, made, key, built: built && built.name }));
  } finally {
    await server.stop();
    await page.close();
  }
}

// The lab's first visit fetches none of the teacher's page's files.
async function labPaysNothing(check, browser) {
  const { byPath } = await firstVisitBytes(browser, options.site, { encoding: "gzip, deflate" });
  const fetched = Object.keys(byPath).filter(address =>
    /\/(teacher\.html|fflate-[0-9a-f]{16}\.js|refraction-lab-scorm12-[0-9a-f]{16}\.zip)$/
      .test(address));
  await check("the lab's first visit, until it is kept offline, fetches nothing of the " +
    "teacher's page", fetched.length === 0, JSON.stringify(fetched));
}

module.exports = async function teacherChecks({ browser, siteUrl, check }) {
  try {
    await teacherWork(check, browser, siteUrl,
      { language: "ru", query: "", packageLanguage: "kk", label: "in Russian" });
    await teacherWork(check, browser, siteUrl,
      { language: "de", query: "?lang=de", packageLanguage: "zh_CN", label: "in German" });
    await offline(check, browser);
    await labPaysNothing(check, browser);
  } finally {
    if (sitePackage) fs.rmSync(sitePackage, { recursive: true, force: true });
  }
};
