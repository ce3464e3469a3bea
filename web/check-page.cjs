// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the lab's web page in a browser with real mouse, keyboard and touch events, against the
// desktop's window drawn by tools/window_shots through the same steps, and measures it.
//   node check-page.cjs --site DIR --bench-site DIR --desktop DIR --desktop-languages DIR
//                       --shots DIR --assets DIR [--desktop-drag-us N] [--browser PATH]
//                       [--firefox | --measure-only]
// --desktop-languages holds the desktop's pages in each language (window_shots --every-language).
// In Chromium (the default, headless) every check runs; with --firefox (Firefox under a display,
// through WebDriver BiDi) the mouse and keyboard checks do, which need nothing of Chromium's own
// protocol; with --measure-only none, only the measurements. Prints one line per check, a
// summary line "N passed, N failed" and, in Chromium, the measurements; exits with 1 when a
// check failed.
"use strict";
const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { PNG } = require("pngjs");
const puppeteer = require("puppeteer-core");

const options = { firefox: false, "measure-only": false };
for (let i = 2; i < process.argv.length; ++i) {
  const name = process.argv[i].replace(/^--/, "");
  if (name === "firefox" || name === "measure-only") options[name] = true;
  else options[name] = process.argv[++i];
}
for (const required of ["site", "bench-site", "desktop", "desktop-languages", "shots", "assets"])
  if (!options[required]) throw new Error(`--${required} is missing`);
fs.mkdirSync(options.shots, { recursive: true });

const layout = JSON.parse(fs.readFileSync(path.join(options.desktop, "layout.json"), "utf8"));
const controls = layout.controls;
const windowSize = layout.window;
const timeout = 120000;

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

function describe(difference, threshold = 64) {
  return `${(difference.share * 100).toFixed(2)} % of pixels off by more than ${threshold} ` +
    `levels, mean ${difference.mean.toFixed(2)}, max ${difference.max}`;
}

function desktopShot(step) {
  return readPng(path.join(options.desktop, `${step}.png`));
}

// ---- the server ----

// Serves a folder as scripts/serve-web.py does, on a free port or on `port`.
function serve(folder, port = 0) {
  return new Promise((resolve, reject) => {
    const server = childProcess.spawn("python3",
      [path.join(__dirname, "..", "scripts", "serve-web.py"), folder, String(port)],
      { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.stdout.once("data", data => {
      const match = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(data));
      if (!match) {
        reject(new Error(`the server said: ${data}`));
        return;
      }
      const stopped = new Promise(done => server.once("exit", done));
      resolve({
        url: match[0],
        port: Number(match[1]),
        stop: () => {
          server.kill();
          return stopped;
        },
      });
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
  // A Russian browser: the page speaks the browser's language, and the desktop's pictures are
  // Russian. The language checks ask for others.
  "--lang=ru-RU", "--accept-lang=ru-RU,ru",
];

// Notes from the page's start: the times of the WebGL draws and of the animation frames, for the
// first painted frame and the drag step; and each change of the progress bar, of the status
// text and of the page's state.
function instrumentPage() {
  window.labTiming = { draws: [], frames: [], moves: [], log: [] };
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
  new MutationObserver(() => {
    const progress = document.getElementById("progress");
    const status = document.getElementById("status");
    const entry = {
      state: document.documentElement.dataset.labState,
      status: status ? status.textContent : "",
      progress: progress && !progress.hidden
        ? (progress.hasAttribute("value") ? progress.value : "starting") : null,
    };
    const last = timing.log[timing.log.length - 1];
    if (!last || JSON.stringify({ ...last, time: 0 }) !== JSON.stringify({ ...entry, time: 0 }))
      timing.log.push({ ...entry, time: performance.now() });
  }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
}

// Sets a page's viewport. With the viewport puppeteer asks Firefox for a screen orientation,
// which Firefox ESR 140 (Debian 12's without its security updates) does not know: it sets the
// viewport all the same.
async function setViewport(page, viewport) {
  try {
    await page.setViewport(viewport);
  } catch (error) {
    if (!options.firefox || !/setScreenOrientationOverride/.test(String(error))) throw error;
    await page.waitForFunction((width, height) => innerWidth === width && innerHeight === height,
      { timeout: 10000 }, viewport.width, viewport.height);
  }
}

// A page of its own browser context (no cache, cookies or service worker of another's) with
// the given viewport; a touch device's with `touch`, telling the page `userAgent` and
// `platform`, and the browser's languages `acceptLanguage` (Chromium only).
async function newPage(browser, { width = 1280, height = 800, deviceScaleFactor = 1,
                                  touch = false, userAgent, platform, acceptLanguage } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await setViewport(page, { width, height, deviceScaleFactor, hasTouch: touch });
  if (userAgent || acceptLanguage) {
    const session = await page.createCDPSession();
    await session.send("Emulation.setUserAgentOverride",
      { userAgent: userAgent || await browser.userAgent(), platform, acceptLanguage });
  }
  await page.evaluateOnNewDocument(instrumentPage);
  page.on("pageerror", error => console.log(`page error: ${error.message}`));
  page.on("console", message => {
    if (message.type() === "error") console.log(`page console: ${message.text()}`);
  });
  return { page, context };
}

async function waitForState(page, state, wait = timeout) {
  await page.waitForFunction(expected => document.documentElement.dataset.labState === expected,
    { timeout: wait }, state);
}

// Where the window is shown on the page, and at what scale.
async function windowPlace(page) {
  return page.$eval("#screen", (canvas, width) => {
    const rect = canvas.getBoundingClientRect();
    return { x: rect.left + window.scrollX, y: rect.top + window.scrollY,
             scale: rect.width / width, right: rect.right, bottom: rect.bottom };
  }, windowSize.width);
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

async function shootWindow(page, place, name) {
  await settle(page);
  const file = path.join(options.shots, `${name}.png`);
  await page.screenshot({ path: file, clip: { x: place.x, y: place.y,
    width: windowSize.width * place.scale, height: windowSize.height * place.scale } });
  return readPng(file);
}

function centreOf(place, control) {
  const rect = controls[control];
  const scale = place.scale || 1;
  return { x: place.x + (rect.x + rect.width / 2) * scale,
           y: place.y + (rect.y + rect.height / 2) * scale };
}

async function click(page, place, control) {
  const point = centreOf(place, control);
  await page.mouse.click(point.x, point.y);
}

async function tap(page, place, control) {
  const point = centreOf(place, control);
  await page.touchscreen.tap(point.x, point.y);
}

async function drag(page, place, thumb, dx) {
  const start = centreOf(place, thumb);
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
function compareStep(browserShot, step, previousStep, regions, tolerance = 0.03, label = step) {
  const expected = desktopShot(step);
  const whole = compare(expected, browserShot);
  check(`${label}: the window as on the desktop`, whole.share <= tolerance, describe(whole));
  if (!previousStep) return;
  const previous = desktopShot(previousStep);
  for (const region of regions) {
    const rect = controls[region];
    const toExpected = compare(expected, browserShot, rect);
    const toPrevious = compare(previous, browserShot, rect);
    const desktopChange = compare(expected, previous, rect);
    const ok = toExpected.share <= tolerance &&
      (desktopChange.max === 0 || toExpected.mean < toPrevious.mean);
    check(`${label}: ${region} shows the desktop's new state`, ok,
      `mean difference ${toExpected.mean.toFixed(2)} to it, ${toPrevious.mean.toFixed(2)} ` +
      `to the step before`);
  }
}

async function scrolls(page) {
  return page.evaluate(() => {
    const root = document.documentElement;
    return root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight;
  });
}

// ---- with the mouse and the keyboard, at full size ----

async function mouseAndKeyboardChecks(browser, siteUrl) {
  const { page, context } = await newPage(browser);
  await page.goto(siteUrl, { waitUntil: "load" });
  check("page title", await page.title() === "Измерение показателя преломления");
  const icon = await page.$eval('link[rel="icon"]', link => fetch(link.href).then(r => r.ok));
  check("favicon served", icon);
  await waitForState(page, "running");
  check("the message over the window is gone once the lab runs",
    await page.$eval("#message", element => element.hidden));
  const place = await windowPlace(page);
  check("window centred at its own size, on whole pixels",
    place.scale === 1 && place.x === Math.floor((1280 - windowSize.width) / 2) &&
    place.y === Math.floor((800 - windowSize.height) / 2),
    `at ${place.x}, ${place.y}, scale ${place.scale}`);
  check("no scroll bars at 1280 x 800", !(await scrolls(page)));

  compareStep(await shootWindow(page, place, "title"), "title");
  await click(page, place, "Button1");
  compareStep(await shootWindow(page, place, "procedure"), "procedure");
  await click(page, place, "Button2");
  compareStep(await shootWindow(page, place, "experiment"), "experiment");

  await drag(page, place, "Img_polz", 150);
  compareStep(await shootWindow(page, place, "angle-30"), "angle-30", "experiment",
    ["Ed_ugol", "Img_osn"]);
  await drag(page, place, "Img_n2", 100);
  compareStep(await shootWindow(page, place, "n2-150"), "n2-150", "angle-30",
    ["Ed_n2", "Img_osn"]);
  // The diagram is the model's arithmetic and Qt's drawing: the same pixels as on the desktop.
  const diagram = compare(desktopShot("n2-150"), readPng(path.join(options.shots, "n2-150.png")),
    controls.Img_osn, { x: 0, y: 0 }, 0);
  check("n2-150: the diagram's rays end on the desktop's pixels", diagram.share <= 0.001,
    describe(diagram, 0));

  await click(page, place, "Ed_ugol");
  await page.keyboard.press("ArrowUp");
  compareStep(await shootWindow(page, place, "key-up"), "key-up", "n2-150",
    ["Ed_ugol", "Img_osn"]);
  await page.keyboard.press("PageUp");
  compareStep(await shootWindow(page, place, "key-page-up"), "key-page-up", "key-up",
    ["Ed_ugol", "Img_osn"]);

  await click(page, place, "Edit5");
  await typeKeys(page, "1.5,a");
  compareStep(await shootWindow(page, place, "typed"), "typed", "key-page-up", ["Edit5"]);

  await click(page, place, "Ed_res");
  await typeKeys(page, layout.rightAnswer);
  await click(page, place, "Button6");
  compareStep(await shootWindow(page, place, "right"), "right", "typed",
    ["Lbl_otv", "Ed_otv", "Button6"]);
  await click(page, place, "Button6");
  compareStep(await shootWindow(page, place, "reset"), "reset", "right",
    ["Lbl_otv", "Button6"]);
  await click(page, place, "Ed_res");
  await page.keyboard.press("End");
  for (let i = 0; i < layout.rightAnswer.length; ++i) await page.keyboard.press("Backspace");
  await typeKeys(page, layout.wrongAnswer);
  await click(page, place, "Button6");
  compareStep(await shootWindow(page, place, "wrong"), "wrong", "reset", ["Lbl_otv", "Ed_res"]);
  await click(page, place, "Button6");

  await click(page, place, "Ed_n1");
  await page.keyboard.down("Control");
  await page.keyboard.press("a");
  await page.keyboard.up("Control");
  await typeKeys(page, "abc");
  await click(page, place, "RB2");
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
  const foundMessage = locate(message, { x: place.x + (windowSize.width - box.width) / 2,
    y: place.y + (windowSize.height - box.height) / 2 }, { x: 60, y: 60 });
  check("the error box shows the desktop's message", foundMessage.difference.share <= 0.02,
    `${layout.errorCaption}: "${layout.errorText}"; at ${foundMessage.at.x - place.x}, ` +
    `${foundMessage.at.y - place.y} in the window, ${describe(foundMessage.difference)}`);
  const foundButton = locate(button, { x: foundMessage.at.x + button.x,
    y: foundMessage.at.y + button.y }, { x: 120, y: 12 });
  check("the error box has the desktop's OK button", foundButton.difference.share <= 0.02,
    `${foundButton.at.x - foundMessage.at.x - button.x} pixels further right than on the ` +
    `desktop, ${describe(foundButton.difference)}`);
  // The box is modal: a click on the window does nothing while it is open.
  await click(page, place, "Button4");
  await settle(page);
  const underBoxFile = path.join(options.shots, "error-click.png");
  await page.screenshot({ path: underBoxFile });
  check("the window takes no clicks while the box is open",
    compare(pageShot, readPng(underBoxFile),
      { x: 0, y: 0, width: pageShot.width, height: pageShot.height }).share === 0);
  await page.keyboard.press("Enter");
  compareStep(await shootWindow(page, place, "after-error"), "after-error");
  await drag(page, place, "Img_n1", 10);
  compareStep(await shootWindow(page, place, "recovered"), "recovered", "after-error",
    ["Ed_n1", "Img_osn"]);

  await click(page, place, "Button3");
  await settle(page);
  check("Калькулятор leaves the page as it was", (await page.evaluate(() =>
    document.documentElement.dataset.labState === "running" &&
    document.getElementById("message").hidden)) && (await browser.pages()).length <= 2);

  await click(page, place, "Button5");
  await waitForState(page, "finished", 10000).catch(() => null);
  const finishedText = await page.$eval("#message", element => element.innerText);
  await page.screenshot({ path: path.join(options.shots, "finished.png") });
  check("Закрыть ends the lab and the page says so",
    await page.evaluate(() => document.documentElement.dataset.labState === "finished") &&
    finishedText.includes("Работа завершена") && finishedText.includes("Начать заново"),
    JSON.stringify(finishedText));
  await page.click("#message a");
  await waitForState(page, "running");
  compareStep(await shootWindow(page, await windowPlace(page), "started-again"), "title",
    undefined, [], 0.03, "started again");
  await context.close();
}

// ---- any viewport ----

// Viewports of common devices: the whole window in view, shrunk where it must be, and the
// experiment page reached and the angle stepped at that scale, by mouse or by touch. Then the
// viewport grows, the window comes back to its full size, and shows the desktop's state.
const viewports = [
  { name: "Chromebook 1366 x 620", width: 1366, height: 620 },
  { name: "netbook 1024 x 600", width: 1024, height: 600 },
  { name: "tablet in portrait 768 x 1024", width: 768, height: 1024, touch: true },
  { name: "phone in landscape 915 x 412", width: 915, height: 412, touch: true },
];

function expectedScale(width, height) {
  const room = Math.min(width / windowSize.width, height / windowSize.height);
  return Math.max(0.6, Math.min(1, Math.floor(room * 1000) / 1000));
}

async function viewportChecks(browser, siteUrl) {
  for (const viewport of viewports) {
    const { page, context } = await newPage(browser, viewport);
    await page.goto(siteUrl, { waitUntil: "load" });
    await waitForState(page, "running");
    const place = await windowPlace(page);
    const scale = expectedScale(viewport.width, viewport.height);
    check(`${viewport.name}: the whole window in view, at scale ${scale}`,
      Math.abs(place.scale - scale) < 1e-6 && place.x >= 0 && place.y >= 0 &&
      place.right <= viewport.width && place.bottom <= viewport.height && !(await scrolls(page)),
      `at ${place.x}, ${place.y}, scale ${place.scale.toFixed(3)}`);
    const press = viewport.touch ? tap : click;
    await press(page, place, "Button1");
    await press(page, place, "Button2");
    await press(page, place, "Ed_ugol");
    await page.keyboard.press("PageUp");
    await settle(page);
    await page.screenshot({ path: path.join(options.shots,
      `viewport-${viewport.width}x${viewport.height}.png`) });
    await page.setViewport({ width: 1280, height: 800, hasTouch: Boolean(viewport.touch) });
    await settle(page);
    const whole = await windowPlace(page);
    compareStep(await shootWindow(page, whole, `viewport-${viewport.width}x${viewport.height}-` +
      "grown"), "stepped", "experiment", ["Ed_ugol", "Img_osn"], 0.03,
      `${viewport.name}, grown to 1280 x 800`);
    await context.close();
  }
  // Below the least scale the window keeps it, and the page scrolls.
  const { page, context } = await newPage(browser, { width: 480, height: 320 });
  await page.goto(siteUrl, { waitUntil: "load" });
  await waitForState(page, "running");
  const place = await windowPlace(page);
  check("480 x 320: the window at the least scale, 0.6, and the page scrolls",
    Math.abs(place.scale - 0.6) < 1e-6 && await scrolls(page),
    `scale ${place.scale.toFixed(3)}`);
  await context.close();
}

// At a device pixel ratio of 2 the window is drawn at the device's pixels, the pictures being
// the 2x ones, pixel for pixel; shrunk, it is the same drawing, shown smaller.
async function pixelRatio2Checks(browser, siteUrl) {
  for (const viewport of [{ width: 1280, height: 800 }, { width: 1024, height: 600 }]) {
    const name = `${viewport.width} x ${viewport.height} at a device pixel ratio of 2`;
    const { page, context } = await newPage(browser, { ...viewport, deviceScaleFactor: 2 });
    await page.goto(siteUrl, { waitUntil: "load" });
    await waitForState(page, "running");
    const place = await windowPlace(page);
    await settle(page);
    const backingWidth = await page.$eval("#screen", canvas => canvas.width);
    check(`${name}: the window drawn at 2 pixels per pixel`,
      backingWidth === 2 * windowSize.width, `canvas ${backingWidth} pixels wide`);
    const file = path.join(options.shots, `title-${viewport.width}x${viewport.height}@2x.png`);
    await page.screenshot({ path: file, clip: { x: place.x, y: place.y,
      width: windowSize.width * place.scale, height: windowSize.height * place.scale } });
    if (place.scale === 1) {
      const shot = readPng(file);
      const picture = readPng(path.join(options.assets, "title@2x.png"));
      const holder = controls.Image1;
      const difference = compare(picture, shot, { x: 0, y: 0, width: picture.width,
        height: picture.height }, { x: 2 * holder.x, y: 2 * holder.y }, 16);
      check(`${name}: the title is its 2x picture`, difference.share <= 0.001,
        describe(difference, 16));
    }
    await context.close();
  }
}

// ---- touch devices ----

const tablets = [
  { name: "iPad", platform: "MacIntel", userAgent: "Mozilla/5.0 (Macintosh; Intel Mac OS X " +
    "10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 Safari/605.1.15" },
  { name: "Chromebook", platform: "Linux x86_64", userAgent: "Mozilla/5.0 (X11; CrOS x86_64 " +
    "15633.69.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/119.0.6045.212 Safari/537.36" },
  { name: "Android tablet", platform: "Linux armv8l", userAgent: "Mozilla/5.0 (Linux; Android " +
    "13; SM-X200) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36" },
];

// Typed as the device's own keyboard types: text inserted without key events, one character
// at a time; or by a keyboard attached to the device, as key events.
const typings = [
  { name: "its own keyboard", type: async (page, text) => {
    const session = await page.createCDPSession();
    for (const character of text) await session.send("Input.insertText", { text: character });
  } },
  { name: "an attached keyboard", type: typeKeys },
];

// What has the page's focus: a text input of the page, and the keyboard it asks for, or none.
async function focusedInput(page) {
  return page.evaluate(() => {
    const focused = document.activeElement;
    const editable = focused && (focused.tagName === "INPUT" || focused.isContentEditable);
    return { tag: focused ? focused.tagName : "", editable,
             mode: focused ? focused.getAttribute("inputmode") : null };
  });
}

// A focused element raises a touch device's keyboard when it is editable and does not say
// inputmode="none".
function raisesKeyboard(focus) {
  return focus.editable && focus.mode !== "none";
}

async function tabletChecks(browser, siteUrl) {
  for (const tablet of tablets) {
    for (const typing of typings) {
      const name = `${tablet.name}, typed on ${typing.name}`;
      const { page, context } = await newPage(browser, { width: 1024, height: 768,
        touch: true, userAgent: tablet.userAgent, platform: tablet.platform });
      await page.goto(siteUrl, { waitUntil: "load" });
      await waitForState(page, "running");
      const place = await windowPlace(page);
      await tap(page, place, "Button1");
      await tap(page, place, "Button2");
      check(`${name}: a tapped button raises no keyboard`,
        !raisesKeyboard(await focusedInput(page)), JSON.stringify(await focusedInput(page)));
      const thumb = centreOf(place, "Img_polz");
      await page.touchscreen.tap(thumb.x, thumb.y);
      check(`${name}: a tapped thumb raises no keyboard`,
        !raisesKeyboard(await focusedInput(page)), JSON.stringify(await focusedInput(page)));
      await tap(page, place, "Ed_res");
      const focus = await focusedInput(page);
      check(`${name}: a tapped worksheet field focuses a text input asking for a number pad`,
        focus.tag === "INPUT" && focus.mode === "decimal", JSON.stringify(focus));
      await typing.type(page, layout.tabletTyped);
      await tap(page, place, "Button6");
      check(`${name}: the check button hides the keyboard again`,
        !raisesKeyboard(await focusedInput(page)), JSON.stringify(await focusedInput(page)));
      compareStep(await shootWindow(page, place, `tablet-${tablet.name}-${typing.name}`),
        "tablet-right", "experiment", ["Ed_res", "Lbl_otv"], 0.03,
        `${name}: "${layout.tabletTyped}" shows as "${layout.tabletAnswer}", and is right`);
      await context.close();
    }
  }
  // A deletion by the device's keyboard, which comes as an input event with no key, takes the
  // character before the cursor; and so does Backspace on an attached keyboard.
  const { page, context } = await newPage(browser, { width: 1024, height: 768, touch: true,
    userAgent: tablets[2].userAgent, platform: tablets[2].platform });
  await page.goto(siteUrl, { waitUntil: "load" });
  await waitForState(page, "running");
  const place = await windowPlace(page);
  await tap(page, place, "Button1");
  await tap(page, place, "Button2");
  await tap(page, place, "Ed_res");
  await typings[0].type(page, `${layout.tabletTyped}57`);
  await page.evaluate(() => document.activeElement.dispatchEvent(new InputEvent("beforeinput",
    { inputType: "deleteContentBackward", cancelable: true, bubbles: true })));
  await page.keyboard.press("Backspace");
  await tap(page, place, "Button6");
  compareStep(await shootWindow(page, place, "tablet-deleted"), "tablet-right", "experiment",
    ["Ed_res", "Lbl_otv"], 0.03, "deleting on a tablet");
  await context.close();
}

// ---- the page's state and progress ----

async function loadingChecks(browser, siteUrl) {
  // Slowed to 20 Mbit/s, the program arrives in many parts: the bar advances with each.
  {
    const { page, context } = await newPage(browser);
    const session = await page.createCDPSession();
    await session.send("Network.emulateNetworkConditions", { offline: false, latency: 40,
      downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8 });
    await page.goto(siteUrl, { waitUntil: "load" });
    await waitForState(page, "running");
    const log = await page.evaluate(() => window.labTiming.log);
    const states = log.map(entry => entry.state).filter((state, i, all) => state !== all[i - 1]);
    check("the page's state goes from loading to running", states.join() === "loading,running",
      states.join(" -> "));
    const values = log.map(entry => entry.progress).filter(value => typeof value === "number");
    const rising = values.every((value, i) => i === 0 || value >= values[i - 1]);
    const parts = new Set(values.filter(value => value > 0 && value < 1)).size;
    const startingAt = log.findIndex(entry => entry.progress === "starting");
    check("the progress bar advances with the bytes received, then says the lab is starting",
      rising && parts >= 5 && values[values.length - 1] > 0.9 && startingAt >= 0 &&
      log[startingAt].status === "Запуск лабораторной работы…" &&
      log.slice(0, startingAt).every(entry => entry.status === "Загрузка лабораторной работы…"),
      `${parts} values between 0 and 1, the last ${values[values.length - 1]}, then ` +
      JSON.stringify(log[startingAt] || null));
    await context.close();
  }
  // A program that does not arrive: the page says so.
  {
    const { page, context } = await newPage(browser);
    await page.setRequestInterception(true);
    page.on("request", request => (request.url().endsWith(".wasm")
      ? request.respond({ status: 404, body: "" }) : request.continue()));
    await page.goto(siteUrl, { waitUntil: "load" });
    await waitForState(page, "failed", 30000).catch(() => null);
    const text = await page.$eval("#message", element => element.innerText);
    check("a program that cannot be loaded: the state is failed and the page says so",
      await page.evaluate(() => document.documentElement.dataset.labState === "failed") &&
      text.includes("Не удалось загрузить лабораторную работу"), JSON.stringify(text));
    await context.close();
  }
}

// ---- languages ----

// The desktop's title page in a language, drawn by window_shots --every-language.
function desktopTitle(language) {
  return readPng(path.join(options["desktop-languages"], language, "title.png"));
}

// The page in the language it is told, the state it says and its title page as the desktop's.
async function checkLanguage(page, language, title, name, shot) {
  await waitForState(page, "running");
  const said = await page.evaluate(() => ({ lang: document.documentElement.lang,
                                            title: document.title }));
  const place = await windowPlace(page);
  const difference = compare(await shootWindow(page, place, `language-${shot}`),
                             desktopTitle(language));
  check(`${name}: the page speaks ${language}, its window as the desktop's`,
    said.lang === language.replace("_", "-") && said.title === title && difference.share <= 0.01,
    `${JSON.stringify(said)}; ${describe(difference)}`);
}

// The lists of language tags of tests/language_tags.txt and the language the lab speaks for each,
// which the desktop program is held to as well.
function languageTagCases() {
  const file = path.join(__dirname, "..", "tests", "language_tags.txt");
  return fs.readFileSync(file, "utf8").split("\n")
    .map(line => line.replace(/#.*/, "").trim()).filter(line => line !== "")
    .map(line => {
      const tags = line.split(/\s+/);
      return { tags, language: tags.pop() };
    });
}

// The language asked for in the address, else the browser's first that the lab speaks in its
// script, else Russian; for every list of tags, the desktop's choice.
async function languageChecks(browser, siteUrl) {
  {
    const cases = languageTagCases();
    const { page, context } = await newPage(browser);
    try {
      await page.goto(siteUrl, { waitUntil: "load" });
      const chosen = await page.evaluate(
        lists => lists.map(tags => lab.languageFor(tags)), cases.map(({ tags }) => tags));
      const differing = cases.map((expected, i) => ({ ...expected, chosen: chosen[i] }))
        .filter(({ language, chosen }) => chosen !== language);
      check(`the page chooses as the desktop for each of ${cases.length} lists of language tags`,
        cases.length > 0 && differing.length === 0, JSON.stringify(differing));
    } finally {
      await context.close();
    }
  }
  const cases = [
    { name: "?lang=en", shot: "en-address", url: "?lang=en", language: "en",
      title: "Measuring the refractive index" },
    { name: "browser in German", shot: "de-browser", acceptLanguage: "de-DE,de;q=0.9,en;q=0.8",
      language: "de", title: "Bestimmung der Brechzahl" },
    { name: "?lang=kk over a German browser", shot: "kk-address", url: "?lang=kk",
      acceptLanguage: "de-DE,de", language: "kk", title: "Сыну көрсеткішін өлшеу" },
    { name: "browser in Uzbek in Cyrillic, then Japanese", shot: "ru-fallback",
      acceptLanguage: "uz-Cyrl-UZ,ja", language: "ru", title: "Измерение показателя преломления" },
    { name: "browser in Kazakh in Latin letters, then English", shot: "en-browser",
      acceptLanguage: "kk-Latn-KZ,en", language: "en", title: "Measuring the refractive index" },
  ];
  for (const { name, shot, url = "", acceptLanguage, language, title } of cases) {
    const { page, context } = await newPage(browser, { acceptLanguage });
    try {
      await page.goto(siteUrl + url, { waitUntil: "load" });
      await checkLanguage(page, language, title, name, shot);
    } finally {
      await context.close();
    }
  }
}

// ---- offline, installable, updated ----

async function keptCaches(page) {
  return page.evaluate(() => caches.keys());
}

// Run in the page: whether every kept version holds the English pack.
function keepsEnglish() {
  return caches.keys()
    .then(names => Promise.all(names.map(name => caches.open(name).then(cache => cache.keys()))))
    .then(lists => lists.length > 0 && lists.every(requests =>
      requests.some(request => request.url.endsWith("/lang/en.rcc"))));
}

// In the browser's own profile, not in a context of its own, which Chromium takes for an
// incognito window, where nothing is installed.
async function offlineChecks(browser) {
  let server = await serve(options.site);
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluateOnNewDocument(instrumentPage);
  try {
    await page.goto(server.url, { waitUntil: "load" });
    await waitForState(page, "running");
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
      { timeout: 60000 });
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
    check("Chromium may install the page as an app", installabilityErrors.length === 0,
      JSON.stringify(installabilityErrors));
    const { errors, data } = await session.send("Page.getAppManifest");
    const manifest = JSON.parse(data || "{}");
    const iconSizes = (manifest.icons || []).map(icon => icon.sizes).join(" ");
    check("the manifest names the lab in Russian, with icons of 192 and 512 pixels",
      errors.length === 0 && manifest.name === "Измерение показателя преломления" &&
      Boolean(manifest.short_name) && manifest.display === "standalone" &&
      manifest.start_url === "./" && iconSizes === "192x192 512x512",
      JSON.stringify({ errors, name: manifest.name, short_name: manifest.short_name,
                       iconSizes }));
    const firstCaches = await keptCaches(page);
    check("the first visit keeps one version of the lab", firstCaches.length === 1,
      JSON.stringify(firstCaches));

    // The English page: its language pack is kept too, and it starts in English offline.
    await page.goto(server.url + "?lang=en", { waitUntil: "load" });
    await waitForState(page, "running");
    const englishKept = await page.waitForFunction(keepsEnglish, { timeout: 60000 })
      .then(() => true, () => false);
    check("the English pack is kept once the English page ran", englishKept);
    await server.stop();
    await page.reload({ waitUntil: "load" });
    await checkLanguage(page, "en", "Measuring the refractive index", "offline in English",
      "en-offline");

    // Without the network the lab starts from what was kept, and the ray moves.
    await page.goto(server.url, { waitUntil: "load" });
    await waitForState(page, "running", 60000);
    let place = await windowPlace(page);
    await click(page, place, "Button1");
    await click(page, place, "Button2");
    await drag(page, place, "Img_polz", 150);
    compareStep(await shootWindow(page, place, "offline-angle-30"), "angle-30", "experiment",
      ["Ed_ugol", "Img_osn"], 0.03, "offline");

    // A new version on the server: the next visit starts it, and it replaces the kept one.
    const newSite = fs.mkdtempSync(path.join(os.tmpdir(), "lab-site-"));
    fs.cpSync(options.site, newSite, { recursive: true });
    const index = path.join(newSite, "index.html");
    fs.writeFileSync(index, fs.readFileSync(index, "utf8")
      .replace("<head>", '<head>\n<meta name="lab-check" content="new version">'));
    const worker = path.join(newSite, "sw.js");
    const newVersion = "0123456789abcdef";
    fs.writeFileSync(worker, fs.readFileSync(worker, "utf8")
      .replace(/const version = "[^"]*"/, `const version = "${newVersion}"`));
    server = await serve(newSite, server.port);
    const isNew = () => page.evaluate(() => document.querySelector('meta[name="lab-check"]') !==
      null);
    await page.reload({ waitUntil: "load" });
    await waitForState(page, "running");
    const startedNew = await isNew();
    await page.waitForFunction(version => caches.keys().then(names => names.length === 1 &&
      names[0].endsWith(version)), { timeout: 60000 }, newVersion).catch(() => null);
    const updatedCaches = await keptCaches(page);
    check("a new version on the server starts on the next visit and replaces the kept one",
      startedNew && updatedCaches.length === 1 && updatedCaches[0].endsWith(newVersion),
      JSON.stringify(updatedCaches));
    check("the new version keeps the language pack the old one kept",
      await page.evaluate(keepsEnglish));
    await server.stop();
    await page.reload({ waitUntil: "load" });
    await waitForState(page, "running", 60000);
    check("without the network again, the new version starts", await isNew());
    fs.rmSync(newSite, { recursive: true, force: true });
  } finally {
    await server.stop();
    await page.close();
  }
}

// ---- measurements ----

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The bytes a first visit transfers until the lab runs, as the browser counts them, asking for
// the given encodings.
async function transferSize(browser, url, encodings) {
  const { page, context } = await newPage(browser);
  const session = await page.createCDPSession();
  await session.send("Network.enable");
  await session.send("Network.setCacheDisabled", { cacheDisabled: true });
  await session.send("Network.setExtraHTTPHeaders", { headers: { "Accept-Encoding": encodings } });
  let bytes = 0;
  const used = new Set();
  session.on("Network.responseReceived", event => {
    const encoding = event.response.headers["content-encoding"] ||
      event.response.headers["Content-Encoding"];
    if (encoding) used.add(encoding);
  });
  session.on("Network.loadingFinished", event => { bytes += event.encodedDataLength; });
  await page.goto(url, { waitUntil: "load" });
  await waitForState(page, "running");
  await settle(page);
  await context.close();
  return { bytes, encodings: [...used].sort().join(", ") };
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

async function measurements(browser, siteUrl, benchUrl) {
  const mb = bytes => `${(bytes / 1e6).toFixed(2)} MB`;
  // A first visit in Russian, which needs no language pack, and in English, which does.
  for (const [language, query] of [["Russian", ""], ["English", "?lang=en"]]) {
    const gzip = await transferSize(browser, siteUrl + query, "gzip, deflate");
    console.log(`transfer size of a first visit in ${language}, ` +
      `${gzip.encodings || "not compressed"}: ${mb(gzip.bytes)} (goal: 4.0 MB or less)`);
    const brotli = await transferSize(browser, siteUrl + query, "gzip, deflate, br");
    console.log(`transfer size of a first visit in ${language}, ` +
      `${brotli.encodings || "not compressed"}: ${mb(brotli.bytes)} (goal: 3.0 MB or less)`);
  }
  for (const [name, folder] of [["lab", options.site], ["empty window", options["bench-site"]]]) {
    console.log(`${name}'s program: .wasm ${mb(fileSize(folder, /\.wasm$/))}, ` +
      `.gz ${mb(fileSize(folder, /\.(js|wasm)\.gz$/))}, ` +
      `.br ${mb(fileSize(folder, /\.(js|wasm)\.br$/))} (with its script)`);
  }
  const lab = [], blank = [];
  for (let round = 0; round < 3; ++round) {
    lab.push(await firstPaint(browser, siteUrl));
    blank.push(await firstPaint(browser, benchUrl));
  }
  const list = times => times.map(time => time.toFixed(0)).join(", ");
  console.log("first painted frame, processor slowed 4 times, 20 Mbit/s, 40 ms: " +
    `lab ${list(lab)} ms, empty window ${list(blank)} ms`);
  console.log(`lab / empty window, first painted frame: ${(median(lab) / median(blank)).toFixed(2)}` +
    " (goal: 0.75 or less)");
  const step = await dragStep(browser, siteUrl);
  const desktop = Number(options["desktop-drag-us"]) / 1000;
  console.log(`drag step in the browser: ${step.total.toFixed(2)} ms from the mouse event to ` +
    `the end of the frame that draws it, of which ${step.work.toFixed(2)} ms in that frame's work`);
  if (desktop > 0)
    console.log(`drag step browser / desktop offscreen (${desktop.toFixed(3)} ms): ` +
      `${(step.total / desktop).toFixed(1)} (frame work alone: ${(step.work / desktop).toFixed(1)})`);
}

async function run(name, body) {
  try {
    await body();
  } catch (error) {
    check(`${name} ran to their end`, false, error.stack);
  }
}

(async () => {
  const site = await serve(options.site);
  const bench = await serve(options["bench-site"]);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "lab-browser-"));
  const browser = options.firefox
    ? await puppeteer.launch({ browser: "firefox", executablePath: options.browser ||
        "/usr/bin/firefox-esr", headless: false, userDataDir: profile,
        extraPrefsFirefox: { "intl.accept_languages": "ru-RU, ru" } })
    : await puppeteer.launch({ executablePath: options.browser || "/usr/bin/chromium",
        headless: true, args: chromiumFlags, userDataDir: profile });
  console.log(`browser: ${await browser.version()}`);
  if (!options["measure-only"])
    await run("the mouse and keyboard checks", () => mouseAndKeyboardChecks(browser, site.url));
  if (!options.firefox && !options["measure-only"]) {
    await run("the viewport checks", () => viewportChecks(browser, site.url));
    await run("the checks at a device pixel ratio of 2",
      () => pixelRatio2Checks(browser, site.url));
    await run("the tablet checks", () => tabletChecks(browser, site.url));
    await run("the loading checks", () => loadingChecks(browser, site.url));
    await run("the language checks", () => languageChecks(browser, site.url));
    await run("the offline checks", () => offlineChecks(browser));
  }
  console.log(`${passed} passed, ${failed} failed`);
  if (!options.firefox) {
    try {
      await measurements(browser, site.url, bench.url);
    } catch (error) {
      console.log(`measurements stopped: ${error.stack}`);
    }
  }
  await browser.close();
  await site.stop();
  await bench.stop();
  fs.rmSync(profile, { recursive: true, force: true });
  process.exit(failed === 0 ? 0 : 1);
})();
