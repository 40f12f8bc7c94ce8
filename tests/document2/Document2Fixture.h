// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form2.h"
#include "HeadlessToolkit.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>

namespace bremora::testing {

// The button a pupil means by a short word of a click script.
inline std::string_view buttonFor(std::string_view word) {
    if (word == "<")
        return "cmdgauche";
    if (word == ">")
        return "cmddroite";
    if (word == "<<")
        return "cmdgauche2";
    if (word == ">>")
        return "cmddroite2";
    if (word == "mode")
        return "Command1";
    if (word == "go")
        return "cmdGO";
    if (word == "restart")
        return "BtnRecommencer";
    ADD_FAILURE() << "no button for '" << word << "'";
    return "cmdGO";
}

// Every property of every control of a loaded window, by control, to compare
// two moments of a window in one go.
inline std::map<std::string, std::string> snapshot(const Form& form) {
    std::map<std::string, std::string> all;
    for (const auto& c : form.controls()) {
        std::ostringstream line;
        line << "Caption=" << c->Caption.get() << " Left=" << c->Left.get() << " Top=" << c->Top.get()
             << " Width=" << c->Width.get() << " Height=" << c->Height.get()
             << " Visible=" << c->Visible.get() << " Enabled=" << c->Enabled.get()
             << " BackColor=" << c->BackColor.get()
             << " Picture=" << (c->Picture.get() ? c->Picture.get()->file : "none");
        all[c->displayName()] = line.str();
    }
    return all;
}

// Compares two snapshots control by control, so a failure names the control.
inline void expectSame(const std::map<std::string, std::string>& actual,
                       const std::map<std::string, std::string>& expected) {
    EXPECT_EQ(actual.size(), expected.size());
    for (const auto& [name, properties] : expected) {
        auto it = actual.find(name);
        if (it == actual.end())
            ADD_FAILURE() << "no " << name;
        else
            EXPECT_EQ(it->second, properties) << name;
    }
}

// Document 2 open on a headless screen, as the menu opens it.
class Document2Test : public ::testing::Test {
  protected:
    void SetUp() override { form.Show(Form::Modal); }

    Control& control(std::string_view name) { return form.control(name); }
    Control& bar(std::int16_t index) { return form.array("Shape1").Item(index); }
    const std::string& caption(std::string_view name) { return form.control(name).Caption.get(); }
    float left(std::string_view name) { return form.control(name).Left.get(); }

    // Clicks a script of blank-separated words ("> > mode >>"); "5*>" clicks
    // five times. Every click must reach its button.
    void clicks(std::string_view script) {
        std::istringstream words{std::string(script)};
        for (std::string word; words >> word;) {
            int times = 1;
            if (auto star = word.find('*'); star != std::string::npos) {
                times = std::stoi(word.substr(0, star));
                word = word.substr(star + 1);
            }
            for (int i = 0; i < times; ++i)
                ASSERT_TRUE(toolkit.click(form, buttonFor(word)))
                    << "click on " << word << " in '" << script << "'";
        }
    }

    // One tick of the day clock, a quarter second later.
    void tick() { toolkit.advance(250); }

    HeadlessToolkit toolkit;
    Form2 form{toolkit};
};

} // namespace bremora::testing
