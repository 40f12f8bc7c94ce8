# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Figures of bremora.html in one headless Chromium, medians of alternated
runs. Prints figures; judges nothing.

    /usr/bin/python3 bench/web/page_bench.py build-web/bremora.html [RUNS] [WIDTHxHEIGHT]

The viewport is 1920 x 1080 unless given: the page fitted to a projector.

- first frame of the menu after navigation (first contentful paint), against
  a bare static page holding the same elements, styles and font and no
  WebAssembly;
- from the click on "document 2" to the first frame that shows it;
- drift of document 2's 39 ticks of 250 ms: from the first tick to the last,
  and from the click to the last;
- the file's size."""

import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))

from web_e2e import Page, wait_for  # noqa: E402

FIRST_PAINT = """
    const p = performance.getEntriesByName('first-contentful-paint')[0];
    return p ? p.startTime : null;"""

# The page as it stands once started, scripts taken out, the font declared
# in CSS from the same data: what a browser must do with no program at all.
BARE_PAGE = """
    const copy = document.documentElement.cloneNode(true);
    copy.querySelectorAll('script').forEach(s => s.remove());
    const faces = BremoraAssets.fonts.map(f =>
        `@font-face{font-family:"Bremora Sans";font-weight:${f.weight};font-style:${f.style};` +
        `src:url(data:font/woff2;base64,${f.data}) format("woff2")}`).join('');
    const style = document.createElement('style');
    style.textContent = faces;
    copy.querySelector('head').appendChild(style);
    return '<!doctype html>' + copy.outerHTML;"""

CLICK_TO_FRAME = """
    const done = arguments[arguments.length - 1];
    const button = document.querySelector('[data-form=Form3] [data-control=Command2]');
    button.addEventListener('click', (event) => {
        const start = event.timeStamp;
        requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0));
    }, {once: true, capture: true});"""

TICKS = """
    const done = arguments[arguments.length - 1];
    const bars = Array.from({length: 39}, (_, i) =>
        document.querySelector(`[data-form=Form2] [data-control=Shape1][data-index="${i}"]`));
    const times = new Array(39).fill(null);
    let start = null;
    const observer = new MutationObserver(() => {
        const now = performance.now();
        bars.forEach((bar, i) => { if (!bar.hidden && times[i] === null) times[i] = now; });
        if (times[38] !== null) { observer.disconnect(); done({start: start, times: times}); }
    });
    bars.forEach(bar => observer.observe(bar, {attributes: true}));
    const go = document.querySelector('[data-form=Form2] [data-control=cmdGO]');
    go.addEventListener('click', (event) => { start = event.timeStamp; }, {once: true, capture: true});
    go.click();"""


def median(values):
    return statistics.median(values)


def main():
    html = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    viewport = tuple(int(v) for v in (sys.argv[3] if len(sys.argv) > 3 else "1920x1080").split("x"))
    size = os.path.getsize(html)

    with Page(html, size=viewport) as page:
        scale = page.scale()
        bare = page.js(BARE_PAGE)
        with tempfile.NamedTemporaryFile("w", suffix=".html", delete=False, encoding="utf-8") as f:
            f.write(bare)
            bare_path = f.name

        ours, theirs = [], []
        for _ in range(runs):
            for url, out in (("file://" + html, ours), ("file://" + bare_path, theirs)):
                page.driver.get(url)
                out.append(wait_for(lambda: page.js(FIRST_PAINT), 10, "no first paint"))

        page.driver.set_script_timeout(30)
        clicks = []
        for _ in range(runs):
            page.driver.get("file://" + html)
            wait_for(lambda: page.js("return document.querySelector('[data-form=Form3]')"), 10, "no menu")
            time.sleep(0.2)
            page.driver.execute_script("setTimeout(() => document.querySelector("
                                       "'[data-form=Form3] [data-control=Command2]').click(), 50)")
            clicks.append(page.driver.execute_async_script(CLICK_TO_FRAME))

        drifts, spreads, worst = [], [], []
        for _ in range(max(1, runs // 5)):
            page.driver.get("file://" + html)
            wait_for(lambda: page.js("return document.querySelector('[data-form=Form3]')"), 10, "no menu")
            page.click("Form3", "Command2")
            result = page.driver.execute_async_script(TICKS)
            start, times = result["start"], result["times"]
            drifts.append(times[38] - (start + 39 * 250))
            spreads.append((times[38] - times[0]) - 38 * 250)
            worst.append(max(abs(t - (start + (i + 1) * 250)) for i, t in enumerate(times)))
    os.unlink(bare_path)

    print("bremora.html: %d bytes (%.0f KB); viewport %d x %d, windows at scale %g"
          % (size, size / 1024, viewport[0], viewport[1], scale))
    print("first frame of the menu: %.1f ms (bare static page: %.1f ms; ratio %.2f), medians of %d alternated runs"
          % (median(ours), median(theirs), median(ours) / median(theirs), runs))
    print("click on document 2 to its first frame: %.1f ms median, %.1f ms worst of %d"
          % (median(clicks), max(clicks), len(clicks)))
    print("drift of 39 ticks of document 2: day 1 to day 38 took %+.1f ms more than 38 x 250 ms; "
          "day 38 came %+.1f ms after 39 x 250 ms from the click (medians of %d runs); "
          "largest lateness of any tick: %.1f ms" % (median(spreads), median(drifts), len(drifts), max(worst)))


if __name__ == "__main__":
    main()
