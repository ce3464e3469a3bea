// SPDX-License-Identifier: GPL-3.0-or-later
// The 80-bit extended format of the x87 unit, for processors and compilers whose long double is
// something else. A value is stored as the x87 unit stores it (sign and biased exponent in 16
// bits, a 64-bit significand with its explicit integer bit), and every operation is done by
// MPFR at 64 bits of precision within the x87 exponent range, subnormals included, so that each
// result is the one the x87 unit gives: + - * /, the square root, comparisons, conversions and
// rounding to an integer bit for bit, a NaN passed on with its sign and payload as the x87 unit
// passes it; sin, cos and arcsine correctly rounded, which the x87 unit's are not always.
//
// The values are those in the encodings the x87 unit makes, with the integer bit set exactly
// where the exponent is not zero. The other encodings older x87 units took as operands
// (unnormals, pseudo-denormals, pseudo-NaNs and pseudo-infinities) are not values here:
// fromBits is never given one.
#pragma once

#include <bit>
#include <cstdint>

class SoftExtended {
public:
    constexpr SoftExtended() = default;
    // Exact: every int and every double is an extended value. Encoded here, without MPFR.
    constexpr SoftExtended(int value) {
        if (value == 0)
            return;
        const bool negative = value < 0;
        const auto wide = static_cast<std::int64_t>(value);
        const auto magnitude = static_cast<std::uint64_t>(negative ? -wide : wide);
        const int shift = std::countl_zero(magnitude);
        m_significand = magnitude << shift;
        m_signExponent = static_cast<std::uint16_t>((negative ? kSignBit : 0) + kBias + 63 - shift);
    }
    constexpr SoftExtended(double value) {
        // The compilers' own bit cast: the C++ library of emscripten 3.1.6 has no std::bit_cast.
        const auto bits = __builtin_bit_cast(std::uint64_t, value);
        const std::uint16_t sign = (bits >> 63) != 0 ? kSignBit : 0;
        const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & 0xFFFFFFFFFFFFFU;
        if (exponent == 0x7FF) {
            // Infinity, or a NaN made quiet with its payload kept, as the x87 unit loads it.
            m_signExponent = sign | kExponentBits;
            m_significand = kIntegerBit | (fraction == 0 ? 0 : kQuietBit | (fraction << 11));
        } else if (exponent == 0) {
            m_signExponent = sign;
            if (fraction != 0) {
                // A subnormal double, fraction * 2^-1074, is a normal extended value.
                const int shift = std::countl_zero(fraction);
                m_significand = fraction << shift;
                m_signExponent = static_cast<std::uint16_t>(sign + kBias + 63 - 1074 - shift);
            }
        } else {
            m_significand = kIntegerBit | (fraction << 11);
            m_signExponent = static_cast<std::uint16_t>(sign + exponent - 1023 + kBias);
        }
    }

    static constexpr SoftExtended fromBits(std::uint16_t signExponent, std::uint64_t significand) {
        SoftExtended x;
        x.m_signExponent = signExponent;
        x.m_significand = significand;
        return x;
    }
    constexpr std::uint16_t signExponent() const { return m_signExponent; }
    constexpr std::uint64_t significand() const { return m_significand; }

    SoftExtended operator-() const { return fromBits(m_signExponent ^ kSignBit, m_significand); }
    SoftExtended operator+() const { return *this; }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    // IEEE comparisons: a NaN is unordered, and -0 equals +0. Every value is kept in its one
    // encoding, so the bits order the magnitudes.
    friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
        if (a.isNan() || b.isNan())
            return false;
        return (a.isZero() && b.isZero()) ||
               (a.m_signExponent == b.m_signExponent && a.m_significand == b.m_significand);
    }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b) {
        if (a.isNan() || b.isNan() || (a.isZero() && b.isZero()))
            return false;
        const bool aNegative = (a.m_signExponent & kSignBit) != 0;
        const bool bNegative = (b.m_signExponent & kSignBit) != 0;
        if (aNegative != bNegative)
            return aNegative;
        return aNegative ? b.magnitudeBelow(a) : a.magnitudeBelow(b);
    }
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b) { return a < b || a == b; }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint16_t kExponentBits = 0x7FFF;
    static constexpr std::uint64_t kIntegerBit = 0x8000000000000000U;
    static constexpr std::uint64_t kQuietBit = 0x4000000000000000U;

private:
    // Infinity has the significand 0x8000000000000000; every other significand under the
    // all-ones exponent is a NaN.
    constexpr bool isNan() const {
        return (m_signExponent & kExponentBits) == kExponentBits && m_significand != kIntegerBit;
    }
    constexpr bool isZero() const {
        return m_significand == 0 && (m_signExponent & kExponentBits) == 0;
    }
    constexpr bool magnitudeBelow(SoftExtended b) const {
        const int exponent = m_signExponent & kExponentBits;
        const int bExponent = b.m_signExponent & kExponentBits;
        return exponent != bExponent ? exponent < bExponent : m_significand < b.m_significand;
    }

    std::uint16_t m_signExponent = 0;
    std::uint64_t m_significand = 0;
};

namespace ext {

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
// Correctly rounded; NaN below zero, -0 for -0.
SoftExtended sqrt(SoftExtended x);

// Rounded to the nearest double, ties to even, double subnormals included.
double toDouble(SoftExtended x);
// The integral value x as an integer; x must lie in the integer's range.
std::int64_t toInt64(SoftExtended x);
std::uint64_t toUInt64(SoftExtended x);
// A decimal text in C syntax ("1e400", "2.5"), correctly rounded; NaN if it is no number.
SoftExtended fromDecimalText(const char* text);

inline constexpr SoftExtended kPi = SoftExtended::fromBits(0x4000, 0xC90FDAA22168C235);

inline namespace literals {
// Each literal is read once, correctly rounded, and kept.
template <char... Characters> SoftExtended operator""_ext() {
    static const char text[] = {Characters..., '\0'};
    static const SoftExtended value = fromDecimalText(text);
    return value;
}
} // namespace literals

} // namespace ext
