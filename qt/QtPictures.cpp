// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPictures.h"

#include <QHash>
#include <QString>

namespace bremora {

namespace {

QHash<const PictureData*, QPixmap>& decoded() {
    static QHash<const PictureData*, QPixmap> pixmaps;
    return pixmaps;
}

} // namespace

const QPixmap& pixmapOf(const PictureRef& picture) {
    static const QPixmap* none = new QPixmap; // never destroyed: outlives the application
    if (!picture)
        return *none;
    auto& decoded = ::bremora::decoded();
    auto it = decoded.find(picture.get());
    if (it == decoded.end())
        it = decoded.insert(picture.get(),
                            QPixmap(QStringLiteral(":/pictures/") + QString::fromStdString(picture->file)));
    return *it;
}

void releasePixmaps() {
    decoded().clear();
}

} // namespace bremora
