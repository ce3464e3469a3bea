// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/record_printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

QString recordPrinterFile(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString file = QDir(folder).filePath(QStringLiteral(LAB_RECORD_PRINTER_NAME));
        if (QFileInfo::exists(file))
            return QDir::cleanPath(file);
    }
    return QString();
}

QStringList recordPrinterFolders() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder,
            QDir(programFolder).filePath(QStringLiteral(LAB_RECORD_PRINTER_INSTALLED_FOLDER))};
}

RecordPrinter* loadRecordPrinter(const QString& file) {
    // Qt keeps a loaded plugin's instance until the program ends.
    QPluginLoader loader(file);
    return qobject_cast<RecordPrinter*>(loader.instance());
}
