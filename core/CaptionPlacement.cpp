// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionPlacement.h"

#include <algorithm>
#include <cmath>

namespace bremora {

PixelBox autoSizedBox(const PixelBox& laidOut, Alignment alignment, int captionWidth, int captionHeight) {
    PixelBox box = laidOut;
    switch (alignment) {
    case Alignment::Right:
        box.x = laidOut.x + laidOut.width - captionWidth;
        break;
    case Alignment::Center: {
        // The middle pixel of the box, rounded towards its left like the
        // desktop's own rectangles.
        const int middle = (laidOut.x + laidOut.x + laidOut.width - 1) / 2;
        box.x = middle - captionWidth / 2;
        break;
    }
    case Alignment::Left:
        break;
    }
    box.width = captionWidth;
    box.height = captionHeight;
    return box;
}

std::vector<int> wordLefts(const std::vector<double>& centres, const std::vector<double>& wordWidths,
                           int boxWidth, double scale) {
    std::vector<int> lefts;
    const std::size_t count = std::min(centres.size(), wordWidths.size());
    for (std::size_t i = 0; i < count; ++i) {
        const double width = wordWidths[i];
        const double left = centres[i] * scale / TwipsPerPixel - width / 2.0;
        const double kept = std::clamp(left, 0.0, std::max(0.0, boxWidth - width));
        lefts.push_back(static_cast<int>(std::floor(kept + 0.5)));
    }
    return lefts;
}

} // namespace bremora
