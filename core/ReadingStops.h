// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SpokenText.h"

#include <string>
#include <vector>

namespace bremora {

class Control;
class Form;

// A chart is read by the keyboard one value at a time: after a window's
// buttons, Tab reaches each chart that can be seen, and on it the arrow keys
// go from day to day. The buttons keep their own order before it, and what
// the window shows does not change.
enum class PointKey { Next, Previous, First, Last };

// The charts the keyboard reaches after the buttons, in layout order.
std::vector<Control*> readingStops(const Form& form);

// The point a key takes the reader to from `at` (-1 while none has been read:
// Next and First go to the first, Previous and Last to the last), among
// `count`; it stays at either end. -1 when there is no point.
int steppedPoint(int at, PointKey key, int count);

// What is said for the point `at` of a reading: its words, or, where the
// reading has no point (a chart with no bar yet), its description.
std::string pointWords(const Spoken& spoken, int at);

} // namespace bremora
