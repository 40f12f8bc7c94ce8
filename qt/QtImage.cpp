// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtImage.h"

#include "Control.h"
#include "QtPictures.h"
#include "Resample.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bremora {

namespace {

QImage asImage(const std::vector<std::uint8_t>& rgba, QSize size) {
    QImage image(size, QImage::Format_RGBA8888);
    for (int y = 0; y < size.height(); ++y)
        std::copy_n(rgba.data() + static_cast<std::size_t>(y) * size.width() * 4, size.width() * 4,
                    image.scanLine(y));
    return image;
}

// The picture at `ratio` screen pixels a picture pixel, `size` in all. A
// drawing of lines (the grid) is made from its 1x drawing with every line
// whole pixels of one width; any other from the next denser drawing by area,
// as Qt's smooth scaling would thicken some of its lines and grey others.
QPixmap resampled(const PictureRef& picture, qreal ratio, QSize size) {
    const QImage plain = pixmapOf(picture).toImage().convertToFormat(QImage::Format_RGBA8888);
    std::vector<std::uint8_t> rgba = resampleKeepingLines(plain.constBits(), plain.width(), plain.height(),
                                                          ratio, size.width(), size.height());
    if (rgba.empty()) {
        const QImage dense =
            pixmapOf(picture, densityFor(picture, ratio)).toImage().convertToFormat(QImage::Format_RGBA8888);
        rgba = resampleByArea(dense.constBits(), dense.width(), dense.height(), size.width(), size.height());
    }
    if (rgba.empty())
        return {};
    return QPixmap::fromImage(asImage(rgba, size));
}

} // namespace

QtImage::QtImage(Control& control, QtFormWindow& window, QWidget* parent)
    : QWidget(parent), QtControlView(control, window) {
    prepareWidget(*this, Clicks::FallThrough);
}

const QPixmap& QtImage::atScreenScale(const PictureRef& picture) {
    // Screen pixels per picture pixel: the screen's scale times the pupil's magnification.
    const qreal screenRatio = devicePixelRatioF();
    const qreal ratio = screenRatio * magnification();
    if (screenRatio == 1.0 && ratio == 1.0)
        return pixmapOf(picture);
    if (scaledFrom_ != picture.get() || scaledRatio_ != ratio || scaled_.devicePixelRatioF() != screenRatio) {
        const int density = densityFor(picture, ratio);
        const QPixmap& drawing = pixmapOf(picture, density);
        const QSize size(qRound(picture->width * ratio), qRound(picture->height * ratio));
        if (drawing.size() == size)
            scaled_ = drawing; // made for this density: pixel for pixel
        else
            scaled_ = resampled(picture, ratio, size);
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
