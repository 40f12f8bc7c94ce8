// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "Form1.h"
#include "Form2.h"
#include "Form3.h"

namespace bremora {

Application::Application(Toolkit& toolkit) : toolkit_(toolkit) {}

Application::~Application() = default;

void Application::Start() {
    // Form3 receives this Application so its buttons can reach document1, document2 and End; a
    // second call to Start would replace the menu object.
    menu_ = std::make_unique<Form3>(toolkit_, *this);
    menu_->Show();
}

void Application::End() {
    toolkit_.end();
}

Form1& Application::document1() {
    // The window object is built on the first call only. Every later call returns the same object,
    // which this Application owns until it is destroyed.
    if (!document1_)
        document1_ = std::make_unique<Form1>(toolkit_);
    return *document1_;
}

Form2& Application::document2() {
    if (!document2_)
        document2_ = std::make_unique<Form2>(toolkit_);
    return *document2_;
}

} // namespace bremora
