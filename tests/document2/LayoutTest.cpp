// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Document2Fixture.h"

#include <algorithm>
#include <optional>
#include <ostream>

namespace bremora {
namespace {

using testing::Document2Test;

// The expected load state of one control. back is empty for the transparent labels, whose colour
// is not checked. tab is -1 for images. kind, font, transparency and autosize are read through
// layoutRow().
struct Row {
    const char* name;
    ControlKind kind;
    const char* caption;
    double left, top, width, height;
    int tab;
    bool visible;
    std::optional<Colour> back;
    double points;
    bool bold;
    bool transparent;
    bool autoSize;

    friend void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
};

// Short aliases keep each table row on one or two lines.
constexpr auto Button = ControlKind::CommandButton;
constexpr auto Label = ControlKind::Label;
constexpr auto Image = ControlKind::Image;

// Every control but the bars and the timer, with what it has at each loading.
const Row rows[] = {
    {"cmdGO", Button, "Commencer", 6435, 6480, 3285, 1020, 2, true, 0x0080FF80, 18, true, false, false},
    {"BtnRecommencer", Button, "Recommencer", 7275, 6915, 2415, 570, 10, true, 0x0080FFFF, 13.5, true, false,
     false},
    {"cmdgauche2", Button, "<<", 15, 6000, 480, 300, 8, false, 0x008080FF, 13.5, true, false, false},
    {"cmddroite2", Button, ">>", 9165, 6045, 480, 300, 7, false, 0x008080FF, 13.5, true, false, false},
    {"Command1", Button, "2 injections", 1230, 6930, 2880, 570, 6, true, 0x0080FFFF, 13.5, true, false,
     false},
    {"cmddroite", Button, ">", 9165, 5745, 480, 300, 1, true, 0x00FF8080, 13.5, true, false, false},
    {"cmdgauche", Button, "<", 15, 5700, 480, 300, 0, true, 0x00FF8080, 13.5, true, false, false},
    {"Label12", Label, "0", 135, 4770, 135, 300, 19, true, std::nullopt, 12, false, true, true},
    {"Label11", Label, "20", 45, 3840, 270, 300, 18, true, std::nullopt, 12, false, true, true},
    {"Label10", Label, "40", 45, 2895, 270, 300, 17, true, std::nullopt, 12, false, true, true},
    {"Label9", Label, "60", 30, 1890, 270, 300, 16, true, std::nullopt, 12, false, true, true},
    {"Label8", Label, "80", 45, 840, 270, 300, 15, true, std::nullopt, 12, false, true, true},
    {"Label7", Label,
     "0     2     4      6      8    10    12   14   16   18   20    22   24   26   28    30", 300, 5055,
     7530, 300, 14, true, std::nullopt, 12, false, true, false},
    {"Label6", Label, "Temps (jours)", 7950, 5040, 1755, 360, 13, true, std::nullopt, 13.5, false, true,
     true},
    {"Label5", Label, "Injection(s) de toxine tétanique", 795, 6585, 3840, 360, 12, true, std::nullopt, 13.5,
     false, true, true},
    {"Label4", Label, "Quantité d'anticorps anti-tétanique du sang (unité arbitraire)", 375, 105, 7365, 360,
     11, true, std::nullopt, 13.5, false, true, true},
    {"Label3", Label, "6", 615, 5445, 90, 195, 9, false, 0x008080FF, 8.25, false, false, true},
    {"quantite", Label, "0", 60, 6480, 195, 435, 5, false, ButtonFace, 18, false, false, true},
    {"Label2", Label, "-1", 120, 7155, 135, 195, 4, false, ButtonFace, 8.25, false, false, true},
    {"Label1", Label, "1", 480, 5445, 90, 195, 3, false, 0x00FF8080, 8.25, false, false, true},
    {"seringue2", Image, "", 2190, 5415, 570, 1170, -1, false, std::nullopt, 8.25, false, false, false},
    {"seringue", Image, "", 780, 5415, 570, 1170, -1, true, std::nullopt, 8.25, false, false, false},
    {"quadrillage", Image, "", 300, 45, 9180, 5010, -1, true, std::nullopt, 8.25, false, false, false},
};

class Document2LayoutRow : public Document2Test, public ::testing::WithParamInterface<Row> {};

// Each row becomes its own test. Properties are read straight after SetUp, before any click.
TEST_P(Document2LayoutRow, LoadsAsLaidOut) {
    const Row& row = GetParam();
    Control& c = control(row.name);
    EXPECT_EQ(c.kind(), row.kind);
    EXPECT_EQ(c.Caption.get(), row.caption);
    EXPECT_EQ(c.Left.get(), row.left);
    EXPECT_EQ(c.Top.get(), row.top);
    EXPECT_EQ(c.Width.get(), row.width);
    EXPECT_EQ(c.Height.get(), row.height);
    EXPECT_EQ(c.layoutRow().tabIndex, row.tab);
    EXPECT_EQ(c.Visible.get(), row.visible);
    if (row.back) {
        EXPECT_EQ(c.BackColor.get(), *row.back);
    }
    EXPECT_EQ(c.layoutRow().fontUsed().points, row.points);
    EXPECT_EQ(c.layoutRow().fontUsed().bold, row.bold);
    EXPECT_EQ(c.layoutRow().backTransparent, row.transparent);
    EXPECT_EQ(c.layoutRow().sizedToCaption, row.autoSize);
    // No control sits inside another, so every position is in form coordinates.
    EXPECT_EQ(c.container(), nullptr);
    if (row.kind == Button) {
        EXPECT_TRUE(c.layoutRow().hasPaintedFace);
    }
    // For example, quadrillage is 9180 by 5010 twips, so its picture must be 612 by 334 pixels.
    if (row.kind == Image) {
        // A picture control is its picture's size at 15 twips a pixel.
        ASSERT_NE(c.Picture.get(), nullptr);
        EXPECT_EQ(c.Width.get(), c.Picture.get()->width * 15);
        EXPECT_EQ(c.Height.get(), c.Picture.get()->height * 15);
    }
}

// The test is named after the control, so a failure names the row.
INSTANTIATE_TEST_SUITE_P(Form2, Document2LayoutRow, ::testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

// form.controls() runs front to back. The 39 bars come in descending index order, split into three
// runs by quantite (after bar 36) and Label2 (after bar 4), with Label1 after bar 0.
TEST_F(Document2Test, ControlsRunFrontToBackWithTheBarsBetweenTheStateLabels) {
    std::vector<std::string> expected = {"cmdGO",   "BtnRecommencer", "cmdgauche2", "cmddroite2", "Command1",
                                         "Timer1",  "cmddroite",      "cmdgauche",  "Label12",    "Label11",
                                         "Label10", "Label9",         "Label8",     "Label7",     "Label6",
                                         "Label5",  "Label4",         "Label3",     "seringue2"};
    // Pushes bars from down to to inclusive, so bars(38, 36) adds Shape1(38), Shape1(37) and
    // Shape1(36).
    auto bars = [&](int from, int to) {
        for (int i = from; i >= to; --i)
            expected.push_back("Shape1(" + std::to_string(i) + ")");
    };
    bars(38, 36);
    expected.push_back("quantite");
    bars(35, 4);
    expected.push_back("Label2");
    bars(3, 0);
    for (const char* name : {"Label1", "seringue", "quadrillage"})
        expected.push_back(name);

    std::vector<std::string> actual;
    for (const auto& c : form.controls())
        actual.push_back(c->displayName());
    EXPECT_EQ(actual, expected);
}

TEST_F(Document2Test, BarsAreHiddenRedRectanglesAtTheirStoredPlaces) {
    // The stored lefts are not in index order. Bar 4 sits at 1860 and bar 5 at 1620, for example.
    // The run later moves each bar when its day is painted.
    const double lefts[39] = {315,  510,  735,  975,  1860, 1620, 1395, 1200, 2745, 2505, 2280, 2085, 3600,
                              3360, 3135, 2940, 4455, 4215, 3990, 3795, 5310, 5070, 4845, 4650, 6150, 5910,
                              5685, 5490, 7035, 6795, 6570, 6375, 7845, 7635, 7410, 7215, 8085, 8265, 8505};
    // The array must hold indices 0 to 38 exactly, one per day, because the loop below reads each
    // of them.
    ASSERT_EQ(form.array("Shape1").elements().size(), 39u);
    for (std::int16_t i = 0; i <= 38; ++i) {
        SCOPED_TRACE(i);
        Control& b = bar(i);
        EXPECT_EQ(b.kind(), ControlKind::Shape);
        EXPECT_EQ(b.Left.get(), lefts[i]);
        // Every bar rests at 7290 except bar 38, which rests at 6945.
        EXPECT_EQ(b.Top.get(), i == 38 ? 6945 : 7290);
        EXPECT_EQ(b.Width.get(), 240);
        EXPECT_EQ(b.Height.get(), 45);
        EXPECT_FALSE(b.Visible);
        EXPECT_TRUE(b.layoutRow().shapeFilled);
        EXPECT_EQ(b.BackColor.get(), 0x000000FFu);
        EXPECT_EQ(b.layoutRow().borderColor, 0x000000C0u);
        EXPECT_TRUE(b.layoutRow().borderShown);
    }
}

// Timer1 is a Timer with a 250 ms interval that loads disabled. Ten seconds of clock leave Label2
// at -1, so no tick fires before Commencer.
TEST_F(Document2Test, TimerIsTheLayoutsClockSwitchedOff) {
    EXPECT_EQ(control("Timer1").kind(), ControlKind::Timer);
    EXPECT_FALSE(control("Timer1").Enabled);
    EXPECT_EQ(control("Timer1").layoutRow().interval, 250);
    toolkit.advance(10'000);
    EXPECT_EQ(caption("Label2"), "-1");
}

// BtnRecommencer spans 7275 to 9690 by 6915 to 7485, which lies inside cmdGO's 6435 to 9720 by
// 6480 to 7500. cmdGO also comes first in the front-to-back order, so it covers BtnRecommencer at
// load.
TEST_F(Document2Test, RecommencerLiesWhollyUnderCommencer) {
    Control& go = control("cmdGO");
    Control& again = control("BtnRecommencer");
    EXPECT_GE(again.Left.get(), go.Left.get());
    EXPECT_GE(again.Top.get(), go.Top.get());
    EXPECT_LE(again.Left.get() + again.Width.get(), go.Left.get() + go.Width.get());
    EXPECT_LE(again.Top.get() + again.Height.get(), go.Top.get() + go.Height.get());
    EXPECT_LT(go.order(), again.order());
}

TEST_F(Document2Test, TabOrderStartsOnTheLeftArrow) {
    // Only command buttons are compared. The images carry tab -1 and are left out.
    std::vector<const Control*> buttons;
    for (const auto& c : form.controls())
        if (c->kind() == ControlKind::CommandButton)
            buttons.push_back(c.get());
    // std::sort is not stable. The order is still fixed because the seven buttons have distinct
    // tab indices (0, 1, 2, 6, 7, 8, 10).
    std::sort(buttons.begin(), buttons.end(), [](const Control* a, const Control* b) {
        return a->layoutRow().tabIndex < b->layoutRow().tabIndex;
    });
    std::vector<std::string> names;
    for (const Control* b : buttons)
        names.push_back(b->name());
    EXPECT_EQ(names, (std::vector<std::string>{"cmdgauche", "cmddroite", "cmdGO", "Command1", "cmddroite2",
                                               "cmdgauche2", "BtnRecommencer"}));
}

TEST_F(Document2Test, TimeAxisNumbersAreCentredOnTheGridLinesOfTheirDays) {
    Control& numbers = control("Label7");
    Control& grid = control("quadrillage");
    const std::vector<double>& centres = numbers.layoutRow().wordCentres;
    std::istringstream words(numbers.Caption.get());
    int day = 0;
    std::size_t k = 0;
    // Each word must be the next even day, 0 to 30, paired with the k-th stored centre.
    for (std::string word; words >> word; ++k, day += 2) {
        EXPECT_EQ(word, std::to_string(day));
        ASSERT_LT(k, centres.size()) << "no place for " << word;
        // Day 0 on the axis (grid pixels 2-3), day 2k on the line at 3 + 31k.
        const double gridPixel = (numbers.Left.get() + centres[k] - grid.Left.get()) / 15.0;
        EXPECT_NEAR(gridPixel, 3 + 31.0 * static_cast<double>(k), 1.0) << "under " << word;
    }
    // Sixteen words are read, so day ends at 32 after the last step. There must be no centre left
    // over.
    EXPECT_EQ(day, 32);
    EXPECT_EQ(k, centres.size());
    // The last number still fits in the label.
    EXPECT_LT(centres.back() + 150, numbers.Width.get());
}

} // namespace
} // namespace bremora
