// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WebView.h"

namespace bremora {

// The page element of a frame control; it overrides placing and colouring, and keeps a private
// step for its caption.
class WebFrame : public WebView {
  public:
    using WebView::WebView;

  protected:
    // createElement passes this kind to the page, so the element is built as a frame.
    dom::Kind kind() const override { return dom::Kind::Frame; }
    void place() override;
    void colour() override;

  private:
    void layCaption();
};

} // namespace bremora
