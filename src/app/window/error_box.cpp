// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/error_box.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {

// What the box needs besides its text, in logical pixels: the title bar and frame the desktop
// adds (guessed generously: they are not known before the box is shown), the margins, and the
// row of the button.
constexpr int kHeightBesideText = 140;

// The window the box belongs to: the owner's own, or, where the owner's window is drawn inside a
// view that shrinks it, that view's. The box is then a window of the desktop, modal and at its
// full size, not one drawn into the view.
QWidget* boxParent(QWidget* owner) {
    if (owner == nullptr)
        return nullptr;
    const QGraphicsProxyWidget* proxy = owner->window()->graphicsProxyWidget();
    if (proxy == nullptr || proxy->scene() == nullptr || proxy->scene()->views().isEmpty())
        return owner;
    return proxy->scene()->views().constFirst()->window();
}

} // namespace

ErrorBox::ErrorBox(const QString& caption, const QString& text, QWidget* owner)
    : QMessageBox(QMessageBox::Critical, caption, QString(), QMessageBox::Ok, boxParent(owner)) {
    setTextFormat(Qt::PlainText);
    setText(text);

    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(layout());
    const QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
    if (label == nullptr || grid == nullptr || screen == nullptr)
        return;
    // The width the box gives a wrapped text, as Qt's message box chooses it.
    const QSize available = screen->availableGeometry().size();
    const int textWidth = std::min(available.width() / 2, 500);
    const int roomForText = std::max(available.height() - kHeightBesideText, 0);
    label->setWordWrap(true);
    if (label->heightForWidth(textWidth) <= roomForText)
        return;

    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    grid->removeWidget(label);
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->setWidget(label);
    // One pixel wider than the width from which the message box wraps its text, so that it does.
    scroller->setMinimumWidth(textWidth + 1 + scroller->verticalScrollBar()->sizeHint().width());
    scroller->setMinimumHeight(roomForText);
    scroller->setMaximumHeight(roomForText);
    grid->addWidget(scroller, row, column, rowSpan, columnSpan);
}
