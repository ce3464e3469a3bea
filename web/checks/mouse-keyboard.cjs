// SPDX-License-Identifier: GPL-3.0-or-later
// With the mouse and the keyboard, at full size: the three pages, the drags, the keys, the
// worksheet, the answer check and the error box as on the desktop, and the end of the lab.
"use strict";
const path = require("path");
const { options, layout } = require("./lib/options.cjs");
const { newPage, waitForState, settle, scrolls } = require("./lib/browser.cjs");
const { readPng, compare, describe } = require("./lib/pictures.cjs");
const { controls, windowSize, windowPlace, shotFile, shootWindow, click, drag, typeKeys,
        desktopShot, compareStep } = require("./lib/window.cjs");

module.exports = async function mouseAndKeyboardChecks({ browser, siteUrl, check }) {
  const { page, context } = await newPage(browser);
  await page.goto(siteUrl, { waitUntil: "load" });
  await check("page title", await page.title() === "Измерение показателя преломления");
  const icon = await page.$eval('link[rel="icon"]', link => fetch(link.href).then(r => r.ok));
  await check("favicon served", icon);
  await waitForState(page, "running");
  await check("the message over the window is gone once the lab runs",
    await page.$eval("#message", element => element.hidden));
  const place = await windowPlace(page);
  await check("window centred at its own size, on whole pixels",
    place.scale === 1 && place.x === Math.floor((1280 - windowSize.width) / 2) &&
    place.y === Math.floor((800 - windowSize.height) / 2),
    `at ${place.x}, ${place.y}, scale ${place.scale}`);
  await check("no scroll bars at 1280 x 800", !(await scrolls(page)));

  await compareStep(check, await shootWindow(page, place, "title"), "title");
  await click(page, place, "Button1");
  await compareStep(check, await shootWindow(page, place, "procedure"), "procedure");
  await click(page, place, "Button2");
  await compareStep(check, await shootWindow(page, place, "experiment"), "experiment");

  await drag(page, place, "Img_polz", 150);
  await compareStep(check, await shootWindow(page, place, "angle-30"), "angle-30", "experiment",
    ["Ed_ugol", "Img_osn"]);
  await drag(page, place, "Img_n2", 100);
  await compareStep(check, await shootWindow(page, place, "n2-150"), "n2-150", "angle-30",
    ["Ed_n2", "Img_osn"]);
  // The diagram is the model's arithmetic and Qt's drawing: the same pixels as on the desktop.
  const diagram = compare(desktopShot("n2-150"), readPng(shotFile("n2-150")),
    controls.Img_osn, { x: 0, y: 0 }, 0);
  await check("n2-150: the diagram's rays end on the desktop's pixels", diagram.share <= 0.001,
    describe(diagram, 0));

  await click(page, place, "Ed_ugol");
  await page.keyboard.press("ArrowUp");
  await compareStep(check, await shootWindow(page, place, "key-up"), "key-up", "n2-150",
    ["Ed_ugol", "Img_osn"]);
  await page.keyboard.press("PageUp");
  await compareStep(check, await shootWindow(page, place, "key-page-up"), "key-page-up", "key-up",
    ["Ed_ugol", "Img_osn"]);

  await click(page, place, "Edit5");
  await typeKeys(page, layout.typedKeys);
  await compareStep(check, await shootWindow(page, place, "typed"), "typed", "key-page-up", ["Edit5"]);

  await click(page, place, "Ed_res");
  await typeKeys(page, layout.rightAnswer);
  await click(page, place, "Button6");
  await compareStep(check, await shootWindow(page, place, "right"), "right", "typed",
    ["Lbl_otv", "Ed_otv", "Button6"]);
  await click(page, place, "Button6");
  await compareStep(check, await shootWindow(page, place, "reset"), "reset", "right",
    ["Lbl_otv", "Button6"]);
  await click(page, place, "Ed_res");
  await page.keyboard.press("End");
  for (let i = 0; i < layout.rightAnswer.length; ++i) await page.keyboard.press("Backspace");
  await typeKeys(page, layout.wrongAnswer);
  await click(page, place, "Button6");
  await compareStep(check, await shootWindow(page, place, "wrong"), "wrong", "reset", ["Lbl_otv", "Ed_res"]);
  await click(page, place, "Button6");

  await click(page, place, "Ed_n1");
  await page.keyboard.down("Control");
  await page.keyboard.press("a");
  await page.keyboard.up("Control");
  await typeKeys(page, "abc");
  await click(page, place, "RB2");
  await settle(page);
  const errorFile = shotFile("error");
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
  await check("the error box shows the desktop's message", foundMessage.difference.share <= 0.02,
    `${layout.errorCaption}: "${layout.errorText}"; at ${foundMessage.at.x - place.x}, ` +
    `${foundMessage.at.y - place.y} in the window, ${describe(foundMessage.difference)}`);
  const foundButton = locate(button, { x: foundMessage.at.x + button.x,
    y: foundMessage.at.y + button.y }, { x: 120, y: 12 });
  await check("the error box has the desktop's OK button", foundButton.difference.share <= 0.02,
    `${foundButton.at.x - foundMessage.at.x - button.x} pixels further right than on the ` +
    `desktop, ${describe(foundButton.difference)}`);
  // The box is modal: a click on the window does nothing while it is open.
  await click(page, place, "Button4");
  await settle(page);
  const underBoxFile = shotFile("error-click");
  await page.screenshot({ path: underBoxFile });
  await check("the window takes no clicks while the box is open",
    compare(pageShot, readPng(underBoxFile),
      { x: 0, y: 0, width: pageShot.width, height: pageShot.height }).share === 0);
  await page.keyboard.press("Enter");
  await compareStep(check, await shootWindow(page, place, "after-error"), "after-error");
  await drag(page, place, "Img_n1", 10);
  await compareStep(check, await shootWindow(page, place, "recovered"), "recovered", "after-error",
    ["Ed_n1", "Img_osn"]);

  await click(page, place, "Button3");
  await settle(page);
  await check("Калькулятор leaves the page as it was", (await page.evaluate(() =>
    document.documentElement.dataset.labState === "running" &&
    document.getElementById("message").hidden)) && (await browser.pages()).length <= 2);

  await click(page, place, "Button5");
  await waitForState(page, "finished", 10000).catch(() => null);
  const finishedText = await page.$eval("#message", element => element.innerText);
  await page.screenshot({ path: shotFile("finished") });
  await check("Закрыть ends the lab and the page says so",
    await page.evaluate(() => document.documentElement.dataset.labState === "finished") &&
    finishedText.includes("Работа завершена") && finishedText.includes("Начать заново"),
    JSON.stringify(finishedText));
  await page.click("#message a");
  await waitForState(page, "running");
  await compareStep(check, await shootWindow(page, await windowPlace(page), "started-again"), "title",
    undefined, [], 0.03, "started again");
  await context.close();
};
