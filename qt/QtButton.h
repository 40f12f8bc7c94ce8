// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"
#include "QtControlView.h"

#include <QAbstractButton>

namespace bremora {

class WholePixelBox;

// A CommandButton: a raised 3-D face, painted in its BackColor when it has a painted face,
// its caption wrapped and centred both ways; a click or Enter/Space on the
// focused button runs the window's Click handler.
class QtButton : public QAbstractButton, public QtControlView {
  public:
    QtButton(Control& control, QtFormWindow& window, QWidget* parent);

    QWidget* widget() override { return this; }

  protected:
    void apply(PropertyId id) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void drawFocusMark(QPainter& painter, const WholePixelBox& box, Colour face) const;
};

} // namespace bremora
