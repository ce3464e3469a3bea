// SPDX-License-Identifier: GPL-3.0-or-later
// One empty window of the lab's size, built with the same Qt as the lab's page.
#include "shared_values.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(kWindowWidth, kWindowHeight);
    window.show();
    return app.exec();
}
