// SPDX-License-Identifier: GPL-3.0-or-later
// The 80-bit extended format of the x87 unit, for processors and compilers whose long double is
// something else. A value is stored as the x87 unit stores it (sign and biased exponent in 16
// bits, a 64-bit significand with its explicit integer bit), and every operation is done by
// MPFR at 64 bits of precision within the x87 exponent range, subnormals included, so that each
// result is the one the x87 unit gives: + - * /, comparisons, conversions and rounding to an
// integer bit for bit; sin, cos and arcsine correctly rounded.
#pragma once

#include <cstdint>

class SoftExtended {
public:
    constexpr SoftExtended() = default;
    // Exact: every int and every double is an extended value.
    SoftExtended(int value);
    SoftExtended(double value);

    static constexpr SoftExtended fromBits(std::uint16_t signExponent, std::uint64_t significand) {
        SoftExtended x;
        x.m_signExponent = signExponent;
        x.m_significand = significand;
        return x;
    }
    constexpr std::uint16_t signExponent() const { return m_signExponent; }
    constexpr std::uint64_t significand() const { return m_significand; }

    SoftExtended operator-() const {
        return fromBits(static_cast<std::uint16_t>(m_signExponent ^ 0x8000U), m_significand);
    }
    SoftExtended operator+() const { return *this; }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    // IEEE comparisons: a NaN is unordered, and -0 equals +0.
    friend bool operator==(SoftExtended a, SoftExtended b);
    friend bool operator<(SoftExtended a, SoftExtended b);
    friend bool operator<=(SoftExtended a, SoftExtended b);
    friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

private:
    std::uint16_t m_signExponent = 0;
    std::uint64_t m_significand = 0;
};

namespace ext {

// Infinity has the significand 0x8000000000000000; every other significand under the all-ones
// exponent is a NaN.
inline bool isfinite(SoftExtended x) { return (x.signExponent() & 0x7FFFU) != 0x7FFFU; }
inline bool isinf(SoftExtended x) { return !isfinite(x) && x.significand() == 0x8000000000000000U; }
inline bool isnan(SoftExtended x) { return !isfinite(x) && !isinf(x); }
inline bool signbit(SoftExtended x) { return (x.signExponent() & 0x8000U) != 0; }
inline SoftExtended fabs(SoftExtended x) {
    return SoftExtended::fromBits(static_cast<std::uint16_t>(x.signExponent() & 0x7FFFU),
                                  x.significand());
}

// The nearest integer, ties to even.
SoftExtended nearbyint(SoftExtended x);
// The exponent e of a finite nonzero x: 2^e <= |x| < 2^(e+1).
int ilogb(SoftExtended x);
SoftExtended sin(SoftExtended x);
SoftExtended cos(SoftExtended x);
// In radians; NaN outside [-1, 1].
SoftExtended asin(SoftExtended x);

// Rounded to the nearest double, ties to even, double subnormals included.
double toDouble(SoftExtended x);
// The integral value x as an integer; x must lie in the integer's range.
std::int64_t toInt64(SoftExtended x);
std::uint64_t toUInt64(SoftExtended x);
// A decimal text in C syntax ("1e400", "2.5"), correctly rounded; NaN if it is no number.
SoftExtended fromDecimalText(const char* text);

inline constexpr SoftExtended kPi = SoftExtended::fromBits(0x4000, 0xC90FDAA22168C235);

inline namespace literals {
inline SoftExtended operator""_ext(const char* text) { return fromDecimalText(text); }
} // namespace literals

} // namespace ext
