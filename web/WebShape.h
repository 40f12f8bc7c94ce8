// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WebView.h"

namespace bremora {

class WebShape : public WebView {
  public:
    using WebView::WebView;

  protected:
    dom::Kind kind() const override { return dom::Kind::Shape; }
    void colour() override;
};

// A clock of the page; it has no element.

} // namespace bremora
