// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"
#include "app/mainUnit.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setUpApplication();
    TForm1 form;
    form.show();
    return app.exec();
}
