// SPDX-License-Identifier: GPL-3.0-or-later
// A static web server for the checks: scripts/serve-web.py, as a school's server is set up.
"use strict";
const childProcess = require("child_process");
const http = require("http");
const path = require("path");

function servePython(folder, port, cacheControl) {
  return new Promise((resolve, reject) => {
    const args = [path.join(__dirname, "..", "..", "..", "scripts", "serve-web.py"), folder,
                  String(port)];
    if (!cacheControl) args.push("--no-cache-control");
    const server = childProcess.spawn("python3", args, { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.stdout.once("data", data => {
      const match = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(data));
      if (!match) {
        reject(new Error(`the server said: ${data}`));
        return;
      }
      const stopped = new Promise(done => server.once("exit", done));
      resolve({ url: match[0], port: Number(match[1]), stop: () => {
        server.kill();
        return stopped;
      } });
    });
  });
}

// Answers 503 for the paths `failing` names and hands every other request to the server behind.
function failingProxy(behind, port, failing) {
  const proxy = http.createServer((request, response) => {
    if (failing(request.url.split("?")[0])) {
      response.writeHead(503, { "Content-Type": "text/plain" });
      response.end("Service Unavailable");
      return;
    }
    const forwarded = http.request({ host: "127.0.0.1", port: behind.port, path: request.url,
                                     method: request.method, headers: request.headers },
      answer => {
        response.writeHead(answer.statusCode, answer.headers);
        answer.pipe(response);
      });
    forwarded.on("error", () => response.destroy());
    request.pipe(forwarded);
  });
  return new Promise(resolve => proxy.listen(port, "127.0.0.1", () => {
    const at = proxy.address().port;
    resolve({ url: `http://127.0.0.1:${at}/`, port: at, stop: async () => {
      const closed = new Promise(done => proxy.close(done));
      proxy.closeAllConnections?.();
      await closed;
      await behind.stop();
    } });
  }));
}

// Serves a folder on a free port, or on `port`. With `cacheControl: false` the server sends no
// Cache-Control header at all, as many servers do, and browsers then keep files as they see fit;
// with `failing`, a function of the path, the requests it names fail with 503.
async function serve(folder, { port = 0, cacheControl = true, failing = null } = {}) {
  if (!failing) return servePython(folder, port, cacheControl);
  return failingProxy(await servePython(folder, 0, cacheControl), port, failing);
}

module.exports = { serve };
