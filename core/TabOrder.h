// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace bremora {

class Control;
class Form;

// The keyboard reaches a window's buttons only, in the order of their
// TabIndex; buttons of equal TabIndex keep the layout's order.
std::vector<Control*> tabCycle(const Form& form);

// The button that takes the focus when its window opens: the first in the tab
// cycle that can be seen. Null when none can.
Control* firstTabStop(const Form& form);

// Where Tab goes from `from` (Shift+Tab: backwards), round the buttons that
// can be seen, wrapping at both ends. From a control outside the cycle, or
// null, Tab goes to the first and Shift+Tab to the last. Null when no button
// can be seen.
Control* nextTabStop(const Form& form, const Control* from, bool backwards);

} // namespace bremora
