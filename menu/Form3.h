// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"

namespace bremora {

class Application;

// The menu window: title, credit line, photograph, and the buttons that open
// the two documents or end the program.
class Form3 : public Form {
  public:
    Form3(Toolkit& toolkit, Application& application);

    static const FormLayout& Layout();
    static std::span<const Reading> Readings();

  private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    Application& application_;
};

} // namespace bremora
