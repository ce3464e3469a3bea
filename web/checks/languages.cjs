// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language: the one its address asks for, else the browser's first that the lab
// speaks in its script, else Russian.
"use strict";
const { newPage } = require("./lib/browser.cjs");
const { languageTagCases } = require("./lib/language_tags.cjs");
const { checkLanguage } = require("./lib/window.cjs");

// The language asked for in the address, else the browser's first that the lab speaks in its
// script, else Russian; for every list of tags, the desktop's choice.
module.exports = async function languageChecks({ browser, siteUrl, check }) {
  {
    const cases = languageTagCases();
    const { page, context } = await newPage(browser);
    try {
      await page.goto(siteUrl, { waitUntil: "load" });
      const chosen = await page.evaluate(
        lists => lists.map(tags => lab.languageFor(tags)), cases.map(({ tags }) => tags));
      const differing = cases.map((expected, i) => ({ ...expected, chosen: chosen[i] }))
        .filter(({ language, chosen }) => chosen !== language);
      await check(`the page chooses as the desktop for each of ${cases.length} lists of language ` +
        "tags", cases.length > 0 && differing.length === 0, JSON.stringify(differing));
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
    { name: "?lang=zh_CN", shot: "zh_CN-address", url: "?lang=zh_CN", language: "zh_CN",
      title: "测量折射率" },
    { name: "browser in Chinese of the mainland", shot: "zh_CN-browser",
      acceptLanguage: "zh-CN,zh,en", language: "zh_CN", title: "测量折射率" },
    { name: "browser in Chinese of Taiwan, then English", shot: "zh_TW-fallback",
      acceptLanguage: "zh-TW,zh-Hant,en", language: "en",
      title: "Measuring the refractive index" },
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
