// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QtGlobal>

namespace bremora {

// The layouts were drawn at 15 twips per pixel.
constexpr double TwipsPerPixel = 15.0;

inline int pixels(double twips) {
    return qRound(twips / TwipsPerPixel);
}

// Rounds both edges, so that controls that touch in twips touch on screen.
inline QRect pixelRect(double left, double top, double width, double height) {
    const int x = pixels(left);
    const int y = pixels(top);
    return QRect(x, y, pixels(left + width) - x, pixels(top + height) - y);
}

} // namespace bremora
