// SPDX-License-Identifier: GPL-3.0-or-later
// What a first visit to the site transfers, counted at the server: the page, the program, the
// language's packs and what the service worker keeps, until it keeps the version and the packs
// in use. The checks hold it to the page's goals, the measurements print it for every language.
"use strict";
const { instrumentPage, waitForState, watchErrors } = require("./browser.cjs");
const { serve } = require("./server.cjs");

// The goals of a first visit in any language on a screen of one pixel per point, in bytes.
const firstVisitGoals = { gzip: 3.6e6, br: 3.0e6 };

// The bytes of a first visit to the site in `folder`, with the server sending what `encoding`
// (an Accept-Encoding) asks for, in `language` (the browser's, if null), at
// `deviceScaleFactor`: { bytes, byPath } (each path's requests, whole answers and bytes). The
// page is one of the browser's own profile, where a service worker keeps what it keeps; each
// server is an origin of its own, with nothing of another's. A page that keeps nothing for
// visits without the network (`keeps` false: the SCORM package's) is counted until it runs.
async function firstVisitBytes(browser, folder, { encoding, language = null,
                                                  deviceScaleFactor = 1, keeps = true }) {
  const server = await serve(folder, { counting: true, acceptEncoding: encoding });
  const page = await browser.newPage();
  try {
    await page.setViewport({ width: 1280, height: 800, deviceScaleFactor });
    await page.evaluateOnNewDocument(instrumentPage);
    watchErrors(page);
    await page.goto(server.url + (language ? `?lang=${language}` : ""), { waitUntil: "load" });
    await waitForState(page, "running");
    if (keeps) await page.waitForFunction(async () => {
      if (navigator.serviceWorker.controller === null) return false;
      const names = await caches.keys();
      if (names.length !== 1) return false;
      const kept = (await (await caches.open(names[0])).keys()).map(request => request.url);
      return lab.languagePacks().every(pack => kept.some(url => url.endsWith(lab.packs[pack])));
    }, { timeout: 60000, polling: 200 });
    return { bytes: server.bytes(), byPath: server.byPath() };
  } finally {
    await page.close();
    await server.stop();
  }
}

module.exports = { firstVisitBytes, firstVisitGoals };
