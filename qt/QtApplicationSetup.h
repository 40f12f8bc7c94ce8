// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

namespace bremora {

// Everything the program sets on its QApplication before the first window:
// the Fusion style, its name and desktop entry, Qt's own texts in French, the
// window icon and the bundled font. The program, its tests and its benchmarks
// all call this one, so that they paint and speak as the program does.
void prepareQtApplication(QApplication& application);

} // namespace bremora
