// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "RuntimeError.h"

#include <stdexcept>

namespace bremora {

Form::Form(Toolkit& toolkit, const FormLayout& layout) : toolkit_(toolkit), layout_(layout) {}

Form::~Form() {
    if (loaded_)
        Unload();
}

void Form::Load() {
    if (loaded_)
        return;
    controls_.reserve(layout_.controls.size());
    int order = 0;
    for (const ControlSpec& layoutRow : layout_.controls) {
        Control* container = nullptr;
        if (!layoutRow.container.empty()) {
            auto it = singles_.find(layoutRow.container);
            // Frames come before their contents in every layout table.
            if (it == singles_.end() || it->second->kind() != ControlKind::Frame)
                throw std::logic_error(name() + ": no frame " + layoutRow.container + " before " +
                                       layoutRow.name);
            container = it->second;
        }
        auto control = std::make_unique<Control>(*this, layoutRow, container, order++);
        if (layoutRow.index) {
            auto [it, added] = arrays_.try_emplace(layoutRow.name, layoutRow.name);
            it->second.add(*control);
        } else if (!singles_.emplace(layoutRow.name, control.get()).second) {
            throw std::logic_error(name() + ": two controls named " + layoutRow.name);
        }
        controls_.push_back(std::move(control));
    }
    loaded_ = true;
    toolkit_.formLoaded(*this);
}

void Form::Unload() {
    if (!loaded_)
        return;
    // The toolkit stops the timers and drops its widgets while the controls still exist.
    toolkit_.formUnloading(*this);
    loaded_ = false;
    singles_.clear();
    arrays_.clear();
    controls_.clear();
}

void Form::Show(int style) {
    Load();
    if (style == Modal)
        toolkit_.showModal(*this);
    else
        toolkit_.show(*this);
}

Control& Form::control(std::string_view name) const {
    auto it = singles_.find(name);
    if (it == singles_.end())
        throw std::logic_error(this->name() + " has no loaded control " + std::string(name));
    return *it->second;
}

const ControlArray& Form::array(std::string_view name) const {
    auto it = arrays_.find(name);
    if (it == arrays_.end())
        throw std::logic_error(this->name() + " has no loaded control array " + std::string(name));
    return it->second;
}

bool Form::hasClickHandler(const Control& control) const {
    return control.index() ? arrayClickHandlers_.contains(control.name())
                           : clickHandlers_.contains(control.name());
}

void Form::Click(const Control& control) {
    if (control.index()) {
        auto it = arrayClickHandlers_.find(control.name());
        if (it == arrayClickHandlers_.end())
            return;
        std::int16_t index = *control.index();
        run(control.name() + "_Click", [&] { it->second(index); });
        return;
    }
    auto it = clickHandlers_.find(control.name());
    if (it != clickHandlers_.end())
        run(control.name() + "_Click", it->second);
}

void Form::Tick(const Control& timer) {
    auto it = timerHandlers_.find(timer.name());
    if (it != timerHandlers_.end())
        run(timer.name() + "_Timer", it->second);
}

void Form::run(const std::string& handlerName, const std::function<void()>& body) {
    try {
        body();
    } catch (RuntimeError& error) {
        // Only the innermost handler names the place: the menu's Click resumes
        // after a modal Show and must not rename an error from the document.
        if (error.where().empty())
            error.setWhere(name() + "." + handlerName);
        throw;
    }
}

void Form::propertyChanged(Control& control, PropertyId id) {
    if (loaded_)
        toolkit_.propertyChanged(control, id);
}

void Form::refreshControl(Control& control) {
    if (loaded_)
        toolkit_.refresh(control);
}

void Form::onClick(const std::string& control, std::function<void()> handler) {
    clickHandlers_[control] = std::move(handler);
}

void Form::onArrayClick(const std::string& array, std::function<void(std::int16_t)> handler) {
    arrayClickHandlers_[array] = std::move(handler);
}

void Form::onTimer(const std::string& timer, std::function<void()> handler) {
    timerHandlers_[timer] = std::move(handler);
}

Number Form::NumberFromText(const std::string& text) const {
    return bremora::NumberFromText(text, toolkit_.locale());
}

Number Form::LeadingNumber(const std::string& text) const {
    return bremora::LeadingNumber(text);
}

std::string Form::TextFromNumber(Number number) const {
    return bremora::TextFromNumber(number, toolkit_.locale());
}

std::int16_t Form::IndexFromText(const std::string& text) const {
    return bremora::IndexFromText(text, toolkit_.locale());
}

bool Form::CaptionEquals(const std::string& caption, std::string_view fixed) {
    return bremora::CaptionEquals(caption, fixed);
}

} // namespace bremora
