// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"
#include "QtFormWindow.h"
#include "QtToolkit.h"

#include <QColor>
#include <QImage>

#include <functional>

class QWidget;

namespace bremora::qttest {

// The program's look in a test: Fusion style, the bundled font, the C locale.
void prepareApplication();

// The widget that shows a control of a loaded form.
QWidget* widgetOf(QtToolkit& toolkit, const Control& control);

// The window of a loaded form rendered to an image of its client area.
QImage grabWindow(QtToolkit& toolkit, const Form& form);

// Shows the form modally as the menu does, runs body inside the modal loop
// once the window is up, then closes the window with its close box.
void whileShownModally(QtToolkit& toolkit, Form& form, const std::function<void(QtFormWindow&)>& body);

// A pixel colour as "#rrggbb", for readable failure messages.
QString name(QRgb rgb);

bool near(QRgb actual, QColor expected, int tolerance = 6);

} // namespace bremora::qttest
