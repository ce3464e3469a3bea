// SPDX-License-Identifier: GPL-3.0-or-later
// The module that prints a task's record, loaded by the desktop's host when the student prints.
#include "app/platform/record_printer.h"
#include "app/platform/record_printing.h"

#include <QObject>

class DesktopRecordPrinter : public QObject, public RecordPrinter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LAB_RECORD_PRINTER_IID)
    Q_INTERFACES(RecordPrinter)

public:
    void printWithDialog(const QTextDocument& record, QWidget* window) override {
        printRecordWithDialog(record, window);
    }
};

#include "record_printer_module.moc"
