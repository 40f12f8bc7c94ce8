// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Document 1 as it loads, control by control: a misplaced counter, a button
// moved over its neighbour or a caption that lost an accent show here, even
// where the handlers still work.

#include "ExpectedLayout.h"
#include "Form1.h"
#include "HeadlessToolkit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace bremora {
namespace {

using testing::ExpectedRow;

// Short names for the control kinds, so each row below fits on one line.
constexpr auto Button = ControlKind::CommandButton;
constexpr auto Image = ControlKind::Image;
constexpr auto Frame = ControlKind::Frame;
constexpr auto Shape = ControlKind::Shape;
constexpr auto Timer = ControlKind::Timer;

// Colours as BGR values in 0x00BBGGRR order, the order in which 0x000000C0 and 0x00008080 are the
// red and olive of the tetanus and diphtheria buttons. LightGrey is the same value as
// Document1Test's FrameGrey.
constexpr Colour Lavender = 0x00FFC0C0;
constexpr Colour LightGrey = 0x00E0E0E0;
constexpr Colour White = 0x00FFFFFF;
constexpr Colour DarkRed = 0x00000080;

// Font sizes are in points, and only Panel is bold. Bank's 9.75 and Large's 13.5 are fractional
// sizes kept as loaded.
constexpr Font TopRow{12};
constexpr Font Panel{18, bold};
constexpr Font Bank{9.75};
constexpr Font Large{13.5};
constexpr Font Text{12};
constexpr Font Counter{18};

// Pixel sizes of the pictures the layout loads.
constexpr int TubeW = 45, TubeH = 262;
// The rows give control sizes in twips, measured from the container's corner, at 15 twips per
// picture pixel. A syringe of 115 by 176 pixels gives 1725 by 2640 twips, a tube of 45 by 262
// gives 675 by 3930, and imgdepart's 250 by 136 gives 3750 by 2040. Members a row leaves out take
// ExpectedRow's own defaults.
constexpr int SyringeW = 115, SyringeH = 176;

// Every control, with what it has at each loading. Twips, from the container.
// clang-format off
const ExpectedRow rows[] = {
    // On the window: the top row of buttons, the three panels on one area, and
    // the picture store below the client area.
    {.name = "cmdmaladie", .kind = Button, .caption = "Banque de culture de micro-organismes", .left = 0, .top = 0, .width = 2850, .height = 700, .tab = 6, .back = Lavender, .font = TopRow, .paintedFace = true},
    {.name = "cmdserum", .kind = Button, .caption = "Banque de sérums", .left = 2850, .top = 0, .width = 2850, .height = 700, .tab = 4, .back = Lavender, .font = TopRow, .paintedFace = true},
    {.name = "cmdexp", .kind = Button, .caption = "Lancer une manipulation", .left = 5940, .top = 0, .width = 2850, .height = 700, .tab = 5, .back = Lavender, .font = TopRow, .paintedFace = true},
    {.name = "Frmserum", .kind = Frame, .caption = "Banque de sérums", .left = 555, .top = 735, .width = 7455, .height = 5880, .tab = 0, .visible = false, .back = LightGrey, .font = Panel},
    {.name = "frmmaladie", .kind = Frame, .caption = "Banque de culture de micro-organismes", .left = 555, .top = 735, .width = 7380, .height = 5805, .tab = 7, .visible = false, .back = LightGrey, .font = Panel},
    {.name = "Frmexp", .kind = Frame, .caption = "Manipulation", .left = 150, .top = 735, .width = 8535, .height = 5025, .tab = 3, .visible = false, .back = LightGrey, .font = Panel},
    {.name = "Frame1", .kind = Frame, .caption = "Frame1", .left = 2790, .top = 8895, .width = 9045, .height = 4650, .tab = 22, .visible = false, .back = ButtonFace},

    // Serum bank, columns 1, 2, 3, 0 from the left.
    {.name = "lblinject", .index = 1, .in = "Frmserum", .caption = "Animal guéri de la diphtérie", .left = 135, .top = 540, .width = 1455, .height = 555, .tab = 10, .font = Bank, .transparent = true, .centred = true},
    {.name = "Tube", .index = 1, .in = "Frmserum", .kind = Image, .left = 480, .top = 1140, .width = 675, .height = 3930, .pictureWidth = TubeW, .pictureHeight = TubeH},
    {.name = "cmdtub", .index = 1, .in = "Frmserum", .kind = Button, .caption = "Utiliser", .left = 270, .top = 5160, .width = 1000, .height = 495, .tab = 1, .back = 0x00C0C000, .font = Bank, .paintedFace = true},
    {.name = "lblinject", .index = 2, .in = "Frmserum", .caption = "Animal guéri du tétanos", .left = 1635, .top = 540, .width = 1620, .height = 540, .tab = 18, .font = Bank, .transparent = true, .centred = true},
    {.name = "Tube", .index = 2, .in = "Frmserum", .kind = Image, .left = 2040, .top = 1140, .width = 675, .height = 3930, .pictureWidth = TubeW, .pictureHeight = TubeH},
    {.name = "cmdtub", .index = 2, .in = "Frmserum", .kind = Button, .caption = "Utiliser", .left = 1830, .top = 5160, .width = 1000, .height = 495, .tab = 2, .back = 0x000080FF, .font = Bank, .paintedFace = true},
    {.name = "lblinject", .index = 3, .in = "Frmserum", .caption = "Animal guéri de la tuberculose", .left = 3345, .top = 540, .width = 1620, .height = 540, .tab = 29, .font = Bank, .transparent = true, .centred = true},
    {.name = "Tube", .index = 3, .in = "Frmserum", .kind = Image, .left = 3750, .top = 1140, .width = 675, .height = 3930, .pictureWidth = TubeW, .pictureHeight = TubeH},
    {.name = "cmdtub", .index = 3, .in = "Frmserum", .kind = Button, .caption = "Utiliser", .left = 3540, .top = 5160, .width = 1000, .height = 495, .tab = 28, .back = 0x00FF0000, .font = Bank, .paintedFace = true},
    {.name = "lblinject", .index = 0, .in = "Frmserum", .caption = "Animal n'ayant jamais été malade", .left = 5550, .top = 540, .width = 1785, .height = 600, .tab = 9, .font = Bank, .transparent = true, .centred = true},
    {.name = "Tube", .index = 0, .in = "Frmserum", .kind = Image, .left = 6180, .top = 1140, .width = 675, .height = 3930, .pictureWidth = TubeW, .pictureHeight = TubeH},
    {.name = "cmdtub", .index = 0, .in = "Frmserum", .kind = Button, .caption = "Utiliser", .left = 5940, .top = 5160, .width = 1000, .height = 495, .tab = 8, .back = 0x00C0C0C0, .font = Bank, .paintedFace = true},

    // Culture bank, columns 5, 6, 7, 4 from the left; "sans maladie" has no
    // colour of its own.
    {.name = "lblinject", .index = 5, .in = "frmmaladie", .caption = "Bacille diphtérique", .left = 135, .top = 435, .width = 1455, .height = 465, .tab = 20, .font = Bank, .transparent = true, .centred = true},
    {.name = "Tube", .index = 5, .in = "frmmaladie", .kind = Image, .left = 510, .top = 915, .width = 675, .height = 3930, .pictureWidth = TubeW, .pictureHeight = TubeH},
    {.name = "cmdtub", .index = 5, .in = "frmmaladie", .kind = Button, .caption = "Utiliser", .left = 150, .top = 4980, .width = 1440, .height = 540, .tab = 16, .back = 0x00008080, .font = Bank, .paintedFace = true},
    {.name = "lblinject", .index = 6, .in = "frmmaladie", .caption = "Bacille tétanique", .left = 1785, .top = 435, .width = 1455, .height = 465, .tab = 21, .font = Bank, .transparent = true, .centred = true},
    {.name = "Tube", .index = 6, .in = "frmmaladie", .kind = Image, .left = 2175, .top = 915, .width = 675, .height = 3930, .pictureWidth = TubeW, .pictureHeight = TubeH},
    {.name = "cmdtub", .index = 6, .in = "frmmaladie", .kind = Button, .caption = "Utiliser", .left = 1815, .top = 4980, .width = 1440, .height = 540, .tab = 17, .back = 0x000000C0, .font = Bank, .paintedFace = true},
    {.name = "lblinject", .index = 7, .in = "frmmaladie", .caption = "Bacille tuberculeux", .left = 3540, .top = 435, .width = 1455, .height = 465, .tab = 31, .font = Bank, .transparent = true, .centred = true},
    {.name = "Tube", .index = 7, .in = "frmmaladie", .kind = Image, .left = 3930, .top = 915, .width = 675, .height = 3930, .pictureWidth = TubeW, .pictureHeight = TubeH},
    {.name = "cmdtub", .index = 7, .in = "frmmaladie", .kind = Button, .caption = "Utiliser", .left = 3570, .top = 4980, .width = 1440, .height = 540, .tab = 30, .back = 0x00800080, .font = Bank, .paintedFace = true},
    {.name = "lblinject", .index = 4, .in = "frmmaladie", .caption = "sans maladie", .left = 5700, .top = 615, .width = 1455, .height = 285, .tab = 19, .font = Bank, .transparent = true, .centred = true},
    {.name = "Tube", .index = 4, .in = "frmmaladie", .kind = Image, .left = 6150, .top = 915, .width = 675, .height = 3930, .pictureWidth = TubeW, .pictureHeight = TubeH},
    {.name = "cmdtub", .index = 4, .in = "frmmaladie", .kind = Button, .caption = "Utiliser", .left = 5700, .top = 4980, .width = 1440, .height = 540, .tab = 15, .font = Bank, .paintedFace = true},

    // Experiment panel.
    {.name = "Timer1", .in = "Frmexp", .kind = Timer, .enabled = false, .interval = 1000},
    {.name = "FrmResult", .in = "Frmexp", .kind = Frame, .caption = "Observation du résultat", .left = 3990, .top = 1650, .width = 4335, .height = 3180, .tab = 24, .visible = false, .back = White},
    {.name = "cmdinjecter", .in = "Frmexp", .kind = Button, .caption = "injecter !", .left = 1155, .top = 1395, .width = 2610, .height = 555, .tab = 23, .font = Large},
    {.name = "t0", .in = "Frmexp", .caption = "t=0", .left = 3015, .top = 3600, .width = 585, .height = 375, .tab = 25, .visible = false, .font = Large, .transparent = true},
    {.name = "carre2", .in = "Frmexp", .kind = Shape, .left = 4065, .top = 1275, .width = 435, .height = 315, .back = LightGrey, .filled = true, .outlined = false},
    {.name = "carre1", .in = "Frmexp", .kind = Shape, .left = 4065, .top = 615, .width = 435, .height = 315, .back = LightGrey, .filled = true, .outlined = false},
    {.name = "lblinject2", .in = "Frmexp", .caption = "-", .left = 4570, .top = 1275, .width = 3850, .height = 330, .tab = 14, .font = Text, .transparent = true},
    {.name = "lblinject1", .in = "Frmexp", .caption = "-", .left = 4570, .top = 600, .width = 3850, .height = 315, .tab = 13, .font = Text, .transparent = true},
    {.name = "Label5", .in = "Frmexp", .caption = "Micro-organisme injecté :   ", .left = 4095, .top = 315, .width = 3495, .height = 285, .tab = 12, .font = Text, .transparent = true},
    {.name = "Label4", .in = "Frmexp", .caption = "Origine du sérum :   ", .left = 4065, .top = 975, .width = 2025, .height = 280, .tab = 11, .font = Text, .transparent = true},
    {.name = "inject1", .in = "Frmexp", .kind = Image, .left = 1665, .top = 345, .width = 1725, .height = 2640},
    {.name = "inject2", .in = "Frmexp", .kind = Image, .left = 2085, .top = 570, .width = 1725, .height = 2640},
    {.name = "imgdepart", .in = "Frmexp", .kind = Image, .left = 120, .top = 2115, .width = 3750, .height = 2040, .pictureWidth = 250, .pictureHeight = 136},

    // Result panel: the day number in the blank of "t=     jours".
    {.name = "compteur", .in = "FrmResult", .caption = "0", .left = 1635, .top = 150, .width = 420, .height = 450, .tab = 27, .fore = DarkRed, .font = Counter, .transparent = true, .centred = true},
    {.name = "Label1", .in = "FrmResult", .caption = "t=     jours", .left = 1320, .top = 150, .width = 1980, .height = 390, .tab = 26, .font = Counter, .transparent = true},
    {.name = "imgresult", .in = "FrmResult", .kind = Image, .left = 240, .top = 585, .width = 3900, .height = 2040},

    // The picture store, never seen.
    {.name = "seringue", .index = 0, .in = "Frame1", .kind = Image, .left = 75, .top = 615, .width = 1725, .height = 2640, .pictureWidth = SyringeW, .pictureHeight = SyringeH},
    {.name = "seringue", .index = 1, .in = "Frame1", .kind = Image, .left = 1560, .top = 750, .width = 1725, .height = 2640, .pictureWidth = SyringeW, .pictureHeight = SyringeH},
    {.name = "seringue", .index = 2, .in = "Frame1", .kind = Image, .left = 2595, .top = 675, .width = 1725, .height = 2640, .pictureWidth = SyringeW, .pictureHeight = SyringeH},
    {.name = "seringue", .index = 3, .in = "Frame1", .kind = Image, .left = 3495, .top = 720, .width = 1725, .height = 2640, .pictureWidth = SyringeW, .pictureHeight = SyringeH},
    {.name = "seringue", .index = 4, .in = "Frame1", .kind = Image, .left = 4320, .top = 750, .width = 1725, .height = 2640, .pictureWidth = SyringeW, .pictureHeight = SyringeH},
    {.name = "seringue", .index = 5, .in = "Frame1", .kind = Image, .left = 5625, .top = 780, .width = 1725, .height = 2640, .pictureWidth = SyringeW, .pictureHeight = SyringeH},
    {.name = "seringue", .index = 6, .in = "Frame1", .kind = Image, .left = 6780, .top = 810, .width = 1725, .height = 2640, .pictureWidth = SyringeW, .pictureHeight = SyringeH},
    {.name = "seringue", .index = 7, .in = "Frame1", .kind = Image, .left = 7725, .top = 705, .width = 1725, .height = 2640, .pictureWidth = SyringeW, .pictureHeight = SyringeH},
    {.name = "imgdead", .in = "Frame1", .kind = Image, .left = 2715, .top = 2580, .width = 3735, .height = 1530, .pictureWidth = 249, .pictureHeight = 102},
};
// clang-format on

// Document 1 freshly opened from the menu.
class Document1Layout : public ::testing::Test {
  protected:
    // Each test gets a newly built Form1, shown before the body runs, so every row is checked
    // against the form as it loads and not after any click.
    void SetUp() override { form.Show(Form::Modal); }

    // The toolkit is declared before the form because members are constructed in declaration order
    // and the form takes the toolkit when it is built.
    HeadlessToolkit toolkit;
    Form1 form{toolkit};
};

// One test case is made per row of the table, so a mismatch names the failing control rather than
// stopping at the first bad row.
class Document1LayoutRow : public Document1Layout, public ::testing::WithParamInterface<ExpectedRow> {};

TEST_P(Document1LayoutRow, LoadsAsLaidOut) {
    // Compares the loaded form with this one row. Which control the row names is decided by the
    // row's name, index and container.
    testing::expectLaidOut(form, GetParam());
}

// Each case is named by the row's testName, so an array member such as Tube(1) gets its own case
// name.
INSTANTIATE_TEST_SUITE_P(Form1, Document1LayoutRow, ::testing::ValuesIn(rows),
                         [](const auto& info) { return info.param.testName(); });

TEST_F(Document1Layout, EveryControlHasItsRowAndNoMore) {
    // A multiset keeps duplicates, so a control loaded twice or a row listed twice makes the two
    // sides differ even when the names are the same.
    std::multiset<std::string> expected;
    for (const ExpectedRow& row : rows)
        expected.insert(row.index ? std::string(row.name) + "(" + std::to_string(*row.index) + ")"
                                  : row.name);
    std::multiset<std::string> loaded;
    for (const auto& c : form.controls())
        loaded.insert(c->displayName());
    // Any control the form loads with no row, or any row with no control, makes the multisets
    // differ.
    EXPECT_EQ(loaded, expected);
}

TEST_F(Document1Layout, WindowControlsRunFrontToBackWithThePictureStoreFirst) {
    std::vector<std::string> onWindow;
    // A control with no container sits directly on the window. All others belong to a frame and
    // are left out here.
    for (const auto& c : form.controls())
        if (c->container() == nullptr)
            onWindow.push_back(c->name());
    // controls() runs front to back, so the picture store comes first. The top-row buttons follow
    // in the order cmdmaladie, cmdexp, cmdserum, which is not their order left to right, and the
    // three panels come last.
    EXPECT_EQ(onWindow, (std::vector<std::string>{"Frame1", "cmdmaladie", "cmdexp", "cmdserum", "Frmserum",
                                                  "frmmaladie", "Frmexp"}));
}

} // namespace
} // namespace bremora
