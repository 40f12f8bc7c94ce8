// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <compare>

namespace bremora {

// A number read from a caption: a double whose arithmetic raises the program's
// run-time errors instead of producing infinities or NaNs, so that a fault in a
// handler is reported rather than drawn.
class Number {
  public:
    constexpr Number(double value = 0.0) : value_(value) {}
    constexpr double value() const { return value_; }

    friend Number operator+(Number a, Number b);
    friend Number operator-(Number a, Number b);
    friend Number operator*(Number a, Number b);
    friend Number operator/(Number a, Number b); // DivisionByZero when b is 0
    friend Number operator-(Number a) { return Number(-a.value_); }

    friend constexpr bool operator==(Number a, Number b) { return a.value_ == b.value_; }
    friend constexpr std::partial_ordering operator<=>(Number a, Number b) { return a.value_ <=> b.value_; }

  private:
    double value_;
};

// Declared again at namespace scope so that argument-dependent lookup finds them
// for any type of this namespace that converts to Number (a position property).
Number operator+(Number a, Number b);
Number operator-(Number a, Number b);
Number operator*(Number a, Number b);
Number operator/(Number a, Number b);

// Rounds down to a whole number.
Number Floor(Number n);

// Overflow for an infinite result, InvalidCall for a NaN; otherwise the value.
Number checked(double value);

} // namespace bremora
