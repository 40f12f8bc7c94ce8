// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ControlView.h"
#include "Dom.h"
#include "Pixels.h"

namespace bremora {

class Control;
class WebToolkit;
class WebWindow;

// The page element of one control. The base places it and shows or hides it;
// each kind adds what it draws. Every change also tells the window that what a
// screen reader hears may have changed.
class WebView : public ControlView {
  public:
    WebView(Control& control, WebWindow& window, int id);

    void changed(PropertyId id) override;
    // The browser paints once the running handler returns, which is as soon
    // as a page can.
    void refresh() override {}

    // Creates the element with the control's layout values.
    void createElement(int parent, int z);
    // Places and draws it again at its window's new scale.
    void rescale();
    virtual void stop() {}

    int id() const { return id_; }
    Control& control() const { return control_; }

  protected:
    virtual dom::Kind kind() const = 0;
    virtual void apply(PropertyId id);
    virtual void colour() {}
    // Tells the page the control's box (a label: with its caption).
    virtual void place();
    // Where the layout and the handlers put the control, in pixels at the scale.
    PixelBox laidOutBox() const;
    double scale() const;
    const WebToolkit& toolkit() const;

  private:
    Control& control_;
    WebWindow& window_;
    int id_;
};

} // namespace bremora
