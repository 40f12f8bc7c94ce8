// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MagnifyKeys.h"

#include <optional>

namespace bremora {

// What a key press asks of a window's run (RunClock.h).
enum class RunKey { PauseOrResume, NextDay, CopyValues };

// Alt+K pauses or resumes and Alt+L lets one day pass, the keys other
// teaching simulations use; Ctrl+C copies the values. Read by the character
// the key types, so that they are the same keys on QWERTY and AZERTY (K, L
// and C lie at the same places) and on QWERTZ. Alt with Ctrl is AltGr on
// some systems, which types characters, never a shortcut.
std::optional<RunKey> runKeyAction(const KeyPress& press);

} // namespace bremora
