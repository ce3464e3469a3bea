// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's window on the page: where it is shown, its controls by their layout names, the
// mouse, touch and keys on them, and its pictures against the desktop's after the same steps.
"use strict";
const fs = require("fs");
const path = require("path");
const { options, layout } = require("./options.cjs");
const { settle, waitForState } = require("./browser.cjs");
const { readPng, compare, describe } = require("./pictures.cjs");

const controls = layout.controls;
const windowSize = layout.window;

// Where the window is shown on the page, and at what scale.
async function windowPlace(page) {
  return page.$eval("#screen", (canvas, width) => {
    const rect = canvas.getBoundingClientRect();
    return { x: rect.left + window.scrollX, y: rect.top + window.scrollY,
             scale: rect.width / width, right: rect.right, bottom: rect.bottom };
  }, windowSize.width);
}

function shotFile(name) {
  fs.mkdirSync(options.shots, { recursive: true });
  return path.join(options.shots, `${name}.png`);
}

// The window as the page shows it now, written to the shots folder as NAME.png.
async function shootWindow(page, place, name) {
  await settle(page);
  const file = shotFile(name);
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

function desktopShot(step) {
  return readPng(path.join(options.desktop, `${step}.png`));
}

// A step of the desktop's walk compared with the browser's picture after the same step: over
// the whole window the shares of differing pixels stay small, and in each named region the
// browser's picture is nearer to this step than to the step before, where they differ.
async function compareStep(check, browserShot, step, previousStep, regions, tolerance = 0.03,
                           label = step) {
  const expected = desktopShot(step);
  const whole = compare(expected, browserShot);
  await check(`${label}: the window as on the desktop`, whole.share <= tolerance,
    describe(whole));
  if (!previousStep) return;
  const previous = desktopShot(previousStep);
  for (const region of regions) {
    const rect = controls[region];
    const toExpected = compare(expected, browserShot, rect);
    const toPrevious = compare(previous, browserShot, rect);
    const desktopChange = compare(expected, previous, rect);
    const ok = toExpected.share <= tolerance &&
      (desktopChange.max === 0 || toExpected.mean < toPrevious.mean);
    await check(`${label}: ${region} shows the desktop's new state`, ok,
      `mean difference ${toExpected.mean.toFixed(2)} to it, ${toPrevious.mean.toFixed(2)} ` +
      `to the step before`);
  }
}

module.exports = { layout, controls, windowSize, windowPlace, shotFile, shootWindow, centreOf,
                   click, tap, drag, typeKeys, desktopShot, compareStep };

// The desktop's title page in a language, drawn by window_shots --every-language.
function desktopTitle(language) {
  return readPng(path.join(options["desktop-languages"], language, "title.png"));
}

// The page in the language it is told: the language and title it says, and its title page as
// the desktop's in that language.
async function checkLanguage(check, page, language, title, name, shot) {
  await waitForState(page, "running");
  const said = await page.evaluate(() => ({ lang: document.documentElement.lang,
                                            title: document.title }));
  const place = await windowPlace(page);
  const difference = compare(await shootWindow(page, place, `language-${shot}`),
                             desktopTitle(language));
  await check(`${name}: the page speaks ${language}, its window as the desktop's`,
    said.lang === language.replace("_", "-") && said.title === title && difference.share <= 0.01,
    `${JSON.stringify(said)}; ${describe(difference)}`);
}

module.exports.checkLanguage = checkLanguage;
