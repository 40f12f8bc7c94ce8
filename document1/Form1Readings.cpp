// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form1.h"

namespace bremora {

namespace {

const std::string& captionOf(const Control& control, std::string_view other) {
    return control.form().control(other).Caption.get();
}

// The bank entry of the same Index: its name is the caption of lblinject.
std::string entryName(const Control& control) {
    return control.form().array("lblinject").Item(control.index().value_or(0)).Caption.get();
}

Spoken syringeOf(const Control& control, std::string_view choice) {
    Spoken spoken = spokenByKind(control);
    if (control.Picture.get())
        spoken.name += " : " + captionOf(control, choice);
    return spoken;
}

// The day number is written over the blank of "t=     jours".
Spoken dayCounter(const Control& control) {
    return {SpokenRole::Text, "t = " + trimmedCaption(control.Caption.get()) + " jours", {}, {}, {}, {}};
}

Spoken bankTube(const Control& control) {
    Spoken spoken = spokenByKind(control);
    spoken.name += " : " + entryName(control);
    return spoken;
}

// "Utiliser" says, once pressed, the choice as the window now holds it.
Spoken bankButton(const Control& control) {
    Spoken spoken = spokenByKind(control);
    spoken.description = entryName(control);
    const bool culture = control.index().value_or(0) >= 4;
    if (culture)
        spoken.reply = "Culture choisie : " + inSentence(captionOf(control, "lblinject1")) + ".";
    else
        spoken.reply = "Sérum choisi : " + inSentence(captionOf(control, "lblinject2")) + ".";
    return spoken;
}

// A title of the experiment panel is read with the choice written under it;
// "-" stands for no choice yet.
Spoken titledChoice(const Control& control, std::string_view choice, std::string_view none) {
    Spoken spoken = spokenByKind(control);
    const std::string& chosen = captionOf(control, choice);
    spoken.name += " " + (chosen == "-" ? std::string(none) : chosen);
    return spoken;
}

Spoken cultureTitle(const Control& control) {
    return titledChoice(control, "lblinject1", "aucun");
}

Spoken serumTitle(const Control& control) {
    return titledChoice(control, "lblinject2", "aucune");
}

Spoken injectButton(const Control& control) {
    Spoken spoken = spokenByKind(control);
    spoken.reply = "Injection faite. Résultat au jour 4.";
    return spoken;
}

// The outcome is said on day 4 whichever it is: a dead mouse by its picture's
// own sentence, a mouse that lives by this one, as its picture stays the same.
Spoken observedMouse(const Control& control) {
    Spoken spoken = spokenByKind(control);
    if (!spoken.announcement.empty() || !control.isSeen())
        return spoken;
    const Form& form = control.form();
    const PictureRef& shown = control.Picture.get();
    const bool healthy = shown && shown == form.control("imgdepart").Picture.get();
    const double day = LeadingNumber(form.control("compteur").Caption.get()).value();
    if (healthy && day >= 4)
        spoken.announcement = "La souris est vivante.";
    return spoken;
}

Spoken serumSyringe(const Control& control) {
    return syringeOf(control, "lblinject2");
}

Spoken cultureSyringe(const Control& control) {
    return syringeOf(control, "lblinject1");
}

constexpr Reading readingTable[] = {
    {"compteur", SpokenRole::Text, dayCounter},
    {"Label1", SpokenRole::None, readWithAnother},
    {"Tube", SpokenRole::Picture, bankTube},
    {"cmdtub", SpokenRole::Button, bankButton},
    {"inject1", SpokenRole::Picture, serumSyringe},
    {"inject2", SpokenRole::Picture, cultureSyringe},
    // A swatch only repeats the choice's colour; read between the titles it
    // would part each title from its choice.
    {"carre2", SpokenRole::None, readWithAnother},
    {"carre1", SpokenRole::None, readWithAnother},
    {"Label5", SpokenRole::Text, cultureTitle},
    {"Label4", SpokenRole::Text, serumTitle},
    {"lblinject1", SpokenRole::None, readWithAnother},
    {"lblinject2", SpokenRole::None, readWithAnother},
    {"cmdinjecter", SpokenRole::Button, injectButton},
    {"imgresult", SpokenRole::Picture, observedMouse},
};

} // namespace

std::span<const Reading> Form1::Readings() {
    return readingTable;
}

} // namespace bremora
