// SPDX-License-Identifier: GPL-3.0-or-later
// The printing of a task's record on the desktop, in a module of its own that the program loads
// only when the student prints: Qt's print support, which the printing needs, is then no part of
// the lab's start-up. The module is the file LAB_RECORD_PRINTER_NAME, beside the program (in the
// build and on Windows) or in the lab's own library folder (installed on Linux).
#pragma once

#include <QString>
#include <QStringList>
#include <QtPlugin>

class QTextDocument;
class QWidget;

class RecordPrinter {
public:
    virtual ~RecordPrinter() = default;
    // Asks where to print the record, a printer or a PDF file, in the platform's dialog over
    // `window`, and prints it there unless the student cancels.
    virtual void printWithDialog(const QTextDocument& record, QWidget* window) = 0;
};

#define LAB_RECORD_PRINTER_IID "org.refractionlab.RecordPrinter/1.0"
Q_DECLARE_INTERFACE(RecordPrinter, LAB_RECORD_PRINTER_IID)

// The module's file in the first of the folders that holds it; empty where none does.
QString recordPrinterFile(const QStringList& folders);

// The folders the program looks for the module in.
QStringList recordPrinterFolders();

// The printer of the module in the file, loaded on the first call and kept; nullptr where the
// file does not load or holds no printer.
RecordPrinter* loadRecordPrinter(const QString& file);
