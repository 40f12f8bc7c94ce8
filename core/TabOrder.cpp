// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TabOrder.h"

#include "Form.h"

#include <algorithm>

namespace bremora {

// Buttons are gathered in controls() order, which the stable sort below keeps among equal tabIndex
// values.
std::vector<Control*> tabCycle(const Form& form) {
    std::vector<Control*> buttons;
    for (const auto& owned : form.controls())
        if (owned->kind() == ControlKind::CommandButton)
            buttons.push_back(owned.get());
    std::stable_sort(buttons.begin(), buttons.end(), [](const Control* a, const Control* b) {
        return a->layoutRow().tabIndex < b->layoutRow().tabIndex;
    });
    return buttons;
}

// Hidden buttons are passed over, so the focus lands on the lowest tabIndex among the buttons that
// can be seen.
Control* firstTabStop(const Form& form) {
    for (Control* button : tabCycle(form))
        if (button->isSeen())
            return button;
    return nullptr;
}

Control* nextTabStop(const Form& form, const Control* from, bool backwards) {
    std::vector<Control*> seen = tabCycle(form);
    // Hidden buttons leave the cycle before `from` is looked up, so Tab from a button just hidden
    // restarts at the first or last seen one.
    std::erase_if(seen, [](const Control* button) { return !button->isSeen(); });
    if (seen.empty())
        return nullptr;
    const auto here = std::find(seen.begin(), seen.end(), from);
    if (here == seen.end())
        return backwards ? seen.back() : seen.front();
    const auto at = static_cast<std::size_t>(here - seen.begin());
    const std::size_t count = seen.size();
    // count is added before stepping back so the unsigned index never goes below zero: at 0 of 3,
    // backwards gives (0 + 2) % 3 = 2, the last.
    return seen[backwards ? (at + count - 1) % count : (at + 1) % count];
}

} // namespace bremora
