// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A handler may run inside another one (a modal Show waits while the window
// it opened takes its events): when the inner one fails, the report must name
// the handler where the error happened, not one of those it ran inside.

#include "Form.h"
#include "HeadlessToolkit.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace bremora {
namespace {

FormLayout relayLayout(std::string name) {
    return FormLayout{
        .name = std::move(name),
        .caption = "relais",
        .clientWidth = 3000,
        .clientHeight = 2000,
        .controls =
            {
                button("Relais", "relais", 100, 100, 900, 300),
                label("Compte", "abc", 100, 500, 900, 300),
                timer("Horloge", 100),
            },
    };
}

// A window whose button hands the click on to the next window, as the menu's
// button hands the pupil to a document; the last one reads its label, which
// holds no number, on a click or on a tick.
class RelayForm : public Form {
  public:
    RelayForm(Toolkit& toolkit, const FormLayout& layout, RelayForm* next, bool failOnTick)
        : Form(toolkit, layout) {
        onClick("Relais", [this, next, failOnTick] {
            if (next)
                next->Click(next->control("Relais"));
            else if (failOnTick)
                Tick(control("Horloge"));
            else
                readCount();
        });
        onTimer("Horloge", [this] { readCount(); });
    }

  private:
    void readCount() {
        control("Compte").Caption = TextFromNumber(NumberFromText(control("Compte").Caption));
    }
};

struct Nesting {
    const char* name;
    int depth; // windows the click goes through, the failing one included
    bool failOnTick;
    const char* place;
};

std::ostream& operator<<(std::ostream& out, const Nesting& nesting) {
    return out << nesting.name;
}

class NestedFailureTest : public ::testing::TestWithParam<Nesting> {};

TEST_P(NestedFailureTest, TheReportNamesTheInnermostHandler) {
    const Nesting& nesting = GetParam();
    HeadlessToolkit toolkit;
    const std::vector<std::string> names{"FormA", "FormB", "FormC"};
    std::vector<FormLayout> layouts;
    for (int i = 0; i < nesting.depth; ++i)
        layouts.push_back(relayLayout(names[i]));
    // Built from the innermost out, each knowing the next.
    std::vector<std::unique_ptr<RelayForm>> forms(nesting.depth);
    for (int i = nesting.depth - 1; i >= 0; --i) {
        RelayForm* next = i + 1 < nesting.depth ? forms[i + 1].get() : nullptr;
        forms[i] = std::make_unique<RelayForm>(toolkit, layouts[i], next, nesting.failOnTick);
        forms[i]->Show();
    }

    RelayForm& outer = *forms.front();
    const std::optional<std::string> report = failureOf([&outer] { outer.Click(outer.control("Relais")); });

    ASSERT_TRUE(report) << "the failing read ended nothing";
    EXPECT_NE(report->find("Incompatibilité de type"), std::string::npos) << *report;
    EXPECT_NE(report->find("\n\nDans " + std::string(nesting.place) + ".\n\n"), std::string::npos) << *report;
    // One place only, and none of the handlers around it.
    EXPECT_EQ(report->find("Dans "), report->rfind("Dans ")) << *report;
    for (int i = 0; i + 1 < nesting.depth; ++i)
        EXPECT_EQ(report->find(names[i] + "."), std::string::npos) << *report;
}

INSTANTIATE_TEST_SUITE_P(Depths, NestedFailureTest,
                         ::testing::Values(Nesting{"OneWindow", 1, false, "FormA.Relais_Click"},
                                           Nesting{"TwoWindows", 2, false, "FormB.Relais_Click"},
                                           Nesting{"ThreeWindows", 3, false, "FormC.Relais_Click"},
                                           Nesting{"ATickInsideAClick", 1, true, "FormA.Horloge_Timer"},
                                           Nesting{"ATickTwoWindowsDown", 3, true, "FormC.Horloge_Timer"}),
                         [](const ::testing::TestParamInfo<Nesting>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace bremora
