// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Picture.h"

#include <QIcon>
#include <QPixmap>

namespace bremora {

// The decoded pixmap of a picture, at 1x or one of its denser drawings (2 for
// "name@2x.gif" ...), decoded once per run when first needed and shared by
// every control that shows it.
const QPixmap& pixmapOf(const PictureRef& picture, int density = 1);

// The drawing for a screen of that device pixel ratio: the smallest density at
// or above it, or the densest there is.
int densityFor(const PictureRef& picture, qreal ratio);

// The picture as a window icon, built once per run and shared by every window:
// a new QIcon per opening would leave its images in Qt's pixmap cache each time.
const QIcon& iconOf(const PictureRef& picture);

// Drops the decoded pixmaps and icons; they must go before the QApplication does.
void releasePixmaps();

} // namespace bremora
