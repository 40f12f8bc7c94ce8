// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Scale.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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

class FitTest : public ::testing::TestWithParam<FitCase> {};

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
    ::testing::Values(
        // Wide screens: the height binds (1064 / 529 = 2.01) and the strip goes beside.
        FitCase{"projector_1920x1080", {1920, 1080}, 2.0, StripSide::Right},
        FitCase{"laptop_1366x768", {1366, 768}, 1.25, StripSide::Right},
        FitCase{"tablet_1024x768", {1024, 768}, 1.25, StripSide::Right},
        // Tall screens: the width binds (344 / 651 = 0.53) and the strip goes under.
        FitCase{"tablet_upright_768x1024", {768, 1024}, 1.0, StripSide::Bottom},
        // Phones: below scale 1 the fit is exact to the hundredth (344 / 651 = 0.528).
        FitCase{"phone_360x640", {360, 640}, 0.52, StripSide::Bottom},
        FitCase{"phone_320x568", {320, 568}, 0.46, StripSide::Bottom},
        FitCase{"phone_sideways_640x360", {640, 360}, 0.65, StripSide::Right},
        // Where both sides bind, the strip goes where it costs least (1.013 under, 0.977 beside).
        FitCase{"square_700x600", {700, 600}, 1.0, StripSide::Bottom},
        // A screen that fits a step exactly gets it, whichever side binds.
        FitCase{"exactly_a_step_beside", {651 * 1.5 + 16 + 48, 529 * 1.5 + 16}, 1.5, StripSide::Right},
        FitCase{"exactly_a_step_under", {651 * 1.25 + 16, 529 * 1.25 + 16 + 48}, 1.25, StripSide::Bottom},
        FitCase{"exactly_scale_one", {651 + 16 + 48, 529 + 16}, 1.0, StripSide::Right},
        FitCase{
            "exactly_a_hundredth_on_a_phone", {651 * 0.5 + 16, 529 * 0.5 + 16 + 48}, 0.5, StripSide::Bottom},
        // 0.57 has no exact binary form: the screen's own arithmetic lands a
        // hair under it, and the phone must still get 0.57, not 0.56.
        FitCase{"exactly_0_57_on_a_phone", {651 * 0.57 + 16, 529 * 0.57 + 16 + 48}, 0.57, StripSide::Bottom},
        // Just short of a step: the one below.
        FitCase{"a_pixel_short_of_a_step", {651 * 1.5 + 16 + 48 - 1, 529 * 1.5 + 16}, 1.25, StripSide::Right},
        // Never below the smallest scale.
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

class MagnifyTest : public ::testing::TestWithParam<MagnifyCase> {};

TEST_P(MagnifyTest, MovesOneStepAndStopsAtTheLimits) {
    const MagnifyCase& c = GetParam();
    EXPECT_EQ(magnified(c.from, c.key, c.least, MagnifyMostPercent), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MagnifyTest,
    ::testing::Values(MagnifyCase{"in_from_fit", 100, Magnify::In, 100, 125},
                      MagnifyCase{"twice_in_is_150", 125, Magnify::In, 100, 150},
                      MagnifyCase{"in_stops_at_300", 300, Magnify::In, 100, 300},
                      MagnifyCase{"out", 150, Magnify::Out, 100, 125},
                      MagnifyCase{"out_stops_at_fit", 100, Magnify::Out, 100, 100},
                      MagnifyCase{"out_below_fit_where_allowed", 100, Magnify::Out, 50, 75},
                      MagnifyCase{"out_stops_at_50", 50, Magnify::Out, 50, 50},
                      MagnifyCase{"between_steps_in", 110, Magnify::In, 50, 125},
                      MagnifyCase{"between_steps_out", 110, Magnify::Out, 50, 100},
                      MagnifyCase{"reset", 275, Magnify::Reset, 100, 100},
                      // Back to the fitted size, not to the least the desktop allows.
                      MagnifyCase{"reset_from_above_with_a_lower_least", 275, Magnify::Reset,
                                  MagnifyLeastPercent, 100},
                      MagnifyCase{"reset_from_below_the_fit", 50, Magnify::Reset, MagnifyLeastPercent, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// The desktop's steps, where the largest window must fit the screen.
struct OnScreenCase {
    const char* name;
    int from;
    Magnify key;
    int screenMost;
    int to;

    friend void PrintTo(const OnScreenCase& c, std::ostream* out) { *out << c.name; }
};

class MagnifyOnScreenTest : public ::testing::TestWithParam<OnScreenCase> {};

TEST_P(MagnifyOnScreenTest, StopsAtTheScreenAndKeepsWhatIsPastIt) {
    const OnScreenCase& c = GetParam();
    EXPECT_EQ(magnifiedOnScreen(c.from, c.key, c.screenMost), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MagnifyOnScreenTest,
    ::testing::Values(OnScreenCase{"in_within_the_screen", 100, Magnify::In, 200, 125},
                      OnScreenCase{"in_stops_where_the_screen_does", 200, Magnify::In, 200, 200},
                      OnScreenCase{"in_stops_below_the_most_on_a_small_screen", 150, Magnify::In, 150, 150},
                      // The screen shrank while magnified: a key that magnifies takes nothing away.
                      OnScreenCase{"screen_shrank_in_keeps_the_magnification", 200, Magnify::In, 125, 200},
                      OnScreenCase{"screen_shrank_out_still_reduces", 200, Magnify::Out, 125, 175},
                      OnScreenCase{"screen_shrank_reset_goes_to_the_fit", 200, Magnify::Reset, 125, 100},
                      OnScreenCase{"screen_too_small_for_the_fit_in_keeps_it", 100, Magnify::In, 75, 100},
                      OnScreenCase{"out_below_the_fit_to_the_least", 75, Magnify::Out, 200, 50},
                      OnScreenCase{"in_on_a_large_screen_stops_at_the_most", 300, Magnify::In, 300, 300}),
    [](const auto& info) { return std::string(info.param.name); });

// Every step a pupil reaches over the fits that common screens give.
struct StepsCase {
    const char* name;
    double fitted;
    std::vector<double> scales; // at 100, 125, ... 300 %

    friend void PrintTo(const StepsCase& c, std::ostream* out) { *out << c.name; }
};

class MagnifiedScaleTest : public ::testing::TestWithParam<StepsCase> {};

TEST_P(MagnifiedScaleTest, WholeQuartersFromScaleOneAndEveryStepLarger) {
    const StepsCase& c = GetParam();
    std::vector<double> reached;
    for (int percent = MagnifyFitPercent; percent <= MagnifyMostPercent; percent += MagnifyStepPercent)
        reached.push_back(magnifiedScale(c.fitted, percent));
    ASSERT_EQ(reached.size(), c.scales.size());
    for (std::size_t i = 0; i < reached.size(); ++i)
        EXPECT_NEAR(reached[i], c.scales[i], 1e-9) << "step " << i;
    for (std::size_t i = 1; i < reached.size(); ++i)
        EXPECT_GT(reached[i], reached[i - 1]) << "step " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Fits, MagnifiedScaleTest,
    ::testing::Values(StepsCase{"laptop_fit_1_25", 1.25, {1.25, 1.5, 2.0, 2.25, 2.5, 2.75, 3.25, 3.5, 3.75}},
                      StepsCase{"screen_fit_1", 1.0, {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0}},
                      StepsCase{"projector_fit_2", 2.0, {2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0}},
                      // On a phone the steps below 1 are exact; above, quarters, none lost.
                      StepsCase{"phone_fit_0_52", 0.52, {0.52, 0.65, 0.78, 0.91, 1.0, 1.25, 1.5, 1.75, 2.0}},
                      StepsCase{"small_phone_fit_0_4", 0.4, {0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.25, 1.5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MagnifiedScaleTest, DesktopStepsBelowTheFitAreExact) {
    EXPECT_EQ(magnifiedScale(1.0, 50), 0.5);
    EXPECT_EQ(magnifiedScale(1.0, 75), 0.75);
}

TEST(LineWidthTest, WholePixelsNeverBelowOne) {
    const struct {
        double scale;
        int width;
    } cases[] = {{0.5, 1}, {1.0, 1}, {1.42, 1}, {1.5, 2}, {2.01, 2}, {3.0, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(lineWidthAt(c.scale), c.width) << "at " << c.scale;
}

// The largest magnify step at which a window, its frame added, fits a
// screen's available area: client areas at 100 % are twips / 15.
struct FittingCase {
    const char* name;
    ScreenSize client;
    ScreenSize frame;
    ScreenSize area;
    int percent;

    friend void PrintTo(const FittingCase& c, std::ostream* out) { *out << c.name; }
};

class LargestFittingPercentTest : public ::testing::TestWithParam<FittingCase> {};

TEST_P(LargestFittingPercentTest, StopsWhereTheWindowStillFits) {
    const FittingCase& c = GetParam();
    EXPECT_EQ(largestFittingPercent(c.client, c.frame, c.area, MagnifyLeastPercent, MagnifyMostPercent),
              c.percent);
}

constexpr ScreenSize Document2Client{9735 / 15.0, 7515 / 15.0};
constexpr ScreenSize Document1Client{8790 / 15.0, 6645 / 15.0};
constexpr ScreenSize MenuClient{6510 / 15.0, 2925 / 15.0};

INSTANTIATE_TEST_SUITE_P(
    Screens, LargestFittingPercentTest,
    ::testing::Values(
        FittingCase{"Document2OnFullHdWithoutFrame", Document2Client, {0, 0}, {1920, 1080}, 200},
        FittingCase{"Document2OnFullHdWithTitleBar", Document2Client, {2, 21}, {1920, 1080}, 200},
        FittingCase{"Document2BesidePanelFrameGuessed", Document2Client, {8, 40}, {1920, 1040}, 175},
        FittingCase{"Document2OnLaptop", Document2Client, {2, 21}, {1366, 768}, 125},
        FittingCase{"Document1OnFullHd", Document1Client, {0, 0}, {1920, 1080}, 225},
        FittingCase{"MenuAloneOnFullHdReachesTheMost", MenuClient, {0, 0}, {1920, 1080}, 300},
        FittingCase{"Document2On4kReachesTheMost", Document2Client, {2, 21}, {3840, 2160}, 300},
        FittingCase{"Document2ExactlyAt200", Document2Client, {0, 0}, {1298, 1002}, 200},
        FittingCase{"Document2APixelShortOf200", Document2Client, {0, 0}, {1298, 1001}, 175},
        FittingCase{"TheFrameCounts", Document2Client, {2, 21}, {1300, 1022}, 175},
        FittingCase{"TooNarrowForTheFit", Document2Client, {0, 0}, {640, 480}, 75},
        FittingCase{"NothingFitsGivesTheLeast", Document2Client, {0, 0}, {320, 240}, 50}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace bremora
