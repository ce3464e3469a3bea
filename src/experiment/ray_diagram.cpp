// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/ray_diagram.h"

#include "experiment/decimal_text.h"
#include "experiment/diagram_geometry.h"
#include "experiment/extended.h"

using namespace ext::literals;

namespace {

constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kGrey{128, 128, 128};
constexpr int kRayWidth = 3;
constexpr int kBoundaryWidth = 3;
constexpr int kNormalWidth = 1;
constexpr int kNormalLength = 70;
// Longer than the way from the point of incidence to any corner: such rays leave the surface.
constexpr int kRayLength = 600;
using diagram::kBlockFlatRow;
using diagram::kBlockHalfWidth;
using diagram::kDiskLeft;
using diagram::kDiskTop;
// The lamp picture is drawn one row above the lamp's centre.
constexpr int kLampPictureLeft = diagram::kLampCentre;
constexpr int kLampPictureTop = diagram::kLampCentre + 1;

struct Point {
    int x;
    int y;
};

Rgb dimmedYellow(int v) { return {v, v, 0}; }

class RayPainter {
public:
    RayPainter(DiagramCanvas& canvas, const ExperimentState& state, int side)
        : m_canvas(canvas), m_state(state), m_side(side), m_sinAlfa(ext::sin(Extended(state.alfa))),
          m_cosAlfa(ext::cos(Extended(state.alfa))) {}

    void setPen(Rgb color) {
        m_canvas.setPenWidth(kRayWidth);
        m_canvas.setPenColor(color);
    }
    void setColor(Rgb color) { m_canvas.setPenColor(color); }

    void toLamp() {
        ray([&] { return Point{m_state.xl, m_state.yl}; });
    }
    void toStraightOn() {
        ray([&] { return Point{m_state.x0, m_state.y0 + kRayLength}; });
    }
    void alongBoundary() {
        ray([&] { return Point{m_state.x0 - m_side * kRayLength, m_state.y0}; });
    }
    void toReflected() {
        ray([&] {
            return Point{m_state.x0 - m_side * checked::roundToInt(kRayLength * m_sinAlfa),
                         m_state.y0 - checked::roundToInt(kRayLength * m_cosAlfa)};
        });
    }
    // The angle of refraction is worked out afresh for each refracted ray; the pen is already
    // at the point of incidence when it fails.
    void toRefracted() {
        ray([&] {
            const Extended beta = refractionAngle(m_state.alfa, m_state.n21);
            return Point{m_state.x0 - m_side * checked::roundToInt(kRayLength * ext::sin(beta)),
                         m_state.y0 + checked::roundToInt(kRayLength * ext::cos(beta))};
        });
    }

private:
    template <typename EndPoint> void ray(EndPoint end) {
        m_canvas.moveTo(m_state.x0, m_state.y0);
        const Point p = end();
        m_canvas.lineTo(p.x, p.y);
    }

    DiagramCanvas& m_canvas;
    const ExperimentState& m_state;
    int m_side;
    Extended m_sinAlfa;
    Extended m_cosAlfa;
};

void drawMedium(DiagramCanvas& canvas, const ExperimentState& s, int surfaceWidth,
                DiagramPicture block, int blockTop, int normalFrom, int normalTo) {
    canvas.setPenColor(kGrey);
    canvas.setPenWidth(kBoundaryWidth);
    canvas.moveTo(0, s.y0);
    canvas.lineTo(surfaceWidth, s.y0);
    canvas.drawPicture(block, s.x0 - kBlockHalfWidth, blockTop);
    canvas.setPenWidth(kNormalWidth);
    canvas.moveTo(s.x0, normalFrom);
    canvas.lineTo(s.x0, normalTo);
}

} // namespace

double shownRatio(double n1, double n2) {
    // The quotient itself stays extended, which decides the ties.
    return checked::toDouble(ParseDecimal(FormatDecimal(checked::divide(n2, n1), 2)));
}

RayCase rayCase(Extended ugol, double n21) {
    if (ugol == 0)
        return RayCase::AlongTheNormal;
    if (ugol == 90)
        return RayCase::Grazing;
    if (ugol < 0 || ugol > 90)
        return RayCase::None;
    if (n21 > 1)
        return RayCase::IntoDenser;
    if (n21 == 1)
        return RayCase::Straight;
    // The limiting angle in whole degrees: the angle counts as limiting when it rounds to it.
    const int alfa_pr = checked::roundToInt(checked::arcsin(n21) * 180 / ext::kPi);
    const int ugol_r = checked::roundToInt(ugol);
    if (ugol_r == alfa_pr)
        return RayCase::LimitingAngle;
    return ugol_r < alfa_pr ? RayCase::IntoLessDense : RayCase::TotalReflection;
}

Extended refractionAngle(double alfa, double n21) {
    return checked::arcsin(checked::divide(ext::sin(Extended(alfa)), n21));
}

void drawRayDiagram(DiagramCanvas& canvas, ExperimentState& s, const DiagramControls& controls) {
    canvas.clear();

    const int side = controls.rightSelected ? +1 : -1;

    const Extended alfa = s.alfa;
    s.xl = s.x0 + side * checked::roundToInt(s.R * ext::sin(alfa));
    s.yl = s.y0 - checked::roundToInt(s.R * ext::cos(alfa));
    s.xl_img = s.xl - kLampPictureLeft;
    s.yl_img = s.yl - kLampPictureTop;

    canvas.drawPicture(DiagramPicture::Disk, kDiskLeft, kDiskTop);
    canvas.drawPicture(DiagramPicture::Lamp, s.xl_img, s.yl_img);

    s.n1 = checked::toDouble(ParseDecimal(controls.n1Text, controls.decimalSign));
    s.n2 = checked::toDouble(ParseDecimal(controls.n2Text, controls.decimalSign));
    // Through its two-decimal text, n21 is exactly the value shown as the answer.
    s.n21 = shownRatio(s.n1, s.n2);

    if (s.n1 > 1)
        drawMedium(canvas, s, controls.surfaceWidth, DiagramPicture::UpperBlock,
                   s.y0 - kBlockFlatRow, s.y0 - kNormalLength, s.y0);
    if (s.n2 > 1)
        drawMedium(canvas, s, controls.surfaceWidth, DiagramPicture::LowerBlock, s.y0, s.y0,
                   s.y0 + kNormalLength);

    // The angle tests and the ray colours follow the text of Ed_ugol; the positions follow alfa.
    const Extended ugol = ParseDecimal(controls.angleText, controls.decimalSign);
    RayPainter rays(canvas, s, side);

    switch (rayCase(ugol, s.n21)) {
    case RayCase::None:
        return;
    case RayCase::AlongTheNormal:
        rays.setPen(kYellow);
        rays.toLamp();
        rays.toStraightOn();
        return;
    case RayCase::Grazing:
        rays.setPen(kYellow);
        rays.toLamp();
        rays.alongBoundary();
        return;
    case RayCase::IntoDenser: {
        const int ugol_r = checked::roundToInt(ugol);
        rays.setPen(dimmedYellow(2 * ugol_r + 75));
        rays.toReflected();
        rays.setPen(kYellow);
        rays.toLamp();
        rays.setColor(dimmedYellow(255 - ugol_r));
        rays.toRefracted();
        return;
    }
    case RayCase::Straight:
        rays.setPen(kYellow);
        rays.toLamp();
        rays.setColor(kYellow);
        rays.toRefracted();
        return;
    case RayCase::LimitingAngle:
        rays.setPen(kYellow);
        rays.alongBoundary();
        break;
    case RayCase::IntoLessDense:
        rays.setPen(dimmedYellow(255 - checked::roundToInt(2.5_ext * ugol)));
        rays.toRefracted();
        rays.setColor(dimmedYellow(2 * checked::roundToInt(ugol) + 75));
        rays.toReflected();
        break;
    case RayCase::TotalReflection:
        rays.setPen(kYellow);
        rays.toReflected();
        break;
    }
    rays.setPen(kYellow);
    rays.toLamp();
}
