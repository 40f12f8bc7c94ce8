// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"

#include <cstdint>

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

  private:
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
};

} // namespace bremora
