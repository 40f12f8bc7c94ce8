// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ControlView.h"

class QWidget;

namespace bremora {

class Control;
class QtFormWindow;
class QtToolkit;

// The on-screen side of one control: one kind of view per control kind. A
// property write of the control reaches changed() directly; the view applies
// it to its widget and tells its window that what a screen reader hears may
// have changed.
class QtControlView : public ControlView {
  public:
    QtControlView(Control& control, QtFormWindow& window) : control_(control), window_(window) {}

    Control& control() const { return control_; }
    // The widget, or null for a control that is never drawn (a timer).
    virtual QWidget* widget() = 0;
    // Stops whatever could still deliver an event (a timer's ticks).
    virtual void stop() {}

    void changed(PropertyId id) final;
    // Paints now, inside the running handler.
    void refresh() override;
    // Draws the control again at the windows' new magnification: its font, its box.
    void rescale();

  protected:
    // How the drawn kinds apply a change: position and visibility follow the
    // control, anything else repaints the widget.
    virtual void apply(PropertyId id);

    // The opening every drawn view shares: named after its control, in the
    // control's font, placed and shown as the control says. A widget that does
    // not take clicks lets them fall through to what lies under it.
    enum class Clicks { Taken, FallThrough };
    void prepareWidget(QWidget& widget, Clicks clicks);

    void applyGeometry();
    void applyVisible();
    QtToolkit& toolkit() const;
    // The pupil's magnification of every window, 1 at 100 %, on top of the screen's own scale.
    double magnification() const;

  private:
    Control& control_;
    QtFormWindow& window_;
};

} // namespace bremora
