// SPDX-License-Identifier: GPL-3.0-or-later
// 80-bit extended arithmetic of the experiment's numbers, with the checks that turn a division
// by zero, an invalid operation or an overflow into the program's errors. Nothing here relies
// on floating-point traps: every operation that can fail goes through one of these helpers.
#pragma once

#include <cstdint>
#include <limits>
#include <numbers>

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit format with a 64-bit significand");
static_assert(std::numeric_limits<double>::digits == 53);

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

// Pi as the extended value nearest to it.
inline constexpr Extended kPi = std::numbers::pi_v<Extended>;
