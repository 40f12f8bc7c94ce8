/*
 * Qt widget for a Shape control that ignores the mouse and paints, as the spec asks, a fill in the
 * control's BackColor and an outline in the border colour, each of them optional.
 */
#include "QtShape.h"

#include "Control.h"
#include "QtGeometry.h"

#include <QPainter>

namespace bremora {

QtShape::QtShape(Control& control, QtToolkit& toolkit, QWidget* parent)
    : QWidget(parent), QtControlView(control, toolkit) {
    setObjectName(QString::fromStdString(control.displayName()));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    applyGeometry();
    applyVisible();
}

void QtShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ControlSpec& spec = control().spec();
    if (spec.shapeFilled)
        painter.fillRect(rect(), qtColour(control().BackColor));
    if (spec.borderShown)
        outline(painter, rect(), qtColour(spec.borderColor));
}

} // namespace bremora
