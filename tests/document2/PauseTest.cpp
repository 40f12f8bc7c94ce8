// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher pauses the run to let the class predict, lets days pass one at
// a time and resumes: the curve must end exactly as an uninterrupted run's,
// one more day must draw exactly one bar, and the values copied must be the
// curve a pupil reads on the axis.

#include "Document2Fixture.h"
#include "RunClock.h"
#include "SpokenText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace bremora::testing {
namespace {

class PauseTest : public Document2Test {
  protected:
    int drawnBars() {
        int drawn = 0;
        for (const auto& [index, shape] : form.array("Shape1").elements())
            drawn += shape->Visible ? 1 : 0;
        return drawn;
    }
    std::string next() { return nextDay(form, toolkit.delivery()); }
    // Runs to the end of the run, whatever is left of it.
    void runOut() { toolkit.advance(250 * 40); }
};

// A teacher's way through a run: ticks of the clock ("t"), pause ("p"), one
// more day ("n"), resume ("r"), a long wait while paused ("w", 3 s); the run
// is resumed at the end if it is still paused.
struct Steering {
    const char* name;
    const char* setUp; // clicks before « Commencer »
    const char* steps;
    int barsAfterSteps;
};

std::ostream& operator<<(std::ostream& out, const Steering& s) {
    return out << s.name;
}

class SteeredRun : public PauseTest, public ::testing::WithParamInterface<Steering> {};

TEST_P(SteeredRun, EndsWithTheCurveOfAnUninterruptedRun) {
    const Steering& steering = GetParam();
    // The same window run without a stop, then opened afresh.
    clicks(steering.setUp);
    clicks("go");
    runOut();
    const auto uninterrupted = snapshot(form);
    toolkit.close(form);
    form.Show(Form::Modal);
    clicks(steering.setUp);

    clicks("go");
    for (const char* s = steering.steps; *s; ++s) {
        const int before = drawnBars();
        switch (*s) {
        case 't':
            tick();
            break;
        case 'p':
            ASSERT_NE(pauseRun(form), "") << "pause at step " << (s - steering.steps);
            break;
        case 'n':
            ASSERT_NE(next(), "");
            EXPECT_EQ(drawnBars(), before + 1) << "one more day draws one bar";
            break;
        case 'r':
            ASSERT_NE(resumeRun(form), "");
            break;
        case 'w': {
            const auto still = snapshot(form);
            toolkit.advance(3000);
            expectSame(snapshot(form), still);
            break;
        }
        }
    }
    EXPECT_EQ(drawnBars(), steering.barsAfterSteps);
    if (isPaused(form))
        resumeRun(form);
    runOut();
    EXPECT_EQ(drawnBars(), 39);
    expectSame(snapshot(form), uninterrupted);
}

INSTANTIATE_TEST_SUITE_P(Runs, SteeredRun,
                         ::testing::Values(Steering{"PausedAtOnce", "", "pwnnrt", 3},
                                           Steering{"PausedMidRun", "", "tttttpwrtt", 7},
                                           Steering{"DaysOneByOne", "mode >>", "tpnnnnnnwnr", 8},
                                           Steering{"PausedTwice", "3*>", "ttpntrttpwnn", 7},
                                           Steering{"PausedOnTheDayBeforeTheLast", "",
                                                    "tttttttttttttttttttttttttttttttttttttpw", 37}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseTest, TheLastDayGivenByHandEndsTheRun) {
    clicks("go");
    toolkit.advance(250 * 38); // days 0 to 37
    pauseRun(form);
    EXPECT_EQ(next(), "Jour 38 : 1");
    EXPECT_EQ(drawnBars(), 39);
    EXPECT_FALSE(canAct(form, RunAction::Resume));
    EXPECT_FALSE(canAct(form, RunAction::NextDay));
    EXPECT_FALSE(canAct(form, RunAction::Pause));
}

TEST_F(PauseTest, NothingToPauseBeforeCommencerOrAfterTheEnd) {
    EXPECT_FALSE(canAct(form, RunAction::Pause));
    EXPECT_EQ(pauseRun(form), "");
    clicks("go");
    EXPECT_TRUE(canAct(form, RunAction::Pause));
    runOut();
    EXPECT_FALSE(canAct(form, RunAction::Pause));
}

TEST_F(PauseTest, SentencesNameTheDayAndItsQuantity) {
    clicks("mode >> go");
    EXPECT_EQ(pauseRun(form), "Pause"); // nothing drawn yet
    EXPECT_EQ(next(), "Jour 0 : 1");
    EXPECT_EQ(resumeRun(form), "Reprise, jour 0");
    toolkit.advance(250 * 14); // days 1 to 14
    EXPECT_EQ(pauseRun(form), "Pause, jour 14");
    EXPECT_EQ(next(), "Jour 15 : 67");
    EXPECT_EQ(togglePause(form), "Reprise, jour 15");
}

TEST_F(PauseTest, RecommencerEndsThePauseAndANewRunIsNotPaused) {
    clicks("go");
    toolkit.advance(250 * 5);
    pauseRun(form);
    clicks("restart");
    EXPECT_FALSE(isPaused(form));
    EXPECT_FALSE(canAct(form, RunAction::Resume));
    EXPECT_EQ(drawnBars(), 0);
    clicks("go");
    toolkit.advance(250 * 3);
    EXPECT_EQ(drawnBars(), 3);
}

TEST_F(PauseTest, ClosingThePausedWindowForgetsThePause) {
    clicks("go");
    toolkit.advance(250 * 5);
    pauseRun(form);
    toolkit.close(form);
    form.Show(Form::Modal);
    EXPECT_FALSE(isPaused(form));
    EXPECT_FALSE(canAct(form, RunAction::Pause));
    EXPECT_FALSE(canAct(form, RunAction::CopyValues));
}

// The default run (one injection on day 2), uninterrupted: the quantity the
// axis shows for each day's bar.
TEST_F(PauseTest, ValuesOfAWholeRunWithOneInjection) {
    clicks("go");
    runOut();
    std::string expected = "Jour\tQuantité d'anticorps (unité arbitraire)\tInjection\r\n"
                           "0\t0,9\t\r\n1\t0,9\t\r\n2\t0,9\tinjection 1\r\n3\t0,9\t\r\n4\t0,9\t\r\n"
                           "5\t5,9\t\r\n6\t10,9\t\r\n7\t17,9\t\r\n8\t14,1\t\r\n9\t10,3\t\r\n"
                           "10\t6,5\t\r\n11\t2,7\t\r\n";
    for (int day = 12; day <= 38; ++day)
        expected += std::to_string(day) + "\t0,9\t\r\n";
    EXPECT_EQ(form.values().tabSeparated(), expected);
    EXPECT_EQ(copiedSentence(form), "Valeurs copiées : 39 jours");
}

// Two injections twelve days apart, copied while paused on day 17: only the
// drawn days, and both injections named.
TEST_F(PauseTest, ValuesOfAPausedRunWithTwoInjections) {
    clicks("mode >> go");
    toolkit.advance(250 * 18);
    pauseRun(form);
    const std::vector<std::vector<std::string>> rows{
        {"0", "0,9", ""},   {"1", "0,9", ""},   {"2", "0,9", "injection 1"},
        {"3", "0,9", ""},   {"4", "0,9", ""},   {"5", "5,9", ""},
        {"6", "10,9", ""},  {"7", "17,9", ""},  {"8", "14,1", ""},
        {"9", "10,3", ""},  {"10", "6,5", ""},  {"11", "2,7", ""},
        {"12", "0,9", ""},  {"13", "0,9", ""},  {"14", "36,9", "injection 2"},
        {"15", "66,9", ""}, {"16", "65,3", ""}, {"17", "63,9", ""},
    };
    EXPECT_EQ(form.values().rows, rows);
    EXPECT_EQ(copiedSentence(form), "Valeurs copiées : 18 jours");
    EXPECT_EQ(next(), "Jour 18 : 63");
    EXPECT_EQ(form.values().rows.back(), (std::vector<std::string>{"18", "62,6", ""}));
}

// The copied values and the curve a screen reader reads are one scale: each
// day's copied quantity, rounded, is the number the chart's description gives.
TEST_F(PauseTest, ValuesReadAsTheChartIsRead) {
    clicks("mode >> go");
    runOut();
    // Every "jour N : Q" of the chart's description, by day.
    const std::string description = spokenOf(control("quadrillage")).description;
    const std::regex dayAndQuantity("[Jj]our (\\d+) : (\\d+)");
    std::map<std::string, std::string> read;
    for (auto it = std::sregex_iterator(description.begin(), description.end(), dayAndQuantity);
         it != std::sregex_iterator(); ++it)
        read[(*it)[1]] = (*it)[2];
    const auto rows = form.values().rows;
    ASSERT_EQ(rows.size(), 39u);
    for (const auto& row : rows) {
        std::string quantity = row[1];
        std::replace(quantity.begin(), quantity.end(), ',', '.');
        EXPECT_EQ(read[row[0]], std::to_string(std::llround(std::stod(quantity)))) << "day " << row[0];
    }
}

TEST_F(PauseTest, NothingToCopyBeforeDayZero) {
    EXPECT_FALSE(canAct(form, RunAction::CopyValues));
    clicks("go");
    EXPECT_FALSE(canAct(form, RunAction::CopyValues));
    tick();
    EXPECT_TRUE(canAct(form, RunAction::CopyValues));
    EXPECT_EQ(form.values().html(), "<meta charset=\"utf-8\">\n<table>\n<thead>\n"
                                    "<tr><th>Jour</th><th>Quantité d'anticorps (unité arbitraire)</th>"
                                    "<th>Injection</th></tr>\n</thead>\n<tbody>\n"
                                    "<tr><td>0</td><td>0,9</td><td></td></tr>\n</tbody>\n</table>\n");
}

} // namespace
} // namespace bremora::testing
