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

// A server in front of `behind` on `port`: it answers 503 for the paths `failing` names, a
// redirect to `redirects[path]` for each path there, and hands every other request on, counting
// the bytes of the bodies it sends back (bytes(); byPath(), for each path the requests, the
// answers with the whole file and the bytes). With `acceptEncoding`
// it asks the server behind for those encodings whatever the browser asked for, as a browser
// does over HTTPS (Chromium asks for brotli only there).
function proxy(behind, port, { failing, redirects, acceptEncoding }) {
  const sent = new Map();
  const server = http.createServer((request, response) => {
    const address = request.url.split("?")[0];
    if (failing && failing(address)) {
      response.writeHead(503, { "Content-Type": "text/plain" });
      response.end("Service Unavailable");
      return;
    }
    if (redirects && Object.prototype.hasOwnProperty.call(redirects, address)) {
      response.writeHead(302, { Location: redirects[address], "Cache-Control": "no-cache" });
      response.end();
      return;
    }
    const headers = { ...request.headers };
    if (acceptEncoding) headers["accept-encoding"] = acceptEncoding;
    const forwarded = http.request({ host: "127.0.0.1", port: behind.port, path: request.url,
                                     method: request.method, headers },
      answer => {
        response.writeHead(answer.statusCode, answer.headers);
        const count = sent.get(address) || { requests: 0, whole: 0, bytes: 0 };
        count.requests += 1;
        if (answer.statusCode === 200) count.whole += 1;
        sent.set(address, count);
        answer.on("data", chunk => { count.bytes += chunk.length; });
        answer.pipe(response);
      });
    forwarded.on("error", () => response.destroy());
    request.pipe(forwarded);
  });
  return new Promise(resolve => server.listen(port, "127.0.0.1", () => {
    const at = server.address().port;
    resolve({ url: `http://127.0.0.1:${at}/`, port: at,
      bytes: () => [...sent.values()].reduce((sum, count) => sum + count.bytes, 0),
      byPath: () => Object.fromEntries(sent),
      resetCount: () => sent.clear(),
      stop: async () => {
        const closed = new Promise(done => server.close(done));
        server.closeAllConnections?.();
        await closed;
        await behind.stop();
      } });
  }));
}

// Serves a folder on a free port, or on `port`. With `cacheControl: false` the server sends no
// Cache-Control header at all, as many servers do, and browsers then keep files as they see fit.
// With `failing` (a function of the path), `redirects` (paths and where they lead),
// `acceptEncoding` or `counting`, a server in front (proxy, above) fails, redirects, asks for
// encodings or counts the bytes it sends.
async function serve(folder, { port = 0, cacheControl = true, failing = null, redirects = null,
                               acceptEncoding = null, counting = false } = {}) {
  if (!failing && !redirects && !acceptEncoding && !counting)
    return servePython(folder, port, cacheControl);
  return proxy(await servePython(folder, 0, cacheControl), port,
    { failing, redirects, acceptEncoding });
}

module.exports = { serve };
