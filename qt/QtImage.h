// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Picture.h"
#include "QtControlView.h"

#include <QPixmap>
#include <QWidget>

namespace bremora {

// An Image: its picture at natural size from its top-left corner, never
// stretched; transparent pixels let the container show through. On a scaled
// screen it is drawn from the picture's drawing made for that density: pixel
// for pixel at 200 % and 300 %, smoothly reduced from the next denser drawing
// at 125 %, 150 % and 175 %, so that its lines keep one width.
class QtImage : public QWidget, public QtControlView {
  public:
    QtImage(Control& control, QtFormWindow& window, QWidget* parent);

    QWidget* widget() override { return this; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The picture at the screen's scale, kept until the picture or the scale changes.
    const QPixmap& atScreenScale(const PictureRef& picture);

    QPixmap scaled_;
    const PictureData* scaledFrom_ = nullptr;
    qreal scaledRatio_ = 0;
};

} // namespace bremora
