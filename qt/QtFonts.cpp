// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtFonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>

namespace bremora {

QFont qtFont(const Font& font, double magnification) {
    QFont f(QStringLiteral("Liberation Sans"));
    // 96 dpi: a point is 4/3 pixel. Magnified text is drawn at its larger size,
    // not enlarged as a picture.
    f.setPixelSize(qRound(font.points * 96.0 / 72.0 * magnification));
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
