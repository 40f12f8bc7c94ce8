// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Picture.h"

#include <QPixmap>

namespace bremora {

// The decoded pixmap of a picture, decoded once per run and shared by every
// control that shows it.
const QPixmap& pixmapOf(const PictureRef& picture);

// Drops the decoded pixmaps; they must go before the QApplication does.
void releasePixmaps();

} // namespace bremora
