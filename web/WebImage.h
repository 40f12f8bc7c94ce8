// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WebView.h"

namespace bremora {

class WebImage : public WebView {
  public:
    using WebView::WebView;

  protected:
    dom::Kind kind() const override { return dom::Kind::Image; }
    void apply(PropertyId id) override;
};

} // namespace bremora
