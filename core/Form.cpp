// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "RuntimeError.h"

#include <stdexcept>

namespace bremora {

Form::Form(Toolkit& toolkit, const FormLayout& layout, std::span<const Reading> readings)
    : toolkit_(toolkit), layout_(layout), readings_(readings) {}

// Unloading here lets the toolkit hear formUnloading and drop its widgets before the controls are
// destroyed with the form.
Form::~Form() {
    if (loaded_)
        Unload();
}

void Form::Load() {
    if (loaded_)
        return;
    // One control is built per layout row, so this one reservation covers the whole loop.
    controls_.reserve(layout_.controls.size());
    // Each control gets its row's position in the layout, counted from 0: the third row's control
    // gets order 2.
    int order = 0;
    for (const LayoutRow& layoutRow : layout_.controls) {
        Control* container = nullptr;
        if (!layoutRow.container.empty()) {
            // A container is looked up only among the single controls built so far, so it must be
            // a single Frame on an earlier row, never an array element.
            auto it = singles_.find(layoutRow.container);
            // Frames come before their contents in every layout table.
            if (it == singles_.end() || it->second->kind() != ControlKind::Frame)
                throw std::logic_error(name() + ": no frame " + layoutRow.container + " before " +
                                       layoutRow.name);
            container = it->second;
        }
        auto control = std::make_unique<Control>(*this, layoutRow, container, order++);
        // A row with an index joins the array of its name, which try_emplace creates, named after
        // that row, when its first element arrives.
        if (layoutRow.index) {
            auto [it, added] = arrays_.try_emplace(layoutRow.name, layoutRow.name);
            it->second.add(*control);
        } else if (!singles_.emplace(layoutRow.name, control.get()).second) {
            throw std::logic_error(name() + ": two controls named " + layoutRow.name);
        }
        controls_.push_back(std::move(control));
    }
    // If any handler fails to bind, every control built here is discarded and loaded_ stays false,
    // so the next Load rebuilds from the layout.
    try {
        bindHandlers();
    } catch (...) {
        singles_.clear();
        arrays_.clear();
        controls_.clear();
        throw;
    }
    // loaded_ is set before the toolkit is told, so the toolkit already sees isLoaded() true.
    loaded_ = true;
    toolkit_.formLoaded(*this);
}

void Form::bindHandlers() {
    using Event = EventHandler::Event;
    // fail always throws, e.g. "Form2: handler cmdGO_Click names no control of the layout".
    const auto fail = [this](const EventHandler& handler, const char* what) {
        throw std::logic_error(name() + ": handler " + handler.control +
                               (handler.event == Event::Click ? "_Click" : "_Timer") + " " + what);
    };
    for (const EventHandler& handler : handlers_) {
        // A click handler fits only a CommandButton, a timer handler only a Timer.
        const ControlKind kind =
            handler.event == Event::Click ? ControlKind::CommandButton : ControlKind::Timer;
        std::vector<Control*> targets;
        // An entry whose array function is set binds to every element of the array of that name.
        if (handler.array) {
            auto it = arrays_.find(handler.control);
            if (it == arrays_.end())
                fail(handler, "names no control array of the layout");
            for (const auto& [index, element] : it->second.elements())
                targets.push_back(element);
        } else {
            auto it = singles_.find(handler.control);
            if (it == singles_.end())
                fail(handler, "names no control of the layout");
            targets.push_back(it->second);
        }
        for (Control* target : targets) {
            if (target->kind() != kind)
                fail(handler, "is for an event its control does not have");
            // A control already bound means two entries cover it, e.g. two onClick calls for the
            // same name.
            if (target->handler_)
                fail(handler, "is given twice");
            target->handler_ = &handler;
        }
    }
}

void Form::Unload() {
    if (!loaded_)
        return;
    // The toolkit stops the timers and drops its widgets while the controls still exist.
    toolkit_.formUnloading(*this);
    loaded_ = false;
    // The last clicked control is about to be destroyed, so no dangling pointer is kept; clicks_
    // is not reset and keeps counting across loads.
    lastClicked_ = nullptr;
    singles_.clear();
    arrays_.clear();
    controls_.clear();
}

void Form::Show(ShowStyle style) {
    // Load does nothing for a window already loaded, so showing it again keeps its controls and
    // their state.
    Load();
    if (style == ShowStyle::Modal)
        toolkit_.showModal(*this);
    else
        toolkit_.show(*this);
}

Control& Form::control(std::string_view name) const {
    // The std::less<> comparator lets the string_view be looked up without building a std::string.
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

void Form::Click(const Control& control) {
    // The click is counted and remembered even when no handler is bound to the control.
    ++clicks_;
    lastClicked_ = &control;
    run(control, "_Click");
}

void Form::Tick(const Control& timer) {
    run(timer, "_Timer");
}

void Form::run(const Control& control, const char* event) {
    // A control without a bound handler ignores the event.
    const EventHandler* handler = control.handler_;
    if (!handler)
        return;
    // Only the table entry is used once the handler runs: ending the program
    // inside a handler unloads the window, and its controls with it.
    try {
        // An array handler receives the clicked element's index; a single handler takes no
        // argument.
        if (handler->array)
            handler->array(*control.index());
        else
            handler->single();
    } catch (RuntimeError& error) {
        // Only the innermost handler names the place: the menu's Click resumes
        // after a modal Show and must not rename an error from the document.
        if (error.where().empty())
            error.setWhere(name() + "." + handler->control + event);
        throw;
    }
}

// Entries are only appended here; a wrong name or event is found when bindHandlers runs at the
// first Load.
void Form::onClick(std::string control, std::function<void()> handler) {
    handlers_.push_back({std::move(control), EventHandler::Event::Click, std::move(handler), {}});
}

void Form::onArrayClick(std::string array, std::function<void(std::int16_t)> handler) {
    handlers_.push_back({std::move(array), EventHandler::Event::Click, {}, std::move(handler)});
}

void Form::onTimer(std::string timer, std::function<void()> handler) {
    handlers_.push_back({std::move(timer), EventHandler::Event::Timer, std::move(handler), {}});
}

// These pass on the toolkit's current locale, except LeadingNumber, which reads "." whatever the
// locale.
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
