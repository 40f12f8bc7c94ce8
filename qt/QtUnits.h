// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Pixels.h"

#include <QRect>

namespace bremora {

// The core's twips-to-pixels rule in Qt's types.
inline int pixels(double twips, double scale = 1.0) {
    return pixelsFromTwips(twips, scale);
}

inline QRect pixelRect(double left, double top, double width, double height, double scale = 1.0) {
    const PixelBox box = pixelBoxOf(left, top, width, height, scale);
    return QRect(box.x, box.y, box.width, box.height);
}

} // namespace bremora
