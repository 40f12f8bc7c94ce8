// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MagnifyKeys.h"

namespace bremora {

namespace {

std::optional<Magnify> byCharacter(char32_t character) {
    switch (character) {
    case U'=':
    case U'+':
        return Magnify::In;
    case U'-':
        return Magnify::Out;
    case U'0':
        return Magnify::Reset;
    default:
        return std::nullopt;
    }
}

std::optional<Magnify> byPlace(KeyPlace place) {
    switch (place) {
    case KeyPlace::TopRowZero:
        return Magnify::Reset;
    case KeyPlace::TopRowMinus:
        return Magnify::Out;
    case KeyPlace::TopRowEqual:
        return Magnify::In;
    default:
        return std::nullopt;
    }
}

bool isPrintableAscii(char32_t character) {
    return character >= U' ' && character <= U'~';
}

bool isAGrave(char32_t character) {
    return character == U'à' || character == U'À';
}

} // namespace

std::optional<Magnify> magnifyKeyAction(const KeyPress& press) {
    // Ctrl is required and Alt rules the press out. The character is tried before the place, so
    // Ctrl with '+' on the keypad or '=' anywhere still counts.
    if (!press.control || press.alt)
        return std::nullopt;
    if (auto action = byCharacter(press.character))
        return action;
    // A printable ASCII character other than those four keeps its own meaning, so ')' on the
    // AZERTY minus place gives nothing.
    if (press.place == KeyPlace::Keypad || isPrintableAscii(press.character))
        return std::nullopt;
    if (press.place == KeyPlace::Unknown)
        return isAGrave(press.character) ? std::optional(Magnify::Reset) : std::nullopt;
    // Here the character is non-ASCII or 0, so the AZERTY 'à' at TopRowZero resets as the US '0'
    // would.
    return byPlace(press.place);
}

} // namespace bremora
