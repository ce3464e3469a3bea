// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's page from its first script to the running program: the language it speaks, the
// window fitted to the viewport, the program and its language's packs downloaded and started,
// and the service worker that keeps them for visits without the network. The build puts this
// file into the page (index.html.in), which hands it the page's settings (lab.begin); node loads
// it as a module, to check its language rule against the desktop's (web/checks/).
"use strict";
// The page's own names live in one object: the program's script shares the global scope.
const lab = {
  // The languages the lab speaks, its table of languages: each one's code, the script it is
  // written in here and the regions that write it in another; the first is the language of the
  // lab's sources, spoken when no other fits.
  languages: [],
  // Every text the page shows, in each of those languages, from the lab's translations.
  texts: {},
  // The language chosen, and its texts.
  language: null,
  text: null,
  window: { width: 0, height: 0 },
  // Below this scale the smallest texts of the window are no longer legible.
  leastScale: 0.6,
  // The program's files: its script (js), its code (wasm, of wasmBytes bytes) and, where the
  // page carries them, copies of both compressed with gzip (gzip.js, gzip.wasm, of gzip.wasmBytes
  // bytes).
  program: null,
  // Each language's packs, whose names change with their contents: CODE, its translations and
  // pictures with words, and CODE@2x, those pictures at twice the size.
  packs: {},
  // Whether a service worker keeps this version for visits without the network, and the
  // version it keeps.
  keepsOffline: false,
  version: "",

  // The state for checks, ours and a school's: loading, running, finished or failed.
  setState(state) {
    document.documentElement.dataset.labState = state;
  },

  // Shows a message over the window, with a link that loads the page again if asked.
  say(text, withStartAgain) {
    lab.status.textContent = text;
    lab.progress.hidden = true;
    for (const link of lab.message.querySelectorAll("p.again")) link.remove();
    if (withStartAgain) {
      const paragraph = document.createElement("p");
      paragraph.className = "again";
      const link = document.createElement("a");
      link.href = "";
      link.textContent = lab.text.startAgain;
      paragraph.append(link);
      lab.message.append(paragraph);
    }
    lab.message.hidden = false;
  },

  // The bar at the foot of the viewport, below the window, which the record (record.js) and the
  // learning platform's notes (scorm.js) share; made when first asked for.
  footBar() {
    let bar = document.getElementById("foot");
    if (!bar) {
      bar = document.createElement("div");
      bar.id = "foot";
      document.body.append(bar);
    }
    return bar;
  },
  // Fits the window again once the foot bar has what it shows.
  footBarChanged() {
    const bar = document.getElementById("foot");
    lab.reservedBelow = bar ? bar.offsetHeight : 0;
    lab.fit();
  },

  // The room at the foot of the viewport that the window leaves free, for the foot bar: where
  // the window centred in the viewport leaves it, the window stays.
  reservedBelow: 0,

  // The largest scale, in thousandths and at most 1, at which the window fits the viewport.
  fit() {
    const root = document.documentElement;
    const freeHeight = root.clientHeight - lab.reservedBelow;
    const room = Math.min(root.clientWidth / lab.window.width, freeHeight / lab.window.height);
    const scale = Math.max(lab.leastScale, Math.min(1, Math.floor(room * 1000) / 1000));
    const width = Math.ceil(lab.window.width * scale);
    const height = Math.ceil(lab.window.height * scale);
    lab.desk.style.width = width + "px";
    lab.desk.style.height = height + "px";
    lab.desk.style.left = Math.max(0, Math.floor((root.clientWidth - width) / 2)) + "px";
    lab.desk.style.top = Math.max(0, Math.min(Math.floor((root.clientHeight - height) / 2),
                                              freeHeight - height)) + "px";
    lab.box.style.transform = scale < 1 ? `scale(${scale})` : "";
  },

  // Whether the browser can decompress gzip itself, for the program's compressed copy.
  decompresses() {
    return typeof DecompressionStream === "function";
  },

  // Whether the page fetches the program's compressed copies: where it has them and the browser
  // can decompress them.
  fetchesCompressed() {
    return Boolean(lab.program.gzip) && lab.decompresses();
  },

  fetchFile(file) {
    return fetch(file, { credentials: "same-origin" }).then(response => {
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      return response;
    });
  },

  // Starts downloading the program's code at once, before the program's script asks for it.
  fetchProgram() {
    const { program } = lab;
    return lab.fetchFile(lab.fetchesCompressed() ? program.gzip.wasm : program.wasm);
  },

  // Loads the program's script, from its compressed copy where the page takes those; `loaded`
  // follows (lab.start, on the lab's page), or `failed` with the error.
  loadProgramScript(loaded = () => lab.start(), failed = error => lab.failedToLoad(error)) {
    const script = document.createElement("script");
    script.addEventListener("load", () => loaded());
    script.addEventListener("error", () => failed());
    if (!lab.fetchesCompressed()) {
      script.src = lab.program.js;
      document.body.append(script);
      return;
    }
    lab.fetchFile(lab.program.gzip.js)
      .then(response => lab.decompressedBytes(response, () => {}, () => {}))
      .then(bytes => {
        script.src = URL.createObjectURL(new Blob([bytes], { type: "text/javascript" }));
        document.body.append(script);
      }, error => failed(error));
  },

  // Fetches and compiles the program as it arrives, counting the bytes for the progress bar.
  async instantiate(imports) {
    const response = await lab.programResponse;
    lab.progress.value = 0;
    lab.progress.hidden = false;
    let received = 0;
    let expected = lab.program.wasmBytes;
    const advance = bytes => {
      received += bytes;
      lab.progress.value = Math.min(1, received / expected);
    };
    const starting = () => {
      lab.status.textContent = lab.text.starting;
      lab.progress.removeAttribute("value");
    };
    const type = (response.headers.get("Content-Type") || "").split(";")[0].trim().toLowerCase();
    if (type === "application/wasm" && response.body && WebAssembly.instantiateStreaming &&
        !lab.fetchesCompressed()) {
      // The program is compiled from the response itself, which keeps its address, so that the
      // browser may keep the compiled code for the next visit; a copy of its stream counts the
      // bytes as they come.
      const reader = response.clone().body.getReader();
      (async () => {
        for (;;) {
          const { done, value } = await reader.read();
          if (done) break;
          advance(value.byteLength);
        }
        starting();
      })().catch(() => {});
      return WebAssembly.instantiateStreaming(response, imports);
    }
    // Any other type (a learning platform sends the code as "document/unknown"), which
    // streaming compilation refuses, and the compressed copy: compiled from the bytes, which are
    // decompressed as they arrive where they come compressed.
    const bytes = await lab.decompressedBytes(response, compressed => {
      if (compressed) expected = lab.program.gzip.wasmBytes;
    }, advance);
    starting();
    return WebAssembly.instantiate(bytes, imports);
  },

  // The bytes of a response, counted as they arrive (advance), and decompressed where they are
  // gzip's: a server sends a compressed copy as it is stored, or says in Content-Encoding that it
  // is compressed, and the browser decompresses it. `found` is told which, once the first bytes
  // have shown it.
  async decompressedBytes(response, found, advance) {
    if (!response.body) {
      const whole = new Uint8Array(await response.arrayBuffer());
      found(false);
      advance(whole.byteLength);
      return whole;
    }
    const reader = response.body.getReader();
    const first = [];
    let firstBytes = 0;
    let done = false;
    while (!done && firstBytes < 2) {
      const part = await reader.read();
      done = part.done;
      if (part.value) {
        first.push(part.value);
        firstBytes += part.value.byteLength;
      }
    }
    const head = [];
    for (const part of first) head.push(...part.subarray(0, 2 - head.length));
    const gzipped = head[0] === 0x1f && head[1] === 0x8b;
    found(gzipped);
    const counted = new ReadableStream({
      start(controller) {
        for (const part of first) {
          advance(part.byteLength);
          controller.enqueue(part);
        }
        if (done) controller.close();
      },
      async pull(controller) {
        const part = await reader.read();
        if (part.done) {
          controller.close();
          return;
        }
        advance(part.value.byteLength);
        controller.enqueue(part.value);
      },
    });
    const stream = gzipped ? counted.pipeThrough(new DecompressionStream("gzip")) : counted;
    return new Uint8Array(await new Response(stream).arrayBuffer());
  },

  // The code of the lab's language that a language tag names ("de", "de-AT", "pt-BR"), or null,
  // by the desktop program's rule: the tag's first subtag is the language, in the script its
  // script subtag names ("uz-Cyrl") or, where it names none, in the lab's script for it unless
  // the tag's region writes it in another ("kk-CN"). Letter case is not read.
  languageOf(tag) {
    const subtags = String(tag).split(/[-_]/);
    const subtag = at => subtags[at] ?? "";
    if (!/^[a-z]{2,3}$/i.test(subtag(0))) return null;
    const language = subtag(0).toLowerCase();
    let next = 1;
    const script = /^[a-z]{4}$/i.test(subtag(next)) ? subtag(next++).toLowerCase() : "";
    const region = /^([a-z]{2}|[0-9]{3})$/i.test(subtag(next)) ? subtag(next).toUpperCase() : "";
    const row = lab.languages.find(row => row.code.split("_")[0] === language &&
      (script ? script === row.script.toLowerCase() : !row.otherScriptRegions.includes(region)));
    return row ? row.code : null;
  },

  // The first language of the tags, most wanted first, that the lab speaks, else its sources'.
  languageFor(tags) {
    for (const tag of tags) {
      const code = lab.languageOf(tag);
      if (code !== null) return code;
    }
    return lab.languages[0].code;
  },

  // The language asked for in the address (?lang=uk), else the first of the browser's languages
  // the lab speaks, else that of its sources.
  chooseLanguage() {
    const asked = new URLSearchParams(location.search).get("lang");
    const named = asked === null ? null : lab.languageOf(asked);
    return named || lab.languageFor(navigator.languages || [navigator.language]);
  },

  // The packs of the page's language that this screen needs: its translations and pictures
  // with words, and where a point has more than one pixel, the pictures at twice the size.
  languagePacks() {
    const names = [lab.language];
    if (window.devicePixelRatio > 1) names.push(lab.language + "@2x");
    return names.filter(name => Object.prototype.hasOwnProperty.call(lab.packs, name));
  },
  // The packs' bytes by name, to be written where the program finds them: /lang/NAME.rcc,
  // whatever their names on the server.
  fetchLanguagePacks() {
    return Promise.all(lab.languagePacks().map(name =>
      fetch(lab.packs[name], { credentials: "same-origin" }).then(response => {
        if (!response.ok) throw new Error(`${lab.packs[name]}: ${response.status}`);
        return response.arrayBuffer();
      }).then(bytes => [name, new Uint8Array(bytes)])));
  },

  // Takes the page's settings, chooses the language and starts the downloads; the program
  // starts once its script has loaded (lab.start).
  begin(settings) {
    Object.assign(lab, settings);
    lab.desk = document.getElementById("desk");
    lab.box = document.getElementById("lab");
    lab.screen = document.getElementById("screen");
    lab.message = document.getElementById("message");
    lab.status = document.getElementById("status");
    lab.progress = document.getElementById("progress");
    lab.language = lab.chooseLanguage();
    lab.text = lab.texts[lab.language];
    document.documentElement.lang = lab.language.replace("_", "-");
    document.title = lab.text.title;
    // Installed as an app, the page is named in its language.
    const manifest = document.querySelector('link[rel="manifest"]');
    if (manifest) manifest.href = `manifest-${lab.language}.webmanifest`;
    lab.status.textContent = lab.text.loading;
    lab.fit();
    window.addEventListener("resize", lab.fit);
    // A page cannot close its tab: the lab ends here when its window is closed.
    window.addEventListener("labfinished", () => {
      lab.screen.style.visibility = "hidden";
      lab.say(lab.text.finished, true);
      lab.setState("finished");
    });
    if (!lab.supported()) {
      lab.say(lab.text.unsupported);
      lab.setState("failed");
      return;
    }
    lab.programResponse = lab.fetchProgram();
    // Settled here too, so that a failure is reported once, by whoever waits for it.
    lab.programResponse.catch(() => {});
    lab.pack = lab.fetchLanguagePacks();
    lab.pack.catch(() => {});
    lab.loadProgramScript();
  },

  supported() {
    const probe = document.createElement("canvas");
    return typeof WebAssembly === "object" && Boolean(probe.getContext("webgl"));
  },

  // Starts the program once its script has loaded and the page's other scripts have run.
  start() {
    if (document.readyState === "loading") {
      document.addEventListener("DOMContentLoaded", () => lab.start());
      return;
    }
    Promise.all([lab.pack, lab.programResponse]).then(([packs]) => {
      lab.packBytes = packs;
      lab.startProgram();
    }, error => lab.failedToLoad(error));
  },

  startProgram() {
    createQtAppInstance({
      qtContainerElements: [lab.screen],
      qtFontDpi: 96,
      // The program's file name, as on a computer: the error box takes its caption from it.
      thisProgram: "/refraction",
      // A learning platform's attempt may hand back the work it kept (scorm.js).
      arguments: ["--language", lab.language, ...lab.scorm.resumeArguments()],
      preRun: [module => {
        module.FS.writeFile("/refraction", "");
        module.FS.mkdir("/lang");
        for (const [name, bytes] of lab.packBytes) module.FS.writeFile(`/lang/${name}.rcc`, bytes);
      }],
      instantiateWasm(imports, receive) {
        lab.instantiate(imports).then(result => receive(result.instance, result.module),
                                      error => lab.failedToLoad(error));
        return {};
      },
      onAbort: () => {
        lab.say(lab.text.stopped, true);
        lab.setState("failed");
      },
    }).then(() => requestAnimationFrame(() => {
      lab.message.hidden = true;
      lab.setState("running");
      lab.keepForOffline();
    }), error => lab.failedToLoad(error));
  },

  failedToLoad(error) {
    if (error) console.error(error);
    lab.say(lab.text.failedToLoad, true);
    lab.setState("failed");
  },

  // Once the lab runs, the service worker of this version keeps the page and the program for
  // the next visit, with the network or without. Its address names the version, so that a new
  // version's page installs its own worker even where the server takes the new worker's script
  // for the old one (a file of the same size changed within the same second). The worker is
  // told what else this page uses (`message`): on the lab's page, the packs in use.
  keepForOffline(message = { keepPacks: lab.languagePacks() }) {
    if (!lab.keepsOffline || !("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register(`sw.js?version=${lab.version}`)
      .then(() => navigator.serviceWorker.ready)
      .then(registration => registration.active.postMessage(message))
      .catch(error => console.warn(error));
  },
};

if (typeof module === "object" && module.exports) module.exports = lab;
