// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtKeyPress.h"

#include <QKeyEvent>

#include <cstdint>
#include <cstring>

namespace bremora {

namespace {

// The three keys at the right end of the top row, where a US keyboard has
// "0", "-" and "=": XKB keycodes (evdev's plus 8) and Windows' scan codes.
struct TopRowKey {
    std::uint32_t xkb;
    std::uint32_t windows;
    KeyPlace place;
};
constexpr TopRowKey TopRow[] = {
    {19, 0x0B, KeyPlace::TopRowZero},
    {20, 0x0C, KeyPlace::TopRowMinus},
    {21, 0x0D, KeyPlace::TopRowEqual},
};

// Qt names a key that types a character by that character (upper case for
// letters); its other keys (dead keys, Insert, F1) lie above Unicode.
char32_t characterOf(int key) {
    if (key <= 0 || key > 0x10FFFF)
        return 0;
    return static_cast<char32_t>(key);
}

KeyPlace placeOf(const QKeyEvent& event, NativeKeyCodes codes) {
    if (event.modifiers().testFlag(Qt::KeypadModifier))
        return KeyPlace::Keypad;
    const std::uint32_t code = event.nativeScanCode();
    if (codes == NativeKeyCodes::None || code == 0)
        return KeyPlace::Unknown;
    for (const TopRowKey& key : TopRow) {
        const std::uint32_t keyCode = codes == NativeKeyCodes::Xkb ? key.xkb : key.windows;
        if (code == keyCode)
            return key.place;
    }
    return KeyPlace::Elsewhere;
}

} // namespace

KeyPress keyPressOf(const QKeyEvent& event, NativeKeyCodes codes) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    KeyPress press;
    press.character = characterOf(event.key());
    press.place = placeOf(event, codes);
    press.control = modifiers.testFlag(Qt::ControlModifier);
    press.alt = (modifiers & (Qt::AltModifier | Qt::MetaModifier | Qt::GroupSwitchModifier)) != 0;
    return press;
}

NativeKeyCodes nativeKeyCodesOf(const char* platformName) {
    if (std::strcmp(platformName, "xcb") == 0 || std::strcmp(platformName, "wayland") == 0)
        return NativeKeyCodes::Xkb;
    if (std::strcmp(platformName, "windows") == 0)
        return NativeKeyCodes::Windows;
    return NativeKeyCodes::None;
}

} // namespace bremora
