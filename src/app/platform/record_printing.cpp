// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/record_printing.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

void setUpRecordPrinter(QPrinter& printer, const QTextDocument& record) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    const QString title = record.metaInformation(QTextDocument::DocumentTitle);
    printer.setDocName(title);
    printer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
    printer.setCreator(title);
}

void printRecordOn(const QTextDocument& record, QPrinter& printer) { record.print(&printer); }

void printRecordWithDialog(const QTextDocument& record, QWidget* window) {
    QPrinter printer(QPrinter::HighResolution);
    setUpRecordPrinter(printer, record);
    QPrintDialog dialog(&printer, window);
    if (dialog.exec() == QDialog::Accepted)
        printRecordOn(record, printer);
}
