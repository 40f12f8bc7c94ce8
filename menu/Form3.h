// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"

namespace bremora {

class Application;

// The menu window: title, credit line, photograph, and the buttons that open
// the two documents or end the program. Its name, Form3, is the one the
// lesson's windows had (the documents are Form1 and Form2), kept in the page
// and the tests so that they read like the lesson.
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
