// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Layout.h"

#include <QFont>

namespace bremora {

// The bundled stand-in for "MS Sans Serif" at a layout point size, sized in
// pixels as at 96 dpi so that captions wrap where the layouts expect on any screen.
QFont qtFont(const Font& font, double magnification = 1.0);

// Registers the bundled font files; call once after QApplication exists.
void loadBundledFonts();

} // namespace bremora
