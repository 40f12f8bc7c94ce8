/*
 * Qt widget for a Label control: it takes its font from the spec, ignores the mouse, and places
 * itself from the control's geometry, shrinking or growing an AutoSize label to the caption's
 * measured size. It paints an optional back colour and then the caption in the spec's alignment.
 */
#include "QtLabel.h"

#include "CaptionText.h"
#include "Control.h"
#include "QtGeometry.h"

#include <QPainter>

namespace bremora {

QtLabel::QtLabel(Control& control, QtToolkit& toolkit, QWidget* parent)
    : QWidget(parent), QtControlView(control, toolkit) {
    setObjectName(QString::fromStdString(control.displayName()));
    setFont(qtFont(control.spec().fontUsed()));
    // Clicks fall through to whatever lies under a label.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
    applyVisible();
}

void QtLabel::place() {
    applyGeometry();
    if (!control().spec().autoSize)
        return;
    const QSize text = captionSize(QString::fromStdString(control().Caption.get()), font());
    QRect box = geometry();
    // Right- and centre-aligned labels keep their right edge or centre when they grow.
    switch (control().spec().alignment) {
    case Alignment::Right:
        // Example: a box spanning pixels 10 to 29 with a 7-pixel caption gets left 29 + 1 - 7 =
        // 23, so its right edge stays at 29.
        box.setLeft(box.right() + 1 - text.width());
        break;
    case Alignment::Center:
        // For the same box the centre x is (10 + 29) / 2 = 19, so the new left is 19 - 7 / 2 = 16.
        box.moveLeft(box.center().x() - text.width() / 2);
        box.setWidth(text.width());
        break;
    case Alignment::Left:
        box.setWidth(text.width());
        break;
    }
    box.setHeight(text.height());
    setGeometry(box);
}

void QtLabel::propertyChanged(PropertyId id) {
    switch (id) {
    case PropertyId::Visible:
        applyVisible();
        break;
    case PropertyId::Caption:
    case PropertyId::Left:
    case PropertyId::Top:
    case PropertyId::Width:
    case PropertyId::Height:
        // Caption changes also go through place, because an AutoSize label's size depends on its
        // text.
        place();
        update();
        break;
    default:
        update();
        break;
    }
}

void QtLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!control().spec().transparent)
        painter.fillRect(rect(), qtColour(control().BackColor));
    painter.setPen(qtColour(control().spec().foreColor));
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (control().spec().alignment == Alignment::Center)
        horizontal = Qt::AlignHCenter;
    else if (control().spec().alignment == Alignment::Right)
        horizontal = Qt::AlignRight;
    drawCaption(painter, rect(), QString::fromStdString(control().Caption.get()), font(), horizontal, false);
}

} // namespace bremora
