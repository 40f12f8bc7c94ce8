// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form2.h"

#include <cstdint>

namespace bremora {

namespace {

// One axis step is two days, one column of the grid.
constexpr double Step = 465;
// A marker's needle stands this far right of the grid's left edge at step 0.
constexpr double MarkerOffset = 25;
// Day 0's bar starts this far right of the grid's left edge, clear of the axis.
constexpr double BarOffset = 60;
// The quantity never falls below its resting level.
constexpr double RestingLevel = 30;

} // namespace

Form2::Form2(Toolkit& toolkit) : Form(toolkit, Layout(), Readings()) {
    onClick("cmdgauche", [this] { cmdgauche_Click(); });
    onClick("cmddroite", [this] { cmddroite_Click(); });
    onClick("cmdgauche2", [this] { cmdgauche2_Click(); });
    onClick("cmddroite2", [this] { cmddroite2_Click(); });
    onClick("Command1", [this] { Command1_Click(); });
    onClick("cmdGO", [this] { cmdGO_Click(); });
    onTimer("Timer1", [this] { Timer1_Timer(); });
    onClick("BtnRecommencer", [this] { BtnRecommencer_Click(); });
}

void Form2::placeMarker(Control& marker, const Control& position) {
    marker.Left = LeadingNumber(position.Caption) * Step + quadrillage().Left + MarkerOffset;
}

// "<": injection 1 one step earlier, not before day 0.
void Form2::cmdgauche_Click() {
    if (NumberFromText(Label1().Caption) > 0)
        Label1().Caption = TextFromNumber(NumberFromText(Label1().Caption) - 1);
    placeMarker(seringue(), Label1());
}

// ">": injection 1 one step later, not after day 24. When it catches up with
// injection 2, that one moves a step ahead too, even while it is not shown.
void Form2::cmddroite_Click() {
    if (NumberFromText(Label1().Caption) < 12)
        Label1().Caption = TextFromNumber(NumberFromText(Label1().Caption) + 1);
    if (CaptionEquals(Label1().Caption, Label3().Caption.get()))
        Label3().Caption = TextFromNumber(NumberFromText(Label3().Caption) + 1);
    placeMarker(seringue(), Label1());
    placeMarker(seringue2(), Label3());
}

// "<<": injection 2 one step earlier, at least one step after injection 1.
void Form2::cmdgauche2_Click() {
    if (NumberFromText(Label1().Caption) + 1 < NumberFromText(Label3().Caption))
        Label3().Caption = TextFromNumber(NumberFromText(Label3().Caption) - 1);
    placeMarker(seringue2(), Label3());
}

// ">>": injection 2 one step later, not after day 32.
void Form2::cmddroite2_Click() {
    if (NumberFromText(Label3().Caption) < 16)
        Label3().Caption = TextFromNumber(NumberFromText(Label3().Caption) + 1);
    placeMarker(seringue2(), Label3());
}

// Switches between one and two injections. The caption names the other mode.
// A second injection always starts ten days after the first.
void Form2::Command1_Click() {
    if (CaptionEquals(Command1().Caption, "2 injections")) {
        Command1().Caption = "1 injection";
        Label3().Caption = TextFromNumber(NumberFromText(Label1().Caption) + 5);
        placeMarker(seringue2(), Label3());
        seringue2().Visible = true;
        cmdgauche2().Visible = true;
        cmddroite2().Visible = true;
    } else {
        Command1().Caption = "2 injections";
        seringue2().Visible = false;
        cmdgauche2().Visible = false;
        cmddroite2().Visible = false;
    }
}

// "Commencer": the schedule is frozen and the day clock starts.
void Form2::cmdGO_Click() {
    cmdGO().Visible = false;
    Command1().Visible = false;
    cmdgauche().Visible = false;
    cmdgauche2().Visible = false;
    cmddroite().Visible = false;
    cmddroite2().Visible = false;
    Timer1().Enabled = true;
}

// One day of the run: the antibody quantity of the day, drawn at once as its bar.
void Form2::Timer1_Timer() {
    // The day advances first, so that every rule below reads the new day. The
    // last day stops the clock and is still drawn.
    Label2().Caption = TextFromNumber(NumberFromText(Label2().Caption) + 1);
    if (NumberFromText(Label2().Caption) == LastDay)
        Timer1().Enabled = false;

    // Injections are kept in axis steps of two days; the rules count in days.
    // They are read afresh each day rather than when the run starts, so the
    // window's controls stay its only state.
    const Number a1 = NumberFromText(Label1().Caption) * 2;
    const Number a2 = NumberFromText(Label3().Caption) * 2;
    const Number d = LeadingNumber(Label2().Caption);
    const bool oneInjection = CaptionEquals(Command1().Caption, "2 injections");
    // More than ten days between the injections give the strong secondary
    // response; ten or fewer, a weak one.
    const bool wellApart =
        !oneInjection && NumberFromText(Label1().Caption) + 5 < NumberFromText(Label3().Caption);

    // Each rule that holds changes the quantity at once, so that two rules on
    // the same day add up.
    auto add = [this](Number change) {
        quantite().Caption = TextFromNumber(NumberFromText(quantite().Caption) + change);
    };

    // The primary response to the first injection: it rises from the third
    // day, peaks on the fifth, then falls, until the second injection if any.
    if (a1 + 2 < d && d < a1 + 5)
        add(250);
    if (d == a1 + 5)
        add(350);
    if (oneInjection) {
        if (d > a1 + 5)
            add(-190);
    } else {
        if (a1 + 5 < d && d < a2)
            add(-190);
        // The secondary response: memory cells answer the second injection at
        // once. Its fall slows as the days pass.
        if (wellApart) {
            if (d == a2)
                add(1800);
            if (d == a2 + 1)
                add(1500);
            if (d > a2 + 1)
                quantite().Caption =
                    TextFromNumber(NumberFromText(quantite().Caption) - 50 - Floor(Number(60) / (d - a2)));
        } else {
            if (d == a2)
                add(250);
            if (a2 + 1 <= d && d < a2 + 3)
                add(350);
            if (d > a2 + 3)
                quantite().Caption =
                    TextFromNumber(NumberFromText(quantite().Caption) - 60 - Floor(Number(90) / (d - a2)));
        }
    }

    // The blood always keeps some antibodies.
    if (NumberFromText(quantite().Caption) < RestingLevel)
        quantite().Caption = TextFromNumber(RestingLevel);

    // The bar stands on the grid's bottom line: its height first, then its top from it.
    Shape1().Item(IndexFromText(Label2().Caption)).Height = NumberFromText(quantite().Caption) + BarBase;
    Shape1().Item(IndexFromText(Label2().Caption)).Top =
        quadrillage().Top + quadrillage().Height - Shape1().Item(IndexFromText(Label2().Caption)).Height;

    // Half a grid column a day: the axis is numbered every two days. The day's
    // position goes through its caption, as the lesson always computed it,
    // then is rounded down, so odd days fall on the left of the half column.
    const Number x = LeadingNumber(TextFromNumber(NumberFromText(Label2().Caption) * Step));
    Shape1().Item(IndexFromText(Label2().Caption)).Left = Floor(x / 2) + quadrillage().Left + BarOffset;

    // Shown and painted now, inside the tick, so the curve grows bar by bar
    // even where the window would repaint only later.
    Shape1().Item(IndexFromText(Label2().Caption)).Visible = true;
    Shape1().Item(IndexFromText(Label2().Caption)).Refresh();
}

// "Recommencer": stops or clears the run and puts the injections, the counters
// and the buttons back, in the same mode.
void Form2::BtnRecommencer_Click() {
    Timer1().Enabled = false;
    cmdGO().Visible = true;
    cmddroite().Visible = true;
    cmdgauche().Visible = true;
    // The second marker is shown only in two-injection mode.
    if (seringue2().Visible) {
        cmddroite2().Visible = true;
        cmdgauche2().Visible = true;
    }
    Command1().Visible = true;
    for (std::int16_t i = 0; i <= LastDay; ++i)
        Shape1().Item(i).Visible = false;
    Label1().Caption = TextFromNumber(1);
    Label3().Caption = TextFromNumber(6);
    placeMarker(seringue(), Label1());
    placeMarker(seringue2(), Label3());
    Label2().Caption = TextFromNumber(-1);
    quantite().Caption = TextFromNumber(0);
}

} // namespace bremora
