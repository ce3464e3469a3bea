// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled twice: LAB_OPERATIONS_NAMESPACE names the copy, and LAB_SOFT_EXTENDED chooses the
// Extended it computes with.
#include "extended_operations.h"

#include "experiment/extended.h"
#include "experiment/program_errors.h"

using namespace extended_fuzz;

namespace LAB_OPERATIONS_NAMESPACE {

namespace {

Extended valueOf(Bits80 bits) { return ext::fromBits({bits.signExponent, bits.significand}); }

Outcome outcomeOf(Extended value) {
    const ext::Bits bits = ext::bitsOf(value);
    return {bits.signExponent, bits.significand};
}

Outcome outcomeOf(double value) { return {0, __builtin_bit_cast(std::uint64_t, value)}; }

Outcome outcomeOf(std::int64_t value) { return {0, static_cast<std::uint64_t>(value)}; }

template <typename Helper> Outcome checkedOutcome(Helper helper) {
    try {
        return helper();
    } catch (const ZeroDivideError&) {
        return {0, 0, Error::ZeroDivide};
    } catch (const InvalidOperationError&) {
        return {0, 0, Error::InvalidOperation};
    } catch (const OverflowError&) {
        return {0, 0, Error::Overflow};
    }
}

} // namespace

Outcome apply(Operation operation, const Operands& operands) {
    const Extended a = valueOf(operands.a);
    const Extended b = valueOf(operands.b);
    switch (operation) {
    case Operation::Add:
        return outcomeOf(a + b);
    case Operation::Subtract:
        return outcomeOf(a - b);
    case Operation::Multiply:
        return outcomeOf(a * b);
    case Operation::Divide:
        return outcomeOf(a / b);
    case Operation::Compare:
        return {0, std::uint64_t{a < b} | std::uint64_t{a <= b} << 1 | std::uint64_t{a == b} << 2 |
                       std::uint64_t{a != b} << 3 | std::uint64_t{a > b} << 4 |
                       std::uint64_t{a >= b} << 5};
    case Operation::Negate:
        return outcomeOf(-a);
    case Operation::Fabs:
        return outcomeOf(ext::fabs(a));
    case Operation::NearbyInt:
        return outcomeOf(ext::nearbyint(a));
    case Operation::Ilogb:
        return outcomeOf(std::int64_t{ext::ilogb(a)});
    case Operation::Classify:
        return {0, std::uint64_t{ext::isnan(a)} | std::uint64_t{ext::isinf(a)} << 1 |
                       std::uint64_t{ext::isfinite(a)} << 2};
    case Operation::FromDouble:
        return outcomeOf(Extended(__builtin_bit_cast(double, operands.doubleBits)));
    case Operation::ToDouble:
        return outcomeOf(ext::toDouble(a));
    case Operation::FromInt:
        return outcomeOf(Extended(operands.integer));
    case Operation::ToInt64:
        return outcomeOf(ext::toInt64(a));
    case Operation::ToUInt64:
        return {0, ext::toUInt64(a)};
    case Operation::FromDecimalText:
        return outcomeOf(ext::fromDecimalText(operands.decimalText.c_str()));
    case Operation::CheckedDivide:
        return checkedOutcome([&] { return outcomeOf(checked::divide(a, b)); });
    case Operation::CheckedToDouble:
        return checkedOutcome([&] { return outcomeOf(checked::toDouble(a)); });
    case Operation::CheckedArcsin:
        return checkedOutcome([&] { return outcomeOf(checked::arcsin(a)); });
    case Operation::CheckedRoundToInt:
        return checkedOutcome([&] { return outcomeOf(std::int64_t{checked::roundToInt(a)}); });
    case Operation::Sin:
        return outcomeOf(ext::sin(a));
    case Operation::Cos:
        return outcomeOf(ext::cos(a));
    case Operation::Asin:
        return outcomeOf(ext::asin(a));
    case Operation::Sqrt:
        return outcomeOf(ext::sqrt(a));
    }
    return {};
}

} // namespace LAB_OPERATIONS_NAMESPACE
