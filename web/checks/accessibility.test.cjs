// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a screen reader finds it, read from Chromium's accessibility tree through the
// DevTools protocol: on each page of the lab every control with the role, name and value the
// desktop gives it, in the window's tab order and standing over its control on the canvas; the
// focus, a stepped value, the caret and the verdict as they change; the error box; a press and a
// value set through the tree acting on the lab; and nothing of it seen or in the pointer's way.
// At full size and at the scale of a 1024 x 600 screen. Run with node --test, after the web
// build (scripts/build-web.sh runs it):
//   NODE_PATH=build-web/node/node_modules node --test web/checks/accessibility.test.cjs
// The files it takes, by default those of build-web/: LAB_SITE (the page's site), LAB_DESKTOP
// (the desktop's walk by tools/window_shots, whose layout.json gives the controls' places) and
// LAB_BROWSER (Chromium).
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { after, before, describe, test } = require("node:test");
const { launch, newPage, waitForState } = require("./lib/browser.cjs");
const { serve } = require("./lib/server.cjs");

const built = path.join(__dirname, "..", "..", "build-web");
const settings = {
  site: process.env.LAB_SITE || path.join(built, "site"),
  desktop: process.env.LAB_DESKTOP || path.join(built, "desktop"),
  browser: process.env.LAB_BROWSER,
};
const layout = JSON.parse(fs.readFileSync(path.join(settings.desktop, "layout.json"), "utf8"));

let server, browser;
before(async () => {
  server = await serve(settings.site);
  browser = await launch("chromium", settings.browser);
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

// The lab running in a page of its own, with the DevTools session that reads its tree and the
// errors the page made.
async function openLab(viewport) {
  const { page, context, errors } = await newPage(browser, viewport);
  await page.goto(server.url, { waitUntil: "load" });
  await waitForState(page, "running");
  const session = await page.createCDPSession();
  await session.send("Accessibility.enable");
  return { page, context, errors, session };
}

// Where the window is shown now, and at what scale: the page fits it anew when the bar of the
// record comes in below it.
function windowPlace(lab) {
  return lab.page.$eval("#screen", (canvas, width) => {
    const box = canvas.getBoundingClientRect();
    return { x: box.left, y: box.top, scale: box.width / width };
  }, layout.window.width);
}

// Waits until `probe` gives something other than undefined, and gives that.
async function until(probe, what, wait = 10000) {
  const end = Date.now() + wait;
  for (;;) {
    const found = await probe();
    if (found !== undefined) return found;
    if (Date.now() > end) throw new Error(`waited in vain for ${what}`);
    await new Promise(resolve => setTimeout(resolve, 100));
  }
}

// ---- the tree ----

const controlRoles = new Set(["button", "radio", "slider", "textbox", "image"]);
const shownRoles = new Set([...controlRoles, "StaticText", "alertdialog", "dialog"]);

function property(node, name) {
  const found = (node.properties || []).find(entry => entry.name === name);
  return found ? found.value.value : undefined;
}

// The tree's nodes of the lab's window in the page's order, as lines: role, name, value, a
// checked radio button, the focus. A control's own text is not walked into, nor is the live
// region, whose text is given apart. The page's own elements (the bar of the record) are not
// the window's.
async function readTree(lab) {
  const { nodes } = await lab.session.send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map(node => [node.nodeId, node]));
  const { root } = await lab.session.send("DOM.getDocument", { depth: 0 });
  const { nodeId } = await lab.session.send("DOM.querySelector",
    { nodeId: root.nodeId, selector: "#accessibility" });
  const { node: layer } = await lab.session.send("DOM.describeNode", { nodeId });
  const valueTexts = new Map();
  for (const node of nodes)
    if (!node.ignored && node.role?.value === "slider")
      valueTexts.set(node.backendDOMNodeId,
        await onElement(lab, node, "function () { return this.getAttribute('aria-valuetext'); }"));
  const shown = [];
  let said = "";
  const text = node => (node.name?.value ?? "") + (node.childIds || [])
    .map(id => byId.get(id)).filter(Boolean).map(child => child.role?.value === "StaticText"
      ? child.name?.value ?? "" : text(child)).join("");
  const walk = node => {
    if (!node) return;
    const role = node.role?.value;
    if (property(node, "live") !== undefined) {
      said = text(node);
      return;
    }
    if (!node.ignored && shownRoles.has(role)) {
      // A slider's value text, which screen readers read (AT-SPI's "valuetext"), is not in
      // the protocol's tree: it is its element's.
      const value = role === "slider" ? valueTexts.get(node.backendDOMNodeId) : node.value?.value;
      let line = `${role} ${String(node.name?.value ?? "").replace(/\s+/g, " ").trim()}`;
      if (value !== undefined && value !== "") line += ` = ${value}`;
      if (property(node, "checked") === "true") line += " (checked)";
      if (property(node, "focused")) line += " (focused)";
      shown.push({ line, node });
      if (controlRoles.has(role) || role === "StaticText") return;
    }
    for (const id of node.childIds || []) walk(byId.get(id));
  };
  walk(nodes.find(node => node.backendDOMNodeId === layer.backendNodeId));
  return { lines: shown.map(entry => entry.line), nodes: shown.map(entry => entry.node), said };
}

async function nodeWith(lab, line) {
  const tree = await readTree(lab);
  const index = tree.lines.findIndex(shown => shown.replace(/ \(focused\)$/, "") === line);
  assert.notEqual(index, -1, `no "${line}" in ${JSON.stringify(tree.lines)}`);
  return tree.nodes[index];
}

// Waits until the tree holds a line.
function treeHolds(lab, line) {
  return until(async () => ((await readTree(lab)).lines.includes(line) ? true : undefined),
    `"${line}" in the tree`);
}

// Runs a function on the element behind a node of the tree (on a text's element for a text),
// as a screen reader's action would, and gives what it returns.
async function onElement(lab, node, functionDeclaration, ...args) {
  const { object } = await lab.session.send("DOM.resolveNode",
    { backendNodeId: node.backendDOMNodeId });
  const { result } = await lab.session.send("Runtime.callFunctionOn", {
    objectId: object.objectId, returnByValue: true, arguments: args.map(value => ({ value })),
    functionDeclaration: `function (...args) {
      return (${functionDeclaration}).apply(this.nodeType === 1 ? this : this.parentElement, args);
    }` });
  return result.value;
}

// Where a node's element stands, in the window's pixels.
async function placeOf(lab, node) {
  const box = await onElement(lab, node, `function () {
    const { left, top, width, height } = this.getBoundingClientRect();
    return { left, top, width, height };
  }`);
  const { x, y, scale } = await windowPlace(lab);
  return { x: (box.left - x) / scale, y: (box.top - y) / scale, width: box.width / scale,
           height: box.height / scale };
}

// ---- the window, as the desktop gives it ----

const buttonStrip = ["button Ход работы", "button Эксперимент", "button Калькулятор",
                     "button Заставка", "button Закрыть"];
const pages = {
  title: { button: "Button4", lines: [...buttonStrip,
    "StaticText Лабораторная работа",
    "image Экспериментальное измерение показателя преломления",
    "image Соломинка в стакане с водой кажется надломленной",
    "StaticText В проекте использован материал образовательных ресурсов"] },
  procedure: { button: "Button1", lines: [...buttonStrip, "image Ход работы"] },
  experiment: { button: "Button2", lines: [...buttonStrip,
    "image Ход лучей", "StaticText n", "StaticText 1", "StaticText n", "StaticText 2",
    "textbox Угол падения, градусы = 0,0",
    "slider Ползунок угла падения = 0,0",
    "textbox Угол падения α",
    "StaticText угол падения",
    "button Проверить",
    "StaticText Падающий луч слева справа",
    "radio Падающий луч слева (checked)",
    "radio Падающий луч справа",
    "StaticText n", "StaticText 1",
    "textbox Показатель преломления верхней среды n1 = 1,00",
    "slider Ползунок показателя преломления n1 = 1,00",
    "StaticText n", "StaticText 2",
    "textbox Показатель преломления нижней среды n2 = 1,00",
    "slider Ползунок показателя преломления n2 = 1,00",
    "textbox Угол преломления β",
    "StaticText угол преломления",
    "StaticText sin",
    "textbox Синус угла падения",
    "StaticText sin",
    "textbox Синус угла преломления",
    "StaticText n", "StaticText 21",
    "textbox Относительный показатель преломления n21",
    "StaticText показатель преломления",
    "StaticText Результат проверки"] },
};

async function centreOf(lab, control) {
  const rect = layout.controls[control];
  const { x, y, scale } = await windowPlace(lab);
  return { x: x + (rect.x + rect.width / 2) * scale, y: y + (rect.y + rect.height / 2) * scale };
}

async function click(lab, control) {
  const point = await centreOf(lab, control);
  await lab.page.mouse.click(point.x, point.y);
}

// The control a node stands over: the one whose place it has, within a pixel; a radio
// button's circle within its button.
function controlUnder(place, role) {
  const near = (a, b) => Math.abs(a - b) <= 1;
  return Object.keys(layout.controls).find(name => {
    const rect = layout.controls[name];
    if (role === "radio")
      return place.x >= rect.x - 1 && place.y >= rect.y - 1 &&
        place.x + place.width <= rect.x + rect.width + 1 &&
        place.y + place.height <= rect.y + rect.height + 1;
    return near(place.x, rect.x) && near(place.y, rect.y) && near(place.width, rect.width) &&
      near(place.height, rect.height);
  });
}

// ---- the checks ----

for (const viewport of [{ width: 1280, height: 800 }, { width: 1024, height: 600 }]) {
  describe(`the accessibility tree at ${viewport.width} x ${viewport.height}`, () => {
    let lab;
    before(async () => { lab = await openLab(viewport); });
    after(async () => { await lab?.context.close(); });

    test("the window is at the scale the page fits it to", async () => {
      const room = Math.min(viewport.width / layout.window.width,
                            viewport.height / layout.window.height);
      const { scale } = await windowPlace(lab);
      assert.ok(Math.abs(scale - Math.min(1, Math.floor(room * 1000) / 1000)) < 1e-6,
                `at ${scale}`);
    });

    for (const [name, { button, lines }] of Object.entries(pages)) {
      test(`the ${name} page: every control in the tab order, over its control`, async () => {
        await click(lab, button);
        await treeHolds(lab, lines[lines.length - 1]);
        const tree = await readTree(lab);
        assert.deepEqual(tree.lines.map(line => line.replace(/ \(focused\)$/, "")), lines);
        for (const [i, node] of tree.nodes.entries()) {
          const place = await placeOf(lab, node);
          assert.ok(controlUnder(place, node.role.value),
            `${tree.lines[i]} at ${JSON.stringify(place)} stands over no control`);
        }
      });
    }

    test("the focused node follows the window's focus: a click, then Tab", async () => {
      await click(lab, "Ed_ugol");
      await treeHolds(lab, "textbox Угол падения, градусы = 0,0 (focused)");
      await lab.page.keyboard.press("Tab");
      await treeHolds(lab, "textbox Угол падения α (focused)");
      await lab.page.keyboard.down("Shift");
      await lab.page.keyboard.press("Tab");
      await lab.page.keyboard.up("Shift");
      await treeHolds(lab, "textbox Угол падения, градусы = 0,0 (focused)");
    });

    test("Up on the angle: its value text changes, and the new value is said", async () => {
      await lab.page.keyboard.press("ArrowUp");
      await treeHolds(lab, "textbox Угол падения, градусы = 0,2 (focused)");
      await treeHolds(lab, "slider Ползунок угла падения = 0,2");
      assert.equal((await readTree(lab)).said, "0,2");
    });

    test("Left in the angle's field moves the caret of its node", async () => {
      const field = await nodeWith(lab, "textbox Угол падения, градусы = 0,2");
      const caret = () => onElement(lab, field, "function () { return this.selectionStart; }");
      assert.equal(await caret(), 3);
      await lab.page.keyboard.press("ArrowLeft");
      await until(async () => ((await caret()) === 2 ? true : undefined), "the caret at 2");
      await lab.page.keyboard.press("End");
    });

    test("the angle set through its slider's node moves the thumb", async () => {
      const slider = await nodeWith(lab, "slider Ползунок угла падения = 0,2");
      const before = await placeOf(lab, slider);
      await onElement(lab, slider, `function (value) {
        this.value = value;
        this.dispatchEvent(new Event("input", { bubbles: true }));
      }`, "30");
      await treeHolds(lab, "slider Ползунок угла падения = 30,0");
      await treeHolds(lab, "textbox Угол падения, градусы = 30,0 (focused)");
      const moved = await placeOf(lab, await nodeWith(lab, "slider Ползунок угла падения = 30,0"));
      assert.ok(Math.abs(moved.x - before.x - 149) <= 1,
                `the thumb from ${before.x} to ${moved.x}`);
    });

    test("text put into a field's node goes through the worksheet's filter", async () => {
      // Typed as keys into one field, and as a screen reader or a braille display puts it into
      // another, without keys.
      await click(lab, "Edit5");
      for (const key of ["1", "Period", "5", "Comma", "a"]) await lab.page.keyboard.press(key);
      const field = await nodeWith(lab, "textbox Угол преломления β");
      await onElement(lab, field, "function () { this.focus(); }");
      await treeHolds(lab, "textbox Угол преломления β (focused)");
      await lab.session.send("Input.insertText", { text: "1.5,a" });
      const typed = await until(async () => {
        const lines = (await readTree(lab)).lines;
        const keys = lines.find(line => line.startsWith("textbox Угол падения α = "));
        const inserted = lines.find(line => line.startsWith("textbox Угол преломления β = "));
        return keys && inserted ? { keys, inserted } : undefined;
      }, "both fields typed into");
      assert.equal(typed.inserted.replace("Угол преломления β", "").replace(" (focused)", ""),
                   typed.keys.replace("Угол падения α", ""));
      assert.ok(!typed.keys.endsWith("1.5,a"), typed.keys);
    });

    test("the verdict is said in the live region and read where it stands", async () => {
      await click(lab, "Ed_res");
      // n2 = n1 = 1,00 here.
      for (const key of ["1", "Comma", "0", "0"]) await lab.page.keyboard.press(key);
      await click(lab, "Button6");
      await treeHolds(lab, "button Сброс (focused)");
      await treeHolds(lab, "StaticText верно!");
      assert.equal((await readTree(lab)).said, "верно!");
      await click(lab, "Button6");
      await treeHolds(lab, "button Проверить (focused)");
    });

    test("pressing the node of Заставка, then of Эксперимент, changes the page", async () => {
      await onElement(lab, await nodeWith(lab, "button Заставка"), "function () { this.click(); }");
      await treeHolds(lab, pages.title.lines[pages.title.lines.length - 1]);
      await onElement(lab, await nodeWith(lab, "button Эксперимент"),
        "function () { this.click(); }");
      await treeHolds(lab, "button Проверить");
      assert.ok(!(await readTree(lab)).lines.includes("StaticText Лабораторная работа"));
    });

    test("the error box is all the tree holds while it is open, and its message is said",
      async () => {
        // A text that is no number in n1: changing the side fails.
        await click(lab, "Ed_n1");
        await lab.page.keyboard.down("Control");
        await lab.page.keyboard.press("a");
        await lab.page.keyboard.up("Control");
        for (const key of ["a", "b", "c"]) await lab.page.keyboard.press(key);
        await click(lab, "RB2");
        const message = layout.errorText.replace(/\s+/g, " ");
        await treeHolds(lab, "button OK (focused)");
        const box = await readTree(lab);
        assert.match(box.lines[0], /^alertdialog /);
        const plain = text => text.replace(/[\u200b\u00ad]/g, "");
        assert.deepEqual(box.lines.slice(1).map(plain),
                         [`StaticText ${message}`, "button OK (focused)"]);
        assert.equal(plain(box.said).replace(/\s+/g, " "), message);
        await lab.page.keyboard.press("Enter");
        await treeHolds(lab, "button Проверить");
      });

    test("nothing of it is seen, and the pointer reaches the canvas", async () => {
      const place = await windowPlace(lab);
      const shot = async () => lab.page.screenshot({ clip: { x: place.x, y: place.y,
        width: layout.window.width * place.scale, height: layout.window.height * place.scale } });
      const centre = await centreOf(lab, "Button6");
      const underPointer = await lab.page.evaluate(
        (x, y) => document.elementFromPoint(x, y).tagName, centre.x, centre.y);
      assert.equal(underPointer, "CANVAS");
      const withTree = await shot();
      const showTree = shown => lab.page.evaluate(display => {
        document.getElementById("accessibility").style.display = display;
      }, shown ? "" : "none");
      await showTree(false);
      const withoutTree = await shot();
      await showTree(true);
      assert.ok(withTree.equals(withoutTree), "the page looks different with the tree");
    });

    test("the page made no errors", () => {
      assert.deepEqual(lab.errors, []);
    });
  });
}
