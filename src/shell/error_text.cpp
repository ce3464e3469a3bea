// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/error_text.h"

#include <QFileInfo>

QString applicationTitle(const QString& programPath) {
    QString name = QFileInfo(programPath).fileName();
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

QString wrappableText(const QString& message) {
    constexpr qsizetype kLongestWholeRun = 40;
    constexpr QChar kZeroWidthSpace(0x200B);
    QString wrappable;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= message.size(); ++i) {
        if (i < message.size() && !message.at(i).isSpace())
            continue;
        const QStringView run = QStringView(message).sliced(runStart, i - runStart);
        if (run.size() <= kLongestWholeRun) {
            wrappable += run;
        } else {
            for (qsizetype k = 0; k < run.size(); ++k) {
                wrappable += run.at(k);
                if (!run.at(k).isHighSurrogate() && k + 1 < run.size())
                    wrappable += kZeroWidthSpace;
            }
        }
        if (i < message.size())
            wrappable += message.at(i);
        runStart = i + 1;
    }
    return wrappable;
}
