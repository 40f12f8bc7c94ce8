// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"
#include "ControlColours.h"
#include "Layout.h"

#include <string>

namespace bremora {

// The layout's fonts and colours as the page's styles write them.

// A layout font as CSS at a scale, in the bundled font.
std::string cssFont(const Font& font, double scale = 1.0);

// A layout colour as CSS; system colours in the desktop's light scheme.
std::string cssColour(Colour colour);
// A colour given by its channels, as CSS.
std::string cssRgb(Rgb colour);
// The light inner edge of a button's bevel: its face, lighter.
std::string cssLighter(Colour colour);

} // namespace bremora
