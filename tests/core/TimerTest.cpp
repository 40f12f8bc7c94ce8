// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HeadlessToolkit.h"
#include "TestForm.h"

#include <gtest/gtest.h>

namespace bremora {
namespace {

using testing::TestForm;

// TestForm adds one to Compte on every tick, so ticks() reads the tick count back from that
// caption.
class TimerTest : public ::testing::Test {
  protected:
    void SetUp() override { form.Show(Form::Modal); }

    int ticks() const { return std::stoi(form.control("Compte").Caption.get()); }

    HeadlessToolkit toolkit;
    TestForm form{toolkit};
};

// The interval counts from the moment of enabling, not from time zero. Enabled at 30 ms, the first
// tick comes at 130 ms, not at 100 ms.
TEST_F(TimerTest, FirstTickComesOneIntervalAfterEnabling) {
    toolkit.advance(30);
    form.control("Horloge").Enabled = true;
    toolkit.advance(99);
    EXPECT_EQ(ticks(), 0);
    toolkit.advance(1);
    EXPECT_EQ(ticks(), 1);
    EXPECT_EQ(toolkit.now(), 130);
}

// The tick count follows total time, not the number of advances: 1000 ms gives 10 ticks, and 100
// steps of 7 ms add 700 ms, giving 1700 ms and 17 ticks.
TEST_F(TimerTest, TicksFollowTheClockHoweverItIsAdvanced) {
    form.control("Horloge").Enabled = true;
    toolkit.advance(1000);
    EXPECT_EQ(ticks(), 10);
    for (int step = 0; step < 100; ++step)
        toolkit.advance(7);
    EXPECT_EQ(ticks(), 17); // 1700 ms
}

// Without stopAfter, 10 000 ms would give 100 ticks. The handler disables the timer at 3, and no
// tick follows.
TEST_F(TimerTest, DisablingInsideItsOwnTickStopsFurtherTicks) {
    form.stopAfter = 3;
    form.control("Horloge").Enabled = true;
    toolkit.advance(10'000);
    EXPECT_EQ(ticks(), 3);
    EXPECT_EQ(form.seen.back(), "Horloge_Timer 3");
}

// Setting Enabled to true again at 90 ms keeps the schedule, so the tick still lands at 100 ms.
TEST_F(TimerTest, EnablingARunningTimerDoesNotRestartIt) {
    form.control("Horloge").Enabled = true;
    toolkit.advance(90);
    form.control("Horloge").Enabled = true;
    toolkit.advance(10);
    EXPECT_EQ(ticks(), 1);
}

// Disabling and enabling at 150 ms restarts the interval there. The next tick comes at 250 ms, not
// at 200 ms.
TEST_F(TimerTest, ReEnablingStartsAFreshInterval) {
    form.control("Horloge").Enabled = true;
    toolkit.advance(150);
    form.control("Horloge").Enabled = false;
    form.control("Horloge").Enabled = true;
    toolkit.advance(99);
    EXPECT_EQ(ticks(), 1);
    toolkit.advance(1);
    EXPECT_EQ(ticks(), 2);
}

// 250 ms gives ticks at 100 and 200 ms. After the close, seen stays at those 2 entries.
TEST_F(TimerTest, NoTickReachesAnUnloadedWindow) {
    form.control("Horloge").Enabled = true;
    toolkit.advance(250);
    toolkit.close(form);
    toolkit.advance(10'000);
    EXPECT_EQ(form.seen.size(), 2u);

    // Reopened, the timer is disabled again as the layout says.
    form.Show(Form::Modal);
    // Compte is back at 0 and no tick comes, so reopening restores the layout's caption and its
    // disabled timer.
    toolkit.advance(10'000);
    EXPECT_EQ(ticks(), 0);
}

// "vingt" makes NumberFromText fail in the first tick. advance throws a FatalReport naming the
// type mismatch and FormT.Horloge_Timer. The toolkit is left ended, and the clock stops at the
// failing tick, 100 ms.
TEST_F(TimerTest, AFailingTickEndsTheProgramWithItsReport) {
    form.control("Compte").Caption = "vingt";
    form.control("Horloge").Enabled = true;
    try {
        toolkit.advance(100);
        FAIL() << "the tick read a non-number";
    } catch (const FatalReport& report) {
        const std::string text = report.what();
        EXPECT_NE(text.find("Incompatibilité de type"), std::string::npos) << text;
        EXPECT_NE(text.find("FormT.Horloge_Timer"), std::string::npos) << text;
    }
    EXPECT_TRUE(toolkit.ended());
    EXPECT_EQ(toolkit.now(), 100);
}

} // namespace
} // namespace bremora
