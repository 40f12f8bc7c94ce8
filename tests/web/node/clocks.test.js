// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's clock schedule on a clock of the test's own: when each tick is
// due, however late the page runs it.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const BremoraClocks = require("../../../web/page/clocks.js");

// A page whose time moves only when the test runs the next waiting callback,
// `late(n)` milliseconds after it was due (n counts the callbacks run).
function simulatedPage(late) {
  let now = 0;
  let waiting = [];
  let run = 0;
  const ticks = [];
  const host = {
    now: function () { return now; },
    later: function (fn, ms) {
      const timer = { at: now + ms, fn: fn };
      waiting.push(timer);
      return timer;
    },
    cancel: function (timer) { waiting = waiting.filter(function (t) { return t !== timer; }); },
    tick: function (id) { ticks.push({ id: id, at: now }); },
  };
  const clocks = BremoraClocks(host);
  function step() {
    waiting.sort(function (a, b) { return a.at - b.at; });
    const timer = waiting.shift();
    now = Math.max(now, timer.at) + late(run++);
    timer.fn();
  }
  function runTicks(count) {
    while (ticks.length < count && waiting.length) step();
  }
  return { clocks: clocks, ticks: ticks, runTicks: runTicks, pending: function () { return waiting.length; } };
}

const INTERVAL = 250; // document 2's clock

test("each tick is due a whole number of intervals after the start", function () {
  const page = simulatedPage(function () { return 0; });
  page.clocks.start(7, INTERVAL);
  page.runTicks(39);
  assert.deepEqual(page.ticks.map(function (t) { return t.at; }),
                   Array.from({ length: 39 }, function (_, i) { return (i + 1) * INTERVAL; }));
  assert.ok(page.ticks.every(function (t) { return t.id === 7; }));
});

test("lateness does not grow over 39 ticks", function () {
  // Every callback runs late, by up to 30 ms (a repeatable pseudo-random amount).
  const lateness = function (n) { return (n * 37) % 31; };
  const page = simulatedPage(lateness);
  page.clocks.start(1, INTERVAL);
  page.runTicks(39);
  page.ticks.forEach(function (t, i) {
    const late = t.at - (i + 1) * INTERVAL;
    assert.ok(late >= 0 && late <= 30, "tick " + (i + 1) + " is " + late + " ms late");
  });
});

test("after the page is blocked for 1.5 s the next ticks keep the clock's spacing", function () {
  // The twelfth callback is held up 1500 ms, as by a long task mid-run.
  const page = simulatedPage(function (n) { return n === 11 ? 1500 : 0; });
  page.clocks.start(1, INTERVAL);
  page.runTicks(39);
  const times = page.ticks.map(function (t) { return t.at; });
  assert.equal(times[11], 12 * INTERVAL + 1500, "the held-up tick comes as soon as the page is free");
  for (let i = 12; i < times.length; i++)
    assert.equal(times[i] - times[i - 1], INTERVAL, "ticks " + i + " and " + (i + 1) + " are not a burst");
});

test("a throttled page (a background tab) gets every tick, one at a time", function () {
  // A background tab runs timers at most once a second.
  const page = simulatedPage(function () { return 0; });
  const throttled = simulatedPage(function (n) { return 1000 - INTERVAL; });
  page.clocks.start(1, INTERVAL);
  throttled.clocks.start(1, INTERVAL);
  throttled.runTicks(39);
  const times = throttled.ticks.map(function (t) { return t.at; });
  assert.equal(times.length, 39);
  for (let i = 1; i < times.length; i++) assert.ok(times[i] - times[i - 1] >= INTERVAL);
});

test("a stopped clock ticks no more; starting a running one does not restart it", function () {
  const page = simulatedPage(function () { return 0; });
  page.clocks.start(1, INTERVAL);
  page.runTicks(2);
  page.clocks.start(1, INTERVAL);
  page.runTicks(3);
  assert.equal(page.ticks[2].at, 3 * INTERVAL);
  page.clocks.stop(1);
  assert.equal(page.pending(), 0);
  page.clocks.start(2, 1000);
  page.clocks.start(3, 500);
  page.clocks.stopAll();
  assert.equal(page.pending(), 0);
});

test("after a hold-up the schedule starts again from the late tick, and small delays do not add up", function () {
  // The fifth callback is held up 700 ms (a slow handler), and every one
  // after it runs 20 ms late, as timers do on a busy page.
  const late = function (n) { return n === 4 ? 700 : n > 4 ? 20 : 0; };
  const page = simulatedPage(late);
  page.clocks.start(1, INTERVAL);
  page.runTicks(20);
  const times = page.ticks.map(function (t) { return t.at; });
  const heldUp = times[4];
  assert.equal(heldUp, 5 * INTERVAL + 700);
  for (let i = 5; i < times.length; i++) {
    const due = heldUp + (i - 4) * INTERVAL;
    assert.equal(times[i], due + 20, "tick " + (i + 1) + " is due " + due + " and came at " + times[i]);
  }
});
