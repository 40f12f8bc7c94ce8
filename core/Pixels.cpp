// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pixels.h"

#include <cmath>

namespace bremora {

namespace {

// Kept well inside int so that a box's far edge minus its near one cannot overflow.
constexpr double PixelLimit = 1 << 29;

} // namespace

int pixelsFromTwips(double twips, double scale) {
    const double pixels = std::floor(twips * scale / TwipsPerPixel + 0.5);
    if (std::isnan(pixels))
        return 0;
    if (pixels >= PixelLimit)
        return static_cast<int>(PixelLimit);
    if (pixels <= -PixelLimit)
        return -static_cast<int>(PixelLimit);
    return static_cast<int>(pixels);
}

PixelBox pixelBoxOf(double left, double top, double width, double height, double scale) {
    const int x = pixelsFromTwips(left, scale);
    const int y = pixelsFromTwips(top, scale);
    return {x, y, pixelsFromTwips(left + width, scale) - x, pixelsFromTwips(top + height, scale) - y};
}

} // namespace bremora
