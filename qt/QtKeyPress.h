// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MagnifyKeys.h"

class QKeyEvent;

namespace bremora {

// Which physical key a native code names: X and Wayland give XKB keycodes,
// Windows gives scan codes, and some platforms (offscreen) give none.
enum class NativeKeyCodes { None, Xkb, Windows };

// A key event as the core's key rules read it: the character from Qt's key,
// the place from the native code of the platform's kind, Ctrl and Alt.
KeyPress keyPressOf(const QKeyEvent& event, NativeKeyCodes codes);

// The kind of native codes that Qt's platform of this name gives.
NativeKeyCodes nativeKeyCodesOf(const char* platformName);

} // namespace bremora
