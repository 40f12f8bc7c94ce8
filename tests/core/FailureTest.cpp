// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The guard every toolkit runs an event in: whatever ends a handler early
// becomes a French report for the pupil, and nothing gets past it, since an
// exception that escaped would end the program with no word at all.

#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <stdexcept>
#include <string>

namespace bremora {
namespace {

struct EventEnd {
    const char* name;
    void (*event)();
    // The report's opening line, or null when the event ran to its end.
    const char* opening;
    // Words the report must hold besides.
    const char* detail;

    friend void PrintTo(const EventEnd& c, std::ostream* out) { *out << c.name; }
};

class FailureOfTest : public ::testing::TestWithParam<EventEnd> {};

TEST_P(FailureOfTest, GivesTheReportAndLetsNothingEscape) {
    const EventEnd& end = GetParam();
    std::optional<std::string> report;
    EXPECT_NO_THROW(report = failureOf(end.event));
    if (!end.opening) {
        EXPECT_FALSE(report) << *report;
        return;
    }
    ASSERT_TRUE(report);
    EXPECT_EQ(report->rfind(end.opening, 0), 0u) << *report;
    EXPECT_NE(report->find(end.detail), std::string::npos) << *report;
    // Whatever the cause, the pupil is told what comes next.
    const std::string closing = "\n\nLe programme va se fermer.";
    EXPECT_TRUE(report->ends_with(closing)) << *report;
}

INSTANTIATE_TEST_SUITE_P(
    Events, FailureOfTest,
    ::testing::Values(
        EventEnd{"RunsToItsEnd", [] {}, nullptr, nullptr},
        EventEnd{
            "RunTimeError",
            [] {
                RuntimeError error(ErrorCode::TypeMismatch, "« abc »");
                error.setWhere("Form2.cmddroite_Click");
                throw error;
            },
            "Erreur d'exécution '13' :", "Incompatibilité de type (« abc »)\n\nDans Form2.cmddroite_Click."},
        EventEnd{"DivisionByZero", [] { throw RuntimeError(ErrorCode::DivisionByZero); },
                 "Erreur d'exécution '11' :", "Division par zéro"},
        EventEnd{"LogicError", [] { throw std::logic_error("no control named Shape2"); }, "Erreur interne",
                 "no control named Shape2"},
        EventEnd{"OutOfRange", [] { throw std::out_of_range("vector"); }, "Erreur interne", "vector"},
        EventEnd{"OtherRunTimeError", [] { throw std::runtime_error("disk"); }, "Erreur interne", "disk"},
        EventEnd{"OutOfMemory", [] { throw std::bad_alloc(); }, "Erreur interne", "mémoire insuffisante"},
        EventEnd{"NotAStandardException", [] { throw 42; }, "Erreur interne", "exception inconnue"}),
    [](const ::testing::TestParamInfo<EventEnd>& info) { return std::string(info.param.name); });

} // namespace
} // namespace bremora
