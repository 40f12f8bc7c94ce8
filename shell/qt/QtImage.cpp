/*
 * Qt widget for an Image control: it follows the control's geometry and visibility, lets mouse
 * events pass through, and paints the control's picture unscaled from its top-left corner,
 * painting nothing when the pixmap is null.
 */
#include "QtImage.h"

#include "Control.h"
#include "QtPictures.h"

#include <QPainter>

namespace bremora {

QtImage::QtImage(Control& control, QtToolkit& toolkit, QWidget* parent)
    : QWidget(parent), QtControlView(control, toolkit) {
    setObjectName(QString::fromStdString(control.displayName()));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    applyGeometry();
    applyVisible();
}

void QtImage::propertyChanged(PropertyId id) {
    switch (id) {
    case PropertyId::Visible:
        applyVisible();
        break;
    case PropertyId::Left:
    case PropertyId::Top:
    case PropertyId::Width:
    case PropertyId::Height:
        applyGeometry();
        break;
    // Any other property, Picture among them, only triggers a repaint.
    default:
        update();
        break;
    }
}

void QtImage::paintEvent(QPaintEvent*) {
    const QPixmap& pixmap = pixmapOf(control().Picture);
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap);
}

} // namespace bremora
