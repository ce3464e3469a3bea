// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/mainUnit.h"
#include "app/screen_fit.h"

#include <QApplication>
#include <vector>

int main(int argc, char* argv[]) {
    if (answerInformationRequest(argc, argv))
        return 0;
    // Qt takes its own options out of the arguments it is given: a second start gets a copy.
    const std::vector<char*> arguments(argv, argv + argc + 1);
    for (bool scaled = false;; scaled = true) {
        int count = argc;
        std::vector<char*> startArguments = arguments;
        QApplication app(count, startArguments.data());
        restoreUserScaleFactor();
        setUpApplication();
        TForm1 form;
        if (!scaled && scaleApplicationToFit(form))
            continue;
        const auto scrollingFrame = showFitted(form);
        return app.exec();
    }
}
