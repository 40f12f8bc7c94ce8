// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Application.h"
#include "HeadlessToolkit.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bremora::stress {

// The document a storm is aimed at.
enum class Document { One = 1, Two = 2 };

// One thing a pupil (or the clock) does. Small, so a million of them can be
// kept to replay a failure.
struct Event {
    enum class Kind : std::uint8_t { Click, Tick, Close, Reopen };
    Kind kind = Kind::Tick;
    std::uint8_t button = 0; // row in the document's button table, for a click

    friend bool operator==(const Event&, const Event&) = default;
};

// An invariant that did not hold, and after which event.
struct Broken {
    std::size_t event = 0; // position in the sequence played
    std::string invariant; // short name, the same for the same fault
    std::string detail;
};

// A further invariant a test adds to those of the document; returns what is
// wrong, or nothing. Called after every event while the window is loaded.
using ExtraCheck = std::function<std::optional<std::string>(const Form&)>;

// A pseudo-random generator that gives the same numbers with every compiler
// and standard library, so that a seed names the same storm everywhere.
class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform enough below n for the small n of a storm.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    // True with probability per-mille / 1000.
    bool chance(unsigned perMille) { return below(1000) < perMille; }

  private:
    std::uint64_t state_;
};

// The program on a headless screen with one document window opened from the
// menu, events played against it and the document's invariants checked after
// each one.
class Storm {
  public:
    explicit Storm(Document document, NumberLocale locale = NumberLocale::english(), ExtraCheck extra = {});
    ~Storm();

    // Generates and plays count random events from the seed, recording them.
    // Stops at the first broken invariant.
    std::optional<Broken> run(std::uint64_t seed, std::size_t count, std::vector<Event>& played);

    // Plays a recorded sequence on a fresh program; an event that cannot
    // happen at its moment (a hidden button, a reopen while open) does nothing.
    static std::optional<Broken> replay(Document document, const std::vector<Event>& events,
                                        NumberLocale locale = NumberLocale::english(), ExtraCheck extra = {});

    // The failing sequence cut down to a few events that still break the same
    // invariant.
    static std::vector<Event> shrinkFailure(Document document, std::vector<Event> events,
                                            const Broken& broken,
                                            NumberLocale locale = NumberLocale::english(),
                                            ExtraCheck extra = {});

    // "cmddroite \">\"", "tick", "close", ... one per line, runs of the same
    // event folded as "tick ×14".
    static std::string describe(Document document, const std::vector<Event>& events);

    // How many ticks fired, windows reopened, runs completed: printed by the
    // storm so that a storm that never reaches the end of a run shows it.
    struct Tally {
        std::size_t clicks = 0, ticks = 0, closes = 0, reopens = 0, finishedRuns = 0;
    };
    const Tally& tally() const { return tally_; }

    Form& form() const;
    bool isOpen() const;

  private:
    void play(const Event& event);
    std::optional<Broken> check(std::size_t position, const Event& event);
    // An invariant that does not hold: its name, the same for the same fault
    // whatever the values, and what was seen.
    struct Wrong {
        std::string invariant;
        std::string detail;
    };
    std::optional<Wrong> checkDocument1(const Form& form, bool dayJustAdvanced);
    std::optional<Wrong> checkDocument2(const Form& form);
    std::vector<Event> reachable() const;

    Document document_;
    ExtraCheck extra_;
    HeadlessToolkit toolkit_;
    std::unique_ptr<Application> application_;
    int interval_ = 0;
    std::string previousDay_; // the day counter before the event
    Tally tally_;
};

// The buttons of a document window by table row: name and Index.
struct ButtonRow {
    std::string name;
    std::optional<std::int16_t> index;
    std::string caption;
};
const std::vector<ButtonRow>& buttonsOf(Document document);

} // namespace bremora::stress
