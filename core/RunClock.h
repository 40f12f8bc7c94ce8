// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace bremora {

class Control;
class EventDelivery;
class Form;

// A window's run as the teacher steers it, the same on every toolkit: pause
// the clock where it is to let the class predict, let one day pass, resume,
// and copy the values. Each toolkit only maps its keys, buttons and menu to
// these and says the returned sentence to a screen reader.
//
// The clock is the window's timer (document 1's day counter, document 2's
// run). A pause stops it as the window would, and nothing in the window is
// touched: one more day is exactly one tick of the window's own handler, and
// a resumed run goes on from its day, so the run ends with exactly what an
// uninterrupted one gives. The window keeps its control of the clock: when
// its handlers stop or start it (the last day, « Recommencer », a new
// manipulation) the pause ends, and closing the window discards it.
enum class RunAction { Pause, Resume, NextDay, CopyValues };

// The window's clock, or null when it has none (or is not loaded).
Control* runClockOf(const Form& form);
// The clock ticks now.
bool isRunning(const Form& form);
// The teacher paused the clock, and the window has not taken it back since.
bool isPaused(const Form& form);
// Whether the action would do something now: Pause while the clock runs,
// Resume and NextDay while it is paused, CopyValues while the window has at
// least one row of values. Toolkits enable their buttons and items by it.
bool canAct(const Form& form, RunAction action);

// Each returns the sentence a screen reader hears, or "" when it could not
// act (and then did nothing).
// "Pause, jour 12" ("Pause" before the first day).
std::string pauseRun(Form& form);
// "Reprise, jour 12".
std::string resumeRun(Form& form);
// Alt+K and the toggle button: pauses a running clock, resumes a paused one.
std::string togglePause(Form& form);
// One tick of the window's handler through the toolkit's delivery, as a
// tick of the clock would be; the run stays paused unless it ended on that
// day. "Jour 13 : 37" (the window's dayNews).
std::string nextDay(Form& form, EventDelivery& delivery);
// "Valeurs copiées : 39 jours"; the toolkit puts values().tabSeparated() and
// values().html() on its clipboard.
std::string copiedSentence(const Form& form);

} // namespace bremora
