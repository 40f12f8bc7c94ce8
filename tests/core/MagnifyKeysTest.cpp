// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Which key press magnifies, reduces or resets on the keyboards French pupils
// use, and on a US one: the character each layout types, at the place its
// key lies.

#include "MagnifyKeys.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace bremora {
namespace {

// The expected result when a press is no magnify shortcut at all; typed as an optional Magnify so
// EXPECT_EQ can compare it with what magnifyKeyAction returns.
constexpr std::optional<Magnify> NoStep = std::nullopt;

// One press and the step it should give; name becomes the test's suffix through each suite's
// naming lambda, so it must stay unique within a suite and use only letters and digits.
struct KeyCase {
    const char* name;
    KeyPress press;
    std::optional<Magnify> step;

    // Found by gtest through argument-dependent lookup, so a failing case is shown by its name
    // rather than as the struct's raw bytes.
    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }
};

// Builds a press with the first flag set and the second cleared; every case meant to show what
// that first flag alone changes is written out in full instead, as {U'à', Zero, false, false} or
// with both flags set.
KeyPress ctrl(char32_t character, KeyPlace place) {
    return {character, place, true, false};
}

// Parameterised on KeyCase: each suite below adds one layout's presses, and each runs as
// Layout/MagnifyKeysTest.StepOfTheKey/CaseName.
class MagnifyKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MagnifyKeysTest, StepOfTheKey) {
    const KeyCase& c = GetParam();
    // Both sides are optional, so a press that should give no step passes only if the result is
    // empty, and a wrong step fails as well as a missing one.
    EXPECT_EQ(magnifyKeyAction(c.press), c.step);
}

// Short names for the places so each case fits on one line; Unknown is the place given when the
// toolkit cannot tell where the key lies.
constexpr KeyPlace Zero = KeyPlace::TopRowZero;
constexpr KeyPlace Minus = KeyPlace::TopRowMinus;
constexpr KeyPlace Equal = KeyPlace::TopRowEqual;
constexpr KeyPlace Keypad = KeyPlace::Keypad;
constexpr KeyPlace Elsewhere = KeyPlace::Elsewhere;
constexpr KeyPlace Unknown = KeyPlace::Unknown;

// Each layout's keys where they lie, unshifted then with Shift.
INSTANTIATE_TEST_SUITE_P(
    AzertyFrance, MagnifyKeysTest,
    ::testing::Values(KeyCase{"AGraveOnTheZeroKeyResets", ctrl(U'à', Zero), Magnify::Reset},
                      KeyCase{"ShiftAGraveTypesZeroAndResets", ctrl(U'0', Zero), Magnify::Reset},
                      KeyCase{"EqualMagnifies", ctrl(U'=', Equal), Magnify::In},
                      KeyCase{"ShiftEqualTypesPlusAndMagnifies", ctrl(U'+', Equal), Magnify::In},
                      KeyCase{"MinusOnTheSixKeyReduces", ctrl(U'-', Elsewhere), Magnify::Out},
                      KeyCase{"ParenthesisAfterTheZeroKeyKeepsItsMeaning", ctrl(U')', Minus), NoStep},
                      KeyCase{"DegreeAfterTheZeroKeyCountsAsTheUsMinus", ctrl(U'°', Minus), Magnify::Out},
                      KeyCase{"UGraveElsewhereIsNoStep", ctrl(U'ù', Elsewhere), NoStep},
                      KeyCase{"AGraveWithoutCtrlIsTyping", {U'à', Zero, false, false}, NoStep},
                      KeyCase{"AltGrAtSignIsAnotherShortcut", {U'@', Zero, true, true}, NoStep},
                      KeyCase{"AltWithAGraveIsAnotherShortcut", {U'à', Zero, true, true}, NoStep}),
    [](const auto& info) { return std::string(info.param.name); });

// The same character decides across places here: '-' on the key that holds '=' on a US board
// reduces, and '=' or '+' on a key elsewhere magnifies.
INSTANTIATE_TEST_SUITE_P(
    AzertyBelgium, MagnifyKeysTest,
    ::testing::Values(KeyCase{"AGraveOnTheZeroKeyResets", ctrl(U'à', Zero), Magnify::Reset},
                      KeyCase{"MinusWhereUsHasEqualReduces", ctrl(U'-', Equal), Magnify::Out},
                      KeyCase{"EqualBesideTheRightShiftMagnifies", ctrl(U'=', Elsewhere), Magnify::In},
                      KeyCase{"PlusBesideTheRightShiftMagnifies", ctrl(U'+', Elsewhere), Magnify::In},
                      KeyCase{"ParenthesisAfterTheZeroKeyKeepsItsMeaning", ctrl(U')', Minus), NoStep}),
    [](const auto& info) { return std::string(info.param.name); });

// '=' typed on the zero key magnifies rather than resets, so the character counts first; a dead
// circumflex types character 0 on the Equal place and still magnifies, as the US '=' there would.
INSTANTIATE_TEST_SUITE_P(
    SwissFrench, MagnifyKeysTest,
    ::testing::Values(KeyCase{"ZeroResets", ctrl(U'0', Zero), Magnify::Reset},
                      KeyCase{"ShiftZeroTypesEqualAndMagnifies", ctrl(U'=', Zero), Magnify::In},
                      KeyCase{"ShiftOneTypesPlusAndMagnifies", ctrl(U'+', Elsewhere), Magnify::In},
                      KeyCase{"MinusBesideTheRightShiftReduces", ctrl(U'-', Elsewhere), Magnify::Out},
                      KeyCase{"ApostropheAfterTheZeroKeyKeepsItsMeaning", ctrl(U'\'', Minus), NoStep},
                      KeyCase{"DeadCircumflexWhereUsHasEqualMagnifies", ctrl(0, Equal), Magnify::In}),
    [](const auto& info) { return std::string(info.param.name); });

// On the zero key ')' gives no step, so that place resets only for the characters the cases above
// list, not for any character typed there.
INSTANTIATE_TEST_SUITE_P(
    CanadianFrenchAndUs, MagnifyKeysTest,
    ::testing::Values(KeyCase{"ZeroResets", ctrl(U'0', Zero), Magnify::Reset},
                      KeyCase{"MinusReduces", ctrl(U'-', Minus), Magnify::Out},
                      KeyCase{"EqualMagnifies", ctrl(U'=', Equal), Magnify::In},
                      KeyCase{"ShiftEqualTypesPlusAndMagnifies", ctrl(U'+', Equal), Magnify::In},
                      KeyCase{"ShiftZeroTypesParenthesisAndKeepsItsMeaning", ctrl(U')', Zero), NoStep},
                      KeyCase{"ALetterIsNoStep", ctrl(U'a', Elsewhere), NoStep}),
    [](const auto& info) { return std::string(info.param.name); });

// On the keypad character 0 gives no step, unlike 0 on the Equal place, which magnifies; '/' there
// is no step either.
INSTANTIATE_TEST_SUITE_P(Keypad, MagnifyKeysTest,
                         ::testing::Values(KeyCase{"PlusMagnifies", ctrl(U'+', Keypad), Magnify::In},
                                           KeyCase{"MinusReduces", ctrl(U'-', Keypad), Magnify::Out},
                                           KeyCase{"ZeroResets", ctrl(U'0', Keypad), Magnify::Reset},
                                           KeyCase{"ZeroWithoutNumLockIsInsertAndNoStep", ctrl(0, Keypad),
                                                   NoStep},
                                           KeyCase{"SlashIsNoStep", ctrl(U'/', Keypad), NoStep}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the toolkit cannot say where a key lies: its character alone.
INSTANTIATE_TEST_SUITE_P(PlaceUnknown, MagnifyKeysTest,
                         ::testing::Values(KeyCase{"AGraveResets", ctrl(U'à', Unknown), Magnify::Reset},
                                           KeyCase{"CapitalAGraveResets", ctrl(U'À', Unknown),
                                                   Magnify::Reset},
                                           KeyCase{"EqualMagnifies", ctrl(U'=', Unknown), Magnify::In},
                                           KeyCase{"ADeadKeyIsNoStep", ctrl(0, Unknown), NoStep},
                                           KeyCase{"UGraveIsNoStep", ctrl(U'ù', Unknown), NoStep}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace bremora
