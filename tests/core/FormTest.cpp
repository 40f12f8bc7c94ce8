// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HeadlessToolkit.h"
#include "RuntimeError.h"
#include "TestForm.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>

namespace bremora {
namespace {

using testing::TestForm;

// Gives each test a headless toolkit and a loaded test window. toolkit is declared before form
// because form is built from a reference to it, and members are constructed in that order and
// destroyed in reverse.
class FormTest : public ::testing::Test {
  protected:
    // Showing loads the window, and lookups by name need a loaded window (an unloaded one throws,
    // as ReopeningRebuildsTheLayout shows).
    void SetUp() override { form.Show(Form::Modal); }

    HeadlessToolkit toolkit;
    TestForm form{toolkit};
};

// One control per layout row. In the array, element 2 sits inside the frame Cadre, and element 0
// has no container, that is, it sits on the window itself.
TEST_F(FormTest, LoadBuildsEveryRowOfTheLayout) {
    EXPECT_EQ(form.controls().size(), testing::testLayout().controls.size());
    EXPECT_EQ(form.control("Dedans").container(), &form.control("Cadre"));
    EXPECT_EQ(form.array("Tableau").Item(2).container(), &form.control("Cadre"));
    EXPECT_EQ(form.array("Tableau").Item(0).container(), nullptr);
    EXPECT_FALSE(form.control("Horloge").Enabled);
    // pictureNamed gives one object per name, so comparing pointers shows the layout's picture was
    // taken from that same store.
    EXPECT_EQ(form.control("Photo").Picture.get(), pictureNamed("form2_seringue.gif"));
    EXPECT_EQ(form.control("Vide").Picture.get(), nullptr);
    EXPECT_EQ(form.control("Barre").BackColor.get(), 0x000000FFu);
    // A control with no colour of its own in the layout takes ButtonFace.
    EXPECT_EQ(form.control("Dehors").BackColor.get(), ButtonFace);
}

TEST_F(FormTest, CaptionReadsBackExactlyWhatWasWritten) {
    Control& label = form.control("Compte");
    // Includes the empty string, text made only of blanks, and accented text, to check that
    // nothing is trimmed or re-encoded.
    for (const char* text :
         {"Animal guéri du tétanos", "t=     jours", "", "  6  ", "Quantité d'anticorps"}) {
        label.Caption = text;
        EXPECT_EQ(label.Caption.get(), text);
    }
}

TEST_F(FormTest, PositionsAreStoredInSinglePrecision) {
    Control& bar = form.control("Barre");
    bar.Left = Number(1.0) / 3.0;
    // 1/3 is kept as the nearest float, so reading it back as a Number no longer equals the double
    // 1/3.
    EXPECT_EQ(bar.Left.get(), static_cast<float>(1.0 / 3.0));
    EXPECT_NE(Number(bar.Left).value(), 1.0 / 3.0);
    // Number arithmetic: 5055 − 3360 = 1695, which a float holds exactly.
    bar.Top = Number(5055) - 3360;
    EXPECT_EQ(bar.Top.get(), 1695.0f);
}

// A position written from a double: kept rounded to single precision while
// single precision can hold it, an overflow beyond, on either side of zero.
struct PositionCase {
    const char* name;
    double written;
    // Set for a row whose value must be kept, left empty for a row that must raise Overflow.
    std::optional<float> stored; // nullopt: Overflow, and the old value stays

    friend void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name; }
};

class PositionTest : public ::testing::TestWithParam<PositionCase> {};

// Loads without showing, and sets Height to 45 first so that a refused write can be seen to leave
// the old value in place.
TEST_P(PositionTest, IsStoredOrRefused) {
    const PositionCase& c = GetParam();
    HeadlessToolkit toolkit;
    TestForm form(toolkit);
    form.Load();
    Control& bar = form.control("Barre");
    bar.Height = 45;
    if (c.stored) {
        bar.Height = Number(c.written);
        EXPECT_EQ(bar.Height.get(), *c.stored);
        return;
    }
    try {
        bar.Height = Number(c.written);
        // FAIL() stops the test here, so the catch below runs only if the write threw.
        FAIL() << c.written << " was stored as " << bar.Height.get();
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::Overflow);
    }
    // A refused write keeps the value from before the write.
    EXPECT_EQ(bar.Height.get(), 45.0f);
}

// FLT_MAX, about 3.4e38, is kept exactly on both sides of zero; 1e39, DBL_MAX and both infinities
// lie beyond a float and are refused.
INSTANTIATE_TEST_SUITE_P(Positions, PositionTest,
                         ::testing::Values(PositionCase{"Zero", 0.0, 0.0f},
                                           PositionCase{"Negative", -3360.0, -3360.0f},
                                           PositionCase{"LargestSingle", FLT_MAX, FLT_MAX},
                                           PositionCase{"LargestNegativeSingle", -FLT_MAX, -FLT_MAX},
                                           PositionCase{"BeyondSingle", 1e39, std::nullopt},
                                           PositionCase{"BeyondNegativeSingle", -1e39, std::nullopt},
                                           PositionCase{"HugeDouble", DBL_MAX, std::nullopt},
                                           PositionCase{"HugeNegativeDouble", -DBL_MAX, std::nullopt},
                                           PositionCase{"Infinite", HUGE_VAL, std::nullopt},
                                           PositionCase{"NegativeInfinite", -HUGE_VAL, std::nullopt}),
                         [](const ::testing::TestParamInfo<PositionCase>& info) {
                             return std::string(info.param.name);
                         });

// Dedans keeps Visible true but is not seen while its frame Cadre is hidden, and a click on it, or
// on array element 2, which is also in Cadre, is refused and runs no handler.
TEST_F(FormTest, AControlInAHiddenFrameIsNeitherSeenNorClickable) {
    Control& inside = form.control("Dedans");
    EXPECT_TRUE(inside.Visible);
    EXPECT_FALSE(inside.isSeen());
    EXPECT_FALSE(toolkit.click(form, "Dedans"));
    EXPECT_FALSE(toolkit.click(form, "Tableau", 2));

    // Showing the frame is enough to make everything inside it seen and clickable again.
    form.control("Cadre").Visible = true;
    EXPECT_TRUE(inside.isSeen());
    EXPECT_TRUE(toolkit.click(form, "Dedans"));
    EXPECT_TRUE(toolkit.click(form, "Tableau", 2));

    // Hiding the control itself refuses clicks again, so seen holds only the two clicks that got
    // through.
    inside.Visible = false;
    EXPECT_FALSE(toolkit.click(form, "Dedans"));
    EXPECT_EQ(form.seen, (std::vector<std::string>{"Dedans_Click", "Tableau_Click 2"}));
}

TEST_F(FormTest, ButtonArrayClicksPassTheIndex) {
    EXPECT_TRUE(toolkit.click(form, "Tableau", 0));
    // The array handler records its element's index after its name.
    EXPECT_EQ(form.seen, std::vector<std::string>{"Tableau_Click 0"});
}

TEST_F(FormTest, ItemOnAnIndexWithoutElementIsAnError) {
    // Tableau has elements 0 and 2 only, so 1, −1, 3 and the largest int16 are all gaps or past
    // the ends.
    for (std::int16_t missing : {std::int16_t{1}, std::int16_t{-1}, std::int16_t{3}, std::int16_t{32767}}) {
        try {
            form.array("Tableau").Item(missing);
            FAIL() << "Item(" << missing << ") gave an element";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.code(), ErrorCode::SubscriptOutOfRange);
        }
    }
}

TEST_F(FormTest, APictureIsSharedAndTheSourceKeepsIt) {
    Control& source = form.control("Photo");
    Control& target = form.control("Vide");
    // Assigning one Picture from another shares the same object, and the source keeps it.
    target.Picture = source.Picture;
    EXPECT_EQ(target.Picture.get(), source.Picture.get());
    EXPECT_EQ(source.Picture.get(), pictureNamed("form2_seringue.gif"));
    // One object per drawing, however often it is asked for.
    EXPECT_EQ(pictureNamed("form1_seringue0.gif"), pictureNamed("form1_seringue0.gif"));
    // The picture's width as loaded: 612 pixels.
    EXPECT_EQ(pictureNamed("form2_quadrillage.gif")->width, 612);
}

// Calling form.Click directly skips the toolkit's guard, so the RuntimeError reaches the test. It
// carries the code and the handler's place as "window.control_Click", and its French report names
// both.
TEST_F(FormTest, AFailingHandlerStopsAtTheErrorAndNamesItself) {
    form.control("Compte").Caption = "abc";
    try {
        form.Click(form.control("Dehors"));
        FAIL() << "a non-number was read as a number";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::TypeMismatch);
        EXPECT_EQ(error.where(), "FormT.Dehors_Click");
        EXPECT_NE(error.frenchReport().find("Incompatibilité de type"), std::string::npos);
        EXPECT_NE(error.frenchReport().find("FormT.Dehors_Click"), std::string::npos);
    }
    // The handler ran up to the failing read, and wrote nothing after it.
    EXPECT_EQ(form.seen, std::vector<std::string>{"Dehors_Click"});
    EXPECT_EQ(form.control("Compte").Caption.get(), "abc");
}

// The headless click goes the way a screen's does: through the delivery's
// fatal-error path, which ends the program after the report.
TEST_F(FormTest, AFailingClickEndsTheProgramWithItsReport) {
    // The clock is switched on so that the advance below would fire its timer if anything still
    // ran.
    form.control("Compte").Caption = "abc";
    form.control("Horloge").Enabled = true;
    try {
        // Through the toolkit, the failure becomes a FatalReport whose text is the same French
        // report, and the toolkit ends, with "end" as its last recorded call.
        toolkit.click(form, "Dehors");
        FAIL() << "a non-number was read as a number";
    } catch (const FatalReport& report) {
        const std::string text = report.what();
        EXPECT_NE(text.find("Incompatibilité de type"), std::string::npos) << text;
        EXPECT_NE(text.find("FormT.Dehors_Click"), std::string::npos) << text;
    }
    EXPECT_TRUE(toolkit.ended());
    EXPECT_EQ(toolkit.calls().back(), "end");
    // Nothing runs behind the report: neither the clock nor another click.
    toolkit.advance(1000);
    EXPECT_FALSE(toolkit.click(form, "Tableau", 0));
    EXPECT_EQ(form.seen, std::vector<std::string>{"Dehors_Click"});
    EXPECT_EQ(form.control("Compte").Caption.get(), "abc");
}

// Changes a visible flag, a caption, a picture and an enabled flag, closes the window, and shows
// it again: each value comes back from the layout ("Compte" reads "0"), not from before the close.
TEST_F(FormTest, ReopeningRebuildsTheLayout) {
    form.control("Cadre").Visible = true;
    form.control("Compte").Caption = "7";
    form.control("Vide").Picture = form.control("Photo").Picture;
    form.control("Horloge").Enabled = true;

    toolkit.close(form);
    EXPECT_FALSE(form.isLoaded());
    // A closed window has no controls, so a lookup by name throws std::logic_error.
    EXPECT_THROW(form.control("Compte"), std::logic_error);

    form.Show(Form::Modal);
    EXPECT_FALSE(form.control("Cadre").Visible);
    EXPECT_EQ(form.control("Compte").Caption.get(), "0");
    EXPECT_EQ(form.control("Vide").Picture.get(), nullptr);
    EXPECT_FALSE(form.control("Horloge").Enabled);
}

TEST_F(FormTest, AnUnknownNameIsAProgrammingError) {
    // An unknown name throws, and so does asking for an array under the name of a single control.
    EXPECT_THROW(form.control("Nulle"), std::logic_error);
    EXPECT_THROW(form.array("Compte"), std::logic_error);
}

// A window whose handler table was written against another layout: each row
// names one entry that the test layout cannot take.
struct MisnamedHandler {
    // add registers one or more handlers on a bare window before it loads.
    const char* name;
    void (*add)(class HandlerTableForm&);

    friend void PrintTo(const MisnamedHandler& c, std::ostream* out) { *out << c.name; }
};

// A window on the test layout whose handler table is empty until a row adds to it; the using
// declarations make the protected registration calls reachable from the rows.
class HandlerTableForm : public Form {
  public:
    explicit HandlerTableForm(Toolkit& toolkit) : Form(toolkit, testing::testLayout()) {}
    using Form::onArrayClick;
    using Form::onClick;
    using Form::onTimer;
};

class HandlerTableTest : public ::testing::TestWithParam<MisnamedHandler> {};

// Load checks the table before building anything: it throws, leaves no controls and makes no
// toolkit call.
TEST_P(HandlerTableTest, IsRefusedAtLoadAndLeavesTheWindowUnloaded) {
    HeadlessToolkit toolkit;
    HandlerTableForm form(toolkit);
    GetParam().add(form);
    EXPECT_THROW(form.Load(), std::logic_error);
    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(form.controls().empty());
    EXPECT_TRUE(toolkit.calls().empty()) << "no window may reach the screen";
}

// The rows show that names are matched with case ("dehors" is not "Dehors"), that labels and
// timers take no click, that arrays and single controls each need their own kind of click, that a
// timer must exist, and that no control may take the same handler twice.
INSTANTIATE_TEST_SUITE_P(
    Misnamed, HandlerTableTest,
    ::testing::Values(
        MisnamedHandler{"ClickOnAMisspeltButton", [](HandlerTableForm& f) { f.onClick("dehors", [] {}); }},
        MisnamedHandler{"ClickOnALabel", [](HandlerTableForm& f) { f.onClick("Compte", [] {}); }},
        MisnamedHandler{"ClickOnATimer", [](HandlerTableForm& f) { f.onClick("Horloge", [] {}); }},
        MisnamedHandler{"SingleClickOnAnArray", [](HandlerTableForm& f) { f.onClick("Tableau", [] {}); }},
        MisnamedHandler{"ArrayClickOnASingle",
                        [](HandlerTableForm& f) { f.onArrayClick("Dehors", [](std::int16_t) {}); }},
        MisnamedHandler{"TimerOnAButton", [](HandlerTableForm& f) { f.onTimer("Dehors", [] {}); }},
        MisnamedHandler{"TimerMissing", [](HandlerTableForm& f) { f.onTimer("Horloge2", [] {}); }},
        MisnamedHandler{"TwiceTheSameButton",
                        [](HandlerTableForm& f) {
                            f.onClick("Dehors", [] {});
                            f.onClick("Dehors", [] {});
                        }}),
    [](const ::testing::TestParamInfo<MisnamedHandler>& info) { return std::string(info.param.name); });

// The table the other tests use fits its layout.
TEST(HandlerTableTest, TheTestWindowsTableFitsItsLayout) {
    HeadlessToolkit toolkit;
    TestForm form(toolkit);
    // The same check on TestForm's own table passes, so the rows above fail for their misnaming
    // alone.
    EXPECT_NO_THROW(form.Load());
}

// Records the order of the property changes it is told about and counts refreshes, so a test can
// see exactly what a control sent.
struct CountingView : ControlView {
    std::vector<PropertyId> changes;
    int refreshes = 0;
    void changed(PropertyId id) override { changes.push_back(id); }
    void refresh() override { ++refreshes; }
};

// A property write goes to the control's view and nowhere else; a control
// without a view (its window not drawn) just keeps the value.
TEST(ControlViewTest, AWriteReachesOnlyItsOwnControlsView) {
    HeadlessToolkit toolkit;
    TestForm form(toolkit);
    form.Load();
    // The views are declared after the form and so are destroyed before it; both are detached at
    // the end for that reason.
    CountingView dehors, dedans;
    form.control("Dehors").attachView(&dehors);
    form.control("Dedans").attachView(&dedans);
    form.control("Dehors").Caption = "x";
    form.control("Dehors").Left = 10;
    form.control("Dehors").Refresh();
    // Each write sends one change, in the order of the writes, and Refresh is counted apart from
    // them.
    EXPECT_EQ(dehors.changes, (std::vector<PropertyId>{PropertyId::Caption, PropertyId::Left}));
    EXPECT_EQ(dehors.refreshes, 1);
    EXPECT_TRUE(dedans.changes.empty());
    // After detaching, a write is still stored, but the old view hears nothing: it keeps its two
    // changes.
    form.control("Dehors").attachView(nullptr);
    form.control("Dehors").Caption = "y";
    EXPECT_EQ(form.control("Dehors").Caption.get(), "y");
    EXPECT_EQ(dehors.changes.size(), 2u);
    form.control("Dedans").attachView(nullptr);
}

// Each kind of write tells the view which property changed, a value copied
// from another control's property as well as one written outright: a view
// that repaints only what changed shows nothing new when told the wrong one.
struct ViewWrite {
    const char* name;
    const char* control;
    void (*write)(Form&);
    PropertyId told;

    friend void PrintTo(const ViewWrite& c, std::ostream* out) { *out << c.name; }
};

class ViewWriteTest : public ::testing::TestWithParam<ViewWrite> {};

// Attaches a view to the written control only, runs one write, then detaches before the local view
// is destroyed; the view must have been told exactly one property, and the right one.
TEST_P(ViewWriteTest, TellsTheViewWhatChanged) {
    const ViewWrite& w = GetParam();
    HeadlessToolkit toolkit;
    TestForm form(toolkit);
    form.Load();
    CountingView view;
    Control& written = form.control(w.control);
    written.attachView(&view);
    w.write(form);
    written.attachView(nullptr);
    EXPECT_EQ(view.changes, std::vector<PropertyId>{w.told});
}

// Each property is written once outright and, where a row exists, once copied from another
// control's property, since a copy goes through a different assignment from a plain value.
INSTANTIATE_TEST_SUITE_P(
    Writes, ViewWriteTest,
    ::testing::Values(
        ViewWrite{"Caption", "Compte", [](Form& f) { f.control("Compte").Caption = "3"; },
                  PropertyId::Caption},
        ViewWrite{"CaptionCopied", "Compte",
                  [](Form& f) { f.control("Compte").Caption = f.control("Dehors").Caption; },
                  PropertyId::Caption},
        ViewWrite{"Picture", "Vide",
                  [](Form& f) { f.control("Vide").Picture = pictureNamed("form1_imgdead.gif"); },
                  PropertyId::Picture},
        ViewWrite{"PictureCopied", "Vide",
                  [](Form& f) { f.control("Vide").Picture = f.control("Photo").Picture; },
                  PropertyId::Picture},
        ViewWrite{"PictureCleared", "Photo", [](Form& f) { f.control("Photo").Picture = nullptr; },
                  PropertyId::Picture},
        ViewWrite{"Visible", "Cadre", [](Form& f) { f.control("Cadre").Visible = true; },
                  PropertyId::Visible},
        ViewWrite{"VisibleCopied", "Barre",
                  [](Form& f) { f.control("Barre").Visible = f.control("Dehors").Visible; },
                  PropertyId::Visible},
        ViewWrite{"Enabled", "Horloge", [](Form& f) { f.control("Horloge").Enabled = true; },
                  PropertyId::Enabled},
        ViewWrite{"BackColor", "Barre", [](Form& f) { f.control("Barre").BackColor = 0x00FF0000u; },
                  PropertyId::BackColor},
        ViewWrite{"BackColorCopied", "Barre",
                  [](Form& f) { f.control("Barre").BackColor = f.control("Dehors").BackColor; },
                  PropertyId::BackColor},
        ViewWrite{"Left", "Photo", [](Form& f) { f.control("Photo").Left = 780; }, PropertyId::Left},
        ViewWrite{"Top", "Barre", [](Form& f) { f.control("Barre").Top = 1695; }, PropertyId::Top},
        ViewWrite{"Height", "Barre", [](Form& f) { f.control("Barre").Height = 300; }, PropertyId::Height},
        ViewWrite{"HeightCopied", "Barre",
                  [](Form& f) { f.control("Barre").Height = f.control("Dehors").Height; },
                  PropertyId::Height},
        ViewWrite{"Width", "Barre", [](Form& f) { f.control("Barre").Width = 120; }, PropertyId::Width}),
    [](const ::testing::TestParamInfo<ViewWrite>& info) { return std::string(info.param.name); });

TEST(FormLocaleTest, HandlersReadCaptionsByTheToolkitsLocale) {
    // With the French locale, "1,5" is read as one and a half, and the Dehors handler writes back
    // "2,5" with a decimal comma.
    HeadlessToolkit toolkit(NumberLocale::french());
    TestForm form(toolkit);
    form.Show(Form::Modal);
    form.control("Compte").Caption = "1,5";
    toolkit.click(form, "Dehors");
    EXPECT_EQ(form.control("Compte").Caption.get(), "2,5");
}

} // namespace
} // namespace bremora
