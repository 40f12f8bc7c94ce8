// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace bremora::stress {

// Delta debugging: the failing sequence cut down to one from which no single
// element can be taken away without the failure going. Chunks are removed
// first, halves, then quarters and so on, so a long prefix that plays no part
// goes in a few replays; the sequence keeps its order throughout.
//
// fails(candidate) must be deterministic and true for the sequence given.
// budget caps the number of replays: a shrink that runs out returns the
// shortest failing sequence it had found by then.
template <class T>
std::vector<T> shrink(std::vector<T> failing, const std::function<bool(const std::vector<T>&)>& fails,
                      std::size_t budget = 20000) {
    std::size_t tries = 0;
    auto attempt = [&](const std::vector<T>& candidate) {
        if (tries >= budget)
            return false;
        ++tries;
        return fails(candidate);
    };

    std::size_t parts = 2;
    while (failing.size() >= 2 && tries < budget) {
        parts = std::min(parts, failing.size());
        const std::size_t size = failing.size();
        bool reduced = false;

        // Try each chunk alone, then everything but each chunk.
        for (std::size_t part = 0; part < parts && !reduced; ++part) {
            const std::size_t begin = size * part / parts;
            const std::size_t end = size * (part + 1) / parts;
            std::vector<T> chunk(failing.begin() + static_cast<std::ptrdiff_t>(begin),
                                 failing.begin() + static_cast<std::ptrdiff_t>(end));
            if (parts > 2 && attempt(chunk)) {
                failing = std::move(chunk);
                parts = 2;
                reduced = true;
            }
        }
        for (std::size_t part = 0; part < parts && !reduced; ++part) {
            const std::size_t begin = size * part / parts;
            const std::size_t end = size * (part + 1) / parts;
            std::vector<T> rest;
            rest.reserve(size - (end - begin));
            rest.insert(rest.end(), failing.begin(), failing.begin() + static_cast<std::ptrdiff_t>(begin));
            rest.insert(rest.end(), failing.begin() + static_cast<std::ptrdiff_t>(end), failing.end());
            if (attempt(rest)) {
                failing = std::move(rest);
                parts = std::max<std::size_t>(parts - 1, 2);
                reduced = true;
            }
        }

        if (!reduced) {
            if (parts >= size)
                break; // every single element is needed
            parts = std::min(parts * 2, size);
        }
    }
    return failing;
}

} // namespace bremora::stress
