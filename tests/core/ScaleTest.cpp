// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Scale.h"

#include <gtest/gtest.h>

namespace bremora {
namespace {

// Document 2's whole window at scale 1 in the page: 649 x 501 client, a
// 26-pixel title bar and a 1-pixel border.
constexpr ScreenSize Document2{651, 529};
constexpr double Margin = 8;
constexpr double Strip = 48;

struct FitCase {
    const char* name;
    ScreenSize screen;
    double scale;
    StripSide strip;

    friend void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }
};

class FitTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitTest, LargestScaleThatFitsBesideTheStrip) {
    const FitCase& c = GetParam();
    const Fit fit = fitWindow(Document2, c.screen, Margin, Strip);
    EXPECT_NEAR(fit.scale, c.scale, 1e-9);
    EXPECT_EQ(fit.strip, c.strip);
    if (fit.scale <= 0.05)
        return; // nothing fits: the smallest scale
    // Whole inside, strip and margins included.
    const double stripWidth = fit.strip == StripSide::Right ? Strip : 0;
    const double stripHeight = fit.strip == StripSide::Bottom ? Strip : 0;
    EXPECT_LE(Document2.width * fit.scale, c.screen.width - 2 * Margin - stripWidth + 1e-9);
    EXPECT_LE(Document2.height * fit.scale, c.screen.height - 2 * Margin - stripHeight + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FitTest,
    testing::Values(
        // Wide screens: the height binds (1064 / 529 = 2.01) and the strip goes beside.
        FitCase{"projector_1920x1080", {1920, 1080}, 2.0, StripSide::Right},
        FitCase{"laptop_1366x768", {1366, 768}, 1.25, StripSide::Right},
        FitCase{"tablet_1024x768", {1024, 768}, 1.25, StripSide::Right},
        // Tall screens: the width binds (344 / 651 = 0.53) and the strip goes under.
        FitCase{"tablet_upright_768x1024", {768, 1024}, 1.0, StripSide::Bottom},
        FitCase{"phone_360x640", {360, 640}, 0.5, StripSide::Bottom},
        // Where both sides bind, the strip goes where it costs least (1.013 under, 0.977 beside).
        FitCase{"square_700x600", {700, 600}, 1.0, StripSide::Bottom},
        // Exactly a quarter step stays at it.
        FitCase{"exactly_a_step", {651 * 1.5 + 16 + 48, 529 * 1.5 + 16}, 1.5, StripSide::Right},
        // Less than a quarter: the exact fit, never below the smallest scale.
        FitCase{"tiny_200x150", {200, 150}, 136.0 / 651, StripSide::Right},
        FitCase{"nothing_left", {10, 10}, 0.05, StripSide::Right}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FitTest, AWindowWithoutSizeKeepsScaleOne) {
    EXPECT_EQ(fitWindow({0, 0}, {800, 600}, Margin, Strip).scale, 1.0);
}

struct MagnifyCase {
    const char* name;
    int from;
    Magnify key;
    int least;
    int to;

    friend void PrintTo(const MagnifyCase& c, std::ostream* out) { *out << c.name; }
};

class MagnifyTest : public testing::TestWithParam<MagnifyCase> {};

TEST_P(MagnifyTest, MovesOneStepAndStopsAtTheLimits) {
    const MagnifyCase& c = GetParam();
    EXPECT_EQ(magnified(c.from, c.key, c.least, 300), c.to);
}

INSTANTIATE_TEST_SUITE_P(Keys, MagnifyTest,
                         testing::Values(MagnifyCase{"in_from_fit", 100, Magnify::In, 100, 125},
                                         MagnifyCase{"twice_in_is_150", 125, Magnify::In, 100, 150},
                                         MagnifyCase{"in_stops_at_300", 300, Magnify::In, 100, 300},
                                         MagnifyCase{"out", 150, Magnify::Out, 100, 125},
                                         MagnifyCase{"out_stops_at_fit", 100, Magnify::Out, 100, 100},
                                         MagnifyCase{"out_below_fit_where_allowed", 100, Magnify::Out, 50,
                                                     75},
                                         MagnifyCase{"out_stops_at_50", 50, Magnify::Out, 50, 50},
                                         MagnifyCase{"between_steps_in", 110, Magnify::In, 50, 125},
                                         MagnifyCase{"between_steps_out", 110, Magnify::Out, 50, 100},
                                         MagnifyCase{"reset", 275, Magnify::Reset, 100, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineWidthTest, WholePixelsNeverBelowOne) {
    const struct {
        double scale;
        int width;
    } cases[] = {{0.5, 1}, {1.0, 1}, {1.42, 1}, {1.5, 2}, {2.01, 2}, {3.0, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(lineWidthAt(c.scale), c.width) << "at " << c.scale;
}

} // namespace
} // namespace bremora
