// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the window shows them: decimal texts with the decimal sign the caller names, the
// comma unless it names another, whatever the regional settings.
#pragma once

#include "experiment/extended.h"

#include <QChar>
#include <QString>

inline constexpr QChar kDecimalComma = u',';

// The value with exactly `decimals` decimals (1 or 2) and at most 3 significant digits, the
// decimals after `decimalSign`; magnitudes of 1000 and more take the exponent form ("2E03",
// "1,23E04"). Cannot fail.
QString FormatDecimal(Extended value, int decimals, QChar decimalSign = kDecimalComma);

// The number a text stands for: optional spaces, sign, digits with an optional `decimalSign`, an
// optional exponent, optional spaces. Anything else, another separator included (a point where
// the sign is the comma), raises ConversionError.
Extended ParseDecimal(const QString& text, QChar decimalSign = kDecimalComma);

// A value the experiment holds as a double, as a record of it gives it: the text FormatDecimal
// writes with `decimals` decimals where that text reads back as the same double (1,50 for 1.5),
// else the shortest text that does (1,255 for a typed 1,255), with `decimalSign`.
QString RecordedDecimal(double value, int decimals, QChar decimalSign = kDecimalComma);
