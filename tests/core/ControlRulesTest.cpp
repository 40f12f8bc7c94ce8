// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules every toolkit draws a window by: what covers what, where the
// keyboard goes, the colours of the window system, where captions go.

#include "CaptionPlacement.h"
#include "ControlColours.h"
#include "HeadlessToolkit.h"
#include "Stacking.h"
#include "TabOrder.h"
#include "TestForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bremora {
namespace {

using testing::TestForm;

class ControlRulesTest : public ::testing::Test {
  protected:
    void SetUp() override { form.Show(Form::Modal); }

    static std::vector<std::string> names(const std::vector<Control*>& controls) {
        std::vector<std::string> found;
        for (const Control* control : controls)
            found.push_back(control->displayName());
        return found;
    }

    Control& tableau(std::int16_t index) { return form.array("Tableau").Item(index); }

    HeadlessToolkit toolkit;
    TestForm form{toolkit};
};

TEST_F(ControlRulesTest, ButtonsAndFramesCoverEverythingElseThenEarlierRowsCoverLater) {
    const int rows = static_cast<int>(form.controls().size());
    auto level = [rows](const Control& c) { return stackingLevel(c.kind(), c.order(), rows); };
    // "Dehors" is the ninth row, "Compte" the seventh: the button still covers the label.
    EXPECT_GT(level(form.control("Dehors")), level(form.control("Compte")));
    EXPECT_GT(level(form.control("Cadre")), level(form.control("Barre")));
    // Two labels, pictures or shapes: the earlier row in front.
    EXPECT_GT(level(form.control("Vide")), level(form.control("Compte")));
    EXPECT_GT(level(form.control("Compte")), level(form.control("Barre")));
    // Two buttons: the earlier row in front too.
    EXPECT_GT(level(tableau(0)), level(form.control("Dehors")));
    EXPECT_TRUE(isWindowed(ControlKind::CommandButton));
    EXPECT_TRUE(isWindowed(ControlKind::Frame));
    for (ControlKind kind : {ControlKind::Label, ControlKind::Image, ControlKind::Shape, ControlKind::Timer})
        EXPECT_FALSE(isWindowed(kind));
}

TEST_F(ControlRulesTest, TabGoesRoundTheSeenButtonsByTabIndex) {
    EXPECT_EQ(names(tabCycle(form)),
              (std::vector<std::string>{"Dehors", "Dedans", "Tableau(0)", "Tableau(2)"}));
    // "Dedans" and "Tableau(2)" lie in a hidden frame.
    EXPECT_EQ(firstTabStop(form), &form.control("Dehors"));
    EXPECT_EQ(nextTabStop(form, &form.control("Dehors"), false), &tableau(0));
    EXPECT_EQ(nextTabStop(form, &tableau(0), false), &form.control("Dehors"));
    EXPECT_EQ(nextTabStop(form, &form.control("Dehors"), true), &tableau(0));
    // From outside the cycle (a label, or nothing focused): the first, or backwards the last.
    EXPECT_EQ(nextTabStop(form, &form.control("Compte"), false), &form.control("Dehors"));
    EXPECT_EQ(nextTabStop(form, nullptr, true), &tableau(0));

    form.control("Cadre").Visible = true;
    EXPECT_EQ(nextTabStop(form, &form.control("Dehors"), false), &form.control("Dedans"));
    EXPECT_EQ(nextTabStop(form, &tableau(2), false), &form.control("Dehors"));

    form.control("Dehors").Visible = false;
    EXPECT_EQ(firstTabStop(form), &form.control("Dedans"));
}

TEST_F(ControlRulesTest, NoSeenButtonMeansNoTabStop) {
    form.control("Dehors").Visible = false;
    tableau(0).Visible = false;
    EXPECT_EQ(firstTabStop(form), nullptr);
    EXPECT_EQ(nextTabStop(form, nullptr, false), nullptr);
}

TEST_F(ControlRulesTest, AButtonFaceIsItsBackColorOnlyWhereTheLayoutPaintsIt) {
    EXPECT_EQ(buttonFaceOf(form.control("Dehors")), ButtonFace);
    form.control("Dehors").BackColor = 0x000000FF;
    EXPECT_EQ(buttonFaceOf(form.control("Dehors")), ButtonFace);
}

TEST(PaintedFace, FollowsTheBackColor) {
    static const FormLayout layout{
        .name = "FormP",
        .caption = "",
        .border = BorderStyle::FixedDialog,
        .mainWindow = false,
        .clientWidth = 1000,
        .clientHeight = 1000,
        .backColor = ButtonFace,
        .icon = "",
        .controls = {button("Vert", "vert", 0, 0, 500, 300).back(0x0080FF80).paintedFace()},
    };
    HeadlessToolkit toolkit;
    Form form(toolkit, layout);
    form.Load();
    EXPECT_EQ(buttonFaceOf(form.control("Vert")), 0x0080FF80u);
    form.control("Vert").BackColor = 0x000000FF;
    EXPECT_EQ(buttonFaceOf(form.control("Vert")), 0x000000FFu);
}

struct SystemColourCase {
    const char* name;
    Colour colour;
    SystemColour meaning;
    Rgb light;

    friend void PrintTo(const SystemColourCase& c, std::ostream* out) { *out << c.name; }
};

class SystemColours : public ::testing::TestWithParam<SystemColourCase> {};

TEST_P(SystemColours, MeanTheSameOnEveryScreen) {
    const SystemColourCase& c = GetParam();
    EXPECT_EQ(systemColourOf(c.colour), c.meaning);
    EXPECT_EQ(lightSchemeRgb(c.colour), c.light);
}

const SystemColourCase systemColourCases[] = {
    {"ButtonFace", 0x8000000F, SystemColour::ButtonFace, {224, 224, 224}},
    {"ButtonShadow", 0x80000010, SystemColour::ButtonShadow, {160, 160, 160}},
    {"ButtonText", 0x80000012, SystemColour::ButtonText, {0, 0, 0}},
    {"ButtonHighlight", 0x80000014, SystemColour::ButtonHighlight, {255, 255, 255}},
    {"WindowBackground", 0x80000005, SystemColour::WindowBackground, {255, 255, 255}},
    {"WindowText", 0x80000008, SystemColour::WindowText, {0, 0, 0}},
    {"UnknownReadsAsText", 0x80000001, SystemColour::WindowText, {0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Table, SystemColours, ::testing::ValuesIn(systemColourCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LightSchemeRgb, ReadsAnOrdinaryColourAsBlueGreenRed) {
    EXPECT_EQ(lightSchemeRgb(0x00C0FFFF), (Rgb{255, 255, 192}));
    EXPECT_EQ(lightSchemeRgb(0x00102030), (Rgb{0x30, 0x20, 0x10}));
}

TEST(FocusMark, StandsOutFromEveryFaceTheWindowsUse) {
    EXPECT_DOUBLE_EQ(contrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio({90, 90, 90}, {90, 90, 90}), 1.0);
    // Light faces take black, dark ones white; never below 4.5 to 1.
    EXPECT_EQ(focusMarkOn(lightSchemeRgb(0x0080FF80)), (Rgb{0, 0, 0}));
    EXPECT_EQ(focusMarkOn(lightSchemeRgb(ButtonFace)), (Rgb{0, 0, 0}));
    EXPECT_EQ(focusMarkOn({0, 0, 128}), (Rgb{255, 255, 255}));
    for (const Rgb face :
         {Rgb{128, 128, 128}, Rgb{118, 118, 118}, Rgb{255, 0, 0}, Rgb{0, 0, 255}, Rgb{0, 128, 0}})
        EXPECT_GE(contrastRatio(focusMarkOn(face), face), 4.5);
}

struct AutoSizeCase {
    const char* name;
    Alignment alignment;
    PixelBox expected;

    friend void PrintTo(const AutoSizeCase& c, std::ostream* out) { *out << c.name; }
};

class AutoSizedBox : public ::testing::TestWithParam<AutoSizeCase> {};

TEST_P(AutoSizedBox, TakesTheCaptionsSizeAndKeepsItsAnchor) {
    // Laid out 10..29 (20 pixels wide); the caption measures 7 by 15.
    const PixelBox laidOut{10, 5, 20, 30};
    EXPECT_EQ(autoSizedBox(laidOut, GetParam().alignment, 7, 15), GetParam().expected);
}

const AutoSizeCase autoSizeCases[] = {
    {"LeftKeepsItsLeftEdge", Alignment::Left, {10, 5, 7, 15}},
    {"RightKeepsItsRightEdge", Alignment::Right, {23, 5, 7, 15}},
    // The middle pixel is 19 (of 10..29); half of 7 is 3.
    {"CentreKeepsItsMiddle", Alignment::Center, {16, 5, 7, 15}},
};

INSTANTIATE_TEST_SUITE_P(Alignments, AutoSizedBox, ::testing::ValuesIn(autoSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WordLefts, CentreEachWordOnItsPlaceInsideTheLabel) {
    // Places at 15, 300 and 600 twips: 1, 20 and 40 pixels. The first word
    // would start left of the label and the last past its end: both kept inside.
    const std::vector<int> lefts = wordLefts({15, 300, 600}, {6, 10, 12}, 45);
    EXPECT_EQ(lefts, (std::vector<int>{0, 15, 33}));
}

TEST(WordLefts, FollowTheScaleAndDropWordsWithoutAPlace) {
    // 300 twips at 150 %: 30 pixels, minus half of 9.
    EXPECT_EQ(wordLefts({300}, {9, 9}, 100, 1.5), (std::vector<int>{26}));
    EXPECT_TRUE(wordLefts({300}, {}, 100).empty());
}

} // namespace
} // namespace bremora
