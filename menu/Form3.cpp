// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form3.h"

#include "Application.h"
#include "Form1.h"
#include "Form2.h"

namespace bremora {

namespace {

// "X" alone says nothing of what it does: it ends the lesson.
Spoken quitButton(const Control&) {
    return {SpokenRole::Button, "X : quitter Bremora", {}, {}, {}, {}};
}

constexpr Reading readingTable[] = {
    {"Command3", SpokenRole::Button, quitButton},
};

} // namespace

std::span<const Reading> Form3::Readings() {
    return readingTable;
}

Form3::Form3(Toolkit& toolkit, Application& application)
    : Form(toolkit, Layout(), Readings()), application_(application) {
    onClick("Command1", [this] { Command1_Click(); });
    onClick("Command2", [this] { Command2_Click(); });
    onClick("Command3", [this] { Command3_Click(); });
}

// Opens document 1; the menu takes no input until it is closed.
void Form3::Command1_Click() {
    application_.document1().Show(Modal);
}

// Opens document 2; the menu takes no input until it is closed.
void Form3::Command2_Click() {
    application_.document2().Show(Modal);
}

// Ends the program at once, without a question.
void Form3::Command3_Click() {
    application_.End();
}

} // namespace bremora
