// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "HeadlessToolkit.h"

#include <gtest/gtest.h>

namespace bremora {
namespace {

// Each test gets a fresh HeadlessToolkit and Application, and SetUp starts the application, so the
// menu is already loaded and shown when a test body runs.
class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override { application.Start(); }

    Form3& menu() { return application.menu(); }

    // The toolkit is declared before the application, and members are built in declaration order,
    // so it already exists when the application takes it in its initializer.
    HeadlessToolkit toolkit;
    Application application{toolkit};
};

TEST_F(MenuTest, StartShowsOnlyTheMenuAsLaidOut) {
    // Start makes exactly these two toolkit calls, in this order. Nothing loads Form1 or Form2
    // until a button is pressed, which the last two checks confirm.
    EXPECT_EQ(toolkit.calls(), (std::vector<std::string>{"load Form3", "show Form3"}));
    const FormLayout& layout = menu().layout();
    EXPECT_EQ(layout.caption, "Form3");
    EXPECT_EQ(layout.border, BorderStyle::None);
    EXPECT_EQ(layout.clientWidth, 6510);
    EXPECT_EQ(layout.clientHeight, 2925);
    EXPECT_EQ(layout.backColor, 0x00800000u);
    // The pictures are compared by pointer, so the control must hold the very object that
    // pictureNamed returns for that file name.
    EXPECT_EQ(menu().control("Image1").Picture.get(), pictureNamed("photograph.jpg"));
    // The caption keeps the blanks after the hyphen and at the end, byte for byte.
    EXPECT_EQ(menu().control("Command1").Caption.get(),
              "document 1  -  injecter divers serums et agents pathogènes       ");
    EXPECT_EQ(menu().control("Command2").Caption.get(),
              "document 2  -  faire 2 injections séparés dans le temps          ");
    EXPECT_FALSE(application.hasDocument1());
    EXPECT_FALSE(application.hasDocument2());
}

// One row per document button: the name used as the test name, the menu button that opens it, the
// form it must open, and that form's expected caption, client size and back colour.
struct DocumentCase {
    const char* name;
    const char* button;
    const char* form;
    const char* caption;
    double width, height;
    Colour backColor;

    // With this, gtest prints only the row's name in failure messages, not its raw bytes.
    friend void PrintTo(const DocumentCase& c, std::ostream* out) { *out << c.name; }
};

class MenuDocumentTest : public MenuTest, public ::testing::WithParamInterface<DocumentCase> {
  protected:
    // Any form string other than "Form1" selects document 2.
    Form& document() {
        return GetParam().form == std::string("Form1") ? static_cast<Form&>(application.document1())
                                                       : static_cast<Form&>(application.document2());
    }
};

TEST_P(MenuDocumentTest, OpensTheDocumentModallyAndCreatesItOnce) {
    const DocumentCase& c = GetParam();
    // ASSERT stops the test here if the menu refuses the press, because every later check needs
    // the opened document.
    ASSERT_TRUE(toolkit.click(menu(), c.button));
    Form* first = &document();
    EXPECT_EQ(toolkit.modalForm(), first);
    EXPECT_EQ(first->layout().caption, c.caption);
    EXPECT_EQ(first->layout().border, BorderStyle::FixedDialog);
    EXPECT_EQ(first->layout().clientWidth, c.width);
    EXPECT_EQ(first->layout().clientHeight, c.height);
    EXPECT_EQ(first->layout().backColor, c.backColor);
    // The document takes the menu's icon.
    EXPECT_EQ(first->layout().icon, menu().layout().icon);

    // While it is open the menu takes no input.
    EXPECT_FALSE(toolkit.click(menu(), "Command1"));
    // Command3 is refused as well, so the program cannot be ended from behind the open document.
    EXPECT_FALSE(toolkit.click(menu(), "Command2"));
    EXPECT_FALSE(toolkit.click(menu(), "Command3"));
    EXPECT_FALSE(toolkit.ended());

    // After closing, the same press must give back the same object, compared by address, still
    // loaded and modal again: the document is built once and not rebuilt.
    toolkit.close(*first);
    EXPECT_EQ(toolkit.modalForm(), nullptr);
    ASSERT_TRUE(toolkit.click(menu(), c.button));
    EXPECT_EQ(&document(), first);
    EXPECT_TRUE(first->isLoaded());
    EXPECT_EQ(toolkit.modalForm(), first);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, MenuDocumentTest,
    ::testing::Values(DocumentCase{"document1", "Command1", "Form1",
                                   "document 1 - injecter divers sérums et agents pathogènes", 8790, 6645,
                                   0x00E0E0E0},
                      DocumentCase{"document2", "Command2", "Form2",
                                   "document 2 - Injections séparées dans le temps", 9735, 7515, 0x00C0FFFF}),
    [](const auto& info) { return std::string(info.param.name); });

// One press on X unloads the menu, and that unload is the last toolkit call. After it, presses are
// refused and no document is ever created.
TEST_F(MenuTest, XEndsTheProgramAtOnce) {
    ASSERT_TRUE(toolkit.click(menu(), "Command3"));
    EXPECT_TRUE(toolkit.ended());
    EXPECT_FALSE(menu().isLoaded());
    EXPECT_EQ(toolkit.calls().back(), "unload Form3");
    EXPECT_FALSE(toolkit.click(menu(), "Command1"));
    EXPECT_FALSE(application.hasDocument1());
}

// Only command buttons are collected, so the labels' tab indexes do not count. Sorting the
// (tabIndex, name) pairs orders them by tab index first.
TEST_F(MenuTest, OnlyTheThreeButtonsTakeTheFocusInTheirOrder) {
    std::vector<std::pair<int, std::string>> tabOrder;
    for (const auto& control : menu().controls())
        if (control->kind() == ControlKind::CommandButton)
            tabOrder.emplace_back(control->layoutRow().tabIndex, control->name());
    std::sort(tabOrder.begin(), tabOrder.end());
    ASSERT_EQ(tabOrder.size(), 3u);
    EXPECT_EQ(tabOrder[0].second, "Command1");
    EXPECT_EQ(tabOrder[1].second, "Command2");
    EXPECT_EQ(tabOrder[2].second, "Command3");
}

} // namespace
} // namespace bremora
