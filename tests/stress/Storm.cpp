// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Storm.h"

#include "Form.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "RuntimeError.h"
#include "Shrink.h"

#include <array>
#include <sstream>
#include <tuple>
#include <utility>

namespace bremora::stress {

namespace {

// The highest bar index of Document 2's Shape1 array and its last day. The bar loop below covers
// indices 0 to 38, which is 39 bars, and a counter of 38 ends a run.
constexpr std::int16_t LastBar = 38;

// Any document other than One gets Form2's layout.
const FormLayout& layoutOf(Document document) {
    return document == Document::One ? Form1::Layout() : Form2::Layout();
}

// Every property of every control, to tell a freshly loaded window from one
// that kept something of an earlier opening.
using Snapshot = std::vector<
    std::tuple<std::string, std::string, float, float, float, float, bool, bool, Colour, const PictureData*>>;

// One tuple per control, in the form's own control order, so two snapshots are equal only if the
// controls also come in the same order. The picture enters as a raw pointer, so pictures match
// only when both windows point at the same picture object.
Snapshot snapshotOf(const Form& form) {
    Snapshot all;
    all.reserve(form.controls().size());
    for (const auto& c : form.controls())
        all.emplace_back(c->displayName(), c->Caption.get(), c->Left.get(), c->Top.get(), c->Width.get(),
                         c->Height.get(), c->Visible.get(), c->Enabled.get(), c->BackColor.get(),
                         c->Picture.get().get());
    return all;
}

// The window as it is right after loading, taken once from a window of its own.
const Snapshot& loadState(Document document) {
    // Builds a throwaway toolkit and window, loads it, snapshots it and drops it, so the storm's
    // own window is never disturbed.
    static const auto take = [](Document which) {
        HeadlessToolkit toolkit;
        std::unique_ptr<Form> form;
        if (which == Document::One)
            form = std::make_unique<Form1>(toolkit);
        else
            form = std::make_unique<Form2>(toolkit);
        form->Load();
        return snapshotOf(*form);
    };
    // These function-local statics are set up once, on the first call for either document, and
    // both documents are taken at that time.
    static const Snapshot one = take(Document::One);
    static const Snapshot two = take(Document::Two);
    return document == Document::One ? one : two;
}

// Document 1's outcome on day 4 by chosen serum (rows) and culture (columns):
// true where the mouse dies. "-" is the caption while nothing was chosen.
const std::array<const char*, 5> Serums = {"-", "Animal n'ayant jamais été malade",
                                           "Animal guéri de la diphtérie", "Animal guéri du tétanos",
                                           "Animal guéri de la tuberculose"};
// Column order of the outcome table, with index 0 for nothing chosen.
const std::array<const char*, 5> Cultures = {"-", "sans maladie", "Bacille diphtérique", "Bacille tétanique",
                                             "Bacille tuberculeux"};
// Indexed Dies[serum][culture]. For example, serum row 2 with culture column 2 gives false (the
// mouse lives), and with column 3 gives true.
constexpr bool Dies[5][5] = {
    {false, false, true, true, true},  {false, false, true, true, true},  {false, false, false, true, true},
    {false, false, true, false, true}, {false, false, true, true, false},
};

// Returns the first index whose name equals s exactly, or nullopt when none does, so a caption
// outside the table is caught by the day-4 check.
template <std::size_t N>
std::optional<std::size_t> find(const std::array<const char*, N>& names, const std::string& s) {
    for (std::size_t i = 0; i < N; ++i)
        if (s == names[i])
            return i;
    return std::nullopt;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

// The row's position in this vector is what Event::button stores, so click events mean the same
// button in run, replay and describe. Rows keep the layout's order.
const std::vector<ButtonRow>& buttonsOf(Document document) {
    static const auto collect = [](Document which) {
        std::vector<ButtonRow> rows;
        for (const LayoutRow& layoutRow : layoutOf(which).controls)
            if (layoutRow.kind == ControlKind::CommandButton)
                rows.push_back({layoutRow.name, layoutRow.index, layoutRow.caption});
        return rows;
    };
    static const std::vector<ButtonRow> one = collect(Document::One);
    static const std::vector<ButtonRow> two = collect(Document::Two);
    return document == Document::One ? one : two;
}

// toolkit_ must be built before application_, which is given a reference to it. The class declares
// its members in that order, so keep it that way.
Storm::Storm(Document document, NumberLocale locale, ExtraCheck extra)
    : document_(document), extra_(std::move(extra)), toolkit_(std::move(locale)),
      application_(std::make_unique<Application>(toolkit_)) {
    interval_ = 0;
    // If the layout has several timer rows, the last one sets the interval. Without a timer,
    // interval_ stays 0 and a tick advances the clock by nothing.
    for (const LayoutRow& layoutRow : layoutOf(document).controls)
        if (layoutRow.kind == ControlKind::Timer)
            interval_ = layoutRow.interval;
    // Starts the program and clicks the menu button for the document, so a new Storm begins with
    // its window opened. Replay relies on this opening.
    application_->Start();
    toolkit_.click(application_->menu(), document == Document::One ? "Command1" : "Command2");
}

Storm::~Storm() = default;

// Returns the document window whether or not it is loaded. Callers use isOpen() to tell the two
// apart.
Form& Storm::form() const {
    if (document_ == Document::One)
        return application_->document1();
    return application_->document2();
}

bool Storm::isOpen() const {
    return form().isLoaded();
}

// Offers a click only for buttons that are currently seen. An indexed row is looked up as an
// element of its control array, and any other row as a plain control.
std::vector<Event> Storm::reachable() const {
    std::vector<Event> events;
    const auto& rows = buttonsOf(document_);
    const Form& f = form();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Control& button =
            rows[row].index ? f.array(rows[row].name).Item(*rows[row].index) : f.control(rows[row].name);
        if (button.isSeen())
            events.push_back({Event::Kind::Click, static_cast<std::uint8_t>(row)});
    }
    return events;
}

// A click or close on a closed window does nothing and counts nothing. A click is counted only
// when the toolkit reports it as taken.
void Storm::play(const Event& event) {
    switch (event.kind) {
    case Event::Kind::Click:
        if (isOpen()) {
            const ButtonRow& row = buttonsOf(document_).at(event.button);
            if (toolkit_.click(form(), row.name, row.index))
                ++tally_.clicks;
        }
        break;
    case Event::Kind::Tick:
        // The clock moves even while the window is closed, so a closed window's timer time passes
        // as well.
        toolkit_.advance(interval_);
        ++tally_.ticks;
        break;
    case Event::Kind::Close:
        if (isOpen()) {
            toolkit_.close(form());
            ++tally_.closes;
        }
        break;
    case Event::Kind::Reopen:
        // Counted only when the menu click is taken. A reopen while the window is already open can
        // therefore be a no-op, as replay needs.
        if (toolkit_.click(application_->menu(), document_ == Document::One ? "Command1" : "Command2"))
            ++tally_.reopens;
        break;
    }
    // Only what the last event left matters; the record would grow by a line a tick.
    toolkit_.clearCalls();
}

// A closed window clears previousDay_, so the next day transition is read from a fresh start
// rather than across the closing.
std::optional<Broken> Storm::check(std::size_t position, const Event& event) {
    auto broken = [&](std::string invariant, std::string detail) {
        return Broken{position, std::move(invariant), std::move(detail)};
    };
    if (!isOpen()) {
        previousDay_.clear();
        return std::nullopt;
    }
    const Form& f = form();
    // previousDay_ is empty only if the window was closed at the previous check. Only a reopen
    // that actually reloaded the window is therefore compared with the load state; a reopen click
    // on an open window is not.
    if (event.kind == Event::Kind::Reopen && previousDay_.empty() && snapshotOf(f) != loadState(document_))
        return broken("reopened window not in its load state", "a property differs from the layout's");

    std::optional<Wrong> wrong;
    try {
        const bool dayAdvanced = event.kind == Event::Kind::Tick;
        // Any RuntimeError raised here, by reading a caption or by the extra check, is reported
        // under the single name "caption not a number".
        wrong = document_ == Document::One ? checkDocument1(f, dayAdvanced) : checkDocument2(f);
        // The extra check runs only when the document's own invariants hold. Its message becomes
        // both the invariant name and the detail.
        if (!wrong && extra_)
            if (auto extra = extra_(f))
                return broken("extra: " + *extra, *extra);
    } catch (const RuntimeError& error) {
        return broken("caption not a number", error.frenchReport());
    }
    if (wrong)
        return broken(wrong->invariant, wrong->detail);
    return std::nullopt;
}

// Swapping in the new caption makes before hold the day seen at the previous check. Transitions
// are then matched on caption text, such as "3" to "4".
std::optional<Storm::Wrong> Storm::checkDocument1(const Form& f, bool tick) {
    const NumberLocale& locale = toolkit_.locale();
    const std::string day = f.control("compteur").Caption;
    const double n = NumberFromText(day, locale).value();
    const std::string before = std::exchange(previousDay_, day);

    // A caption that parses to 6.5 also fails this check, so the counter's value, not just its
    // text, is range-checked.
    if (n < 0 || n > 6)
        return Wrong{"day counter outside 0 ... 6", "day counter " + day};
    if (f.control("Timer1").Enabled && n >= 6)
        return Wrong{"day clock running on day 6", "day " + day};

    int panels = 0;
    // At most one of the three panels may be visible at once; two or more visible panels fail.
    for (const char* frame : {"Frmserum", "frmmaladie", "Frmexp"})
        panels += f.control(frame).Visible ? 1 : 0;
    if (panels > 1)
        return Wrong{"more than one panel shown", std::to_string(panels) + " panels"};

    // Each choice is one bank entry throughout: name, swatch and syringe.
    const ControlArray& names = f.array("lblinject");
    // One side of the injection: the label that shows the choice, its colour swatch, its syringe
    // picture, and the first index of its four entries in the lblinject, cmdtub and seringue
    // banks. lblinject2 uses entries 0 to 3 and lblinject1 uses 4 to 7.
    struct Side {
        const char* name;
        const char* swatch;
        const char* syringe;
        std::int16_t first;
    };
    for (const Side& side :
         {Side{"lblinject2", "carre2", "inject1", 0}, Side{"lblinject1", "carre1", "inject2", 4}}) {
        const std::string chosen = f.control(side.name).Caption;
        // "-" means nothing is chosen yet, and the syringe must then hold no picture at all.
        if (chosen == "-") {
            if (f.control(side.syringe).Picture.get() != nullptr)
                return Wrong{"syringe with nothing chosen", side.syringe};
            continue;
        }
        bool matched = false;
        // Every entry whose caption matches is checked, not just the first, so a duplicate caption
        // with a different colour or picture still fails.
        for (std::int16_t i = side.first; i < side.first + 4; ++i) {
            if (names.Item(i).Caption.get() != chosen)
                continue;
            matched = true;
            if (f.control(side.swatch).BackColor.get() != f.array("cmdtub").Item(i).BackColor.get())
                return Wrong{"swatch not the colour of the choice",
                             std::string(side.swatch) + " for " + quoted(chosen)};
            if (f.control(side.syringe).Picture.get() != f.array("seringue").Item(i).Picture.get())
                return Wrong{"syringe not the one of the choice",
                             std::string(side.syringe) + " for " + quoted(chosen)};
        }
        if (!matched)
            return Wrong{"choice not an entry of its bank",
                         std::string(side.name) + " holds " + quoted(chosen)};
    }

    // The outcome is decided on the tick that makes the day 4, from the
    // captions as they are at that tick.
    if (tick && before == "3" && day == "4") {
        // The serum row comes from lblinject2 and the culture column from lblinject1. A "-"
        // caption finds index 0, whose row and column both give false.
        const std::string serum = f.control("lblinject2").Caption;
        const std::string culture = f.control("lblinject1").Caption;
        const auto row = find(Serums, serum);
        const auto column = find(Cultures, culture);
        if (!row || !column)
            return Wrong{"day 4 with an unknown choice", quoted(serum) + " / " + quoted(culture)};
        // Pictures are compared by identity with the hidden images imgdead and imgdepart, not by
        // their content.
        const PictureRef shown = f.control("imgresult").Picture;
        const PictureRef expected =
            Dies[*row][*column] ? f.control("imgdead").Picture.get() : f.control("imgdepart").Picture.get();
        if (shown != expected)
            return Wrong{"day-4 outcome disagrees with the outcome table",
                         std::string("the mouse should ") + (Dies[*row][*column] ? "die" : "live") +
                             " with " + quoted(serum) + " and " + quoted(culture)};
    }
    // A run counts as finished on the tick that takes the caption from "5" to "6".
    if (tick && before == "5" && day == "6")
        ++tally_.finishedRuns;
    return std::nullopt;
}

// All four captions are parsed before any check. A caption that cannot be read therefore breaks
// "caption not a number" even if a range check would also fail.
std::optional<Storm::Wrong> Storm::checkDocument2(const Form& f) {
    const NumberLocale& locale = toolkit_.locale();
    const double p1 = NumberFromText(f.control("Label1").Caption.get(), locale).value();
    const double p2 = NumberFromText(f.control("Label3").Caption.get(), locale).value();
    const std::string dayText = f.control("Label2").Caption;
    const double day = NumberFromText(dayText, locale).value();
    const double q = NumberFromText(f.control("quantite").Caption.get(), locale).value();
    const std::string before = std::exchange(previousDay_, dayText);

    if (p1 < 0 || p1 > 12)
        return Wrong{"injection 1 outside 0 ... 12", "step " + f.control("Label1").Caption.get()};
    // Injection 2 must come strictly after injection 1 and be no later than 17. For example, both
    // at step 12 fails, while 12 and 17 passes.
    if (!(p1 < p2) || p2 > 17)
        return Wrong{"injection 2 not after injection 1 or past 17",
                     "step " + f.control("Label3").Caption.get() + " with injection 1 at " +
                         f.control("Label1").Caption.get()};
    // A counter of -1 is the set-up state before the first tick.
    if (day < -1 || day > LastBar)
        return Wrong{"day counter outside -1 ... 38", "day counter " + dayText};
    if (day >= 0 && q < 30)
        return Wrong{"quantity below 30 after a tick",
                     "quantity " + f.control("quantite").Caption.get() + " on day " + dayText};
    if (day < 0 && q != 0)
        return Wrong{"quantity not 0 before the first tick",
                     "quantity " + f.control("quantite").Caption.get()};

    // The curve is exactly the days run so far.
    const ControlArray& bars = f.array("Shape1");
    // Bar i is shown exactly when i is at most the day. At day -1 every bar is hidden; at day 5,
    // bars 0 to 5 are shown and bars 6 to 38 are hidden.
    for (std::int16_t i = 0; i <= LastBar; ++i)
        if (bars.Item(i).Visible.get() != (i <= day))
            return Wrong{"bars shown not exactly days 0 ... counter", "bar " + std::to_string(i) +
                                                                          (i <= day ? " hidden" : " shown") +
                                                                          " on day " + dayText};

    // The clock runs only during a run, never past its last day.
    if (f.control("Timer1").Enabled && (f.control("cmdGO").Visible || day >= LastBar))
        return Wrong{"day clock running outside a run",
                     "day " + dayText + (f.control("cmdGO").Visible ? " in set-up" : "")};

    // The mode button names the other mode, and the second marker shows the one in use.
    const std::string mode = f.control("Command1").Caption;
    // The mode button must read one of exactly two captions.
    if (mode != "2 injections" && mode != "1 injection")
        return Wrong{"mode button names no mode", quoted(mode)};
    // seringue2 is shown exactly when the button reads "1 injection".
    if (f.control("seringue2").Visible.get() != (mode == "1 injection"))
        return Wrong{"second syringe disagrees with the mode",
                     std::string(f.control("seringue2").Visible ? "shown" : "hidden") +
                         " with the mode button reading " + quoted(mode)};

    // A run counts as finished on the step from "37" to "38", the last bar.
    if (before == "37" && dayText == "38")
        ++tally_.finishedRuns;
    return std::nullopt;
}

// Every choice comes from the seeded generator, so a seed together with the program's behaviour
// fixes the whole sequence of events.
std::optional<Broken> Storm::run(std::uint64_t seed, std::size_t count, std::vector<Event>& played) {
    SplitMix64 random(seed);
    played.clear();
    played.reserve(count);
    // The pupil's mood changes now and then: long runs of patient waiting let
    // runs reach their end, busy stretches explore the set-up.
    unsigned tickPerMille = 500;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 50 == 0) {
            // Per-mille chances of a tick while the window is open, redrawn every 50 events.
            static constexpr unsigned moods[] = {150, 500, 900, 975};
            tickPerMille = moods[random.below(std::size(moods))];
        }
        Event event;
        // A closed window gets a tick 30% of the time and a reopen otherwise.
        if (!isOpen()) {
            event.kind = random.chance(300) ? Event::Kind::Tick : Event::Kind::Reopen;
        } else if (random.chance(3)) {
            event.kind = Event::Kind::Close;
        } else if (random.chance(tickPerMille)) {
            event.kind = Event::Kind::Tick;
        } else {
            const std::vector<Event> buttons = reachable();
            event = buttons.empty() ? Event{Event::Kind::Tick, 0} : buttons[random.below(buttons.size())];
        }
        // The event is recorded before it is played, so a failing event is the last one in played
        // and its index matches Broken::event.
        played.push_back(event);
        if (auto broken = [&]() -> std::optional<Broken> {
                try {
                    play(event);
                } catch (const RuntimeError& error) {
                    return Broken{i, "error raised", error.frenchReport()};
                } catch (const std::exception& error) {
                    return Broken{i, "error raised", error.what()};
                }
                return check(i, event);
            }())
            return broken;
    }
    return std::nullopt;
}

// A fresh Storm opens the window in its constructor, just as run's Storm did. Exceptions are
// turned into Broken in the same way as in run.
std::optional<Broken> Storm::replay(Document document, const std::vector<Event>& events, NumberLocale locale,
                                    ExtraCheck extra) {
    Storm storm(document, std::move(locale), std::move(extra));
    for (std::size_t i = 0; i < events.size(); ++i) {
        try {
            storm.play(events[i]);
        } catch (const RuntimeError& error) {
            return Broken{i, "error raised", error.frenchReport()};
        } catch (const std::exception& error) {
            return Broken{i, "error raised", error.what()};
        }
        if (auto broken = storm.check(i, events[i]))
            return broken;
    }
    return std::nullopt;
}

std::vector<Event> Storm::shrinkFailure(Document document, std::vector<Event> events, const Broken& broken,
                                        NumberLocale locale, ExtraCheck extra) {
    // A candidate counts as failing only if it breaks the same invariant name; a different detail
    // is allowed.
    auto fails = [&](const std::vector<Event>& candidate) {
        auto again = replay(document, candidate, locale, extra);
        return again && again->invariant == broken.invariant;
    };
    // What came after the failure plays no part.
    events.resize(std::min(events.size(), broken.event + 1));
    // Reopening starts the window afresh, so the failure most likely needs only
    // what came after the last reopen; kept only if it still fails that way.
    for (std::size_t i = events.size(); i-- > 0;) {
        if (events[i].kind != Event::Kind::Reopen)
            continue;
        // The tail replays on a fresh Storm whose constructor opens the window, which stands in
        // for the reopen that is dropped.
        std::vector<Event> tail(events.begin() + static_cast<std::ptrdiff_t>(i + 1), events.end());
        if (fails(tail))
            events = std::move(tail);
        // Only the last reopen is tried. The loop stops there whether or not the tail still fails.
        break;
    }
    return shrink<Event>(std::move(events), fails);
}

std::string Storm::describe(Document document, const std::vector<Event>& events) {
    auto name = [&](const Event& e) -> std::string {
        switch (e.kind) {
        case Event::Kind::Click: {
            // at() throws std::out_of_range for a button number outside the document's table.
            const ButtonRow& row = buttonsOf(document).at(e.button);
            // Appended piece by piece: GCC 12 at -O3 takes "(" + std::to_string(...)
            // for an overlapping copy and warns (-Wrestrict, a known false alarm).
            std::string text = row.name;
            if (row.index) {
                text += '(';
                text += std::to_string(*row.index);
                text += ')';
            }
            text += " \"";
            text += row.caption;
            text += '"';
            return text;
        }
        case Event::Kind::Tick:
            return "tick";
        case Event::Kind::Close:
            return "close";
        case Event::Kind::Reopen:
            return "reopen";
        }
        return "?";
    };
    std::ostringstream out;
    // Consecutive equal events are folded into one line, comparing both kind and button. For
    // example, five ticks followed by a click print "  tick ×5" and then the click's line.
    for (std::size_t i = 0; i < events.size();) {
        std::size_t same = 1;
        while (i + same < events.size() && events[i + same] == events[i])
            ++same;
        out << "  " << name(events[i]);
        if (same > 1)
            out << " ×" << same;
        out << "\n";
        i += same;
    }
    return out.str();
}

} // namespace bremora::stress
