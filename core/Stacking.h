// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Layout.h"

namespace bremora {

// Buttons and frames are windows of their own on the desktop the layouts were
// made for, so they always cover the labels, pictures and shapes of their
// container, whatever the layout's order.
bool isWindowed(ControlKind kind);

// Where a control stands in its container's pile: a higher level is nearer the
// front. Windowed controls above the rest; within each group the earlier row
// of the layout (lower order) nearer the front. rows: the window's row count.
int stackingLevel(ControlKind kind, int order, int rows);

} // namespace bremora
