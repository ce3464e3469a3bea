// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/task_judging.h"

#include "experiment/decimal_text.h"
#include "experiment/extended.h"
#include "experiment/ray_diagram.h"

#include <algorithm>
#include <cstdlib>

using namespace ext::literals;

namespace {

// Beyond 15 decimals a typed digit is finer than the comparison can tell.
constexpr int kMostDecimals = 15;

struct Reading {
    Extended value;
    int decimals;
};

std::optional<Reading> read(const QString& text, QChar decimalSign) {
    if (text.size() > kMaxFieldLength)
        return std::nullopt;
    int digits = 0;
    int decimals = 0;
    bool afterSign = false;
    for (const QChar c : text) {
        if (c == decimalSign && !afterSign) {
            afterSign = true;
        } else if (c >= u'0' && c <= u'9') {
            ++digits;
            decimals += afterSign ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    // Digits and one sign, 20 of them at most: ParseDecimal cannot fail.
    return Reading{ParseDecimal(text, decimalSign), decimals};
}

Extended radians(Extended degrees) { return degrees * ext::kPi / 180; }
Extended degrees(Extended radians) { return radians * 180 / ext::kPi; }

Extended powerOfTen(int exponent) {
    Extended power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The reading's decimals for the rounding rules: at least two, at most kMostDecimals.
int ruledDecimals(const Reading& reading) {
    return std::clamp(reading.decimals, kLeastDecimals, kMostDecimals);
}

// The reading is `exact` rounded to its decimals, give or take one in the last of them.
bool isRounded(const Reading& reading, Extended exact) {
    const Extended scale = powerOfTen(ruledDecimals(reading));
    const Extended typed = ext::nearbyint(reading.value * scale);
    const Extended rounded = ext::nearbyint(exact * scale);
    return ext::fabs(typed - rounded) <= 1;
}

bool isWithin(Extended value, Extended target, double tolerance) {
    // Decimal texts are not exact in binary: a reading exactly on a bound, such as 29,7 for
    // 30,2, counts as within it.
    return ext::fabs(value - target) <= Extended(tolerance) + 1e-9_ext;
}

Judgement wrong(WorksheetField field, FieldFault fault) {
    Judgement judgement;
    judgement.kind = JudgementKind::Wrong;
    judgement.field = field;
    judgement.fault = fault;
    return judgement;
}

int clampedAngleLeft(const DrawnExperiment& experiment) {
    return std::clamp(experiment.angleLeft, kAngleSlider.minLeft, kAngleSlider.maxLeft);
}

double knownIndex(const DrawnExperiment& experiment, UnknownMedium unknown) {
    return unknown == UnknownMedium::Upper ? experiment.n2 : experiment.n1;
}

} // namespace

DrawnAngles drawnAngles(const DrawnExperiment& experiment) {
    const QString angle = angleText(clampedAngleLeft(experiment));
    const double n21 = shownRatio(experiment.n1, experiment.n2);
    return {ParseDecimal(angle), degrees(refractionAngle(alfaFromAngleText(angle), n21))};
}

std::optional<NoRefraction> noRefraction(const DrawnExperiment& experiment) {
    const Extended ugol = ParseDecimal(angleText(clampedAngleLeft(experiment)));
    switch (rayCase(ugol, shownRatio(experiment.n1, experiment.n2))) {
    // The thumb's angles lie from 0 to 90 degrees: None is of typed angles only.
    case RayCase::None:
    case RayCase::AlongTheNormal:
        return NoRefraction::AlongTheNormal;
    case RayCase::Grazing:
        return NoRefraction::GrazingIncidence;
    case RayCase::LimitingAngle:
        return NoRefraction::LimitingAngle;
    case RayCase::TotalReflection:
        return NoRefraction::TotalReflection;
    case RayCase::IntoDenser:
    case RayCase::Straight:
    case RayCase::IntoLessDense:
        break;
    }
    if (drawnAngles(experiment).beta <= Extended(kBetaTolerance))
        return NoRefraction::NearTheNormal;
    return std::nullopt;
}

std::optional<Extended> worksheetNumber(const QString& text, QChar decimalSign) {
    if (const std::optional<Reading> reading = read(text, decimalSign))
        return reading->value;
    return std::nullopt;
}

Judgement judgeWorksheet(const DrawnExperiment& experiment, const WorksheetTexts& worksheet,
                         QChar decimalSign) {
    if (const std::optional<NoRefraction> situation = noRefraction(experiment)) {
        Judgement judgement;
        judgement.kind = JudgementKind::NoAngleOfRefraction;
        judgement.situation = *situation;
        return judgement;
    }
    const auto [alphaSet, betaDrawn] = drawnAngles(experiment);

    const std::optional<Reading> alpha = read(worksheet.alpha, decimalSign);
    if (!alpha)
        return wrong(WorksheetField::Alpha, FieldFault::Unreadable);
    if (!isWithin(alpha->value, alphaSet, kAlphaTolerance))
        return wrong(WorksheetField::Alpha, FieldFault::OffTheDiagram);

    const std::optional<Reading> beta = read(worksheet.beta, decimalSign);
    if (!beta)
        return wrong(WorksheetField::Beta, FieldFault::Unreadable);
    if (!isWithin(beta->value, betaDrawn, kBetaTolerance))
        return wrong(WorksheetField::Beta, FieldFault::OffTheDiagram);

    const std::optional<Reading> sinAlpha = read(worksheet.sinAlpha, decimalSign);
    if (!sinAlpha)
        return wrong(WorksheetField::SinAlpha, FieldFault::Unreadable);
    if (!isRounded(*sinAlpha, ext::sin(radians(alpha->value))))
        return wrong(WorksheetField::SinAlpha, FieldFault::NotDerived);

    const std::optional<Reading> sinBeta = read(worksheet.sinBeta, decimalSign);
    if (!sinBeta)
        return wrong(WorksheetField::SinBeta, FieldFault::Unreadable);
    if (!isRounded(*sinBeta, ext::sin(radians(beta->value))))
        return wrong(WorksheetField::SinBeta, FieldFault::NotDerived);

    const std::optional<Reading> typedN21 = read(worksheet.n21, decimalSign);
    if (!typedN21)
        return wrong(WorksheetField::N21, FieldFault::Unreadable);
    // A sine typed as 0 has no quotient that n21 could be.
    if (sinBeta->value == 0 ||
        !isRounded(*typedN21, checked::divide(sinAlpha->value, sinBeta->value)))
        return wrong(WorksheetField::N21, FieldFault::NotDerived);

    // β lies more than its tolerance from the normal here, so both bounds are finite.
    const Extended alphaHigh = std::min(alphaSet + Extended(kAlphaTolerance), Extended(90));
    const Extended alphaLow = std::max(alphaSet - Extended(kAlphaTolerance), Extended(0));
    const Extended betaHigh = std::min(betaDrawn + Extended(kBetaTolerance), Extended(90));
    const Extended betaLow = betaDrawn - Extended(kBetaTolerance);
    const Extended slack = 3 / (2 * powerOfTen(ruledDecimals(*typedN21)));
    const Extended least = ext::sin(radians(alphaLow)) / ext::sin(radians(betaHigh)) - slack;
    const Extended most = ext::sin(radians(alphaHigh)) / ext::sin(radians(betaLow)) + slack;
    if (typedN21->value < least || typedN21->value > most)
        return wrong(WorksheetField::N21, FieldFault::BeyondPrecision);
    return {};
}

WorksheetTexts withDecimalSign(const WorksheetTexts& worksheet, QChar from, QChar to) {
    const auto changed = [&](QString text) { return text.replace(from, to); };
    return {changed(worksheet.alpha), changed(worksheet.beta), changed(worksheet.sinAlpha),
            changed(worksheet.sinBeta), changed(worksheet.n21)};
}

Judgement judgeMeasurement(const Task& task, const QList<Measurement>& accepted,
                           const DrawnExperiment& experiment, const WorksheetTexts& worksheet,
                           QChar decimalSign) {
    Judgement judgement;
    if (accepted.size() >= task.measurements) {
        judgement.kind = JudgementKind::TaskDone;
        return judgement;
    }
    if (const std::optional<NoRefraction> situation = noRefraction(experiment)) {
        judgement.kind = JudgementKind::NoAngleOfRefraction;
        judgement.situation = *situation;
        return judgement;
    }
    const int left = clampedAngleLeft(experiment);
    const int separation = task.separation * kAngleSlider.pixelsPerUnit;
    for (const Measurement& measurement : accepted) {
        if (std::abs(clampedAngleLeft(measurement.experiment) - left) < separation) {
            judgement.kind = JudgementKind::Repeat;
            judgement.acceptedAngleLeft = clampedAngleLeft(measurement.experiment);
            return judgement;
        }
    }
    if (!accepted.isEmpty() && knownIndex(accepted.front().experiment, task.unknown) !=
                                   knownIndex(experiment, task.unknown)) {
        judgement.kind = JudgementKind::OtherKnownIndex;
        return judgement;
    }
    return judgeWorksheet(experiment, worksheet, decimalSign);
}
