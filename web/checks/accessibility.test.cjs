// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a screen reader finds it, read from Chromium's accessibility tree through the
// DevTools protocol: on each page of the lab every control with the role, name and value the
// desktop gives it, in the window's tab order and standing over its control on the canvas; the
// focus, a stepped value and the verdict as they change; a press and a value set through the
// tree acting on the lab; and nothing of it seen or in the pointer's way. At full size and at the
// scale of a 1024 x 600 screen.
//   LAB_SITE=DIR LAB_DESKTOP=DIR [LAB_BROWSER=PATH] node --test accessibility.test.cjs
// LAB_SITE is the page's site folder, LAB_DESKTOP the desktop's drawing of the window
// (tools/window_shots), whose layout.json gives the controls' places.
"use strict";
const assert = require("node:assert/strict");
const childProcess = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { after, before, describe, test } = require("node:test");
const puppeteer = require("puppeteer-core");

const site = process.env.LAB_SITE;
const desktop = process.env.LAB_DESKTOP;
if (!site || !desktop) throw new Error("LAB_SITE and LAB_DESKTOP must name folders");
const layout = JSON.parse(fs.readFileSync(path.join(desktop, "layout.json"), "utf8"));
const timeout = 120000;

// ---- the server and the browser ----

function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = childProcess.spawn("python3",
      [path.join(__dirname, "..", "..", "scripts", "serve-web.py"), folder, "0"],
      { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.stdout.once("data", data => {
      const match = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(data));
      if (!match) reject(new Error(`the server said: ${data}`));
      else resolve({ url: match[0], stop: () => server.kill() });
    });
  });
}

// Software WebGL, no sandbox only as root, none of Chromium's own connections, and a Russian
// browser, as the page's other checks run it.
const chromiumFlags = [
  "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
  "--hide-scrollbars", "--mute-audio", "--lang=ru-RU", "--accept-lang=ru-RU,ru",
  ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
];

let server, browser, profile;
before(async () => {
  server = await serve(site);
  profile = fs.mkdtempSync(path.join(os.tmpdir(), "lab-browser-"));
  browser = await puppeteer.launch({ executablePath: process.env.LAB_BROWSER || "/usr/bin/chromium",
    headless: true, args: chromiumFlags, userDataDir: profile });
});
after(async () => {
  await browser?.close();
  server?.stop();
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
});

// The lab running in a page of its own, with the DevTools session that reads its tree.
async function openLab(viewport) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.on("pageerror", error => console.log(`page error: ${error.message}`));
  await page.goto(server.url, { waitUntil: "load" });
  await page.waitForFunction(() => document.documentElement.dataset.labState === "running",
    { timeout });
  const session = await page.createCDPSession();
  await session.send("Accessibility.enable");
  const lab = { page, context, session };
  lab.place = await page.$eval("canvas", (canvas, width) => {
    const box = canvas.getBoundingClientRect();
    return { x: box.left, y: box.top, scale: box.width / width };
  }, layout.window.width);
  return lab;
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

// The tree's nodes of the lab in the page's order, as lines: role, name, value, a checked radio
// button, the focus. A control's own text is not walked into, nor is the live region, whose
// text is given apart.
async function readTree(lab) {
  const { nodes } = await lab.session.send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map(node => [node.nodeId, node]));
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
    if (property(node, "live") !== undefined && role !== "RootWebArea") {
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
  walk(nodes.find(node => node.role?.value === "RootWebArea"));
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
  const { x, y, scale } = lab.place;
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

function centreOf(lab, control) {
  const rect = layout.controls[control];
  const { x, y, scale } = lab.place;
  return { x: x + (rect.x + rect.width / 2) * scale, y: y + (rect.y + rect.height / 2) * scale };
}

async function click(lab, control) {
  const point = centreOf(lab, control);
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

    test("the window is at the scale the page fits it to", () => {
      const room = Math.min(viewport.width / layout.window.width,
                            viewport.height / layout.window.height);
      assert.ok(Math.abs(lab.place.scale - Math.min(1, Math.floor(room * 1000) / 1000)) < 1e-6,
                `at ${lab.place.scale}`);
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
      const shot = async () => lab.page.screenshot({ clip: { x: lab.place.x, y: lab.place.y,
        width: layout.window.width * lab.place.scale,
        height: layout.window.height * lab.place.scale } });
      const centre = centreOf(lab, "Button6");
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
  });
}
