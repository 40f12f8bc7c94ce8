// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Conversions.h"

namespace bremora {

class Form;

// What the window-and-control layer asks of a window system: windows as a whole.
// Controls are drawn through their ControlViews, which a toolkit attaches when a
// window loads. Events flow the other way: a toolkit hands each click, tick and
// closed window to its EventDelivery, which runs the handler.
class Toolkit {
  public:
    virtual ~Toolkit() = default;

    // The user's number format, for the caption conversions.
    virtual const NumberLocale& locale() const = 0;

    // The form has built its controls from its layout: give each its view.
    virtual void formLoaded(Form& form) = 0;
    // The form is about to discard its controls: stop its timers, detach the views.
    virtual void formUnloading(Form& form) = 0;

    // Shows a loaded form as an ordinary window.
    virtual void show(Form& form) = 0;
    // Shows a loaded form modally: the other windows take no input until it is
    // closed (and unloaded). A toolkit that can wait returns only then; one that
    // cannot (a browser page) returns at once. The caller must not rely on either.
    virtual void showModal(Form& form) = 0;

    // Ends the program at once: every window goes, no further event is delivered.
    virtual void end() = 0;
};

} // namespace bremora
