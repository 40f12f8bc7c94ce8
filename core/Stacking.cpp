// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Stacking.h"

namespace bremora {

bool isWindowed(ControlKind kind) {
    return kind == ControlKind::CommandButton || kind == ControlKind::Frame;
}

// With rows 10, a button at order 2 stands at 18 and a label at order 0 at 10.
int stackingLevel(ControlKind kind, int order, int rows) {
    return (isWindowed(kind) ? rows : 0) + (rows - order);
}

} // namespace bremora
