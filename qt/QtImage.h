// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QtControlView.h"

#include <QPixmap>
#include <QWidget>

namespace bremora {

// An Image: its picture at natural size from its top-left corner, never
// stretched; transparent pixels let the container show through. On a scaled
// screen each picture pixel becomes a block of whole screen pixels, never a blend.
class QtImage : public QWidget, public QtControlView {
  public:
    QtImage(Control& control, QtFormWindow& window, QWidget* parent);

    QWidget* widget() override { return this; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The picture at the screen's scale, kept until the picture or the scale changes.
    const QPixmap& atScreenScale(const QPixmap& picture);

    QPixmap scaled_;
    qint64 scaledFrom_ = 0;
};

} // namespace bremora
