// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/entry_filter.h"

char32_t filterTypedCharacter(char32_t typed, const QString& currentText, QChar decimalSign) {
    constexpr char32_t kBackspace = 8;
    constexpr char32_t kDropped = 0;
    if (typed == kBackspace || (typed >= U'0' && typed <= U'9'))
        return typed;
    if (typed == U',' || typed == U'.')
        return currentText.contains(decimalSign) ? kDropped : decimalSign.unicode();
    return kDropped;
}
