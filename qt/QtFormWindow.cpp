// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtFormWindow.h"

#include "Form.h"
#include "QtAccessibility.h"
#include "QtButton.h"
#include "QtFrame.h"
#include "QtImage.h"
#include "QtKeyPress.h"
#include "QtLabel.h"
#include "QtPaint.h"
#include "QtPictures.h"
#include "QtShape.h"
#include "QtTimer.h"
#include "QtToolkit.h"
#include "QtUnits.h"
#include "ReadingStops.h"
#include "Scale.h"
#include "Stacking.h"
#include "TabOrder.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <map>
#include <vector>

namespace bremora {

QtFormWindow::QtFormWindow(Form& form, QtToolkit& toolkit)
    : QDialog(nullptr), form_(form), toolkit_(toolkit) {
    const FormLayout& layout = form.layout();
    setObjectName(QString::fromStdString(layout.name));
    // The menu's caption is never seen; the system lists it by the program's name.
    setWindowTitle(QString::fromStdString(spokenTitle(form)));
    if (layout.border == BorderStyle::None)
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    else
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(pixels(layout.clientWidth, magnification()), pixels(layout.clientHeight, magnification()));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qtColour(layout.backColor));
    setPalette(palette);
    setAutoFillBackground(true);
    if (!layout.icon.empty())
        setWindowIcon(iconOf(pictureNamed(layout.icon)));
    buildViews();
    stack();
    orderTabs();
    accessibility_ = std::make_unique<QtWindowAccessibility>(*this);
}

void QtFormWindow::keyPressEvent(QKeyEvent* event) {
    // In any window, for all of them; keys that a control left unused end here.
    const NativeKeyCodes codes = nativeKeyCodesOf(qPrintable(QGuiApplication::platformName()));
    if (readPointKey(*event)) {
        event->accept();
        return;
    }
    const KeyPress press = keyPressOf(*event, codes);
    if (const std::optional<Magnify> step = magnifyKeyAction(press)) {
        event->accept();
        toolkit_.magnify(*step);
        return;
    }
    QDialog::keyPressEvent(event);
}

double QtFormWindow::magnification() const {
    return toolkit_.magnification();
}

void QtFormWindow::rescale() {
    const FormLayout& layout = form_.layout();
    setFixedSize(pixels(layout.clientWidth, magnification()), pixels(layout.clientHeight, magnification()));
    for (QtControlView* view : views_)
        view->rescale();
    if (isVisible())
        centreOnScreen();
}

QtFormWindow::~QtFormWindow() {
    // The controls outlive this window by a moment: they must not call into
    // views that are going with it.
    for (const auto& control : form_.controls())
        control->attachView(nullptr);
}

bool QtFormWindow::isMainWindow() const {
    return form_.layout().mainWindow;
}

QtControlView* QtFormWindow::viewOf(const Control& control) const {
    const auto order = static_cast<std::size_t>(control.order());
    if (&control.form() != &form_ || order >= views_.size())
        return nullptr;
    return views_[order];
}

void QtFormWindow::buildViews() {
    views_.reserve(form_.controls().size());
    for (const auto& owned : form_.controls()) {
        Control& control = *owned;
        QWidget* parent = this;
        if (Control* frame = control.container())
            parent = viewOf(*frame)->widget();
        QtControlView* view = nullptr;
        switch (control.kind()) {
        case ControlKind::CommandButton:
            view = new QtButton(control, *this, parent);
            break;
        case ControlKind::Label:
            view = new QtLabel(control, *this, parent);
            break;
        case ControlKind::Image:
            view = new QtImage(control, *this, parent);
            break;
        case ControlKind::Frame:
            view = new QtFrame(control, *this, parent);
            break;
        case ControlKind::Shape:
            view = new QtShape(control, *this, parent);
            break;
        case ControlKind::Timer:
            view = new QtTimer(control, *this, this);
            break;
        }
        views_.push_back(view);
        control.attachView(view);
    }
}

void QtFormWindow::updateSpoken() {
    if (!spokenStale_)
        return;
    spokenStale_ = false;
    accessibility_->update();
}

void QtFormWindow::stack() {
    // Per container, from the back of the pile to its front: each raise() puts
    // a widget on top of those raised before it.
    const int rows = static_cast<int>(form_.controls().size());
    auto level = [rows](const Control* c) { return stackingLevel(c->kind(), c->order(), rows); };
    std::map<QWidget*, std::vector<const Control*>> byContainer;
    for (const auto& owned : form_.controls())
        if (QtControlView* view = viewOf(*owned); view && view->widget())
            byContainer[view->widget()->parentWidget()].push_back(owned.get());
    for (auto& [container, controls] : byContainer) {
        std::sort(controls.begin(), controls.end(),
                  [&level](const Control* a, const Control* b) { return level(a) < level(b); });
        for (const Control* control : controls)
            viewOf(*control)->widget()->raise();
    }
}

void QtFormWindow::orderTabs() {
    std::vector<QWidget*> stops;
    for (const Control* control : tabCycle(form_))
        stops.push_back(viewOf(*control)->widget());
    // A chart comes after the buttons, which keep their order among themselves.
    for (const Control* control : readingStops(form_)) {
        QWidget* chart = viewOf(*control)->widget();
        chart->setFocusPolicy(Qt::TabFocus);
        stops.push_back(chart);
    }
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

bool QtFormWindow::readPointKey(const QKeyEvent& event) {
    if (event.modifiers() & ~Qt::KeypadModifier)
        return false;
    std::optional<PointKey> key;
    switch (event.key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        key = PointKey::Next;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        key = PointKey::Previous;
        break;
    case Qt::Key_Home:
        key = PointKey::First;
        break;
    case Qt::Key_End:
        key = PointKey::Last;
        break;
    default:
        return false;
    }
    for (const auto& owned : form_.controls()) {
        QtControlView* view = viewOf(*owned);
        if (view && view->widget() && view->widget()->hasFocus() && spokenRole(*owned) == SpokenRole::Chart) {
            accessibility_->readPoint(*owned, *key);
            return true;
        }
    }
    return false;
}

void QtFormWindow::focusFirst() {
    if (const Control* first = firstTabStop(form_))
        viewOf(*first)->widget()->setFocus(Qt::OtherFocusReason);
}

void QtFormWindow::stopTimers() {
    for (QtControlView* view : views_)
        view->stop();
}

void QtFormWindow::centreOnScreen() {
    QScreen* on = isVisible() ? screen() : nullptr;
    if (!on)
        on = QGuiApplication::primaryScreen();
    if (!on)
        return;
    const QRect area = on->availableGeometry();
    const QSize frame = frameExtra();
    centredWithFrame_ = frame;
    QRect box(QPoint(0, 0), size() + frame);
    box.moveCenter(area.center());
    // Larger than the screen: its title bar and close box stay on it.
    box.moveLeft(std::max(box.left(), area.left()));
    box.moveTop(std::max(box.top(), area.top()));
    move(box.topLeft());
}

QSize QtFormWindow::frameExtra() const {
    if (form_.layout().border == BorderStyle::None)
        return QSize(0, 0);
    const QSize drawn = frameGeometry().size() - geometry().size();
    if (isVisible() || !drawn.isNull())
        return drawn;
    return toolkit_.titledFrame();
}

void QtFormWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreInItsFrame();
}

void QtFormWindow::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    centreInItsFrame();
}

void QtFormWindow::centreInItsFrame() {
    if (!isVisible() || form_.layout().border == BorderStyle::None)
        return;
    // The window system has framed the window just shown: placed without that
    // frame, or with another, it is centred again, now as a magnify step would.
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull())
        return;
    toolkit_.frameSeen(frame);
    if (frame != centredWithFrame_)
        centreOnScreen();
}

void QtFormWindow::closeEvent(QCloseEvent* event) {
    if (isMainWindow()) {
        // Closed by the window system: the program ends, as no other window is open then.
        event->accept();
        toolkit_.end();
        return;
    }
    QDialog::closeEvent(event);
}

void QtFormWindow::done(int result) {
    // The close box and Esc both end here: no tick may reach a closing window.
    stopTimers();
    QDialog::done(result);
}

void QtFormWindow::reject() {
    // Esc closes a document like its close box; the menu has no such way out.
    if (!isMainWindow())
        QDialog::reject();
}

} // namespace bremora
