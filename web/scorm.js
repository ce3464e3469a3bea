// SPDX-License-Identifier: GPL-3.0-or-later
// Reports the student's work to a learning platform that opened the page as a SCORM 1.2 package,
// in a frame or in a window of its own, with its runtime's API object in a frame above the page
// or in the window that opened it. Each check of the answer becomes an interaction, the last one
// gives the score and passed or failed, and the work is kept in the attempt's suspend data, from
// which a reopened attempt starts. Without such an API the page is as it always was. Nothing is
// sent anywhere but to that API, and nothing it answers stops the lab: its errors are written to
// the console. Values are in SCORM's own formats: decimals with a point, times as HH:MM:SS.
"use strict";
lab.scorm = {
  api: null,
  // When the session began, the number of the next interaction, the status last set, and
  // whether the session has ended.
  began: 0,
  nextInteraction: 0,
  status: "",
  ended: false,
  // The work the attempt kept, as JSON, for the program to show again.
  kept: null,
  // The work's members in a check's record, which the suspend data keeps.
  workKeys: ["side", "angle", "n1", "n2", "alpha", "beta", "sinAlpha", "sinBeta", "n21"],
  // SCORM 1.2 keeps at most this many characters of suspend data.
  suspendDataLength: 4096,

  // The runtime's API object: in this window or one of its parents up to the top, else in the
  // window that opened it or one of that one's parents. A window of another origin cannot be
  // looked into, and is passed over.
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
    let opener = null;
    try {
      opener = window.opener;
    } catch (error) {
      opener = null;
    }
    return lookUp(window) || lookUp(opener);
  },

  // Calls the API; on failure writes the call and the runtime's error to the console and answers
  // null. An LMSGetValue answers its value, every other call "true".
  call(name, ...args) {
    const api = lab.scorm.api;
    const shown = () => `${name}(${args.map(arg => JSON.stringify(String(arg)).slice(0, 120))
      .join(", ")})`;
    let result;
    try {
      result = String(api[name](...args));
    } catch (error) {
      console.error(`SCORM ${shown()}: ${error}`);
      return null;
    }
    let code = "0";
    try {
      code = String(api.LMSGetLastError());
    } catch (error) {
      code = String(error);
    }
    if ((name === "LMSGetValue" || result === "true") && (code === "0" || code === "")) return result;
    let text = "";
    try {
      text = String(api.LMSGetErrorString(code));
    } catch (error) {
      text = "";
    }
    console.error(`SCORM ${shown()} answered ${JSON.stringify(result)}: error ${code} ${text}`);
    return null;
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

  // Opens the session where the page has a platform, before the program starts.
  start() {
    const scorm = lab.scorm;
    scorm.api = scorm.findApi();
    if (!scorm.api) return;
    if (scorm.call("LMSInitialize", "") === null) {
      scorm.api = null;
      return;
    }
    scorm.began = Date.now();
    scorm.status = scorm.get("cmi.core.lesson_status") || "";
    // A result of an earlier session stands until the next check.
    if (!["passed", "failed", "completed", "incomplete"].includes(scorm.status)) {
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
    window.addEventListener("labchecked", event => scorm.checked(event.detail));
    window.addEventListener("labfinished", () => scorm.end());
    window.addEventListener("pagehide", () => scorm.end());
  },

  // The program's arguments that hand it the kept work.
  resumeArguments() {
    return lab.scorm.kept ? ["--resume", lab.scorm.kept] : [];
  },

  checked(record) {
    const scorm = lab.scorm;
    if (!scorm.api || scorm.ended) return;
    const interaction = `cmi.interactions.${scorm.nextInteraction}.`;
    scorm.nextInteraction += 1;
    scorm.set(interaction + "id", `check${scorm.nextInteraction}`);
    scorm.set(interaction + "type", "numeric");
    scorm.set(interaction + "student_response", scorm.decimal(record.n21));
    scorm.set(interaction + "correct_responses.0.pattern", scorm.decimal(record.expected));
    scorm.set(interaction + "result", record.right ? "correct" : "wrong");
    scorm.set(interaction + "time", scorm.clockTime(new Date(record.time)));
    scorm.set("cmi.core.score.min", "0");
    scorm.set("cmi.core.score.max", "100");
    scorm.set("cmi.core.score.raw", record.right ? "100" : "0");
    scorm.status = record.right ? "passed" : "failed";
    scorm.set("cmi.core.lesson_status", scorm.status);
    const work = {};
    for (const key of scorm.workKeys) work[key] = String(record[key] ?? "");
    // Work too long to keep leaves none: a reopened attempt starts afresh rather than with the
    // work of an earlier check.
    const kept = JSON.stringify(work);
    if (kept.length <= scorm.suspendDataLength) {
      scorm.set("cmi.suspend_data", kept);
    } else {
      console.error(`SCORM: the work takes ${kept.length} characters, more than the ` +
        `${scorm.suspendDataLength} the platform keeps: a reopened attempt starts afresh`);
      scorm.set("cmi.suspend_data", "");
    }
    scorm.set("cmi.core.session_time", scorm.sessionTime());
    scorm.call("LMSCommit", "");
  },

  // Ends the session once: when the lab ends, or when the page is left without ending it. Work
  // not yet checked is suspended, for the attempt to be resumed.
  end() {
    const scorm = lab.scorm;
    if (!scorm.api || scorm.ended) return;
    scorm.ended = true;
    scorm.set("cmi.core.session_time", scorm.sessionTime());
    if (scorm.status === "incomplete") scorm.set("cmi.core.exit", "suspend");
    scorm.call("LMSFinish", "");
  },
};

lab.scorm.start();
