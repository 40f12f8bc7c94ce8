// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// On the desktop the menu's click waits inside document 2's modal Show while
// the pupil works in it, so a failure in document 2 leaves through the menu's
// handler too. The report must still name document 2's handler: that is where
// a teacher or a developer has to look.

#include "Application.h"
#include "Form2.h"
#include "Form3.h"
#include "HeadlessToolkit.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace bremora {
namespace {

// A headless screen whose modal Show runs the opened window's events before
// it returns, as a desktop's modal window does.
class WaitingToolkit : public HeadlessToolkit {
  public:
    std::function<void(Form&)> whileModal;

    void showModal(Form& form) override {
        HeadlessToolkit::showModal(form);
        if (whileModal)
            std::exchange(whileModal, nullptr)(form);
    }
};

struct DocumentFault {
    const char* name;
    const char* spoilt; // the label given a caption that is no number
    bool tick;          // the day clock fails, not a button
    const char* control;
    const char* place;
};

std::ostream& operator<<(std::ostream& out, const DocumentFault& fault) {
    return out << fault.name;
}

class MenuNestedFailureTest : public ::testing::TestWithParam<DocumentFault> {};

TEST_P(MenuNestedFailureTest, TheReportNamesDocument2sHandlerNotTheMenus) {
    const DocumentFault& fault = GetParam();
    WaitingToolkit toolkit;
    Application application(toolkit);
    application.Start();
    toolkit.whileModal = [&fault](Form& document) {
        document.control(fault.spoilt).Caption = "abc";
        Control& source = document.control(fault.control);
        if (fault.tick)
            document.Tick(source);
        else
            document.Click(source);
    };

    Form3& menu = application.menu();
    const std::optional<std::string> report = failureOf([&menu] { menu.Click(menu.control("Command2")); });

    ASSERT_TRUE(report) << "the failure in document 2 ended nothing";
    EXPECT_NE(report->find("Incompatibilité de type"), std::string::npos) << *report;
    EXPECT_NE(report->find("\n\nDans " + std::string(fault.place) + ".\n\n"), std::string::npos) << *report;
    EXPECT_EQ(report->find("Form3"), std::string::npos) << *report;
}

INSTANTIATE_TEST_SUITE_P(
    Document2, MenuNestedFailureTest,
    ::testing::Values(DocumentFault{"AButton", "Label1", false, "cmddroite", "Form2.cmddroite_Click"},
                      DocumentFault{"TheDayClock", "Label2", true, "Timer1", "Form2.Timer1_Timer"}),
    [](const ::testing::TestParamInfo<DocumentFault>& info) { return std::string(info.param.name); });

} // namespace
} // namespace bremora
