// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pixels.h"

#include <gtest/gtest.h>

#include <limits>

namespace bremora {
namespace {

struct PixelCase {
    const char* name;
    double twips;
    double scale;
    int pixels;

    friend void PrintTo(const PixelCase& c, std::ostream* out) { *out << c.name; }
};

class PixelsFromTwips : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelsFromTwips, RoundsToTheNearestPixel) {
    const PixelCase& c = GetParam();
    EXPECT_EQ(pixelsFromTwips(c.twips, c.scale), c.pixels);
}

// Figures worked out by hand at 15 twips a pixel, independent of the constant.
const PixelCase pixelCases[] = {
    {"ZeroIsZero", 0, 1, 0},
    {"FifteenTwipsArePixel", 15, 1, 1},
    {"Document2Width", 9735, 1, 649},
    {"HalfRoundsUp", 7.5, 1, 1},
    {"JustUnderHalfRoundsDown", 7.4, 1, 0},
    {"NegativeHalfRoundsUp", -22.5, 1, -1},
    {"NegativeRoundsToNearest", -23, 1, -2},
    {"ScaledOneAndHalf", 9735, 1.5, 974},
    {"ScaledThree", 9735, 3, 1947},
    {"ScaledHalf", 9735, 0.5, 325},
    {"HugeStopsAtTheLimit", 1e30, 1, 1 << 29},
    {"HugeNegativeStopsAtTheLimit", -1e30, 1, -(1 << 29)},
    {"NotANumberIsZero", std::numeric_limits<double>::quiet_NaN(), 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, PixelsFromTwips, ::testing::ValuesIn(pixelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PixelBoxOf, RoundsBothEdgesSoThatTouchingControlsTouch) {
    // 22.5 twips is a pixel and a half: each edge rounds on its own.
    const PixelBox first = pixelBoxOf(0, 0, 22.5, 15);
    const PixelBox second = pixelBoxOf(22.5, 0, 22.5, 15);
    EXPECT_EQ(first, (PixelBox{0, 0, 2, 1}));
    EXPECT_EQ(second, (PixelBox{2, 0, 1, 1}));
    EXPECT_EQ(first.x + first.width, second.x);
}

TEST(PixelBoxOf, ScalesTheWholeBox) {
    // "Commencer" on document 2, at 100 % and at 150 %.
    EXPECT_EQ(pixelBoxOf(6435, 6480, 3285, 1020), (PixelBox{429, 432, 219, 68}));
    EXPECT_EQ(pixelBoxOf(6435, 6480, 3285, 1020, 1.5), (PixelBox{644, 648, 328, 102}));
}

} // namespace
} // namespace bremora
