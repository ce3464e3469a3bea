// One step of drawing on the diagram's surface: the whole surface filled with one colour, a
// picture at its own size, or a solid line with round ends.
#pragma once

#include "ray_diagram.h"

#include <QPoint>
#include <QRect>
#include <QRgb>

struct DrawStep {
    enum class Kind { Fill, Picture, Line };

    Kind kind = Kind::Fill;
    QRgb color = 0;                                // of a fill or a line
    DiagramPicture picture = DiagramPicture::Disk; // of a picture, placed at its own size
    QRect place{};
    QPoint from{}; // of a line, with the pen's width
    QPoint to{};
    int width = 0;

    static DrawStep fill(QRgb color) { return {.kind = Kind::Fill, .color = color}; }
    static DrawStep image(DiagramPicture picture, QRect place) {
        return {.kind = Kind::Picture, .picture = picture, .place = place};
    }
    static DrawStep line(QPoint from, QPoint to, int width, QRgb color) {
        return {.kind = Kind::Line, .color = color, .from = from, .to = to, .width = width};
    }

    friend bool operator==(const DrawStep&, const DrawStep&) = default;
};
