// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Css.h"

#include "ControlColours.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bremora {

std::string cssRgb(Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

// Font sizes in points at 96 dots per inch, whole pixels at scale 1 like the
// desktop, then scaled with the window (to a hundredth of a pixel).
std::string cssFont(const Font& font, double scale) {
    const long px = std::lround(font.points * 96.0 / 72.0);
    std::string text;
    if (font.italic)
        text += "italic ";
    if (font.bold)
        text += "bold ";
    char size[32];
    std::snprintf(size, sizeof size, "%gpx", std::round(static_cast<double>(px) * scale * 100.0) / 100.0);
    return text + size + " \"Bremora Sans\"";
}

std::string cssColour(Colour colour) {
    // A page cannot read the user's colour scheme: the light one it is.
    return cssRgb(lightSchemeRgb(colour));
}

std::string cssLighter(Colour colour) {
    // The desktop draws this edge with Qt's QColor::lighter(115): 15 % more
    // value in HSV, and what passes white takes saturation away instead. The
    // same arithmetic here, so that a button's bevel looks alike on both.
    const Rgb c = lightSchemeRgb(colour);
    const int high = std::max({c.red, c.green, c.blue});
    const int low = std::min({c.red, c.green, c.blue});
    if (high == 0)
        return cssRgb({38, 38, 38});
    double value = high * 1.15;
    double saturation = 255.0 * (high - low) / high;
    if (value > 255.0) {
        saturation = std::max(0.0, saturation - (value - 255.0));
        value = 255.0;
    }
    // Scale each channel between the new low and high, keeping the hue.
    const double newLow = value * (1.0 - saturation / 255.0);
    auto channel = [&](int x) {
        if (high == low)
            return static_cast<int>(std::lround(value));
        return static_cast<int>(std::lround(newLow + (x - low) * (value - newLow) / (high - low)));
    };
    return cssRgb({channel(c.red), channel(c.green), channel(c.blue)});
}

} // namespace bremora
