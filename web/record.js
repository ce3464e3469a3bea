// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the student's work that the page offers after the first check, below the lab's
// window: the lab's title, the date and time of the last check, the experiment's settings, the
// five worksheet values as typed and the verdict, in the window's own words. It prints on one A4
// page (record.css), which the browser's print dialog also saves as PDF; it needs no network.
"use strict";
lab.record = {
  last: null,
  bar: null,
  view: null,

  // The settings and the worksheet, by their keys in a check's record, in the window's order.
  settings: ["side", "angle", "n1", "n2"],
  worksheet: ["alpha", "beta", "sinAlpha", "sinBeta", "n21"],

  element(tag, properties = {}, ...children) {
    const element = document.createElement(tag);
    Object.assign(element, properties);
    element.append(...children);
    return element;
  },

  // A cell with a value as it stands; printed, a very long one is cut after three lines.
  value(text, className = "") {
    const { element } = lab.record;
    return element("td", { className },
      element("div", { className: "value", textContent: String(text ?? "") }));
  },

  // A table of values, each row the window's name of a value and the value as it stands. The
  // side is named with its value ("Падающий луч слева") and has a row of its own.
  table(record, keys) {
    const { element } = lab.record;
    const labels = record.labels || {};
    const rows = keys.map(key => {
      const name = element("th", { scope: "row", textContent: labels[key] || key });
      if (key === "side") {
        name.colSpan = 2;
        return element("tr", {}, name);
      }
      return element("tr", {}, name, lab.record.value(record[key]));
    });
    return element("table", {}, element("tbody", {}, ...rows));
  },

  // Writes the record of the last check into the view.
  render() {
    const { element, last: record, view } = lab.record;
    const text = lab.text;
    const moment = new Date(record.time);
    // As the page's language tag writes it ("zh-CN"): a code with "_" is no locale to Intl.
    const when = Number.isNaN(moment.getTime()) ? "" : moment.toLocaleString(
      document.documentElement.lang, { dateStyle: "long", timeStyle: "medium" });
    const labels = record.labels || {};
    // The label of the date and its punctuation are the language's: "Date et heure : %1".
    const [timeLabel, afterTime = ""] = text.time.split("%1");
    const print = element("button", { type: "button", textContent: text.print });
    print.addEventListener("click", () => window.print());
    const back = element("button", { type: "button", textContent: text.back });
    back.addEventListener("click", () => lab.record.close());
    view.replaceChildren(element("div", { className: "sheet" },
      element("h1", { id: "record-title", textContent: text.title }),
      element("p", { className: "subtitle", textContent: text.result }),
      element("p", {}, element("strong", { textContent: timeLabel }), when, afterTime),
      element("h2", { textContent: text.settings }),
      lab.record.table(record, lab.record.settings),
      element("h2", { textContent: text.worksheet }),
      lab.record.table(record, lab.record.worksheet),
      element("table", { className: "outcome" }, element("tbody", {},
        element("tr", {}, element("th", { scope: "row", textContent: labels.expected || "" }),
          lab.record.value(record.expected)),
        element("tr", {}, element("th", { scope: "row", textContent: labels.verdict || "" }),
          lab.record.value(record.verdict, record.right ? "right" : "wrong")))),
      element("p", { className: "actions" }, print, back)));
  },

  // Keeps the record of each check; the first one brings the button "Результат" into the bar
  // below the window, which makes the room for it.
  checked(record) {
    const recordKeeper = lab.record;
    recordKeeper.last = record;
    if (!recordKeeper.bar) {
      const open = recordKeeper.element("button", { type: "button", id: "open-record",
                                                    textContent: lab.text.result });
      open.addEventListener("click", () => recordKeeper.open());
      recordKeeper.bar = lab.footBar();
      recordKeeper.bar.append(open);
      recordKeeper.view = recordKeeper.element("section", { id: "record", hidden: true });
      recordKeeper.view.setAttribute("role", "dialog");
      recordKeeper.view.setAttribute("aria-labelledby", "record-title");
      recordKeeper.view.addEventListener("keydown", event => {
        if (event.key === "Escape") recordKeeper.close();
      });
      document.body.append(recordKeeper.view);
      lab.footBarChanged();
    }
    recordKeeper.render();
  },

  open() {
    const { view } = lab.record;
    view.hidden = false;
    view.querySelector("button").focus();
  },

  close() {
    lab.record.view.hidden = true;
    document.getElementById("open-record").focus();
  },
};

window.addEventListener("labchecked", event => lab.record.checked(event.detail));
