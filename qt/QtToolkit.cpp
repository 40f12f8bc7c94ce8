// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtToolkit.h"

#include "Form.h"
#include "Layout.h"
#include "Pixels.h"
#include "QtAccessibility.h"
#include "QtFormWindow.h"
#include "QtPictures.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#endif
#include <QLocale>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace bremora {

NumberLocale systemNumberLocale() {
    const QLocale system = QLocale::system();
    return {system.decimalPoint().toStdString(), system.groupSeparator().toStdString()};
}

namespace {

// Before any window with a title bar has been shown, what its frame is taken
// to add: a little more than common desktops' title bars and borders, so that
// the largest step still fits once the real frame is known.
constexpr QSize FrameGuess(8, 40);

bool systemAsksHighContrast() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    return QGuiApplication::styleHints()->accessibility()->contrastPreference() ==
           Qt::ContrastPreference::HighContrast;
#else
    // Earlier Qt does not say.
    return false;
#endif
}

} // namespace

QtToolkit::QtToolkit() : locale_(systemNumberLocale()), highContrast_(systemAsksHighContrast()) {
    installAccessibility();
    reportSink_ = [](const QString& report) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Bremora"), report, QMessageBox::Ok);
        box.exec();
    };
}

QtToolkit::~QtToolkit() {
    for (QtFormWindow* window : windows_)
        delete window;
    windows_.clear();
    releasePixmaps();
}

QtFormWindow* QtToolkit::windowOf(const Form& form) const {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [&form](const QtFormWindow* window) { return &window->form() == &form; });
    return it == windows_.end() ? nullptr : *it;
}

void QtToolkit::formLoaded(Form& form) {
    windows_.push_back(new QtFormWindow(form, *this));
}

void QtToolkit::formUnloading(Form& form) {
    QtFormWindow* window = windowOf(form);
    if (!window)
        return;
    std::erase(windows_, window);
    window->stopTimers();
    window->hide();
    // Unloading happens outside the window's own events (after its modal loop,
    // or at the end of the program), so it can go at once.
    delete window;
}

void QtToolkit::show(Form& form) {
    QtFormWindow* window = windowOf(form);
    if (!window || ended_)
        return;
    window->centreOnScreen();
    window->show();
    window->focusFirst();
    // The keyboard goes to the window that opens, also where no window manager
    // gives it.
    window->activateWindow();
}

void QtToolkit::showModal(Form& form) {
    QtFormWindow* window = windowOf(form);
    if (!window || ended_)
        return;
    window->centreOnScreen();
    window->focusFirst();
    window->exec();
    // Closed: by its close box, or because the program is ending.
    form.Unload();
    // The keyboard goes back to the window that opened it, with its focus where it was.
    for (QtFormWindow* other : windows_)
        if (other->isVisible() && !ended_)
            other->activateWindow();
}

void QtToolkit::end() {
    if (ended_)
        return;
    ended_ = true;
    for (QtFormWindow* window : windows_) {
        window->stopTimers();
        window->hide();
    }
    QCoreApplication::exit(exitCode_);
}

int QtToolkit::mostPercent() const {
    QScreen* on = QGuiApplication::primaryScreen();
    for (QtFormWindow* window : windows_)
        if (window->isVisible() && window->screen()) {
            on = window->screen();
            break;
        }
    if (!on)
        return MagnifyMostPercent;
    const QRect area = on->availableGeometry();
    const ScreenSize available{static_cast<double>(area.width()), static_cast<double>(area.height())};
    const QSize titled = titledFrame_.value_or(FrameGuess);
    auto limitOf = [&](const FormLayout& layout) {
        const QSize frame = layout.border == BorderStyle::None ? QSize(0, 0) : titled;
        return largestFittingPercent(
            {layout.clientWidth / TwipsPerPixel, layout.clientHeight / TwipsPerPixel},
            {static_cast<double>(frame.width()), static_cast<double>(frame.height())}, available,
            MagnifyLeastPercent, MagnifyMostPercent);
    };
    int most = largest_ ? limitOf(*largest_) : MagnifyMostPercent;
    for (QtFormWindow* window : windows_)
        most = std::min(most, limitOf(window->form().layout()));
    return most;
}

void QtToolkit::magnify(Magnify step) {
    const int percent = magnifiedOnScreen(magnifyPercent_, step, mostPercent());
    if (percent == magnifyPercent_ || ended_)
        return;
    magnifyPercent_ = percent;
    for (QtFormWindow* window : windows_)
        window->rescale();
}

void QtToolkit::setHighContrast(bool on) {
    highContrast_ = on;
    for (QtFormWindow* window : windows_)
        window->update();
}

void QtToolkit::deliverClick(Control& control) {
    delivery_.click(control);
}

void QtToolkit::deliverTick(Control& timer) {
    delivery_.tick(timer);
}

void QtToolkit::stopClocks() {
    for (QtFormWindow* window : windows_)
        window->stopTimers();
}

void QtToolkit::showFatal(const std::string& report) {
    exitCode_ = 1;
    reportSink_(QString::fromStdString(report));
    end();
}

void QtToolkit::updateSpoken() {
    // Only windows whose controls changed read them again.
    for (QtFormWindow* window : windows_)
        window->updateSpoken();
}

} // namespace bremora
