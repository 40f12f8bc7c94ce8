// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadingStops.h"

#include "Form.h"

#include <algorithm>

namespace bremora {

std::vector<Control*> readingStops(const Form& form) {
    std::vector<Control*> stops;
    // Only seen controls of the Chart role are kept, in the form's control order.
    for (const auto& owned : form.controls())
        if (spokenRole(*owned) == SpokenRole::Chart && owned->isSeen())
            stops.push_back(owned.get());
    return stops;
}

// A negative at means no point yet, so Next starts at 0 and Previous at the last. With count 3 and
// at 2, Next stays at 2, and with at 0, Previous stays at 0.
int steppedPoint(int at, PointKey key, int count) {
    if (count <= 0)
        return -1;
    const int last = count - 1;
    switch (key) {
    case PointKey::First:
        return 0;
    case PointKey::Last:
        return last;
    case PointKey::Next:
        return at < 0 ? 0 : std::min(at + 1, last);
    case PointKey::Previous:
        return at < 0 ? last : std::clamp(at - 1, 0, last);
    }
    return -1;
}

std::string pointWords(const Spoken& spoken, int at) {
    // Any index outside the points, such as -1, reads the whole description instead.
    if (at >= 0 && static_cast<std::size_t>(at) < spoken.points.size())
        return spoken.points[static_cast<std::size_t>(at)];
    return spoken.description;
}

} // namespace bremora
