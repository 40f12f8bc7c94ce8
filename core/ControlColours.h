// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

namespace bremora {

class Control;

// The window system's colours the layouts use, by what they colour. A toolkit
// that follows the user's colour scheme maps each to its own palette; one
// that cannot draws them as the light scheme below.
enum class SystemColour {
    ButtonFace,
    ButtonText,
    ButtonShadow,
    ButtonHighlight,
    WindowBackground,
    WindowText,
};

// The meaning of a system colour value (its low byte); unknown values are
// read as window text, the colour of anything without a colour of its own.
SystemColour systemColourOf(Colour colour);

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

// A colour in red, green and blue, system colours in the desktop's light scheme.
Rgb lightSchemeRgb(Colour colour);

// How far apart two colours stand for the eye, from 1 (the same) to 21 (black
// on white), by their relative luminance as accessibility guidelines measure it.
double contrastRatio(Rgb a, Rgb b);

// The colour of a keyboard focus mark drawn over `background` where the user
// asked for high contrast: black or white, whichever stands further from it
// (at least 4.5 to 1 against any background).
Rgb focusMarkOn(Rgb background);

// The face of a button: its BackColor where the layout paints the face in it,
// otherwise the system's button face.
Colour buttonFaceOf(const Control& button);

} // namespace bremora
