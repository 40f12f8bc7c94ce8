// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtGeometry.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QResource>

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

QFont qtFont(const Font& font) {
    QFont f(QStringLiteral("Liberation Sans"));
    // 96 dpi: a point is 4/3 pixel.
    f.setPixelSize(qRound(font.points * 96.0 / 72.0));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void loadBundledFonts() {
    for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                             ":/fonts/LiberationSans-Italic.ttf", ":/fonts/LiberationSans-BoldItalic.ttf"}) {
        // The files are compiled into the program: hand Qt the data where it
        // already lies instead of a copy of it.
        const QResource resource(QString::fromLatin1(file));
        if (resource.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())));
        else
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
}

} // namespace bremora
