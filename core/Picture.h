// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace bremora {

// One drawing of the program, compiled into every toolkit. Immutable: controls
// share it by reference, and assigning a picture to another control makes both
// show the same drawing.
struct PictureData {
    std::string file;   // its file in assets/pictures/, as assets/pictures.json names it
    std::string format; // "gif", "jpeg", "ico"
    int width;          // pixels
    int height;
    // Denser drawings of the same picture exist for 2 .. densest screen
    // pixels per picture pixel ("name@2x.gif"), for scaled screens.
    int densest;
    std::string words;        // what it shows, for a screen reader
    std::string announcement; // said when a control comes to show it, or empty
};

using PictureRef = std::shared_ptr<const PictureData>;

// Every picture of the program, in the manifest's order.
std::span<const PictureRef> pictureCatalogue();

// The one shared picture for a catalogue file name, the same object on every
// call so that a drawing is decoded once however many controls show it.
// An unknown name is a programming error (std::logic_error).
PictureRef pictureNamed(std::string_view file);

} // namespace bremora
