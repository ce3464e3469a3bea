// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the window shows them: decimal texts with a comma, whatever the regional settings.
#pragma once

#include "experiment/extended.h"

#include <QString>

// The value with exactly `decimals` decimals (1 or 2) and at most 3 significant digits;
// magnitudes of 1000 and more take the exponent form ("2E03", "1,23E04"). Cannot fail.
QString FormatDecimal(Extended value, int decimals);

// The number a text stands for: optional spaces, sign, digits with an optional comma, an
// optional exponent, optional spaces. Anything else raises ConversionError.
Extended ParseDecimal(const QString& text);
