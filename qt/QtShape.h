// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QtControlView.h"

#include <QWidget>

namespace bremora {

// A rectangle Shape: filled with its BackColor when its back style is opaque,
// outlined one pixel wide in its BorderColor unless its layout hides the outline.
class QtShape : public QWidget, public QtControlView {
  public:
    QtShape(Control& control, QtFormWindow& window, QWidget* parent);

    QWidget* widget() override { return this; }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace bremora
