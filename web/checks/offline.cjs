// SPDX-License-Identifier: GPL-3.0-or-later
// Offline, installable and updated: a first visit downloads each file once, the kept version
// starts without the network, in the language it ran in, and a new version on the server replaces
// it whole, whether the server says how long to keep its files or not and even where it takes the
// new version's files for the old; a new version that cannot be kept whole leaves the old one as
// it was; a page reached through a redirect starts on every visit.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { options } = require("./lib/options.cjs");
const { instrumentPage, waitForState, watchErrors } = require("./lib/browser.cjs");
const { serve } = require("./lib/server.cjs");
const { firstVisitBytes, firstVisitGoals } = require("./lib/first_visit.cjs");
const { windowPlace, shootWindow, click, drag, compareStep, checkLanguage } =
  require("./lib/window.cjs");

// How many times in a row the updates are checked.
const updateRounds = 3;
const englishTitle = "Measuring the refractive index";

// Run in the page: the kept versions, each with the names of the language packs it keeps.
function keptVersions() {
  return caches.keys().then(names => Promise.all(names.map(async name => ({
    name,
    packs: (await (await caches.open(name)).keys()).map(request => request.url)
      .filter(url => /\/lang\/[^/]+\.rcc$/.test(url)).map(url => url.replace(/^.*\/lang\//, "")),
  }))));
}

// Run in the page: the state the worker of a new version reaches once the browser has looked for
// one, "activated" when it took over, "redundant" when its install failed.
function updateOutcome() {
  return navigator.serviceWorker.getRegistration().then(async registration => {
    await registration.update().catch(() => {});
    const worker = registration.installing || registration.waiting || registration.active;
    if (!worker) return "none";
    return new Promise(resolve => {
      const settled = () => ["activated", "redundant"].includes(worker.state);
      if (settled()) resolve(worker.state);
      worker.addEventListener("statechange", () => settled() && resolve(worker.state));
    });
  });
}

function sitePacks(site) {
  const index = fs.readFileSync(path.join(site, "index.html"), "utf8");
  return JSON.parse(/packs: (\{ "[^}]*\}),/.exec(index)[1]);
}

// A copy of the site as the next version of the lab: its page says so, its program and its
// English pack have new contents and so new names (the same bytes serve here), and its page and
// worker name a version of their own. Every file of it seems as old as the page of the copy
// `like` (where given): a new version put on a server within the same second as the old one, which
// the server cannot tell from the old by its date.
function nextVersion(site, version, like = null) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "lab-site-"));
  fs.cpSync(site, folder, { recursive: true, preserveTimestamps: true });
  const renames = [];
  for (const name of fs.readdirSync(folder)) {
    const match = /^(refraction-)[0-9a-f]{16}(\.(js|wasm))$/.exec(name);
    if (match) renames.push([name, `${match[1]}${version}${match[2]}`]);
  }
  const englishPack = sitePacks(site).en;
  renames.push([englishPack, englishPack.replace(/-[0-9a-f]{16}\.rcc$/, `-${version}.rcc`)]);
  for (const [from, to] of renames) {
    for (const suffix of ["", ".gz", ".br"]) {
      if (fs.existsSync(path.join(folder, from + suffix)))
        fs.renameSync(path.join(folder, from + suffix), path.join(folder, to + suffix));
    }
  }
  const edit = (file, change) => {
    const full = path.join(folder, file);
    let text = fs.readFileSync(full, "utf8");
    for (const [from, to] of renames) text = text.split(from).join(to);
    fs.writeFileSync(full, change(text));
  };
  const oldVersion = /const version = "([^"]*)"/.exec(
    fs.readFileSync(path.join(site, "sw.js"), "utf8"))[1];
  edit("index.html", text => text.split(`version: "${oldVersion}"`).join(`version: "${version}"`)
    .replace("<head>", '<head>\n<meta name="lab-check" content="new version">'));
  edit("sw.js", text => text.replace(/const version = "[^"]*"/, `const version = "${version}"`));
  if (like) {
    const { mtime } = fs.statSync(path.join(like, "index.html"));
    for (const name of fs.readdirSync(folder, { recursive: true }))
      fs.utimesSync(path.join(folder, name), mtime, mtime);
  }
  return { folder, oldEnglishPack: englishPack, englishPack: renames[renames.length - 1][1] };
}

// Every file of a site as if last changed long ago: a server that says nothing of caching then
// lets the browser keep them for weeks.
function ageSite(site) {
  const longAgo = new Date("2020-01-01T00:00:00Z");
  for (const name of fs.readdirSync(site, { recursive: true }))
    fs.utimesSync(path.join(site, name), longAgo, longAgo);
}

async function isNewVersion(page) {
  return page.evaluate(() => document.querySelector('meta[name="lab-check"]') !== null);
}

// A page in the browser's own profile, not in a context of its own, which Chromium takes for an
// incognito window, where nothing is installed. Each server below is of its own origin, with
// caches and a worker of its own.
async function profilePage(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluateOnNewDocument(instrumentPage);
  watchErrors(page);
  return page;
}

// The first visits, in Russian then in English: one version is kept, with both languages' packs.
async function firstVisits(check, page, url, label) {
  await page.goto(url, { waitUntil: "load" });
  await waitForState(page, "running");
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
    { timeout: 60000 });
  await page.goto(url + "?lang=en", { waitUntil: "load" });
  await waitForState(page, "running");
  const bothKept = await page.waitForFunction(() => caches.keys()
    .then(names => Promise.all(names.map(name => caches.open(name).then(cache => cache.keys()))))
    .then(lists => lists.length === 1 &&
      ["ru", "en"].every(language => lists[0].some(request =>
        new RegExp(`/lang/${language}-[0-9a-f]{16}\\.rcc$`).test(request.url)))),
    { timeout: 60000 }).then(() => true, () => false);
  await check(`${label}: the first visits keep one version, with the Russian and English packs`,
    bothKept, JSON.stringify(await page.evaluate(keptVersions)));
}

async function installable(check, page) {
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
  await check("Chromium may install the page as an app", installabilityErrors.length === 0,
    JSON.stringify(installabilityErrors));
  const { errors, data } = await session.send("Page.getAppManifest");
  const manifest = JSON.parse(data || "{}");
  const iconSizes = (manifest.icons || []).map(icon => icon.sizes).join(" ");
  // The page was last opened in English.
  await check("the manifest names the lab in the page's language, with icons of 192 and 512 " +
    "pixels", errors.length === 0 && manifest.name === englishTitle &&
    manifest.short_name === "Refraction" && manifest.lang === "en" && manifest.id === "./" &&
    manifest.display === "standalone" && manifest.start_url === "./" &&
    iconSizes === "192x192 512x512",
    JSON.stringify({ errors, name: manifest.name, short_name: manifest.short_name,
                     lang: manifest.lang, id: manifest.id, iconSizes }));
  await session.detach();
}

// Without the network the kept version starts, in English and in Russian, and the ray moves.
async function startsOffline(check, page, url, label, expectNew) {
  await page.goto(url + "?lang=en", { waitUntil: "load" });
  await checkLanguage(check, page, "en", englishTitle, `${label}, offline in English`,
    `${label}-en-offline`);
  await page.goto(url, { waitUntil: "load" });
  await waitForState(page, "running", 60000);
  await check(`${label}, offline: the ${expectNew ? "new" : "old"} version starts`,
    await isNewVersion(page) === expectNew);
  const place = await windowPlace(page);
  await click(page, place, "Button1");
  await click(page, place, "Button2");
  await drag(page, place, "Img_polz", 150);
  await compareStep(check, await shootWindow(page, place, `${label}-offline-angle-30`),
    "angle-30", "experiment", ["Ed_ugol", "Img_osn"], 0.03, `${label}, offline`);
}

// A new version on the server: the next visit starts it, and it replaces the kept one whole,
// with the new English pack in place of the old.
// The new version's files seem as old as the old version's, as when both were put on the server
// within the same second: the server answers "not modified" for the new page and worker, should
// the browser ask whether they changed since it kept the old.
async function updates(check, browser, { cacheControl, label }) {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), "lab-site-"));
  fs.cpSync(options.site, site, { recursive: true });
  if (!cacheControl) ageSite(site);
  let server = await serve(site, { cacheControl });
  const page = await profilePage(browser);
  const newVersion = nextVersion(options.site, "0123456789abcdef", site);
  try {
    await firstVisits(check, page, server.url, label);
    if (cacheControl) await installable(check, page);
    await server.stop();
    await startsOffline(check, page, server.url, `${label}, first version`, false);

    server = await serve(newVersion.folder, { port: server.port, cacheControl });
    await page.goto(server.url, { waitUntil: "load" });
    await waitForState(page, "running");
    const startedNew = await isNewVersion(page);
    const outcome = await page.evaluate(updateOutcome);
    const kept = await page.evaluate(keptVersions);
    const packs = kept.length === 1 ? kept[0].packs : [];
    await check(`${label}: a new version on the server starts on the next visit and replaces ` +
      "the kept one, with its own English pack",
      startedNew && outcome === "activated" && kept.length === 1 &&
      kept[0].name.endsWith("0123456789abcdef") && packs.length === 2 &&
      packs.includes(newVersion.englishPack.replace(/^lang\//, "")) &&
      !packs.includes(newVersion.oldEnglishPack.replace(/^lang\//, "")),
      JSON.stringify({ startedNew, outcome, kept }));
    await server.stop();
    await startsOffline(check, page, server.url, `${label}, new version`, true);
  } finally {
    await server.stop();
    await page.close();
    for (const folder of [site, newVersion.folder]) fs.rmSync(folder, { recursive: true, force: true });
  }
}

// A new version whose English pack cannot be fetched while it is being kept (the server fails
// with 503): its install fails, and the old version, whole, still starts without the network in
// English.
async function failedUpdate(check, browser) {
  let server = await serve(options.site);
  const page = await profilePage(browser);
  const newVersion = nextVersion(options.site, "fedcba9876543210");
  try {
    await firstVisits(check, page, server.url, "failed update");
    await server.stop();
    const failingPack = "/" + newVersion.englishPack;
    server = await serve(newVersion.folder, { port: server.port,
                                              failing: url => url === failingPack });
    await page.goto(server.url, { waitUntil: "load" });
    await waitForState(page, "running");
    const outcome = await page.evaluate(updateOutcome);
    const kept = await page.evaluate(keptVersions);
    await check("a new version whose pack fails to download is not kept, and the old one " +
      "stays whole", outcome === "redundant" && kept.length === 1 &&
      !kept[0].name.endsWith("fedcba9876543210") &&
      kept[0].packs.includes(newVersion.oldEnglishPack.replace(/^lang\//, "")),
      JSON.stringify({ outcome, kept }));
    await server.stop();
    await startsOffline(check, page, server.url, "failed update, old version", false);
  } finally {
    await server.stop();
    await page.close();
    fs.rmSync(newVersion.folder, { recursive: true, force: true });
  }
}

// A school's server that sends one address of the folder on to the page (start.html to
// index.html): every visit starts there, the second one offline too.
async function redirected(check, browser) {
  const server = await serve(options.site, { redirects: { "/start.html": "/index.html" } });
  const page = await profilePage(browser);
  const address = server.url + "start.html";
  try {
    await page.goto(address, { waitUntil: "load" });
    await waitForState(page, "running");
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
      { timeout: 60000 });
    const visits = [];
    for (const visit of ["online", "offline"]) {
      if (visit === "offline") await server.stop();
      const response = await page.goto(address, { waitUntil: "load" }).catch(error => error);
      const started = await waitForState(page, "running", 60000).then(() => true, () => false);
      visits.push({ visit, started, at: page.url(),
                    status: response instanceof Error ? String(response) : response.status() });
    }
    await check("a page reached through a redirect starts again, online and offline",
      visits.every(visit => visit.started), JSON.stringify(visits));
  } finally {
    await server.stop();
    await page.close();
  }
}

// What a first visit transfers, counted at the server, until the service worker keeps the
// version and the language's pack: each file once, within the goals of the page's size.
async function firstVisitTransfers(check, browser) {
  for (const [encoding, goal] of [["gzip, deflate", firstVisitGoals.gzip],
                                  ["gzip, deflate, br", firstVisitGoals.br]]) {
    const { bytes, byPath } = await firstVisitBytes(browser, options.site, { encoding });
    const twice = Object.entries(byPath).filter(([, count]) => count.whole > 1);
    await check(`a first visit asking for ${encoding} transfers ${(bytes / 1e6).toFixed(2)} MB ` +
      `at the server, each file once, within ${(goal / 1e6).toFixed(2)} MB`,
      bytes <= goal && twice.length === 0, JSON.stringify(byPath));
  }
}

module.exports = async function offlineChecks({ browser, check }) {
  await firstVisitTransfers(check, browser);
  // Each round a new server, a new version and a new page: the update holds every time.
  for (let round = 1; round <= updateRounds; ++round) {
    await updates(check, browser, { cacheControl: true,
                                    label: `server with Cache-Control, round ${round}` });
    await updates(check, browser, { cacheControl: false,
                                    label: `server without Cache-Control, round ${round}` });
  }
  await failedUpdate(check, browser);
  await redirected(check, browser);
};
