// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ControlView.h"

namespace bremora {

class Control;

// A clock of the page; it has no element.
class WebTimer : public ControlView {
  public:
    WebTimer(Control& control, int id);
    void changed(PropertyId id) override;
    void refresh() override {}
    // Starts or stops the clock to follow Enabled.
    void follow();
    void stop();

  private:
    Control& control_;
    int id_;
    bool running_ = false;
};

} // namespace bremora
