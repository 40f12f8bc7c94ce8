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

// The screen pixels a span of the window covers, `start` and `length` in
// window units from the window's corner. Qt paints a widget from the screen
// pixel nearest its first edge up to the one nearest its far edge, so on a
// fractional scale a span ending on half a pixel (334 at 125 %: 417.5) shows
// one pixel more or fewer than its length rounded alone.
int shownPixels(qreal start, qreal length, qreal screenRatio) {
    return qRound((start + length) * screenRatio) - qRound(start * screenRatio);
}

// The screen pixels a picture `length` window units long shows in a box of
// `boxLength` from `start`. A box made to the picture's size but rounded to
// whole window units may cut its far edge by less than a unit: the picture is
// then fitted to the pixels the box shows, so that the line along its far edge
// (an axis) is whole and not cut in half.
int pictureShownPixels(qreal start, qreal length, int boxLength, qreal screenRatio) {
    const int picture = shownPixels(start, length, screenRatio);
    const int box = shownPixels(start, boxLength, screenRatio);
    if (picture > box && length - boxLength < 1.0)
        return box;
    return picture;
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
    // Exactly the screen pixels this place in the window shows, which depend
    // on where the image lies as well as on its size.
    const QPoint at = mapTo(window(), QPoint(0, 0));
    const QSize size(pictureShownPixels(at.x(), picture->width * magnification(), width(), screenRatio),
                     pictureShownPixels(at.y(), picture->height * magnification(), height(), screenRatio));
    if (scaledFrom_ != picture.get() || scaledRatio_ != ratio || scaled_.devicePixelRatioF() != screenRatio ||
        scaled_.size() != size) {
        const int density = densityFor(picture, ratio);
        const QPixmap& drawing = pixmapOf(picture, density);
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
