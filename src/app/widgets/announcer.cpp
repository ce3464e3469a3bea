// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/announcer.h"

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    hide();
}

void Announcer::announce(const QString& message) {
    setAccessibleName(message);
    // Hidden and shown again, so that the same message twice is heard twice.
    hide();
    show();
}
