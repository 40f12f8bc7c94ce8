// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A classroom of pupils clicking everything, fast and in any order, while the
// clocks tick and windows are closed and reopened: seeded storms of random
// events against each document on the headless screen, the document's
// invariants checked after every event.
//
// Each row is one seed; a document gets a million events over its rows. To
// explore other storms: BREMORA_STORM_SEED=<n> (every row takes that seed) and
// BREMORA_STORM_EVENTS=<n> (events per row).

#include "Storm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bremora::stress {
namespace {

struct StormCase {
    const char* name;
    Document document;
    std::uint64_t seed;
    bool french; // the captions' numbers read by French rules
};

std::ostream& operator<<(std::ostream& out, const StormCase& row) {
    return out << row.name;
}

std::uint64_t fromEnvironment(const char* variable, std::uint64_t fallback) {
    const char* text = std::getenv(variable);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

constexpr std::size_t EventsPerRow = 250'000;

class StormTest : public ::testing::TestWithParam<StormCase> {};

TEST_P(StormTest, EveryInvariantHoldsAfterEveryEvent) {
    const StormCase& row = GetParam();
    const std::uint64_t seed = fromEnvironment("BREMORA_STORM_SEED", row.seed);
    const std::size_t count = fromEnvironment("BREMORA_STORM_EVENTS", EventsPerRow);
    const NumberLocale locale = row.french ? NumberLocale::french() : NumberLocale::english();

    Storm storm(row.document, locale);
    std::vector<Event> played;
    const auto start = std::chrono::steady_clock::now();
    const auto broken = storm.run(seed, count, played);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const auto& tally = storm.tally();
    std::printf("%s, seed %llu: %zu events in %.2f s (%.0f events/s): %zu clicks, %zu ticks, %zu closes, "
                "%zu reopens, %zu runs to the end\n",
                row.name, static_cast<unsigned long long>(seed), played.size(), seconds,
                static_cast<double>(played.size()) / seconds, tally.clicks, tally.ticks, tally.closes,
                tally.reopens, tally.finishedRuns);

    if (broken) {
        const auto shrunk = Storm::shrinkFailure(row.document, played, *broken, locale);
        FAIL() << row.name << ", seed " << seed << ": after event " << broken->event + 1 << " of " << count
               << ": " << broken->invariant << "\n  " << broken->detail << "\nThe " << shrunk.size()
               << " events that still break it, from the menu's click on the document:\n"
               << Storm::describe(row.document, shrunk);
    }

    // A storm that never reaches the end of a run, or never closes the window,
    // would leave those invariants untried.
    if (count == EventsPerRow) {
        EXPECT_GT(tally.finishedRuns, 0u);
        EXPECT_GT(tally.closes, 0u);
        EXPECT_GT(tally.reopens, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Storms, StormTest,
                         ::testing::Values(StormCase{"Document1_A", Document::One, 1, false},
                                           StormCase{"Document1_B", Document::One, 20240917, false},
                                           StormCase{"Document1_C", Document::One, 7, true},
                                           StormCase{"Document1_D", Document::One, 0xB4E3'0A11, false},
                                           StormCase{"Document2_A", Document::Two, 1, false},
                                           StormCase{"Document2_B", Document::Two, 20240917, false},
                                           StormCase{"Document2_C", Document::Two, 7, true},
                                           StormCase{"Document2_D", Document::Two, 0xB4E3'0A11, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace bremora::stress
