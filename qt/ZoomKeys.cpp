// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ZoomKeys.h"

#include <Qt>

#include <cstring>

namespace bremora {

namespace {

// The three keys at the right end of the top row, where a US keyboard has
// "0", "-" and "=": XKB keycodes (evdev's plus 8) and Windows' scan codes.
struct TopRowKey {
    std::uint32_t xkb;
    std::uint32_t windows;
    Magnify action;
};
constexpr TopRowKey TopRow[] = {
    {19, 0x0B, Magnify::Reset},
    {20, 0x0C, Magnify::Out},
    {21, 0x0D, Magnify::In},
};

std::optional<Magnify> byCharacter(int key) {
    switch (key) {
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return Magnify::In;
    case Qt::Key_Minus:
        return Magnify::Out;
    case Qt::Key_0:
        return Magnify::Reset;
    default:
        return std::nullopt;
    }
}

std::optional<Magnify> byPlace(const ZoomKeyPress& press) {
    for (const TopRowKey& place : TopRow) {
        const std::uint32_t code = press.codes == NativeKeyCodes::Xkb ? place.xkb : place.windows;
        if (press.nativeScanCode == code)
            return place.action;
    }
    return std::nullopt;
}

} // namespace

std::optional<Magnify> zoomKeyAction(const ZoomKeyPress& press) {
    if (!press.control || press.alt)
        return std::nullopt;
    if (press.keypad)
        return byCharacter(press.key);
    if (auto action = byCharacter(press.key))
        return action;
    // Keys of plain ASCII characters (")" on AZERTY, "'" on Swiss keyboards)
    // keep their own meaning, as in browsers.
    const bool ascii = press.key >= Qt::Key_Space && press.key <= Qt::Key_AsciiTilde;
    if (ascii)
        return std::nullopt;
    if (press.codes != NativeKeyCodes::None && press.nativeScanCode != 0)
        return byPlace(press);
    if (press.key == Qt::Key_Agrave)
        return Magnify::Reset;
    return std::nullopt;
}

NativeKeyCodes nativeKeyCodesOf(const char* platformName) {
    if (std::strcmp(platformName, "xcb") == 0 || std::strcmp(platformName, "wayland") == 0)
        return NativeKeyCodes::Xkb;
    if (std::strcmp(platformName, "windows") == 0)
        return NativeKeyCodes::Windows;
    return NativeKeyCodes::None;
}

} // namespace bremora
