// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WebView.h"

namespace bremora {

class WebButton : public WebView {
  public:
    using WebView::WebView;

  protected:
    dom::Kind kind() const override { return dom::Kind::Button; }
    void colour() override;
    // The caption goes with the box: it is laid in the button's face.
    void place() override;

  private:
    void layCaption();
};

} // namespace bremora
