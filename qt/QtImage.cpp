// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtImage.h"

#include "Control.h"
#include "QtPictures.h"

#include <QPainter>

namespace bremora {

QtImage::QtImage(Control& control, QtFormWindow& window, QWidget* parent)
    : QWidget(parent), QtControlView(control, window) {
    open(*this, Clicks::FallThrough);
}

const QPixmap& QtImage::atScreenScale(const QPixmap& picture) {
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0)
        return picture;
    if (scaledFrom_ != picture.cacheKey() || scaled_.devicePixelRatioF() != ratio) {
        // Nearest neighbour: at 200 % every pixel is a 2 x 2 block; at 150 % a
        // block of one or two pixels each way, as sharp as the screen allows.
        const QSize size(qRound(picture.width() * ratio), qRound(picture.height() * ratio));
        scaled_ = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        scaled_.setDevicePixelRatio(ratio);
        scaledFrom_ = picture.cacheKey();
    }
    return scaled_;
}

void QtImage::paintEvent(QPaintEvent*) {
    const QPixmap& pixmap = pixmapOf(control().Picture);
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(0, 0, atScreenScale(pixmap));
}

} // namespace bremora
