// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtTestSupport.h"

#include "Form3.h"
#include "QtApplicationSetup.h"
#include "QtControlView.h"
#include "QtPaint.h"
#include "QtUnits.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace bremora::qttest {

// Uses the global qApp, so it relies on the QApplication that QTEST_MAIN creates before any test
// slot runs.
void prepareApplication() {
    prepareQtApplication(*qApp);
}

void QtFixture::sendReports(Reports where) {
    // The list is emptied first, so a test sees only the reports of this toolkit; with Fail, QFAIL
    // inside the sink records a failure at the first report.
    reports.clear();
    if (where == Reports::Keep)
        toolkit->setReportSink([this](const QString& report) { reports << report; });
    else
        toolkit->setReportSink([](const QString& report) { QFAIL(qPrintable(report)); });
}

bool QtFixture::startProgram() {
    // Each call replaces any program held before. menuWindow is looked up after Start, so it is
    // the window Start put on screen.
    application = std::make_unique<Application>(*toolkit);
    application->Start();
    menuWindow = toolkit->windowOf(application->menu());
    return QTest::qWaitForWindowExposed(menuWindow);
}

bool QtFixture::startWithTheMenuActive() {
    if (!startProgram())
        return false;
    QApplication::setActiveWindow(menuWindow);
    return QTest::qWaitForWindowActive(menuWindow);
}

bool QtFixture::showLoaded(Form& form) {
    form.Load();
    toolkit->show(form);
    return QTest::qWaitForWindowExposed(toolkit->windowOf(form));
}

// Order matters: menuWindow is cleared before the window it points to goes, and the program is
// dropped before the toolkit it was built on.
void QtFixture::tearDown() {
    menuWindow = nullptr;
    application.reset();
    toolkit.reset();
    reports.clear();
}

QWidget* widgetOf(QtToolkit& toolkit, const Control& control) {
    QtFormWindow* window = toolkit.windowOf(control.form());
    // Null when the form has no window or the window has no view for this control.
    if (!window)
        return nullptr;
    QtControlView* view = window->viewOf(control);
    return view ? view->widget() : nullptr;
}

QImage grabWindow(QtToolkit& toolkit, const Form& form) {
    QtFormWindow* window = toolkit.windowOf(form);
    // The image is empty when the form has no window. Converting to RGB32 gives the
    // qRed/qGreen/qBlue checks opaque 32-bit pixels.
    return window ? window->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

void whileShownModally(QtToolkit& toolkit, Form& form, const std::function<void(QtFormWindow&)>& body) {
    bool ran = false;
    // form.Show(Form::Modal) blocks in its own event loop, so the body is queued with a zero timer
    // that fires inside that loop once the window exists.
    QTimer::singleShot(0, [&] {
        QtFormWindow* window = toolkit.windowOf(form);
        if (window) {
            if (!QTest::qWaitForWindowExposed(window))
                qWarning("the modal window was not exposed");
            body(*window);
            ran = true;
            // The window is closed only if the body left it open under the same form, so that Show
            // can return.
            if (toolkit.windowOf(form) == window && window->isVisible())
                window->close();
        }
    });
    form.Show(Form::Modal);
    // ran stays false when the timer found no window; qFatal aborts the whole run, since the
    // body's checks never ran.
    if (!ran)
        qFatal("the modal window never came up");
}

QString name(QRgb rgb) {
    return QColor(rgb).name();
}

bool near(QRgb actual, QColor expected, int tolerance) {
    // Channels are compared one by one and alpha is ignored: with tolerance 6, #646464 is near
    // #6a6a6a but not near #6b6b6b.
    return std::abs(qRed(actual) - expected.red()) <= tolerance &&
           std::abs(qGreen(actual) - expected.green()) <= tolerance &&
           std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

} // namespace bremora::qttest
