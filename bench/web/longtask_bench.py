# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The longest task on the page's main thread, in one headless Chromium, at
the scales a screen fits the windows to. Prints figures; judges nothing.

    /usr/bin/python3 bench/web/longtask_bench.py build-web/bremora.html [RUNS] [SCALE ...]

For each scale (1.25 1.5 2 2.5 4 unless given) the viewport is the one
whose fit is that scale at one screen pixel a CSS pixel, and, as medians of
RUNS fresh loads (3 unless given):

- loading: the longest task that starts after the first frame, until the
  page has been still for a second;
- opening document 2, two seconds after the menu shows (a pupil reads it
  first): the longest task from the click on its menu button
  until the page is still again, and whether the grid was drawn for the
  exact size in the first frame that shows the window;
- one magnify step (« A+ »), two seconds after document 2 opened: the same.

A long task is one of 50 ms or more (Chromium's PerformanceObserver
'longtask'); none at all is printed as "< 50"."""

import math
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))

from web_e2e import Page, wait_for  # noqa: E402

# Before any of the page's scripts: every long task, and the first frame.
OBSERVE = """
    window.benchTasks = [];
    new PerformanceObserver(list => {
        for (const e of list.getEntries()) window.benchTasks.push([e.startTime, e.duration]);
    }).observe({type: 'longtask', buffered: true});"""

FIRST_PAINT = """
    const p = performance.getEntriesByName('first-contentful-paint')[0];
    return p ? p.startTime : null;"""

# Clicks, then notes whether the grid is exact in the first frame after it.
ACT = """
    const done = arguments[arguments.length - 1];
    const target = document.querySelector(arguments[0]);
    const start = performance.now();
    target.click();
    requestAnimationFrame(() => setTimeout(() => {
        const grid = document.querySelector('[data-form=Form2] [data-control=quadrillage]');
        done({start: start, exact: grid ? grid.dataset.exact : 'none'});
    }, 0));"""

LONGEST_SINCE = "return Math.max(0, ...window.benchTasks.filter(t => t[0] >= arguments[0]).map(t => t[1]))"


def viewport_for(scale):
    # Document 2's whole window at scale 1 beside the strip, and the margins.
    return (math.ceil(651 * scale + 2 * 8 + 48), math.ceil(529 * scale + 2 * 8))


def still(page, since, quiet=1.0, most=20.0):
    """Waits until no long task has started for `quiet` seconds (at most
    `most`), and gives the longest since `since`."""
    end = time.monotonic() + most
    last = None
    while time.monotonic() < end:
        count = page.js("return window.benchTasks.length")
        if count == last:
            break
        last = count
        time.sleep(quiet)
    return page.js(LONGEST_SINCE, since)


def load(page):
    page.driver.get(page.url)
    wait_for(lambda: page.js("return document.querySelector('[data-form=Form3]')"), 20, "no menu")
    painted = wait_for(lambda: page.js(FIRST_PAINT), 20, "no first paint")
    return still(page, painted)


def shown(value):
    return "< 50" if value < 50 else "%.0f" % value


def main():
    html = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    scales = [float(s) for s in sys.argv[3:]] or [1.25, 1.5, 2, 2.5, 4]
    print("bremora.html: %s (%d bytes); load average before: %s" % (
        html, os.path.getsize(html), open("/proc/loadavg").read().split()[:3]))
    print("| Scale | Viewport | Loading: after the first frame | Opening document 2 (grid exact in its first frame) "
          "| One magnify step (grid exact in its first frame) |")
    print("|---|---|---|---|---|")
    for scale in scales:
        size = viewport_for(scale)
        loading, opening, step, exact_open, exact_step = [], [], [], [], []
        with Page(html, size=size, before_load=OBSERVE) as page:
            page.driver.set_script_timeout(30)
            for _ in range(runs):
                loading.append(load(page))
                fitted = page.scale()
                # A pupil reads the menu a moment before choosing.
                time.sleep(2)
                opened = page.driver.execute_async_script(
                    ACT, '[data-form=Form3] [data-control=Command2]')
                exact_open.append(opened["exact"])
                opening.append(still(page, opened["start"]))
                time.sleep(2)
                stepped = page.driver.execute_async_script(ACT, '#zoom button:nth-child(2)')
                exact_step.append(stepped["exact"])
                step.append(still(page, stepped["start"]))
        print("| %g (fit %g) | %d × %d | %s ms | %s ms (%s) | %s ms (%s) |" % (
            scale, fitted, size[0], size[1], shown(statistics.median(loading)), shown(statistics.median(opening)),
            "/".join(exact_open), shown(statistics.median(step)), "/".join(exact_step)))
        sys.stdout.flush()
    print("load average after: %s" % open("/proc/loadavg").read().split()[:3])


if __name__ == "__main__":
    main()
