// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How a Qt key event reads as the core's key press: the character from Qt's
// key, the place from the native code of the platform's kind, Ctrl and Alt.
// Which press magnifies is the core's rule, tested there.

#include "QtKeyPress.h"

#include <QKeyEvent>
#include <QTest>

#include <cstdint>

using namespace bremora;

namespace {

// XKB keycodes of the keys the rows press.
constexpr std::uint32_t Digit6 = 15, Digit0 = 19, AfterDigit0 = 20, BeforeBackspace = 21, BesideEnter = 48,
                        KeypadZero = 90;

// One Qt key event to build: Qt's key, its modifiers, the native scan code, and the kind of native
// codes to read that code as. The kind defaults to Xkb, so most rows give only three values.
struct Event {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::uint32_t code;
    NativeKeyCodes codes = NativeKeyCodes::Xkb;
};

// What keyPressOf must return. control defaults to true and alt to false because most rows hold
// Ctrl alone; rows that differ spell out both flags by position.
struct Press {
    char32_t character;
    KeyPlace place;
    bool control = true;
    bool alt = false;
};

// Modifier sets the rows share. Qt adds KeypadModifier to a key that comes from the numeric
// keypad.
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers CtrlKeypad = Qt::ControlModifier | Qt::KeypadModifier;

} // namespace

// Registering the structs lets QTest::addColumn hold them as data columns.
Q_DECLARE_METATYPE(Event)
Q_DECLARE_METATYPE(Press)

class QtKeyPressTest : public QObject {
    Q_OBJECT

  private slots:
    // The expected characters show that Qt's key for a letter is its uppercase form: Key_Agrave
    // reads as À and Key_Ugrave as Ù. The place comes only from the native code. With XKB,
    // AfterDigit0 reads as TopRowMinus, BeforeBackspace as TopRowEqual, and other keys as
    // Elsewhere.
    void keyEventsReadAsPresses_data() {
        QTest::addColumn<Event>("event");
        QTest::addColumn<Press>("press");
        auto row = [](const char* name, Event event, Press press) { QTest::newRow(name) << event << press; };
        row("à on the 0 key", {Qt::Key_Agrave, Ctrl, Digit0}, {U'À', KeyPlace::TopRowZero});
        row("Shift+à types 0", {Qt::Key_0, CtrlShift, Digit0}, {U'0', KeyPlace::TopRowZero});
        row(") after the 0 key", {Qt::Key_ParenRight, Ctrl, AfterDigit0}, {U')', KeyPlace::TopRowMinus});
        row("= before Backspace", {Qt::Key_Equal, Ctrl, BeforeBackspace}, {U'=', KeyPlace::TopRowEqual});
        row("- on the 6 key", {Qt::Key_Minus, Ctrl, Digit6}, {U'-', KeyPlace::Elsewhere});
        row("ù beside Enter", {Qt::Key_Ugrave, Ctrl, BesideEnter}, {U'Ù', KeyPlace::Elsewhere});
        // A dead key gives no character (0), but its place is still read from its code.
        row("a dead ^ types nothing", {Qt::Key_Dead_Circumflex, Ctrl, BeforeBackspace},
            {0, KeyPlace::TopRowEqual});
        row("keypad 0", {Qt::Key_0, CtrlKeypad, KeypadZero}, {U'0', KeyPlace::Keypad});
        row("keypad 0 without Num Lock types nothing", {Qt::Key_Insert, CtrlKeypad, KeypadZero},
            {0, KeyPlace::Keypad});
        // Without Ctrl, control reads false while the character and place are still read.
        row("without Ctrl", {Qt::Key_Agrave, Qt::NoModifier, Digit0}, {U'À', KeyPlace::TopRowZero, false});
        // AltGr (GroupSwitchModifier), Alt and Meta each read as alt.
        row("AltGr", {Qt::Key_At, Ctrl | Qt::GroupSwitchModifier, Digit0},
            {U'@', KeyPlace::TopRowZero, true, true});
        row("Alt", {Qt::Key_Agrave, Ctrl | Qt::AltModifier, Digit0},
            {U'À', KeyPlace::TopRowZero, true, true});
        row("Meta", {Qt::Key_Agrave, Ctrl | Qt::MetaModifier, Digit0},
            {U'À', KeyPlace::TopRowZero, true, true});
        // With no native codes, the place is Unknown whatever the code holds.
        row("no native codes: place unknown", {Qt::Key_Agrave, Ctrl, 0, NativeKeyCodes::None},
            {U'À', KeyPlace::Unknown});
        // A code of 0 also gives Unknown, even though the kind is Xkb.
        row("a code of 0: place unknown", {Qt::Key_Agrave, Ctrl, 0}, {U'À', KeyPlace::Unknown});
        row("Windows: à on the 0 key", {Qt::Key_Agrave, Ctrl, 0x0B, NativeKeyCodes::Windows},
            {U'À', KeyPlace::TopRowZero});
        row("Windows: - after it", {Qt::Key_Minus, Ctrl, 0x0C, NativeKeyCodes::Windows},
            {U'-', KeyPlace::TopRowMinus});
        row("Windows: = before Backspace", {Qt::Key_Equal, Ctrl, 0x0D, NativeKeyCodes::Windows},
            {U'=', KeyPlace::TopRowEqual});
        // The same number reads differently by kind: Digit0's XKB keycode taken as a Windows scan
        // code lands Elsewhere.
        row("Windows: XKB's 0 key is elsewhere", {Qt::Key_9, Ctrl, Digit0, NativeKeyCodes::Windows},
            {U'9', KeyPlace::Elsewhere});
    }

    // The fields are cast to int so that a mismatch is reported as numbers.
    void keyEventsReadAsPresses() {
        QFETCH(Event, event);
        QFETCH(Press, press);
        // The native virtual key and native modifiers are 0 and the event's text is left empty, so
        // the character has to come from Qt's key.
        const QKeyEvent qtEvent(QEvent::KeyPress, event.key, event.modifiers, event.code, 0, 0);
        const KeyPress read = keyPressOf(qtEvent, event.codes);
        QCOMPARE(static_cast<int>(read.character), static_cast<int>(press.character));
        QCOMPARE(static_cast<int>(read.place), static_cast<int>(press.place));
        QCOMPARE(read.control, press.control);
        QCOMPARE(read.alt, press.alt);
    }

    // xcb and wayland both give XKB keycodes, while offscreen gives none, so places there read as
    // Unknown.
    void platformsGiveTheirCodes() {
        QCOMPARE(nativeKeyCodesOf("xcb"), NativeKeyCodes::Xkb);
        QCOMPARE(nativeKeyCodesOf("wayland"), NativeKeyCodes::Xkb);
        QCOMPARE(nativeKeyCodesOf("windows"), NativeKeyCodes::Windows);
        QCOMPARE(nativeKeyCodesOf("offscreen"), NativeKeyCodes::None);
    }
};

// With an application, the keyboard device Qt makes for the key events is
// the application's and goes with it; without one it would outlive the test.
QTEST_GUILESS_MAIN(QtKeyPressTest)
#include "QtKeyPressTest.moc"
