// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The shrinker that turns a storm's failing million events into the few that
// matter, tried on faults planted on purpose: in plain sequences, and as extra
// invariants that real storms of the documents break.

#include "Shrink.h"
#include "Form.h"
#include "Storm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace bremora::stress {
namespace {

using Sequence = std::vector<int>;

struct ShrinkCase {
    const char* name;
    Sequence input;
    std::function<bool(const Sequence&)> fails;
    Sequence expected;
};

std::ostream& operator<<(std::ostream& out, const ShrinkCase& row) {
    return out << row.name;
}

Sequence upTo(int n) {
    Sequence s(static_cast<std::size_t>(n));
    std::iota(s.begin(), s.end(), 0);
    return s;
}

bool contains(const Sequence& s, int value) {
    return std::find(s.begin(), s.end(), value) != s.end();
}

// A 7 somewhere after a 3: the order of the events matters.
bool sevenAfterThree(const Sequence& s) {
    auto three = std::find(s.begin(), s.end(), 3);
    return three != s.end() && std::find(three, s.end(), 7) != s.end();
}

Sequence threesAndSevens() {
    Sequence s;
    for (int i = 0; i < 200; ++i)
        s.push_back(i % 5 == 0 ? 7 : i % 7 == 0 ? 3 : 1);
    return s;
}

class ShrinkTest : public ::testing::TestWithParam<ShrinkCase> {};

TEST_P(ShrinkTest, LeavesOnlyWhatTheFailureNeeds) {
    const ShrinkCase& row = GetParam();
    ASSERT_TRUE(row.fails(row.input));
    const Sequence shrunk = shrink<int>(row.input, row.fails);
    EXPECT_EQ(shrunk, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Planted, ShrinkTest,
    ::testing::Values(
        ShrinkCase{"TwoNeedlesInAThousand",
                   upTo(1000),
                   [](const Sequence& s) { return contains(s, 3) && contains(s, 700); },
                   {3, 700}},
        ShrinkCase{"OrderMatters", threesAndSevens(), sevenAfterThree, {3, 7}},
        ShrinkCase{"FourOfTheSame",
                   Sequence(300, 1),
                   [](const Sequence& s) { return std::count(s.begin(), s.end(), 1) >= 4; },
                   {1, 1, 1, 1}},
        ShrinkCase{"NothingToTakeAway",
                   {5, 6, 7},
                   [](const Sequence& s) {
                       return s == Sequence{5, 6, 7};
                   },
                   {5, 6, 7}},
        ShrinkCase{"OneEventAlone", upTo(5000), [](const Sequence& s) { return contains(s, 4321); }, {4321}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShrinkBudget, ARunOutShrinkStillFails) {
    const Sequence input = upTo(4096);
    auto fails = [](const Sequence& s) { return contains(s, 17) && contains(s, 4000); };
    const Sequence shrunk = shrink<int>(input, fails, 8);
    EXPECT_TRUE(fails(shrunk));
    EXPECT_LT(shrunk.size(), input.size());
    EXPECT_GT(shrunk.size(), 2u);
}

// --- faults planted in real storms -------------------------------------------

// Removing any single event makes the failure go.
void expectOneMinimal(Document document, const std::vector<Event>& events, const std::string& invariant,
                      const ExtraCheck& extra) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        std::vector<Event> fewer = events;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        auto again = Storm::replay(document, fewer, NumberLocale::english(), extra);
        EXPECT_FALSE(again && again->invariant == invariant) << "event " << i << " could go too";
    }
}

struct PlantedStorm {
    std::vector<Event> shrunk;
    std::string invariant;
};

PlantedStorm stormAndShrink(Document document, const ExtraCheck& extra) {
    Storm storm(document, NumberLocale::english(), extra);
    std::vector<Event> played;
    auto broken = storm.run(1, 300'000, played);
    if (!broken) {
        ADD_FAILURE() << "the planted fault never showed";
        return {};
    }
    EXPECT_EQ(broken->invariant.rfind("extra: ", 0), 0u) << broken->invariant << ": " << broken->detail;
    auto shrunk = Storm::shrinkFailure(document, played, *broken, NumberLocale::english(), extra);
    auto again = Storm::replay(document, shrunk, NumberLocale::english(), extra);
    EXPECT_TRUE(again && again->invariant == broken->invariant) << "the shrunk sequence no longer fails";
    std::printf("%s after event %zu of the storm, shrunk to %zu events:\n%s", broken->invariant.c_str(),
                broken->event + 1, shrunk.size(), Storm::describe(document, shrunk).c_str());
    return {shrunk, broken->invariant};
}

// What a sequence does, as "name" per click and "tick", in order.
std::vector<std::string> words(Document document, const std::vector<Event>& events) {
    std::vector<std::string> out;
    for (const Event& e : events)
        out.push_back(e.kind == Event::Kind::Click  ? buttonsOf(document).at(e.button).name
                      : e.kind == Event::Kind::Tick ? "tick"
                                                    : "close/reopen");
    return out;
}

// Planted: "the mouse never dies". A dead mouse needs a bacillus chosen from
// the culture bank, the experiment opened, the injection and four days; the
// bacillus may be chosen before the injection or during the first three days.
TEST(ShrinkStorm, DeadMouseComesDownToEightEvents) {
    ExtraCheck neverDies = [](const Form& form) -> std::optional<std::string> {
        if (form.control("imgresult").Picture.get() == form.control("imgdead").Picture.get())
            return "the mouse died";
        return std::nullopt;
    };
    const PlantedStorm planted = stormAndShrink(Document::One, neverDies);
    const std::string text = Storm::describe(Document::One, planted.shrunk);
    std::vector<std::string> done = words(Document::One, planted.shrunk);
    std::sort(done.begin(), done.end());
    EXPECT_EQ(done, (std::vector<std::string>{"cmdexp", "cmdinjecter", "cmdmaladie", "cmdtub", "tick", "tick",
                                              "tick", "tick"}))
        << text;
    expectOneMinimal(Document::One, planted.shrunk, planted.invariant, neverDies);
}

// Planted: "the quantity never tops 3000", which a separated second injection
// does on its second day. Found deep in a storm, it comes down to the set-up
// of two separated injections, "Commencer" and the ticks up to that day.
TEST(ShrinkStorm, SecondaryResponseComesDownToItsSetUpAndTicks) {
    ExtraCheck capped = [](const Form& form) -> std::optional<std::string> {
        if (NumberFromText(form.control("quantite").Caption.get(), NumberLocale::english()) > 3000)
            return "quantity above 3000";
        return std::nullopt;
    };
    const PlantedStorm planted = stormAndShrink(Document::Two, capped);
    const std::string text = Storm::describe(Document::Two, planted.shrunk);
    EXPECT_LE(planted.shrunk.size(), 30u) << text;
    EXPECT_NE(text.find("cmdGO \"Commencer\""), std::string::npos) << text;
    EXPECT_EQ(std::count(planted.shrunk.begin(), planted.shrunk.end(), Event{Event::Kind::Close, 0}), 0)
        << text;
    expectOneMinimal(Document::Two, planted.shrunk, planted.invariant, capped);
}

} // namespace
} // namespace bremora::stress
