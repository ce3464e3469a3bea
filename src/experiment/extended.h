// SPDX-License-Identifier: GPL-3.0-or-later
// 80-bit extended arithmetic of the experiment's numbers, with the checks that turn a division
// by zero, an invalid operation or an overflow into the program's errors. Nothing here relies
// on floating-point traps: every operation that can fail goes through one of these helpers.
//
// Extended is long double where that is the x87 format (x86 with GCC or Clang, MinGW), and
// SoftExtended, the same format computed by MPFR, everywhere else or when the build asks for it
// (LAB_SOFT_EXTENDED). The model is written once for both: it calls the functions of namespace
// ext, not those of std, and writes its constants as exact integers or as _ext literals, which
// mean the same number on every target.
#pragma once

#include <cstdint>
#include <limits>

// The doubles the experiment stores its numbers in.
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53);

#ifdef LAB_SOFT_EXTENDED

#include "experiment/soft_extended.h"

using Extended = SoftExtended;

#else

#include <cmath>
#include <cstdlib>
#include <numbers>

using Extended = long double;

namespace ext {

inline bool isnan(Extended x) { return std::isnan(x); }
inline bool isinf(Extended x) { return std::isinf(x); }
inline bool isfinite(Extended x) { return std::isfinite(x); }
inline Extended fabs(Extended x) { return std::fabs(x); }
// Rounds in the current mode, which the program never changes from round-to-nearest-even.
inline Extended nearbyint(Extended x) { return std::nearbyint(x); }
inline int ilogb(Extended x) { return std::ilogb(x); }
inline Extended sin(Extended x) { return std::sin(x); }
inline Extended cos(Extended x) { return std::cos(x); }
inline Extended asin(Extended x) { return std::asin(x); }
// Correctly rounded, as IEEE asks of every square root.
inline Extended sqrt(Extended x) { return std::sqrt(x); }
inline double toDouble(Extended x) { return static_cast<double>(x); }
inline std::int64_t toInt64(Extended x) { return static_cast<std::int64_t>(x); }
inline std::uint64_t toUInt64(Extended x) { return static_cast<std::uint64_t>(x); }
// The C library reads decimal text correctly rounded to the x87 format.
inline Extended fromDecimalText(const char* text) { return std::strtold(text, nullptr); }

inline constexpr Extended kPi = std::numbers::pi_v<Extended>;

inline namespace literals {
// On these targets the compiler rounds a long double literal correctly to the x87 format.
constexpr Extended operator""_ext(long double value) { return value; }
constexpr Extended operator""_ext(unsigned long long value) { return static_cast<Extended>(value); }
} // namespace literals

} // namespace ext

#endif

namespace ext {

// The x87 encoding of a value: sign and biased exponent, and the significand with its integer
// bit.
struct Bits {
    std::uint16_t signExponent;
    std::uint64_t significand;
    friend bool operator==(const Bits&, const Bits&) = default;
};

Bits bitsOf(Extended x);
Extended fromBits(Bits bits);

} // namespace ext

namespace checked {

// a / b; 0/0 (or a NaN) is an invalid operation, x/0 a division by zero, an infinite
// quotient of finite numbers an overflow.
Extended divide(Extended a, Extended b);

// The value rounded to the nearest double (ties to even); beyond the double range: overflow.
double toDouble(Extended value);

// Arcsine in radians; outside [-1, 1]: invalid operation.
Extended arcsin(Extended value);

// Nearest 32-bit integer, ties to even; outside the range or NaN: invalid operation.
std::int32_t roundToInt(Extended value);

} // namespace checked
