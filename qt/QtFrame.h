// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QtControlView.h"

#include <QWidget>

namespace bremora {

// A Frame: a container filled with its BackColor, with an etched border and its
// caption set into the top border. Its controls are its child widgets, placed
// from its top-left corner and clipped to it.
class QtFrame : public QWidget, public QtControlView {
  public:
    QtFrame(Control& control, QtFormWindow& window, QWidget* parent);

    QWidget* widget() override { return this; }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace bremora
