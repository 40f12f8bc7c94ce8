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
    return {SpokenRole::Text, "t = " + trimmedCaption(control.Caption.get()) + " jours", {}, {}};
}

Spoken bankTube(const Control& control) {
    Spoken spoken = spokenByKind(control);
    spoken.name += " : " + entryName(control);
    return spoken;
}

Spoken bankButton(const Control& control) {
    Spoken spoken = spokenByKind(control);
    spoken.description = entryName(control);
    return spoken;
}

Spoken serumSyringe(const Control& control) {
    return syringeOf(control, "lblinject2");
}

Spoken cultureSyringe(const Control& control) {
    return syringeOf(control, "lblinject1");
}

Spoken serumSwatch(const Control&) {
    return {SpokenRole::Picture, "Couleur de l'origine du sérum", {}, {}};
}

Spoken cultureSwatch(const Control&) {
    return {SpokenRole::Picture, "Couleur du micro-organisme injecté", {}, {}};
}

constexpr Reading readingTable[] = {
    {"compteur", SpokenRole::Text, dayCounter},     {"Label1", SpokenRole::None, readWithAnother},
    {"Tube", SpokenRole::Picture, bankTube},        {"cmdtub", SpokenRole::Button, bankButton},
    {"inject1", SpokenRole::Picture, serumSyringe}, {"inject2", SpokenRole::Picture, cultureSyringe},
    {"carre2", SpokenRole::Picture, serumSwatch},   {"carre1", SpokenRole::Picture, cultureSwatch},
};

} // namespace

std::span<const Reading> Form1::Readings() {
    return readingTable;
}

} // namespace bremora
