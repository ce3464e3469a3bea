// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does to show a window of the lab's size: the yardsticks that
// bench_startup starts the lab against, started the same way and ending after their first paint.
//     bench_minimal_window           an empty window, which opens no font
//     bench_minimal_window label     the window showing one label in Arial, as the lab's texts
//                                    are: fontconfig's start and the first font lookup included
#include "quit_after_first_paint.h"
#include "shared_values.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(kWindowWidth, kWindowHeight);
    if (argc > 1 && std::strcmp(argv[1], "label") == 0) {
        auto* label = new QLabel(QStringLiteral("Измерение показателя преломления"), &window);
        label->setFont(QFont(QStringLiteral("Arial"), 12));
        label->move(10, 10);
    }
    QuitAfterFirstPaint quitAfterFirstPaint;
    window.installEventFilter(&quitAfterFirstPaint);
    window.show();
    return app.exec();
}
