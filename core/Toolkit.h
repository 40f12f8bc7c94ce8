// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Conversions.h"
#include "Property.h"

namespace bremora {

class Control;
class Form;

// What the window-and-control layer asks of a window system. The headless
// toolkit stores and records; the Qt toolkit mirrors each change into widgets.
// Events flow the other way: a toolkit calls Form::Click and Form::Tick.
class Toolkit {
  public:
    virtual ~Toolkit() = default;

    // The user's number format, for the caption conversions.
    virtual const NumberLocale& locale() const = 0;

    // The form has built its controls from its layout / is about to discard them.
    virtual void formLoaded(Form& form) = 0;
    virtual void formUnloading(Form& form) = 0;

    // Shows a loaded form as an ordinary window.
    virtual void show(Form& form) = 0;
    // Shows a loaded form modally: on a real screen this returns only once the
    // window has been closed (and unloaded); the other windows take no input meanwhile.
    virtual void showModal(Form& form) = 0;

    virtual void propertyChanged(Control& control, PropertyId id) = 0;
    // Paint this control now, before the running handler returns.
    virtual void refresh(Control& control) = 0;

    // Ends the program at once: every window goes, no further event is delivered.
    virtual void end() = 0;
};

} // namespace bremora
