// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"

#include <cstdint>
#include <map>
#include <string>

namespace bremora {

// The elements of one control array, addressed by their 16-bit Index. The
// elements may lie in different frames (the banks of document 1).
class ControlArray {
  public:
    explicit ControlArray(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // The element with that Index; an Index without element is SubscriptOutOfRange.
    Control& Item(std::int16_t index) const;
    const std::map<std::int16_t, Control*>& elements() const { return elements_; }

    void add(Control& element);

  private:
    std::string name_;
    std::map<std::int16_t, Control*> elements_;
};

} // namespace bremora
