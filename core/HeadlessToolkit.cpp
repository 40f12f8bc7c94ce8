// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HeadlessToolkit.h"

#include "Form.h"

#include <algorithm>

namespace bremora {

HeadlessToolkit::HeadlessToolkit(NumberLocale locale) : locale_(std::move(locale)) {}

void HeadlessToolkit::formLoaded(Form& form) {
    loaded_.push_back(&form);
    calls_.push_back("load " + form.name());
    auto& views = views_[&form];
    for (const auto& control : form.controls()) {
        views.push_back(std::make_unique<View>(*this, *control));
        control->attachView(views.back().get());
        // A layout may enable a timer; it then ticks from now.
        if (control->kind() == ControlKind::Timer && control->Enabled)
            schedule(*control);
    }
}

void HeadlessToolkit::formUnloading(Form& form) {
    for (auto it = timers_.begin(); it != timers_.end();)
        it = &it->first->form() == &form ? timers_.erase(it) : std::next(it);
    for (const auto& control : form.controls())
        control->attachView(nullptr);
    views_.erase(&form);
    std::erase(loaded_, &form);
    std::erase(shown_, &form);
    std::erase(modal_, &form);
    calls_.push_back("unload " + form.name());
}

void HeadlessToolkit::show(Form& form) {
    shown_.push_back(&form);
    calls_.push_back("show " + form.name());
}

void HeadlessToolkit::showModal(Form& form) {
    // Without a screen nothing can block: the window stays modal until close().
    shown_.push_back(&form);
    modal_.push_back(&form);
    calls_.push_back("modal " + form.name());
}

void HeadlessToolkit::schedule(Control& timer) {
    // Enabling a running timer does not restart it; an interval of 0 never ticks.
    if (!timers_.contains(&timer) && timer.layoutRow().interval > 0)
        timers_[&timer] = {now_ + timer.layoutRow().interval, sequence_++};
}

void HeadlessToolkit::View::changed(PropertyId id) {
    if (id != PropertyId::Enabled || control_.kind() != ControlKind::Timer)
        return;
    if (control_.Enabled)
        toolkit_.schedule(control_);
    else
        toolkit_.timers_.erase(&control_);
}

void HeadlessToolkit::View::refresh() {
    toolkit_.calls_.push_back("refresh " + control_.form().name() + "." + control_.displayName());
    toolkit_.refreshed(control_);
}

void HeadlessToolkit::end() {
    if (ended_)
        return;
    ended_ = true;
    calls_.push_back("end");
    // Copy: unloading edits the list.
    for (Form* form : std::vector<Form*>(loaded_))
        form->Unload();
}

bool HeadlessToolkit::isShown(const Form& form) const {
    return std::find(shown_.begin(), shown_.end(), &form) != shown_.end();
}

bool HeadlessToolkit::takesInput(const Form& form) const {
    if (ended_ || !form.isLoaded() || !isShown(form))
        return false;
    return modal_.empty() || modal_.back() == &form;
}

bool HeadlessToolkit::click(Form& form, std::string_view name, std::optional<std::int16_t> index) {
    if (!takesInput(form))
        return false;
    Control& control = index ? form.array(name).Item(*index) : form.control(name);
    // Only a button takes a click; what the pupil can see is the delivery's rule.
    if (control.kind() != ControlKind::CommandButton)
        return false;
    return delivery_.click(control);
}

void HeadlessToolkit::close(Form& form) {
    delivery_.run([&form] { form.Unload(); });
}

void HeadlessToolkit::stopClocks() {
    timers_.clear();
}

void HeadlessToolkit::showFatal(const std::string& report) {
    ended_ = true;
    calls_.push_back("fatal");
    calls_.push_back("end");
    // The caller is this toolkit's screen: it gets the report instead of a
    // message box.
    throw FatalReport(report);
}

void HeadlessToolkit::advance(std::int64_t milliseconds) {
    const std::int64_t target = now_ + milliseconds;
    while (!ended_) {
        auto next = std::min_element(timers_.begin(), timers_.end(), [](const auto& a, const auto& b) {
            return a.second.due != b.second.due ? a.second.due < b.second.due
                                                : a.second.sequence < b.second.sequence;
        });
        if (next == timers_.end() || next->second.due > target)
            break;
        Control& timer = *next->first;
        now_ = next->second.due;
        // The next tick is scheduled against the clock, not against the end of
        // this one, and at most one is ever pending.
        next->second.due += timer.layoutRow().interval;
        delivery_.tick(timer);
    }
    now_ = std::max(now_, target);
}

} // namespace bremora
