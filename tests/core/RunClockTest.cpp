// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's pause, one more day and resume, on the small test window
// whose 100 ms clock counts in Compte: what each can do when, and that the
// window's own writes of its clock take it back from a pause.

#include "RunClock.h"
#include "HeadlessToolkit.h"
#include "TestForm.h"

#include <gtest/gtest.h>

namespace bremora::testing {
namespace {

class RunClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form.Show();
        clock().Enabled = true;
    }

    std::string count() { return form.control("Compte").Caption.get(); }
    Control& clock() { return form.control("Horloge"); }
    // What each action could do now, as toolkits enable their buttons: P R N.
    std::string enabled() {
        std::string out;
        out += canAct(form, RunAction::Pause) ? 'P' : '-';
        out += canAct(form, RunAction::Resume) ? 'R' : '-';
        out += canAct(form, RunAction::NextDay) ? 'N' : '-';
        return out;
    }

    HeadlessToolkit toolkit;
    TestForm form{toolkit};
};

TEST_F(RunClockTest, APausedClockGivesNoTickUntilResumed) {
    toolkit.advance(300);
    ASSERT_EQ(count(), "3");
    EXPECT_EQ(enabled(), "P--");

    EXPECT_EQ(pauseRun(form), "Pause");
    EXPECT_EQ(enabled(), "-RN");
    toolkit.advance(3000);
    EXPECT_EQ(count(), "3");

    EXPECT_EQ(resumeRun(form), "Reprise");
    EXPECT_EQ(enabled(), "P--");
    // The clock starts again a whole interval after the resume.
    toolkit.advance(99);
    EXPECT_EQ(count(), "3");
    toolkit.advance(1);
    EXPECT_EQ(count(), "4");
}

TEST_F(RunClockTest, OneMoreDayIsOneTickAndStaysPaused) {
    toolkit.advance(200);
    pauseRun(form);
    nextDay(form, toolkit.delivery());
    EXPECT_EQ(count(), "3");
    EXPECT_EQ(form.seen.back(), "Horloge_Timer 3");
    EXPECT_EQ(enabled(), "-RN");
    toolkit.advance(1000);
    EXPECT_EQ(count(), "3");
}

TEST_F(RunClockTest, NothingActsWhenTheClockIsStoppedByTheWindow) {
    form.stopAfter = 2;
    toolkit.advance(500);
    ASSERT_EQ(count(), "2");
    EXPECT_EQ(enabled(), "---");
    EXPECT_EQ(pauseRun(form), "");
    EXPECT_EQ(resumeRun(form), "");
    EXPECT_EQ(nextDay(form, toolkit.delivery()), "");
    EXPECT_EQ(togglePause(form), "");
    EXPECT_EQ(count(), "2");
    EXPECT_FALSE(clock().Enabled);
}

TEST_F(RunClockTest, TheLastDayGivenOneAtATimeEndsThePause) {
    form.stopAfter = 2;
    pauseRun(form);
    nextDay(form, toolkit.delivery());
    EXPECT_EQ(enabled(), "-RN");
    nextDay(form, toolkit.delivery());
    EXPECT_EQ(count(), "2");
    // The window stopped its clock on that day: the run is over, not paused.
    EXPECT_EQ(enabled(), "---");
    EXPECT_FALSE(isPaused(form));
}

TEST_F(RunClockTest, TheWindowStartingItsClockAgainEndsThePause) {
    pauseRun(form);
    clock().Enabled = true; // a new run, as « Commencer » starts one
    EXPECT_FALSE(isPaused(form));
    toolkit.advance(100);
    EXPECT_EQ(count(), "1");
}

TEST_F(RunClockTest, TheWindowStoppingItsClockEndsThePause) {
    pauseRun(form);
    clock().Enabled = false; // « Recommencer »
    EXPECT_EQ(enabled(), "---");
    clock().Enabled = true;
    EXPECT_EQ(enabled(), "P--");
}

TEST_F(RunClockTest, ToggleAlternates) {
    EXPECT_EQ(togglePause(form), "Pause");
    EXPECT_TRUE(isPaused(form));
    EXPECT_EQ(togglePause(form), "Reprise");
    EXPECT_TRUE(isRunning(form));
}

TEST_F(RunClockTest, AClosedWindowForgetsThePause) {
    pauseRun(form);
    form.Unload();
    EXPECT_EQ(enabled(), "---");
    form.Show();
    EXPECT_EQ(enabled(), "---");
    clock().Enabled = true;
    EXPECT_EQ(enabled(), "P--");
    toolkit.advance(100);
    EXPECT_EQ(count(), "1");
}

TEST_F(RunClockTest, AWindowWithoutValuesHasNothingToCopy) {
    EXPECT_FALSE(canAct(form, RunAction::CopyValues));
    EXPECT_EQ(copiedSentence(form), "");
}

} // namespace
} // namespace bremora::testing
