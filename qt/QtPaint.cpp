// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPaint.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace bremora {

void outline(QPainter& painter, const QRect& box, const QColor& colour) {
    painter.fillRect(box.left(), box.top(), box.width(), 1, colour);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, colour);
    painter.fillRect(box.left(), box.top(), 1, box.height(), colour);
    painter.fillRect(box.right(), box.top(), 1, box.height(), colour);
}

QColor qtColour(Colour colour) {
    if (isSystemColour(colour)) {
        const QPalette palette = QApplication::palette();
        switch (colour & 0xFFu) {
        case 0x0F: // button face
            return palette.color(QPalette::Button);
        case 0x12: // button text
            return palette.color(QPalette::ButtonText);
        case 0x05: // window background
            return palette.color(QPalette::Base);
        case 0x10: // button shadow
            return palette.color(QPalette::Dark);
        case 0x14: // button highlight
            return palette.color(QPalette::Light);
        default: // 0x08 window text and anything else
            return palette.color(QPalette::WindowText);
        }
    }
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

} // namespace bremora
