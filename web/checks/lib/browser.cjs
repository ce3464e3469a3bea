// SPDX-License-Identifier: GPL-3.0-or-later
// The browsers the checks drive, and pages in them: Debian's Chromium, headless, through its
// DevTools protocol, or Firefox ESR under a display, through WebDriver BiDi.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { firefox } = require("./options.cjs");

// Chromium's flags for this machine: software WebGL, no sandbox as root, and none of its own
// connections, which a closed network refuses.
const chromiumFlags = [
  ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : []),
  "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--disable-quic",
  "--no-first-run", "--disable-background-networking", "--disable-component-update",
  "--disable-sync", "--hide-scrollbars", "--mute-audio",
  // A Russian browser: the page speaks the browser's language, and the desktop's pictures are
  // Russian. The language checks ask for others.
  "--lang=ru-RU", "--accept-lang=ru-RU,ru",
];

// A browser with a profile of its own, removed when it closes.
async function launch(kind, executablePath) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "lab-browser-"));
  const browser = kind === "firefox"
    ? await puppeteer.launch({ browser: "firefox", executablePath: executablePath ||
        "/usr/bin/firefox-esr", headless: false, userDataDir: profile,
        extraPrefsFirefox: { "intl.accept_languages": "ru-RU, ru" } })
    : await puppeteer.launch({ executablePath: executablePath || "/usr/bin/chromium",
        headless: true, args: chromiumFlags, userDataDir: profile });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Run in the page from its start: the times of the WebGL draws and of the animation frames, for
// the first painted frame and the drag step; and each change of the progress bar, of the status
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
    if (!firefox || !/setScreenOrientationOverride/.test(String(error))) throw error;
    await page.waitForFunction((width, height) => innerWidth === width && innerHeight === height,
      { timeout: 10000 }, viewport.width, viewport.height);
  }
}

// Errors of a page, which fail the checks of the page that made them.
function watchErrors(page) {
  const errors = [];
  page.on("pageerror", error => {
    errors.push(error.message);
    console.log(`page error: ${error.message}`);
  });
  page.on("console", message => {
    if (message.type() !== "error") return;
    errors.push(message.text());
    console.log(`page console: ${message.text()}`);
  });
  return errors;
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
  const errors = watchErrors(page);
  return { page, context, errors };
}

async function waitForState(page, state, wait = 120000) {
  await page.waitForFunction(expected => document.documentElement.dataset.labState === expected,
    { timeout: wait }, state);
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

async function scrolls(page) {
  return page.evaluate(() => {
    const root = document.documentElement;
    return root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight;
  });
}

module.exports = { launch, instrumentPage, setViewport, watchErrors, newPage, waitForState,
                   settle, scrolls };
