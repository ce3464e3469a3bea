// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's start-up exactly as its own main() does it, ending after the window's first paint:
// what bench_startup times.
#include "app/platform/page_host.h"
#include "app/startup/application_setup.h"
#include "app/window/mainUnit.h"
#include "quit_after_first_paint.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setUpApplication();
    TForm1 form;
    connectToPageHost(form, pageHost());
    QuitAfterFirstPaint quitAfterFirstPaint;
    form.installEventFilter(&quitAfterFirstPaint);
    form.show();
    return app.exec();
}
