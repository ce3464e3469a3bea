// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/measurement_fit.h"

#include "experiment/slider.h"

#include <cstdlib>

using namespace ext::literals;

namespace {

Extended radians(Extended degrees) { return degrees * ext::kPi / 180; }

Extended cotangent(Extended degrees) {
    return ext::cos(radians(degrees)) / ext::sin(radians(degrees));
}

// The standard uncertainty of a reading that lies anywhere within ± tolerance degrees, in
// radians.
Extended readingUncertainty(double tolerance) {
    return radians(Extended(tolerance)) / ext::sqrt(Extended(3));
}

} // namespace

std::optional<LineFit> fitMeasurements(const QList<Measurement>& rows, int separation) {
    if (rows.isEmpty())
        return std::nullopt;
    const int apart = separation * kAngleSlider.pixelsPerUnit;
    Extended sumXY = 0;
    Extended sumXX = 0;
    QList<std::pair<Extended, Extended>> points;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        for (qsizetype j = 0; j < i; ++j)
            if (std::abs(rows[i].experiment.angleLeft - rows[j].experiment.angleLeft) < apart)
                return std::nullopt;
        const std::optional<Extended> x = worksheetNumber(rows[i].worksheet.sinBeta);
        const std::optional<Extended> y = worksheetNumber(rows[i].worksheet.sinAlpha);
        if (!x || !y)
            return std::nullopt;
        sumXY += *x * *y;
        sumXX += *x * *x;
        points.append({*x, *y});
    }
    if (sumXX == 0)
        return std::nullopt;
    LineFit fit;
    fit.slope = sumXY / sumXX;
    if (rows.size() == 1) {
        const DrawnAngles angles = drawnAngles(rows.front().experiment);
        const Extended alpha = cotangent(angles.alpha) * readingUncertainty(kAlphaTolerance);
        const Extended beta = cotangent(angles.beta) * readingUncertainty(kBetaTolerance);
        fit.uncertainty = fit.slope * ext::sqrt(alpha * alpha + beta * beta);
        fit.fromScatter = false;
        return fit;
    }
    Extended squares = 0;
    for (const auto& [x, y] : points) {
        const Extended residual = y - fit.slope * x;
        squares += residual * residual;
    }
    fit.uncertainty = ext::sqrt(squares / ((Extended(int(rows.size())) - 1) * sumXX));
    return fit;
}

QString fitText(const LineFit& fit, QChar decimalSign) {
    const Extended hundredths = fit.uncertainty * 100;
    Extended rounded = ext::nearbyint(hundredths);
    // Up, but not for the binary error of a whole number of hundredths such as 0,02.
    if (rounded < hundredths - 1e-9_ext)
        rounded += 1;
    if (rounded < 1)
        rounded = 1;
    return FormatDecimal(fit.slope, 2, decimalSign) + QStringLiteral(" ± ") +
           FormatDecimal(rounded / 100, 2, decimalSign);
}
