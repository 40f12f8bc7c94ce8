// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form1.h"

#include <string_view>

namespace bremora {

Form1::Form1(Toolkit& toolkit) : Form(toolkit, Layout(), Readings()) {
    onClick("cmdserum", [this] { cmdserum_Click(); });
    onClick("cmdmaladie", [this] { cmdmaladie_Click(); });
    onArrayClick("cmdtub", [this](std::int16_t Index) { cmdtub_Click(Index); });
    onClick("cmdexp", [this] { cmdexp_Click(); });
    onClick("cmdinjecter", [this] {
        cmdinjecter_Click();
        noteInjection();
    });
    onTimer("Timer1", [this] {
        Timer1_Timer();
        noteDay();
    });
}

// Opens the serum bank over whichever panel was shown.
void Form1::cmdserum_Click() {
    frmmaladie().Visible = false;
    Frmserum().Visible = true;
    Frmexp().Visible = false;
}

// Opens the culture bank over whichever panel was shown.
void Form1::cmdmaladie_Click() {
    frmmaladie().Visible = true;
    Frmserum().Visible = false;
    Frmexp().Visible = false;
}

// "Utiliser": the entry's syringe, name and colour become the choice of its
// bank (4 and above: the culture bank), and both banks close.
void Form1::cmdtub_Click(std::int16_t Index) {
    if (Index >= 4) {
        inject2().Picture = seringue().Item(Index).Picture;
        lblinject1().Caption = lblinject().Item(Index).Caption;
        carre1().BackColor = cmdtub().Item(Index).BackColor;
    } else {
        inject1().Picture = seringue().Item(Index).Picture;
        lblinject2().Caption = lblinject().Item(Index).Caption;
        carre2().BackColor = cmdtub().Item(Index).BackColor;
    }
    frmmaladie().Visible = false;
    Frmserum().Visible = false;
}

// Shows the experiment panel ready for a new run, whatever the last one was
// doing; the choices stay as they are.
void Form1::cmdexp_Click() {
    cmdinjecter().Visible = true;
    inject1().Visible = false;
    inject2().Visible = false;
    FrmResult().Visible = false;
    t0().Visible = false;
    compteur().Caption = TextFromNumber(0);
    Timer1().Enabled = false;
    frmmaladie().Visible = false;
    Frmserum().Visible = false;
    Frmexp().Visible = true;
}

// Injects both syringes and starts the day clock with the healthy mouse.
void Form1::cmdinjecter_Click() {
    cmdinjecter().Visible = false;
    inject1().Visible = true;
    inject2().Visible = true;
    t0().Visible = true;
    imgresult().Picture = imgdepart().Picture;
    FrmResult().Visible = true;
    Timer1().Enabled = true;
}

// One day per tick. On day 4 the mouse dies of a bacillus unless the serum
// comes from an animal cured of that same disease; on day 6 the clock stops.
void Form1::Timer1_Timer() {
    compteur().Caption = TextFromNumber(NumberFromText(compteur().Caption) + 1);

    if (NumberFromText(compteur().Caption) == 4) {
        std::int16_t mort = 0;
        // A test reads both names afresh and can only set the flag.
        auto tue = [this](std::string_view bacille, std::string_view gueri) {
            const bool culture = CaptionEquals(lblinject1().Caption, bacille);
            const bool serum = !CaptionEquals(lblinject2().Caption, gueri);
            return culture && serum;
        };
        if (tue("Bacille tétanique", "Animal guéri du tétanos"))
            mort = 1;
        if (tue("Bacille diphtérique", "Animal guéri de la diphtérie"))
            mort = 1;
        if (tue("Bacille tuberculeux", "Animal guéri de la tuberculose"))
            mort = 1;
        if (mort == 1)
            imgresult().Picture = imgdead().Picture;
    }

    if (NumberFromText(compteur().Caption) == 6)
        Timer1().Enabled = false;
}

} // namespace bremora
