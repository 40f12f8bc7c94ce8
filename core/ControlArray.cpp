// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlArray.h"

#include "RuntimeError.h"

#include <stdexcept>

namespace bremora {

Control& ControlArray::Item(std::int16_t index) const {
    auto it = elements_.find(index);
    // A missing Index raises SubscriptOutOfRange, naming the element as in "Shape1(3)".
    if (it == elements_.end())
        throw RuntimeError(ErrorCode::SubscriptOutOfRange, name_ + "(" + std::to_string(index) + ")");
    return *it->second;
}

void ControlArray::add(Control& element) {
    // The element must carry an Index. A second element with the same Index raises an error, and
    // the first one stays in the array.
    if (!elements_.emplace(*element.index(), &element).second)
        throw std::logic_error("two elements " + element.displayName());
}

} // namespace bremora
