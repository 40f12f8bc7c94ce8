// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form1.h"

namespace bremora {

namespace {

constexpr const char* Alive = "La souris est vivante.";
constexpr const char* Dead = "La souris est morte.";
// The day the window decides the mouse's fate.
constexpr int FateDay = 4;

} // namespace

void Form1::loaded() {
    manipulations_.clear();
}

bool Form1::mouseIsDead() const {
    return imgresult().Picture.get() == imgdead().Picture.get();
}

void Form1::noteInjection() {
    manipulations_.push_back(
        {trimmedCaption(lblinject2().Caption.get()), trimmedCaption(lblinject1().Caption.get()), false, 0});
}

// The choices are read again each day: until day 4 the pupil may still change
// them, and the mouse's fate follows what the syringes show then.
void Form1::noteDay() {
    if (manipulations_.empty())
        return;
    Manipulation& now = manipulations_.back();
    if (now.dead)
        return;
    now.serum = trimmedCaption(lblinject2().Caption.get());
    now.culture = trimmedCaption(lblinject1().Caption.get());
    now.dead = mouseIsDead();
    now.day = static_cast<int>(NumberFromText(compteur().Caption).value());
}

std::optional<int> Form1::runDay() const {
    if (manipulations_.empty())
        return std::nullopt;
    return static_cast<int>(NumberFromText(compteur().Caption).value());
}

// The day of the mouse's fate says it: a death is already announced by the
// window's own reading of the dead mouse, a survival by nothing else.
std::string Form1::dayNews() const {
    const auto day = runDay();
    if (!day)
        return {};
    const std::string news = "Jour " + std::to_string(*day);
    if (*day == FateDay && !mouseIsDead())
        return news + " : la souris est vivante.";
    return news;
}

ValuesTable Form1::values() const {
    ValuesTable table{{"Sérum", "Micro-organisme", "Résultat", "Jour"}, {}, "manipulation"};
    for (const Manipulation& m : manipulations_)
        table.rows.push_back({m.serum, m.culture, m.dead ? Dead : Alive, std::to_string(m.day)});
    return table;
}

} // namespace bremora
