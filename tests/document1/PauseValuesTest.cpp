// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Document 1 steered by the teacher: the day counter paused and given one
// day at a time (the mouse's fate still falls on day 4), and the
// manipulations made since the window opened, copied as a table.

#include "Form1.h"
#include "HeadlessToolkit.h"
#include "RunClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bremora {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Indices 4 and up are tubes behind cmdmaladie, lower ones behind cmdserum, so Tetanus and
// NoDisease are micro-organism tubes and the other two are serums.
constexpr int NeverIll = 0, CuredOfTetanus = 2, Tetanus = 6, NoDisease = 4;

class PauseValuesTest : public ::testing::Test {
  protected:
    void SetUp() override { form.Show(Form::Modal); }

    // An ASSERT inside a helper returns only from the helper, so a failed click is reported with
    // its button name and the test itself goes on.
    void press(const char* name) { ASSERT_TRUE(toolkit.click(form, name)) << name; }
    // The panel button has to be pressed before the tube array element at that index can be
    // clicked.
    void choose(int index) {
        press(index >= 4 ? "cmdmaladie" : "cmdserum");
        ASSERT_TRUE(toolkit.click(form, "cmdtub", static_cast<std::int16_t>(index)));
    }
    // cmdexp comes first; NothingToPauseBeforeTheInjection shows that cmdexp alone does not start
    // a run.
    void inject() {
        press("cmdexp");
        press("cmdinjecter");
    }
    // Form1's clock gives one day per 1000 ms, so days(3) advances 3000 ms.
    void days(int n) { toolkit.advance(1000 * n); }
    std::string counter() { return form.control("compteur").Caption.get(); }
    // Death is told by the result image holding the same picture as imgdead.
    bool dead() { return form.control("imgresult").Picture.get() == form.control("imgdead").Picture.get(); }
    std::string next() { return nextDay(form, toolkit.delivery()); }

    HeadlessToolkit toolkit;
    Form1 form{toolkit};
};

// Three days pass while paused, yet the counter stays at 2. Only next() moves it. After resuming
// on day 4, five more days stop at 6, the run's last day, and then neither pause nor resume is
// offered.
TEST_F(PauseValuesTest, DaysOneAtATimeBringTheFateOnDayFour) {
    choose(NeverIll);
    choose(Tetanus);
    inject();
    days(2);
    EXPECT_EQ(pauseRun(form), "Pause, jour 2");
    days(3);
    EXPECT_EQ(counter(), "2");
    EXPECT_EQ(next(), "Jour 3");
    EXPECT_FALSE(dead());
    // The dead mouse's picture announces itself.
    EXPECT_EQ(next(), "Jour 4");
    EXPECT_TRUE(dead());
    EXPECT_TRUE(isPaused(form));
    days(3);
    EXPECT_EQ(counter(), "4");
    EXPECT_EQ(resumeRun(form), "Reprise, jour 4");
    days(5);
    EXPECT_EQ(counter(), "6");
    EXPECT_FALSE(canAct(form, RunAction::Pause));
    EXPECT_FALSE(canAct(form, RunAction::Resume));
}

// With no tube chosen the mouse lives. The sixth day given by hand ends the run, which also clears
// the pause and stops Timer1.
TEST_F(PauseValuesTest, TheSixthDayGivenByHandEndsTheRun) {
    inject();
    pauseRun(form);
    const char* heard[] = {"Jour 1", "Jour 2", "Jour 3", "Jour 4 : la souris est vivante.",
                           "Jour 5", "Jour 6"};
    for (const char* sentence : heard)
        EXPECT_EQ(next(), sentence);
    EXPECT_FALSE(isPaused(form));
    EXPECT_FALSE(canAct(form, RunAction::NextDay));
    EXPECT_FALSE(form.control("Timer1").Enabled);
}

TEST_F(PauseValuesTest, NothingToPauseBeforeTheInjection) {
    EXPECT_FALSE(canAct(form, RunAction::Pause));
    press("cmdexp");
    EXPECT_FALSE(canAct(form, RunAction::Pause));
    // With nothing to pause, togglePause says nothing.
    EXPECT_EQ(togglePause(form), "");
    press("cmdinjecter");
    EXPECT_EQ(togglePause(form), "Pause, jour 0");
}

// Pressing cmdexp while paused both unpauses and sets the counter back to 0, so the next run
// counts from zero again.
TEST_F(PauseValuesTest, ANewExperimentEndsThePause) {
    inject();
    days(1);
    pauseRun(form);
    press("cmdexp");
    EXPECT_FALSE(isPaused(form));
    EXPECT_EQ(counter(), "0");
    press("cmdinjecter");
    days(2);
    EXPECT_EQ(counter(), "2");
}

// One row per run, in order. The last column is the day the run reached, including a run stopped
// early. Closing and reopening the window empties the table.
TEST_F(PauseValuesTest, EveryManipulationSinceTheWindowOpened) {
    EXPECT_FALSE(canAct(form, RunAction::CopyValues));
    choose(CuredOfTetanus);
    choose(Tetanus);
    inject();
    days(6);
    choose(NeverIll);
    inject();
    days(6);
    choose(NoDisease);
    inject();
    days(2);
    press("cmdexp"); // stopped on day 2
    EXPECT_EQ(form.values().rows,
              (Rows{{"Animal guéri du tétanos", "Bacille tétanique", "La souris est vivante.", "6"},
                    {"Animal n'ayant jamais été malade", "Bacille tétanique", "La souris est morte.", "4"},
                    {"Animal n'ayant jamais été malade", "sans maladie", "La souris est vivante.", "2"}}));
    EXPECT_EQ(form.values().tabSeparated(),
              "Sérum\tMicro-organisme\tRésultat\tJour\r\n"
              "Animal guéri du tétanos\tBacille tétanique\tLa souris est vivante.\t6\r\n"
              "Animal n'ayant jamais été malade\tBacille tétanique\tLa souris est morte.\t4\r\n"
              "Animal n'ayant jamais été malade\tsans maladie\tLa souris est vivante.\t2\r\n");
    EXPECT_EQ(copiedSentence(form), "Valeurs copiées : 3 manipulations");

    toolkit.close(form);
    form.Show(Form::Modal);
    EXPECT_TRUE(form.values().rows.empty());
    EXPECT_FALSE(canAct(form, RunAction::CopyValues));
}

// An untouched choice shows as "-", and an injected run that has had no day yet already counts as
// one row.
TEST_F(PauseValuesTest, ARunJustStartedIsOneManipulationOnDayZero) {
    inject();
    EXPECT_EQ(form.values().rows, (Rows{{"-", "-", "La souris est vivante.", "0"}}));
    EXPECT_EQ(copiedSentence(form), "Valeurs copiées : 1 manipulation");
}

// The pupil may still change a syringe before day 4; the fate follows what
// the window shows then, and so does the row.
TEST_F(PauseValuesTest, ASerumChangedDuringTheRunIsTheOneCopied) {
    choose(NeverIll);
    choose(Tetanus);
    inject();
    // The serum is swapped on day 1, before the fate falls on day 4, so both the outcome and the
    // copied row follow the new serum.
    days(1);
    choose(CuredOfTetanus);
    days(5);
    EXPECT_FALSE(dead());
    EXPECT_EQ(form.values().rows,
              (Rows{{"Animal guéri du tétanos", "Bacille tétanique", "La souris est vivante.", "6"}}));
}

} // namespace
} // namespace bremora
