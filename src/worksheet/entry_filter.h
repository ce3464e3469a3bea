// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet fields accept digits, backspace and one decimal sign; a typed comma or full stop
// becomes the sign. Chinese and Japanese input methods type the digits and the two separators in
// full-width or ideographic forms, which stand for the plain ones.
#pragma once

#include "experiment/decimal_text.h"

#include <QChar>
#include <QString>

// The plain digit or separator a full-width or ideographic one stands for: the full-width digits
// ０ to ９, the full-width full stop ． and the ideographic full stop 。 (a full stop), the
// full-width comma ， (a comma). Any other character is itself.
char32_t plainCharacter(char32_t typed);

// The text with each character as plainCharacter gives it.
QString plainText(const QString& typed);

// What becomes of a character typed into a worksheet field holding `currentText` (the whole
// text, a selection it would replace included): the character to insert, possibly replaced,
// or U'\0' when it is dropped. Any code point may come in, beyond the BMP too; a full-width or
// ideographic digit or separator counts as the plain one. A separator is dropped when the text
// holds `decimalSign` already, wherever the caret is.
char32_t filterTypedCharacter(char32_t typed, const QString& currentText,
                              QChar decimalSign = kDecimalComma);
