// SPDX-License-Identifier: GPL-3.0-or-later
// The 80-bit operations fuzz_extended compares, taken and given as plain bits, so that one
// program holds both kinds of Extended: extended_operations.cpp is compiled once with the
// hardware's long double (namespace hardware) and once with the MPFR type (namespace software).
#pragma once

#include <cstdint>
#include <string>

namespace extended_fuzz {

enum class Operation : std::uint8_t {
    Add,
    Subtract,
    Multiply,
    Divide,
    Compare,
    Negate,
    Fabs,
    NearbyInt,
    Ilogb,
    Classify,
    FromDouble,
    ToDouble,
    FromInt,
    ToInt64,
    ToUInt64,
    FromDecimalText,
    CheckedDivide,
    CheckedToDouble,
    CheckedArcsin,
    CheckedRoundToInt,
    Sin,
    Cos,
    Asin,
    Sqrt,
};
inline constexpr int kLastOperation = static_cast<int>(Operation::Sqrt);

// An extended value in the x87 encoding.
struct Bits80 {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
};

// What an operation works on; each takes the parts it needs.
struct Operands {
    Bits80 a;
    Bits80 b;
    std::uint64_t doubleBits = 0;
    std::int32_t integer = 0;
    std::string decimalText;
};

// The program's errors a checked helper raised.
enum class Error : std::uint8_t { None, ZeroDivide, InvalidOperation, Overflow };

// An extended result as its encoding; any other (a double's bits, an integer, the answers of
// comparisons or classifications as bits) in `low`.
struct Outcome {
    std::uint16_t high = 0;
    std::uint64_t low = 0;
    Error error = Error::None;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

} // namespace extended_fuzz

namespace hardware {
extended_fuzz::Outcome apply(extended_fuzz::Operation operation,
                             const extended_fuzz::Operands& operands);
} // namespace hardware

namespace software {
extended_fuzz::Outcome apply(extended_fuzz::Operation operation,
                             const extended_fuzz::Operands& operands);
} // namespace software
