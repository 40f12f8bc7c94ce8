// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Application.h"
#include "Form.h"
#include "QtFormWindow.h"
#include "QtToolkit.h"

#include <QColor>
#include <QImage>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace bremora::qttest {

// The program's own set-up (prepareQtApplication) on the test's application.
void prepareApplication();

// What every Qt test class starts from: a fresh toolkit for each test, the
// whole program or one window on screen, and everything dropped after it in
// the right order (the program, then the toolkit).
class QtFixture {
  protected:
    // Where a fatal report goes: it fails the test, or it is kept in reports.
    enum class Reports { Fail, Keep };

    template <class T = QtToolkit> T& newToolkit(Reports where = Reports::Fail) {
        auto made = std::make_unique<T>();
        T& toolkitMade = *made;
        toolkit = std::move(made);
        sendReports(where);
        return toolkitMade;
    }
    // The menu on screen, as at start-up; menuWindow is it.
    bool startProgram();
    // The program as a pupil finds it: the menu on screen and the active
    // window, its first button with the keyboard.
    bool startWithTheMenuActive();
    // One window loaded and shown without the menu, not modal.
    bool showLoaded(Form& form);
    // Drops the program and the toolkit; a test's own forms must go first.
    void tearDown();

    std::unique_ptr<QtToolkit> toolkit;
    std::unique_ptr<Application> application;
    QtFormWindow* menuWindow = nullptr;
    QStringList reports;

  private:
    void sendReports(Reports where);
};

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
