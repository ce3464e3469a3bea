// SPDX-License-Identifier: GPL-3.0-or-later
// Any viewport: the window shrinks to fit and grows back, and at two device pixels per pixel it
// is drawn at the device's resolution.
"use strict";
const path = require("path");
const { options } = require("./lib/options.cjs");
const { newPage, waitForState, settle, scrolls } = require("./lib/browser.cjs");
const { readPng, compare, describe } = require("./lib/pictures.cjs");
const { controls, windowSize, windowPlace, shotFile, shootWindow, click, tap,
        compareStep } = require("./lib/window.cjs");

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

async function viewportChecks({ browser, siteUrl, check }) {
  for (const viewport of viewports) {
    const { page, context } = await newPage(browser, viewport);
    await page.goto(siteUrl, { waitUntil: "load" });
    await waitForState(page, "running");
    const place = await windowPlace(page);
    const scale = expectedScale(viewport.width, viewport.height);
    await check(`${viewport.name}: the whole window in view, at scale ${scale}`,
      Math.abs(place.scale - scale) < 1e-6 && place.x >= 0 && place.y >= 0 &&
      place.right <= viewport.width && place.bottom <= viewport.height && !(await scrolls(page)),
      `at ${place.x}, ${place.y}, scale ${place.scale.toFixed(3)}`);
    const press = viewport.touch ? tap : click;
    await press(page, place, "Button1");
    await press(page, place, "Button2");
    await press(page, place, "Ed_ugol");
    await page.keyboard.press("PageUp");
    await settle(page);
    await page.screenshot({ path: shotFile(`viewport-${viewport.width}x${viewport.height}`) });
    await page.setViewport({ width: 1280, height: 800, hasTouch: Boolean(viewport.touch) });
    await settle(page);
    const whole = await windowPlace(page);
    await compareStep(check,
      await shootWindow(page, whole, `viewport-${viewport.width}x${viewport.height}-grown`),
      "stepped", "experiment", ["Ed_ugol", "Img_osn"], 0.03,
      `${viewport.name}, grown to 1280 x 800`);
    await context.close();
  }
  // Below the least scale the window keeps it, and the page scrolls.
  const { page, context } = await newPage(browser, { width: 480, height: 320 });
  await page.goto(siteUrl, { waitUntil: "load" });
  await waitForState(page, "running");
  const place = await windowPlace(page);
  await check("480 x 320: the window at the least scale, 0.6, and the page scrolls",
    Math.abs(place.scale - 0.6) < 1e-6 && await scrolls(page),
    `scale ${place.scale.toFixed(3)}`);
  await context.close();
}

// At a device pixel ratio of 2 the window is drawn at the device's pixels, the pictures being
// the 2x ones, pixel for pixel; shrunk, it is the same drawing, shown smaller.
async function pixelRatio2Checks({ browser, siteUrl, check }) {
  for (const viewport of [{ width: 1280, height: 800 }, { width: 1024, height: 600 }]) {
    const name = `${viewport.width} x ${viewport.height} at a device pixel ratio of 2`;
    const { page, context } = await newPage(browser, { ...viewport, deviceScaleFactor: 2 });
    await page.goto(siteUrl, { waitUntil: "load" });
    await waitForState(page, "running");
    const place = await windowPlace(page);
    await settle(page);
    const backingWidth = await page.$eval("#screen", canvas => canvas.width);
    await check(`${name}: the window drawn at 2 pixels per pixel`,
      backingWidth === 2 * windowSize.width, `canvas ${backingWidth} pixels wide`);
    const file = shotFile(`title-${viewport.width}x${viewport.height}@2x`);
    await page.screenshot({ path: file, clip: { x: place.x, y: place.y,
      width: windowSize.width * place.scale, height: windowSize.height * place.scale } });
    if (place.scale === 1) {
      const shot = readPng(file);
      const picture = readPng(path.join(options.assets, "title@2x.png"));
      const holder = controls.Image1;
      const difference = compare(picture, shot, { x: 0, y: 0, width: picture.width,
        height: picture.height }, { x: 2 * holder.x, y: 2 * holder.y }, 16);
      await check(`${name}: the title is its 2x picture`, difference.share <= 0.001,
        describe(difference, 16));
    }
    await context.close();
  }
}

module.exports = async function viewports(lab) {
  await viewportChecks(lab);
  await pixelRatio2Checks(lab);
};
