// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPaint.h"

#include "ControlColours.h"
#include "Scale.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace bremora {

// The painter's device transform maps the box to screen pixels, and its inverse is kept so that
// fill can map back. Without a paint device the ratio is taken as 1. The line width comes from the
// device ratio times the magnification. QRectF(box).right() is x plus width, so right_ and bottom_
// are exclusive edges.
WholePixelBox::WholePixelBox(const QPainter& painter, const QRect& box, qreal magnification)
    : box_(box), toScreen_(painter.deviceTransform()), fromScreen_(toScreen_.inverted()) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    lineWidth_ = lineWidthAt(ratio * magnification);
    const QRectF screen = toScreen_.mapRect(QRectF(box));
    left_ = std::round(screen.left());
    right_ = std::round(screen.right());
    top_ = std::round(screen.top());
    bottom_ = std::round(screen.bottom());
}

// A column is measured from whichever edge is nearer, and a tie goes to the left. Example: box
// 0..9, a 1.5 scale and line width 2 give left_ 0 and right_ 15. Column 1 then starts at 2, column
// 8 at 15 - 2*2 = 11, and column 9 at 13.
qreal WholePixelBox::column(int x) const {
    const int fromLeft = x - box_.left();
    const int fromRight = box_.right() - x;
    return fromLeft <= fromRight ? left_ + fromLeft * lineWidth_ : right_ - (fromRight + 1) * lineWidth_;
}

// Rows follow the same rule as columns, counted from the top or the bottom edge, whichever is
// nearer.
qreal WholePixelBox::row(int y) const {
    const int fromTop = y - box_.top();
    const int fromBottom = box_.bottom() - y;
    return fromTop <= fromBottom ? top_ + fromTop * lineWidth_ : bottom_ - (fromBottom + 1) * lineWidth_;
}

// Each span runs from the first screen pixel of its first line to the end of its last line. A span
// whose end does not lie past its start, such as ax right of bx, draws nothing.
void WholePixelBox::fill(QPainter& painter, int ax, int ay, int bx, int by, const QColor& colour) const {
    const qreal x0 = column(ax), x1 = column(bx) + lineWidth_;
    const qreal y0 = row(ay), y1 = row(by) + lineWidth_;
    if (x1 <= x0 || y1 <= y0)
        return;
    // Back to the painter's units: the edges then fall exactly on screen pixels.
    painter.fillRect(fromScreen_.mapRect(QRectF(QPointF(x0, y0), QPointF(x1, y1))), colour);
}

// The four sides are filled separately, so each corner line is drawn twice in the same colour.
void WholePixelBox::outline(QPainter& painter, int inset, const QColor& colour) const {
    const int l = box_.left() + inset, t = box_.top() + inset;
    const int r = box_.right() - inset, b = box_.bottom() - inset;
    fill(painter, l, t, r, t, colour);
    fill(painter, l, b, r, b, colour);
    fill(painter, l, t, l, b, colour);
    fill(painter, r, t, r, b, colour);
}

// A one-off box at inset 0, for callers that draw a single outline.
void outline(QPainter& painter, const QRect& box, const QColor& colour, qreal magnification) {
    WholePixelBox(painter, box, magnification).outline(painter, 0, colour);
}

// System colours map to palette roles, and window text falls through to the return after the
// switch. Any other value is built from its red, green and blue parts.
QColor qtColour(Colour colour) {
    if (isSystemColour(colour)) {
        const QPalette palette = QApplication::palette();
        switch (systemColourOf(colour)) {
        case SystemColour::ButtonFace:
            return palette.color(QPalette::Button);
        case SystemColour::ButtonText:
            return palette.color(QPalette::ButtonText);
        case SystemColour::WindowBackground:
            return palette.color(QPalette::Base);
        case SystemColour::ButtonShadow:
            return palette.color(QPalette::Dark);
        case SystemColour::ButtonHighlight:
            return palette.color(QPalette::Light);
        case SystemColour::WindowText:
            break;
        }
        return palette.color(QPalette::WindowText);
    }
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

} // namespace bremora
