// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtFrame.h"

#include "Control.h"
#include "QtPaint.h"

#include <QFontMetrics>
#include <QPainter>

namespace bremora {

QtFrame::QtFrame(Control& control, QtFormWindow& window, QWidget* parent)
    : QWidget(parent), QtControlView(control, window) {
    open(*this, Clicks::Taken);
}

void QtFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = qtColour(control().BackColor);
    painter.fillRect(rect(), background);

    const QString caption = QString::fromStdString(control().Caption.get());
    const QFontMetrics metrics(font());
    // The border runs through the middle of the caption's line.
    const int borderTop = caption.isEmpty() ? 0 : metrics.height() / 2;
    const QRect box = rect().adjusted(0, borderTop, -1, -1);
    outline(painter, box, QColor(128, 128, 128));
    outline(painter, box.adjusted(1, 1, 1, 1), Qt::white);

    if (caption.isEmpty())
        return;
    const int textLeft = 8;
    const int textWidth = metrics.horizontalAdvance(caption);
    painter.fillRect(QRect(textLeft - 2, 0, textWidth + 4, metrics.height()), background);
    painter.setPen(qtColour(control().layoutRow().foreColor));
    painter.setFont(font());
    painter.drawText(QPoint(textLeft, metrics.ascent()), caption);
}

} // namespace bremora
