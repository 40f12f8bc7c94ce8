// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Which key press pauses, lets a day pass or copies the values.

#include "RunKeys.h"

#include <gtest/gtest.h>

namespace bremora {
namespace {

// One row of the table: a name printed when the row fails, the key press, and the action expected,
// with nullopt where the press must match no run key.
struct KeyCase {
    const char* name;
    KeyPress press;
    std::optional<RunKey> action;
};

// Matching goes by the typed character in either case and needs exactly one modifier. By the case
// names, the third field of a press is Ctrl and the fourth is Alt. Alt goes with K and L, and Ctrl
// goes with C. Ctrl+Alt (AltGr) matches nothing, so characters typed through AltGr stay text.
// Ctrl+= on the top row is left to magnify, and an Unknown place still matches.
TEST(RunKeys, KeysByTheCharacterTheyType) {
    const KeyCase cases[] = {
        {"Alt+K", {U'K', KeyPlace::Elsewhere, false, true}, RunKey::PauseOrResume},
        {"Alt+k lower case", {U'k', KeyPlace::Elsewhere, false, true}, RunKey::PauseOrResume},
        {"Alt+L", {U'L', KeyPlace::Elsewhere, false, true}, RunKey::NextDay},
        {"Ctrl+C", {U'C', KeyPlace::Elsewhere, true, false}, RunKey::CopyValues},
        {"Ctrl+c, place unknown", {U'c', KeyPlace::Unknown, true, false}, RunKey::CopyValues},
        {"K alone types", {U'k', KeyPlace::Elsewhere, false, false}, std::nullopt},
        {"Ctrl+K is not pause", {U'K', KeyPlace::Elsewhere, true, false}, std::nullopt},
        {"AltGr+K (Ctrl+Alt)", {U'K', KeyPlace::Elsewhere, true, true}, std::nullopt},
        {"Ctrl+Alt+C", {U'C', KeyPlace::Elsewhere, true, true}, std::nullopt},
        {"Alt+C", {U'C', KeyPlace::Elsewhere, false, true}, std::nullopt},
        {"Alt+M", {U'M', KeyPlace::Elsewhere, false, true}, std::nullopt},
        {"Ctrl+= stays magnify", {U'=', KeyPlace::TopRowEqual, true, false}, std::nullopt},
        {"Alt and no character", {0, KeyPlace::Elsewhere, false, true}, std::nullopt},
    };
    // Each failure is tagged with the case name, so the failing row shows in the output.
    for (const auto& c : cases)
        EXPECT_EQ(runKeyAction(c.press), c.action) << c.name;
}

} // namespace
} // namespace bremora
