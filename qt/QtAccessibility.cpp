// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtAccessibility.h"

#include "Control.h"
#include "Form.h"
#include "QtControlView.h"
#include "QtFormWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace bremora {

namespace {

// Shows nothing and takes no input; assistive technology hears its name each
// time it is shown again, which is how a sentence is announced. Hidden until
// the first sentence: an empty one would be read as a bare "notification"
// when the window opens.
class Announcer : public QWidget {
  public:
    explicit Announcer(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("annonce"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

QAccessible::Role qtRole(SpokenRole role) {
    switch (role) {
    case SpokenRole::Button:
        return QAccessible::Button;
    case SpokenRole::Text:
        return QAccessible::StaticText;
    case SpokenRole::Picture:
        return QAccessible::Graphic;
    case SpokenRole::Chart:
        return QAccessible::Chart;
    case SpokenRole::Group:
        return QAccessible::Grouping;
    case SpokenRole::None:
        break;
    }
    return QAccessible::NoRole;
}

// The children a window or a frame presents: the views of the controls it holds
// in layout order, which is reading order, leaving out those read with another
// control; then the window's announcer.
QList<QWidget*> presentedChildren(QWidget* container) {
    QList<QWidget*> children;
    // Null while the window is being destroyed: it has no children to offer then.
    auto* window = dynamic_cast<QtFormWindow*>(container->window());
    if (!window)
        return children;
    for (const auto& owned : window->form().controls()) {
        QtControlView* view = window->viewOf(*owned);
        QWidget* widget = view ? view->widget() : nullptr;
        if (widget && widget->parentWidget() == container && spokenRole(*owned) != SpokenRole::None)
            children.append(widget);
    }
    for (QObject* child : container->children())
        if (auto* announcer = dynamic_cast<Announcer*>(child); announcer && !announcer->isHidden())
            children.append(announcer);
    return children;
}

class ContainerAccessible : public QAccessibleWidget {
  public:
    ContainerAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(presentedChildren(widget()).size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = presentedChildren(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(presentedChildren(widget()).indexOf(static_cast<QWidget*>(child->object())));
    }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* window = dynamic_cast<QtFormWindow*>(widget)) {
        const bool main = window->form().layout().mainWindow;
        return new ContainerAccessible(widget, main ? QAccessible::Window : QAccessible::Dialog);
    }
    if (dynamic_cast<Announcer*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    auto* view = dynamic_cast<QtControlView*>(widget);
    if (!view)
        return nullptr;
    switch (const SpokenRole role = spokenRole(view->control())) {
    case SpokenRole::Button:
        // Qt's own: the press action, the focus and the name we give the widget.
        return nullptr;
    case SpokenRole::Group:
        return new ContainerAccessible(widget, QAccessible::Grouping);
    default:
        return new QAccessibleWidget(widget, qtRole(role));
    }
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(interfaceFor);
}

QtWindowAccessibility::QtWindowAccessibility(QtFormWindow& window)
    : window_(window), announcer_(new Announcer(&window)) {
    window_.setAccessibleName(QString::fromStdString(spokenTitle(window_.form())));
    update();
}

void QtWindowAccessibility::readPoint(const Control& chart, PointKey key) {
    const Spoken spoken = spokenOf(chart);
    auto [at, fresh] = pointAt_.try_emplace(&chart, -1);
    at->second = steppedPoint(at->second, key, static_cast<int>(spoken.points.size()));
    announce(QString::fromStdString(pointWords(spoken, at->second)));
}

void QtWindowAccessibility::update() {
    const SpokenUpdates::Update update = spoken_.update(window_.form());
    for (const SpokenUpdates::Change& change : update.changes) {
        QtControlView* view = window_.viewOf(*change.control);
        QWidget* widget = view ? view->widget() : nullptr;
        if (!widget)
            continue;
        // Set only when it differs: each setting is an event to assistive technology.
        const QString name = QString::fromStdString(change.spoken.name);
        if (widget->accessibleName() != name)
            widget->setAccessibleName(name);
        const QString description = QString::fromStdString(change.spoken.description);
        if (widget->accessibleDescription() != description)
            widget->setAccessibleDescription(description);
    }
    if (!update.announcement.empty())
        announce(QString::fromStdString(update.announcement));
}

QString QtWindowAccessibility::lastAnnouncement() const {
    return announcer_->accessibleName();
}

void QtWindowAccessibility::announce(const QString& sentence) {
    ++announcements_;
    announcer_->setAccessibleName(sentence);
    // AT-SPI has no announcement of its own before Qt 6.8: a notification that
    // shows again is read out by screen readers. Other platforms take the alert.
    // The first time, showing it is that event.
    if (announcer_->isHidden()) {
        announcer_->show();
    } else {
        QAccessibleEvent shown(announcer_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    QAccessibleEvent alert(announcer_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace bremora
