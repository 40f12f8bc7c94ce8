// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"

#include <string>
#include <vector>

namespace bremora::testing {

// A small window with one of each thing the layer offers: a frame holding a
// button and a picture, a button array spread over the window and the frame,
// a label read as a number, a shape and a 100 ms timer.
inline const FormLayout& testLayout() {
    static const FormLayout layout{
        .name = "FormT",
        .caption = "fenêtre d'essai",
        .border = BorderStyle::FixedDialog,
        .clientWidth = 3000,
        .clientHeight = 2000,
        .backColor = 0x00C0FFFF,
        .icon = "icon.ico",
        .controls =
            {
                frame("Cadre", "Cadre", 100, 100, 2000, 1500).hidden(),
                button("Dedans", "dedans", 10, 300, 500, 300).in("Cadre").tab(1),
                image("Photo", 600, 300, 570, 1170).in("Cadre").picturing("form2_seringue.gif"),
                image("Vide", 0, 0, 570, 1170),
                button("Tableau", "0", 0, 0, 300, 300).at(0).tab(2),
                button("Tableau", "2", 400, 0, 300, 300).at(2).in("Cadre").tab(3),
                label("Compte", "0", 0, 1700, 300, 200),
                shape("Barre", 0, 0, 240, 45).hidden().filled().back(0x000000FF),
                button("Dehors", "dehors", 2200, 100, 500, 300).tab(0),
                timer("Horloge", 100),
            },
    };
    return layout;
}

// Records what its handlers saw, so tests can tell which ran and in what order.
class TestForm : public Form {
  public:
    explicit TestForm(Toolkit& toolkit) : Form(toolkit, testLayout()) {
        onClick("Dedans", [this] { seen.push_back("Dedans_Click"); });
        onClick("Dehors", [this] { Dehors_Click(); });
        onArrayClick("Tableau", [this](std::int16_t index) {
            seen.push_back("Tableau_Click " + std::to_string(index));
        });
        onTimer("Horloge", [this] { Horloge_Timer(); });
    }

    std::vector<std::string> seen;
    // Ticks after which the timer disables itself; 0 for never.
    int stopAfter = 0;

  private:
    void Dehors_Click() {
        seen.push_back("Dehors_Click");
        // Reads a caption as a number, as the documents do; fails on a non-number.
        control("Compte").Caption = TextFromNumber(NumberFromText(control("Compte").Caption) + 1);
    }

    void Horloge_Timer() {
        control("Compte").Caption = TextFromNumber(NumberFromText(control("Compte").Caption) + 1);
        seen.push_back("Horloge_Timer " + control("Compte").Caption.get());
        if (stopAfter != 0 && NumberFromText(control("Compte").Caption) == stopAfter)
            control("Horloge").Enabled = false;
    }
};

} // namespace bremora::testing
