// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the lab's web page in headless Chromium with real mouse and keyboard events, against
// the desktop's window drawn by tools/window_shots through the same steps, and measures it.
//   node check-page.cjs --site DIR --bench-site DIR --desktop DIR --shots DIR
//                       [--desktop-drag-us N] [--browser PATH]
// Prints one line per check, a summary line "N passed, N failed" and the benchmark figures;
// exits with 1 when a check failed.
"use strict";
const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { PNG } = require("pngjs");
const puppeteer = require("puppeteer-core");

const options = {};
for (let i = 2; i + 1 < process.argv.length; i += 2)
  options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
for (const required of ["site", "bench-site", "desktop", "shots"])
  if (!options[required]) throw new Error(`--${required} is missing`);
fs.mkdirSync(options.shots, { recursive: true });

const layout = JSON.parse(fs.readFileSync(path.join(options.desktop, "layout.json"), "utf8"));
const controls = layout.controls;
const windowSize = { width: 992, height: 669 };

let passed = 0;
let failed = 0;
function check(name, ok, detail) {
  if (ok) ++passed;
  else ++failed;
  console.log(`${ok ? "PASS" : "FAIL"} ${name}${detail ? ": " + detail : ""}`);
}

// ---- pictures ----

function readPng(file) {
  return PNG.sync.read(fs.readFileSync(file));
}

// How a region of two pictures of the window differs: the share of pixels whose colour differs
// by more than `threshold` levels in a channel, the largest difference, and the mean difference.
function compare(a, b, region = { x: 0, y: 0, ...windowSize }, offsetB = { x: 0, y: 0 },
                 threshold = 64) {
  let over = 0, max = 0, sum = 0, count = 0;
  for (let y = region.y; y < region.y + region.height; ++y) {
    for (let x = region.x; x < region.x + region.width; ++x) {
      const ia = (y * a.width + x) * 4;
      const bx = x + offsetB.x, by = y + offsetB.y;
      if (bx < 0 || by < 0 || bx >= b.width || by >= b.height) continue;
      const ib = (by * b.width + bx) * 4;
      let d = 0;
      for (let c = 0; c < 3; ++c) d = Math.max(d, Math.abs(a.data[ia + c] - b.data[ib + c]));
      if (d > threshold) ++over;
      max = Math.max(max, d);
      sum += d;
      ++count;
    }
  }
  return { share: count ? over / count : 1, max, mean: count ? sum / count : 255 };
}

function describe(difference) {
  return `${(difference.share * 100).toFixed(2)} % of pixels off by more than 64 levels, ` +
    `mean ${difference.mean.toFixed(2)}, max ${difference.max}`;
}

function desktopShot(step) {
  return readPng(path.join(options.desktop, `${step}.png`));
}

// ---- the server ----

function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = childProcess.spawn("python3",
      [path.join(__dirname, "..", "scripts", "serve-web.py"), folder, "0"],
      { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.stdout.once("data", data => {
      const match = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(data));
      if (!match) reject(new Error(`the server said: ${data}`));
      else resolve({ url: match[0], stop: () => server.kill() });
    });
  });
}

// ---- the browser ----

// Chromium's flags for this machine: software WebGL, no sandbox as root, and none of its own
// connections, which a closed network refuses.
const chromiumFlags = [
  "--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--disable-quic",
  "--no-first-run", "--disable-background-networking", "--disable-component-update",
  "--disable-sync", "--hide-scrollbars", "--mute-audio",
];

// Times of the WebGL draws and of the animation frames, noted by the page from its start, for
// the first painted frame and the drag step.
function instrumentFrames() {
  window.labTiming = { draws: [], frames: [], moves: [] };
  const timing = window.labTiming;
  const wrap = context => {
    if (!context || context.labWrapped) return context;
    context.labWrapped = true;
    for (const name of ["drawArrays", "drawElements"]) {
      const draw = context[name].bind(context);
      context[name] = (...args) => {
        timing.draws.push(performance.now());
        return draw(...args);
      };
    }
    return context;
  };
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    return wrap(getContext.apply(this, args));
  };
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = callback => requestFrame(time => {
    const start = performance.now();
    try {
      callback(time);
    } finally {
      timing.frames.push({ start, end: performance.now() });
    }
  });
  // Pointer events: a drag in the lab sends no mouse events after the press, but pointer events.
  window.addEventListener("pointermove", () => timing.moves.push(performance.now()), true);
}

async function newPage(browser, viewport = { width: 1280, height: 800 }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ ...viewport, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(instrumentFrames);
  page.on("pageerror", error => console.log(`page error: ${error.message}`));
  page.on("console", message => {
    if (message.type() === "error") console.log(`page console: ${message.text()}`);
  });
  return { page, context };
}

async function screenOrigin(page) {
  return page.$eval("#screen", canvas => {
    const rect = canvas.getBoundingClientRect();
    return { x: rect.left + window.scrollX, y: rect.top + window.scrollY };
  });
}

// Waits until the page draws a frame and then for a quiet spell, so the picture is complete.
async function settle(page) {
  await page.evaluate(() => new Promise(resolve => {
    let frames = 0;
    const next = () => (++frames >= 3 ? resolve() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }));
  await new Promise(resolve => setTimeout(resolve, 150));
}

async function shootWindow(page, origin, name) {
  await settle(page);
  const file = path.join(options.shots, `${name}.png`);
  await page.screenshot({ path: file, clip: { ...origin, ...windowSize } });
  return readPng(file);
}

function centreOf(origin, control) {
  const rect = controls[control];
  return { x: origin.x + rect.x + rect.width / 2, y: origin.y + rect.y + rect.height / 2 };
}

async function click(page, origin, control) {
  const point = centreOf(origin, control);
  await page.mouse.click(point.x, point.y);
}

async function drag(page, origin, thumb, dx) {
  const start = centreOf(origin, thumb);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await page.mouse.move(start.x + dx, start.y, { steps: 10 });
  await page.mouse.up();
}

const keyNames = { ".": "Period", ",": "Comma" };
async function typeKeys(page, characters) {
  for (const character of characters) await page.keyboard.press(keyNames[character] || character);
}

// A step of the desktop's walk compared with the browser's picture after the same step: over
// the whole window the shares of differing pixels stay small, and in each named region the
// browser's picture is nearer to this step than to the step before, where they differ.
function compareStep(browserShot, step, previousStep, regions, tolerance = 0.03) {
  const expected = desktopShot(step);
  const whole = compare(expected, browserShot);
  check(`${step}: the window as on the desktop`, whole.share <= tolerance, describe(whole));
  if (!previousStep) return;
  const previous = desktopShot(previousStep);
  for (const region of regions) {
    const rect = controls[region];
    const toExpected = compare(expected, browserShot, rect);
    const toPrevious = compare(previous, browserShot, rect);
    const desktopChange = compare(expected, previous, rect);
    const ok = toExpected.share <= tolerance &&
      (desktopChange.max === 0 || toExpected.mean < toPrevious.mean);
    check(`${step}: ${region} shows the desktop's new state`, ok,
      `mean difference ${toExpected.mean.toFixed(2)} to it, ${toPrevious.mean.toFixed(2)} ` +
      `to the step before`);
  }
}

async function runChecks(browser, siteUrl) {
  const { page, context } = await newPage(browser);
  await page.goto(siteUrl, { waitUntil: "load" });
  check("page title", await page.title() === "Измерение показателя преломления");
  const icon = await page.$eval('link[rel="icon"]', link => fetch(link.href).then(r => r.ok));
  check("favicon served", icon);
  await page.waitForSelector("#message", { hidden: true, timeout: 120000 });
  const origin = await screenOrigin(page);
  check("window centred at its own size", Math.abs(origin.x - (1280 - 992) / 2) <= 1 &&
    Math.abs(origin.y - (800 - 669) / 2) <= 1, `at ${origin.x}, ${origin.y}`);
  const scrolls = () => page.evaluate(() => {
    const root = document.documentElement;
    return root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight;
  });
  check("no scroll bars at 1280 x 800", !(await scrolls()));
  await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 1 });
  check("no scroll bars at 1920 x 1080", !(await scrolls()));
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  check("a smaller viewport (800 x 600) scrolls", await scrolls());
  await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1 });
  await settle(page);

  compareStep(await shootWindow(page, origin, "title"), "title");
  await click(page, origin, "Button1");
  compareStep(await shootWindow(page, origin, "procedure"), "procedure");
  await click(page, origin, "Button2");
  compareStep(await shootWindow(page, origin, "experiment"), "experiment");

  await drag(page, origin, "Img_polz", 150);
  compareStep(await shootWindow(page, origin, "angle-30"), "angle-30", "experiment",
    ["Ed_ugol", "Img_osn"]);
  await drag(page, origin, "Img_n2", 100);
  compareStep(await shootWindow(page, origin, "n2-150"), "n2-150", "angle-30",
    ["Ed_n2", "Img_osn"]);
  // The diagram is the model's arithmetic and Qt's drawing: the same pixels as on the desktop.
  const diagram = compare(desktopShot("n2-150"), readPng(path.join(options.shots, "n2-150.png")),
    controls.Img_osn, { x: 0, y: 0 }, 0);
  check("n2-150: the diagram's rays end on the desktop's pixels", diagram.share <= 0.001,
    describe(diagram).replace("64 levels", "0 levels"));

  await click(page, origin, "Ed_ugol");
  await page.keyboard.press("ArrowUp");
  compareStep(await shootWindow(page, origin, "key-up"), "key-up", "n2-150",
    ["Ed_ugol", "Img_osn"]);
  await page.keyboard.press("PageUp");
  compareStep(await shootWindow(page, origin, "key-page-up"), "key-page-up", "key-up",
    ["Ed_ugol", "Img_osn"]);

  await click(page, origin, "Edit5");
  await typeKeys(page, "1.5,a");
  compareStep(await shootWindow(page, origin, "typed"), "typed", "key-page-up", ["Edit5"]);

  await click(page, origin, "Ed_res");
  await typeKeys(page, layout.rightAnswer);
  await click(page, origin, "Button6");
  compareStep(await shootWindow(page, origin, "right"), "right", "typed",
    ["Lbl_otv", "Ed_otv", "Button6"]);
  await click(page, origin, "Button6");
  compareStep(await shootWindow(page, origin, "reset"), "reset", "right",
    ["Lbl_otv", "Button6"]);
  await click(page, origin, "Ed_res");
  await page.keyboard.press("End");
  for (let i = 0; i < layout.rightAnswer.length; ++i) await page.keyboard.press("Backspace");
  await typeKeys(page, layout.wrongAnswer);
  await click(page, origin, "Button6");
  compareStep(await shootWindow(page, origin, "wrong"), "wrong", "reset", ["Lbl_otv", "Ed_res"]);
  await click(page, origin, "Button6");

  await click(page, origin, "Ed_n1");
  await page.keyboard.down("Control");
  await page.keyboard.press("a");
  await page.keyboard.up("Control");
  await typeKeys(page, "abc");
  await click(page, origin, "RB2");
  await settle(page);
  const errorFile = path.join(options.shots, "error.png");
  await page.screenshot({ path: errorFile });
  // The box's message (its icon and text) and its OK button, cut from the desktop's picture of
  // the box, are each looked for where they are best matched: the web page frames the box in a
  // title bar of its own, and may make it wider, which moves the button.
  const box = readPng(path.join(options.desktop, "error-box.png"));
  const pageShot = readPng(errorFile);
  const buttonHeight = 37;
  const message = { x: 0, y: 0, width: box.width, height: box.height - buttonHeight };
  const button = { x: Math.floor(box.width / 2), y: box.height - buttonHeight,
    width: box.width - Math.floor(box.width / 2), height: buttonHeight };
  const locate = (part, centre, reach) => {
    let best = null;
    for (let dy = -reach.y; dy <= reach.y; ++dy) {
      for (let dx = -reach.x; dx <= reach.x; ++dx) {
        const at = { x: Math.round(centre.x + dx), y: Math.round(centre.y + dy) };
        const difference = compare(box, pageShot, part, { x: at.x - part.x, y: at.y - part.y });
        if (!best || difference.mean < best.difference.mean) best = { at, difference };
      }
    }
    return best;
  };
  const foundMessage = locate(message, { x: origin.x + (992 - box.width) / 2,
    y: origin.y + (669 - box.height) / 2 }, { x: 60, y: 60 });
  check("the error box shows the desktop's message", foundMessage.difference.share <= 0.02,
    `${layout.errorCaption}: "${layout.errorText}"; at ${foundMessage.at.x - origin.x}, ` +
    `${foundMessage.at.y - origin.y} in the window, ${describe(foundMessage.difference)}`);
  const foundButton = locate(button, { x: foundMessage.at.x + button.x,
    y: foundMessage.at.y + button.y }, { x: 120, y: 12 });
  check("the error box has the desktop's OK button", foundButton.difference.share <= 0.02,
    `${foundButton.at.x - foundMessage.at.x - button.x} pixels further right than on the ` +
    `desktop, ${describe(foundButton.difference)}`);
  // The box is modal: a click on the window does nothing while it is open.
  await click(page, origin, "Button4");
  await settle(page);
  const underBox = readPng((await page.screenshot({ path: path.join(options.shots,
    "error-click.png") }), path.join(options.shots, "error-click.png")));
  check("the window takes no clicks while the box is open",
    compare(pageShot, underBox, { x: 0, y: 0, width: pageShot.width, height: pageShot.height })
      .share === 0);
  await page.keyboard.press("Enter");
  compareStep(await shootWindow(page, origin, "after-error"), "after-error");
  await drag(page, origin, "Img_n1", 10);
  compareStep(await shootWindow(page, origin, "recovered"), "recovered", "after-error",
    ["Ed_n1", "Img_osn"]);

  await click(page, origin, "Button3");
  await settle(page);
  check("Калькулятор leaves the page as it was", (await page.evaluate(() =>
    document.getElementById("message").hidden)) && (await browser.pages()).length <= 2);

  await click(page, origin, "Button5");
  await page.waitForSelector("#message", { visible: true, timeout: 10000 }).catch(() => null);
  const finishedText = await page.$eval("#message", element => element.innerText);
  await page.screenshot({ path: path.join(options.shots, "finished.png") });
  check("Закрыть ends the lab and the page says so",
    finishedText.includes("Работа завершена") && finishedText.includes("Начать заново"),
    JSON.stringify(finishedText));
  await page.click("#message a");
  await page.waitForSelector("#message", { hidden: true, timeout: 120000 });
  compareStep(await shootWindow(page, await screenOrigin(page), "started-again"), "title");
  await context.close();
}

// ---- benchmarks ----

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function transferSize(browser, url) {
  const { page, context } = await newPage(browser);
  const session = await page.createCDPSession();
  await session.send("Network.enable");
  await session.send("Network.setCacheDisabled", { cacheDisabled: true });
  let bytes = 0;
  session.on("Network.loadingFinished", event => { bytes += event.encodedDataLength; });
  await page.goto(url, { waitUntil: "load" });
  await page.waitForSelector("#message", { hidden: true, timeout: 120000 });
  await settle(page);
  await context.close();
  return bytes;
}

async function firstPaint(browser, url) {
  const { page, context } = await newPage(browser);
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => window.labTiming.draws.length > 0, { timeout: 120000 });
  const time = await page.evaluate(() => window.labTiming.draws[0]);
  await context.close();
  return time;
}

async function dragStep(browser, url) {
  const { page, context } = await newPage(browser);
  await page.goto(url, { waitUntil: "load" });
  await page.waitForSelector("#message", { hidden: true, timeout: 120000 });
  const origin = await screenOrigin(page);
  await click(page, origin, "Button2");
  await settle(page);
  const start = centreOf(origin, "Img_polz");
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
    const step_ = await page.evaluate(() => {
      const timing = window.labTiming;
      const moved = timing.moves[0];
      const drawn = timing.draws.find(t => t > moved);
      const frame = timing.frames.find(f => f.end >= drawn && f.start <= drawn);
      return { total: frame.end - moved, work: frame.end - frame.start };
    });
    totals.push(step_.total);
    work.push(step_.work);
  }
  await page.mouse.up();
  await context.close();
  return { total: median(totals), work: median(work) };
}

async function benchmarks(browser, siteUrl, benchUrl) {
  const bytes = await transferSize(browser, siteUrl);
  console.log(`transfer size of a first visit, gzip: ${(bytes / 1e6).toFixed(2)} MB ` +
    `(goal: 6 MB or less)`);
  const lab = [], blank = [];
  for (let round = 0; round < 5; ++round) {
    lab.push(await firstPaint(browser, siteUrl));
    blank.push(await firstPaint(browser, benchUrl));
  }
  console.log(`first painted frame: lab ${median(lab).toFixed(0)} ms, empty window ` +
    `${median(blank).toFixed(0)} ms`);
  console.log(`lab / empty window, first painted frame: ${(median(lab) / median(blank)).toFixed(2)}` +
    ` (goal: 1.5 or less)`);
  const step = await dragStep(browser, siteUrl);
  const desktop = Number(options["desktop-drag-us"]) / 1000;
  console.log(`drag step in the browser: ${step.total.toFixed(2)} ms from the mouse event to ` +
    `the end of the frame that draws it, of which ${step.work.toFixed(2)} ms in that frame's work`);
  if (desktop > 0)
    console.log(`drag step browser / desktop offscreen (${desktop.toFixed(3)} ms): ` +
      `${(step.total / desktop).toFixed(1)} (frame work alone: ${(step.work / desktop).toFixed(1)})`);
}

(async () => {
  const site = await serve(options.site);
  const bench = await serve(options["bench-site"]);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "lab-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: options.browser || "/usr/bin/chromium",
    headless: true,
    args: chromiumFlags,
    userDataDir: profile,
  });
  try {
    await runChecks(browser, site.url);
  } catch (error) {
    check("the checks ran to their end", false, error.stack);
  }
  console.log(`${passed} passed, ${failed} failed`);
  try {
    await benchmarks(browser, site.url, bench.url);
  } catch (error) {
    console.log(`benchmarks stopped: ${error.stack}`);
  }
  await browser.close();
  site.stop();
  bench.stop();
  fs.rmSync(profile, { recursive: true, force: true });
  process.exit(failed === 0 ? 0 : 1);
})();
