// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"

namespace bremora {

// A bar's quantity as a pupil reads it on the quantity axis, not the
// program's own unit (the bar's height in twips): the axis's 0 is the middle
// of the grid's two-pixel bottom line, one pixel (15 twips) above the grid's
// lower edge where the bars stand, and its lines every 500 twips are 10 units
// apart, as the numbers 0 to 80 beside them say. The curve's reading for a
// screen reader counts the same.
inline double quantityOnAxis(const Control& bar, const Control& grid) {
    constexpr double AxisZeroAboveGridEdge = 15;
    constexpr double TwipsPerAxisUnit = 50;
    const double axisZero = grid.Top.get() + grid.Height.get() - AxisZeroAboveGridEdge;
    return (axisZero - bar.Top.get()) / TwipsPerAxisUnit;
}

} // namespace bremora
