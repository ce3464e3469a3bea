// SPDX-License-Identifier: GPL-3.0-or-later
// A diagram canvas that writes down what it is asked to draw, with the pen in force for each
// line, so that tests can state a redraw exactly.
#pragma once

#include "experiment/ray_diagram.h"

#include <QList>
#include <QString>

struct DrawnLine {
    int x1, y1, x2, y2;
    Rgb color;
    int width;
    friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
};

struct DrawnPicture {
    DiagramPicture picture;
    int x, y;
    friend bool operator==(const DrawnPicture&, const DrawnPicture&) = default;
};

class RecordingCanvas : public DiagramCanvas {
public:
    int clears = 0;
    QList<DrawnPicture> pictures;
    QList<DrawnLine> lines;
    Rgb penColor{-1, -1, -1};
    int penWidth = -1;

    void clear() override {
        ++clears;
        penWidth = 1;
    }
    void setPenColor(Rgb color) override { penColor = color; }
    void setPenWidth(int width) override { penWidth = width; }
    void drawPicture(DiagramPicture picture, int x, int y) override {
        pictures.append({picture, x, y});
    }
    void moveTo(int x, int y) override {
        m_x = x;
        m_y = y;
    }
    void lineTo(int x, int y) override {
        lines.append({m_x, m_y, x, y, penColor, penWidth});
        m_x = x;
        m_y = y;
    }

private:
    int m_x = 0;
    int m_y = 0;
};

inline char* toString(const Rgb& c) {
    return qstrdup(QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b).toLatin1());
}

inline QString lineText(const DrawnLine& l) {
    return QStringLiteral("(%1, %2)-(%3, %4) rgb(%5, %6, %7) width %8")
        .arg(l.x1)
        .arg(l.y1)
        .arg(l.x2)
        .arg(l.y2)
        .arg(l.color.r)
        .arg(l.color.g)
        .arg(l.color.b)
        .arg(l.width);
}

inline char* toString(const DrawnLine& l) { return qstrdup(lineText(l).toLatin1()); }
