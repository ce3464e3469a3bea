// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language: the one its address asks for, else the browser's first that the lab
// speaks in its script, else Russian.
"use strict";
const { newPage } = require("./lib/browser.cjs");
const { checkLanguage } = require("./lib/window.cjs");

// The language asked for in the address, else the browser's first that the lab speaks in its
// script, else Russian.
module.exports = async function languageChecks({ browser, siteUrl, check }) {
  const cases = [
    { name: "?lang=en", shot: "en-address", url: "?lang=en", language: "en",
      title: "Measuring the refractive index" },
    { name: "browser in German", shot: "de-browser", acceptLanguage: "de-DE,de;q=0.9,en;q=0.8",
      language: "de", title: "Bestimmung der Brechzahl" },
    { name: "?lang=kk over a German browser", shot: "kk-address", url: "?lang=kk",
      acceptLanguage: "de-DE,de", language: "kk", title: "Сыну көрсеткішін өлшеу" },
    { name: "browser in Uzbek in Cyrillic, then Japanese", shot: "ru-fallback",
      acceptLanguage: "uz-Cyrl-UZ,ja", language: "ru", title: "Измерение показателя преломления" },
  ];
  for (const { name, shot, url = "", acceptLanguage, language, title } of cases) {
    const { page, context } = await newPage(browser, { acceptLanguage });
    try {
      await page.goto(siteUrl + url, { waitUntil: "load" });
      await checkLanguage(check, page, language, title, name, shot);
    } finally {
      await context.close();
    }
  }
};
