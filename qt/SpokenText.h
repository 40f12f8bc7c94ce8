// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Picture.h"

#include <string>

namespace bremora {

class Control;
class Form;

// What a screen reader is told about a control: its role, a French name and
// sometimes a description, read afresh from the controls after every event.
// Most controls speak for themselves (a button by its caption, a picture by
// what it shows); a few take their meaning from another control, and those are
// listed in one table in SpokenText.cpp.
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

    bool operator==(const Spoken&) const = default;
};

SpokenRole spokenRole(const Control& control);
Spoken spokenOf(const Control& control);

// The name of a window: its caption, or for a window without a title bar,
// whose caption is never seen, the program's name.
std::string spokenTitle(const Form& form);

// What a picture shows, in words; empty for no picture.
std::string pictureWords(const PictureRef& picture);

} // namespace bremora
