// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/answer_check.h"

#include "experiment/decimal_text.h"
#include "experiment/extended.h"

#include <QCoreApplication>

QString expectedAnswer(double n1, double n2, QChar decimalSign) {
    return FormatDecimal(checked::divide(n2, n1), 2, decimalSign);
}

Verdict judgeAnswer(const QString& answer, const QString& expected) {
    return verdictOf(answer == expected);
}

Verdict verdictOf(bool right) {
    //: The verdict on a right answer, in green left of the check button: at most about 125
    //: pixels of the bold italic font, as a teacher marks it.
    if (right)
        return {QCoreApplication::translate("Verdict", "верно!"), {0, 128, 0}, true};
    //: The verdict on a wrong answer, in red; the same room as the right one's.
    return {QCoreApplication::translate("Verdict", "неверно!"), {255, 0, 0}, false};
}
