// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Resample.h"

#include "Scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace bremora {
namespace {

// A grid of one row: white, with a black line `lineWidth` pixels wide every
// `spacing` pixels, as the densest drawings of document 2's grid are made.
std::vector<std::uint8_t> lineRow(int width, int spacing, int lineWidth) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * 4, 255);
    for (int x = 0; x < width; ++x)
        if (x % spacing < lineWidth)
            rgba[static_cast<std::size_t>(x) * 4] = rgba[static_cast<std::size_t>(x) * 4 + 1] =
                rgba[static_cast<std::size_t>(x) * 4 + 2] = 0;
    return rgba;
}

// The ink of each line met along the row, in pixels of full black.
std::vector<double> inkOfLines(const std::vector<std::uint8_t>& rgba) {
    std::vector<double> lines;
    bool inLine = false;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const double dark = (255 - rgba[i]) / 255.0;
        if (dark > 0.01) {
            if (!inLine)
                lines.push_back(0);
            lines.back() += dark;
        }
        inLine = dark > 0.01;
    }
    return lines;
}

struct ReductionCase {
    const char* name;
    int density;  // screen pixels a picture pixel in the drawing reduced
    double ratio; // screen pixels a picture pixel wanted

    friend void PrintTo(const ReductionCase& c, std::ostream* out) { *out << c.name; }
};

class ReductionTest : public ::testing::TestWithParam<ReductionCase> {};

// The grid's lines, one picture pixel wide, 31 picture pixels apart: every line
// keeps the same ink (a line as wide as the ratio) wherever it falls.
TEST_P(ReductionTest, EveryLineKeepsTheSameInk) {
    const ReductionCase c = GetParam();
    constexpr int PictureWidth = 612;
    const std::vector<std::uint8_t> drawing = lineRow(PictureWidth * c.density, 31 * c.density, c.density);
    const int newWidth = static_cast<int>(PictureWidth * c.ratio + 0.5);
    const std::vector<double> lines =
        inkOfLines(resampleByArea(drawing.data(), PictureWidth * c.density, 1, newWidth, 1));
    ASSERT_EQ(lines.size(), 20u);
    for (double ink : lines)
        EXPECT_NEAR(ink, c.ratio, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ReductionTest,
    ::testing::Values(ReductionCase{"half", 1, 0.5}, ReductionCase{"threeQuarters", 1, 0.75},
                      ReductionCase{"oneAndAQuarter", 2, 1.25}, ReductionCase{"oneAndThreeQuarters", 2, 1.75},
                      ReductionCase{"twoAndThreeQuarters", 3, 2.75}, ReductionCase{"threeAndAHalf", 3, 3.5}),
    [](const auto& info) { return std::string(info.param.name); });

// Document 2's grid as its 1x drawing is made: transparent, a vertical axis two
// pixels wide at 2, a horizontal one at 332, one-pixel lines 31 apart across
// and at the given rows down.
constexpr int GridWidth = 612;
constexpr int GridHeight = 334;
const std::vector<int> Verticals = [] {
    std::vector<int> at;
    for (int k = 0; k < 19; ++k)
        at.push_back(34 + 31 * k);
    return at;
}();
const std::vector<int> Horizontals{32, 65, 100, 133, 166, 200, 233, 266, 299};

std::vector<std::uint8_t> gridDrawing() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(GridWidth) * GridHeight * 4, 0);
    auto block = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                rgba[(static_cast<std::size_t>(y) * GridWidth + x) * 4 + 3] = 255;
    };
    block(2, 10, 3, GridHeight - 1);
    block(2, 332, 608, 333);
    for (int x : Verticals)
        block(x, 26, x, 331);
    for (int y : Horizontals)
        block(2, y, 608, y);
    return rgba;
}

// The runs of opaque pixels met along a row or a column: where each starts and
// how long it is; any pixel neither clear nor opaque is a grey edge.
struct Met {
    std::vector<std::pair<int, int>> lines;
    bool grey = false;
};

Met linesAlong(const std::vector<std::uint8_t>& rgba, int width, int start, int step, int count) {
    Met met;
    bool inLine = false;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t alpha = rgba[static_cast<std::size_t>(start + i * step) * 4 + 3];
        met.grey = met.grey || (alpha != 0 && alpha != 255);
        if (alpha == 255 && !inLine)
            met.lines.push_back({i, 0});
        if (alpha == 255)
            ++met.lines.back().second;
        inLine = alpha == 255;
    }
    (void)width;
    return met;
}

class LinesKeptTest : public ::testing::TestWithParam<double> {};

// At every scale a pupil reaches on screens at 1 and 2: each grid line is whole
// opaque pixels, as wide as a window's lines at that scale, near its exact place.
TEST_P(LinesKeptTest, EveryLineWholeAndOfOneWidth) {
    const double ratio = GetParam();
    const int newWidth = static_cast<int>(std::floor(GridWidth * ratio + 0.5));
    const int newHeight = static_cast<int>(std::floor(GridHeight * ratio + 0.5));
    const std::vector<std::uint8_t> drawing = gridDrawing();
    const std::vector<std::uint8_t> out =
        resampleKeepingLines(drawing.data(), GridWidth, GridHeight, ratio, newWidth, newHeight);
    ASSERT_EQ(out.size(), static_cast<std::size_t>(newWidth) * newHeight * 4);
    const int width = lineWidthAt(ratio);
    // The axes, two picture pixels wide: twice a line, or below scale 1, as
    // near their exact width as whole pixels go.
    const int axis = ratio >= 1 ? 2 * width : std::max(1, static_cast<int>(std::floor(2 * ratio + 0.5)));

    const int row = static_cast<int>(150 * ratio);
    const Met across = linesAlong(out, newWidth, row * newWidth, 1, newWidth);
    EXPECT_FALSE(across.grey);
    ASSERT_EQ(across.lines.size(), Verticals.size() + 1);
    EXPECT_EQ(across.lines[0].second, axis) << "the axis";
    for (std::size_t k = 0; k < Verticals.size(); ++k) {
        EXPECT_EQ(across.lines[k + 1].second, width) << "line " << k;
        EXPECT_LE(std::abs(across.lines[k + 1].first - Verticals[k] * ratio), 1.0) << "line " << k;
    }

    const int column = static_cast<int>((34 + 31 * 5 + 15) * ratio);
    const Met down = linesAlong(out, newWidth, column, newWidth, newHeight);
    EXPECT_FALSE(down.grey);
    ASSERT_EQ(down.lines.size(), Horizontals.size() + 1);
    for (std::size_t k = 0; k < Horizontals.size(); ++k) {
        EXPECT_EQ(down.lines[k].second, width) << "line " << k;
        EXPECT_LE(std::abs(down.lines[k].first - Horizontals[k] * ratio), 1.0) << "line " << k;
    }
    EXPECT_EQ(down.lines.back().second, axis) << "the axis";
}

INSTANTIATE_TEST_SUITE_P(Scales, LinesKeptTest,
                         ::testing::Values(0.5, 0.75, 1.25, 1.5, 1.75, 2.25, 2.5, 2.75, 3.5, 4.0, 4.5, 5.0,
                                           5.5, 6.0));

// The table of small drawings of lines the page's worker is tested against as
// well (tests/web/node/resample.test.js): one character a pixel.
struct PaletteEntry {
    char key;
    std::array<std::uint8_t, 4> rgba;
};

struct WholeLinesCase {
    const char* name;
    const char* drawing; // rows joined, `width` characters each
    int width;
    int height;
    double ratio;
    int newWidth;
    int newHeight;
    const char* expected; // nullptr: not a drawing of lines, or nothing to draw
};

struct AreaCase {
    const char* name;
    const char* drawing;
    int width;
    int height;
    int newWidth;
    int newHeight;
    std::vector<std::uint8_t> expected; // RGBA bytes; none for an empty size
};

#include "ResampleCases.inc"

void PrintTo(const WholeLinesCase& c, std::ostream* os) {
    *os << c.name;
}

void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::uint8_t> pixelsOf(const std::string& rows) {
    std::vector<std::uint8_t> rgba;
    for (char key : rows) {
        const auto* entry = std::find_if(std::begin(Palette), std::end(Palette),
                                         [&](const PaletteEntry& e) { return e.key == key; });
        EXPECT_NE(entry, std::end(Palette)) << "no colour for '" << key << "'";
        if (entry != std::end(Palette))
            rgba.insert(rgba.end(), entry->rgba.begin(), entry->rgba.end());
    }
    return rgba;
}

// Back to one character a pixel, one row a line, for a readable difference.
std::string rowsOf(const std::vector<std::uint8_t>& rgba, int width) {
    std::string rows;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const auto* entry = std::find_if(std::begin(Palette), std::end(Palette), [&](const PaletteEntry& e) {
            return std::equal(e.rgba.begin(), e.rgba.end(), rgba.begin() + static_cast<std::ptrdiff_t>(i));
        });
        rows += entry != std::end(Palette) ? entry->key : '?';
        if ((i / 4 + 1) % static_cast<std::size_t>(width) == 0)
            rows += '\n';
    }
    return rows;
}

std::string rowsOf(const char* joined, int width) {
    std::string rows;
    for (std::size_t i = 0; joined[i] != '\0'; ++i) {
        rows += joined[i];
        if ((i + 1) % static_cast<std::size_t>(width) == 0)
            rows += '\n';
    }
    return rows;
}

class SharedLinesTableTest : public ::testing::TestWithParam<WholeLinesCase> {};

TEST_P(SharedLinesTableTest, DrawsAsTheTableSays) {
    const WholeLinesCase c = GetParam();
    const std::vector<std::uint8_t> drawing = pixelsOf(c.drawing);
    ASSERT_EQ(drawing.size(), static_cast<std::size_t>(c.width) * c.height * 4);
    const std::vector<std::uint8_t> out =
        resampleKeepingLines(drawing.data(), c.width, c.height, c.ratio, c.newWidth, c.newHeight);
    if (!c.expected) {
        EXPECT_TRUE(out.empty());
        return;
    }
    ASSERT_EQ(out.size(), static_cast<std::size_t>(c.newWidth) * c.newHeight * 4);
    EXPECT_EQ(rowsOf(out, c.newWidth), rowsOf(c.expected, c.newWidth));
}

std::string testName(const char* words) {
    std::string name;
    for (const char* at = words; *at != '\0'; ++at)
        name += std::isalnum(static_cast<unsigned char>(*at)) ? *at : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, SharedLinesTableTest, ::testing::ValuesIn(WholeLinesCases),
                         [](const auto& info) { return testName(info.param.name); });

class SharedAreaTableTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(SharedAreaTableTest, DrawsAsTheTableSays) {
    const AreaCase& c = GetParam();
    const std::vector<std::uint8_t> drawing = pixelsOf(c.drawing);
    ASSERT_EQ(drawing.size(), static_cast<std::size_t>(c.width) * c.height * 4);
    EXPECT_EQ(resampleByArea(drawing.data(), c.width, c.height, c.newWidth, c.newHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SharedAreaTableTest, ::testing::ValuesIn(AreaCases),
                         [](const auto& info) { return testName(info.param.name); });

// A photograph, where neighbouring rows and columns differ everywhere, is not
// a drawing of lines: it is left to the area resampler.
TEST(ResampleTest, APhotographIsNotADrawingOfLines) {
    std::mt19937 noise(7);
    std::vector<std::uint8_t> photograph(64 * 48 * 4);
    for (auto& byte : photograph)
        byte = static_cast<std::uint8_t>(noise());
    EXPECT_TRUE(resampleKeepingLines(photograph.data(), 64, 48, 1.25, 80, 60).empty());
}

TEST(ResampleTest, SameSizeGivesTheDrawingBack) {
    std::vector<std::uint8_t> drawing = lineRow(62, 31, 2);
    drawing[8] = 10;
    drawing[11] = 200;
    EXPECT_EQ(resampleByArea(drawing.data(), 62, 1, 62, 1), drawing);
}

// A black pixel beside a transparent one: the new pixel is half opaque and
// black, not a half-grey taken from the transparent pixel's colour.
TEST(ResampleTest, TransparentPixelsLendNoColour) {
    const std::vector<std::uint8_t> drawing{0, 0, 0, 255, 255, 255, 255, 0};
    EXPECT_EQ(resampleByArea(drawing.data(), 2, 1, 1, 1), (std::vector<std::uint8_t>{0, 0, 0, 128}));
}

TEST(ResampleTest, AnEmptySizeGivesNothing) {
    const std::vector<std::uint8_t> drawing(16, 255);
    EXPECT_TRUE(resampleByArea(drawing.data(), 2, 2, 0, 3).empty());
}

} // namespace
} // namespace bremora
