// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, as JSON, every number the teacher's guide gives as an answer, by
// running the real documents on the headless toolkit as a pupil would: the
// outcome of every serum against every culture in document 1, and the bar
// heights of document 2's runs. The guide's generator draws its tables and
// plots from this output, and a test compares it with the committed copy, so
// a change of rule in a document shows up as a guide out of date.

#include "Application.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "HeadlessToolkit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace bremora {
namespace {

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

template <typename T> std::string list(const std::vector<T>& values) {
    std::ostringstream out;
    out << '[';
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i ? ", " : "") << values[i];
    out << ']';
    return out.str();
}

// The program with its menu shown; each document is opened from the menu and
// closed again after use, so every run starts from the window's layout.
class Session {
  public:
    Session() { application.Start(); }

    void press(Form& form, std::string_view name, std::optional<std::int16_t> index = {}) {
        if (!toolkit.click(form, name, index))
            throw std::runtime_error("could not press " + std::string(name));
    }

    Form1& openDocument1() {
        press(application.menu(), "Command1");
        return application.document1();
    }
    Form2& openDocument2() {
        press(application.menu(), "Command2");
        return application.document2();
    }
    void close(Form& form) { toolkit.close(form); }

    HeadlessToolkit toolkit;
    Application application{toolkit};
};

// --- document 1 ----------------------------------------------------------------

constexpr int NothingChosen = -1;

std::string mouse(const Form1& form) {
    const PictureRef& shown = form.control("imgresult").Picture.get();
    if (shown && shown == form.control("imgdead").Picture.get())
        return "dead";
    if (shown && shown == form.control("imgdepart").Picture.get())
        return "alive";
    return "none";
}

void document1(Session& session, std::ostream& out) {
    Form1& names = session.openDocument1();
    auto entryName = [&](int index) {
        return names.array("lblinject").Item(static_cast<std::int16_t>(index)).Caption.get();
    };
    out << "  \"document1\": {\n";
    out << "    \"dayMs\": " << names.control("Timer1").layoutRow().interval << ",\n";
    out << "    \"nothing\": " << quoted(names.control("lblinject2").Caption.get()) << ",\n";
    out << "    \"serums\": [";
    for (int i = 0; i < 4; ++i)
        out << (i ? ", " : "") << quoted(entryName(i));
    out << "],\n    \"cultures\": [";
    for (int i = 4; i < 8; ++i)
        out << (i > 4 ? ", " : "") << quoted(entryName(i));
    out << "],\n";
    session.close(names);

    out << "    \"runs\": [\n";
    const int serums[] = {NothingChosen, 0, 1, 2, 3};
    const int cultures[] = {NothingChosen, 4, 5, 6, 7};
    bool first = true;
    for (int serum : serums)
        for (int culture : cultures) {
            Form1& form = session.openDocument1();
            for (int index : {serum, culture}) {
                if (index == NothingChosen)
                    continue;
                session.press(form, index >= 4 ? "cmdmaladie" : "cmdserum");
                session.press(form, "cmdtub", static_cast<std::int16_t>(index));
            }
            session.press(form, "cmdexp");
            session.press(form, "cmdinjecter");
            // The mouse seen at the end of days 3, 4 and 6, one day a second.
            std::vector<std::string> seen;
            for (int day = 1; day <= 6; ++day) {
                session.toolkit.advance(1000);
                if (day == 3 || day == 4 || day == 6)
                    seen.push_back(quoted(mouse(form)));
            }
            session.toolkit.advance(5000);
            out << (first ? "" : ",\n")
                << "      {\"serum\": " << quoted(form.control("lblinject2").Caption.get())
                << ", \"culture\": " << quoted(form.control("lblinject1").Caption.get())
                << ", \"day3\": " << seen[0] << ", \"day4\": " << seen[1] << ", \"day6\": " << seen[2]
                << ", \"lastDay\": " << quoted(form.control("compteur").Caption.get()) << "}";
            first = false;
            session.close(form);
        }
    out << "\n    ]\n  },\n";
}

// --- document 2 ----------------------------------------------------------------

struct Run {
    std::vector<int> injectionDays;
    std::vector<float> heights;
};

// One run of document 2: the set-up clicks, "Commencer", then every tick to the
// end. Reads the injection days back from the window and each day's bar height.
Run runDocument2(Session& session, const std::vector<std::string_view>& clicks) {
    Form2& form = session.openDocument2();
    for (std::string_view button : clicks)
        session.press(form, button);
    Run run;
    const bool two = form.control("Command1").Caption.get() != "2 injections";
    run.injectionDays.push_back(2 * std::stoi(form.control("Label1").Caption.get()));
    if (two)
        run.injectionDays.push_back(2 * std::stoi(form.control("Label3").Caption.get()));
    session.press(form, "cmdGO");
    session.toolkit.advance(250 * (Form2::LastDay + 1) + 5000);
    if (form.control("Label2").Caption.get() != std::to_string(Form2::LastDay))
        throw std::runtime_error("document 2 did not reach its last day");
    for (std::int16_t day = 0; day <= Form2::LastDay; ++day) {
        const Control& bar = form.array("Shape1").Item(day);
        if (!bar.Visible)
            throw std::runtime_error("a bar is missing after the run");
        run.heights.push_back(bar.Height.get());
    }
    session.close(form);
    return run;
}

// Two injections set on the window: their days and the clicks, from the
// window as it opens, that set them.
struct Schedule {
    int first = 0;
    int second = 0;
    std::vector<std::string_view> clicks;
};

// The setting buttons, each of which a pupil may press at any time.
constexpr std::string_view SettingButtons[] = {"cmdgauche", "cmddroite", "Command1", "cmdgauche2",
                                               "cmddroite2"};

// What the window shows of its schedule: one or two injections and both
// positions, the hidden second one included since ">" can push it.
std::tuple<bool, std::string, std::string> setting(const Form2& form) {
    return {form.control("Command1").Caption.get() != "2 injections", form.control("Label1").Caption.get(),
            form.control("Label3").Caption.get()};
}

// Every setting reachable by the buttons, breadth first so that each is
// reached by the fewest clicks; returns those with two injections, by first
// then second injection day.
std::vector<Schedule> reachableSchedules(Session& session) {
    using Setting = std::tuple<bool, std::string, std::string>;
    std::map<Setting, std::vector<std::string_view>> seen;
    std::deque<std::vector<std::string_view>> queue;
    {
        Form2& form = session.openDocument2();
        seen[setting(form)] = {};
        session.close(form);
    }
    queue.emplace_back();
    while (!queue.empty()) {
        const std::vector<std::string_view> path = queue.front();
        queue.pop_front();
        for (std::string_view button : SettingButtons) {
            Form2& form = session.openDocument2();
            for (std::string_view click : path)
                session.press(form, click);
            const bool pressed = session.toolkit.click(form, button);
            const Setting reached = setting(form);
            session.close(form);
            if (!pressed || seen.count(reached))
                continue;
            std::vector<std::string_view> longer = path;
            longer.push_back(button);
            seen[reached] = longer;
            queue.push_back(std::move(longer));
        }
    }
    std::vector<Schedule> schedules;
    for (const auto& [reached, clicks] : seen) {
        const auto& [two, first, second] = reached;
        if (two)
            schedules.push_back({2 * std::stoi(first), 2 * std::stoi(second), clicks});
    }
    std::sort(schedules.begin(), schedules.end(), [](const Schedule& a, const Schedule& b) {
        return std::pair(a.first, a.second) < std::pair(b.first, b.second);
    });
    return schedules;
}

// The clicks as the buttons' captions, a run of the same button as one entry
// with its count: [[">", 11], ["2 injections", 1], ["<", 11]].
std::string clickRuns(Session& session, const std::vector<std::string_view>& clicks) {
    Form2& form = session.openDocument2();
    std::map<std::string_view, std::string> captions;
    for (std::string_view button : SettingButtons)
        captions[button] = form.control(button).Caption.get();
    session.close(form);
    std::ostringstream out;
    out << '[';
    for (std::size_t i = 0; i < clicks.size();) {
        std::size_t end = i;
        while (end < clicks.size() && clicks[end] == clicks[i])
            ++end;
        out << (i ? ", " : "") << '[' << quoted(captions[clicks[i]]) << ", " << end - i << ']';
        i = end;
    }
    out << ']';
    return out.str();
}

void printRun(std::ostream& out, const std::string& key, const Run& run, bool last) {
    out << "      " << key << "\"injections\": " << list(run.injectionDays)
        << ", \"heights\": " << list(run.heights) << "}" << (last ? "\n" : ",\n");
}

void document2(Session& session, std::ostream& out) {
    Form2& layout = session.openDocument2();
    const Control& grid = layout.control("quadrillage");
    out << "  \"document2\": {\n";
    out << "    \"gridBottom\": " << grid.Top.get() + grid.Height.get() << ",\n";
    out << "    \"barBase\": " << Form2::BarBase << ",\n";
    out << "    \"lastDay\": " << Form2::LastDay << ",\n";
    out << "    \"dayMs\": " << layout.control("Timer1").layoutRow().interval << ",\n";
    // How far "<" and ">" take the first injection.
    auto firstInjection = [&] { return 2 * std::stoi(layout.control("Label1").Caption.get()); };
    for (int i = 0; i < 20; ++i)
        session.press(layout, "cmdgauche");
    const int earliest = firstInjection();
    for (int i = 0; i < 20; ++i)
        session.press(layout, "cmddroite");
    out << "    \"firstInjectionDays\": [" << earliest << ", " << firstInjection() << "],\n";
    session.close(layout);

    // A: one injection on day 2; B: the switch to two, the second on day 12;
    // C: the second moved two steps on, to day 16. D, for an exercise on a
    // curve the pupils have not drawn: the first on day 0, the second on day 20.
    out << "    \"setups\": [\n";
    const std::pair<const char*, std::vector<std::string_view>> setups[] = {
        {"A", {}},
        {"B", {"Command1"}},
        {"C", {"Command1", "cmddroite2", "cmddroite2"}},
        {"D",
         {"cmdgauche", "Command1", "cmddroite2", "cmddroite2", "cmddroite2", "cmddroite2", "cmddroite2"}}};
    for (std::size_t i = 0; i < std::size(setups); ++i)
        printRun(out, std::string("{\"name\": ") + quoted(setups[i].first) + ", ",
                 runDocument2(session, setups[i].second), i + 1 == std::size(setups));
    out << "    ],\n";

    // Every schedule of two injections the buttons can set, and the clicks
    // that reach it: the guide's gap table and largest gap come from here.
    const std::vector<Schedule> schedules = reachableSchedules(session);
    out << "    \"schedules\": [";
    for (std::size_t i = 0; i < schedules.size(); ++i)
        out << (i ? ", " : "") << "{\"injections\": [" << schedules[i].first << ", " << schedules[i].second
            << "], \"clicks\": " << clickRuns(session, schedules[i].clicks) << "}";
    out << "],\n";

    // The first injection on day 2 and the second on every day the buttons
    // allow, from the closest to the farthest.
    out << "    \"delays\": [\n";
    std::vector<Run> runs;
    for (const Schedule& schedule : schedules)
        if (schedule.first == 2)
            runs.push_back(runDocument2(session, schedule.clicks));
    for (std::size_t i = 0; i < runs.size(); ++i)
        printRun(out, "{", runs[i], i + 1 == runs.size());
    out << "    ]\n  }\n";
}

} // namespace
} // namespace bremora

int main() {
    try {
        std::ostringstream out;
        bremora::Session session;
        out << "{\n";
        bremora::document1(session, out);
        bremora::document2(session, out);
        out << "}\n";
        std::cout << out.str();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "guide_data: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
