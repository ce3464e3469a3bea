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

// n21 as the diagram derives it from the indices: their quotient in the extended format, written
// with two decimals and read back, so that it is the value shown as the answer.
double shownRatio(double n1, double n2);

// The rays the diagram draws for an angle of incidence in degrees, as Ed_ugol reads, and n21.
enum class RayCase {
    None,            // an angle below 0 or above 90 (typed): no ray
    AlongTheNormal,  // 0: the ray goes straight on
    Grazing,         // 90: the ray runs along the boundary
    IntoDenser,      // n21 > 1: reflected and refracted rays
    Straight,        // n21 = 1: the ray goes on unbent
    IntoLessDense,   // n21 < 1 below the limiting angle: refracted and reflected rays
    LimitingAngle,   // n21 < 1 at the limiting angle, in whole degrees: along the boundary
    TotalReflection, // n21 < 1 beyond it: the reflected ray alone
};

// The case for the angle and n21. With n21 below -1 (a typed negative index) the limiting angle
// has no arcsine: invalid operation.
RayCase rayCase(Extended ugol, double n21);

// The angle of refraction in radians for the angle of incidence alfa in radians and n21: the
// arcsine of sin alfa / n21, which fails (invalid operation) where there is no refracted ray.
Extended refractionAngle(double alfa, double n21);

// Redraws the whole diagram and sets xl, yl, xl_img, yl_img, n1, n2 and n21. Draws as it goes:
// an error (a ProgramError) stops it with what was drawn and set so far left in place.
void drawRayDiagram(DiagramCanvas& canvas, ExperimentState& state, const DiagramControls& controls);
