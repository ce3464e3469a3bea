// SPDX-License-Identifier: GPL-3.0-or-later
// Ends a benchmark's program once its window has been painted for the first time, so that the
// program's run time from outside is its start-up until shown.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Queued: the quit comes after the window has finished painting.
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};
