// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace bremora {

// The run-time errors a handler can raise. The numbers are the ones the French
// error report shows, so a teacher reading it can tell the cases apart.
enum class ErrorCode {
    InvalidCall = 5,         // an invalid floating-point operation (NaN)
    Overflow = 6,            // a number too large, or an Index out of 16 bits
    SubscriptOutOfRange = 9, // Item on an Index without element
    DivisionByZero = 11,
    TypeMismatch = 13, // a caption that is not a number
};

// Raised by a failing operation; it abandons the running handler. Nothing in the
// program catches it except failureOf, the guard every event runs in through
// EventDelivery (and tests of a single operation).
class RuntimeError : public std::runtime_error {
  public:
    explicit RuntimeError(ErrorCode code, std::string detail = {});

    ErrorCode code() const { return code_; }
    // The operation's own detail, e.g. the text that was not a number.
    const std::string& detail() const { return detail_; }
    // "Form2.Timer1_Timer": set by the event dispatch when the error leaves a handler.
    const std::string& where() const { return where_; }
    void setWhere(std::string where) { where_ = std::move(where); }

    // "Incompatibilité de type", "Dépassement de capacité", ...
    static const char* frenchName(ErrorCode code);
    // The whole message shown to the user, in French, naming the error and where it happened.
    std::string frenchReport() const;

  private:
    ErrorCode code_;
    std::string detail_;
    std::string where_;
};

// Runs one event from the user or a clock (a click, a tick, a close) as every
// toolkit must: returns the French report of the error that ended it, to show
// before the program ends, or nothing when it ran to its end.
std::optional<std::string> failureOf(const std::function<void()>& event);

} // namespace bremora
