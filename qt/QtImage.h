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
// screen, or magnified by the pupil, it is drawn from the picture's drawing
// made for that density pixel for pixel (200 %, 300 %); at any other scale a
// drawing of lines (the grid) is redrawn with every line whole pixels of one
// width, and any other picture reduced by area from the next denser drawing.
class QtImage : public QWidget, public QtControlView {
  public:
    QtImage(Control& control, QtFormWindow& window, QWidget* parent);

    QWidget* widget() override { return this; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The picture at the screen's scale, made to the very screen pixels its
    // place in the window shows, kept until the picture, the scale or those
    // pixels change.
    const QPixmap& atScreenScale(const PictureRef& picture);

    QPixmap scaled_;
    const PictureData* scaledFrom_ = nullptr;
    qreal scaledRatio_ = 0;
};

} // namespace bremora
