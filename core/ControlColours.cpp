// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlColours.h"

#include "Control.h"

#include <algorithm>
#include <cmath>

namespace bremora {

SystemColour systemColourOf(Colour colour) {
    // Only the low byte is read, so for example 0x80000012 means ButtonText.
    switch (colour & 0xFFu) {
    case 0x05:
        return SystemColour::WindowBackground;
    case 0x0F:
        return SystemColour::ButtonFace;
    case 0x10:
        return SystemColour::ButtonShadow;
    case 0x12:
        return SystemColour::ButtonText;
    case 0x14:
        return SystemColour::ButtonHighlight;
    default: // 0x08 and anything else
        return SystemColour::WindowText;
    }
}

Rgb lightSchemeRgb(Colour colour) {
    if (!isSystemColour(colour))
        return {redOf(colour), greenOf(colour), blueOf(colour)};
    switch (systemColourOf(colour)) {
    case SystemColour::ButtonFace:
        return {224, 224, 224};
    case SystemColour::ButtonShadow:
        return {160, 160, 160};
    case SystemColour::ButtonHighlight:
    case SystemColour::WindowBackground:
        return {255, 255, 255};
    case SystemColour::ButtonText:
    case SystemColour::WindowText:
        // Both text colours fall through to black.
        break;
    }
    return {0, 0, 0};
}

namespace {

double relativeLuminance(Rgb c) {
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        // The sRGB transfer curve, which turns each channel into linear light before the channels
        // are weighted.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

} // namespace

double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // 0.05 stands for the light a screen reflects even where it shows black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb focusMarkOn(Rgb background) {
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    // On a tie, black is chosen.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

Colour buttonFaceOf(const Control& button) {
    // A button whose layout does not paint its face uses the system's face, whatever its BackColor
    // holds.
    return button.layoutRow().hasPaintedFace ? button.BackColor.get() : ButtonFace;
}

} // namespace bremora
