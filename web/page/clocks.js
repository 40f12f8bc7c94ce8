// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's clocks. Each tick is due a whole number of intervals after the
// start, so that lateness does not add up; a tick held up while the page was
// busy comes once, as soon as it can, and the ones after it keep the clock's
// spacing from there: never a burst of ticks to catch up. The host gives the time and
// the waiting, so that the schedule can be tested on a clock of its own.
//   host: { now() -> ms, later(fn, ms) -> handle, cancel(handle), tick(id) }
"use strict";

function BremoraClocks(host) {
  const running = new Map(); // id -> clock

  function start(id, interval) {
    if (running.has(id)) return;
    const clock = { interval: interval, start: host.now(), n: 0, handle: null };
    running.set(id, clock);
    schedule(id, clock);
  }

  function schedule(id, clock) {
    clock.n += 1;
    let due = clock.start + clock.n * clock.interval;
    const now = host.now();
    if (due <= now) {
      // The page was held up past a whole interval (a long handler, a
      // background tab): the tick that was held up has just run, and the
      // next is a whole interval after it, not at once.
      clock.start = now - (clock.n - 1) * clock.interval;
      due = now + clock.interval;
    }
    clock.handle = host.later(function () {
      if (running.get(id) !== clock) return;
      host.tick(id);
      if (running.get(id) === clock) schedule(id, clock);
    }, Math.max(0, due - now));
  }

  function stop(id) {
    const clock = running.get(id);
    if (!clock) return;
    host.cancel(clock.handle);
    running.delete(id);
  }

  function stopAll() {
    for (const id of Array.from(running.keys())) stop(id);
  }

  return { start: start, stop: stop, stopAll: stopAll };
}

if (typeof module === "object") module.exports = BremoraClocks;
