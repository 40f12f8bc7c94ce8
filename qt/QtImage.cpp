// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtImage.h"

#include "Control.h"
#include "QtPictures.h"

#include <QPainter>

namespace bremora {

QtImage::QtImage(Control& control, QtFormWindow& window, QWidget* parent)
    : QWidget(parent), QtControlView(control, window) {
    prepareWidget(*this, Clicks::FallThrough);
}

const QPixmap& QtImage::atScreenScale(const PictureRef& picture) {
    // Screen pixels per picture pixel: the screen's scale times the pupil's zoom.
    const qreal screenRatio = devicePixelRatioF();
    const qreal ratio = screenRatio * zoom();
    if (screenRatio == 1.0 && ratio == 1.0)
        return pixmapOf(picture);
    if (scaledFrom_ != picture.get() || scaledRatio_ != ratio || scaled_.devicePixelRatioF() != screenRatio) {
        const int density = densityFor(picture, ratio);
        const QPixmap& drawing = pixmapOf(picture, density);
        const QSize size(qRound(picture->width * ratio), qRound(picture->height * ratio));
        if (drawing.size() == size)
            scaled_ = drawing; // made for this density: pixel for pixel
        else
            scaled_ = drawing.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(screenRatio);
        scaledFrom_ = picture.get();
        scaledRatio_ = ratio;
    }
    return scaled_;
}

void QtImage::paintEvent(QPaintEvent*) {
    const PictureRef& picture = control().Picture.get();
    if (!picture)
        return;
    const QPixmap& pixmap = atScreenScale(picture);
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(0, 0, pixmap);
}

} // namespace bremora
