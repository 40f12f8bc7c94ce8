// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The two rules behind the zoom keys, as tables: which key press asks for
// which zoom on the keyboards French pupils use (as Qt reports the press under
// X: the character the layout gives, the key's XKB keycode), and the largest
// step at which a window fits a screen.

#include "Scale.h"
#include "ZoomKeys.h"

#include <QTest>

#include <optional>

using namespace bremora;

// Registered so that a column can hold "no zoom" as an empty optional.
Q_DECLARE_METATYPE(std::optional<bremora::Magnify>)

namespace {

// XKB keycodes of the keys the rows press.
constexpr std::uint32_t Digit1 = 10, Digit6 = 15, Digit0 = 19, AfterDigit0 = 20, BeforeBackspace = 21,
                        BesideEnter = 48, BesideRightShift = 61, KeypadMinus = 82, KeypadPlus = 86,
                        KeypadZero = 90;

// Names the empty optional so that no-zoom rows read like the others.
constexpr std::optional<Magnify> None = std::nullopt;

// Fields are set by position in the rows: key, code, then shift, keypad, control and alt. For
// example, {Qt::Key_Agrave, Digit0, false, false, false} turns Ctrl off.
struct Press {
    int key;
    std::uint32_t code;
    bool shift = false;
    bool keypad = false;
    bool control = true;
    bool alt = false;
    NativeKeyCodes codes = NativeKeyCodes::Xkb;
};

// Copies each field across; the row's code becomes nativeScanCode.
ZoomKeyPress pressOf(const Press& p) {
    ZoomKeyPress press;
    press.key = p.key;
    press.control = p.control;
    press.shift = p.shift;
    press.alt = p.alt;
    press.keypad = p.keypad;
    press.nativeScanCode = p.code;
    press.codes = p.codes;
    return press;
}

} // namespace

Q_DECLARE_METATYPE(Press)

class ZoomRulesTest : public QObject {
    Q_OBJECT

  private slots:
    void keysOnFrenchKeyboards_data() {
        QTest::addColumn<Press>("press");
        QTest::addColumn<std::optional<Magnify>>("action");
        auto row = [](const char* name, Press press, std::optional<Magnify> action) {
            QTest::newRow(name) << press << action;
        };
        // AZERTY France: "à" and "0" share the 0 key; "=" and "+" the key before Backspace.
        row("fr à resets", {Qt::Key_Agrave, Digit0}, Magnify::Reset);
        // With Shift, Qt reports the same key as Key_0, and both characters reset.
        row("fr shift+à is 0, resets", {Qt::Key_0, Digit0, true}, Magnify::Reset);
        row("fr = magnifies", {Qt::Key_Equal, BeforeBackspace}, Magnify::In);
        row("fr + magnifies", {Qt::Key_Plus, BeforeBackspace, true}, Magnify::In);
        // The character decides here: "-" reduces even on the 6 key, away from any top-row zoom
        // place.
        row("fr - on the 6 key reduces", {Qt::Key_Minus, Digit6}, Magnify::Out);
        // A zoom place alone does not decide: ")" on the key after 0 asks for nothing.
        row("fr ) after the 0 key is no zoom", {Qt::Key_ParenRight, AfterDigit0}, None);
        row("fr ù elsewhere is no zoom", {Qt::Key_Ugrave, BesideEnter}, None);
        // Ctrl is needed for any zoom.
        row("fr à without Ctrl", {Qt::Key_Agrave, Digit0, false, false, false}, None);
        // Alt held with Ctrl cancels the zoom, even on a key whose plain character resets.
        row("fr AltGr+à (@) is no zoom", {Qt::Key_At, Digit0, false, false, true, true}, None);
        row("keypad - reduces", {Qt::Key_Minus, KeypadMinus, false, true}, Magnify::Out);
        row("keypad + magnifies", {Qt::Key_Plus, KeypadPlus, false, true}, Magnify::In);
        row("keypad 0 resets", {Qt::Key_0, KeypadZero, false, true}, Magnify::Reset);
        // Without Num Lock the key gives Key_Insert: a keypad place with no zoom character.
        row("keypad 0 without Num Lock is no zoom", {Qt::Key_Insert, KeypadZero, false, true}, None);
        // AZERTY Belgium: "-" where US has "=", "=" and "+" beside the right Shift.
        row("be à resets", {Qt::Key_Agrave, Digit0}, Magnify::Reset);
        // The character outweighs the US place: "-" where US has "=" reduces.
        row("be - before Backspace reduces", {Qt::Key_Minus, BeforeBackspace}, Magnify::Out);
        row("be = magnifies", {Qt::Key_Equal, BesideRightShift}, Magnify::In);
        row("be + magnifies", {Qt::Key_Plus, BesideRightShift, true}, Magnify::In);
        // Swiss French: "=" is Shift+0, "+" is Shift+1, "-" beside the right Shift.
        row("ch 0 resets", {Qt::Key_0, Digit0}, Magnify::Reset);
        // "=" on the 0 key magnifies, so a zoom character wins over the place.
        row("ch shift+0 is =, magnifies", {Qt::Key_Equal, Digit0, true}, Magnify::In);
        row("ch shift+1 is +, magnifies", {Qt::Key_Plus, Digit1, true}, Magnify::In);
        row("ch - reduces", {Qt::Key_Minus, BesideRightShift}, Magnify::Out);
        row("ch ' after the 0 key is no zoom", {Qt::Key_Apostrophe, AfterDigit0}, None);
        // A dead key gives no character, so its place, where US keyboards have "=", decides.
        row("ch dead ^ where US has =", {Qt::Key_Dead_Circumflex, BeforeBackspace}, Magnify::In);
        // Canadian French: the US places.
        row("ca 0 resets", {Qt::Key_0, Digit0}, Magnify::Reset);
        row("ca - reduces", {Qt::Key_Minus, AfterDigit0}, Magnify::Out);
        row("ca = magnifies", {Qt::Key_Equal, BeforeBackspace}, Magnify::In);
        row("ca + magnifies", {Qt::Key_Plus, BeforeBackspace, true}, Magnify::In);
        // No native codes (offscreen): the character alone.
        row("no codes: à resets", {Qt::Key_Agrave, 0, false, false, true, false, NativeKeyCodes::None},
            Magnify::Reset);
        row("no codes: = magnifies", {Qt::Key_Equal, 0, false, false, true, false, NativeKeyCodes::None},
            Magnify::In);
        // With no codes and no character, nothing is left to decide by, so a dead key does not
        // zoom.
        row("no codes: dead ^ is no zoom",
            {Qt::Key_Dead_Circumflex, 0, false, false, true, false, NativeKeyCodes::None}, None);
        // Windows' scan codes: "à" on the 0 key.
        row("windows à resets", {Qt::Key_Agrave, 0x0B, false, false, true, false, NativeKeyCodes::Windows},
            Magnify::Reset);
        // A character that does not zoom, on a Windows scan code away from the zoom places.
        row("windows ù is no zoom",
            {Qt::Key_Ugrave, 0x28, false, false, true, false, NativeKeyCodes::Windows}, None);
    }

    void keysOnFrenchKeyboards() {
        QFETCH(Press, press);
        QFETCH(std::optional<Magnify>, action);
        QCOMPARE(zoomKeyAction(pressOf(press)), action);
    }

    // xcb and wayland both give XKB keycodes; offscreen gives none.
    void platformsGiveTheirCodes() {
        QCOMPARE(nativeKeyCodesOf("xcb"), NativeKeyCodes::Xkb);
        QCOMPARE(nativeKeyCodesOf("wayland"), NativeKeyCodes::Xkb);
        QCOMPARE(nativeKeyCodesOf("windows"), NativeKeyCodes::Windows);
        QCOMPARE(nativeKeyCodesOf("offscreen"), NativeKeyCodes::None);
    }

    // Each row gives the client size at 100 % in pixels, the frame added around it, the screen's
    // area, and the percent expected between 50 and 300.
    void largestStepThatFits_data() {
        QTest::addColumn<QSizeF>("client");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("percent");
        // The windows' client areas at 100 %, twips / 15.
        const QSizeF document2(9735 / 15.0, 7515 / 15.0);
        const QSizeF document1(8790 / 15.0, 6645 / 15.0);
        const QSizeF menu(6510 / 15.0, 2925 / 15.0);
        auto row = [](const char* name, QSizeF client, QSize frame, QSize area, int percent) {
            QTest::newRow(name) << client << frame << area << percent;
        };
        // At 200 % document 2 is 1298 x 1002 and fits. At 225 % it is 1127.25 high, over 1080.
        row("document 2 on 1920x1080, no frame", document2, {0, 0}, {1920, 1080}, 200);
        row("document 2 on 1920x1080, a title bar", document2, {2, 21}, {1920, 1080}, 200);
        // At 175 %, 876.75 + 40 = 916.75 fits in 1040 high. At 200 %, 1002 + 40 = 1042 does not.
        row("document 2 beside a 40-px panel, frame guessed", document2, {8, 40}, {1920, 1040}, 175);
        // At 125 %, 626.25 + 21 = 647.25 fits in 768. At 150 %, 772.5 does not.
        row("document 2 on a 1366x768 laptop", document2, {2, 21}, {1366, 768}, 125);
        // At 225 %, 443 gives 996.75 and fits. At 250 %, 1107.5 does not.
        row("document 1 on 1920x1080", document1, {0, 0}, {1920, 1080}, 225);
        // At 300 % the menu, 1302 x 585, still fits, and 300 is the most allowed.
        row("the menu alone on 1920x1080", menu, {0, 0}, {1920, 1080}, 300);
        row("document 2 on 3840x2160: the most", document2, {2, 21}, {3840, 2160}, 300);
        // A size equal to the area counts as fitting.
        row("document 2 exactly at 200 %", document2, {0, 0}, {1298, 1002}, 200);
        // One pixel less in height drops a whole step.
        row("document 2 a pixel short of 200 %", document2, {0, 0}, {1298, 1001}, 175);
        // 1002 + 21 = 1023 is over 1022 high, so the frame's height decides.
        row("the frame counts", document2, {2, 21}, {1300, 1022}, 175);
        // At 100 %, 649 is wider than 640. At 75 %, 486.75 x 375.75 fits.
        row("too narrow for 100 %", document2, {0, 0}, {640, 480}, 75);
        // Even at 50 %, 324.5 is over 320 wide, yet the result stays at the least.
        row("nothing fits: the least", document2, {0, 0}, {320, 240}, 50);
    }

    // Bounds of 50 and 300 percent, as in every row's expected values.
    void largestStepThatFits() {
        QFETCH(QSizeF, client);
        QFETCH(QSize, frame);
        QFETCH(QSize, area);
        QFETCH(int, percent);
        const ScreenSize window{client.width(), client.height()};
        const ScreenSize frameSize{static_cast<double>(frame.width()), static_cast<double>(frame.height())};
        const ScreenSize screen{static_cast<double>(area.width()), static_cast<double>(area.height())};
        QCOMPARE(largestFittingPercent(window, frameSize, screen, 50, 300), percent);
    }
};

// The rules here need no application object, since the tests build no Qt event or window.
QTEST_APPLESS_MAIN(ZoomRulesTest)
#include "ZoomRulesTest.moc"
