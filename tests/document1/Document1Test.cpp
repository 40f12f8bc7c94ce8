// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form1.h"
#include "HeadlessToolkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace bremora {
namespace {

// The fill of the carre1 and carre2 swatches as loaded, the same value LayoutTest calls LightGrey;
// a swatch keeps it while its bank has nothing chosen.
constexpr Colour FrameGrey = 0x00E0E0E0;

// Document 1 opened from the menu, driven as a pupil drives it: every click goes
// through the toolkit, so a button that is not seen cannot be pressed.
class Document1Test : public ::testing::Test {
  protected:
    // Each test gets a newly built Form1 and shows it before its body runs, so all tests start
    // from the layout the form loads with.
    void SetUp() override { form.Show(Form::Modal); }

    Control& c(const char* name) { return form.control(name); }
    // Control arrays are indexed by a 16-bit integer, so the plain int the tests pass is narrowed
    // here; the indices used run 0 to 7.
    Control& item(const char* array, int index) {
        return form.array(array).Item(static_cast<std::int16_t>(index));
    }
    // Returns a copy of the caption, so comparing it later does not depend on the control's
    // storage.
    std::string caption(const char* name) { return form.control(name).Caption.get(); }
    PictureRef picture(const char* name) { return form.control(name).Picture.get(); }

    void press(const char* name) {
        // A gtest ASSERT inside a void helper ends only this helper, not the test, so the calling
        // test goes on after a press that was not delivered.
        ASSERT_TRUE(toolkit.click(form, name)) << name << " could not be pressed";
    }
    // Opens the entry's bank and presses its "Utiliser".
    void choose(int index) {
        // Indices 4 to 7 are cultures and 0 to 3 are sera, so choose(6) presses cmdmaladie and
        // then cmdtub(6). The bank has to be opened first because the toolkit does not deliver a
        // click to a button that is not seen.
        press(index >= 4 ? "cmdmaladie" : "cmdserum");
        ASSERT_TRUE(toolkit.click(form, "cmdtub", static_cast<std::int16_t>(index))) << "Utiliser " << index;
    }
    void inject() {
        // cmdinjecter lies inside Frmexp, so it can only be pressed after Lancer has shown that
        // panel.
        press("cmdexp");
        press("cmdinjecter");
    }
    // Timer1 ticks every 1000 ms, so one day is one tick. days(3) advances the toolkit clock by
    // 3000 ms and lets three ticks through.
    void days(int n) { toolkit.advance(1000 * n); }

    // Which of the three panels is seen: "", "serum", "culture" or "exp".
    std::string panel() {
        // The names of all visible panels are joined, so two panels shown together would give a
        // string such as "serumexp" and fail any comparison with a single name.
        static const std::pair<const char*, const char*> panels[] = {
            {"Frmserum", "serum"}, {"frmmaladie", "culture"}, {"Frmexp", "exp"}};
        std::string shown;
        for (const auto& [frame, state] : panels)
            if (c(frame).Visible)
                shown += state;
        return shown;
    }

    // Both checks compare imgresult with a picture taken from the store. Before any injection
    // imgresult holds nothing, so both return false.
    bool dead() { return picture("imgresult") == picture("imgdead"); }
    bool healthy() { return picture("imgresult") == picture("imgdepart"); }

    // The toolkit is declared before the form so that it is built first: members are constructed
    // in declaration order, and the form is given the toolkit.
    HeadlessToolkit toolkit;
    Form1 form{toolkit};
};

// --- layout ------------------------------------------------------------------

TEST_F(Document1Test, OpensWithOnlyTheTopRowOfButtonsSeen) {
    std::vector<std::string> seen;
    // controls() lists the controls front to back. isSeen leaves out controls that are visible
    // themselves but sit in a hidden frame.
    for (const auto& control : form.controls())
        if (control->isSeen())
            seen.push_back(control->name());
    EXPECT_EQ(seen, (std::vector<std::string>{"cmdmaladie", "cmdexp", "cmdserum"}));
    EXPECT_FALSE(c("Timer1").Enabled);
    // The interval is read from the control's layout row, because the live timer stays disabled
    // until an injection.
    EXPECT_EQ(c("Timer1").layoutRow().interval, 1000);
    EXPECT_EQ(caption("compteur"), "0");
    EXPECT_EQ(caption("lblinject1"), "-");
    EXPECT_EQ(caption("lblinject2"), "-");
    EXPECT_EQ(picture("inject1"), nullptr);
    EXPECT_EQ(picture("inject2"), nullptr);
    EXPECT_EQ(picture("imgresult"), nullptr);
}

TEST_F(Document1Test, FramesHoldTheirControls) {
    // Lists a frame's children by displayName, which puts an array member's index in brackets, for
    // example "Tube(1)".
    auto names = [&](const char* frame) {
        std::vector<std::string> inside;
        for (const Control* child : c(frame).children())
            inside.push_back(child->displayName());
        return inside;
    };
    EXPECT_EQ(names("Frmserum"),
              (std::vector<std::string>{"lblinject(1)", "Tube(1)", "cmdtub(1)", "lblinject(2)", "Tube(2)",
                                        "cmdtub(2)", "lblinject(3)", "Tube(3)", "cmdtub(3)", "lblinject(0)",
                                        "Tube(0)", "cmdtub(0)"}));
    EXPECT_EQ(names("frmmaladie"),
              (std::vector<std::string>{"lblinject(5)", "Tube(5)", "cmdtub(5)", "lblinject(6)", "Tube(6)",
                                        "cmdtub(6)", "lblinject(7)", "Tube(7)", "cmdtub(7)", "lblinject(4)",
                                        "Tube(4)", "cmdtub(4)"}));
    // Front to back: the syringes over the mouse, inject1 over inject2.
    EXPECT_EQ(names("Frmexp"), (std::vector<std::string>{"Timer1", "FrmResult", "cmdinjecter", "t0", "carre2",
                                                         "carre1", "lblinject2", "lblinject1", "Label5",
                                                         "Label4", "inject1", "inject2", "imgdepart"}));
    EXPECT_EQ(names("FrmResult"), (std::vector<std::string>{"compteur", "Label1", "imgresult"}));
    EXPECT_EQ(c("FrmResult").container(), &c("Frmexp"));
    // Eight seringue images and imgdead, the two pictures that the syringes and the result copy
    // from.
    EXPECT_EQ(c("Frame1").children().size(), 9u);
    // The store lies below the window, out of sight even were it shown.
    EXPECT_GE(c("Frame1").Top.get(), form.layout().clientHeight);
}

// Image sizes are in twips at 15 twips per picture pixel. A tube picture of 45 by 262 pixels gives
// 675 by 3930 twips.
TEST_F(Document1Test, EveryPictureControlIsItsPicturesSize) {
    for (const auto& control : form.controls()) {
        const PictureRef& shown = control->Picture.get();
        // Controls that hold no picture at load, such as inject1, inject2 and imgresult, are
        // skipped.
        if (!shown)
            continue;
        EXPECT_EQ(control->Width.get(), shown->width * 15.0f) << control->displayName();
        EXPECT_EQ(control->Height.get(), shown->height * 15.0f) << control->displayName();
    }
    // The grey entry of each bank is one picture: a never-ill serum and no micro-organism.
    EXPECT_EQ(item("seringue", 4).Picture.get(), item("seringue", 0).Picture.get());
    EXPECT_EQ(item("Tube", 4).Picture.get(), item("Tube", 0).Picture.get());
    for (int i : {1, 2, 3, 5, 6, 7})
        EXPECT_NE(item("seringue", i).Picture.get(), item("seringue", 0).Picture.get()) << i;
}

// --- choosing ----------------------------------------------------------------

struct Entry {
    int index;
    const char* name;
    Colour colour;
    const char* syringe;

    // Lets gtest print the entry's name when a parameterised case fails, instead of dumping the
    // struct's bytes.
    friend void PrintTo(const Entry& c, std::ostream* out) { *out << c.name; }
};

// The eight bank entries as a choice records them.
constexpr std::array<Entry, 8> entries{{
    {0, "Animal n'ayant jamais été malade", 0x00C0C0C0, "form1_seringue0.gif"},
    {1, "Animal guéri de la diphtérie", 0x00C0C000, "form1_seringue1.gif"},
    {2, "Animal guéri du tétanos", 0x000080FF, "form1_seringue2.gif"},
    {3, "Animal guéri de la tuberculose", 0x00FF0000, "form1_seringue3.gif"},
    {4, "sans maladie", ButtonFace, "form1_seringue0.gif"},
    {5, "Bacille diphtérique", 0x00008080, "form1_seringue5.gif"},
    {6, "Bacille tétanique", 0x000000C0, "form1_seringue6.gif"},
    {7, "Bacille tuberculeux", 0x00800080, "form1_seringue7.gif"},
}};

class ChoiceTest : public Document1Test, public ::testing::WithParamInterface<Entry> {};

TEST_P(ChoiceTest, UtiliserRecordsNameColourAndSyringeOnItsSideOnly) {
    const Entry& e = GetParam();
    // The culture side shows the opposite-numbered syringe: a culture goes to lblinject1, carre1
    // and inject2, while a serum goes to lblinject2, carre2 and inject1.
    const bool culture = e.index >= 4;
    choose(e.index);
    const char* name = culture ? "lblinject1" : "lblinject2";
    const char* swatch = culture ? "carre1" : "carre2";
    const char* syringe = culture ? "inject2" : "inject1";
    EXPECT_EQ(caption(name), e.name);
    // Entry 4 expects ButtonFace, since "sans maladie" has no colour of its own in the layout.
    EXPECT_EQ(c(swatch).BackColor.get(), e.colour);
    EXPECT_EQ(picture(syringe), pictureNamed(e.syringe));
    // The other bank's choice is untouched.
    EXPECT_EQ(caption(culture ? "lblinject2" : "lblinject1"), "-");
    // The other side's swatch must still hold the loaded grey, so choosing one side does not
    // repaint both swatches.
    EXPECT_EQ(c(culture ? "carre2" : "carre1").BackColor.get(), FrameGrey);
    EXPECT_EQ(picture(culture ? "inject1" : "inject2"), nullptr);
    // Both banks close and the experiment panel stays shut.
    EXPECT_EQ(panel(), "");
}

// gtest test names may hold only letters, digits and underscores, so entries are named by their
// index, such as "Index5", rather than by their French names.
INSTANTIATE_TEST_SUITE_P(Entries, ChoiceTest, ::testing::ValuesIn(entries),
                         [](const auto& info) { return "Index" + std::to_string(info.param.index); });

TEST_F(Document1Test, ChoosingAgainReplacesOnlyTheSameSide) {
    // Culture 6 is chosen and then two sera. The second serum overwrites the first, and the
    // culture stays as chosen.
    choose(6);
    choose(2);
    choose(0);
    EXPECT_EQ(caption("lblinject2"), "Animal n'ayant jamais été malade");
    EXPECT_EQ(c("carre2").BackColor.get(), 0x00C0C0C0u);
    EXPECT_EQ(picture("inject1"), pictureNamed("form1_seringue0.gif"));
    EXPECT_EQ(caption("lblinject1"), "Bacille tétanique");
    EXPECT_EQ(c("carre1").BackColor.get(), 0x000000C0u);
    EXPECT_EQ(picture("inject2"), pictureNamed("form1_seringue6.gif"));
}

// --- panels ------------------------------------------------------------------

struct PanelStep {
    const char* name;
    std::vector<const char*> before; // buttons pressed to reach the start state
    const char* press;
    // When set, the click is sent to that member of the cmdtub array; when empty, the plain button
    // named in press is clicked.
    std::optional<int> index; // set for an "Utiliser"
    // Whether toolkit.click reports the click as delivered. It is false when the target is not
    // seen.
    bool delivered;
    const char* after;

    friend void PrintTo(const PanelStep& c, std::ostream* out) { *out << c.name; }
};

class PanelTest : public Document1Test, public ::testing::WithParamInterface<PanelStep> {};

TEST_P(PanelTest, AtMostOnePanelIsShown) {
    const PanelStep& step = GetParam();
    for (const char* name : step.before)
        press(name);
    // The click's result is compared rather than asserted, because several steps expect the click
    // to be refused.
    const bool delivered = step.index
                               ? toolkit.click(form, step.press, static_cast<std::int16_t>(*step.index))
                               : toolkit.click(form, step.press);
    EXPECT_EQ(delivered, step.delivered);
    EXPECT_EQ(panel(), step.after);
}

// Each step names its start state and then its press. For example, "serum_culture_utiliser_unseen"
// opens the serum bank and then tries cmdtub(7), which sits in the hidden culture frame; the click
// is refused and the serum panel stays. "serum_injecter_unseen" shows Frmexp, then opens the serum
// bank, which hides it, so cmdinjecter can no longer be pressed.
const PanelStep panelSteps[] = {
    {"none_serum", {}, "cmdserum", {}, true, "serum"},
    {"none_culture", {}, "cmdmaladie", {}, true, "culture"},
    {"none_exp", {}, "cmdexp", {}, true, "exp"},
    {"none_utiliser_unseen", {}, "cmdtub", 2, false, ""},
    {"serum_culture", {"cmdserum"}, "cmdmaladie", {}, true, "culture"},
    {"serum_exp", {"cmdserum"}, "cmdexp", {}, true, "exp"},
    {"serum_serum", {"cmdserum"}, "cmdserum", {}, true, "serum"},
    {"serum_utiliser", {"cmdserum"}, "cmdtub", 3, true, ""},
    {"serum_culture_utiliser_unseen", {"cmdserum"}, "cmdtub", 7, false, "serum"},
    {"culture_serum", {"cmdmaladie"}, "cmdserum", {}, true, "serum"},
    {"culture_exp", {"cmdmaladie"}, "cmdexp", {}, true, "exp"},
    {"culture_utiliser", {"cmdmaladie"}, "cmdtub", 4, true, ""},
    {"culture_serum_utiliser_unseen", {"cmdmaladie"}, "cmdtub", 0, false, "culture"},
    {"exp_serum", {"cmdexp"}, "cmdserum", {}, true, "serum"},
    {"exp_culture", {"cmdexp"}, "cmdmaladie", {}, true, "culture"},
    {"exp_exp", {"cmdexp"}, "cmdexp", {}, true, "exp"},
    {"exp_utiliser_unseen", {"cmdexp"}, "cmdtub", 1, false, "exp"},
    {"exp_injecter", {"cmdexp"}, "cmdinjecter", {}, true, "exp"},
    {"none_injecter_unseen", {}, "cmdinjecter", {}, false, ""},
    {"serum_injecter_unseen", {"cmdexp", "cmdserum"}, "cmdinjecter", {}, false, "serum"},
};

INSTANTIATE_TEST_SUITE_P(Steps, PanelTest, ::testing::ValuesIn(panelSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Document1Test, LancerWithNoChoiceShowsDashesAndPlainSwatches) {
    // Lancer with neither bank used: the labels keep their dash and the swatches keep the loaded
    // grey.
    press("cmdexp");
    EXPECT_EQ(caption("lblinject1"), "-");
    EXPECT_EQ(caption("lblinject2"), "-");
    EXPECT_EQ(c("carre1").BackColor.get(), FrameGrey);
    EXPECT_EQ(c("carre2").BackColor.get(), FrameGrey);
    EXPECT_TRUE(c("cmdinjecter").isSeen());
    for (const char* hiddenUntilInjection : {"inject1", "inject2", "t0", "FrmResult"})
        EXPECT_FALSE(c(hiddenUntilInjection).isSeen()) << hiddenUntilInjection;
    EXPECT_TRUE(c("imgdepart").isSeen());

    // Injecting with nothing chosen still shows both syringes, but they have no picture to draw.
    press("cmdinjecter");
    // The syringes are shown, holding nothing to draw.
    EXPECT_TRUE(c("inject1").isSeen());
    EXPECT_TRUE(c("inject2").isSeen());
    EXPECT_EQ(picture("inject1"), nullptr);
    EXPECT_EQ(picture("inject2"), nullptr);
}

// --- the run -----------------------------------------------------------------

// The outcome on day 4, rows the serum and columns the culture, "-" meaning
// nothing was chosen in that bank.
constexpr std::array<std::optional<int>, 5> sera{std::nullopt, 0, 1, 2, 3};
// Slot 0 of each array means that bank is left untouched; slots 1 to 4 hold the entry index to
// choose.
constexpr std::array<std::optional<int>, 5> cultures{std::nullopt, 4, 5, 6, 7};
constexpr bool L = false, D = true;
// A bacillus (culture 5, 6 or 7) kills unless the serum comes from an animal cured of that same
// disease: serum 1 matches 5, serum 2 matches 6 and serum 3 matches 7. For example, row 2 (serum
// 1) with column 3 (culture 6) gives D.
constexpr bool dies[5][5] = {
    //            "-"  sans  diph  tét  tub
    /* "-"      */ {L, L, D, D, D},
    /* jamais   */ {L, L, D, D, D},
    /* diph     */ {L, L, L, D, D},
    /* tétanos  */ {L, L, D, L, D},
    /* tubercul */ {L, L, D, D, L},
};

class OutcomeTest : public Document1Test, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(OutcomeTest, TheMouseLivesOrDiesOnDayFour) {
    const auto [row, column] = GetParam();
    // The serum is chosen before the culture; the order does not matter, because each choice
    // writes only its own side.
    if (sera[row])
        choose(*sera[row]);
    if (cultures[column])
        choose(*cultures[column]);
    inject();
    // Three ticks in, every case must still show the healthy mouse, so nothing is decided before
    // day 4.
    days(3);
    EXPECT_TRUE(healthy());
    days(1);
    EXPECT_EQ(caption("compteur"), "4");
    EXPECT_EQ(dead(), dies[row][column]);
    EXPECT_EQ(healthy(), !dies[row][column]);
    // Ten more days bring the counter only to 6, because the clock stops there. The day-4 outcome
    // stays on screen unchanged.
    days(10);
    EXPECT_EQ(caption("compteur"), "6");
    EXPECT_EQ(dead(), dies[row][column]);
}

// Combine runs all 25 serum and culture pairs, with names such as "serum_Index1_culture_Index5" or
// "serum_none_culture_none".
INSTANTIATE_TEST_SUITE_P(SerumByCulture, OutcomeTest,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Range(0, 5)),
                         [](const auto& info) {
                             auto name = [](std::optional<int> index) {
                                 return index ? "Index" + std::to_string(*index) : std::string("none");
                             };
                             return "serum_" + name(sera[std::get<0>(info.param)]) + "_culture_" +
                                    name(cultures[std::get<1>(info.param)]);
                         });

TEST_F(Document1Test, InjectionShowsTheRunWithoutTouchingTheCounter) {
    choose(2);
    choose(5);
    press("cmdexp");
    // Written after Lancer and before injecter, so the next tick counts on from the caption as
    // injecter leaves it: "2" becomes "3".
    c("compteur").Caption = "2"; // whatever it holds is where the count goes on from
    press("cmdinjecter");
    // Visible is checked rather than isSeen, because the button hides itself while its panel stays
    // shown.
    EXPECT_FALSE(c("cmdinjecter").Visible);
    for (const char* shown : {"inject1", "inject2", "t0", "FrmResult", "imgresult"})
        EXPECT_TRUE(c(shown).isSeen()) << shown;
    EXPECT_TRUE(healthy());
    EXPECT_TRUE(c("Timer1").Enabled);
    EXPECT_EQ(caption("compteur"), "2");
    days(1);
    EXPECT_EQ(caption("compteur"), "3");
}

TEST_F(Document1Test, TimelineOfARunInWhichTheMouseDies) {
    choose(6);
    inject();
    struct Day {
        // The offsets are absolute and must rise, because the loop advances the clock only by the
        // difference from the previous entry.
        std::int64_t at; // ms after the click on "injecter !"
        const char* counter;
        bool dead;
        bool clock;
    };
    // The first tick comes at 1000 ms, not at 999. Death shows on the tick at 4000 ms, and the
    // tick at 6000 ms shows day 6 and turns the clock off, so by 60000 ms nothing has changed.
    const Day timeline[] = {
        {0, "0", false, true},     {999, "0", false, true},  {1000, "1", false, true},
        {2000, "2", false, true},  {3999, "3", false, true}, {4000, "4", true, true},
        {5000, "5", true, true},   {5999, "5", true, true},  {6000, "6", true, false},
        {60000, "6", true, false},
    };
    std::int64_t now = 0;
    for (const Day& day : timeline) {
        toolkit.advance(day.at - now);
        now = day.at;
        EXPECT_EQ(caption("compteur"), day.counter) << "at " << day.at << " ms";
        EXPECT_EQ(dead(), day.dead) << "at " << day.at << " ms";
        EXPECT_EQ(bool(c("Timer1").Enabled), day.clock) << "at " << day.at << " ms";
    }
    // The panel stays as the last tick left it.
    EXPECT_TRUE(c("FrmResult").isSeen());
    EXPECT_FALSE(c("cmdinjecter").Visible);
}

TEST_F(Document1Test, OnlyTheChoiceHeldAtTickFourCounts) {
    // A protecting serum chosen during the run, before day 4, saves the mouse.
    choose(6);
    inject();
    days(2);
    // Opening the serum bank hides the experiment panel, yet the ticks go on. Serum 2 is held when
    // day 4 comes and protects against culture 6.
    choose(2); // the clock runs on while the bank is open
    EXPECT_EQ(panel(), "");
    days(1);
    EXPECT_EQ(caption("compteur"), "3");
    days(1);
    EXPECT_TRUE(healthy());

    // A bacillus chosen after day 4 is not evaluated on days 5 and 6.
    choose(7);
    days(2);
    EXPECT_EQ(caption("compteur"), "6");
    EXPECT_TRUE(healthy());
    EXPECT_FALSE(c("Timer1").Enabled);
}

TEST_F(Document1Test, AChoiceThatStopsProtectingBeforeDayFourKills) {
    choose(3);
    choose(7);
    inject();
    days(3);
    // On day 3 serum 3 is replaced by serum 1, which does not match culture 7, so the tick on day
    // 4 kills.
    choose(1);
    days(1);
    EXPECT_TRUE(dead());
    // A protecting serum after day 4 brings nothing back.
    choose(3);
    days(2);
    EXPECT_TRUE(dead());
}

TEST_F(Document1Test, LancerDuringARunStopsTheClockAndKeepsTheChoices) {
    choose(1);
    choose(5);
    inject();
    days(2);
    // Lancer in the middle of a run turns the clock off, sets the counter back to "0" and hides
    // the run's controls, while both choices and their syringes stay.
    press("cmdexp");
    EXPECT_FALSE(c("Timer1").Enabled);
    EXPECT_EQ(caption("compteur"), "0");
    EXPECT_TRUE(c("cmdinjecter").isSeen());
    for (const char* hidden : {"inject1", "inject2", "t0", "FrmResult"})
        EXPECT_FALSE(c(hidden).Visible) << hidden;
    EXPECT_EQ(caption("lblinject2"), "Animal guéri de la diphtérie");
    EXPECT_EQ(caption("lblinject1"), "Bacille diphtérique");
    EXPECT_EQ(picture("inject1"), pictureNamed("form1_seringue1.gif"));
    EXPECT_EQ(picture("inject2"), pictureNamed("form1_seringue5.gif"));
    // With the clock off, ten more days leave the counter at "0".
    days(10);
    EXPECT_EQ(caption("compteur"), "0");
}

TEST_F(Document1Test, ASecondRunAfterADeathStartsWithTheHealthyMouseFromDayOne) {
    choose(7);
    inject();
    days(6);
    ASSERT_TRUE(dead());
    // Choosing again after a run: the new serum with the culture kept.
    choose(3);
    // inject() presses Lancer first, and that is what resets the counter to "0" and the picture to
    // the healthy mouse after the earlier death.
    inject();
    EXPECT_TRUE(healthy());
    EXPECT_EQ(caption("compteur"), "0");
    days(1);
    EXPECT_EQ(caption("compteur"), "1");
    days(3);
    EXPECT_EQ(caption("compteur"), "4");
    EXPECT_TRUE(healthy());
    // Five days after day 4 the counter reads 6, not 9, because the clock stops on day 6.
    days(5);
    EXPECT_EQ(caption("compteur"), "6");
}

TEST_F(Document1Test, RunningOutTheClockDoesNotLetItBeRestartedWithoutLancer) {
    choose(6);
    inject();
    days(6);
    // After day 6 cmdinjecter stays hidden, so the click is refused. Only Lancer shows the button
    // again.
    EXPECT_FALSE(toolkit.click(form, "cmdinjecter"));
    EXPECT_FALSE(c("Timer1").Enabled);
}

struct Misspelt {
    const char* name;
    const char* culture;
    const char* serum;
    bool dies;

    friend void PrintTo(const Misspelt& c, std::ostream* out) { *out << c.name; }
};

class ExactNamesTest : public Document1Test, public ::testing::WithParamInterface<Misspelt> {};

// The names are compared character for character: a name that differs in case,
// accent or a blank is not the name.
TEST_P(ExactNamesTest, NamesAreComparedExactly) {
    const Misspelt& m = GetParam();
    // The run is started first and the labels are then written directly, without the banks, so
    // only their text is there to be judged on day 4.
    inject();
    c("lblinject1").Caption = m.culture;
    c("lblinject2").Caption = m.serum;
    days(4);
    EXPECT_EQ(dead(), m.dies);
}

// A misspelt culture matches no bacillus and the mouse lives. A misspelt serum matches no cure, so
// a real bacillus kills. Only the exact pair protects.
const Misspelt misspellings[] = {
    {"culture_with_trailing_blank", "Bacille tétanique ", "-", false},
    {"culture_in_lower_case", "bacille tuberculeux", "-", false},
    {"culture_without_accent", "Bacille diphterique", "-", false},
    {"serum_with_trailing_blank", "Bacille tétanique", "Animal guéri du tétanos ", true},
    {"serum_in_upper_case", "Bacille diphtérique", "ANIMAL GUÉRI DE LA DIPHTÉRIE", true},
    {"serum_without_accent", "Bacille tuberculeux", "Animal gueri de la tuberculose", true},
    {"exact_pair", "Bacille tuberculeux", "Animal guéri de la tuberculose", false},
};

INSTANTIATE_TEST_SUITE_P(Names, ExactNamesTest, ::testing::ValuesIn(misspellings),
                         [](const auto& info) { return std::string(info.param.name); });

// --- closing -----------------------------------------------------------------

TEST_F(Document1Test, ClosingMidRunAndReopeningShowsTheWindowAsLoaded) {
    choose(2);
    choose(6);
    inject();
    days(2);
    // Closing through the toolkit unloads the form. The next Show loads it again as laid out, not
    // as it was left.
    toolkit.close(form);
    EXPECT_FALSE(form.isLoaded());
    // After the close, ten days pass with no tick reaching the form.
    days(10); // no tick reaches a closed window

    form.Show(Form::Modal);
    EXPECT_EQ(panel(), "");
    EXPECT_FALSE(c("Timer1").Enabled);
    EXPECT_EQ(caption("compteur"), "0");
    EXPECT_EQ(caption("lblinject1"), "-");
    EXPECT_EQ(caption("lblinject2"), "-");
    EXPECT_EQ(c("carre1").BackColor.get(), FrameGrey);
    EXPECT_EQ(c("carre2").BackColor.get(), FrameGrey);
    EXPECT_EQ(picture("inject1"), nullptr);
    EXPECT_EQ(picture("inject2"), nullptr);
    EXPECT_EQ(picture("imgresult"), nullptr);
    EXPECT_TRUE(c("cmdinjecter").Visible);
    EXPECT_FALSE(c("FrmResult").Visible);
    days(10);
    EXPECT_EQ(caption("compteur"), "0");

    // And it runs again from there.
    choose(5);
    inject();
    days(4);
    EXPECT_TRUE(dead());
}

} // namespace
} // namespace bremora
