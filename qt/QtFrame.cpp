// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtFrame.h"

#include "CaptionPlacement.h"
#include "Control.h"
#include "QtPaint.h"

#include <QFontMetrics>
#include <QPainter>

namespace bremora {

QtFrame::QtFrame(Control& control, QtFormWindow& window, QWidget* parent)
    : QWidget(parent), QtControlView(control, window) {
    prepareWidget(*this, Clicks::Taken);
}

void QtFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The same background is used again below to clear the gap in the border behind the caption,
    // so the caption reads on the frame's own colour.
    const QColor background = qtColour(control().BackColor);
    painter.fillRect(rect(), background);

    const QString caption = QString::fromStdString(control().Caption.get());
    const QFontMetrics metrics(font());
    // The caption's place is worked out from the magnification and the caption's width and height
    // in this font; placed.gap and placed.textLeft are in the frame's own coordinates.
    const FrameCaption placed =
        frameCaptionAt(magnification(), metrics.horizontalAdvance(caption), metrics.height());
    // With no caption the etched border starts at the frame's top edge; otherwise it starts
    // placed.borderTop lower, so the caption's line runs across it.
    const int borderTop = caption.isEmpty() ? 0 : placed.borderTop;
    // Etched: a grey ring and a white one a line further right and down, on
    // whole screen pixels.
    const QRect area = rect().adjusted(0, borderTop, 0, 0);
    // Every fill below goes through this box, so each line of the ring covers the same whole
    // number of screen pixels at this scale and magnification.
    const WholePixelBox box(painter, area, magnification());
    const int l = area.left(), t = area.top(), r = area.right(), b = area.bottom();
    const QColor grey(128, 128, 128);
    box.fill(painter, l, t, r - 1, t, grey);
    box.fill(painter, l, b - 1, r - 1, b - 1, grey);
    box.fill(painter, l, t, l, b - 1, grey);
    box.fill(painter, r - 1, t, r - 1, b - 1, grey);
    box.fill(painter, l + 1, t + 1, r, t + 1, Qt::white);
    box.fill(painter, l + 1, b, r, b, Qt::white);
    box.fill(painter, l + 1, t + 1, l + 1, b, Qt::white);
    box.fill(painter, r, t + 1, r, b, Qt::white);

    if (caption.isEmpty())
        return;
    // The caption interrupts the border near its left end.
    painter.fillRect(QRect(placed.gap.x, placed.gap.y, placed.gap.width, placed.gap.height), background);
    // The caption's colour comes from the layout row's foreColor, not from a property of the
    // control.
    painter.setPen(qtColour(control().layoutRow().foreColor));
    painter.setFont(font());
    // The baseline is at the font's ascent, so the top of the text sits at the frame's top edge.
    painter.drawText(QPoint(placed.textLeft, metrics.ascent()), caption);
}

} // namespace bremora
