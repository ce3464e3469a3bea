// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"
#include "app/mainUnit.h"

#include <QApplication>

#ifdef Q_OS_WASM
#include <emscripten/val.h>
#include <string>
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setUpApplication();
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
    form.show();
    return app.exec();
}
