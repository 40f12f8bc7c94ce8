// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpokenText.h"

#include "Control.h"
#include "Form.h"

#include <cmath>

namespace bremora {

namespace {

constexpr std::string_view ProgramName = "Bremora";

// A linear search by control name: the first reading that matches wins, so a later one with the
// same name is never used. Null when none matches.
const Reading* readingOf(const Control& control) {
    for (const Reading& reading : control.form().readings())
        if (reading.control == control.name())
            return &reading;
    return nullptr;
}

// Shape and Timer have no role and fall through to None, as does any value outside the enum.
SpokenRole roleOfKind(ControlKind kind) {
    switch (kind) {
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

} // namespace

// Trims spaces only, not tabs or line breaks: "  OK " gives "OK", and an empty or all-space
// caption gives "".
std::string trimmedCaption(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// llround rounds halves away from zero: 2.5 gives "3" and -2.5 gives "-3".
std::string spokenWhole(double value) {
    return std::to_string(std::llround(value));
}

// "Température" becomes "température"; only the first byte is looked at.
std::string inSentence(std::string_view name) {
    std::string text(name);
    // The names are French words whose first letter is plain ASCII; an
    // accented capital is left as it is rather than cut in the middle.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// An Image's announcement is taken only when it has a picture and is seen; Shape and Timer get
// only their role.
Spoken spokenByKind(const Control& control) {
    Spoken spoken;
    spoken.role = spokenRole(control);
    switch (control.kind()) {
    case ControlKind::CommandButton:
    case ControlKind::Label:
    case ControlKind::Frame:
        spoken.name = trimmedCaption(control.Caption.get());
        break;
    case ControlKind::Image:
        spoken.name = pictureWords(control.Picture.get());
        if (const PictureRef& picture = control.Picture.get(); picture && control.isSeen())
            spoken.announcement = picture->announcement;
        break;
    case ControlKind::Shape:
    case ControlKind::Timer:
        break;
    }
    return spoken;
}

// Gives an empty Spoken whatever control it is given.
Spoken readWithAnother(const Control&) {
    return {};
}

// A reading named for the control overrides the role by kind.
SpokenRole spokenRole(const Control& control) {
    if (const Reading* reading = readingOf(control))
        return reading->role;
    return roleOfKind(control.kind());
}

// Like spokenRole, a reading replaces the description by kind entirely.
Spoken spokenOf(const Control& control) {
    if (const Reading* reading = readingOf(control))
        return reading->read(control);
    return spokenByKind(control);
}

// The main window is said by the program's name instead of its caption.
std::string spokenTitle(const Form& form) {
    if (form.layout().mainWindow)
        return std::string(ProgramName);
    return form.layout().caption;
}

// No picture gives empty words.
std::string pictureWords(const PictureRef& picture) {
    return picture ? picture->words : std::string();
}

} // namespace bremora
