// A frame of a page or a group of controls. It paints its border only when a repaint reaches
// the border: a control moving or changing inside costs no drawing of the frame's style.
#pragma once

#include <QFrame>
#include <QPaintEvent>

class BorderFrame : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!contentsRect().contains(event->rect()))
            QFrame::paintEvent(event);
    }
};
