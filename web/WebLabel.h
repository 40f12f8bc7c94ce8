// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WebView.h"

namespace bremora {

class WebLabel : public WebView {
  public:
    using WebView::WebView;

  protected:
    dom::Kind kind() const override { return dom::Kind::Label; }
    void colour() override;
    // The box follows the caption when the label is sized to it, and the
    // caption is broken into lines or its words go to their places: all
    // measured here, in the page's font.
    void place() override;
};

} // namespace bremora
