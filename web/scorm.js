// SPDX-License-Identifier: GPL-3.0-or-later
// Reports the student's work to a learning platform that opened the page as a SCORM 1.2 package,
// in a frame or in a window of its own, with its runtime's API object in a frame above the page
// or in the window that opened it. Each check of the answer becomes an interaction; the best
// check gives the score, and once a check was right the attempt stays passed. The work is kept in
// the attempt's suspend data, from which a reopened attempt starts. Where the platform records
// nothing (an attempt opened for review or without credit, a session it has ended), the page
// says so below the window. Without such an API the page is as it always was. Nothing is sent
// anywhere but to that API, and nothing it answers stops the lab: its errors are written to the
// console. Values are in SCORM's own formats: decimals with a point, times as HH:MM:SS.
"use strict";
lab.scorm = {
  api: null,
  // When the session began, the number of the next interaction, the status last set, the best
  // score of the attempt (null before its first), whether the platform counts this attempt's
  // checks, and whether the session has ended.
  began: 0,
  nextInteraction: 0,
  status: "",
  best: null,
  counts: true,
  ended: true,
  // The work the attempt kept, as JSON, for the program to show again.
  kept: null,
  // The work's members in a check's record, which the suspend data keeps.
  workKeys: ["side", "angle", "n1", "n2", "alpha", "beta", "sinAlpha", "sinBeta", "n21"],
  // SCORM 1.2 keeps at most this many characters of suspend data.
  suspendDataLength: 4096,

  // The runtime's API object, looked for as the ADL's SCORM 1.2 runtime describes: in this
  // window or one of its parents up to the top, else in the window that opened the top one or
  // one of that one's parents (a platform's window that opened the page's, which holds it in a
  // frame). A window of another origin cannot be looked into, and is passed over.
  findApi() {
    const lookUp = start => {
      for (let win = start, depth = 0; win && depth < 20; win = win.parent, ++depth) {
        try {
          const api = win.API;
          if (api && typeof api.LMSInitialize === "function") return api;
        } catch (error) {
          // Another origin's window.
        }
        if (win.parent === win) break;
      }
      return null;
    };
    const openers = [];
    for (const win of [window.top, window]) {
      try {
        if (win.opener && !openers.includes(win.opener)) openers.push(win.opener);
      } catch (error) {
        // An opener of another origin.
      }
    }
    for (const win of [window, ...openers]) {
      const api = lookUp(win);
      if (api) return api;
    }
    return null;
  },

  // Calls the API: its answer and the runtime's error code ("0" for none), or null and the
  // exception where the call threw.
  attempt(name, ...args) {
    const api = lab.scorm.api;
    let result;
    try {
      result = String(api[name](...args));
    } catch (error) {
      return { result: null, code: String(error) };
    }
    let code = "0";
    try {
      code = String(api.LMSGetLastError());
    } catch (error) {
      code = String(error);
    }
    return { result, code: code === "" ? "0" : code };
  },
  // Calls the API; on failure writes the call and the runtime's error to the console and answers
  // null. An LMSGetValue answers its value, every other call "true".
  call(name, ...args) {
    const { result, code } = lab.scorm.attempt(name, ...args);
    if (result !== null && (name === "LMSGetValue" || result === "true") && code === "0")
      return result;
    console.error(`SCORM ${lab.scorm.shown(name, args)} answered ${JSON.stringify(result)}: ` +
      lab.scorm.errorText(code));
    return null;
  },
  shown(name, args) {
    return `${name}(${args.map(arg => JSON.stringify(String(arg)).slice(0, 120)).join(", ")})`;
  },
  errorText(code) {
    let text = "";
    try {
      text = String(lab.scorm.api.LMSGetErrorString(code));
    } catch (error) {
      text = "";
    }
    return `error ${code} ${text}`;
  },
  get(element) {
    return lab.scorm.call("LMSGetValue", element);
  },
  set(element, value) {
    return lab.scorm.call("LMSSetValue", element, String(value));
  },

  // A decimal text of the window with a point for SCORM, whatever the window's decimal sign.
  decimal(text) {
    return String(text).replace(",", ".");
  },
  twoDigits(number) {
    return String(number).padStart(2, "0");
  },
  // The time of day of a moment, HH:MM:SS, on the student's clock.
  clockTime(moment) {
    const { twoDigits } = lab.scorm;
    return `${twoDigits(moment.getHours())}:${twoDigits(moment.getMinutes())}:` +
      twoDigits(moment.getSeconds());
  },
  // The time since the session began, HH:MM:SS (at most 9999 hours).
  sessionTime() {
    const { twoDigits } = lab.scorm;
    const seconds = Math.max(0, Math.floor((Date.now() - lab.scorm.began) / 1000));
    const hours = Math.min(9999, Math.floor(seconds / 3600));
    return `${twoDigits(hours)}:${twoDigits(Math.floor(seconds / 60) % 60)}:` +
      twoDigits(seconds % 60);
  },

  // Where the page has a platform, opens the session before the program starts, and again when
  // the browser brings the page back from its back/forward cache, whose leaving ended it.
  start() {
    const scorm = lab.scorm;
    scorm.api = scorm.findApi();
    if (!scorm.api) return;
    scorm.open();
    window.addEventListener("labchecked", event => scorm.checked(event.detail));
    window.addEventListener("labfinished", () => scorm.end());
    window.addEventListener("pagehide", () => scorm.end());
    window.addEventListener("pageshow", event => {
      if (event.persisted && scorm.ended) scorm.open();
    });
  },

  // Begins a session and reads what the attempt holds. A platform may take no new session after
  // one ended (scorm-again does not; Moodle's runtime does), as after "Закрыть" and a reload:
  // then nothing more is sent to it, and the page says so.
  open() {
    const scorm = lab.scorm;
    const initialized = scorm.attempt("LMSInitialize", "");
    if (initialized.result !== "true" || initialized.code !== "0") {
      console.warn(`SCORM: the platform takes no new session (LMSInitialize answered ` +
        `${JSON.stringify(initialized.result)}: ${scorm.errorText(initialized.code)}), so ` +
        "checks are not recorded");
      scorm.ended = true;
      scorm.tell("sessionEnded");
      return;
    }
    scorm.ended = false;
    scorm.began = Date.now();
    // An attempt reopened for review, or without credit, counts none of its checks.
    scorm.counts = scorm.get("cmi.core.lesson_mode") !== "review" &&
      scorm.get("cmi.core.credit") !== "no-credit";
    scorm.tell(scorm.counts ? null : "notRecorded");
    scorm.status = scorm.get("cmi.core.lesson_status") || "";
    const raw = Number.parseFloat(scorm.get("cmi.core.score.raw"));
    scorm.best = Number.isFinite(raw) ? raw : null;
    // A result of an earlier session stands until the next check.
    if (scorm.counts && !["passed", "failed", "completed", "incomplete"].includes(scorm.status)) {
      scorm.status = "incomplete";
      scorm.set("cmi.core.lesson_status", scorm.status);
    }
    const count = Number.parseInt(scorm.get("cmi.interactions._count"), 10);
    scorm.nextInteraction = Number.isInteger(count) && count > 0 ? count : 0;
    const kept = scorm.get("cmi.suspend_data");
    try {
      const work = kept ? JSON.parse(kept) : null;
      if (work && typeof work === "object" && !Array.isArray(work)) scorm.kept = kept;
    } catch (error) {
      console.warn(`SCORM: the attempt's suspend data is not the lab's: ${error}`);
    }
    scorm.call("LMSCommit", "");
  },

  // Shows the page's text `key` in the note below the window, or no note for null. The note is
  // a live region, so that a screen reader says it too.
  tell(key) {
    let note = document.getElementById("platform-note");
    if (!key) {
      if (note) {
        note.remove();
        lab.footBarChanged();
      }
      return;
    }
    if (!note) {
      note = document.createElement("p");
      note.id = "platform-note";
      note.className = "note";
      note.setAttribute("role", "status");
      lab.footBar().prepend(note);
    }
    // Written once the region is in the page, where a screen reader hears what changes in it.
    requestAnimationFrame(() => {
      note.textContent = lab.text[key];
      lab.footBarChanged();
    });
  },

  // The program's arguments that hand it the kept work.
  resumeArguments() {
    return lab.scorm.kept ? ["--resume", lab.scorm.kept] : [];
  },

  // A check of the answer: its interaction, the attempt's result and the work to resume from.
  checked(record) {
    const scorm = lab.scorm;
    if (!scorm.api || scorm.ended || !scorm.counts) return;
    scorm.reportInteraction(record);
    scorm.reportScore(record.right ? 100 : 0);
    scorm.keepWork(record);
    scorm.set("cmi.core.session_time", scorm.sessionTime());
    scorm.call("LMSCommit", "");
  },

  // The check as the attempt's next interaction: what the student answered, the right answer,
  // whether they were the same and when.
  reportInteraction(record) {
    const scorm = lab.scorm;
    const interaction = `cmi.interactions.${scorm.nextInteraction}.`;
    scorm.nextInteraction += 1;
    scorm.set(interaction + "id", `check${scorm.nextInteraction}`);
    scorm.set(interaction + "type", "numeric");
    scorm.set(interaction + "student_response", scorm.decimal(record.n21));
    scorm.set(interaction + "correct_responses.0.pattern", scorm.decimal(record.expected));
    scorm.set(interaction + "result", record.right ? "correct" : "wrong");
    scorm.set(interaction + "time", scorm.clockTime(new Date(record.time)));
  },

  // A check's score, of 100: the attempt's score is the best of its checks, and an attempt once
  // passed stays passed, so that a later wrong check takes nothing from a right one.
  reportScore(score) {
    const scorm = lab.scorm;
    scorm.best = Math.max(scorm.best ?? 0, score);
    scorm.set("cmi.core.score.min", "0");
    scorm.set("cmi.core.score.max", "100");
    scorm.set("cmi.core.score.raw", String(scorm.best));
    scorm.status = scorm.status === "passed" || scorm.best >= 100 ? "passed" : "failed";
    scorm.set("cmi.core.lesson_status", scorm.status);
  },

  // The work of the check, for a reopened attempt to start from. Work too long to keep leaves
  // none: a reopened attempt starts afresh rather than with the work of an earlier check.
  keepWork(record) {
    const scorm = lab.scorm;
    const work = {};
    for (const key of scorm.workKeys) work[key] = String(record[key] ?? "");
    const kept = JSON.stringify(work);
    if (kept.length <= scorm.suspendDataLength) {
      scorm.set("cmi.suspend_data", kept);
    } else {
      console.error(`SCORM: the work takes ${kept.length} characters, more than the ` +
        `${scorm.suspendDataLength} the platform keeps: a reopened attempt starts afresh`);
      scorm.set("cmi.suspend_data", "");
    }
  },

  // Ends the session once: when the lab ends, or when the page is left without ending it. Work
  // not yet checked is suspended, for the attempt to be resumed; an attempt that counts nothing
  // is left as it was.
  end() {
    const scorm = lab.scorm;
    if (!scorm.api || scorm.ended) return;
    scorm.ended = true;
    if (scorm.counts) {
      scorm.set("cmi.core.session_time", scorm.sessionTime());
      if (scorm.status === "incomplete") scorm.set("cmi.core.exit", "suspend");
    }
    scorm.call("LMSFinish", "");
  },
};

lab.scorm.start();
