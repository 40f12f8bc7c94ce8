// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPictures.h"

#include <QHash>
#include <QPair>
#include <QString>

#include <algorithm>
#include <cmath>

namespace bremora {

namespace {

// A process-wide cache, created on first use and keyed by the picture data's address and density,
// so every control sharing a picture gets the same pixmap.
QHash<QPair<const PictureData*, int>, QPixmap>& decoded() {
    static QHash<QPair<const PictureData*, int>, QPixmap> pixmaps;
    return pixmaps;
}

// Icons are keyed by the address alone and are always built from the 1x file.
QHash<const PictureData*, QIcon>& icons() {
    static QHash<const PictureData*, QIcon> built;
    return built;
}

QString resourceOf(const PictureRef& picture, int density = 1) {
    QString file = QString::fromStdString(picture->file);
    if (density > 1)
        file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(density));
    return QStringLiteral(":/pictures/") + file;
}

} // namespace

// A null picture gets a shared empty pixmap. The density is clamped to 1 .. densest, so 3 on a
// picture whose densest is 2 gives the @2x file. A file that fails to load is kept as a null
// pixmap and is not tried again.
const QPixmap& pixmapOf(const PictureRef& picture, int density) {
    static const QPixmap* none = new QPixmap; // never destroyed: outlives the application
    if (!picture)
        return *none;
    density = std::clamp(density, 1, picture->densest);
    auto& decoded = ::bremora::decoded();
    const auto key = qMakePair(picture.get(), density);
    auto it = decoded.find(key);
    if (it == decoded.end())
        it = decoded.insert(key, QPixmap(resourceOf(picture, density)));
    return *it;
}

int densityFor(const PictureRef& picture, qreal ratio) {
    // The small slack keeps a ratio a hair above a whole number on that number. For example, 1.25
    // gives 2, 2.0 gives 2, and 0.8 is clamped to 1. A null picture always gives 1.
    const int wanted = static_cast<int>(std::ceil(ratio - 1e-6));
    return std::clamp(wanted, 1, picture ? picture->densest : 1);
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

// Clears both caches. Any reference returned earlier by pixmapOf or iconOf into them is invalid
// afterwards, while the empty "none" objects stay.
void releasePixmaps() {
    decoded().clear();
    icons().clear();
}

} // namespace bremora
