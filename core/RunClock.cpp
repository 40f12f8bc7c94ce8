// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunClock.h"

#include "EventDelivery.h"
#include "Form.h"

namespace bremora {

namespace {

// Adds ", jour N" when the form reports a run day: day 12 gives "Pause, jour 12", and before any
// day the word stands alone.
std::string withDay(const char* word, const Form& form) {
    const auto day = form.runDay();
    return day ? std::string(word) + ", jour " + std::to_string(*day) : std::string(word);
}

} // namespace

// The first Timer in the form's controls whose layout interval is positive. An unloaded form gives
// null, so every check below answers false and every action returns "".
Control* runClockOf(const Form& form) {
    if (!form.isLoaded())
        return nullptr;
    for (const auto& control : form.controls())
        if (control->kind() == ControlKind::Timer && control->layoutRow().interval > 0)
            return control.get();
    return nullptr;
}

bool isRunning(const Form& form) {
    const Control* clock = runClockOf(form);
    return clock && clock->Enabled;
}

bool isPaused(const Form& form) {
    const Control* clock = runClockOf(form);
    return clock && clock->isPaused();
}

// The trailing false is reached only by a value outside the enum.
bool canAct(const Form& form, RunAction action) {
    switch (action) {
    case RunAction::Pause:
        return isRunning(form);
    case RunAction::Resume:
    case RunAction::NextDay:
        return isPaused(form);
    case RunAction::CopyValues:
        return form.isLoaded() && !form.values().rows.empty();
    }
    return false;
}

std::string pauseRun(Form& form) {
    if (!canAct(form, RunAction::Pause))
        return {};
    // Not null here: canAct found the clock through runClockOf.
    runClockOf(form)->steerClock(false, true);
    return withDay("Pause", form);
}

std::string resumeRun(Form& form) {
    if (!canAct(form, RunAction::Resume))
        return {};
    runClockOf(form)->steerClock(true, false);
    return withDay("Reprise", form);
}

// A clock that is neither paused nor running goes to pauseRun, which then does nothing and returns
// "".
std::string togglePause(Form& form) {
    return isPaused(form) ? resumeRun(form) : pauseRun(form);
}

// Acts only while paused. A false result from the tick, or a window no longer loaded afterwards,
// leaves nothing to say.
std::string nextDay(Form& form, EventDelivery& delivery) {
    if (!canAct(form, RunAction::NextDay))
        return {};
    // The handler may end the program or close the window: nothing of the
    // window is read unless it is still there.
    if (!delivery.tick(*runClockOf(form)) || !form.isLoaded())
        return {};
    return form.dayNews();
}

// Only the sentence comes from here; the clipboard is left to the toolkit.
std::string copiedSentence(const Form& form) {
    if (!canAct(form, RunAction::CopyValues))
        return {};
    return form.values().copiedSentence();
}

} // namespace bremora
