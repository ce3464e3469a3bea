// SPDX-License-Identifier: GPL-3.0-or-later
// The ray diagram: lamp, disk, media and the rays of the case at hand, drawn through a small
// canvas interface so that the drawing can be recorded as well as painted.
#pragma once

#include "experiment/decimal_text.h"
#include "experiment/experiment_state.h"
#include "experiment/rgb.h"

#include <QChar>
#include <QString>

enum class DiagramPicture { Disk, Lamp, UpperBlock, LowerBlock };

class DiagramCanvas {
public:
    virtual ~DiagramCanvas() = default;
    // Pen width 1, black brush, the whole surface filled with the brush.
    virtual void clear() = 0;
    virtual void setPenColor(Rgb color) = 0;
    virtual void setPenWidth(int width) = 0;
    // The picture at its own size with its top-left corner at (x, y), opaque.
    virtual void drawPicture(DiagramPicture picture, int x, int y) = 0;
    virtual void moveTo(int x, int y) = 0;
    // A solid line from the pen's position to (x, y), which becomes the pen's position.
    virtual void lineTo(int x, int y) = 0;
};

// What the diagram reads from the window's controls.
struct DiagramControls {
    bool leftSelected = true;   // RB1
    bool rightSelected = false; // RB2
    QString angleText;          // Ed_ugol
    QString n1Text;             // Ed_n1
    QString n2Text;             // Ed_n2
    int surfaceWidth = 535;
    QChar decimalSign = kDecimalComma; // of the three texts
};

// Redraws the whole diagram and sets xl, yl, xl_img, yl_img, n1, n2 and n21. Draws as it goes:
// an error (a ProgramError) stops it with what was drawn and set so far left in place.
void drawRayDiagram(DiagramCanvas& canvas, ExperimentState& state, const DiagramControls& controls);
