// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the MPFR type against the x87 unit: the same operation on the same 80-bit patterns, by
// the hardware's long double and by SoftExtended, must give the same bits and raise the same
// program error. Sine, cosine and arcsine, which the x87 unit and the C library do not round
// correctly, are held to the correctly rounded result instead, worked out here with MPFR at 128
// bits rounded to odd and then once to the x87 format; a NaN argument comes back made quiet, as
// from every other operation. The first difference stops the run.
#include "extended_operations.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <mpfr.h>
#include <string>
#include <vector>

using namespace extended_fuzz;

namespace {

constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint16_t kExponentBits = 0x7FFF;
constexpr std::uint64_t kIntegerBit = 0x8000000000000000U;
constexpr std::uint64_t kQuietBit = 0x4000000000000000U;
constexpr int kBias = 16383;
// The x87 unit's smallest subnormal is 2^-16445: every value is a whole multiple of it.
constexpr int kLeastQuantum = -16445;
constexpr Bits80 kIndefinite{0xFFFF, 0xC000000000000000U};

const char* const kOperationNames[] = {"+",
                                       "-",
                                       "*",
                                       "/",
                                       "comparisons",
                                       "negation",
                                       "fabs",
                                       "nearbyint",
                                       "ilogb",
                                       "isnan/isinf/isfinite",
                                       "from double",
                                       "to double",
                                       "from int",
                                       "toInt64",
                                       "toUInt64",
                                       "fromDecimalText",
                                       "checked::divide",
                                       "checked::toDouble",
                                       "checked::arcsin",
                                       "checked::roundToInt",
                                       "sin",
                                       "cos",
                                       "asin",
                                       "sqrt"};
static_assert(std::size(kOperationNames) == kLastOperation + 1);

int biasedExponent(Bits80 x) { return x.signExponent & kExponentBits; }
bool isNan(Bits80 x) { return biasedExponent(x) == kExponentBits && x.significand != kIntegerBit; }
bool isNegative(Bits80 x) { return (x.signExponent & kSignBit) != 0; }

// The x87 unit's own encoding of a pattern: the integer bit set exactly where the exponent is not
// zero.
Bits80 encoded(std::uint16_t signExponent, std::uint64_t significand) {
    const bool normal = (signExponent & kExponentBits) != 0;
    return {signExponent, normal ? significand | kIntegerBit : significand & ~kIntegerBit};
}

// Values at the borders: zeros, infinities, NaNs quiet and signalling with payloads, the
// smallest and largest subnormals and normals, and the integers the conversions meet.
constexpr Bits80 kSpecialValues[] = {
    {0x0000, 0},
    {0x8000, 0},
    {0x7FFF, kIntegerBit},
    {0xFFFF, kIntegerBit},
    kIndefinite,
    {0x7FFF, 0xC000000000000001U},
    {0xFFFF, 0xFFFFFFFFFFFFFFFFU},
    {0x7FFF, 0x8000000000000001U},
    {0xFFFF, 0xBFFFFFFFFFFFFFFFU},
    {0x3FFF, kIntegerBit},
    {0xBFFF, kIntegerBit},
    {0x3FFE, kIntegerBit},
    {0x0000, 1},
    {0x0000, 0x7FFFFFFFFFFFFFFFU},
    {0x0001, kIntegerBit},
    {0x7FFE, 0xFFFFFFFFFFFFFFFFU},
    {0x401D, 0xFFFFFFFE00000000U},
    {0xC01E, kIntegerBit},
    {0x403E, kIntegerBit},
    {0xC03E, kIntegerBit},
    {0x403E, 0xFFFFFFFFFFFFFFFFU},
    {0x4000, 0xC90FDAA22168C235U},
    {0x43FE, 0xFFFFFFFFFFFFF800U},
    {0x3BCD, kIntegerBit},
};

Bits80 anyExtended(FuzzedDataProvider& input) {
    if (input.ConsumeIntegralInRange(0, 3) == 0)
        return input.PickValueInArray(kSpecialValues);
    const auto signExponent = input.ConsumeIntegral<std::uint16_t>();
    return encoded(signExponent, input.ConsumeIntegral<std::uint64_t>());
}

// A value whose exponent lies near that of `a`, where sums and differences round, often with a
// significand of few bits, where ties lie.
Bits80 nearExtended(Bits80 a, FuzzedDataProvider& input) {
    const int exponent =
        std::clamp(biasedExponent(a) + input.ConsumeIntegralInRange(-70, 70), 0, 0x7FFF);
    const std::uint16_t sign = input.ConsumeBool() ? kSignBit : 0;
    std::uint64_t significand = input.ConsumeIntegral<std::uint64_t>();
    if (input.ConsumeBool())
        significand &= 0xFF000000000000FFU;
    return encoded(static_cast<std::uint16_t>(sign | exponent), significand);
}

// A decimal number in C syntax: sign, digits, a fraction, an exponent.
std::string decimalText(FuzzedDataProvider& input) {
    std::string text;
    if (input.ConsumeBool())
        text += input.ConsumeBool() ? '-' : '+';
    const auto digits = [&](int least) {
        const int count = input.ConsumeIntegralInRange(least, 30);
        for (int i = 0; i < count; ++i)
            text += static_cast<char>('0' + input.ConsumeIntegralInRange(0, 9));
    };
    digits(1);
    if (input.ConsumeBool()) {
        text += '.';
        digits(0);
    }
    if (input.ConsumeBool())
        text += 'e' + std::to_string(input.ConsumeIntegralInRange(-5100, 5100));
    return text;
}

// Whether the operands meet what the operation asks of them.
bool applies(Operation operation, const Operands& operands) {
    const Bits80 a = operands.a;
    const int exponent = biasedExponent(a) - kBias;
    const bool zero = biasedExponent(a) == 0 && a.significand == 0;
    switch (operation) {
    case Operation::Ilogb:
        return biasedExponent(a) != kExponentBits && !zero;
    case Operation::ToInt64:
        // -2^63 <= a < 2^63
        return biasedExponent(a) == 0 || exponent < 63 ||
               (exponent == 63 && isNegative(a) && a.significand == kIntegerBit);
    case Operation::ToUInt64:
        // -1 < a < 2^64
        return biasedExponent(a) == 0 || exponent < (isNegative(a) ? 0 : 64);
    default:
        return true;
    }
}

// An MPFR number of its own precision, in MPFR's default exponent range, which holds every x87
// value with room to spare.
class Number {
public:
    explicit Number(mpfr_prec_t precision) { mpfr_init2(m_value, precision); }
    ~Number() { mpfr_clear(m_value); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;
    mpfr_ptr get() { return m_value; }

private:
    mpfr_t m_value;
};

// A finite x87 value, exactly.
void load(mpfr_ptr number, Bits80 x) {
    const int exponent = std::max(biasedExponent(x), 1) - kBias - 63;
    mpfr_set_uj_2exp(number, x.significand, exponent, MPFR_RNDN);
    if (isNegative(x))
        mpfr_neg(number, number, MPFR_RNDN);
}

// A value, known to lie strictly between two neighbours of precision 128 or to be one of them,
// rounded once to the x87 format (nearest, ties to even), subnormals included: as a whole
// multiple of the quantum the x87 unit keeps at its size.
Bits80 roundedToX87(mpfr_ptr value) {
    const std::uint16_t sign = mpfr_signbit(value) ? kSignBit : 0;
    if (mpfr_zero_p(value))
        return {sign, 0};
    int quantum = std::max(static_cast<int>(mpfr_get_exp(value)) - 64, kLeastQuantum);
    Number units(140);
    mpfr_mul_2si(units.get(), value, -quantum, MPFR_RNDN);
    mpfr_abs(units.get(), units.get(), MPFR_RNDN);
    mpfr_rint(units.get(), units.get(), MPFR_RNDN);
    if (mpfr_cmp_ui_2exp(units.get(), 1, 64) == 0) {
        mpfr_div_2ui(units.get(), units.get(), 1, MPFR_RNDN);
        ++quantum;
    }
    const std::uint64_t significand = mpfr_get_uj(units.get(), MPFR_RNDN);
    if (significand < kIntegerBit)
        return {sign, significand};
    const int biased = quantum + 63 + kBias;
    if (biased >= kExponentBits)
        return {static_cast<std::uint16_t>(sign | kExponentBits), kIntegerBit};
    return {static_cast<std::uint16_t>(sign | biased), significand};
}

using Function = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The function's value correctly rounded to the x87 format. Rounded to odd at 128 bits (towards
// zero, and a last bit set where that was inexact, here one more bit beyond them), the value
// stays on the same side of every point where rounding to 64 bits or fewer changes, so that
// rounding it once more is correct.
Bits80 correctlyRounded(Function function, Bits80 x) {
    if (isNan(x))
        return {x.signExponent, x.significand | kQuietBit};
    if (biasedExponent(x) == kExponentBits)
        return kIndefinite;
    Number argument(64);
    load(argument.get(), x);
    Number truncated(128);
    const int inexact = function(truncated.get(), argument.get(), MPFR_RNDZ);
    if (mpfr_nan_p(truncated.get()))
        return kIndefinite;
    Number odd(129);
    mpfr_set(odd.get(), truncated.get(), MPFR_RNDN);
    if (inexact != 0) {
        if (mpfr_sgn(odd.get()) > 0)
            mpfr_nextabove(odd.get());
        else
            mpfr_nextbelow(odd.get());
    }
    return roundedToX87(odd.get());
}

std::string text(Bits80 x) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04x.%016llx", x.signExponent,
                  static_cast<unsigned long long>(x.significand));
    return buffer;
}

std::string text(const Outcome& outcome) {
    static const char* const kErrors[] = {"no error", "division by zero", "invalid operation",
                                          "overflow"};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04x.%016llx, %s", outcome.high,
                  static_cast<unsigned long long>(outcome.low),
                  kErrors[static_cast<int>(outcome.error)]);
    return buffer;
}

[[noreturn]] void differ(Operation operation, const Operands& operands, const char* reference,
                         const Outcome& expected, const Outcome& found) {
    std::fprintf(stderr,
                 "%s of a = %s, b = %s, double %016llx, int %d, text \"%s\":\n"
                 "  %s gives %s\n  the MPFR type gives %s\n",
                 kOperationNames[static_cast<int>(operation)], text(operands.a).c_str(),
                 text(operands.b).c_str(), static_cast<unsigned long long>(operands.doubleBits),
                 operands.integer, operands.decimalText.c_str(), reference, text(expected).c_str(),
                 text(found).c_str());
    std::abort();
}

Outcome outcomeOf(Bits80 x) { return {x.signExponent, x.significand}; }

// An input as long as one case can use. A shorter one, such as libFuzzer shortens its corpus to,
// would leave the operands it does not reach zero: it is lengthened in front with bytes drawn
// from it, while its own bytes stay at the end, where FuzzedDataProvider takes numbers from.
std::vector<std::uint8_t> lengthened(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kCaseBytes = 128;
    std::uint64_t state = 0xCBF29CE484222325U;
    for (std::size_t i = 0; i < size; ++i)
        state = (state ^ data[i]) * 0x100000001B3U;
    std::vector<std::uint8_t> bytes;
    while (bytes.size() + size < kCaseBytes) {
        // splitmix64
        std::uint64_t z = state += 0x9E3779B97F4A7C15U;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
        bytes.push_back(static_cast<std::uint8_t>(z ^ (z >> 31)));
    }
    bytes.insert(bytes.end(), data, data + size);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes = lengthened(data, size);
    FuzzedDataProvider input(bytes.data(), bytes.size());
    const auto operation =
        static_cast<Operation>(input.ConsumeIntegralInRange<int>(0, kLastOperation));
    Operands operands;
    operands.a = anyExtended(input);
    operands.b = input.ConsumeBool() ? nearExtended(operands.a, input) : anyExtended(input);
    operands.doubleBits = input.ConsumeIntegral<std::uint64_t>();
    operands.integer = input.ConsumeIntegral<std::int32_t>();
    if (operation == Operation::FromDecimalText)
        operands.decimalText = decimalText(input);
    if (!applies(operation, operands))
        return 0;

    const Outcome found = software::apply(operation, operands);
    Function function = nullptr;
    switch (operation) {
    case Operation::Sin:
        function = mpfr_sin;
        break;
    case Operation::Cos:
        function = mpfr_cos;
        break;
    case Operation::Asin:
    case Operation::CheckedArcsin:
        function = mpfr_asin;
        break;
    default:
        break;
    }
    const Outcome x87 = hardware::apply(operation, operands);
    if (operation == Operation::CheckedArcsin && found.error != x87.error)
        differ(operation, operands, "the x87 unit", x87, found);
    if (function != nullptr && found.error == Error::None) {
        const Outcome expected = outcomeOf(correctlyRounded(function, operands.a));
        if (found != expected)
            differ(operation, operands, "MPFR at 128 bits", expected, found);
    } else if (found != x87) {
        differ(operation, operands, "the x87 unit", x87, found);
    }
    return 0;
}
