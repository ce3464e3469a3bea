// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page: a new task of the settings chosen, the students' link to a task and its
// SCORM 1.2 package, and the key, each student's unknown index and the n21 the lab expects. Every
// answer comes from the lab's own program, run with the command line a teacher would type
// (refraction --new-task ... --json, --task CODE --key NAME --json), so that the codes, the media
// and the n21 written from the lab's 80-bit quotient are exactly the lab's. The program answers
// before it makes a window, and is started afresh for each question: a program's instance runs
// its main once. The page loads it as the lab's page does (start.js), and zips the packages with
// fflate. The build puts this file into teacher.html, which hands it the page's settings
// (teacher.begin).
"use strict";
const teacher = {
  // Every text of the page, in each of the lab's languages, and the lab's title in each.
  texts: {},
  labTitles: {},
  text: null,
  // The site's SCORM package, which the task's packages are made of.
  package: "",
  zipLibrary: "",
  // The program's code, compiled by its first start, for the next ones.
  compiled: null,
  // The questions to the program, asked one after another.
  queue: Promise.resolve(),
  // The new task's settings as the program gives them unless told otherwise.
  defaults: null,
  // The task whose code was read last ({ code, unknown, typed }: the code as the lab prints it,
  // the unknown medium, and the code as it was typed).
  task: null,
  // The address of the last package made, for the browser to let go of it.
  packageUrl: null,
  // How many of the teacher's requests the page has answered, which it tells checks.
  answered: 0,

  // The page's state for checks: loading, ready or failed.
  setState(state) {
    document.documentElement.dataset.teacherState = state;
  },

  element(id) {
    return document.getElementById(id);
  },

  // A text with its %1, %2, ... filled in.
  format(text, ...values) {
    return text.replace(/%(\d)/g, (placeholder, number) =>
      number >= 1 && number <= values.length ? String(values[number - 1]) : placeholder);
  },

  // Takes the page's settings, chooses the language, writes the texts and starts the program's
  // download; the forms open once the program has answered its first question.
  begin(settings) {
    lab.languages = settings.languages;
    lab.program = settings.program;
    lab.keepsOffline = settings.keepsOffline;
    lab.version = settings.version;
    teacher.texts = settings.texts;
    teacher.labTitles = settings.labTitles;
    teacher.package = settings.package;
    teacher.zipLibrary = settings.zipLibrary;
    lab.language = lab.chooseLanguage();
    // The lab's loading shows its progress with this page's texts and elements.
    lab.text = teacher.text = teacher.texts[lab.language];
    lab.status = teacher.element("status");
    lab.progress = teacher.element("progress");
    document.documentElement.lang = lab.language.replace("_", "-");
    document.title = teacher.text.title;
    for (const element of document.querySelectorAll("[data-text]"))
      element.textContent = teacher.text[element.dataset.text];
    teacher.fillLanguages();
    teacher.listen();
    lab.status.textContent = teacher.text.loading;
    if (typeof WebAssembly !== "object") {
      teacher.failed(teacher.text.unsupported);
      return;
    }
    lab.programResponse = lab.fetchProgram();
    lab.programResponse.catch(() => {});
    lab.loadProgramScript(() => teacher.programLoaded(),
                          error => teacher.failed(teacher.text.failedToLoad, error));
  },

  // The languages the lab may speak to the students: the browser's, or one of the lab's, each
  // named in itself.
  fillLanguages() {
    const select = teacher.element("student-language");
    select.append(new Option(teacher.text.browserLanguage, ""));
    for (const { code } of lab.languages) {
      const option = new Option(teacher.texts[code].languageName, code);
      option.lang = code.replace("_", "-");
      select.append(option);
    }
  },

  listen() {
    const form = id => teacher.element(id).querySelector("form");
    form("new-task").addEventListener("submit", event => {
      event.preventDefault();
      teacher.createTask();
    });
    form("for-students").addEventListener("submit", event => {
      event.preventDefault();
      teacher.showLink();
    });
    teacher.element("make-package").addEventListener("click", () => teacher.makePackage());
    teacher.element("copy").addEventListener("click", () => teacher.copyLink());
    form("key").addEventListener("submit", event => {
      event.preventDefault();
      teacher.showKey();
    });
    // A code typed anew is read anew, and the link and package shown no longer stand.
    teacher.element("code").addEventListener("input", () => {
      teacher.element("code").removeAttribute("aria-invalid");
      teacher.element("link-box").hidden = true;
      teacher.element("download-box").hidden = true;
    });
    teacher.element("student-language").addEventListener("change", () => {
      teacher.element("link-box").hidden = true;
      teacher.element("download-box").hidden = true;
    });
  },

  failed(text, error) {
    if (error) console.error(error);
    lab.status.textContent = text;
    lab.progress.hidden = true;
    teacher.setState("failed");
  },

  // The program's first answer, the default settings of a new task, opens the forms.
  async programLoaded() {
    const reply = await teacher.ask(["--new-task"]).catch(error => ({ error }));
    if (!reply.answer) {
      teacher.failed(teacher.text.failedToLoad, reply.error || reply.refusal);
      return;
    }
    teacher.defaults = reply.answer;
    const form = teacher.element("new-task").querySelector("form");
    form.elements.unknown.value = reply.answer.unknown;
    form.elements.low.value = reply.answer.low;
    form.elements.high.value = reply.answer.high;
    form.elements.measurements.value = String(reply.answer.measurements);
    form.elements.separation.value = String(reply.answer.separation);
    teacher.element("loading").hidden = true;
    for (const fieldset of document.querySelectorAll("fieldset.settings")) fieldset.disabled = false;
    teacher.setState("ready");
    lab.keepForOffline({ keepTeacherFiles: ["teacher.html", teacher.zipLibrary] });
  },

  // Runs the program with `args` and the page's language, for one line of JSON: { answer } with
  // what it printed, or { refusal, detail } with the kind of its refusal, or "no-answer" and
  // what it wrote where it wrote nothing the page can read. Questions wait for the one before.
  ask(args) {
    const question = teacher.queue.then(() => new Promise((resolve, reject) => {
      const printed = [];
      const written = [];
      createQtAppInstance({
        arguments: ["--language", lab.language, ...args, "--json"],
        thisProgram: "/refraction",
        print: line => printed.push(line),
        printErr: line => written.push(line),
        instantiateWasm(imports, receive) {
          const started = teacher.compiled
            ? WebAssembly.instantiate(teacher.compiled, imports)
              .then(instance => ({ instance, module: teacher.compiled }))
            : lab.instantiate(imports);
          started.then(({ instance, module }) => {
            teacher.compiled = module;
            receive(instance, module);
          }, reject);
          return {};
        },
        onAbort: reason => reject(new Error(`the program stopped: ${reason}`)),
      // The program is ready once it is instantiated, and runs its main at once, before this
      // follows: it has answered.
      }).then(() => resolve(teacher.reply(printed, written)), reject);
    }));
    teacher.queue = question.catch(() => {});
    return question;
  },

  reply(printed, written) {
    const json = lines => {
      for (const line of lines) {
        try {
          const value = JSON.parse(line);
          if (value && typeof value === "object") return value;
        } catch (error) {
          // Not the answer: the program writes its answer as the one line of JSON.
        }
      }
      return null;
    };
    const answer = json(printed);
    if (answer) return { answer };
    const refusal = json(written);
    if (refusal && typeof refusal.error === "string") return { refusal: refusal.error };
    return { refusal: "no-answer", detail: [...printed, ...written].join(" ") || "—" };
  },

  // The page's text for a refusal of the program.
  refusalText(reply) {
    const { text, defaults } = teacher;
    const texts = {
      "wrong-value": () => teacher.format(text.wrongRange, defaults.low, defaults.high),
      "range-outside-slider": () => text.rangeOutsideSlider,
      "empty-range": () => text.emptyRange,
      "impossible-count": () => text.impossibleCount,
      "wrong-character": () => text.wrongCharacter,
      "wrong-length": () => text.wrongLength,
      "failed-check": () => text.failedCheck,
      "not-a-task": () => text.notATask,
      "no-student": () => text.noStudent,
    };
    return Object.prototype.hasOwnProperty.call(texts, reply.refusal)
      ? texts[reply.refusal]()
      : teacher.format(text.noAnswer, reply.detail || reply.refusal);
  },

  // Says `text` in a part's live region, as a result or as a refusal; `shown` false where the
  // page shows the text elsewhere, and the region only says it to a screen reader.
  say(id, text, refused = false, shown = true) {
    const result = teacher.element(id);
    result.classList.toggle("refused", refused);
    result.classList.toggle("unseen", !shown);
    result.textContent = text;
  },

  // Marks the fields a refusal is about, and puts the focus on the first.
  markInvalid(fields) {
    for (const field of fields) field.setAttribute("aria-invalid", "true");
    if (fields.length > 0) fields[0].focus();
  },

  // Does a part's work, which a second press while it is done does not start again; the buttons
  // stay where the focus is.
  async busy(section, work) {
    const part = teacher.element(section);
    if (part.hasAttribute("aria-busy")) return;
    part.setAttribute("aria-busy", "true");
    try {
      await work();
    } finally {
      part.removeAttribute("aria-busy");
      document.documentElement.dataset.teacherAnswers = String(++teacher.answered);
    }
  },

  failedQuestion(section, error) {
    console.error(error);
    teacher.say(section, teacher.format(teacher.text.noAnswer, String(error.message || error)),
                true);
  },

  async createTask() {
    const form = teacher.element("new-task").querySelector("form");
    const { unknown, low, high, measurements, separation } = form.elements;
    const fields = [low, high, measurements, separation];
    for (const field of fields) field.removeAttribute("aria-invalid");
    await teacher.busy("new-task", async () => {
      const reply = await teacher.ask(["--new-task", "--unknown", unknown.value,
        "--range", `${low.value}-${high.value}`, "--measurements", measurements.value,
        "--separation", separation.value]);
      if (!reply.answer) {
        teacher.say("new-task-result", teacher.refusalText(reply), true);
        const range = ["wrong-value", "range-outside-slider", "empty-range"];
        teacher.markInvalid(range.includes(reply.refusal) ? [low, high]
          : reply.refusal === "impossible-count" ? [measurements, separation] : []);
        return;
      }
      const task = reply.answer;
      const text = task.unknown === "upper" ? teacher.text.createdUpper
        : teacher.text.createdLower;
      teacher.say("new-task-result", teacher.format(text, task.code, task.low, task.high,
                                                    task.measurements, task.separation));
      teacher.element("code").value = task.code;
      teacher.element("code").removeAttribute("aria-invalid");
      teacher.task = { code: task.code, unknown: task.unknown, typed: task.code };
      teacher.element("key-table").hidden = true;
      teacher.say("key-result", "");
      await teacher.showLink();
    }).catch(error => teacher.failedQuestion("new-task-result", error));
  },

  // The task of the code in its field, read by the program: the code as the lab prints it and
  // the unknown medium; null, with the refusal said in `section`, when it is no task's code. The
  // program reads a code only with a question about it: the key of any identity tells.
  async readCode(section) {
    const field = teacher.element("code");
    const typed = field.value;
    if (teacher.task && teacher.task.typed === typed) return teacher.task;
    const reply = await teacher.ask(["--task", typed, "--key-id", "teacher"]);
    if (!reply.answer) {
      teacher.say(section, teacher.refusalText(reply), true);
      teacher.markInvalid([field]);
      return null;
    }
    teacher.task = { code: reply.answer.code, unknown: reply.answer.unknown, typed };
    return teacher.task;
  },

  // The language chosen for the lab, or null for the student's browser's.
  studentLanguage() {
    return teacher.element("student-language").value || null;
  },

  // The launch of the lab in the task, as the link's query and as the package's parameters and
  // data from the learning platform: task=CODE, and lang=CODE where a language is chosen.
  launchQuery(task) {
    const query = new URLSearchParams({ task: task.code });
    const language = teacher.studentLanguage();
    if (language) query.set("lang", language);
    return query.toString();
  },

  // The link to the lab's page beside this one, in the task.
  async showLink() {
    await teacher.busy("for-students", async () => {
      const task = await teacher.readCode("for-students-result");
      if (!task) return;
      const link = new URL("./", location.href);
      link.search = teacher.launchQuery(task);
      teacher.element("link").value = link.href;
      teacher.element("link-box").hidden = false;
      teacher.say("for-students-result", "");
    }).catch(error => teacher.failedQuestion("for-students-result", error));
  },

  async copyLink() {
    const field = teacher.element("link");
    field.select();
    try {
      await navigator.clipboard.writeText(field.value);
    } catch (error) {
      // Without the clipboard's API (a page not served over HTTPS) the browser's own copy
      // takes the selected link.
      document.execCommand("copy");
    }
    teacher.say("for-students-result", teacher.text.copied);
  },

  // The site's package with the task in its manifest, zipped again; the link that downloads it.
  async makePackage() {
    await teacher.busy("for-students", async () => {
      const task = await teacher.readCode("for-students-result");
      if (!task) return;
      teacher.element("download-box").hidden = true;
      teacher.say("for-students-result", teacher.text.making);
      let zipped;
      try {
        const response = await lab.fetchFile(teacher.package);
        zipped = await teacher.packageOf(new Uint8Array(await response.arrayBuffer()), task,
                                         teacher.studentLanguage());
      } catch (error) {
        console.error(error);
        teacher.say("for-students-result", teacher.text.packageFailed, true);
        return;
      }
      // The package is kept for visits without the network, now that the teacher makes them.
      lab.keepForOffline({ keepTeacherFiles: [teacher.package] });
      if (teacher.packageUrl) URL.revokeObjectURL(teacher.packageUrl);
      teacher.packageUrl = URL.createObjectURL(new Blob([zipped], { type: "application/zip" }));
      const link = teacher.element("download");
      const language = teacher.studentLanguage();
      link.href = teacher.packageUrl;
      link.download = `refraction-lab-scorm12-${task.code}${language ? `-${language}` : ""}.zip`;
      const megabytes = (zipped.byteLength / 1e6).toFixed(1).replace(".", teacher.decimalSign());
      link.textContent = teacher.format(teacher.text.download, megabytes);
      teacher.say("for-students-result", teacher.format(teacher.text.packageReady, task.code));
      teacher.element("download-box").hidden = false;
      link.focus();
    }).catch(error => teacher.failedQuestion("for-students-result", error));
  },

  decimalSign() {
    return lab.languages.find(row => row.code === lab.language).decimalSign;
  },

  // The package `bytes` (a zip) with its manifest made the task's: each file as it was, and
  // compressed again where the zip it came in compressed it.
  async packageOf(bytes, task, language) {
    // Each file's compression, in the zip's order.
    const levels = new Map();
    const files = await new Promise((resolve, reject) => fflate.unzip(bytes, {
      filter: file => {
        levels.set(file.name, file.compression === 0 || file.size >= file.originalSize ? 0 : 6);
        return true;
      },
    }, (error, unzipped) => (error ? reject(error) : resolve(unzipped))));
    const manifest = "imsmanifest.xml";
    if (!files[manifest]) throw new Error(`the package has no ${manifest}`);
    files[manifest] = fflate.strToU8(
      teacher.manifestFor(fflate.strFromU8(files[manifest]), task, language));
    levels.set(manifest, 6);
    const entries = {};
    for (const [name, level] of levels) entries[name] = [files[name], { level }];
    return new Promise((resolve, reject) => fflate.zip(entries, {},
      (error, zipped) => (error ? reject(error) : resolve(zipped))));
  },

  // The package's manifest for the task: its identifier and titles the task's, titled in the
  // language chosen for the lab (else this page's), and its one item launching the lab in the
  // task both by the parameters a platform adds to the page's address and by the data it hands
  // the page as cmi.launch_data.
  manifestFor(xml, task, language) {
    const manifest = new DOMParser().parseFromString(xml, "application/xml");
    if (manifest.getElementsByTagName("parsererror").length > 0)
      throw new Error("the package's manifest is not XML");
    const root = manifest.documentElement;
    const namespace = root.namespaceURI;
    const adlcp = "http://www.adlnet.org/xsd/adlcp_rootv1p2";
    root.setAttribute("identifier", `${root.getAttribute("identifier")}.task-${task.code}`);
    const titleLanguage = language || lab.language;
    const title = teacher.format(teacher.texts[titleLanguage].packageTitle,
                                 teacher.labTitles[titleLanguage], task.code);
    for (const element of manifest.getElementsByTagNameNS(namespace, "title"))
      element.textContent = title;
    const item = manifest.getElementsByTagNameNS(namespace, "item")[0];
    const query = teacher.launchQuery(task);
    item.setAttribute("parameters", `?${query}`);
    const data = manifest.createElementNS(adlcp, "adlcp:datafromlms");
    data.textContent = query;
    // Right after the item's title, in the title's indentation.
    const itemTitle = [...item.children].find(child => child.localName === "title");
    const before = itemTitle.previousSibling;
    const indent = before && before.nodeType === Node.TEXT_NODE ? before.textContent : "\n";
    itemTitle.after(manifest.createTextNode(indent), data);
    // The declaration, the comments and the root each on a line of their own, as they came.
    const serializer = new XMLSerializer();
    return ['<?xml version="1.0" encoding="UTF-8"?>',
            ...[...manifest.childNodes].map(node => serializer.serializeToString(node))]
      .join("\n") + "\n";
  },

  // The key: for each student listed, the unknown index and the n21 the lab expects while the
  // known medium's index stands at the start of its scale.
  async showKey() {
    const form = teacher.element("key").querySelector("form");
    const option = form.elements.identity.value === "id" ? "--key-id" : "--key";
    // One student a line; a line of nothing but blanks names no one.
    const students = form.elements.students.value.split(/\r?\n/)
      .filter(line => line.trim() !== "");
    form.elements.students.removeAttribute("aria-invalid");
    await teacher.busy("key", async () => {
      const task = await teacher.readCode("key-result");
      if (!task) return;
      if (students.length === 0) {
        teacher.element("key-table").hidden = true;
        teacher.say("key-result", teacher.text.noStudents, true);
        teacher.markInvalid([form.elements.students]);
        return;
      }
      const rows = [];
      for (const student of students)
        rows.push({ typed: student,
                    reply: await teacher.ask(["--task", task.code, option, student]) });
      teacher.fillKey(task, rows);
    }).catch(error => teacher.failedQuestion("key-result", error));
  },

  fillKey(task, rows) {
    const box = teacher.element("key-table");
    const answered = rows.find(row => row.reply.answer);
    const known = answered ? answered.reply.answer.knownIndex : "";
    const caption = teacher.format(
      task.unknown === "upper" ? teacher.text.keyUpper : teacher.text.keyLower, task.code, known);
    box.querySelector("caption").textContent = caption;
    box.querySelector("th.unknown").textContent = task.unknown === "upper" ? "n1" : "n2";
    const body = box.querySelector("tbody");
    body.replaceChildren();
    for (const { typed, reply } of rows) {
      const row = body.insertRow();
      row.insertCell().textContent = reply.answer ? reply.answer.student : typed;
      if (reply.answer) {
        for (const value of [reply.answer.index, reply.answer.n21]) {
          const cell = row.insertCell();
          cell.className = "number";
          cell.textContent = value;
        }
      } else {
        const cell = row.insertCell();
        cell.colSpan = 2;
        cell.textContent = teacher.refusalText(reply);
      }
    }
    box.hidden = false;
    teacher.say("key-result", caption, false, false);
  },
};

if (typeof module === "object" && module.exports) module.exports = teacher;
