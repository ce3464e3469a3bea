// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/extended.h"

#include "experiment/program_errors.h"

#include <cmath>
#include <cstring>

namespace ext {

#ifdef LAB_SOFT_EXTENDED

Bits bitsOf(Extended x) { return {x.signExponent(), x.significand()}; }
Extended fromBits(Bits bits) { return SoftExtended::fromBits(bits.signExponent, bits.significand); }

#else

// The x87 format lies in the first ten bytes of a long double, significand first (x86 is
// little-endian).
Bits bitsOf(Extended x) {
    unsigned char bytes[sizeof(Extended)];
    // Only the first ten bytes are copied out below; the rest are padding, so comparing two Bits
    // never depends on them.
    std::memcpy(bytes, &x, sizeof x);
    Bits bits{};
    std::memcpy(&bits.significand, bytes, sizeof bits.significand);
    std::memcpy(&bits.signExponent, bytes + sizeof bits.significand, sizeof bits.signExponent);
    return bits;
}

Extended fromBits(Bits bits) {
    // Zeroed so that the padding past the tenth byte has a definite value when the whole array is
    // copied into x.
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &bits.significand, sizeof bits.significand);
    std::memcpy(bytes + sizeof bits.significand, &bits.signExponent, sizeof bits.signExponent);
    Extended x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

#endif

} // namespace ext

namespace checked {

Extended divide(Extended a, Extended b) {
    // Must come before the zero test: NaN / 0 would otherwise be reported as a division by zero.
    if (ext::isnan(a) || ext::isnan(b))
        throw InvalidOperationError();
    if (b == 0) {
        if (a == 0)
            throw InvalidOperationError();
        throw ZeroDivideError();
    }
    if (ext::isinf(a) && ext::isinf(b))
        throw InvalidOperationError();
    const Extended q = a / b;
    // An infinite dividend over a finite divisor passes through as infinity; only finite operands
    // count as overflow.
    if (ext::isinf(q) && !ext::isinf(a))
        throw OverflowError();
    return q;
}

double toDouble(Extended value) {
    if (ext::isnan(value))
        throw InvalidOperationError();
    const double d = ext::toDouble(value);
    // 1E400 fits the extended format but becomes an infinite double, hence an overflow; a value
    // already infinite is returned.
    if (std::isinf(d) && ext::isfinite(value))
        throw OverflowError();
    return d;
}

Extended arcsin(Extended value) {
    // NaN compares false with both bounds, so it needs its own test.
    if (ext::isnan(value) || value < -1 || value > 1)
        throw InvalidOperationError();
    return ext::asin(value);
}

std::int32_t roundToInt(Extended value) {
    const Extended r = ext::nearbyint(value);
    // The range applies after rounding: 2147483647.4 gives 2147483647, while 2147483647.5 ties to
    // 2147483648 and raises. Infinities fail here too.
    if (ext::isnan(r) || r < INT32_MIN || r > INT32_MAX)
        throw InvalidOperationError();
    return static_cast<std::int32_t>(ext::toInt64(r));
}

} // namespace checked
