// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Document2Fixture.h"

#include <ostream>

namespace bremora {
namespace {

using testing::Document2Test;

// One set-up script with the positions and marker lefts it must leave behind.
struct Case {
    const char* name;
    // Positions written straight into the state labels before the clicks,
    // leaving the markers where the layout put them; empty: as loaded.
    const char* givenP1;
    const char* givenP2;
    const char* script;
    const char* p1;
    const char* p2;
    // Expected Left of each marker, in twips.
    float seringue;
    float seringue2;
    bool twoInjections;

    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name << ": " << c.script; }
};

// Markers stand at 465 p + 325 twips: p = 0 → 325, 1 → 790, 6 → 3115, 12 → 5905, 17 → 8230.
const Case cases[] = {
    {"AsLoaded", "", "", "", "1", "6", 780, 2190, false},
    {"RightPushesHiddenInjection2WhenCaughtUp", "", "", "5*>", "6", "7", 3115, 3580, false},
    {"RightStopsAt12PushingInjection2Along", "", "", "12*>", "12", "13", 5905, 6370, false},
    {"RightAt12StillPlacesBothMarkers", "12", "13", ">", "12", "13", 5905, 6370, false},
    {"LeftStopsAt0", "", "", "2*<", "0", "6", 325, 2190, false},
    {"LeftAt0StillPlacesItsMarkerOnly", "0", "", "<", "0", "6", 325, 2190, false},
    {"SwitchPutsInjection2TenDaysLater", "", "", "mode", "1", "6", 780, 3115, true},
    {"SwitchIgnoresWhereInjection2Was", "", "9", "mode", "1", "6", 780, 3115, true},
    {"FarLeftStopsOneStepAfterInjection1", "", "", "mode 4*<<", "1", "2", 780, 1255, true},
    {"FarLeftOneStepAfterInjection1ChangesNothing", "", "", "mode 5*<<", "1", "2", 780, 1255, true},
    {"RightCatchingUpPushesShownInjection2", "", "", "mode 4*<< >", "2", "3", 1255, 1720, true},
    {"FarRightStopsAt16", "", "", "mode 10*>>", "1", "16", 780, 7765, true},
    {"FarRightAt16ChangesNothing", "", "", "mode 11*>>", "1", "16", 780, 7765, true},
    {"SwitchAt12GoesBeyond16", "", "", "11*> mode", "12", "17", 5905, 8230, true},
    {"FarRightAt17ChangesNothing", "", "", "11*> mode >>", "12", "17", 5905, 8230, true},
    {"FarLeftFrom17BackTo16", "", "", "11*> mode >> <<", "12", "16", 5905, 7765, true},
    {"SwitchingBackKeepsInjection2InPlace", "", "", "mode 3*>> mode", "1", "9", 780, 4510, false},
    {"SwitchingAgainResetsInjection2", "", "", "mode 3*>> mode mode", "1", "6", 780, 3115, true},
};

// Each test runs the row's script on a freshly loaded window.
class Scheduling : public Document2Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Scheduling, MovesInjectionsWithinTheirBounds) {
    const Case& c = GetParam();
    if (*c.givenP1)
        control("Label1").Caption = c.givenP1;
    if (*c.givenP2)
        control("Label3").Caption = c.givenP2;
    clicks(c.script);

    EXPECT_EQ(caption("Label1"), c.p1);
    EXPECT_EQ(caption("Label3"), c.p2);
    // The loaded layout puts the markers at 780 and 2190, off the 465 p + 325 line. A row still
    // expecting 2190 proves its clicks never placed marker 2. For example,
    // "LeftAt0StillPlacesItsMarkerOnly" keeps 2190 although p2 is 6.
    EXPECT_EQ(left("seringue"), c.seringue);
    EXPECT_EQ(left("seringue2"), c.seringue2);
    // The caption names the mode the button would switch to.
    EXPECT_EQ(caption("Command1"), c.twoInjections ? "1 injection" : "2 injections");
    // The second marker and both of its arrow buttons are shown only in two-injection mode.
    EXPECT_EQ(control("seringue2").Visible.get(), c.twoInjections);
    EXPECT_EQ(control("cmdgauche2").Visible.get(), c.twoInjections);
    EXPECT_EQ(control("cmddroite2").Visible.get(), c.twoInjections);
    // Setting up never shows the state or starts the clock.
    EXPECT_TRUE(control("seringue").Visible);
    EXPECT_FALSE(control("Label1").Visible);
    EXPECT_FALSE(control("Label3").Visible);
    EXPECT_FALSE(control("Timer1").Enabled);
}

INSTANTIATE_TEST_SUITE_P(Form2, Scheduling, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each marker is forced to 0, then a refused move is clicked. Label3 stays at 2 (one step after
// injection 1) and then at 16, yet Left is rewritten to 465 × 2 + 325 = 1255 and 465 × 16 + 325 =
// 7765.
TEST_F(Document2Test, RefusedMovesOfInjection2StillPlaceItsMarker) {
    clicks("mode 4*<<");
    control("seringue2").Left = Number(0);
    clicks("<<");
    EXPECT_EQ(caption("Label3"), "2");
    EXPECT_EQ(left("seringue2"), 1255);

    clicks("14*>>");
    control("seringue2").Left = Number(0);
    clicks(">>");
    EXPECT_EQ(caption("Label3"), "16");
    EXPECT_EQ(left("seringue2"), 7765);
}

// toolkit.click returns false for a button that is not offered. After a round trip through
// two-injection mode the buttons are refused again, and position 2 is back at 6 (reset to 6, then
// moved right and left).
TEST_F(Document2Test, SecondInjectionButtonsAreOfferedOnlyWithTwoInjections) {
    EXPECT_FALSE(toolkit.click(form, "cmdgauche2"));
    EXPECT_FALSE(toolkit.click(form, "cmddroite2"));
    clicks("mode >> << mode");
    EXPECT_FALSE(toolkit.click(form, "cmdgauche2"));
    EXPECT_FALSE(toolkit.click(form, "cmddroite2"));
    EXPECT_EQ(caption("Label3"), "6");
}

} // namespace
} // namespace bremora
