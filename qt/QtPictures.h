// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Picture.h"

#include <QIcon>
#include <QPixmap>

namespace bremora {

// The decoded pixmap of a picture, decoded once per run and shared by every
// control that shows it.
const QPixmap& pixmapOf(const PictureRef& picture);

// The picture as a window icon, built once per run and shared by every window:
// a new QIcon per opening would leave its images in Qt's pixmap cache each time.
const QIcon& iconOf(const PictureRef& picture);

// Drops the decoded pixmaps and icons; they must go before the QApplication does.
void releasePixmaps();

} // namespace bremora
