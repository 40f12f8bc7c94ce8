// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QtControlView.h"

#include <QWidget>

namespace bremora {

// A Label: its caption from the top, wrapped at blanks and placed by its
// Alignment; opaque labels fill their BackColor, transparent ones let their
// container show through; AutoSize labels take the size of their text.
class QtLabel : public QWidget, public QtControlView {
  public:
    QtLabel(Control& control, QtFormWindow& window, QWidget* parent);

    QWidget* widget() override { return this; }

  protected:
    void apply(PropertyId id) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void place();
};

} // namespace bremora
