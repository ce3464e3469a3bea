// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the window: reading them and telling how far two of them differ.
"use strict";
const fs = require("fs");
const { PNG } = require("pngjs");

function readPng(file) {
  return PNG.sync.read(fs.readFileSync(file));
}

// How a region of two pictures differs: the share of pixels whose colour differs by more than
// `threshold` levels in a channel, the largest difference, and the mean difference. `offsetB`
// places the region in the second picture.
function compare(a, b, region = { x: 0, y: 0, width: a.width, height: a.height },
                 offsetB = { x: 0, y: 0 }, threshold = 64) {
  let over = 0, max = 0, sum = 0, count = 0;
  for (let y = region.y; y < region.y + region.height; ++y) {
    for (let x = region.x; x < region.x + region.width; ++x) {
      const ia = (y * a.width + x) * 4;
      const bx = x + offsetB.x, by = y + offsetB.y;
      if (bx < 0 || by < 0 || bx >= b.width || by >= b.height) continue;
      const ib = (by * b.width + bx) * 4;
      let d = 0;
      for (let c = 0; c < 3; ++c) d = Math.max(d, Math.abs(a.data[ia + c] - b.data[ib + c]));
      if (d > threshold) ++over;
      max = Math.max(max, d);
      sum += d;
      ++count;
    }
  }
  return { share: count ? over / count : 1, max, mean: count ? sum / count : 255 };
}

function describe(difference, threshold = 64) {
  return `${(difference.share * 100).toFixed(2)} % of pixels off by more than ${threshold} ` +
    `levels, mean ${difference.mean.toFixed(2)}, max ${difference.max}`;
}

module.exports = { readPng, compare, describe };
