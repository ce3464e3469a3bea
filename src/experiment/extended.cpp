// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/extended.h"

#include "experiment/program_errors.h"

#include <cmath>

namespace checked {

Extended divide(Extended a, Extended b) {
    if (std::isnan(a) || std::isnan(b))
        throw InvalidOperationError();
    if (b == 0) {
        if (a == 0)
            throw InvalidOperationError();
        throw ZeroDivideError();
    }
    if (std::isinf(a) && std::isinf(b))
        throw InvalidOperationError();
    const Extended q = a / b;
    if (std::isinf(q) && !std::isinf(a))
        throw OverflowError();
    return q;
}

double toDouble(Extended value) {
    if (std::isnan(value))
        throw InvalidOperationError();
    const double d = static_cast<double>(value);
    if (std::isinf(d) && std::isfinite(value))
        throw OverflowError();
    return d;
}

Extended arcsin(Extended value) {
    if (std::isnan(value) || value < -1 || value > 1)
        throw InvalidOperationError();
    return std::asin(value);
}

std::int32_t roundToInt(Extended value) {
    // nearbyint rounds in the current mode, which the program never changes from
    // round-to-nearest-even.
    const Extended r = std::nearbyint(value);
    if (std::isnan(r) || r < static_cast<Extended>(INT32_MIN) ||
        r > static_cast<Extended>(INT32_MAX))
        throw InvalidOperationError();
    return static_cast<std::int32_t>(r);
}

} // namespace checked
