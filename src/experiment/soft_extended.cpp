// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/soft_extended.h"

#include <bit>
#include <cstddef>
#include <mpfr.h>

namespace {

constexpr int kBias = SoftExtended::kBias;
constexpr std::uint16_t kSignBit = SoftExtended::kSignBit;
constexpr std::uint16_t kExponentBits = SoftExtended::kExponentBits;
constexpr std::uint64_t kIntegerBit = SoftExtended::kIntegerBit;
constexpr std::uint64_t kQuietBit = SoftExtended::kQuietBit;
// The default NaN the x87 unit makes of an invalid operation.
constexpr SoftExtended kIndefinite = SoftExtended::fromBits(0xFFFF, 0xC000000000000000U);

constexpr mpfr_prec_t kPrecision = 64;
// MPFR writes a number as 0.1xxx * 2^e: the smallest x87 subnormal 2^-16445 has e = -16444, the
// largest finite value just under 2^16384 has e = 16384.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;
constexpr std::size_t kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;

// MPFR's exponent range is per-thread state shared with any other user of MPFR: each operation
// sets the x87 range and puts the previous one back.
class X87Range {
public:
    X87Range() : m_emin(mpfr_get_emin()), m_emax(mpfr_get_emax()) {
        mpfr_set_emin(kMinExponent);
        mpfr_set_emax(kMaxExponent);
    }
    ~X87Range() {
        mpfr_set_emin(m_emin);
        mpfr_set_emax(m_emax);
    }
    X87Range(const X87Range&) = delete;
    X87Range& operator=(const X87Range&) = delete;

private:
    mpfr_exp_t m_emin;
    mpfr_exp_t m_emax;
};

// An MPFR number of 64 bits whose significand lives here, so that no operation allocates.
class Number {
public:
    Number() { mpfr_custom_init_set(m_value, MPFR_ZERO_KIND, 0, kPrecision, m_limbs); }
    explicit Number(SoftExtended x) {
        const int sign = (x.signExponent() & kSignBit) != 0 ? -1 : 1;
        const int biased = x.signExponent() & kExponentBits;
        std::uint64_t significand = x.significand();
        if (biased == kExponentBits) {
            const int kind = significand == kIntegerBit ? MPFR_INF_KIND : MPFR_NAN_KIND;
            mpfr_custom_init_set(m_value, sign * kind, 0, kPrecision, m_limbs);
        } else if (significand == 0) {
            mpfr_custom_init_set(m_value, sign * MPFR_ZERO_KIND, 0, kPrecision, m_limbs);
        } else {
            // The value is significand * 2^(e - bias - 63), e being 1 for the subnormals.
            const int shift = std::countl_zero(significand);
            significand <<= shift;
            const mpfr_exp_t exponent = (biased == 0 ? 1 : biased) - kBias + 1 - shift;
            store(significand);
            mpfr_custom_init_set(m_value, sign * MPFR_REGULAR_KIND, exponent, kPrecision, m_limbs);
        }
    }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    mpfr_ptr get() { return m_value; }

    // The value, which must be rounded to the x87 format already, in the x87 encoding.
    SoftExtended encode() const {
        if (mpfr_nan_p(m_value))
            return kIndefinite;
        const std::uint16_t sign = mpfr_signbit(m_value) ? kSignBit : 0;
        if (mpfr_inf_p(m_value))
            return SoftExtended::fromBits(sign | kExponentBits, kIntegerBit);
        if (mpfr_zero_p(m_value))
            return SoftExtended::fromBits(sign, 0);
        std::uint64_t significand = load();
        const long biased = mpfr_get_exp(m_value) + kBias - 1;
        if (biased >= 1)
            return SoftExtended::fromBits(static_cast<std::uint16_t>(sign | biased), significand);
        // A subnormal: its low bits are zero after mpfr_subnormalize, so the shift is exact.
        significand >>= 1 - biased;
        return SoftExtended::fromBits(sign, significand);
    }

private:
    void store(std::uint64_t significand) {
        for (std::size_t i = 0; i < kLimbs; ++i)
            m_limbs[i] = static_cast<mp_limb_t>(significand >> (i * GMP_NUMB_BITS));
    }
    std::uint64_t load() const {
        std::uint64_t significand = 0;
        for (std::size_t i = 0; i < kLimbs; ++i)
            significand |= static_cast<std::uint64_t>(m_limbs[i]) << (i * GMP_NUMB_BITS);
        return significand;
    }

    mp_limb_t m_limbs[kLimbs] = {};
    mpfr_t m_value;
};

// The result of an MPFR operation rounded once to the x87 format, subnormals included: the
// operation rounds to 64 bits within the x87 exponent range, and mpfr_subnormalize rounds a
// result below the normal range to the bits the x87 unit keeps there, without rounding twice.
template <typename Operation> SoftExtended rounded(Operation operation) {
    const X87Range range;
    Number result;
    const int ternary = operation(result.get());
    mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
    return result.encode();
}

// A NaN as the x87 unit passes it on: made quiet, its sign and payload kept.
SoftExtended quieted(SoftExtended nan) {
    return SoftExtended::fromBits(nan.signExponent(), nan.significand() | kQuietBit);
}

// The NaN the x87 unit makes of two operands, one of them at least a NaN: the NaN, or of two the
// quiet one, else the one with the larger significand, else the positive one.
SoftExtended propagatedNan(SoftExtended a, SoftExtended b) {
    if (!ext::isnan(b))
        return quieted(a);
    if (!ext::isnan(a))
        return quieted(b);
    const bool aQuiet = (a.significand() & kQuietBit) != 0;
    const bool bQuiet = (b.significand() & kQuietBit) != 0;
    if (aQuiet != bQuiet)
        return quieted(aQuiet ? a : b);
    if (a.significand() != b.significand())
        return quieted(a.significand() > b.significand() ? a : b);
    return quieted(ext::signbit(a) ? b : a);
}

template <typename Function> SoftExtended unary(Function function, SoftExtended x) {
    if (ext::isnan(x))
        return quieted(x);
    Number a(x);
    return rounded([&](mpfr_ptr r) { return function(r, a.get(), MPFR_RNDN); });
}

template <typename Function>
SoftExtended binary(Function function, SoftExtended x, SoftExtended y) {
    if (ext::isnan(x) || ext::isnan(y))
        return propagatedNan(x, y);
    Number a(x);
    Number b(y);
    return rounded([&](mpfr_ptr r) { return function(r, a.get(), b.get(), MPFR_RNDN); });
}

// The magnitude of an integral value below 2^64.
std::uint64_t integralMagnitude(SoftExtended x) {
    const int exponent = (x.signExponent() & kExponentBits) - kBias;
    if (x.significand() == 0 || exponent < 0)
        return 0;
    return exponent >= 63 ? x.significand() : x.significand() >> (63 - exponent);
}

} // namespace

SoftExtended operator+(SoftExtended a, SoftExtended b) { return binary(mpfr_add, a, b); }
SoftExtended operator-(SoftExtended a, SoftExtended b) { return binary(mpfr_sub, a, b); }
SoftExtended operator*(SoftExtended a, SoftExtended b) { return binary(mpfr_mul, a, b); }
SoftExtended operator/(SoftExtended a, SoftExtended b) { return binary(mpfr_div, a, b); }

namespace ext {

SoftExtended nearbyint(SoftExtended x) {
    if (isnan(x))
        return quieted(x);
    // An integer is never subnormal, and mpfr_rint's ternary value speaks of the rounding to an
    // integer, not to 64 bits: no mpfr_subnormalize here.
    const X87Range range;
    Number a(x);
    Number result;
    mpfr_rint(result.get(), a.get(), MPFR_RNDN);
    return result.encode();
}

int ilogb(SoftExtended x) {
    const int biased = x.signExponent() & kExponentBits;
    if (biased != 0)
        return biased - kBias;
    return 63 - std::countl_zero(x.significand()) - kBias - 62;
}

SoftExtended sin(SoftExtended x) { return unary(mpfr_sin, x); }
SoftExtended cos(SoftExtended x) { return unary(mpfr_cos, x); }
SoftExtended asin(SoftExtended x) { return unary(mpfr_asin, x); }
SoftExtended sqrt(SoftExtended x) { return unary(mpfr_sqrt, x); }

double toDouble(SoftExtended x) {
    // A NaN keeps its sign and the leading bits of its payload, made quiet.
    if (isnan(x)) {
        constexpr std::uint64_t kDoubleExponent = 0x7FF0000000000000U;
        constexpr std::uint64_t kDoubleQuietBit = 0x0008000000000000U;
        constexpr std::uint64_t kDoubleFraction = 0x000FFFFFFFFFFFFFU;
        const std::uint64_t sign = signbit(x) ? 0x8000000000000000U : 0;
        return __builtin_bit_cast(double, sign | kDoubleExponent | kDoubleQuietBit |
                                              ((x.significand() >> 11) & kDoubleFraction));
    }
    Number a(x);
    return mpfr_get_d(a.get(), MPFR_RNDN);
}

std::int64_t toInt64(SoftExtended x) {
    const std::uint64_t magnitude = integralMagnitude(x);
    return static_cast<std::int64_t>(signbit(x) ? 0 - magnitude : magnitude);
}

std::uint64_t toUInt64(SoftExtended x) { return integralMagnitude(x); }

SoftExtended fromDecimalText(const char* text) {
    bool whole = false;
    const SoftExtended value = rounded([&](mpfr_ptr r) {
        char* end = nullptr;
        const int ternary = mpfr_strtofr(r, text, &end, 10, MPFR_RNDN);
        whole = end != text && *end == '\0';
        return ternary;
    });
    return whole ? value : kIndefinite;
}

} // namespace ext
