// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"
#include "app/mainUnit.h"
#include "app/screen_fit.h"
#include "shell/command_line.h"

#include <QApplication>
#include <QLocale>
#include <vector>

#ifdef Q_OS_WASM
#include <emscripten/val.h>
#include <string>
#endif

int main(int argc, char* argv[]) {
    // The window speaks the language the command line names, else the first of the user's
    // interface languages that the lab speaks (LANGUAGE and LANG on Linux, the display language
    // on Windows), else Russian.
    const CommandLineReply reply =
        readCommandLine(commandLineArguments(argc, argv), QLocale::system().uiLanguages());
    if (const std::optional<int> exitCode = printCommandLineReply(reply))
        return *exitCode;
    // Qt takes its own options out of the arguments it is given: a second start gets a copy.
    const std::vector<char*> arguments(argv, argv + argc + 1);
    for (bool scaled = false;; scaled = true) {
        int count = argc;
        std::vector<char*> startArguments = arguments;
        QApplication app(count, startArguments.data());
        restoreUserScaleFactor();
        setUpApplication(reply.language);
#ifdef Q_OS_WASM
        // A page cannot close its browser tab: when the window closes, the lab has ended and the
        // page, told by the event "labfinished", says so.
        QObject::connect(&app, &QGuiApplication::lastWindowClosed, [] {
            const emscripten::val finished =
                emscripten::val::global("Event").new_(std::string("labfinished"));
            emscripten::val::global("window").call<bool>("dispatchEvent", finished);
        });
#endif
        TForm1 form;
        if (!scaled && scaleApplicationToFit(form))
            continue;
        const auto fittingFrame = showFitted(form);
        return app.exec();
    }
}
