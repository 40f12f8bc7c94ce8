// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bremora {

// The layouts were drawn on a 96 dots-per-inch screen, where 1440 twips to the
// inch make 15 twips a pixel. Every toolkit places controls by this rule; a
// scale above 1 draws the whole window larger (a projector, the pupil's magnification).
constexpr double TwipsPerPixel = 15.0;

// A rectangle in whole pixels.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelBox&) const = default;
};

// A length or position in twips as whole pixels at a scale, halves rounded up.
// Values past what a pixel coordinate can hold stop at its limits.
int pixelsFromTwips(double twips, double scale = 1.0);

// The pixel box of a control at (left, top) of that size, in twips. Both edges
// are rounded rather than the size, so that controls that touch in twips touch
// on screen at every scale.
PixelBox pixelBoxOf(double left, double top, double width, double height, double scale = 1.0);

} // namespace bremora
