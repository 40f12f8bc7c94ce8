// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "Document2Fixture.h"
#include "Form3.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace bremora {
namespace {

using testing::Document2Test;
using testing::expectSame;
using testing::snapshot;

// Each test starts from the fixture's freshly shown window, and "restart" is the script word for
// the Recommencer button.
class Restart : public Document2Test {
  protected:
    // Quantity and bar of every day of a whole run started now.
    using Curve = std::vector<std::tuple<std::string, float, float, float>>;
    // Clicks "go", then ticks 39 times for days 0 to 38, reading after each tick the "quantite"
    // caption and that day's bar geometry; comparing two curves with == therefore checks every
    // day's value and bar.
    Curve runToTheEnd() {
        clicks("go");
        Curve curve;
        for (std::int16_t d = 0; d <= 38; ++d) {
            tick();
            curve.emplace_back(caption("quantite"), bar(d).Left.get(), bar(d).Top.get(), bar(d).Height.get());
        }
        return curve;
    }

    // After a restart the four set-up buttons are always shown, while the second injection's
    // arrows and marker follow the mode; Command1's caption names the mode it would switch to.
    void expectSetUpShown(bool twoInjections) {
        for (const char* name : {"cmdGO", "cmdgauche", "cmddroite", "Command1"})
            EXPECT_TRUE(control(name).Visible) << name;
        for (const char* name : {"cmdgauche2", "cmddroite2", "seringue2"})
            EXPECT_EQ(control(name).Visible.get(), twoInjections) << name;
        EXPECT_EQ(caption("Command1"), twoInjections ? "1 injection" : "2 injections");
    }

    // Label2 at -1 is the day counter before day 0, since the first tick shows day 0. The markers
    // sit at 465 × 1 + 325 = 790 and 465 × 6 + 325 = 3115 for injections on days 1 and 6. All 39
    // bars must be hidden.
    void expectStartingValues() {
        EXPECT_FALSE(control("Timer1").Enabled);
        EXPECT_EQ(caption("Label1"), "1");
        EXPECT_EQ(caption("Label3"), "6");
        EXPECT_EQ(caption("Label2"), "-1");
        EXPECT_EQ(caption("quantite"), "0");
        EXPECT_EQ(left("seringue"), 790);
        EXPECT_EQ(left("seringue2"), 3115);
        for (std::int16_t i = 0; i <= 38; ++i)
            EXPECT_FALSE(bar(i).Visible) << "bar " << i;
    }
};

TEST_F(Restart, DuringARunStopsTheClockAndStartsAgainFromTheBeginning) {
    clicks("mode");
    const Curve fresh = runToTheEnd();

    clicks("restart 3*> 2*>> go");
    // Eleven ticks, d = 0 to 10, bring the counter from -1 to 10.
    for (int d = 0; d <= 10; ++d)
        tick();
    ASSERT_EQ(caption("Label2"), "10");
    clicks("restart");
    expectStartingValues();
    expectSetUpShown(true);
    // No tick comes after the restart.
    toolkit.advance(10'000);
    EXPECT_EQ(caption("Label2"), "-1");
    EXPECT_FALSE(bar(0).Visible);

    // The next run is the run of a freshly opened window in the same mode.
    EXPECT_EQ(runToTheEnd(), fresh);
}

// Six steps right take injection 1 from day 1 to 7, which pushes the hidden injection 2 to 8; the
// restart must bring both back to 1 and 6.
TEST_F(Restart, AfterARunInOneInjectionModeKeepsInjection2HiddenButMovesIt) {
    clicks("6*>");
    ASSERT_EQ(caption("Label3"), "8");
    runToTheEnd();
    ASSERT_FALSE(control("Timer1").Enabled);
    // "Recommencer" is the only button left once the run is over.
    EXPECT_TRUE(control("BtnRecommencer").isSeen());
    clicks("restart");
    expectStartingValues();
    expectSetUpShown(false);
}

TEST_F(Restart, AfterARunInTwoInjectionModeBringsBothInjectionsBack) {
    clicks("mode 3*> 4*>>");
    ASSERT_EQ(caption("Label3"), "10");
    runToTheEnd();
    clicks("restart");
    expectStartingValues();
    expectSetUpShown(true);
}

TEST_F(Restart, BeforeAnyRunOnlyNudgesTheFirstMarker) {
    // Reached from the keyboard only, "Commencer" lying over it.
    auto before = snapshot(form);
    clicks("restart");
    auto after = snapshot(form);
    EXPECT_EQ(left("seringue"), 790);
    // The hidden second marker goes to its restart place unseen.
    EXPECT_EQ(left("seringue2"), 3115);
    EXPECT_FALSE(control("seringue2").Visible);
    // Only the two markers may differ, so they are dropped from both snapshots before the rest is
    // compared.
    for (const char* moved : {"seringue", "seringue2"}) {
        before.erase(moved);
        after.erase(moved);
    }
    expectSame(after, before);
}

// Through the menu, as a pupil opens the document.
class Reopening : public ::testing::Test {
  protected:
    void SetUp() override { application.Start(); }
    Form2& document() { return application.document2(); }
    bool click(std::string_view name) { return toolkit.click(document(), name); }

    // Members are built in declaration order, so the toolkit exists before the application that
    // takes it, and it is destroyed after it.
    HeadlessToolkit toolkit;
    Application application{toolkit};
};

TEST_F(Reopening, ClosingMidRunStopsTheClockAndReopeningShowsTheLoadState) {
    ASSERT_TRUE(toolkit.click(application.menu(), "Command2"));
    const auto loaded = snapshot(document());
    ASSERT_TRUE(click("cmddroite"));
    ASSERT_TRUE(click("Command1"));
    ASSERT_TRUE(click("cmddroite2"));
    ASSERT_TRUE(click("cmdGO"));
    // Five ticks show days 0 to 4.
    toolkit.advance(5 * 250);
    ASSERT_EQ(document().control("Label2").Caption.get(), "4");

    toolkit.close(document());
    EXPECT_FALSE(document().isLoaded());
    // Clearing first means any call recorded during the 20 s wait came from a clock left running
    // after the close. The message after EXPECT_TRUE is only evaluated on failure, so front() is
    // read only when calls() is not empty.
    toolkit.clearCalls();
    toolkit.advance(20'000);
    EXPECT_TRUE(toolkit.calls().empty()) << toolkit.calls().front();

    ASSERT_TRUE(toolkit.click(application.menu(), "Command2"));
    expectSame(snapshot(document()), loaded);
    EXPECT_FALSE(document().control("Timer1").Enabled);
    toolkit.advance(20'000);
    EXPECT_EQ(document().control("Label2").Caption.get(), "-1");
}

TEST_F(Reopening, ClosingAfterARunShowsTheLoadStateAgain) {
    ASSERT_TRUE(toolkit.click(application.menu(), "Command2"));
    const auto loaded = snapshot(document());
    ASSERT_TRUE(click("Command1"));
    ASSERT_TRUE(click("cmdGO"));
    // 39 ticks show days 0 to 38, the last bar, so the run has ended before the window is closed.
    toolkit.advance(39 * 250);
    ASSERT_EQ(document().control("Label2").Caption.get(), "38");
    toolkit.close(document());
    ASSERT_TRUE(toolkit.click(application.menu(), "Command2"));
    expectSame(snapshot(document()), loaded);
}

} // namespace
} // namespace bremora
