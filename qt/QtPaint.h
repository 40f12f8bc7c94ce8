// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <QColor>
#include <QRect>

class QPainter;

namespace bremora {

// A one-pixel outline whose edges are the first and last rows and columns of
// box, filled as whole pixels so that a scaled screen draws them on whole
// screen pixels (a pen would straddle them).
void outline(QPainter& painter, const QRect& box, const QColor& colour);

// The colour of a layout value; system colours follow the application palette.
QColor qtColour(Colour colour);

} // namespace bremora
