// SPDX-License-Identifier: GPL-3.0-or-later
// Touch devices: taps on buttons and thumbs raise no keyboard, a tapped worksheet field raises a
// number pad, and what it types goes through the worksheet's rules.
"use strict";
const { layout } = require("./lib/options.cjs");
const { newPage, waitForState } = require("./lib/browser.cjs");
const { windowPlace, shootWindow, centreOf, tap, typeKeys, compareStep } =
  require("./lib/window.cjs");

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

module.exports = async function tabletChecks({ browser, siteUrl, check }) {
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
      await check(`${name}: a tapped button raises no keyboard`,
        !raisesKeyboard(await focusedInput(page)), JSON.stringify(await focusedInput(page)));
      const thumb = centreOf(place, "Img_polz");
      await page.touchscreen.tap(thumb.x, thumb.y);
      await check(`${name}: a tapped thumb raises no keyboard`,
        !raisesKeyboard(await focusedInput(page)), JSON.stringify(await focusedInput(page)));
      await tap(page, place, "Ed_res");
      const focus = await focusedInput(page);
      await check(`${name}: a tapped worksheet field focuses a text input asking for a number pad`,
        focus.tag === "INPUT" && focus.mode === "decimal", JSON.stringify(focus));
      await typing.type(page, layout.tabletTyped);
      await tap(page, place, "Button6");
      await check(`${name}: the check button hides the keyboard again`,
        !raisesKeyboard(await focusedInput(page)), JSON.stringify(await focusedInput(page)));
      await compareStep(check, await shootWindow(page, place, `tablet-${tablet.name}-${typing.name}`),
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
  await compareStep(check, await shootWindow(page, place, "tablet-deleted"), "tablet-right",
    "experiment", ["Ed_res", "Lbl_otv"], 0.03, "deleting on a tablet");
  await context.close();
  await pasteChecks(browser, siteUrl, check);
  await compositionChecks(browser, siteUrl, check);
};

// Run in the page: what the focused field holds, as the touch keyboard's input mirrors it.
function fieldText() {
  return document.activeElement.value;
}

// A tablet's page on the experiment page, with a field tapped and its text selected by an
// attached keyboard, so that what comes next replaces it.
async function tabletOnField(browser, siteUrl, field) {
  const opened = await newPage(browser, { width: 1024, height: 768, touch: true,
    userAgent: tablets[1].userAgent, platform: tablets[1].platform });
  const { page } = opened;
  await page.goto(siteUrl, { waitUntil: "load" });
  await waitForState(page, "running");
  const place = await windowPlace(page);
  await tap(page, place, "Button1");
  await tap(page, place, "Button2");
  await tap(page, place, field);
  return { ...opened, place };
}

async function selectAll(page) {
  await page.keyboard.down("Control");
  await page.keyboard.press("a");
  await page.keyboard.up("Control");
}

// Run in the page: a paste into the focused input as a touch device's menu makes it, with the
// input events a browser sends with it.
function pasteIntoFocus(text) {
  const input = document.activeElement;
  const data = new DataTransfer();
  data.setData("text/plain", text);
  const paste = new ClipboardEvent("paste", { clipboardData: data, bubbles: true,
                                              cancelable: true });
  if (input.dispatchEvent(paste))
    input.dispatchEvent(new InputEvent("beforeinput", { inputType: "insertFromPaste",
      dataTransfer: data, cancelable: true, bubbles: true }));
}

// Pasted text takes Qt's clipboard path as a paste does on a computer: once into a slider's edit,
// not at all into a worksheet field, which takes only what is typed; by a touch device's paste
// and by Ctrl+V on an attached keyboard alike.
async function pasteChecks(browser, siteUrl, check) {
  const pastes = [
    { name: "a touch device's paste", paste: page => page.evaluate(pasteIntoFocus, "1,5") },
    { name: "Ctrl+V", paste: async page => {
      await page.evaluate(() => navigator.clipboard.writeText("1,5")).catch(() => {});
      await page.keyboard.down("Control");
      await page.keyboard.press("v");
      await page.keyboard.up("Control");
    } },
  ];
  // Each field, what is typed into it first, and what it holds after the paste.
  const fields = [["Ed_n1", "", "1,5"], ["Ed_ugol", "", "1,5"], ["Ed_res", "7", "7"],
                  ["Edit5", "7", "7"]];
  for (const { name, paste } of pastes) {
    for (const [field, typed, expected] of fields) {
      const { page, context } = await tabletOnField(browser, siteUrl, field);
      if (name === "Ctrl+V")
        await context.overridePermissions(siteUrl, ["clipboard-read", "clipboard-write"]);
      await typeKeys(page, typed);
      await selectAll(page);
      await paste(page);
      await new Promise(resolve => setTimeout(resolve, 300));
      const text = await page.evaluate(fieldText);
      await check(`a tablet, ${name} into ${field}: "${expected}"`, text === expected,
        JSON.stringify(text));
      await context.close();
    }
  }
}

// A composition (a keyboard that composes before it commits) is shown while it lasts and, when a
// tap moves the focus to another field, committed into the field it was composed in; the
// composition's end that the browser sends afterwards adds nothing. Input the keyboard asks for
// that no key of a computer's does, or that the field refuses, changes nothing.
async function compositionChecks(browser, siteUrl, check) {
  const { page, context, place } = await tabletOnField(browser, siteUrl, "Edit5");
  await page.evaluate(() => {
    const input = document.activeElement;
    input.dispatchEvent(new CompositionEvent("compositionstart", { data: "" }));
    input.dispatchEvent(new CompositionEvent("compositionupdate", { data: "5" }));
    window.labComposingInput = input;
  });
  await tap(page, place, "Edit6");
  await page.evaluate(() => window.labComposingInput.dispatchEvent(
    new CompositionEvent("compositionend", { data: "5" })));
  const inEdit6 = await page.evaluate(fieldText);
  await tap(page, place, "Edit5");
  const inEdit5 = await page.evaluate(fieldText);
  await check("a composition interrupted by a tap on another field lands once in its own field",
    inEdit5 === "5" && inEdit6 === "", JSON.stringify({ Edit5: inEdit5, Edit6: inEdit6 }));

  const unknown = [
    ["insertReplacementText", "9"], ["insertFromDrop", "9"], ["deleteWordBackward", null],
    ["deleteSoftLineBackward", null], ["insertTranspose", null], ["formatBold", null],
  ];
  for (const [inputType, data] of unknown) {
    await page.evaluate((type, text) => document.activeElement.dispatchEvent(
      new InputEvent("beforeinput", { inputType: type, data: text, cancelable: true,
                                      bubbles: true })), inputType, data);
  }
  const afterUnknown = await page.evaluate(fieldText);
  await check("input a computer's keys do not make, or the worksheet refuses, changes nothing",
    afterUnknown === "5", JSON.stringify(afterUnknown));
  await context.close();
}
