// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ControlView.h"
#include "Number.h"
#include "RuntimeError.h"

#include <cmath>
#include <limits>
#include <utility>

namespace bremora {

// The slot where a control keeps its view: null while no toolkit draws it. Every
// property of the control refers to the one slot, so a write reaches the view
// without asking the control or its window.
using ViewSlot = ControlView* const&;

// A property the logic reads and writes. Writing stores the value and tells the
// control's view, so the screen follows the state; reading gives the stored value.
// Assigning one property to another copies the value, as in
//   inject1.Picture = seringue.Item(i).Picture;
template <class T> class Property {
  public:
    Property(ViewSlot view, PropertyId id, T initial) : view_(view), id_(id), value_(std::move(initial)) {}
    Property(const Property&) = delete;

    Property& operator=(const Property& other) { return *this = other.value_; }
    Property& operator=(T value) {
        value_ = std::move(value);
        if (view_)
            view_->changed(id_);
        return *this;
    }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }

  private:
    ViewSlot view_;
    PropertyId id_;
    T value_;
};

// A position or size in twips: the logic computes it in double precision and
// it is stored rounded to single precision.
class TwipsProperty {
  public:
    TwipsProperty(ViewSlot view, PropertyId id, double initial)
        : view_(view), id_(id), value_(static_cast<float>(initial)) {}
    TwipsProperty(const TwipsProperty&) = delete;

    TwipsProperty& operator=(const TwipsProperty& other) { return *this = Number(other.value_); }
    TwipsProperty& operator=(Number value) {
        // A value that single precision cannot hold is an overflow, not an infinity on screen.
        if (std::fabs(value.value()) > std::numeric_limits<float>::max())
            throw RuntimeError(ErrorCode::Overflow, "position hors limites");
        value_ = static_cast<float>(value.value());
        if (view_)
            view_->changed(id_);
        return *this;
    }

    operator Number() const { return Number(value_); }
    float get() const { return value_; }

  private:
    ViewSlot view_;
    PropertyId id_;
    float value_;
};

} // namespace bremora
