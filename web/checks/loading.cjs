// SPDX-License-Identifier: GPL-3.0-or-later
// The page's state and its progress while the program loads, and a program that cannot be.
"use strict";
const { newPage, waitForState } = require("./lib/browser.cjs");

module.exports = async function loadingChecks({ browser, siteUrl, check }) {
  // Slowed to 20 Mbit/s, the program arrives in many parts: the bar advances with each.
  {
    const { page, context } = await newPage(browser);
    const session = await page.createCDPSession();
    await session.send("Network.emulateNetworkConditions", { offline: false, latency: 40,
      downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8 });
    await page.goto(siteUrl, { waitUntil: "load" });
    await waitForState(page, "running");
    const log = await page.evaluate(() => window.labTiming.log);
    const states = log.map(entry => entry.state).filter((state, i, all) => state !== all[i - 1]);
    await check("the page's state goes from loading to running", states.join() === "loading,running",
      states.join(" -> "));
    const values = log.map(entry => entry.progress).filter(value => typeof value === "number");
    const rising = values.every((value, i) => i === 0 || value >= values[i - 1]);
    const parts = new Set(values.filter(value => value > 0 && value < 1)).size;
    const startingAt = log.findIndex(entry => entry.progress === "starting");
    await check("the progress bar advances with the bytes received, then says the lab is starting",
      rising && parts >= 5 && values[values.length - 1] > 0.9 && startingAt >= 0 &&
      log[startingAt].status === "Запуск лабораторной работы…" &&
      log.slice(0, startingAt).every(entry => entry.status === "Загрузка лабораторной работы…"),
      `${parts} values between 0 and 1, the last ${values[values.length - 1]}, then ` +
      JSON.stringify(log[startingAt] || null));
    await context.close();
  }
  // A program that does not arrive: the page says so.
  {
    const { page, context } = await newPage(browser);
    await page.setRequestInterception(true);
    page.on("request", request => (request.url().endsWith(".wasm")
      ? request.respond({ status: 404, body: "" }) : request.continue()));
    await page.goto(siteUrl, { waitUntil: "load" });
    await waitForState(page, "failed", 30000).catch(() => null);
    const text = await page.$eval("#message", element => element.innerText);
    await check("a program that cannot be loaded: the state is failed and the page says so",
      await page.evaluate(() => document.documentElement.dataset.labState === "failed") &&
      text.includes("Не удалось загрузить лабораторную работу"), JSON.stringify(text));
    await context.close();
  }
};
