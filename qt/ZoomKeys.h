// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Scale.h"

#include <cstdint>
#include <optional>

namespace bremora {

// Which physical key a native code names: X and Wayland give XKB keycodes,
// Windows gives scan codes, and some platforms (offscreen) give none.
enum class NativeKeyCodes { None, Xkb, Windows };

// One key press as Qt tells it, in plain values.
struct ZoomKeyPress {
    int key = 0;          // a Qt::Key
    bool control = false; // Ctrl (Cmd on a Mac)
    bool shift = false;
    bool alt = false;    // Alt, AltGr or Meta: another shortcut, never a zoom
    bool keypad = false; // from the numeric keypad
    std::uint32_t nativeScanCode = 0;
    NativeKeyCodes codes = NativeKeyCodes::None;
};

// The zoom a key asks for, if any, as browsers read their own zoom keys on
// every layout: Ctrl with the character "=", "+" (Shift or not), "-" or "0",
// or with the keypad's "+", "-" or "0"; a key whose character is none of these
// and not ASCII (the "à" that French and Belgian AZERTY put on the 0 key, a
// dead accent) counts as the key of a US keyboard at the same place: the
// top row's 0, the key after it ("-") and the next ("="). Without native codes
// the "à" alone is known to lie on the 0 key.
std::optional<Magnify> zoomKeyAction(const ZoomKeyPress& press);

// The kind of native codes that Qt's platform of this name gives.
NativeKeyCodes nativeKeyCodesOf(const char* platformName);

} // namespace bremora
