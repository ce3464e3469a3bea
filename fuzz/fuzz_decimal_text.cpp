// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the decimal texts with either decimal sign, the comma and the point, each input with
// both. ParseDecimal takes any text, read both as Latin-1 and as UTF-8, and may only raise
// ConversionError; a well-formed text with a short mantissa must give the correctly rounded
// value, and a text with the other sign is no number. FormatDecimal takes any finite value and
// must write a well-formed text with the sign it is given that reads back to the value within
// half a unit of its last kept digit.
#include "experiment/decimal_text.h"
#include "experiment/extended.h"
#include "experiment/program_errors.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

[[noreturn]] void fault(const char* what, const QString& text) {
    std::fprintf(stderr, "%s: '%s'\n", what, text.toUtf8().constData());
    std::abort();
}

constexpr int kExtendedMaxExponent = 4932; // the largest extended value is about 1.19E4932

// The texts of one decimal sign: the parts of a number text, anything outside its grammar being
// no number, and the exact shapes of a written text: "-ddd,dd" with at most 3 significant
// digits, or "-d,ddEnn" whose exponent is zero-filled to the count of decimals.
struct DecimalForms {
    explicit DecimalForms(QChar sign) : sign(sign) {
        const QString s = QRegularExpression::escape(QString(sign));
        number.setPattern(QRegularExpression::anchoredPattern(
            QStringLiteral(" *([+-]?)([0-9]*)(%1?)([0-9]*)(?:[Ee]([+-]?)([0-9]*))? *").arg(s)));
        plain.setPattern(QRegularExpression::anchoredPattern(
            QStringLiteral("-?(0|[1-9][0-9]{0,2})%1([0-9]+)").arg(s)));
        exponent.setPattern(QRegularExpression::anchoredPattern(
            QStringLiteral("-?[1-9](?:%1[0-9]?[1-9])?E([0-9]+)").arg(s)));
    }

    QChar sign;
    QRegularExpression number;
    QRegularExpression plain;
    QRegularExpression exponent;
};

const DecimalForms& commaForms() {
    static const DecimalForms forms(u',');
    return forms;
}

const DecimalForms& pointForms() {
    static const DecimalForms forms(u'.');
    return forms;
}

// The exponent as the reader takes it: digits after it has reached 500 are skipped.
int readExponent(const QString& digits) {
    int exponent = 0;
    for (const QChar digit : digits) {
        if (exponent < 500)
            exponent = exponent * 10 + digit.digitValue();
    }
    return exponent;
}

void checkParse(const QString& text, const DecimalForms& forms) {
    Extended value = 0;
    bool accepted = true;
    try {
        value = ParseDecimal(text, forms.sign);
    } catch (const ConversionError& error) {
        accepted = false;
        if (error.message() !=
            QLatin1Char('\'') + text + QLatin1String("' is not a valid floating point value"))
            fault("conversion error with a wrong message", text);
    }
    if (accepted && !std::isfinite(value))
        fault("accepted text gives no finite value", text);

    const QRegularExpressionMatch parts = forms.number.match(text);
    const bool wellFormed =
        parts.hasMatch() && (!parts.captured(2).isEmpty() || !parts.captured(3).isEmpty());
    if (!wellFormed) {
        if (accepted)
            fault("malformed text accepted", text);
        return;
    }

    QString mantissa = parts.captured(2) + parts.captured(4);
    while (mantissa.startsWith(QLatin1Char('0')))
        mantissa.remove(0, 1);
    const long long significant = mantissa.size();
    const int exponent = readExponent(parts.captured(6));
    const long long scale =
        (parts.captured(5) == QLatin1String("-") ? -exponent : exponent) - parts.captured(4).size();
    // The value lies in [10^(magnitude - 1), 10^magnitude).
    const long long magnitude = significant + scale;
    const bool mayOverflow =
        significant > 0 && (significant > kExtendedMaxExponent || magnitude > kExtendedMaxExponent);
    if (!accepted) {
        if (!mayOverflow)
            fault("well-formed text refused", text);
        return;
    }
    if (significant > 0 && magnitude > kExtendedMaxExponent + 1)
        fault("overflowing text accepted", text);

    // Up to 19 digits and a power of ten up to 10^27 are exact in the extended format, so the
    // one scaling leaves the correctly rounded value, as the C library reads it.
    if (significant <= 19 && scale >= -27 && scale <= 27) {
        const std::string plain = parts.captured(1).toStdString() + "0" + mantissa.toStdString() +
                                  "e" + std::to_string(scale);
        const Extended expected = std::strtold(plain.c_str(), nullptr);
        if (value != expected || std::signbit(value) != std::signbit(expected))
            fault("accepted text read to the wrong value", text);
    }
}

// Decimal exponent E of a positive finite magnitude: 10^(E-1) <= magnitude < 10^E.
int decimalExponent(Extended magnitude) {
    int exponent = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    if (magnitude < std::pow(10.0L, static_cast<Extended>(exponent - 1)))
        --exponent;
    else if (magnitude >= std::pow(10.0L, static_cast<Extended>(exponent)))
        ++exponent;
    return exponent;
}

void checkFormat(Extended value, int decimals, const DecimalForms& forms) {
    const QString text = FormatDecimal(value, decimals, forms.sign);
    const QRegularExpressionMatch plain = forms.plain.match(text);
    const QRegularExpressionMatch exponentText = forms.exponent.match(text);
    if (plain.hasMatch()) {
        if (plain.captured(2).size() != decimals)
            fault("wrong count of decimals", text);
        QString digits = plain.captured(1) + plain.captured(2);
        while (digits.startsWith(QLatin1Char('0')))
            digits.remove(0, 1);
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        if (digits.size() > 3)
            fault("more than 3 significant digits", text);
    } else if (exponentText.hasMatch()) {
        const QString power = exponentText.captured(1);
        if (power != QString::number(power.toInt()).rightJustified(decimals, QLatin1Char('0')))
            fault("exponent not zero-filled to the count of decimals", text);
    } else {
        fault("malformed text written", text);
    }

    // Only the extended values that round up beyond the largest one cannot read back.
    constexpr Extended kLargestReadable = 1.185e4932L;
    Extended readBack = 0;
    try {
        readBack = ParseDecimal(text, forms.sign);
    } catch (const ConversionError&) {
        if (std::fabs(value) < kLargestReadable)
            fault("written text does not read back", text);
        return;
    }
    if (text.startsWith(QLatin1Char('-')) != (value < 0 && readBack != 0))
        fault("wrong sign written", text);
    if (plain.hasMatch() != (std::fabs(readBack) < 1000))
        fault("exponent form not used exactly from 1000 on", text);

    if (value == 0) {
        if (readBack != 0)
            fault("zero written as a non-zero text", text);
        return;
    }
    // The last kept digit stands for 10^-decimals, or 10^(E-3) once 3 digits are taken. Besides
    // half of that unit, the error may hold half a unit of the 18th digit, from which the kept
    // digits are rounded, and a few ulps of the scaling by powers of ten and of the reading.
    const Extended magnitude = std::fabs(value);
    const int exponent = decimalExponent(magnitude);
    const Extended unit = std::pow(10.0L, static_cast<Extended>(std::max(exponent - 3, -decimals)));
    const Extended leadingUnit = std::pow(10.0L, static_cast<Extended>(exponent - 1));
    const Extended tolerance = unit / 2 + leadingUnit * 2e-17L;
    if (!(std::fabs(readBack - value) <= tolerance))
        fault("written text is off by more than half a unit of its last digit", text);
}

// With one and with two decimals, in both signs.
void checkFormatAll(Extended value) {
    if (!std::isfinite(value))
        return;
    for (const DecimalForms* forms : {&commaForms(), &pointForms()}) {
        checkFormat(value, 1, *forms);
        checkFormat(value, 2, *forms);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    const auto length = static_cast<qsizetype>(size);
    const QString latin1 = QString::fromLatin1(bytes, length);
    const QString utf8 = QString::fromUtf8(bytes, length);
    for (const DecimalForms* forms : {&commaForms(), &pointForms()}) {
        checkParse(latin1, *forms);
        checkParse(utf8, *forms);
        try {
            checkFormatAll(ParseDecimal(latin1, forms->sign));
        } catch (const ConversionError&) {
        }
    }

    if (size >= sizeof(double)) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        checkFormatAll(std::bit_cast<double>(bits));
    }
    constexpr std::size_t kExtendedBytes = 10;
    if (size >= kExtendedBytes) {
        // 64 bits of significand with an explicit integer bit, then sign and 15-bit exponent.
        // The integer bit follows from the exponent in every value arithmetic produces; the
        // other encodings are no numbers, so it is set here to match.
        std::uint64_t significand = 0;
        std::uint16_t signAndExponent = 0;
        std::memcpy(&significand, data, sizeof significand);
        std::memcpy(&signAndExponent, data + sizeof significand, sizeof signAndExponent);
        constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
        significand = (signAndExponent & 0x7fff) != 0 ? significand | kIntegerBit
                                                      : significand & ~kIntegerBit;
        Extended value = 0;
        std::memcpy(&value, &significand, sizeof significand);
        std::memcpy(reinterpret_cast<char*>(&value) + sizeof significand, &signAndExponent,
                    sizeof signAndExponent);
        checkFormatAll(value);
    }
    return 0;
}
