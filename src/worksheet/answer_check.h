// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the student's relative refractive index against n2 / n1.
#pragma once

#include "experiment/decimal_text.h"
#include "experiment/rgb.h"

#include <QChar>
#include <QString>

struct Verdict {
    QString text;
    Rgb color;
    bool right;
};

// n2 / n1 as the expected answer: the extended quotient, not rounded to a double, with two
// decimals after `decimalSign`. A zero n1 raises the division error (invalid operation when n2
// is zero too).
QString expectedAnswer(double n1, double n2, QChar decimalSign = kDecimalComma);

// Right only when the answer is the expected text character for character: nothing is parsed,
// trimmed or made uniform. The verdict is in the language of the installed translation.
Verdict judgeAnswer(const QString& answer, const QString& expected);

// The verdict on an answer found right or wrong, as the check shows it.
Verdict verdictOf(bool right);
