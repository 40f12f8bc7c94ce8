// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"
#include "Layout.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;

namespace bremora {

// The layouts were drawn at 15 twips per pixel.
constexpr double TwipsPerPixel = 15.0;

inline int pixels(double twips) {
    return qRound(twips / TwipsPerPixel);
}

// Rounds both edges, so that controls that touch in twips touch on screen.
inline QRect pixelRect(double left, double top, double width, double height) {
    const int x = pixels(left);
    const int y = pixels(top);
    return QRect(x, y, pixels(left + width) - x, pixels(top + height) - y);
}

// A one-pixel outline whose edges are the first and last rows and columns of
// box, filled as whole pixels so that a scaled screen draws them on whole
// screen pixels (a pen would straddle them).
void outline(QPainter& painter, const QRect& box, const QColor& colour);

// The colour of a layout value; system colours follow the application palette.
QColor qtColour(Colour colour);

// The bundled stand-in for "MS Sans Serif" at a layout point size, sized in
// pixels as at 96 dpi so that captions wrap where the layouts expect on any screen.
QFont qtFont(const Font& font);

// Registers the bundled font files; call once after QApplication exists.
void loadBundledFonts();

} // namespace bremora
