// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet fields accept digits, backspace and one decimal sign; a typed comma or full stop
// becomes the sign.
#pragma once

#include "experiment/decimal_text.h"

#include <QChar>
#include <QString>

// What becomes of a character typed into a worksheet field holding `currentText` (the whole
// text, a selection it would replace included): the character to insert, possibly replaced,
// or U'\0' when it is dropped. Any code point may come in, beyond the BMP too. A separator is
// dropped when the text holds `decimalSign` already, wherever the caret is.
char32_t filterTypedCharacter(char32_t typed, const QString& currentText,
                              QChar decimalSign = kDecimalComma);
