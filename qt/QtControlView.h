// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Property.h"

class QWidget;

namespace bremora {

class Control;
class QtToolkit;

// The on-screen side of one control: one kind of view per control kind, each
// told of a property change through the one hook below.
class QtControlView {
  public:
    QtControlView(Control& control, QtToolkit& toolkit) : control_(control), toolkit_(toolkit) {}
    virtual ~QtControlView() = default;

    Control& control() const { return control_; }
    // The widget, or null for a control that is never drawn (a timer).
    virtual QWidget* widget() = 0;
    // By default position and visibility follow the control and anything else
    // repaints the widget.
    virtual void propertyChanged(PropertyId id);
    // Paints now, inside the running handler.
    virtual void refreshNow();
    // Stops whatever could still deliver an event (a timer's ticks).
    virtual void stop() {}

  protected:
    // Shared by the drawn kinds: position and visibility follow the control.
    void applyGeometry();
    void applyVisible();
    QtToolkit& toolkit() const { return toolkit_; }

  private:
    Control& control_;
    QtToolkit& toolkit_;
};

} // namespace bremora
