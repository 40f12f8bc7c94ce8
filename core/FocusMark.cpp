// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusMark.h"

#include "DrawingRules.h"

namespace bremora {

FocusMark focusMarkFor(ContrastPreference contrast, int lineWidth, Rgb face) {
    FocusMark mark;
    mark.inset = drawing::FocusMarkInsetLines * lineWidth;
    if (contrast == ContrastPreference::Ordinary) {
        // The desktop's own dotted line, in the button's text colour.
        mark.line = FocusMarkLine::Dotted;
        mark.width = drawing::FocusMarkLines * lineWidth;
        mark.colour = lightSchemeRgb(ButtonText);
        return mark;
    }
    mark.line = FocusMarkLine::Solid;
    mark.width = drawing::HighContrastFocusMarkLines * lineWidth;
    mark.colour = focusMarkOn(face);
    return mark;
}

} // namespace bremora
