// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does to show a window of the lab's size: the yardstick that
// bench_startup starts the lab against, started the same way and ending after its first paint.
#include "quit_after_first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(992, 669);
    QuitAfterFirstPaint quitAfterFirstPaint;
    window.installEventFilter(&quitAfterFirstPaint);
    window.show();
    return app.exec();
}
