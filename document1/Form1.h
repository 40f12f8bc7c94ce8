// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bremora {

// Document 1: a serum and a culture injected into a mouse, watched for six days.
// The choices and the run live in the window's controls: the chosen names in
// lblinject2 (serum) and lblinject1 (culture), the day in compteur's caption.
class Form1 : public Form {
  public:
    explicit Form1(Toolkit& toolkit);

    static const FormLayout& Layout();
    // How a screen reader reads the day counter, the banks and the syringes.
    static std::span<const Reading> Readings();

    // The day on the counter once a manipulation has been made.
    std::optional<int> runDay() const override;
    // "Jour 3"; "Jour 4 : la souris est vivante." when it lives.
    std::string dayNews() const override;
    // One row per manipulation since the window opened.
    ValuesTable values() const override;

  private:
    // A manipulation as the pupil saw it: the serum and the culture injected,
    // whether the mouse died, and the day it died or the last day observed.
    struct Manipulation {
        std::string serum;
        std::string culture;
        bool dead = false;
        int day = 0;
    };

    void loaded() override;
    // Watched after the handlers that inject and that pass a day.
    void noteInjection();
    void noteDay();
    bool mouseIsDead() const;

    void cmdserum_Click();
    void cmdmaladie_Click();
    void cmdtub_Click(std::int16_t Index);
    void cmdexp_Click();
    void cmdinjecter_Click();
    void Timer1_Timer();

    // The controls the handlers use, by their names in the layout.
    Control& Frmserum() const { return control("Frmserum"); }
    Control& frmmaladie() const { return control("frmmaladie"); }
    Control& Frmexp() const { return control("Frmexp"); }
    Control& FrmResult() const { return control("FrmResult"); }
    Control& cmdinjecter() const { return control("cmdinjecter"); }
    Control& inject1() const { return control("inject1"); }
    Control& inject2() const { return control("inject2"); }
    Control& imgresult() const { return control("imgresult"); }
    Control& imgdepart() const { return control("imgdepart"); }
    Control& imgdead() const { return control("imgdead"); }
    Control& t0() const { return control("t0"); }
    Control& compteur() const { return control("compteur"); }
    Control& lblinject1() const { return control("lblinject1"); }
    Control& lblinject2() const { return control("lblinject2"); }
    Control& carre1() const { return control("carre1"); }
    Control& carre2() const { return control("carre2"); }
    Control& Timer1() const { return control("Timer1"); }
    const ControlArray& cmdtub() const { return array("cmdtub"); }
    const ControlArray& lblinject() const { return array("lblinject"); }
    const ControlArray& seringue() const { return array("seringue"); }

    // The one thing the window keeps outside its controls: the controls show
    // only the current manipulation, and a teacher copying the values wants
    // every one made since the window opened. It is only watched (after the
    // handlers, never read by them) and starts empty at each opening.
    std::vector<Manipulation> manipulations_;
};

} // namespace bremora
