// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Picture.h"

#include <string>
#include <string_view>
#include <vector>

namespace bremora {

class Control;
class Form;

// What a screen reader is told about a control: its role, a French name and
// sometimes a description, read afresh from the controls after an event that
// changed them. Most controls speak for themselves (a button by its caption, a
// picture by what it shows); a few take their meaning from other controls, and
// each window lists those in its own reading table.
enum class SpokenRole {
    Button,
    Text,
    Picture,
    Chart,
    Group,
    // Not presented on its own: it is read as part of another control (the bars
    // of a curve with their chart, a label with the number written over it).
    None,
};

struct Spoken {
    SpokenRole role = SpokenRole::None;
    std::string name;
    std::string description;
    // A sentence to announce when it first appears: the outcome of a run. Empty
    // when there is nothing to announce.
    std::string announcement;
    // What a button's press did, said after each press, the same one again
    // included: the pupil hears the choice made or the day an injection moved to.
    std::string reply;
    // The values a keyboard stop reads one at a time with the arrow keys (a
    // chart's days); empty for every other control.
    std::vector<std::string> points;

    bool operator==(const Spoken&) const = default;
};

// One row of a window's reading table: a control (every element, for an array)
// whose reading is not the one of its kind.
struct Reading {
    std::string_view control;
    SpokenRole role;
    Spoken (*read)(const Control&);
};

SpokenRole spokenRole(const Control& control);
Spoken spokenOf(const Control& control);

// The reading of a control by its kind alone, which a window's own readings
// start from: a button, label or frame by its caption, a picture by what it shows.
Spoken spokenByKind(const Control& control);
// For the controls read as part of another one.
Spoken readWithAnother(const Control& control);

// The name of a window: its caption, or for the program's main window, whose
// caption is never seen, the program's name.
std::string spokenTitle(const Form& form);

// What a picture shows, in words; empty for no picture.
std::string pictureWords(const PictureRef& picture);

// Captions carry blanks at their ends to shift the drawn text; a listener has no use for them.
std::string trimmedCaption(std::string_view text);
// A number as a listener hears it: whole.
std::string spokenWhole(double value);
// A name taken into a sentence: its first letter in lower case ("Bacille
// tétanique" in "Culture choisie : bacille tétanique.").
std::string inSentence(std::string_view name);

} // namespace bremora
