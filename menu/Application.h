// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

namespace bremora {

class Toolkit;
class Form1;
class Form2;
class Form3;

// The program: the menu window, and the two document window objects, each
// created on first use and kept for the rest of the run.
class Application {
  public:
    explicit Application(Toolkit& toolkit);
    ~Application();

    // Builds the menu window from its layout and shows it, not modal.
    void Start();
    // Ends the program at once.
    void End();

    Form3& menu() const { return *menu_; }
    // The document window objects, created here on first use.
    Form1& document1();
    Form2& document2();
    bool hasDocument1() const { return document1_ != nullptr; }
    bool hasDocument2() const { return document2_ != nullptr; }

  private:
    Toolkit& toolkit_;
    std::unique_ptr<Form3> menu_;
    std::unique_ptr<Form1> document1_;
    std::unique_ptr<Form2> document2_;
};

} // namespace bremora
