// A slider thumb: a picture that reports presses, moves and releases to the window.
#pragma once

#include "picture_holder.h"

class SliderThumb : public PictureHolder {
    Q_OBJECT

public:
    using PictureHolder::PictureHolder;

signals:
    void mouseDown(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseUp(QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override { emit mouseDown(event); }
    void mouseMoveEvent(QMouseEvent* event) override { emit mouseMove(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { emit mouseUp(event); }
};
