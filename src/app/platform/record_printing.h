// SPDX-License-Identifier: GPL-3.0-or-later
// A task's record on paper, or in a PDF file: the desktop's printing, with Qt's print support,
// which a web page's Qt does not have (the page prints its own record). The module of the
// record's printer (record_printer.h) is built of it.
#pragma once

class QPrinter;
class QTextDocument;
class QWidget;

// A printer for the record: A4 in portrait, margins of 15 mm, the record's title as the name of
// the print job and of the PDF document.
void setUpRecordPrinter(QPrinter& printer, const QTextDocument& record);

// The record on as many pages as it takes, at the printer's page size.
void printRecordOn(const QTextDocument& record, QPrinter& printer);

// Asks where to print the record, a printer or a PDF file, in the platform's dialog over
// `window`, and prints it there unless the student cancels.
void printRecordWithDialog(const QTextDocument& record, QWidget* window);
