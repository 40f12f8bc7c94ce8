# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a pupil who does not use the mouse gets in Chromium: the screen
reader's live region in the accessibility tree in every state, the strip in
the keyboard's reach, the fatal report without a native modal window, a page
that starts cleanly whatever arrives first, a sideways swipe that never
leaves the page, and on a phone every button reached from a finger's square."""

import time

from selenium.webdriver.common.keys import Keys

from web_e2e import USABLE, wait_for

NO_SHOW_MODAL = "delete HTMLDialogElement.prototype.showModal;"


def live_region(page):
    """The live region's node in Chromium's accessibility tree, and the text
    a screen reader gets from it."""
    driver = page.driver
    root = driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
    found = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": root, "selector": "#spoken"})["nodeId"]
    assert found, "no live region in the page"
    backend = driver.execute_cdp_cmd("DOM.describeNode", {"nodeId": found})["node"]["backendNodeId"]
    nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    by_id = {node["nodeId"]: node for node in nodes}
    region = next((node for node in nodes if node.get("backendDOMNodeId") == backend), None)
    assert region is not None, "the live region is not in the accessibility tree"
    words = []

    def read(node):
        if node.get("ignored"):
            return
        if node.get("role", {}).get("value") == "StaticText":
            words.append(node.get("name", {}).get("value", ""))
        for child in node.get("childIds", []):
            if child in by_id:
                read(by_id[child])

    read(region)
    return region, "".join(words)


def heard(page, said):
    """Waits until the live region, as the accessibility tree has it, holds
    `said`; fails with the reason Chromium gives if it is left out."""
    result = {}

    def check():
        region, text = live_region(page)
        result["region"], result["text"] = region, text
        return not region.get("ignored") and text == said

    try:
        wait_for(check, 3, "")
    except AssertionError:
        raise AssertionError("the live region is %s, reads %r, not %r" % (
            result["region"].get("ignoredReasons", "in the tree"), result["text"], said)) from None
    live = {p["name"]: p["value"]["value"] for p in result["region"].get("properties", [])}
    assert live.get("live") == "polite", "the region is not a polite live region: %s" % live


def test_announcements_reach_the_screen_reader(open_page):
    """After document 2's run, what the program said is in the tree, inside
    the modal window; with the menu alone and without showModal too."""
    with open_page(size=(1024, 768)) as page:
        page.click("Form3", "Command2")
        page.click("Form2", "cmdGO")
        wait_for(lambda: page.shown("Form2", "Shape1", 38), 15, "the run did not finish")
        said = wait_for(lambda: page.js("return document.getElementById('spoken').textContent"), 3,
                        "nothing announced after the run")
        assert said.startswith("Courbe terminée au jour 38. Plus grande quantité : "), "announced %r" % said
        heard(page, said)
        page.keys(Keys.ESCAPE)
        wait_for(lambda: page.open_dialog() is None, 2, "Esc did not close document 2")
        page.js("BremoraPage.announce('Essai au menu.')")
        heard(page, "Essai au menu.")
        assert not page.console_errors(), "errors: %s" % page.console_errors()
    with open_page(size=(1024, 768), before_load=NO_SHOW_MODAL) as page:
        wait_for(lambda: page.js("return document.querySelector('[data-form=Form3]')"), 10, "no menu")
        page.click("Form3", "Command2")
        page.js("BremoraPage.announce('Essai sans fenêtre modale.')")
        heard(page, "Essai sans fenêtre modale.")


def label(page):
    return page.js("const e = document.activeElement; return e && (e.dataset.control || e.getAttribute('aria-label'));")


def test_what_the_pupil_hears_through_the_lesson(open_page):
    """Opening a document says its title and the button it gives the keyboard
    to; each press is answered; the chart is read a day at a time with the
    arrows, in the accessibility tree's live region."""
    with open_page(size=(1024, 768)) as page:
        page.click("Form3", "Command1")
        heard(page, "document 1 - injecter divers sérums et agents pathogènes. Banque de sérums")
        page.keys(Keys.RETURN)
        page.tab_to("cmdtub", 2)
        page.keys(Keys.RETURN)
        heard(page, "Sérum choisi : animal guéri du tétanos.")
        page.keys(Keys.ESCAPE)
        wait_for(lambda: page.open_dialog() is None, 2, "Esc did not close document 1")

        page.click("Form3", "Command2")
        heard(page, "document 2 - Injections séparées dans le temps. Injection 1 plus tôt")
        assert page.focused() == ["cmdgauche", None], "document 2 opened on %s" % label(page)
        page.keys(Keys.TAB, Keys.RETURN)
        heard(page, "Injection 1 : jour 4.")
        page.tab_to("Command1")
        page.keys(Keys.RETURN)
        heard(page, "Deux injections : injection 1 au jour 4, injection 2 au jour 14. "
                    "Boutons Injection 2 plus tôt et Injection 2 plus tard ajoutés.")
        page.tab_to("cmdGO")
        page.keys(Keys.RETURN)
        wait_for(lambda: page.shown("Form2", "Shape1", 38), 15, "the run did not finish")
        page.tab_to("quadrillage")
        for key, words in [(Keys.HOME, "Jour 0 : 1"), (Keys.ARROW_RIGHT, "Jour 1 : 1"),
                           (Keys.END, "Jour 38 : 1"), (Keys.ARROW_LEFT, "Jour 37 : 1")]:
            page.keys(key)
            heard(page, words)
        assert page.focused() == ["quadrillage", None], "the arrows moved the focus to %s" % label(page)
        assert not page.console_errors(), "errors: %s" % page.console_errors()


def test_the_focus_stays_where_the_pupil_put_it(open_page):
    """Nothing started with the page takes the keyboard back once the pupil
    has moved it: two seconds after the first Tab it is still there."""
    with open_page(size=(1024, 768)) as page:
        wait_for(lambda: page.focused() == ["Command1", None], 10, "the menu did not take the keyboard")
        page.keys(Keys.TAB)
        assert page.focused() == ["Command2", None], "Tab went to %s" % label(page)
        time.sleep(2)
        assert page.focused() == ["Command2", None], "the focus went back to %s" % label(page)


def test_the_strip_comes_after_every_stop_of_the_window(open_page):
    """In the serum bank, whose buttons take their turns before and after the
    window's own, Tab goes round all of the window before the strip, which
    never comes between the bank's buttons."""
    with open_page(size=(1024, 768)) as page:
        page.click("Form3", "Command1")
        page.click("Form1", "cmdserum")
        page.tab_to("cmdtub", 1)
        round_ = []
        for _ in range(10):
            round_.append(page.focused() or [label(page), None])
            page.keys(Keys.TAB)
        assert round_ == [["cmdtub", "1"], ["cmdtub", "2"], ["A+ : agrandir les fenêtres", None],
                          ["Plein écran", None], ["cmdserum", None], ["cmdexp", None], ["cmdmaladie", None],
                          ["cmdtub", "0"], ["cmdtub", "3"], ["cmdtub", "1"]], round_


def test_the_strip_in_the_keyboards_reach(open_page):
    """Tab from the window's last button to the strip, the strip's buttons
    named by their text, the focus kept on the strip as « A+ » turns itself
    off, and F6 back to the window."""
    with open_page(size=(1024, 768)) as page:
        page.click("Form3", "Command2")
        last = page.js("""
            const stops = Array.from(document.querySelectorAll('[data-form=Form2] button'))
                .filter(b => b.offsetParent !== null).sort((a, b) => a.tabIndex - b.tabIndex);
            return stops[stops.length - 1].dataset.control;""")
        page.tab_to(last)
        page.keys(Keys.TAB)
        assert page.focused() == ["quadrillage", None], "Tab after %s went to %s" % (last, label(page))
        page.keys(Keys.TAB)
        assert label(page) == "A+ : agrandir les fenêtres", "Tab after the chart went to %s" % label(page)
        names = page.js("return Array.from(document.querySelectorAll('#zoom button'))"
                        ".map(b => [b.textContent, b.getAttribute('aria-label')])")
        for shown, name in names:
            assert name.startswith(shown), "%r is read %r" % (shown, name)
        # Magnify to the most by the keyboard alone: the focus stays on the strip.
        for _ in range(12):
            if page.js("return document.querySelector('#zoom').dataset.magnifyPercent") == "300":
                break
            page.keys(Keys.SPACE)
            time.sleep(0.05)
        wait_for(lambda: page.js("return document.querySelector('#zoom').dataset.magnifyPercent") == "300", 3,
                 "« A+ » did not magnify to 300 %")
        assert label(page) == "A− : réduire les fenêtres", "when « A+ » turned off the focus went to %s" % label(page)
        page.keys(Keys.F6)
        assert page.js("return !!document.activeElement.closest('[data-form=Form2]')"), (
            "F6 did not go back to the window: %s" % label(page))
        page.keys(Keys.F6)
        assert page.js("return !!document.activeElement.closest('#zoom')"), "F6 did not go to the strip"
        assert not page.console_errors(), "errors: %s" % page.console_errors()


def test_fatal_report_without_show_modal(open_fatal_page):
    """The report over a backdrop: its message is its description, Tab stays
    in it, Esc closes it as OK does."""
    with open_fatal_page(before_load=NO_SHOW_MODAL) as page:
        wait_for(lambda: page.js("return document.querySelector('[data-form=Form3]')"), 10, "no menu")
        page.click("Form3", "Command2")
        page.click("Form2", "Command1")
        assert page.js("return Module._bremora_test_spoil()") == 1, "document 2 is not loaded"
        page.click("Form2", "cmddroite")
        wait_for(lambda: page.js("return document.querySelector('.report.fallback')"), 2, "no report")
        described = page.js("""
            const box = document.querySelector('.report.fallback');
            const text = document.getElementById(box.getAttribute('aria-describedby') || '');
            return text && box.contains(text) ? text.textContent : null;""")
        assert described and "Incompatibilité de type" in described, "the report's description is %r" % described
        tree = page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        dialogs = [n for n in tree if n.get("role", {}).get("value") == "alertdialog" and not n.get("ignored")]
        assert dialogs and "Incompatibilité de type" in dialogs[0].get("description", {}).get("value", ""), (
            "the alert is not described by its message")
        for keys in ([Keys.TAB], [Keys.TAB, Keys.TAB], [Keys.SHIFT, Keys.TAB]):
            page.keys(*keys)
            assert page.js("return document.querySelector('.report.fallback').contains(document.activeElement)"), (
                "%s left the report" % keys)
        page.keys(Keys.ESCAPE)
        wait_for(lambda: not page.js("return document.querySelector('.report')"), 2, "Esc did not close the report")
        assert not page.js("return document.querySelector('.backdrop')"), "the backdrop stayed"


# Everything a pupil or a slow machine can send while the program is still
# loading: resizes, zoom keys, clicks, again and again until the menu shows.
EARLY = """
(function () {
  let sent = 0;
  function storm() {
    window.dispatchEvent(new Event('resize'));
    document.dispatchEvent(new KeyboardEvent('keydown', {key: '=', code: 'Equal', ctrlKey: true, bubbles: true}));
    document.dispatchEvent(new KeyboardEvent('keydown', {key: 'Tab', code: 'Tab', bubbles: true}));
    if (document.body) document.body.dispatchEvent(new MouseEvent('click', {bubbles: true}));
    window.stormed = ++sent;
    if (!document.querySelector('[data-form=Form3]') && sent < 5000) setTimeout(storm, 0);
  }
  storm();
  document.addEventListener('DOMContentLoaded', storm);
})();
"""


def test_nothing_early_breaks_the_start(open_page):
    for attempt in range(3):
        with open_page(size=(412, 915), scale=3, before_load=EARLY) as page:
            wait_for(lambda: page.js("return document.querySelector('[data-form=Form3]')"), 15, "no menu")
            assert page.js("return window.stormed") > 1, "nothing was sent before the program was ready"
            page.driver.set_window_size(600, 800)
            page.js("window.dispatchEvent(new Event('resize'))")
            time.sleep(0.3)
            assert not page.console_errors(), "try %d: errors: %s" % (attempt + 1, page.console_errors())
            page.click("Form3", "Command2")
            assert page.open_dialog() == "Form2", "the program does not answer after an early start"


def touch_drag(page, x, y, dx, steps=10):
    send = page.driver.execute_cdp_cmd
    send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    for i in range(1, steps + 1):
        send("Input.dispatchTouchEvent", {"type": "touchMove", "touchPoints": [{"x": x + dx * i / steps, "y": y}]})
        time.sleep(0.016)
    send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def test_a_sideways_swipe_stays_on_the_page(open_page, tmp_path):
    """Opened from a portal page: 250-px one-finger swipes both ways on the
    menu, the document, the backdrop and the strip leave the history, the
    address and the open document as they were."""
    portal = tmp_path / "portal.html"
    portal.write_text("<!doctype html><title>Portail</title><p>Portail de l'établissement</p>", encoding="utf-8")
    with open_page(size=(1024, 768)) as page:
        page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        page.driver.get("file://" + str(portal))
        page.driver.get(page.url)
        wait_for(lambda: page.js("return document.querySelector('[data-form=Form3]')"), 10, "no menu")
        length = page.js("return history.length")
        # What the page did with each sideways move, seen after its own handlers.
        page.js("window.kept = []; window.addEventListener('touchmove', (e) => window.kept.push(e.defaultPrevented),"
                " {passive: true});")
        menu = page.js("const r = document.querySelector('[data-form=Form3]').getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2];")
        for dx in (250, -250):
            touch_drag(page, menu[0] - dx / 2, menu[1], dx)
        time.sleep(0.5)
        assert page.driver.current_url == page.url, "the swipe on the menu went to %s" % page.driver.current_url
        page.click("Form3", "Command2")
        places = page.js("""
            const w = document.querySelector('dialog.window[open]').getBoundingClientRect();
            const s = document.querySelector('#zoom').getBoundingClientRect();
            return {window: [w.left + w.width / 2, w.top + w.height / 2], backdrop: [w.left / 2 + 40, 20],
                    strip: [s.left + s.width / 2, s.top + 10]};""")
        for place, (x, y) in places.items():
            for dx in (250, -250):
                touch_drag(page, max(1, x - dx / 2) if place != "strip" else x, y, dx)
            time.sleep(0.5)
            assert page.driver.current_url == page.url, "the swipe on the %s went to %s" % (
                place, page.driver.current_url)
            assert page.js("return history.length") == length, "the swipe on the %s changed the history" % place
            assert page.open_dialog() == "Form2", "document 2 was lost by the swipe on the %s" % place
            # Headless Chromium does not always swipe through the history
            # itself: a move left to the browser is one it may take.
            kept = page.js("const k = window.kept; window.kept = []; return k;")
            assert kept and all(kept), "the page left %d of %d sideways moves on the %s to the browser" % (
                kept.count(False), len(kept), place)


def test_full_screen_keeps_the_document(open_page):
    """« Plein écran » with document 2 open, and back, in Chromium."""
    with open_page(size=(1024, 768)) as page:
        page.click("Form3", "Command2")
        shown = "return !!document.fullscreenElement"
        for state, wanted in (("in full screen", True), ("after full screen", False)):
            page.driver.find_element("css selector", "#zoom button.full").click()
            wait_for(lambda: page.js(shown) == wanted, 5, "full screen did not %s" % ("start" if wanted else "end"))
            wait_for(lambda: page.js(USABLE) == "ok", 5, "%s: %s" % (state, page.js(USABLE)))
        assert page.open_dialog() == "Form2"
        assert not page.console_errors(), "errors: %s" % page.console_errors()


# Round each shown button of the open window (or the menu) and of the strip,
# as far as its area could reach, the points a pixel apart, a
# quarter pixel off the half-pixel grid the program places buttons on in
# their window, so that no sample falls on an edge: the side of the largest
# square of samples where a tap reaches the button (the topmost element is
# the button or a tap area that clicks it).
HIT_SQUARES = """
    const owner = e => e && (e.button || e.closest('button'));
    const windowed = document.querySelector('dialog.window[open], .window.fallback');
    const scope = [windowed || document.querySelector('.client.main'), document.querySelector('#zoom')];
    const sides = {};
    for (const b of document.querySelectorAll('button')) {
        const r = b.getBoundingClientRect();
        if (!r.width || !scope.some(s => s.contains(b)) ||
            owner(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)) !== b)
            continue;
        const grid = (b.closest('#zoom') || (windowed || scope[0]).querySelector('.client') || scope[0])
            .getBoundingClientRect();
        // A square beside a small button's area is up to two squares from it.
        const reach = r.width < 24 && r.height < 24 ? 52 : r.width < 24 || r.height < 24 ? 26 : 2;
        const x0 = grid.left + 0.25 + Math.ceil(r.left - reach - grid.left);
        const y0 = grid.top + 0.25 + Math.ceil(r.top - reach - grid.top);
        const columns = Math.ceil(r.width) + 2 * reach, rows = Math.ceil(r.height) + 2 * reach;
        let above = [], best = 0;
        for (let j = 0; j < rows; j++) {
            const row = [];
            for (let i = 0; i < columns; i++) {
                if (owner(document.elementFromPoint(x0 + i, y0 + j)) !== b) continue;
                row[i] = 1 + Math.min(above[i] || 0, row[i - 1] || 0, above[i - 1] || 0);
                best = Math.max(best, row[i]);
            }
            above = row;
        }
        sides[(b.dataset.control || b.getAttribute('aria-label')) + (b.dataset.index ?? '')] = best;
    }
    return sides;"""

# Every shown tap area's boxes on the screen, from its outline (the last box
# is the button's hole), and every shown button's box.
TAP_BOXES = """
    const boxes = [];
    for (const t of document.querySelectorAll('.tap')) {
        if (t.hidden || t.button.closest('[hidden]')) continue;
        const r = t.getBoundingClientRect();
        const found = Array.from(getComputedStyle(t).clipPath.matchAll(
            /M ?([-\\d.]+) ([-\\d.]+) ?H ?([-\\d.]+) ?V ?([-\\d.]+) ?H ?[-\\d.]+ ?Z/g));
        for (const m of found.slice(0, -1)) {
            const [x, y, right, bottom] = m.slice(1).map(Number);
            boxes.push({of: t.button.dataset.control, tap: true, x: r.left + x, y: r.top + y, w: right - x,
                        h: bottom - y});
        }
    }
    for (const b of document.querySelectorAll('.window button.ctl, .client.main button.ctl')) {
        if (b.closest('[hidden]')) continue;
        const r = b.getBoundingClientRect();
        if (r.width) boxes.push({of: b.dataset.control, tap: false, x: r.left, y: r.top, w: r.width, h: r.height});
    }
    return boxes;"""


def overlapping_taps(boxes):
    """Pairs of a tap area's box and another button's box or tap area."""
    found = []
    for i, a in enumerate(boxes):
        for b in boxes[i + 1:]:
            if a["of"] == b["of"] or not (a["tap"] or b["tap"]):
                continue
            if a["x"] < b["x"] + b["w"] and b["x"] < a["x"] + a["w"] and a["y"] < b["y"] + b["h"] and \
                    b["y"] < a["y"] + a["h"]:
                found.append((a, b))
    return found


def hit_squares(page, state, sides):
    boxes = page.js(TAP_BOXES)
    assert any(box["tap"] for box in boxes), "%s: no tap area" % state
    over = overlapping_taps(boxes)
    assert not over, "%s: a tap area over another button's: %s" % (state, over)
    found = page.js(HIT_SQUARES)
    small = {name: side for name, side in found.items() if side < 24}
    assert not small, "%s: reached from less than 24 x 24: %s" % (state, small)
    sides.update({"%s: %s" % (state, name): side for name, side in found.items()})


def test_every_hit_area_on_a_phone_holds_a_finger(open_page, tmp_path):
    """At 360 x 640, on the menu and both documents, before, during and after
    a run, every shown button is reached from a square of at least 24 x 24
    CSS pixels, and no tap area lies over another's; a tap in the square
    beside « >> », squeezed between « > » and « Commencer », clicks it."""
    sides = {}
    with open_page(size=(360, 640)) as page:
        hit_squares(page, "menu", sides)
        page.click("Form3", "Command1")
        hit_squares(page, "document 1", sides)
        for step in ("cmdserum", "cmdmaladie", "cmdexp"):
            page.click("Form1", step)
            hit_squares(page, "document 1 after " + step, sides)
        page.keys(Keys.ESCAPE)
        wait_for(lambda: page.open_dialog() is None, 2, "document 1 did not close")
        page.click("Form3", "Command2")
        hit_squares(page, "document 2", sides)
        page.click("Form2", "Command1")
        hit_squares(page, "document 2 injected", sides)
        outline_tap_areas(page, tmp_path / "phone-tap-areas.png")
        tap_beside(page, "cmddroite2")
        page.click("Form2", "cmdGO")
        hit_squares(page, "document 2 running", sides)
        wait_for(lambda: page.shown("Form2", "Shape1", 38), 30, "the run did not finish")
        hit_squares(page, "document 2 after the run", sides)
        print("hit squares at 360 x 640:", sides)
        assert not page.console_errors(), "errors: %s" % page.console_errors()


def outline_tap_areas(page, path):
    """A picture with every tap area filled in orange, to look at."""
    page.js("document.querySelectorAll('.tap').forEach(t => t.style.background = 'rgba(255,128,0,0.6)')")
    page.driver.save_screenshot(str(path))
    page.js("document.querySelectorAll('.tap').forEach(t => t.style.background = '')")


def tap_beside(page, name):
    """A finger and a mouse on the far side of the button's area from it
    (the square beside it) click it once each."""
    point = page.js("""
        const b = document.querySelector('[data-form=Form2] [data-control=' + arguments[0] + ']');
        const r = b.getBoundingClientRect(), y = r.top + r.height / 2;
        let x = r.left;
        while (document.elementFromPoint(x - 1, y) && document.elementFromPoint(x - 1, y).button === b) x--;
        return [x + 0.5, y, r.left];""", name)
    assert point[2] - point[0] >= 20, "the area of %s reaches only %g px left of it" % (name, point[2] - point[0])
    page.js("""
        window.clicks = [];
        document.addEventListener('click', (event) => {
            const c = event.target.closest('[data-control]');
            if (c) window.clicks.push(c.dataset.control);
        }, {capture: true});""")
    page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    send = page.driver.execute_cdp_cmd
    send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": point[0], "y": point[1]}]})
    send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    for event in ("mousePressed", "mouseReleased"):
        send("Input.dispatchMouseEvent", {"type": event, "x": point[0], "y": point[1], "button": "left",
                                          "clickCount": 1})
    wait_for(lambda: len(page.js("return window.clicks")) >= 2, 2, "no click beside %s" % name)
    time.sleep(0.35)  # a second, late click would come by now
    assert page.js("return window.clicks") == [name, name], "beside %s: %s" % (name, page.js("return window.clicks"))
