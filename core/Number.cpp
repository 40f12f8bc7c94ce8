// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Number.h"

#include "RuntimeError.h"

#include <cmath>

namespace bremora {

Number checked(double value) {
    if (std::isnan(value))
        throw RuntimeError(ErrorCode::InvalidCall);
    if (std::isinf(value))
        throw RuntimeError(ErrorCode::Overflow);
    return Number(value);
}

Number operator+(Number a, Number b) {
    return checked(a.value_ + b.value_);
}

Number operator-(Number a, Number b) {
    return checked(a.value_ - b.value_);
}

Number operator*(Number a, Number b) {
    return checked(a.value_ * b.value_);
}

Number operator/(Number a, Number b) {
    // Tested before dividing so that 0/0 is a division by zero, not a NaN.
    if (b.value_ == 0.0)
        throw RuntimeError(ErrorCode::DivisionByZero);
    return checked(a.value_ / b.value_);
}

Number Floor(Number n) {
    return checked(std::floor(n.value()));
}

} // namespace bremora
