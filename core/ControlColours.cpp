// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlColours.h"

#include "Control.h"

namespace bremora {

SystemColour systemColourOf(Colour colour) {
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
        break;
    }
    return {0, 0, 0};
}

Colour buttonFaceOf(const Control& button) {
    return button.layoutRow().facePainted ? button.BackColor.get() : ButtonFace;
}

} // namespace bremora
