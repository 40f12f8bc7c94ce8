// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpokenUpdates.h"

#include "Form.h"

#include <exception>

namespace bremora {

namespace {

// A reading that throws gives no reply, so the press goes unanswered while the rest of the update
// still runs.
std::string replyTo(const Control& pressed) {
    try {
        return spokenOf(pressed).reply;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

SpokenUpdates::Update SpokenUpdates::update(const Form& form) {
    Update update;
    const auto& controls = form.controls();
    // first_ is cleared at once, so only the very first call reports every control and stays
    // silent; later calls report differences only.
    const bool first = first_;
    first_ = false;
    told_.resize(controls.size());
    // A press counts only if the click count moved since the last read: 3 then 4 answers
    // lastClicked once, and two clicks between reads answer only the last.
    const Control* pressed = form.clickCount() != clicksSeen_ ? form.lastClicked() : nullptr;
    clicksSeen_ = form.clickCount();
    if (!first && pressed)
        update.announcement = replyTo(*pressed);
    for (const auto& owned : controls) {
        const Control& control = *owned;
        if (control.kind() == ControlKind::Timer)
            continue;
        Spoken now;
        try {
            now = spokenOf(control);
        } catch (const std::exception&) {
            continue;
        }
        Spoken& before = told_[static_cast<std::size_t>(control.order())];
        if (!first && now == before)
            continue;
        // Only a sentence unlike the one told before is news, so an outcome that stays on screen
        // across ticks is said once.
        const bool newSentence = !now.announcement.empty() && now.announcement != before.announcement;
        if (!first && newSentence) {
            if (!update.announcement.empty())
                update.announcement += ' ';
            update.announcement += now.announcement;
        }
        update.changes.push_back({&control, now});
        // Only a control read without error gets here, so one that threw keeps its old entry and
        // is compared against it next time.
        before = std::move(now);
    }
    return update;
}

} // namespace bremora
