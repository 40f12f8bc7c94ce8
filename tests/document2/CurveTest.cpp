// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Document2Fixture.h"

#include <ostream>
#include <utility>
#include <vector>

namespace bremora {
namespace {

using testing::Document2Test;

// The run of three set-ups, each with injection 1 on day 2: A one injection;
// B two, injection 2 on day 12 (ten days apart, as the switch sets it);
// C two, injection 2 on day 16 (fourteen days apart). Q after the floor.
struct Day {
    int d;
    float left;
    int a, b, c;
};

const Day workedExample[] = {
    {0, 360, 30, 30, 30},      {1, 592, 30, 30, 30},      {2, 825, 30, 30, 30},
    {3, 1057, 30, 30, 30},     {4, 1290, 30, 30, 30},     {5, 1522, 280, 280, 280},
    {6, 1755, 530, 530, 530},  {7, 1987, 880, 880, 880},  {8, 2220, 690, 690, 690},
    {9, 2452, 500, 500, 500},  {10, 2685, 310, 310, 310}, {11, 2917, 120, 120, 120},
    {12, 3150, 30, 370, 30},   {13, 3382, 30, 720, 30},   {14, 3615, 30, 1070, 30},
    {15, 3847, 30, 1070, 30},  {16, 4080, 30, 988, 1830}, {17, 4312, 30, 910, 3330},
    {18, 4545, 30, 835, 3250}, {19, 4777, 30, 763, 3180}, {20, 5010, 30, 692, 3115},
    {21, 5242, 30, 622, 3053}, {22, 5475, 30, 553, 2993}, {23, 5707, 30, 485, 2935},
    {24, 5940, 30, 418, 2878}, {25, 6172, 30, 352, 2822}, {26, 6405, 30, 286, 2766},
    {27, 6637, 30, 220, 2711}, {28, 6870, 30, 155, 2656}, {29, 7102, 30, 90, 2602},
    {30, 7335, 30, 30, 2548},  {31, 7567, 30, 30, 2494},  {32, 7800, 30, 30, 2441},
    {33, 8032, 30, 30, 2388},  {34, 8265, 30, 30, 2335},  {35, 8497, 30, 30, 2282},
    {36, 8730, 30, 30, 2229},  {37, 8962, 30, 30, 2177},  {38, 9195, 30, 30, 2125},
};

struct SetUp {
    const char* name;
    const char* script;
    int Day::*quantity;
    NumberLocale locale;

    friend void PrintTo(const SetUp& s, std::ostream* out) { *out << s.name; }
};

class WorkedExample : public Document2Test, public ::testing::WithParamInterface<SetUp> {};

TEST_P(WorkedExample, EveryDayHasItsQuantityAndItsBar) {
    toolkit.setLocale(GetParam().locale);
    clicks(GetParam().script);
    clicks("go");
    for (const Day& day : workedExample) {
        SCOPED_TRACE("day " + std::to_string(day.d));
        tick();
        const int q = day.*GetParam().quantity;
        EXPECT_EQ(caption("Label2"), std::to_string(day.d));
        EXPECT_EQ(caption("quantite"), std::to_string(q));
        Control& b = bar(static_cast<std::int16_t>(day.d));
        EXPECT_TRUE(b.Visible);
        EXPECT_EQ(b.Left.get(), day.left);
        EXPECT_EQ(b.Height.get(), q + 30);
        EXPECT_EQ(b.Top.get(), 5055 - (q + 30));
        // The clock runs until the last day's tick.
        EXPECT_EQ(control("Timer1").Enabled.get(), day.d < 38);
    }
    toolkit.advance(5'000);
    EXPECT_EQ(caption("Label2"), "38");
}

INSTANTIATE_TEST_SUITE_P(Form2, WorkedExample,
                         ::testing::Values(SetUp{"A", "", &Day::a, NumberLocale::english()},
                                           SetUp{"B", "mode", &Day::b, NumberLocale::english()},
                                           SetUp{"C", "mode 2*>>", &Day::c, NumberLocale::english()},
                                           SetUp{"C_FrenchNumbers", "mode 2*>>", &Day::c,
                                                 NumberLocale::french()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Other schedules, checked on the days that tell their rules apart.
struct SpotCheck {
    const char* name;
    const char* script;
    std::vector<std::pair<int, int>> dayAndQuantity;

    friend void PrintTo(const SpotCheck& s, std::ostream* out) { *out << s.name << ": " << s.script; }
};

class SpotChecks : public Document2Test, public ::testing::WithParamInterface<SpotCheck> {};

TEST_P(SpotChecks, QuantityOnTheTellingDays) {
    clicks(GetParam().script);
    clicks("go");
    std::vector<int> quantities;
    for (int d = 0; d <= 38; ++d) {
        tick();
        quantities.push_back(std::stoi(caption("quantite")));
    }
    for (auto [d, q] : GetParam().dayAndQuantity)
        EXPECT_EQ(quantities[static_cast<std::size_t>(d)], q) << "day " << d;
}

INSTANTIATE_TEST_SUITE_P(
    Form2, SpotChecks,
    ::testing::Values(
        // Injection 1 on day 0 peaks on day 5; injection 2 on day 12 is 12 days later: separated.
        SpotCheck{
            "Day0ThenDay12", "< mode >>", {{2, 30}, {3, 280}, {4, 530}, {5, 880}, {12, 1830}, {13, 3330}}},
        // Injection 1 on day 24, the switch puts injection 2 on day 34: close.
        SpotCheck{"Day24ThenDay34",
                  "11*> mode",
                  {{26, 30},
                   {27, 280},
                   {29, 880},
                   {33, 120},
                   {34, 370},
                   {35, 720},
                   {36, 1070},
                   {37, 1070},
                   {38, 988}}},
        // Twelve days apart is the nearest separated schedule: the primary
        // response is back at rest on day 12 when the secondary one starts.
        SpotCheck{"Day2ThenDay14", "mode >>", {{12, 30}, {13, 30}, {14, 1830}, {15, 3330}, {16, 3250}}},
        // One injection on day 24: the peak is always 880.
        SpotCheck{
            "OneInjectionDay24", "11*>", {{26, 30}, {27, 280}, {28, 530}, {29, 880}, {30, 690}, {34, 30}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Document2Test, CommencerHidesTheSetUpAndTheFirstTickComesOneIntervalLater) {
    clicks("mode");
    clicks("go");
    for (const char* name : {"cmdGO", "Command1", "cmdgauche", "cmdgauche2", "cmddroite", "cmddroite2"})
        EXPECT_FALSE(control(name).Visible) << name;
    EXPECT_TRUE(control("BtnRecommencer").isSeen());
    // The markers stay as the set-up left them.
    EXPECT_TRUE(control("seringue").Visible);
    EXPECT_TRUE(control("seringue2").Visible);
    EXPECT_EQ(left("seringue"), 780);
    EXPECT_EQ(left("seringue2"), 3115);
    // Nothing else is reset: the first tick makes the day 0.
    EXPECT_EQ(caption("Label2"), "-1");
    EXPECT_FALSE(toolkit.click(form, "cmdGO"));

    toolkit.advance(249);
    EXPECT_EQ(caption("Label2"), "-1");
    toolkit.advance(1);
    EXPECT_EQ(caption("Label2"), "0");
    EXPECT_EQ(caption("quantite"), "30");
    EXPECT_EQ(bar(0).Height.get(), 60);
    EXPECT_EQ(bar(0).Top.get(), 4995);
    EXPECT_EQ(bar(0).Left.get(), 360);
    EXPECT_FALSE(bar(1).Visible);
}

// Records, at each Refresh, how the control stood at that moment.
class RecordingToolkit : public HeadlessToolkit {
  public:
    struct Painted {
        std::string name;
        bool visible;
        float left, top, height;
    };
    void refreshed(const Control& control) override {
        painted.push_back({control.displayName(), control.Visible, control.Left.get(), control.Top.get(),
                           control.Height.get()});
    }
    std::vector<Painted> painted;
};

TEST(Document2Refresh, EachTickPaintsItsBarOnceAfterPlacingAndShowingIt) {
    RecordingToolkit toolkit;
    Form2 form(toolkit);
    form.Show(Form::Modal);
    ASSERT_TRUE(toolkit.click(form, "Command1"));
    ASSERT_TRUE(toolkit.click(form, "cmdGO"));
    for (int d = 0; d <= 38; ++d) {
        toolkit.advance(250);
        ASSERT_EQ(toolkit.painted.size(), static_cast<std::size_t>(d + 1)) << "day " << d;
        const auto& p = toolkit.painted.back();
        const Control& bar = form.array("Shape1").Item(static_cast<std::int16_t>(d));
        EXPECT_EQ(p.name, "Shape1(" + std::to_string(d) + ")");
        EXPECT_TRUE(p.visible) << "day " << d;
        EXPECT_EQ(p.left, bar.Left.get());
        EXPECT_EQ(p.top, bar.Top.get());
        EXPECT_EQ(p.height, bar.Height.get());
        EXPECT_EQ(toolkit.calls().back(), "refresh Form2.Shape1(" + std::to_string(d) + ")");
    }
    // The tick of day 38 was the last: nothing more is painted.
    toolkit.advance(60'000);
    EXPECT_EQ(toolkit.painted.size(), 39u);
    EXPECT_EQ(form.control("Label2").Caption.get(), "38");
}

} // namespace
} // namespace bremora
