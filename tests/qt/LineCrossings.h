// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lines drawn on a window, measured as a ruler would: for the tests that check
// that lines keep one width on a scaled or magnified window.

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace bremora::qttest {

// One drawn line met across a row or a column of pixels: how much of a pixel
// it covers in all (its width), and how many pixels at each side it covers
// only in part.
struct Crossing {
    int at = 0;
    double width = 0;
    int partialBefore = 0;
    int partialAfter = 0;
};

// The lines met along a run of pixels, given how dark each pixel is (0 the
// background, 1 the line's own colour).
inline std::vector<Crossing> crossings(const std::vector<double>& darkness) {
    std::vector<Crossing> found;
    for (std::size_t i = 0; i < darkness.size();) {
        if (darkness[i] < 0.05) {
            ++i;
            continue;
        }
        Crossing c;
        c.at = static_cast<int>(i);
        std::size_t end = i;
        while (end < darkness.size() && darkness[end] >= 0.05)
            ++end;
        // The line's core: its pixels of full colour, or where it has none
        // (a line of 1.25 pixels may fall on two pixels in part), its darkest.
        std::size_t first = i, last = end;
        while (first < end && darkness[first] < 0.95)
            ++first;
        while (last > first && darkness[last - 1] < 0.95)
            --last;
        if (first == end) {
            first = static_cast<std::size_t>(std::max_element(darkness.begin() + i, darkness.begin() + end) -
                                             darkness.begin());
            last = first + 1;
        }
        c.partialBefore = static_cast<int>(first - i);
        c.partialAfter = static_cast<int>(end - last);
        for (std::size_t k = i; k < end; ++k)
            c.width += darkness[k];
        found.push_back(c);
        i = end;
    }
    return found;
}

inline QString describe(const std::vector<Crossing>& lines) {
    QStringList parts;
    for (const Crossing& c : lines)
        parts << QStringLiteral("%1: %2 (%3|%4)")
                     .arg(c.at)
                     .arg(c.width, 0, 'f', 2)
                     .arg(c.partialBefore)
                     .arg(c.partialAfter);
    return parts.join(QStringLiteral(", "));
}

// Every line as wide as the others, none fading into more than a pixel of
// partial colour on either side.
inline bool evenLines(const std::vector<Crossing>& lines, int expectedCount) {
    if (static_cast<int>(lines.size()) != expectedCount)
        return false;
    for (const Crossing& c : lines)
        if (std::abs(c.width - lines.front().width) > 0.2 || c.partialBefore > 1 || c.partialAfter > 1)
            return false;
    return true;
}

} // namespace bremora::qttest
