// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/decimal_text.h"

#include "experiment/program_errors.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr int kSignificantDigits = 18;
constexpr int kMaxShownDigits = 3;
constexpr int kExponentReadLimit = 500;

// Powers of ten up to 10^27 are exact in the extended format; larger ones are read from their
// decimal text, correctly rounded; powl does not always round correctly (MinGW's is off by
// several units in the last place).
Extended powerOfTen(int n) {
    static const std::array<Extended, 28> exact = [] {
        std::array<Extended, 28> powers{};
        Extended p = 1;
        for (Extended& entry : powers) {
            entry = p;
            p *= 10;
        }
        return powers;
    }();
    if (n >= 0 && n < static_cast<int>(exact.size()))
        return exact[static_cast<std::size_t>(n)];
    return ext::fromDecimalText(("1e" + std::to_string(n)).c_str());
}

// magnitude * 10^n rounded to an integer, ties to even. Far outside the extended range the
// power is applied in two steps so that it neither overflows nor vanishes.
Extended scaledToInteger(Extended magnitude, int n) {
    constexpr int kSafePower = 4000;
    Extended scaled = magnitude;
    while (n > kSafePower) {
        scaled *= powerOfTen(kSafePower);
        n -= kSafePower;
    }
    while (n < -kSafePower) {
        scaled /= powerOfTen(kSafePower);
        n += kSafePower;
    }
    scaled = n >= 0 ? scaled * powerOfTen(n) : scaled / powerOfTen(-n);
    return ext::nearbyint(scaled);
}

// The 18 significant digits of a positive finite magnitude and its decimal exponent E, with
// 10^(E-1) <= magnitude < 10^E.
std::string significantDigits(Extended magnitude, int& exponent) {
    const Extended lowest = powerOfTen(kSignificantDigits - 1);
    const Extended limit = powerOfTen(kSignificantDigits);
    // From the binary exponent b, with 2^b <= magnitude < 2^(b+1): E is b * log10(2) rounded
    // down, plus one or two. The scaled digits tell which; a carry out of the 18th digit, as
    // from 999...9.5, raises E as well.
    constexpr double kLog10Of2 = 0.301029995663981195;
    exponent = static_cast<int>(std::floor(ext::ilogb(magnitude) * kLog10Of2)) + 1;
    Extended digits = scaledToInteger(magnitude, kSignificantDigits - exponent);
    while (digits >= limit) {
        ++exponent;
        digits = scaledToInteger(magnitude, kSignificantDigits - exponent);
    }
    while (digits < lowest) {
        --exponent;
        digits = scaledToInteger(magnitude, kSignificantDigits - exponent);
    }
    return std::to_string(ext::toUInt64(digits));
}

// Rounds the digits to `keep` places, half away from zero in the digits, dropping trailing
// zeros. A carry out of the first digit, or a round-up with no digit kept, leaves "1" and
// raises the exponent.
std::string roundDigits(const std::string& digits, int keep, int& exponent) {
    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    if (digits[static_cast<std::size_t>(keep)] >= '5') {
        int i = keep - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            kept.assign(1, '1');
            ++exponent;
        }
    }
    while (!kept.empty() && kept.back() == '0')
        kept.pop_back();
    return kept;
}

} // namespace

QString FormatDecimal(Extended value, int decimals, QChar decimalSign) {
    if (ext::isnan(value))
        return QStringLiteral("NAN");
    if (ext::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    std::string kept;
    int exponent = 0;
    if (value != 0) {
        const std::string digits = significantDigits(ext::fabs(value), exponent);
        const int keep = std::min(exponent + decimals, kMaxShownDigits);
        if (keep >= 0)
            kept = roundDigits(digits, keep, exponent);
    }
    if (kept.empty())
        exponent = 0;

    QString text;
    if (value < 0 && !kept.empty())
        text += u'-';
    if (exponent > kMaxShownDigits) {
        text += QLatin1Char(kept[0]);
        if (kept.size() > 1)
            text += decimalSign + QString::fromLatin1(kept.substr(1));
        std::string power = std::to_string(exponent - 1);
        if (static_cast<int>(power.size()) < decimals)
            power.insert(0, static_cast<std::size_t>(decimals) - power.size(), '0');
        return text + u'E' + QString::fromLatin1(power);
    }

    const int integerDigits = std::max(exponent, 0);
    std::string integerPart;
    if (integerDigits == 0)
        integerPart += '0';
    for (int i = 0; i < integerDigits; ++i)
        integerPart += i < static_cast<int>(kept.size()) ? kept[static_cast<std::size_t>(i)] : '0';
    std::string fraction(static_cast<std::size_t>(std::min(std::max(-exponent, 0), decimals)), '0');
    if (static_cast<int>(kept.size()) > integerDigits)
        fraction.append(kept, static_cast<std::size_t>(integerDigits));
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    return text + QString::fromLatin1(integerPart) + decimalSign + QString::fromLatin1(fraction);
}

Extended ParseDecimal(const QString& text, QChar decimalSign) {
    const auto fail = [&text]() -> Extended { throw ConversionError(text); };
    const qsizetype length = text.size();
    qsizetype pos = 0;
    const auto at = [&](qsizetype i) { return i < length ? text[i].unicode() : char16_t(0); };
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };

    while (at(pos) == u' ')
        ++pos;
    bool negative = false;
    if (at(pos) == u'+' || at(pos) == u'-')
        negative = text[pos++] == u'-';

    Extended mantissa = 0;
    int fractionDigits = 0;
    bool readNumber = false;
    while (isDigit(at(pos))) {
        mantissa = mantissa * 10 + (at(pos++) - u'0');
        readNumber = true;
    }
    if (at(pos) == decimalSign.unicode()) {
        ++pos;
        readNumber = true;
        while (isDigit(at(pos))) {
            mantissa = mantissa * 10 + (at(pos++) - u'0');
            ++fractionDigits;
        }
    }
    if (!readNumber)
        return fail();

    int exponent = 0;
    if (at(pos) == u'E' || at(pos) == u'e') {
        ++pos;
        bool negativeExponent = false;
        if (at(pos) == u'+' || at(pos) == u'-')
            negativeExponent = text[pos++] == u'-';
        while (isDigit(at(pos))) {
            const int digit = at(pos++) - u'0';
            if (exponent < kExponentReadLimit)
                exponent = exponent * 10 + digit;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    while (at(pos) == u' ')
        ++pos;
    if (pos != length)
        return fail();

    // One scaling by an exact power of ten, rounded once; zero stays zero whatever the power.
    Extended value = mantissa;
    if (mantissa != 0) {
        const int scale = exponent - fractionDigits;
        value = scale >= 0 ? mantissa * powerOfTen(scale) : mantissa / powerOfTen(-scale);
        if (!ext::isfinite(value))
            return fail();
    }
    return negative ? -value : value;
}

QString RecordedDecimal(double value, int decimals, QChar decimalSign) {
    const QString written = FormatDecimal(value, decimals, decimalSign);
    if (ext::toDouble(ParseDecimal(written, decimalSign)) == value)
        return written;
    QString shortest = QString::number(value, 'g', QLocale::FloatingPointShortest);
    return shortest.replace(u'.', decimalSign);
}
