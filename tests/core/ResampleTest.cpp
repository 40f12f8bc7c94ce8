// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Resample.h"

#include <gtest/gtest.h>

#include <cstdint>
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
};

class ReductionTest : public testing::TestWithParam<ReductionCase> {};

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
    testing::Values(ReductionCase{"half", 1, 0.5}, ReductionCase{"threeQuarters", 1, 0.75},
                    ReductionCase{"oneAndAQuarter", 2, 1.25}, ReductionCase{"oneAndThreeQuarters", 2, 1.75},
                    ReductionCase{"twoAndThreeQuarters", 3, 2.75}, ReductionCase{"threeAndAHalf", 3, 3.5}),
    [](const auto& info) { return std::string(info.param.name); });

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
