// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What every toolkit tells a screen reader after an event, and the one way an
// event reaches the handlers.

#include "SpokenUpdates.h"
#include "EventDelivery.h"
#include "HeadlessToolkit.h"
#include "RuntimeError.h"
#include "TestForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bremora {
namespace {

// Two pictures whose drawing comes with a sentence to announce.
const FormLayout& twoMiceLayout() {
    // Built once, on the first call, and shared by every test. Gauche and Droite are the pictures
    // that carry sentences, Titre is a label, and Horloge is a timer.
    static const FormLayout layout{
        .name = "FormS",
        .caption = "souris",
        .border = BorderStyle::FixedDialog,
        .mainWindow = false,
        .clientWidth = 3000,
        .clientHeight = 2000,
        .backColor = ButtonFace,
        .icon = "",
        .controls =
            {
                image("Gauche", 0, 0, 1500, 1500),
                label("Titre", "Deux souris", 0, 1600, 1500, 300),
                image("Droite", 1500, 0, 1500, 1500),
                timer("Horloge", 100),
            },
    };
    return layout;
}

// Each test gets a fresh toolkit, form and SpokenUpdates. The toolkit must be declared before the
// form, because members are initialised in declaration order and the form takes the toolkit by
// reference.
class SpokenUpdatesTest : public ::testing::Test {
  protected:
    void SetUp() override { form.Load(); }

    // Gives "control: spoken name" for each change, in the order the update lists them, so the
    // comparisons also check the reading order.
    static std::vector<std::string> namesOf(const SpokenUpdates::Update& update) {
        std::vector<std::string> names;
        for (const auto& change : update.changes)
            names.push_back(change.control->name() + ": " + change.spoken.name);
        return names;
    }

    HeadlessToolkit toolkit;
    Form form{toolkit, twoMiceLayout()};
    SpokenUpdates spoken;
};

// The first update lists Gauche, Titre and Droite, but not the timer. An image with no picture
// gets an empty name, as "Droite: " shows. A sentence-bearing picture that is already showing at
// the first reading announces nothing.
TEST_F(SpokenUpdatesTest, TheFirstReadingNamesEveryControlAndAnnouncesNothing) {
    form.control("Gauche").Picture = pictureNamed("form1_imgdead.gif");
    const auto first = spoken.update(form);
    EXPECT_EQ(namesOf(first),
              (std::vector<std::string>{"Gauche: Souris morte", "Titre: Deux souris", "Droite: "}));
    EXPECT_EQ(first.announcement, "");
}

// A second read with nothing changed gives no changes at all. Changing a caption then reports that
// one control alone.
TEST_F(SpokenUpdatesTest, OnlyWhatChangedIsToldAgain) {
    spoken.update(form);
    EXPECT_TRUE(spoken.update(form).changes.empty());
    form.control("Titre").Caption = "Une souris";
    EXPECT_EQ(namesOf(spoken.update(form)), (std::vector<std::string>{"Titre: Une souris"}));
}

// Droite is set before Gauche, yet both sentences come in one announcement, joined by a space in
// reading order. Changing only the label afterwards announces nothing, because the pictures were
// already showing.
TEST_F(SpokenUpdatesTest, SentencesOfOneEventMakeOneAnnouncementInReadingOrder) {
    spoken.update(form);
    form.control("Droite").Picture = pictureNamed("form1_imgdead.gif");
    form.control("Gauche").Picture = pictureNamed("form1_imgdead.gif");
    EXPECT_EQ(spoken.update(form).announcement, "La souris est morte. La souris est morte.");
    // Still showing: no news.
    form.control("Titre").Caption = "Deux souris mortes";
    EXPECT_EQ(spoken.update(form).announcement, "");
}

// Clearing the picture with an empty PictureRef announces nothing. Setting the picture again
// announces its sentence again, so a sentence is told each time its picture comes back, not only
// once.
TEST_F(SpokenUpdatesTest, ASentenceShownAgainIsAnnouncedAgain) {
    spoken.update(form);
    form.control("Gauche").Picture = pictureNamed("form1_imgdead.gif");
    EXPECT_EQ(spoken.update(form).announcement, "La souris est morte.");
    form.control("Gauche").Picture = PictureRef();
    EXPECT_EQ(spoken.update(form).announcement, "");
    form.control("Gauche").Picture = pictureNamed("form1_imgdead.gif");
    EXPECT_EQ(spoken.update(form).announcement, "La souris est morte.");
}

// A window whose buttons answer their press: "Plus" adds one to its count,
// "Rien" changes nothing, and the picture shows a dead mouse at 2.
const FormLayout& counterLayout() {
    // Tab indexes give Plus 0 and Rien 1.
    static const FormLayout layout{
        .name = "FormR",
        .caption = "compteur",
        .border = BorderStyle::FixedDialog,
        .mainWindow = false,
        .clientWidth = 3000,
        .clientHeight = 2000,
        .backColor = ButtonFace,
        .icon = "",
        .controls =
            {
                image("Souris", 0, 0, 1500, 1500),
                button("Plus", "+", 0, 1600, 500, 300).tab(0),
                button("Rien", "rien", 600, 1600, 500, 300).tab(1),
                label("Compte", "0", 1200, 1600, 500, 300),
            },
    };
    return layout;
}

// Starts from the reading for the control's kind and adds a reply. The reply reads Compte's
// caption when it is called, so after the first press of Plus it is "Compte : 1.".
Spoken countReply(const Control& control) {
    Spoken spoken = spokenByKind(control);
    spoken.reply = "Compte : " + control.form().control("Compte").Caption.get() + ".";
    return spoken;
}

// Only Plus has a reading with a reply, so pressing Rien gets no answer.
constexpr Reading counterReadings[] = {{"Plus", SpokenRole::Button, countReply}};

// Passes counterReadings to Form, which attaches countReply to Plus.
class CounterForm : public Form {
  public:
    explicit CounterForm(Toolkit& toolkit) : Form(toolkit, counterLayout(), counterReadings) {
        // Each press adds one to Compte. At 2 it also sets the dead-mouse picture, which brings
        // that picture's sentence.
        onClick("Plus", [this] {
            Control& count = control("Compte");
            count.Caption = TextFromNumber(NumberFromText(count.Caption) + 1);
            if (count.Caption.get() == "2")
                control("Souris").Picture = pictureNamed("form1_imgdead.gif");
        });
        onClick("Rien", [] {});
    }
};

// The press's reply comes before the news it caused: "Compte : 2." precedes the picture's
// sentence.
TEST(SpokenRepliesTest, APressIsAnsweredEachTimeBeforeTheNewsItBrings) {
    HeadlessToolkit toolkit;
    CounterForm form(toolkit);
    form.Show();
    SpokenUpdates spoken;
    EXPECT_EQ(spoken.update(form).announcement, "");
    ASSERT_TRUE(toolkit.click(form, "Plus"));
    EXPECT_EQ(spoken.update(form).announcement, "Compte : 1.");
    // Read again with no press between: nothing more to say.
    EXPECT_EQ(spoken.update(form).announcement, "");
    ASSERT_TRUE(toolkit.click(form, "Plus"));
    EXPECT_EQ(spoken.update(form).announcement, "Compte : 2. La souris est morte.");
    // A button without a reply says nothing of itself, whatever was pressed before.
    ASSERT_TRUE(toolkit.click(form, "Rien"));
    EXPECT_EQ(spoken.update(form).announcement, "");
}

// The press happens before SpokenUpdates has read the window once, so the first update announces
// nothing.
TEST(SpokenRepliesTest, APressBeforeTheFirstReadingIsNotAnswered) {
    // The window opening is read by its title and focus alone.
    HeadlessToolkit toolkit;
    CounterForm form(toolkit);
    form.Show();
    ASSERT_TRUE(toolkit.click(form, "Plus"));
    SpokenUpdates spoken;
    EXPECT_EQ(spoken.update(form).announcement, "");
}

// A screen that records what the delivery asks of it.
class RecordingScreen : public EventDelivery::Screen {
  public:
    bool ended() const override { return ended_; }
    void stopClocks() override { asked.push_back("stop clocks"); }
    void showFatal(const std::string& report) override {
        asked.push_back("fatal");
        this->report = report;
        ended_ = true;
    }
    void updateSpoken() override { asked.push_back("spoken"); }

    std::vector<std::string> asked;
    std::string report;
    bool ended_ = false;
};

class EventDeliveryTest : public ::testing::Test {
  protected:
    void SetUp() override { form.Show(Form::Modal); }

    HeadlessToolkit toolkit;
    testing::TestForm form{toolkit};
    RecordingScreen screen;
    EventDelivery delivery{screen};
};

// One click gives exactly one request, a spoken update made after the handler has run.
TEST_F(EventDeliveryTest, AClickRunsItsHandlerThenUpdatesWhatIsSpoken) {
    delivery.click(form.control("Dehors"));
    EXPECT_EQ(form.seen, (std::vector<std::string>{"Dehors_Click"}));
    EXPECT_EQ(screen.asked, (std::vector<std::string>{"spoken"}));
}

// Dedans sits in Cadre, which the layout hides. The click is dropped: no handler runs and no
// spoken update is asked for.
TEST_F(EventDeliveryTest, AClickOnAControlNotSeenIsDropped) {
    delivery.click(form.control("Dedans")); // in a hidden frame
    EXPECT_TRUE(form.seen.empty());
    EXPECT_TRUE(screen.asked.empty());
}

// A throwing handler stops the clocks first, then shows the report with the error's message.
// Because showFatal ends the screen, a later click runs nothing.
TEST_F(EventDeliveryTest, AFailureStopsTheClocksBeforeTheReportAndNothingRunsAfter) {
    delivery.run([] { throw RuntimeError(ErrorCode::DivisionByZero); });
    EXPECT_EQ(screen.asked, (std::vector<std::string>{"stop clocks", "fatal"}));
    EXPECT_NE(screen.report.find("Division par zéro"), std::string::npos) << screen.report;
    delivery.click(form.control("Dehors"));
    EXPECT_TRUE(form.seen.empty());
}

// When the screen has ended by the time the handler returns, the delivery asks nothing of it, not
// even a spoken update.
TEST_F(EventDeliveryTest, AHandlerThatEndsTheProgramLeavesTheScreenAlone) {
    delivery.run([this] { screen.ended_ = true; });
    EXPECT_TRUE(screen.asked.empty());
}

} // namespace
} // namespace bremora
