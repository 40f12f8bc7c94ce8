// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu as the program starts it, control by control.

#include "Application.h"
#include "ExpectedLayout.h"
#include "Form3.h"
#include "HeadlessToolkit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace bremora {
namespace {

using testing::ExpectedRow;

constexpr auto Button = ControlKind::CommandButton;
constexpr auto Label = ControlKind::Label;
constexpr auto Image = ControlKind::Image;

constexpr Colour LightBlue = 0x00FF8080;
constexpr Colour DarkRed = 0x00000080;

// All on the window. The two long captions keep their blanks: two on both
// sides of the hyphen, seven and ten at the end.
// clang-format off
const ExpectedRow rows[] = {
    {.name = "Label1", .kind = Label, .caption = "Bremora", .left = 135, .top = 150, .width = 2040, .height = 435, .tab = 2, .fore = LightBlue, .font = {16.5, bold, italic}, .transparent = true, .autoSize = true},
    // The credit line is the program's own: any one short line.
    {.name = "Label2", .kind = Label, .caption = nullptr, .left = 195, .top = 495, .width = 585, .height = 195, .tab = 4, .fore = DarkRed, .transparent = true, .autoSize = true},
    {.name = "Image1", .kind = Image, .left = 3090, .top = 120, .width = 3300, .height = 2685, .pictureWidth = 220, .pictureHeight = 179},
    {.name = "Command1", .kind = Button, .caption = "document 1  -  injecter divers serums et agents pathogènes       ", .left = 105, .top = 1425, .width = 3930, .height = 660, .tab = 0, .back = LightBlue, .paintedFace = true},
    {.name = "Command2", .kind = Button, .caption = "document 2  -  faire 2 injections séparés dans le temps          ", .left = 105, .top = 2145, .width = 4650, .height = 600, .tab = 1, .back = LightBlue, .paintedFace = true},
    {.name = "Command3", .kind = Button, .caption = "X", .left = 6210, .top = 30, .width = 270, .height = 255, .tab = 3, .back = LightBlue, .font = {8.25, bold}, .paintedFace = true},
};
// clang-format on

class MenuLayout : public ::testing::Test {
  protected:
    void SetUp() override { application.Start(); }

    HeadlessToolkit toolkit;
    Application application{toolkit};
};

class MenuLayoutRow : public MenuLayout, public ::testing::WithParamInterface<ExpectedRow> {};

TEST_P(MenuLayoutRow, LoadsAsLaidOut) {
    testing::expectLaidOut(application.menu(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Form3, MenuLayoutRow, ::testing::ValuesIn(rows),
                         [](const auto& info) { return info.param.testName(); });

TEST_F(MenuLayout, EveryControlHasItsRowAndNoMore) {
    std::multiset<std::string> expected;
    for (const ExpectedRow& row : rows)
        expected.insert(row.name);
    std::multiset<std::string> loaded;
    for (const auto& c : application.menu().controls()) {
        loaded.insert(c->displayName());
        EXPECT_EQ(c->container(), nullptr) << c->displayName();
    }
    EXPECT_EQ(loaded, expected);
}

} // namespace
} // namespace bremora
