// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunKeys.h"

namespace bremora {

namespace {

// Only A to Z are folded, so Alt+Shift+K still reads as k; any other character passes through
// unchanged.
char32_t lowerAscii(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

} // namespace

std::optional<RunKey> runKeyAction(const KeyPress& press) {
    const char32_t c = lowerAscii(press.character);
    if (press.alt && !press.control) {
        if (c == U'k')
            return RunKey::PauseOrResume;
        if (c == U'l')
            return RunKey::NextDay;
    }
    // Alt is excluded as for the run keys, so an AltGr character is never taken for a copy.
    if (press.control && !press.alt && c == U'c')
        return RunKey::CopyValues;
    return std::nullopt;
}

} // namespace bremora
