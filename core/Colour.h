// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace bremora {

// 0x00BBGGRR, or with the top bit set one of the window system's colours,
// which follows the user's colour scheme.
using Colour = std::uint32_t;

constexpr Colour SystemColourFlag = 0x80000000u;
constexpr Colour ButtonFace = 0x8000000Fu;
constexpr Colour ButtonText = 0x80000012u;
constexpr Colour WindowText = 0x80000008u;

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
