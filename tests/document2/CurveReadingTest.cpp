// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen reader gives each day's bar as the number a pupil reads against
// the quantity axis drawn on the grid: the axis's 0 is the middle of the
// grid's two-pixel bottom line, one pixel (15 twips) above the grid's lower
// edge, and its lines stand every 500 twips, 10 units apart. Bars whose tops
// fall near a half unit show an axis read from the wrong line.

#include "Document2Fixture.h"
#include "SpokenText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace bremora::testing {
namespace {

struct BarTop {
    const char* name;
    double unitsAboveAxisZero; // where the bar's top stands on the axis
    const char* heard;
};

std::ostream& operator<<(std::ostream& out, const BarTop& top) {
    return out << top.name;
}

class CurveReadingTest : public Document2Test, public ::testing::WithParamInterface<BarTop> {};

TEST_P(CurveReadingTest, ABarReadsAsItsTopOnTheAxis) {
    const BarTop& top = GetParam();
    const Control& grid = control("quadrillage");
    const double gridLowerEdge = grid.Top.get() + grid.Height.get();
    const double axisZero = gridLowerEdge - 15;
    bar(3).Visible = true;
    bar(3).Top = axisZero - top.unitsAboveAxisZero * 50;

    const std::string description = spokenOf(grid).description;
    const std::string expected = "Jour 3 : " + std::string(top.heard) + ".";
    EXPECT_TRUE(description.ends_with(expected)) << description << "\nexpected to end with: " << expected;
}

INSTANTIATE_TEST_SUITE_P(
    Axis, CurveReadingTest,
    ::testing::Values(BarTop{"OnTheZeroLine", 0, "0"}, BarTop{"JustUnderHalfAUnit", 0.45, "0"},
                      BarTop{"JustOverHalfAUnit", 0.55, "1"}, BarTop{"OnTheLineOf10", 10, "10"},
                      BarTop{"JustUnder10AndAHalf", 10.4, "10"}, BarTop{"JustOver10AndAHalf", 10.6, "11"},
                      BarTop{"OnTheTopLine", 80, "80"}),
    [](const ::testing::TestParamInfo<BarTop>& info) { return std::string(info.param.name); });

} // namespace
} // namespace bremora::testing
