// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebWindow.h"

#include "Css.h"
#include "Dom.h"
#include "Form.h"
#include "Pixels.h"
#include "Stacking.h"
#include "TabOrder.h"
#include "WebButton.h"
#include "WebFrame.h"
#include "WebImage.h"
#include "WebLabel.h"
#include "WebShape.h"
#include "WebTimer.h"
#include "WebToolkit.h"

namespace bremora {

namespace {

// What the page makes of each role a screen reader is told.
dom::Role pageRole(SpokenRole role) {
    // Maps each spoken role to the role set on the page element; a role with no case of its own
    // falls through to Hidden below.
    switch (role) {
    case SpokenRole::Button:
        return dom::Role::Button;
    case SpokenRole::Text:
        return dom::Role::Text;
    case SpokenRole::Picture:
        return dom::Role::Picture;
    case SpokenRole::Chart:
        return dom::Role::Chart;
    case SpokenRole::Group:
        return dom::Role::Group;
    case SpokenRole::None:
        break;
    }
    return dom::Role::Hidden;
}

} // namespace

WebWindow::WebWindow(Form& form, WebToolkit& toolkit, int id) : form_(form), toolkit_(toolkit), id_(id) {
    const FormLayout& layout = form.layout();
    const double scale = toolkit.scale();
    dom::openWindow(id_, layout.name, spokenTitle(form), layout.mainWindow,
                    pixelsFromTwips(layout.clientWidth, scale), pixelsFromTwips(layout.clientHeight, scale),
                    cssColour(layout.backColor), layout.icon);

    // Both vectors are sized to the whole control list and indexed by each control's order, so
    // every order must lie in 0 to count minus one.
    const auto& controls = form.controls();
    views_.resize(controls.size());
    timers_.resize(controls.size());
    const int count = static_cast<int>(controls.size());
    for (const auto& owned : controls) {
        Control& control = *owned;
        const auto order = static_cast<std::size_t>(control.order());
        // Every control, timers included, gets a fresh id from the toolkit and is enrolled under
        // it before its view is built.
        const int viewId = toolkit.newId();
        toolkit.enrolView(viewId, control);
        // A timer gets no page element and no parent or stacking level: it is stored in timers_,
        // attached, set following, and the loop moves on.
        if (control.kind() == ControlKind::Timer) {
            timers_[order] = std::make_unique<WebTimer>(control, viewId);
            control.attachView(timers_[order].get());
            timers_[order]->follow();
            continue;
        }
        std::unique_ptr<WebView> view;
        switch (control.kind()) {
        case ControlKind::CommandButton:
            view = std::make_unique<WebButton>(control, *this, viewId);
            break;
        case ControlKind::Label:
            view = std::make_unique<WebLabel>(control, *this, viewId);
            break;
        case ControlKind::Image:
            view = std::make_unique<WebImage>(control, *this, viewId);
            break;
        case ControlKind::Frame:
            view = std::make_unique<WebFrame>(control, *this, viewId);
            break;
        default:
            view = std::make_unique<WebShape>(control, *this, viewId);
            break;
        }
        // The stacking level comes from the kind, the order and the control count.
        const int z = stackingLevel(control.kind(), control.order(), count);
        int parent = 0;
        // The container's view is looked up by its order, so a frame must come before the controls
        // it holds in the list; without a container the parent is 0.
        if (const Control* frame = control.container())
            parent = views_[static_cast<std::size_t>(frame->order())]->id();
        view->createElement(parent, z);
        control.attachView(view.get());
        views_[order] = std::move(view);
    }
    // Each chart that is a reading stop is marked on its element, which is found by the chart's
    // order.
    for (const Control* chart : readingStops(form))
        dom::setReadingStop(views_[static_cast<std::size_t>(chart->order())]->id());
    // spokenStale_ starts true, so this first call always sends the spoken roles and names.
    updateSpoken();
}

WebWindow::~WebWindow() {
    // The controls outlive this window by a moment: they must not call into
    // views that are going with it.
    stopTimers();
    // Every control is detached, not only those with views, because timers were attached as well.
    for (const auto& control : form_.controls())
        control->attachView(nullptr);
}

double WebWindow::scale() const {
    return toolkit_.scale();
}

void WebWindow::rescale() {
    const FormLayout& layout = form_.layout();
    dom::setWindowSize(id_, pixelsFromTwips(layout.clientWidth, scale()),
                       pixelsFromTwips(layout.clientHeight, scale()));
    // Timer slots are null in views_ and are skipped.
    for (const auto& view : views_)
        if (view)
            view->rescale();
}

void WebWindow::stopTimers() {
    for (const auto& timer : timers_)
        if (timer)
            timer->stop();
}

void WebWindow::focusFirst() {
    const Control* first = firstTabStop(form_);
    if (!first)
        return;
    // The first tab stop's slot may be null if that control is a timer, and then nothing is
    // focused.
    if (const auto& view = views_[static_cast<std::size_t>(first->order())])
        dom::focusFirst(id_, view->id());
}

void WebWindow::announceOpening() {
    std::string said = spokenTitle(form_) + ".";
    if (const Control* first = firstTabStop(form_))
        said += " " + spokenOf(*first).name;
    dom::announce(said);
}

void WebWindow::readPoint(const Control& chart, PointKey key) {
    const Spoken spoken = spokenOf(chart);
    // A chart read for the first time starts at -1, which steppedPoint takes together with the key
    // and the number of points to give the new index.
    auto [at, fresh] = pointAt_.try_emplace(&chart, -1);
    at->second = steppedPoint(at->second, key, static_cast<int>(spoken.points.size()));
    dom::announce(pointWords(spoken, at->second));
}

void WebWindow::updateSpoken() {
    if (!spokenStale_)
        return;
    // The flag is cleared before the update, so another call does nothing until markSpokenStale is
    // called again.
    spokenStale_ = false;
    const SpokenUpdates::Update update = spoken_.update(form_);
    for (const SpokenUpdates::Change& change : update.changes) {
        const auto& view = views_[static_cast<std::size_t>(change.control->order())];
        // Changes reported for timers are skipped, since they have no element.
        if (view)
            dom::setSpoken(view->id(), pageRole(change.spoken.role), change.spoken.name,
                           change.spoken.description);
    }
    // An empty announcement is not sent.
    if (!update.announcement.empty())
        dom::announce(update.announcement);
}

} // namespace bremora
