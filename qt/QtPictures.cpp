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

QHash<const PictureData*, QIcon>& icons() {
    static QHash<const PictureData*, QIcon> built;
    return built;
}

QString resourceOf(const PictureRef& picture) {
    return QStringLiteral(":/pictures/") + QString::fromStdString(picture->file);
}

} // namespace

const QPixmap& pixmapOf(const PictureRef& picture) {
    static const QPixmap* none = new QPixmap; // never destroyed: outlives the application
    if (!picture)
        return *none;
    auto& decoded = ::bremora::decoded();
    auto it = decoded.find(picture.get());
    if (it == decoded.end())
        it = decoded.insert(picture.get(), QPixmap(resourceOf(picture)));
    return *it;
}

const QIcon& iconOf(const PictureRef& picture) {
    static const QIcon* none = new QIcon; // never destroyed: outlives the application
    if (!picture)
        return *none;
    auto& icons = ::bremora::icons();
    auto it = icons.find(picture.get());
    if (it == icons.end())
        it = icons.insert(picture.get(), QIcon(resourceOf(picture)));
    return *it;
}

void releasePixmaps() {
    decoded().clear();
    icons().clear();
}

} // namespace bremora
