// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/page_host.h"
#include "app/startup/application_setup.h"
#include "app/startup/screen_fit.h"
#include "app/window/mainUnit.h"
#include "shell/command_line.h"

#include <QApplication>
#include <QLocale>
#include <vector>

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
        TForm1 form;
        if (!scaled && scaleApplicationToFit(form))
            continue;
        connectToPageHost(form, pageHost());
        const auto fittingFrame = showFitted(form);
        pageHost().showWindowsToScreenReaders();
        return app.exec();
    }
}
