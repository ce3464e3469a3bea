// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/entry_filter.h"

#include <QList>

char32_t plainCharacter(char32_t typed) {
    constexpr char32_t kFullWidthZero = 0xFF10;
    constexpr char32_t kFullWidthNine = 0xFF19;
    if (typed >= kFullWidthZero && typed <= kFullWidthNine)
        return U'0' + (typed - kFullWidthZero);
    switch (typed) {
    case 0xFF0E: // ．
    case 0x3002: // 。
        return U'.';
    case 0xFF0C: // ，
        return U',';
    default:
        return typed;
    }
}

QString plainText(const QString& typed) {
    QString plain;
    for (const char32_t character : typed.toUcs4()) {
        const char32_t replaced = plainCharacter(character);
        plain += QString::fromUcs4(&replaced, 1);
    }
    return plain;
}

char32_t filterTypedCharacter(char32_t typed, const QString& currentText, QChar decimalSign) {
    constexpr char32_t kBackspace = 8;
    constexpr char32_t kDropped = 0;
    typed = plainCharacter(typed);
    if (typed == kBackspace || (typed >= U'0' && typed <= U'9'))
        return typed;
    if (typed == U',' || typed == U'.')
        return currentText.contains(decimalSign) ? kDropped : decimalSign.unicode();
    return kDropped;
}
