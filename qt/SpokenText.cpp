// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpokenText.h"

#include "Control.h"
#include "ControlArray.h"
#include "Conversions.h"
#include "Form.h"

#include <cmath>
#include <string_view>

namespace bremora {

namespace {

constexpr std::string_view ProgramName = "Bremora";

// Captions carry blanks at their ends to shift the drawn text; a listener has no use for them.
std::string trimmed(std::string_view text) {
    // Only spaces are stripped, not tabs. A caption that is empty or all blanks gives an empty
    // name, and "  Seringue " gives "Seringue".
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string whole(double value) {
    return std::to_string(std::llround(value));
}

// What each drawing shows. A family covers the numbered files that start with its name.
struct PictureEntry {
    std::string_view file;
    bool family;
    std::string_view words;
    std::string_view announcement; // said when a control comes to show it
};

constexpr PictureEntry pictureTable[] = {
    {"photograph.jpg", false, "Photographie au microscope d'un bacille", ""},
    {"form1_imgdepart.gif", false, "Souris en bonne santé", ""},
    {"form1_imgdead.gif", false, "Souris morte", "La souris est morte."},
    {"form1_seringue", true, "Seringue", ""},
    {"form1_tube", true, "Tube à essai", ""},
    {"form2_seringue.gif", false, "Seringue de l'injection 1", ""},
    {"form2_seringue2.gif", false, "Seringue de l'injection 2", ""},
    {"form2_quadrillage.gif", false, "Quadrillage du graphique", ""},
};

// Entries are tried in table order and the first match wins. A family matches any file that starts
// with its name, so "form1_tube3.gif" finds the tube, while every other entry needs the exact file
// name. A null picture matches nothing.
const PictureEntry* entryOf(const PictureRef& picture) {
    if (!picture)
        return nullptr;
    const std::string_view file = picture->file;
    for (const PictureEntry& entry : pictureTable)
        if (entry.family ? file.starts_with(entry.file) : file == entry.file)
            return &entry;
    return nullptr;
}

// The role comes from spokenRole, so a control listed in readings keeps its table role even when
// it reuses this kind-based name. Shapes and Timers get no name.
Spoken byKind(const Control& control) {
    Spoken spoken;
    spoken.role = spokenRole(control);
    switch (control.kind()) {
    case ControlKind::CommandButton:
    case ControlKind::Label:
    case ControlKind::Frame:
        spoken.name = trimmed(control.Caption.get());
        break;
    case ControlKind::Image:
        spoken.name = pictureWords(control.Picture.get());
        // The announcement is given only while the control is seen, so a hidden picture of the
        // dead mouse says nothing until it shows.
        if (const PictureEntry* entry = entryOf(control.Picture.get()); entry && control.isSeen())
            spoken.announcement = entry->announcement;
        break;
    case ControlKind::Shape:
    case ControlKind::Timer:
        break;
    }
    return spoken;
}

// --- Controls whose meaning lies in another control --------------------------

const std::string& captionOf(const Control& control, std::string_view other) {
    return control.form().control(other).Caption.get();
}

// The bank entry of the same Index: its name is the caption of lblinject.
std::string entryName(const Control& control) {
    // A control with no Index reads element 0 of lblinject.
    return control.form().array("lblinject").Item(control.index().value_or(0)).Caption.get();
}

Spoken syringeOf(const Control& control, std::string_view choice) {
    Spoken spoken = byKind(control);
    // Without a picture, the syringe keeps its bare name with no choice appended.
    if (control.Picture.get())
        spoken.name += " : " + captionOf(control, choice);
    return spoken;
}

Spoken dayCounter(const Control& control) {
    // Built whole rather than from byKind: a caption of " 12 " reads "t = 12 jours".
    return {SpokenRole::Text, "t = " + trimmed(control.Caption.get()) + " jours", {}, {}};
}

Spoken readWithAnother(const Control&) {
    // An empty Spoken, with role None and no name, since the control is read within another.
    return {};
}

Spoken bankTube(const Control& control) {
    Spoken spoken = byKind(control);
    spoken.name += " : " + entryName(control);
    return spoken;
}

Spoken bankButton(const Control& control) {
    Spoken spoken = byKind(control);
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

// An injection marker stands over the day 2 × its position.
Spoken injectionMarker(const Control& control, std::string_view position) {
    Spoken spoken = byKind(control);
    // The number read from the position label's caption is doubled: a caption of 3 gives 2 × 3 =
    // 6, read as "jour 6", and whole rounds any half-day product to a whole day.
    spoken.name += " : jour " + whole(2 * LeadingNumber(captionOf(control, position)).value());
    return spoken;
}

Spoken firstInjection(const Control& control) {
    return injectionMarker(control, "Label1");
}

Spoken secondInjection(const Control& control) {
    return injectionMarker(control, "Label3");
}

// The curve is drawn as one bar per day over the grid: bar Index i is day i,
// and a bar stands 30 twips taller than the quantity of its day.
Spoken antibodyCurve(const Control& control) {
    Spoken spoken{
        SpokenRole::Chart, "Courbe de la quantité d'anticorps anti-tétanique du sang selon le temps", {}, {}};
    const ControlArray& bars = control.form().array("Shape1");
    std::string days;
    int first = -1, last = -1, highestDay = -1;
    double highest = 0;
    for (const auto& [index, bar] : bars.elements()) {
        // Hidden bars are skipped, so the days listed, the first and last days, and the highest
        // quantity all come from visible bars only.
        if (!bar->Visible)
            continue;
        // A bar 530 twips high stands for a quantity of 500.
        const double quantity = bar->Height.get() - 30.0;
        if (first < 0)
            first = index;
        last = index;
        // Only a strictly greater quantity moves the peak, so among equal heights the first day
        // met keeps it.
        if (highestDay < 0 || quantity > highest) {
            highest = quantity;
            highestDay = index;
        }
        // Bars for days 0 and 1 with quantities 500 and 620 give "Jour 0 : 500 ; jour 1 : 620".
        days += (days.empty() ? "Jour " : " ; jour ") + std::to_string(index) + " : " + whole(quantity);
    }
    // With no visible bar, there is no peak to tell and no announcement.
    if (first < 0) {
        spoken.description = "Aucune barre n'est encore tracée.";
        return spoken;
    }
    const std::string peak =
        "Plus grande quantité : " + whole(highest) + ", le jour " + std::to_string(highestDay) + ".";
    spoken.description = "Jours tracés : " + std::to_string(first) + " à " + std::to_string(last) + ". " +
                         peak + " " + days + ".";
    // The curve counts as finished only when the last visible bar met is the array's last element;
    // until then, only the description changes.
    if (!bars.elements().empty() && last == bars.elements().rbegin()->first)
        spoken.announcement = "Courbe terminée au jour " + std::to_string(last) + ". " + peak;
    return spoken;
}

// One table row: a control is matched by its form's name and its own name. Its role overrides the
// kind-based one, and read gives its whole Spoken.
struct Reading {
    std::string_view form;
    std::string_view control;
    SpokenRole role;
    Spoken (*read)(const Control&);
};

constexpr Reading readings[] = {
    // Document 1: the day number is written over the blank of "t=     jours".
    {"Form1", "compteur", SpokenRole::Text, dayCounter},
    {"Form1", "Label1", SpokenRole::None, readWithAnother},
    {"Form1", "Tube", SpokenRole::Picture, bankTube},
    {"Form1", "cmdtub", SpokenRole::Button, bankButton},
    {"Form1", "inject1", SpokenRole::Picture, serumSyringe},
    {"Form1", "inject2", SpokenRole::Picture, cultureSyringe},
    {"Form1", "carre2", SpokenRole::Picture, serumSwatch},
    {"Form1", "carre1", SpokenRole::Picture, cultureSwatch},
    // Document 2: the markers stand for days, the bars make one curve over the grid.
    {"Form2", "seringue", SpokenRole::Picture, firstInjection},
    {"Form2", "seringue2", SpokenRole::Picture, secondInjection},
    {"Form2", "quadrillage", SpokenRole::Chart, antibodyCurve},
    {"Form2", "Shape1", SpokenRole::None, readWithAnother},
};

// Returns the first row whose form and control names both match. Controls not listed return null
// and fall back to their kind.
const Reading* readingOf(const Control& control) {
    for (const Reading& reading : readings)
        if (reading.control == control.name() && reading.form == control.form().name())
            return &reading;
    return nullptr;
}

} // namespace

// Without a table row, the kind decides; a Shape or Timer that is not listed is None and is not
// presented.
SpokenRole spokenRole(const Control& control) {
    if (const Reading* reading = readingOf(control))
        return reading->role;
    switch (control.kind()) {
    case ControlKind::CommandButton:
        return SpokenRole::Button;
    case ControlKind::Label:
        return SpokenRole::Text;
    case ControlKind::Image:
        return SpokenRole::Picture;
    case ControlKind::Frame:
        return SpokenRole::Group;
    case ControlKind::Shape:
    case ControlKind::Timer:
        break;
    }
    return SpokenRole::None;
}

Spoken spokenOf(const Control& control) {
    // A listed control is read entirely by its own function, which may still start from byKind.
    if (const Reading* reading = readingOf(control))
        return reading->read(control);
    return byKind(control);
}

std::string spokenTitle(const Form& form) {
    if (form.layout().border == BorderStyle::None)
        return std::string(ProgramName);
    return form.layout().caption;
}

std::string pictureWords(const PictureRef& picture) {
    const PictureEntry* entry = entryOf(picture);
    // Empty both for no picture and for a picture the table does not list.
    return entry ? std::string(entry->words) : std::string();
}

} // namespace bremora
