// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How the keyboard reads a chart one value at a time.

#include "ReadingStops.h"

#include <gtest/gtest.h>

#include <ostream>

namespace bremora {
namespace {

// One key press on a chart: at is the point read before (-1 when none has been read yet), count
// the points now drawn, expected the index steppedPoint should return.
struct Step {
    const char* what;
    int at;
    PointKey key;
    int count;
    int expected;
};

// Lets gtest print the case's description when an assertion fails.
std::ostream& operator<<(std::ostream& out, const Step& step) {
    return out << step.what;
}

class SteppedPointTest : public ::testing::TestWithParam<Step> {};

TEST_P(SteppedPointTest, GoesWhereThePupilExpects) {
    const Step& step = GetParam();
    EXPECT_EQ(steppedPoint(step.at, step.key, step.count), step.expected);
}

// The cases hold the result within 0 to count - 1 and give -1 when there is no point; starting at
// 30 with only 6 points, both Next and Previous land on 5, the last point.
INSTANTIATE_TEST_SUITE_P(
    Keys, SteppedPointTest,
    ::testing::Values(Step{"first next reads the first day", -1, PointKey::Next, 39, 0},
                      Step{"first previous reads the last day", -1, PointKey::Previous, 39, 38},
                      Step{"next", 4, PointKey::Next, 39, 5}, Step{"previous", 4, PointKey::Previous, 39, 3},
                      Step{"next stays on the last", 38, PointKey::Next, 39, 38},
                      Step{"previous stays on the first", 0, PointKey::Previous, 39, 0},
                      Step{"home", 17, PointKey::First, 39, 0}, Step{"end", 17, PointKey::Last, 39, 38},
                      // The curve grows while the pupil reads it, and a restart empties it.
                      Step{"end of a curve still growing", 2, PointKey::Last, 6, 5},
                      Step{"beyond a curve that shrank", 30, PointKey::Next, 6, 5},
                      Step{"beyond a curve that shrank, backwards", 30, PointKey::Previous, 6, 5},
                      Step{"no point", 3, PointKey::Next, 0, -1},
                      Step{"no point, home", -1, PointKey::First, 0, -1}),
    [](const ::testing::TestParamInfo<Step>& info) {
        // Test names may hold only letters, digits and underscores: "next stays on the last"
        // becomes next_stays_on_the_last.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// pointWords gives a point's own words for an index inside the list, and the chart's description
// for one past the end or for -1.
TEST(PointWordsTest, APointByItsWordsAndNoPointByTheDescription) {
    Spoken chart{SpokenRole::Chart, "Courbe", "Jours tracés : 0 à 1.", {}, {}, {"Jour 0 : 1", "Jour 1 : 1"}};
    EXPECT_EQ(pointWords(chart, 1), "Jour 1 : 1");
    EXPECT_EQ(pointWords(chart, 2), "Jours tracés : 0 à 1.");
    EXPECT_EQ(pointWords(chart, -1), "Jours tracés : 0 à 1.");
    const Spoken empty{SpokenRole::Chart, "Courbe", "Aucune barre n'est encore tracée.", {}, {}, {}};
    // steppedPoint gives -1 on an empty chart, and pointWords then reads the description, so the
    // pupil hears that nothing is drawn yet.
    EXPECT_EQ(pointWords(empty, steppedPoint(-1, PointKey::Next, 0)), "Aucune barre n'est encore tracée.");
}

} // namespace
} // namespace bremora
