// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told about each control, read from the controls of
// the three windows driven on the headless screen: no Qt, no screen reader.

#include "SpokenText.h"
#include "Application.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "HeadlessToolkit.h"
#include "ReadingStops.h"
#include "SpokenUpdates.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace bremora {
namespace {

// The program from its menu; each document is opened as a pupil opens it.
class Classroom {
  public:
    // Starting here shows the menu, with no window modal yet.
    Classroom() { application.Start(); }

    // Each call goes through the menu button, as a pupil would, then hands back the form the
    // application holds.
    Form& document1() {
        open("Command1");
        return application.document1();
    }
    Form& document2() {
        open("Command2");
        return application.document2();
    }

    // A failed ASSERT inside this void helper only returns from press, not from the calling test.
    // The test is still marked failed. The index picks an item when the button is part of a
    // control array.
    void press(Form& form, const char* button, std::optional<std::int16_t> index = {}) {
        ASSERT_TRUE(toolkit.click(form, button, index)) << button << " could not be pressed";
    }
    // Document 1: the entry's bank, then its "Utiliser".
    void choose(int entry) {
        Form& form = application.document1();
        // Entries 4 and up are in the disease bank and lower ones in the serum bank. The bank is
        // opened first so that cmdtub's index means that bank's entry. For example, choose(6)
        // presses cmdmaladie and then cmdtub with index 6.
        press(form, entry >= 4 ? "cmdmaladie" : "cmdserum");
        press(form, "cmdtub", static_cast<std::int16_t>(entry));
    }
    // cmdexp has to come before cmdinjecter; every run in these tests presses them in that order.
    void inject() {
        press(application.document1(), "cmdexp");
        press(application.document1(), "cmdinjecter");
    }
    // In document 1 one day is 1000 units of toolkit time: inject then days(4) gives "t = 4
    // jours". In document 2 each 250 draws one bar: ticks(8) draws days 0 to 7.
    void days(int n) { toolkit.advance(1000 * n); }
    void ticks(int n) { toolkit.advance(250 * n); }

    HeadlessToolkit toolkit;
    Application application{toolkit};

  private:
    // While a document is modal, the menu refuses presses and press would fail. So a second
    // document1() call on an open document leaves the menu alone.
    void open(const char* button) {
        if (!toolkit.modalForm())
            press(application.menu(), button);
    }
};

// One expected reading: a label for the test name, the steps that bring the program to the state
// and return the window, the control, an optional control array index, and the expected role, name
// and description. The description defaults to empty.
struct Reading {
    const char* what;
    std::function<Form&(Classroom&)> steps;
    const char* control;
    std::optional<std::int16_t> index;
    SpokenRole role;
    const char* name;
    const char* description = "";
};

// Used by gtest to print a row as its label.
std::ostream& operator<<(std::ostream& out, const Reading& reading) {
    return out << reading.what;
}

class SpokenTextTest : public ::testing::TestWithParam<Reading> {};

// Every row builds its own Classroom, so no row sees another row's presses.
TEST_P(SpokenTextTest, ReadsTheControlAsAPupilSeesIt) {
    const Reading& reading = GetParam();
    Classroom classroom;
    Form& form = reading.steps(classroom);
    const Control& control =
        reading.index ? form.array(reading.control).Item(*reading.index) : form.control(reading.control);
    const Spoken spoken = spokenOf(control);
    EXPECT_EQ(spoken.role, reading.role);
    // The role alone must match the one inside the full reading.
    EXPECT_EQ(spoken.role, spokenRole(control));
    EXPECT_EQ(spoken.name, reading.name);
    EXPECT_EQ(spoken.description, reading.description);
}

// Step functions for rows that need no presses beyond opening a window.
Form& menu(Classroom& c) {
    return c.application.menu();
}
Form& document1(Classroom& c) {
    return c.document1();
}
Form& document2(Classroom& c) {
    return c.document2();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SpokenTextTest,
    ::testing::Values(
        // Buttons by their captions, without the blanks that shift the drawn text.
        Reading{"menu button",
                menu,
                "Command1",
                {},
                SpokenRole::Button,
                "document 1  -  injecter divers serums et agents pathogènes"},
        Reading{"menu photograph",
                menu,
                "Image1",
                {},
                SpokenRole::Picture,
                "Photographie au microscope d'un bacille"},
        Reading{"fixed title", document1, "cmdserum", {}, SpokenRole::Button, "Banque de sérums"},
        // The day counter reads with the label it is written over; that label is not read alone.
        Reading{"counter at load", document1, "compteur", {}, SpokenRole::Text, "t = 0 jours"},
        Reading{"counter on day 4",
                [](Classroom& c) -> Form& {
                    // Inject with nothing chosen, then four days: the counter's name follows the
                    // day.
                    c.document1();
                    c.inject();
                    c.days(4);
                    return c.application.document1();
                },
                "compteur",
                {},
                SpokenRole::Text,
                "t = 4 jours"},
        Reading{"label under the counter", document1, "Label1", {}, SpokenRole::None, ""},
        // A bank entry's tube, syringe and button take the name of that entry,
        // also where two entries share one drawing (Index 0 and 4).
        Reading{"tube of a serum", document1, "Tube", 0, SpokenRole::Picture,
                "Tube à essai : Animal n'ayant jamais été malade"},
        Reading{"tube of 'sans maladie'", document1, "Tube", 4, SpokenRole::Picture,
                "Tube à essai : sans maladie"},
        Reading{"button of an entry", document1, "cmdtub", 6, SpokenRole::Button, "Utiliser",
                "Bacille tétanique"},
        Reading{"syringe before a choice", document1, "inject1", {}, SpokenRole::Picture, ""},
        Reading{"syringe of the serum",
                [](Classroom& c) -> Form& {
                    // Serum entry 2 fills the first syringe, inject1.
                    c.document1();
                    c.choose(2);
                    return c.application.document1();
                },
                "inject1",
                {},
                SpokenRole::Picture,
                "Seringue : Animal guéri du tétanos"},
        Reading{"syringe of 'sans maladie'",
                [](Classroom& c) -> Form& {
                    // Entries 0 and 4 share one drawing. With both chosen, the second syringe must
                    // still name entry 4.
                    c.document1();
                    c.choose(0);
                    c.choose(4);
                    return c.application.document1();
                },
                "inject2",
                {},
                SpokenRole::Picture,
                "Seringue : sans maladie"},
        Reading{"healthy mouse", document1, "imgdepart", {}, SpokenRole::Picture, "Souris en bonne santé"},
        Reading{"mouse after a losing run",
                [](Classroom& c) -> Form& {
                    // Tetanus culture with no serum: per the outcome table below, this mouse dies
                    // on day 4.
                    c.document1();
                    c.choose(6);
                    c.inject();
                    c.days(4);
                    return c.application.document1();
                },
                "imgresult",
                {},
                SpokenRole::Picture,
                "Souris morte"},
        // The swatches only repeat the choices' colours: not read.
        Reading{"culture swatch", document1, "carre1", {}, SpokenRole::None, ""},
        Reading{"serum swatch", document1, "carre2", {}, SpokenRole::None, ""},
        Reading{"frame", document1, "Frmexp", {}, SpokenRole::Group, "Manipulation"},
        // Each title of the panel with the choice under it; the choices are not read alone.
        Reading{"culture title before a choice",
                document1,
                "Label5",
                {},
                SpokenRole::Text,
                "Micro-organisme injecté : aucun"},
        Reading{"serum title before a choice",
                document1,
                "Label4",
                {},
                SpokenRole::Text,
                "Origine du sérum : aucune"},
        Reading{"culture title",
                [](Classroom& c) -> Form& {
                    // Serum 2 and culture 6 are chosen in both title rows, so each row checks one
                    // title of the same state.
                    c.document1();
                    c.choose(2);
                    c.choose(6);
                    return c.application.document1();
                },
                "Label5",
                {},
                SpokenRole::Text,
                "Micro-organisme injecté : Bacille tétanique"},
        Reading{"serum title",
                [](Classroom& c) -> Form& {
                    // The same choices as the row above, read from the serum title.
                    c.document1();
                    c.choose(2);
                    c.choose(6);
                    return c.application.document1();
                },
                "Label4",
                {},
                SpokenRole::Text,
                "Origine du sérum : Animal guéri du tétanos"},
        Reading{"chosen culture", document1, "lblinject1", {}, SpokenRole::None, ""},
        Reading{"chosen serum", document1, "lblinject2", {}, SpokenRole::None, ""},
        Reading{"menu X", menu, "Command3", {}, SpokenRole::Button, "X : quitter Bremora"},
        // Document 2's arrows by what they do.
        Reading{"first injection earlier",
                document2,
                "cmdgauche",
                {},
                SpokenRole::Button,
                "Injection 1 plus tôt"},
        Reading{
            "first injection later", document2, "cmddroite", {}, SpokenRole::Button, "Injection 1 plus tard"},
        Reading{"second injection earlier",
                document2,
                "cmdgauche2",
                {},
                SpokenRole::Button,
                "Injection 2 plus tôt"},
        Reading{"second injection later",
                document2,
                "cmddroite2",
                {},
                SpokenRole::Button,
                "Injection 2 plus tard"},
        Reading{"mode button", document2, "Command1", {}, SpokenRole::Button, "2 injections"},
        // Document 2: the markers say the day of their injection.
        Reading{"first marker at load",
                document2,
                "seringue",
                {},
                SpokenRole::Picture,
                "Seringue de l'injection 1 : jour 2"},
        Reading{"first marker moved",
                [](Classroom& c) -> Form& {
                    // Each right-arrow press moves injection 1 by two days: 2, then 4, then 6.
                    Form& form = c.document2();
                    c.press(form, "cmddroite");
                    c.press(form, "cmddroite");
                    return form;
                },
                "seringue",
                {},
                SpokenRole::Picture,
                "Seringue de l'injection 1 : jour 6"},
        Reading{"second marker",
                [](Classroom& c) -> Form& {
                    // Injection 2 starts ten days after injection 1: 2 + 10 = 12.
                    Form& form = c.document2();
                    c.press(form, "Command1");
                    return form;
                },
                "seringue2",
                {},
                SpokenRole::Picture,
                "Seringue de l'injection 2 : jour 12"},
        Reading{"a bar", document2, "Shape1", 0, SpokenRole::None, ""},
        Reading{"curve before the run",
                document2,
                "quadrillage",
                {},
                SpokenRole::Chart,
                "Courbe de la quantité d'anticorps anti-tétanique du sang selon le temps",
                "Aucune barre n'est encore tracée."},
        // Equal bars: the peak is the first day that reaches it, not the last.
        Reading{"curve while flat",
                [](Classroom& c) -> Form& {
                    // Five ticks draw days 0 to 4, all at 1. The peak is then reported on day 0,
                    // the first day that reaches it.
                    Form& form = c.document2();
                    c.press(form, "cmdGO");
                    c.ticks(5);
                    return form;
                },
                "quadrillage",
                {},
                SpokenRole::Chart,
                "Courbe de la quantité d'anticorps anti-tétanique du sang selon le temps",
                "Jours tracés : 0 à 4. Plus grande quantité : 1, le jour 0. Jour 0 : 1 ; jour 1 : 1 ; "
                "jour 2 : 1 ; jour 3 : 1 ; jour 4 : 1."},
        Reading{"curve after six days",
                [](Classroom& c) -> Form& {
                    // A sixth tick draws day 5 at 6, which becomes the only peak.
                    Form& form = c.document2();
                    c.press(form, "cmdGO");
                    c.ticks(6);
                    return form;
                },
                "quadrillage",
                {},
                SpokenRole::Chart,
                "Courbe de la quantité d'anticorps anti-tétanique du sang selon le temps",
                "Jours tracés : 0 à 5. Plus grande quantité : 6, le jour 5. Jour 0 : 1 ; jour 1 : 1 ; "
                "jour 2 : 1 ; jour 3 : 1 ; jour 4 : 1 ; jour 5 : 6."},
        // The primary peak: 880 in the program's own unit, about 18 on the axis.
        Reading{"curve at the primary peak",
                [](Classroom& c) -> Form& {
                    // Eight ticks draw days 0 to 7.
                    Form& form = c.document2();
                    c.press(form, "cmdGO");
                    c.ticks(8);
                    return form;
                },
                "quadrillage",
                {},
                SpokenRole::Chart,
                "Courbe de la quantité d'anticorps anti-tétanique du sang selon le temps",
                "Jours tracés : 0 à 7. Plus grande quantité : 18, le jour 7. Jour 0 : 1 ; jour 1 : 1 ; "
                "jour 2 : 1 ; jour 3 : 1 ; jour 4 : 1 ; jour 5 : 6 ; jour 6 : 11 ; jour 7 : 18."}),
    [](const ::testing::TestParamInfo<Reading>& info) {
        // Every character that is not a letter or digit becomes '_', because gtest allows only
        // those in test names. For example, "counter on day 4" becomes "counter_on_day_4". The
        // cast to unsigned char keeps isalnum defined for the bytes of accented letters.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// --- Announcements ---------------------------------------------------------

class AnnouncementTest : public ::testing::Test {
  protected:
    // Reads from whichever window is modal. form() dereferences that pointer, so a document must
    // be open first.
    std::string heard(const char* control) { return spokenOf(form().control(control)).announcement; }
    Form& form() { return *classroom.toolkit.modalForm(); }

    Classroom classroom;
};

// Diphtheria culture with no serum. Three days say nothing, and the fourth says the death.
TEST_F(AnnouncementTest, TheMouseDiesOnDayFourAndNotBefore) {
    classroom.document1();
    classroom.choose(5);
    classroom.inject();
    classroom.days(3);
    EXPECT_EQ(heard("imgresult"), "");
    classroom.days(1);
    EXPECT_EQ(heard("imgresult"), "La souris est morte.");
}

// Tuberculosis culture, then the serum bank is opened during the run.
TEST_F(AnnouncementTest, ADeathBehindAnotherPanelIsNotAnnounced) {
    // The pupil opened a bank during the run: the result panel is not seen, so
    // nothing is said of it, as nothing is shown.
    classroom.document1();
    classroom.choose(7);
    classroom.inject();
    classroom.press(form(), "cmdserum");
    classroom.days(4);
    // The picture's name still changes; only the announcement is held back.
    EXPECT_EQ(spokenOf(form().control("imgresult")).name, "Souris morte");
    EXPECT_EQ(heard("imgresult"), "");
}

// Two injections: injection 1 is on day 2 and injection 2 starts on day 12. Two right presses move
// injection 2 to day 16.
TEST_F(AnnouncementTest, TheEndOfTheCurveIsAnnouncedUntilTheRestart) {
    // Two injections on days 2 and 16: the secondary response peaks at 3330 on day 17,
    // which the quantity axis shows at 67.
    Form& document = classroom.document2();
    classroom.press(document, "Command1");
    classroom.press(document, "cmddroite2");
    classroom.press(document, "cmddroite2");
    classroom.press(document, "cmdGO");
    classroom.ticks(38);
    // 38 ticks draw days 0 to 37. The 39th draws day 38, ends the curve and is the first to
    // announce.
    EXPECT_EQ(heard("quadrillage"), "");
    classroom.ticks(1);
    EXPECT_EQ(heard("quadrillage"), "Courbe terminée au jour 38. Plus grande quantité : 67, le jour 17.");
    const std::string description = spokenOf(document.control("quadrillage")).description;
    // rfind with position 0 can only match at the start, so this checks that the description
    // begins with this text.
    EXPECT_EQ(
        description.rfind("Jours tracés : 0 à 38. Plus grande quantité : 67, le jour 17. Jour 0 : 1 ;", 0),
        0u)
        << description;
    EXPECT_NE(description.find("; jour 38 : 43."), std::string::npos) << description;

    // Restarting clears both the announcement and the bars.
    classroom.press(document, "BtnRecommencer");
    EXPECT_EQ(heard("quadrillage"), "");
    EXPECT_EQ(spokenOf(document.control("quadrillage")).description, "Aucune barre n'est encore tracée.");
}

// --- What the pupil hears, event by event -----------------------------------

// The lesson as a pupil lives it, with what a screen reader is told after each
// step, read as every toolkit reads it: a window is read once when it opens,
// then again after each event.
class Listener {
  public:
    // The menu's opening reading is taken here, so it is never returned by a later step.
    Listener() { listen(classroom.application.menu()); }

    Form& document1() { return opened(classroom.document1()); }
    Form& document2() { return opened(classroom.document2()); }

    // Returns only what is said after this one press.
    std::string press(Form& form, const char* button, std::optional<std::int16_t> index = {}) {
        classroom.press(form, button, index);
        return listen(form);
    }
    // The announcements of each tick, one clock step at a time.
    std::vector<std::string> ticks(Form& form, int count, int interval) {
        std::vector<std::string> said;
        for (int i = 0; i < count; ++i) {
            classroom.toolkit.advance(interval);
            said.push_back(listen(form));
        }
        return said;
    }
    // operator[] creates a window's SpokenUpdates the first time it is listened to, so each window
    // keeps its own record of past readings. The first update of a window is its opening reading.
    std::string listen(Form& form) { return updates[&form].update(form).announcement; }

    Classroom classroom;
    std::map<const Form*, SpokenUpdates> updates;

  private:
    // Takes the opening reading, so the first press returns only what that press changed.
    Form& opened(Form& form) {
        listen(form);
        return form;
    }
};

// One run of document 1: a serum entry (0 to 3), a culture entry (4 to 7) or -1 for none, and what
// day 4 must say.
struct Outcome {
    const char* what;
    int serum; // -1 for none chosen
    int culture;
    const char* said;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << outcome.what;
}

class OutcomeTest : public ::testing::TestWithParam<Outcome> {};

// Day 4 says the outcome whichever it is, and no other day says anything.
TEST_P(OutcomeTest, DayFourSaysWhetherTheMouseLives) {
    // Seven days, one tick each: only the fourth holds an announcement.
    const Outcome& outcome = GetParam();
    Listener pupil;
    Form& form = pupil.document1();
    if (outcome.serum >= 0) {
        pupil.press(form, "cmdserum");
        pupil.press(form, "cmdtub", static_cast<std::int16_t>(outcome.serum));
    }
    if (outcome.culture >= 0) {
        pupil.press(form, "cmdmaladie");
        pupil.press(form, "cmdtub", static_cast<std::int16_t>(outcome.culture));
    }
    pupil.press(form, "cmdexp");
    EXPECT_EQ(pupil.press(form, "cmdinjecter"), "Injection faite. Résultat au jour 4.");
    EXPECT_EQ(pupil.ticks(form, 7, 1000), (std::vector<std::string>{"", "", "", outcome.said, "", "", ""}));
}

// In the table below, the mouse lives with no culture, with entry 4, or when the serum matches the
// culture (1 with 5, 2 with 6, 3 with 7). Serum 0 protects against none.
constexpr const char* Lives = "La souris est vivante.";
constexpr const char* Dies = "La souris est morte.";

INSTANTIATE_TEST_SUITE_P(
    EverySerumAndCulture, OutcomeTest,
    ::testing::Values(
        Outcome{"nothing", -1, -1, Lives}, Outcome{"no serum, no disease", -1, 4, Lives},
        Outcome{"no serum, diphtheria", -1, 5, Dies}, Outcome{"no serum, tetanus", -1, 6, Dies},
        Outcome{"no serum, tuberculosis", -1, 7, Dies}, Outcome{"never ill, no culture", 0, -1, Lives},
        Outcome{"never ill, no disease", 0, 4, Lives}, Outcome{"never ill, diphtheria", 0, 5, Dies},
        Outcome{"never ill, tetanus", 0, 6, Dies}, Outcome{"never ill, tuberculosis", 0, 7, Dies},
        Outcome{"diphtheria, no culture", 1, -1, Lives}, Outcome{"diphtheria, no disease", 1, 4, Lives},
        Outcome{"diphtheria, diphtheria", 1, 5, Lives}, Outcome{"diphtheria, tetanus", 1, 6, Dies},
        Outcome{"diphtheria, tuberculosis", 1, 7, Dies}, Outcome{"tetanus, no culture", 2, -1, Lives},
        Outcome{"tetanus, no disease", 2, 4, Lives}, Outcome{"tetanus, diphtheria", 2, 5, Dies},
        Outcome{"tetanus, tetanus", 2, 6, Lives}, Outcome{"tetanus, tuberculosis", 2, 7, Dies},
        Outcome{"tuberculosis, no culture", 3, -1, Lives}, Outcome{"tuberculosis, no disease", 3, 4, Lives},
        Outcome{"tuberculosis, diphtheria", 3, 5, Dies}, Outcome{"tuberculosis, tetanus", 3, 6, Dies},
        Outcome{"tuberculosis, tuberculosis", 3, 7, Lives}),
    [](const ::testing::TestParamInfo<Outcome>& info) {
        // The same name cleaning as the readings above, so "no serum, tetanus" becomes
        // "no_serum__tetanus".
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Opening a bank says nothing. Choosing the same entry again repeats the confirmation instead of
// staying silent as unchanged.
TEST(HeardTest, EachChoiceIsConfirmedAgainWhenMadeAgain) {
    Listener pupil;
    Form& form = pupil.document1();
    EXPECT_EQ(pupil.press(form, "cmdserum"), "");
    EXPECT_EQ(pupil.press(form, "cmdtub", 2), "Sérum choisi : animal guéri du tétanos.");
    pupil.press(form, "cmdserum");
    EXPECT_EQ(pupil.press(form, "cmdtub", 2), "Sérum choisi : animal guéri du tétanos.");
    pupil.press(form, "cmdserum");
    EXPECT_EQ(pupil.press(form, "cmdtub", 0), "Sérum choisi : animal n'ayant jamais été malade.");
    pupil.press(form, "cmdmaladie");
    EXPECT_EQ(pupil.press(form, "cmdtub", 6), "Culture choisie : bacille tétanique.");
    pupil.press(form, "cmdmaladie");
    EXPECT_EQ(pupil.press(form, "cmdtub", 4), "Culture choisie : sans maladie.");
}

// Nothing chosen, so the mouse would live, but the serum bank hides the result and all six days
// stay silent.
TEST(HeardTest, ALivingMouseBehindAnotherPanelIsNotAnnounced) {
    // As a death is not: nothing of the result panel is seen.
    Listener pupil;
    Form& form = pupil.document1();
    pupil.press(form, "cmdexp");
    pupil.press(form, "cmdinjecter");
    pupil.press(form, "cmdserum");
    EXPECT_EQ(pupil.ticks(form, 6, 1000), (std::vector<std::string>(6, "")));
}

// After a first run, a new injection counts its days from zero again. Its day 4 says the same
// outcome again.
TEST(HeardTest, ASecondRunSaysItsOutcomeAgain) {
    Listener pupil;
    Form& form = pupil.document1();
    pupil.press(form, "cmdexp");
    pupil.press(form, "cmdinjecter");
    pupil.ticks(form, 6, 1000);
    pupil.press(form, "cmdexp");
    pupil.press(form, "cmdinjecter");
    EXPECT_EQ(pupil.ticks(form, 4, 1000), (std::vector<std::string>{"", "", "", Lives}));
}

struct Press {
    const char* button;
    const char* said;
};

// Document 2's set-up, press by press, from the window as it opens
// (injection 1 on day 2, one injection).
TEST(HeardTest, EveryPressOfTheSetUpSaysWhereTheInjectionsStand) {
    // Each arrow moves an injection by two days. Injection 1 stops at day 0, and injection 2 stays
    // at least two days after injection 1. When injection 1 reaches injection 2, it pushes
    // injection 2 along: 0 to 2 pushes 2 to 4.
    const Press presses[] = {
        {"cmddroite", "Injection 1 : jour 4."},
        {"cmdgauche", "Injection 1 : jour 2."},
        {"cmdgauche", "Injection 1 : jour 0."},
        // At the first day: the same day again, so the pupil knows it stays.
        {"cmdgauche", "Injection 1 : jour 0."},
        {"Command1",
         "Deux injections : injection 1 au jour 0, injection 2 au jour 10. Boutons Injection 2 plus tôt et "
         "Injection 2 plus tard ajoutés."},
        {"cmdgauche2", "Injection 2 : jour 8."},
        {"cmdgauche2", "Injection 2 : jour 6."},
        {"cmdgauche2", "Injection 2 : jour 4."},
        {"cmdgauche2", "Injection 2 : jour 2."},
        {"cmdgauche2", "Injection 2 : jour 2."},
        // Injection 1 catches up and pushes injection 2 along.
        {"cmddroite", "Injection 1 : jour 2. Injection 2 : jour 4."},
        {"cmddroite2", "Injection 2 : jour 6."},
        // Not pushed, but right after it now: said too.
        {"cmddroite", "Injection 1 : jour 4. Injection 2 : jour 6."},
        {"Command1",
         "Une seule injection, au jour 4. Boutons Injection 2 plus tôt et Injection 2 plus tard retirés."},
        // Injection 2 is pushed out of sight: not said.
        {"cmddroite", "Injection 1 : jour 6."},
    };
    // Every press is checked against the state left by all the presses before it, so the order of
    // the table matters.
    Listener pupil;
    Form& form = pupil.document2();
    for (const Press& press : presses)
        EXPECT_EQ(pupil.press(form, press.button), press.said) << press.button;
}

// When the window opens, the chart is its only reading stop.
TEST(HeardTest, TheChartReadsItsDaysOneByOne) {
    Listener pupil;
    Form& form = pupil.document2();
    const Control& chart = form.control("quadrillage");
    EXPECT_EQ(readingStops(form), (std::vector<Control*>{&form.control("quadrillage")}));
    // Stepping on a chart with no bars gives the empty-chart sentence.
    EXPECT_EQ(pointWords(spokenOf(chart), steppedPoint(-1, PointKey::Next, 0)),
              "Aucune barre n'est encore tracée.");
    pupil.press(form, "cmdGO");
    pupil.ticks(form, 8, 250);
    // Eight quarter-second ticks give one point per day drawn, each with its day and value.
    EXPECT_EQ(spokenOf(chart).points,
              (std::vector<std::string>{"Jour 0 : 1", "Jour 1 : 1", "Jour 2 : 1", "Jour 3 : 1", "Jour 4 : 1",
                                        "Jour 5 : 6", "Jour 6 : 11", "Jour 7 : 18"}));
}

// --- Titles and pictures ---------------------------------------------------

TEST(SpokenTitleTest, TheMenuIsNamedAfterTheProgramTheDocumentsByTheirCaptions) {
    // The menu's caption is "Form3", but it is read as the program's name.
    Classroom classroom;
    EXPECT_EQ(spokenTitle(classroom.application.menu()), "Bremora");
    EXPECT_EQ(spokenTitle(classroom.document1()), "document 1 - injecter divers sérums et agents pathogènes");
}

TEST(PictureWordsTest, EveryPictureOfTheLayoutsSaysWhatItShows) {
    // Every row of every layout that names a picture must get words for it; a null picture gives
    // none.
    for (const FormLayout* layout : {&Form1::Layout(), &Form2::Layout(), &Form3::Layout()}) {
        for (const LayoutRow& layoutRow : layout->controls) {
            if (!layoutRow.picture.empty()) {
                EXPECT_NE(pictureWords(pictureNamed(layoutRow.picture)), "")
                    << layout->name << "." << layoutRow.name;
            }
        }
    }
    EXPECT_EQ(pictureWords(nullptr), "");
}

} // namespace
} // namespace bremora
