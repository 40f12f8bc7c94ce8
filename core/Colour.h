// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace bremora {

// 0x00BBGGRR, or with the top bit set one of the window system's colours,
// which follows the user's colour scheme.
using Colour = std::uint32_t;

constexpr Colour SystemColourFlag = 0x80000000u;

// The window system's colour number n, as a layout writes it.
constexpr Colour systemColour(std::uint32_t number) {
    return SystemColourFlag | number;
}

// The window system's colours the layouts use, under its numbers for them.
constexpr Colour WindowText = systemColour(8);  // text on a window or a label
constexpr Colour ButtonFace = systemColour(15); // the face of a standard button
constexpr Colour ButtonText = systemColour(18); // a standard button's caption

constexpr Colour Black = 0x00000000u;

constexpr bool isSystemColour(Colour c) {
    return (c & SystemColourFlag) != 0;
}
constexpr int redOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

} // namespace bremora
