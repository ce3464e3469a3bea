// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/answer_check.h"

#include "experiment/decimal_text.h"
#include "experiment/extended.h"

QString expectedAnswer(double n1, double n2) { return FormatDecimal(checked::divide(n2, n1), 2); }

Verdict judgeAnswer(const QString& answer, const QString& expected) {
    if (answer == expected)
        return {QStringLiteral("верно!"), {0, 128, 0}};
    return {QStringLiteral("неверно!"), {255, 0, 0}};
}
