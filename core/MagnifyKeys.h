// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Scale.h"

#include <optional>

namespace bremora {

// Where a key lies, as far as the magnifying keys care: the last three keys of
// the top row before Backspace (a US keyboard's "0", "-" and "="), the numeric
// keypad, elsewhere, or unknown when the toolkit cannot tell. The page's
// script shares these values, read as written (web/page_constants.py): each
// member keeps its `= <whole number>`.
enum class KeyPlace {
    Unknown = 0,
    Elsewhere = 1,
    TopRowZero = 2,
    TopRowMinus = 3,
    TopRowEqual = 4,
    Keypad = 5
};

// One key press as either toolkit reads it.
struct KeyPress {
    char32_t character = 0; // what the key types; 0 for none (a dead key, Insert)
    KeyPlace place = KeyPlace::Unknown;
    bool control = false; // Ctrl (Cmd on a Mac)
    bool alt = false;     // Alt, AltGr or Meta: another shortcut, never a magnify key
};

// The magnify step a key press asks for, if any, read as browsers read their
// own zoom keys on every layout. With Ctrl, the character "=" or "+" magnifies,
// "-" reduces and "0" resets, wherever the key lies; the keypad's keys count by
// their character alone (without Num Lock they are arrows and Insert). A key
// that types another ASCII character keeps its own meaning (")" on AZERTY,
// "'" on Swiss keyboards). Any other key (the "à" that French and Belgian
// AZERTY put on the 0 key, a dead accent) counts as the US key at its place.
// Where the place is unknown, "à" alone is known to lie on the 0 key.
std::optional<Magnify> magnifyKeyAction(const KeyPress& press);

} // namespace bremora
