// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <QColor>
#include <QRect>
#include <QTransform>

class QPainter;

namespace bremora {

// Lines of a box's pixel rows and columns, put on the screen's own pixels: on a
// scaled screen, or magnified by the pupil, each line of the box becomes a whole
// number of screen pixels, the same number for every line (2 at 150 %), and
// the box's edges land on the screen pixels nearest to where they belong. At
// 100 % it is the box itself. Lines are counted from the nearer edge, so the
// box may be given in magnified pixels.
class WholePixelBox {
  public:
    WholePixelBox(const QPainter& painter, const QRect& box, qreal magnification = 1.0);

    // Fills the box's columns ax .. bx and rows ay .. by (inclusive, in the
    // box's own coordinates, the lines near an edge counted from that edge).
    void fill(QPainter& painter, int ax, int ay, int bx, int by, const QColor& colour) const;
    // The ring of lines `inset` lines inside the box's edges.
    void outline(QPainter& painter, int inset, const QColor& colour) const;

  private:
    // The first screen pixel of a box column or row.
    qreal column(int x) const;
    qreal row(int y) const;

    QRect box_;
    QTransform toScreen_;
    QTransform fromScreen_;
    int lineWidth_ = 1;
    qreal left_ = 0, right_ = 0, top_ = 0, bottom_ = 0; // screen pixels, edges exclusive at right and bottom
};

// A one-line outline along the edges of box, on whole screen pixels.
void outline(QPainter& painter, const QRect& box, const QColor& colour, qreal magnification = 1.0);

// The colour of a layout value; system colours follow the application palette.
QColor qtColour(Colour colour);

} // namespace bremora
