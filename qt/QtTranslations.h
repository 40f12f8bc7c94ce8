// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

namespace bremora {

// Puts the few texts that Qt itself supplies (message box buttons, the names of
// the actions a screen reader offers) in French, from the system's Qt
// translations, whatever the user's language: the whole program is French.
// Without those translations Qt's English stays. Returns whether they were found.
bool installFrenchQtTexts(QCoreApplication& application);

} // namespace bremora
