// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the lab's page in headless Chromium, apart from the checks: what a first visit in
// each language transfers, counted at the server, with gzip and with brotli and, for the SCORM
// package, with every file sent as stored; how soon the first frame comes on a slowed machine
// against the empty window built with Qt as it builds; and the drag step.
//   node measure.cjs --site DIR --bench-site DIR --desktop DIR [--desktop-drag-us N]
//                    [--scorm-zip FILE] [--languages CODE,CODE...] [--rounds N]
// The languages are the site's (every pack in lang/, and Russian) unless named; the first frame
// is measured in rounds, each taking the lab in every language and the empty window in turn,
// and each figure is the median of the rounds (3 unless given).
"use strict";
const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { options, require: need } = require("./lib/options.cjs");
const { launch, newPage, waitForState, settle } = require("./lib/browser.cjs");
const { serve } = require("./lib/server.cjs");
const { firstVisitBytes, firstVisitGoals } = require("./lib/first_visit.cjs");
const { centreOf, click, windowPlace } = require("./lib/window.cjs");

need("site", "bench-site", "desktop");

// The goal of the first frame against the empty window's.
const goals = { firstFrame: 0.75 };

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The time from the start of the page to its first WebGL draw, with the processor and the
// network slowed as on a weak machine.
async function firstPaint(browser, url) {
  const { page, context } = await newPage(browser);
  const session = await page.createCDPSession();
  await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await session.send("Network.emulateNetworkConditions", { offline: false, latency: 40,
    downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8 });
  await page.goto(url, { waitUntil: "load", timeout: 300000 });
  await page.waitForFunction(() => window.labTiming.draws.length > 0, { timeout: 300000 });
  const time = await page.evaluate(() => window.labTiming.draws[0]);
  await context.close();
  return time;
}

async function dragStep(browser, url) {
  const { page, context } = await newPage(browser);
  await page.goto(url, { waitUntil: "load" });
  await waitForState(page, "running");
  const place = await windowPlace(page);
  await click(page, place, "Button2");
  await settle(page);
  const start = centreOf(place, "Img_polz");
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await page.mouse.move(start.x + 150, start.y);
  await settle(page);
  const totals = [], work = [];
  for (let step = 0; step < 40; ++step) {
    await page.evaluate(() => { window.labTiming.moves = []; window.labTiming.frames = []; });
    await page.mouse.move(start.x + 150 + (step % 2 === 0 ? 5 : 0), start.y);
    await page.waitForFunction(() => {
      const timing = window.labTiming;
      return timing.moves.length > 0 && timing.draws.some(t => t > timing.moves[0]) &&
        timing.frames.some(f => f.end > timing.draws.find(t => t > timing.moves[0]));
    }, { timeout: 10000 });
    const measured = await page.evaluate(() => {
      const timing = window.labTiming;
      const moved = timing.moves[0];
      const drawn = timing.draws.find(t => t > moved);
      const frame = timing.frames.find(f => f.end >= drawn && f.start <= drawn);
      return { total: frame.end - moved, work: frame.end - frame.start };
    });
    totals.push(measured.total);
    work.push(measured.work);
  }
  await page.mouse.up();
  await context.close();
  return { total: median(totals), work: median(work) };
}

function fileSize(folder, pattern) {
  return fs.readdirSync(folder).filter(name => pattern.test(name))
    .reduce((sum, name) => sum + fs.statSync(path.join(folder, name)).size, 0);
}

// The site's languages: those of its packs, lang/CODE-DIGEST.rcc, Russian first.
function siteLanguages() {
  const packs = fs.readdirSync(path.join(options.site, "lang"))
    .map(name => /^([A-Za-z_]+)-[0-9a-f]{16}\.rcc$/.exec(name)).filter(Boolean)
    .map(match => match[1]);
  return [...new Set(["ru", ...packs.sort()])];
}

async function measure(browser, siteUrl, benchUrl) {
  const mb = bytes => `${(bytes / 1e6).toFixed(2)} MB`;
  const languages = options.languages ? options.languages.split(",") : siteLanguages();
  const address = language => `${siteUrl}?lang=${language}`;
  // Screens of one pixel per point take the pictures at their size, screens of more (most
  // tablets and phones) at twice the size as well.
  for (const scale of [1, 2]) {
    console.log(`first visit on a screen of ${scale} pixel${scale > 1 ? "s" : ""} per point, ` +
      "counted at the server until the service worker keeps the lab (goals at 1 pixel per " +
      `point: ${mb(firstVisitGoals.gzip)} with gzip, ${mb(firstVisitGoals.br)} with brotli):`);
    for (const language of languages) {
      const sizes = {};
      for (const [name, encoding] of [["gzip", "gzip, deflate"], ["br", "gzip, deflate, br"]])
        sizes[name] = (await firstVisitBytes(browser, options.site,
          { encoding, language, deviceScaleFactor: scale })).bytes;
      const over = scale === 1 && (sizes.gzip > firstVisitGoals.gzip ||
        sizes.br > firstVisitGoals.br) ? "  OVER THE GOAL" : "";
      console.log(`  ${language}: ${mb(sizes.gzip)} with gzip, ${mb(sizes.br)} with brotli${over}`);
    }
  }
  if (options["scorm-zip"]) {
    const unpacked = fs.mkdtempSync(path.join(os.tmpdir(), "lab-package-"));
    try {
      childProcess.execFileSync("python3", ["-m", "zipfile", "-e", options["scorm-zip"], unpacked]);
      for (const scale of [1, 2]) {
        console.log(`the SCORM package's first visit on a screen of ${scale} pixel` +
          `${scale > 1 ? "s" : ""} per point, every file sent as stored, counted at the server ` +
          `until the lab runs (goal at 1 pixel per point: ${mb(firstVisitGoals.gzip)}):`);
        const line = [];
        for (const language of languages) {
          const { bytes } = await firstVisitBytes(browser, unpacked,
            { encoding: "identity", language, deviceScaleFactor: scale, keeps: false });
          line.push(`${language} ${mb(bytes)}` +
            (scale === 1 && bytes > firstVisitGoals.gzip ? " OVER THE GOAL" : ""));
        }
        console.log(`  ${line.join(", ")}`);
      }
    } finally {
      fs.rmSync(unpacked, { recursive: true, force: true });
    }
  }
  for (const [name, folder] of [["lab", options.site], ["empty window", options["bench-site"]]]) {
    console.log(`${name}'s program: .wasm ${mb(fileSize(folder, /\.wasm$/))}, ` +
      `.gz ${mb(fileSize(folder, /\.(js|wasm)\.gz$/))}, ` +
      `.br ${mb(fileSize(folder, /\.(js|wasm)\.br$/))} (with its script)`);
  }
  const rounds = Number(options.rounds || 3);
  const lab = Object.fromEntries(languages.map(language => [language, []]));
  const blank = [];
  for (let round = 0; round < rounds; ++round) {
    for (const language of languages) lab[language].push(await firstPaint(browser, address(language)));
    blank.push(await firstPaint(browser, benchUrl));
  }
  const list = times => times.map(time => time.toFixed(0)).join(", ");
  console.log("first painted frame, processor slowed 4 times, 20 Mbit/s, 40 ms " +
    `(${rounds} rounds; empty window ${list(blank)} ms):`);
  for (const language of languages) {
    const ratio = median(lab[language]) / median(blank);
    console.log(`  ${language}: ${list(lab[language])} ms, lab / empty window ${ratio.toFixed(2)}` +
      ` (goal: ${goals.firstFrame} or less)${ratio > goals.firstFrame ? "  OVER THE GOAL" : ""}`);
  }
  const step = await dragStep(browser, siteUrl);
  const desktop = Number(options["desktop-drag-us"] || 0) / 1000;
  console.log(`drag step in the browser: ${step.total.toFixed(2)} ms from the mouse event to ` +
    `the end of the frame that draws it, of which ${step.work.toFixed(2)} ms in that frame's work`);
  if (desktop > 0)
    console.log(`drag step browser / desktop offscreen (${desktop.toFixed(3)} ms): ` +
      `${(step.total / desktop).toFixed(1)} (frame work alone: ${(step.work / desktop).toFixed(1)})`);
}

(async () => {
  const site = await serve(options.site);
  const bench = await serve(options["bench-site"]);
  const browser = await launch("chromium", options["browser-path"]);
  console.log(`browser: ${await browser.version()}`);
  try {
    await measure(browser, site.url, bench.url);
  } finally {
    await browser.close();
    await site.stop();
    await bench.stop();
  }
})().catch(error => {
  console.error(error);
  process.exit(1);
});
