#pragma once

#include "QtControlView.h"

#include <QWidget>

namespace bremora {

// An Image: its picture at natural size from its top-left corner, never
// stretched; transparent pixels let the container show through.
class QtImage : public QWidget, public QtControlView {
  public:
    QtImage(Control& control, QtToolkit& toolkit, QWidget* parent);

    QWidget* widget() override { return this; }
    void propertyChanged(PropertyId id) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace bremora
