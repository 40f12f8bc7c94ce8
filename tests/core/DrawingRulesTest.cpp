// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The measures both toolkits draw a button and a frame by: the focus mark,
// the caption's box, the frame's caption and the breaking of captions into
// lines and their places. Each case gives the exact pixels, so that a mark one line wider, one
// pixel off or in the wrong form fails.

#include "CaptionPlacement.h"
#include "FocusMark.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <string_view>
#include <vector>

namespace bremora {

// A focus mark as a failure shows it, found by GoogleTest where the type is.
void PrintTo(const FocusMark& mark, std::ostream* os) {
    *os << (mark.line == FocusMarkLine::Dotted ? "dotted" : "solid") << ", inset " << mark.inset << ", width "
        << mark.width << ", rgb(" << mark.colour.red << ", " << mark.colour.green << ", " << mark.colour.blue
        << ")";
}

namespace {

// The two faces the focus-mark cases are drawn on: on lightFace a high-contrast mark is black, and
// on darkFace it is white. The ordinary mark is black on both faces in these cases.
const Rgb black{0, 0, 0};
const Rgb white{255, 255, 255};
const Rgb lightFace{224, 224, 224};
const Rgb darkFace{0, 0, 128};

// One row of the focus-mark table. lineWidth is the zoom expressed as a whole number of lines, and
// face is the button colour that a high-contrast mark must stand out from.
struct FocusMarkCase {
    const char* name;
    ContrastPreference contrast;
    int lineWidth;
    Rgb face;
    FocusMark expected;
};

// Each case reads by its name in a failure.
void PrintTo(const FocusMarkCase& c, std::ostream* os) {
    *os << c.name;
}

// Has no state of its own: every test reads its row through GetParam().
class FocusMarks : public ::testing::TestWithParam<FocusMarkCase> {};

TEST_P(FocusMarks, AreDrawnExactlyAsTheRuleSays) {
    const FocusMarkCase& c = GetParam();
    // Compares the whole mark in one go (line form, inset, width and colour), so an error in any
    // one of them fails the row. When it fails, the row prints by its name and the mark by the
    // PrintTo above.
    EXPECT_EQ(focusMarkFor(c.contrast, c.lineWidth, c.face), c.expected);
}

const FocusMarkCase focusMarkCases[] = {
    {"OrdinaryIsTheDesktopsDottedLineInTheTextColour",
     ContrastPreference::Ordinary,
     1,
     darkFace,
     {FocusMarkLine::Dotted, 3, 1, black}},
    {"OrdinaryGrowsWithTheZoomInWholeLines",
     ContrastPreference::Ordinary,
     3,
     lightFace,
     {FocusMarkLine::Dotted, 9, 3, black}},
    {"HighContrastIsSolidAndBlackOnALightFace",
     ContrastPreference::High,
     1,
     lightFace,
     {FocusMarkLine::Solid, 3, 2, black}},
    {"HighContrastIsWhiteOnADarkFace",
     ContrastPreference::High,
     1,
     darkFace,
     {FocusMarkLine::Solid, 3, 2, white}},
    {"HighContrastGrowsWithTheZoomInWholeLines",
     ContrastPreference::High,
     2,
     lightFace,
     {FocusMarkLine::Solid, 6, 4, black}},
};

// GoogleTest names each instance after the row's name, so every name in the table must be unique
// and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, FocusMarks, ::testing::ValuesIn(focusMarkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FocusMark, LeavesALineOfFaceOnBothSidesAndTheCaptionBoxStartsWhereItDoes) {
    for (ContrastPreference contrast : {ContrastPreference::Ordinary, ContrastPreference::High}) {
        for (int line : {1, 2, 3}) {
            const FocusMark mark = focusMarkFor(contrast, line, lightFace);
            // The bevel is two lines: one line of face between it and the mark.
            EXPECT_EQ(mark.inset, 3 * line);
            // Unpressed on purpose, because a pressed box is pushed one more line in and would no
            // longer start where the mark does.
            const PixelBox caption = buttonCaptionBox(100, 40, line, false);
            EXPECT_EQ(caption.x, mark.inset);
            EXPECT_EQ(caption.y, mark.inset);
        }
    }
}

TEST(FocusMark, HighContrastIsNeverThinnerThanTwoPixels) {
    // The least a mark must cover for pupils who need the contrast.
    EXPECT_GE(focusMarkFor(ContrastPreference::High, 1, lightFace).width, 2);
}

// One row of the caption-box table: the button's size, its line width, whether it is drawn
// pressed, and the box the caption must fit in.
struct CaptionBoxCase {
    const char* name;
    int width;
    int height;
    int lineWidth;
    bool pressed;
    PixelBox expected;
};

// Each case reads by its name in a failure.
void PrintTo(const CaptionBoxCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonCaptionBoxes : public ::testing::TestWithParam<CaptionBoxCase> {};

TEST_P(ButtonCaptionBoxes, KeepClearOfTheBevelOnEverySide) {
    const CaptionBoxCase& c = GetParam();
    EXPECT_EQ(buttonCaptionBox(c.width, c.height, c.lineWidth, c.pressed), c.expected);
}

const CaptionBoxCase captionBoxCases[] = {
    {"SameRoomOnTheLitAndTheShadedSides", 32, 20, 1, false, {3, 3, 26, 14}},
    {"MoreRoomAtALargerLine", 64, 40, 2, false, {6, 6, 52, 28}},
    {"PressedMovesRightAndDownByOneLine", 32, 20, 1, true, {4, 4, 26, 14}},
    {"PressedAtALargerLineMovesByThatLine", 64, 40, 2, true, {8, 8, 52, 28}},
    {"ATinyButtonLeavesAnEmptyBoxNotANegativeOne", 4, 4, 1, false, {3, 3, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Table, ButtonCaptionBoxes, ::testing::ValuesIn(captionBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One row of the frame-caption table: the text scale, the caption's measured width and line
// height, and the full FrameCaption expected back.
struct FrameCaptionCase {
    const char* name;
    double scale;
    int textWidth;
    int lineHeight;
    FrameCaption expected;
};

// Each case reads by its name in a failure.
void PrintTo(const FrameCaptionCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameCaptions : public ::testing::TestWithParam<FrameCaptionCase> {};

TEST_P(FrameCaptions, InterruptTheBorderNearItsLeftEnd) {
    const FrameCaptionCase& c = GetParam();
    EXPECT_EQ(frameCaptionAt(c.scale, c.textWidth, c.lineHeight), c.expected);
}

// Across these rows the caption's box starts 6 × scale pixels in, is the text width plus 4 × scale
// wide and one line tall: at scale 1.5, that is x 9 and width 60 + 6 = 66. The two leading numbers
// grow with the scale as well.
const FrameCaptionCase frameCaptionCases[] = {
    {"AtTheLayoutsOwnSize", 1.0, 40, 15, {7, 8, {6, 0, 44, 15}}},
    {"ScaledWithTheText", 1.5, 60, 22, {11, 12, {9, 0, 66, 22}}},
    {"HalfSize", 0.5, 20, 8, {4, 4, {3, 0, 22, 8}}},
};

INSTANTIATE_TEST_SUITE_P(Table, FrameCaptions, ::testing::ValuesIn(frameCaptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every character five pixels wide.
double fiveEach(std::string_view text) {
    // size() counts bytes, so every test text here is plain ASCII, to keep one character equal to
    // five pixels.
    return 5.0 * static_cast<double>(text.size());
}

// One row of the line-breaking table. Each expected CaptionLine holds a line's text and the width
// it is drawn at.
struct LinesCase {
    const char* name;
    const char* text;
    double boxWidth;
    std::vector<CaptionLine> expected;
};

// Each case reads by its name in a failure.
void PrintTo(const LinesCase& c, std::ostream* os) {
    *os << c.name;
}

class CaptionLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(CaptionLines, BreakAtBlanksWithinTheBox) {
    const LinesCase& c = GetParam();
    // Passes fiveEach as the measure, so every expected width in the table is 5 × the counted
    // characters.
    EXPECT_EQ(captionLines(c.text, c.boxWidth, fiveEach), c.expected);
}

// Worked: "Document 1 -" would be 60 pixels, which is past 55, so the break comes before "-". The
// first line keeps its blank but is measured without it (50, not 55). On the last line, end blanks
// count up to the box width but never below the letters: "jour    " is 40, capped to 32, while
// "jours  " in a 20 box stays 25. Leading blanks are measured: "  A " is 15.
const LinesCase linesCases[] = {
    {"OneLineWhenItFits", "2 injections", 60, {{"2 injections", 60}}},
    {"BreaksBeforeTheWordThatWouldPassTheEdge",
     "Document 1 - souris",
     55,
     {{"Document 1 ", 50}, {"- souris", 40}}},
    {"AWordWiderThanTheBoxKeepsItsOwnLine", "Recommencer ici", 30, {{"Recommencer ", 55}, {"ici", 15}}},
    {"EndBlanksCountOnlyOnTheLastLine", "jour  ", 100, {{"jour  ", 30}}},
    {"EndBlanksShiftTheTextNoFurtherThanTheBoxAllows", "jour    ", 32, {{"jour    ", 32}}},
    {"EndBlanksNeverMakeTheTextNarrowerThanItsLetters", "jours  ", 20, {{"jours  ", 25}}},
    {"LeadingBlanksStayWithTheFirstWord", "  A B", 15, {{"  A ", 15}, {"B", 5}}},
    {"NothingForAnEmptyCaption", "", 50, {}},
    {"OnePixelShortBreaks", "aa bb", 24, {{"aa ", 10}, {"bb", 10}}},
    {"BlanksBetweenWordsStayWithTheWordBefore", "aa  -  bb", 25, {{"aa  -  ", 25}, {"bb", 10}}},
    {"EveryLineButTheLastWithoutItsEndBlanks", "aa bb cc  ", 25, {{"aa bb ", 25}, {"cc  ", 20}}},
};

INSTANTIATE_TEST_SUITE_P(Table, CaptionLines, ::testing::ValuesIn(linesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One row of the placement table. Each expected CaptionLine also carries the x and y where that
// line is drawn.
struct PlacedCase {
    const char* name;
    const char* text;
    PixelBox box;
    Alignment alignment;
    bool centreVertically;
    std::vector<CaptionLine> expected;
};

// Each case reads by its name in a failure.
void PrintTo(const PlacedCase& c, std::ostream* os) {
    *os << c.name;
}

class PlacedCaptionLines : public ::testing::TestWithParam<PlacedCase> {};

TEST_P(PlacedCaptionLines, SitInTheBoxByTheirAlignment) {
    const PlacedCase& c = GetParam();
    // Lines 14 pixels apart.
    EXPECT_EQ(placeCaptionLines(c.text, c.box, c.alignment, 14, c.centreVertically, fiveEach), c.expected);
}

// Worked in box {5, 2, 100, 40} with text 20 wide: right gives 5 + 100 − 20 = 85, centred gives 5
// + 80 / 2 = 45, and centred vertically gives 2 + (40 − 14) / 2 = 15. Two lines in a 40 box start
// at (40 − 28) / 2 = 6, then 20. Halves round up: 7.5 becomes 8, 0.5 becomes 1, and −2.5 becomes
// −2. A right-aligned "ab  " is 20 wide, so it starts at 40 − 20 = 20.
const PlacedCase placedCases[] = {
    {"LeftAtTheBoxsLeftEdge", "abcd", {5, 2, 100, 40}, Alignment::Left, false, {{"abcd", 20, 5, 2}}},
    {"RightEndsAtTheBoxsRightEdge", "abcd", {5, 2, 100, 40}, Alignment::Right, false, {{"abcd", 20, 85, 2}}},
    {"CentredAcross", "abcd", {5, 2, 100, 40}, Alignment::Center, false, {{"abcd", 20, 45, 2}}},
    {"CentredTopToBottomOnRequest", "abcd", {5, 2, 100, 40}, Alignment::Center, true, {{"abcd", 20, 45, 15}}},
    {"LinesOneUnderTheOther",
     "aa bb",
     {0, 0, 10, 40},
     Alignment::Left,
     true,
     {{"aa ", 10, 0, 6}, {"bb", 10, 0, 20}}},
    {"HalvesRoundUp", "a", {0, 0, 20, 15}, Alignment::Center, true, {{"a", 5, 8, 1}}},
    {"HalvesRoundUpLeftOfTheBoxToo", "abc", {0, 0, 10, 15}, Alignment::Center, false, {{"abc", 15, -2, 0}}},
    {"EndBlanksShiftARightAlignedLine",
     "ab  ",
     {0, 0, 40, 15},
     Alignment::Right,
     false,
     {{"ab  ", 20, 20, 0}}},
    {"NothingForAnEmptyCaption", "", {0, 0, 40, 15}, Alignment::Center, true, {}},
};

INSTANTIATE_TEST_SUITE_P(Table, PlacedCaptionLines, ::testing::ValuesIn(placedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FittingFontSize, KeepsTheLayoutsSizeWhereTheCaptionFits) {
    // The predicate reports whether the caption fits at a size. When the layout's own size fits,
    // it is returned unchanged.
    EXPECT_EQ(fittingFontSize(12, [](int) { return true; }), 12);
}

TEST(FittingFontSize, TakesTheLargestSmallerSizeThatFits) {
    // Sizes are tried downward from the layout's size, and the first one that fits is taken.
    EXPECT_EQ(fittingFontSize(12, [](int size) { return size <= 10; }), 10);
    // Three quarters of 12 is the least: 9 fits, 8 is never tried.
    EXPECT_EQ(fittingFontSize(12, [](int size) { return size <= 9; }), 9);
}

TEST(FittingFontSize, NeverShrinksTextBelowThreeQuartersOfItsSize) {
    // Records the order in which sizes are asked about.
    std::vector<int> tried;
    EXPECT_EQ(fittingFontSize(12,
                              [&tried](int size) {
                                  tried.push_back(size);
                                  return false;
                              }),
              12);
    // Shows that no size fits, that the tries go one step down from 12 to 9 and stop there, and
    // that the result falls back to the layout's size rather than to the least size tried.
    EXPECT_EQ(tried, (std::vector<int>{12, 11, 10, 9}));
}

// The least size is three quarters of the layout's, rounded up: a caption
// never shrinks below three quarters of its size, and never stops short of it.
struct LeastSizeCase {
    // One row: a layout size and the smallest size the search may still try for it.
    const char* name;
    int size;
    int least;

    friend void PrintTo(const LeastSizeCase& c, std::ostream* os) { *os << c.name; }
};

class FittingFontSizeLeast : public ::testing::TestWithParam<LeastSizeCase> {};

TEST_P(FittingFontSizeLeast, IsThreeQuartersRoundedUp) {
    const LeastSizeCase& c = GetParam();
    const int least = c.least;
    // Fits at least and below: only a search that reaches least can return it.
    EXPECT_EQ(fittingFontSize(c.size, [least](int size) { return size <= least; }), c.least)
        << "fits from " << c.least << " down";
    // Fits only below least: a search that never goes under least finds nothing and keeps the
    // layout's size.
    EXPECT_EQ(fittingFontSize(c.size, [least](int size) { return size < least; }), c.size)
        << "fits only below " << c.least;
}

// least is 3 × size / 4 rounded up: 10 gives 7.5, rounded to 8, and 25 gives 18.75, rounded to 19.
// For small sizes, 2 gives 1.5, rounded to 2, so a 2-pixel caption never shrinks, and 1 gives
// 0.75, rounded to 1.
const LeastSizeCase leastSizeCases[] = {
    {"ThreeQuartersOf8Is6", 8, 6},
    {"ThreeQuartersOf10Is7Point5Up", 10, 8},
    {"ThreeQuartersOf11Is8Point25Up", 11, 9},
    {"ThreeQuartersOf13Is9Point75Up", 13, 10},
    {"ThreeQuartersOf16Is12", 16, 12},
    {"ThreeQuartersOf25Is18Point75Up", 25, 19},
    {"ThreeQuartersOf2Is1Point5Up", 2, 2},
    {"OnePixelStaysOne", 1, 1},
};

// Same naming rule as the other tables: each row's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(Table, FittingFontSizeLeast, ::testing::ValuesIn(leastSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace bremora
