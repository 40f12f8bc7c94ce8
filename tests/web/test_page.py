# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""bremora.html end to end in headless Chromium, opened from file://, as a
pupil uses it: the menu, both documents, the keyboard, what a screen reader
reads, what the page asks for, pictures at screen densities, the fatal report."""

import io
import json
import os
import sys
import time

from PIL import Image

from selenium.webdriver.common.keys import Keys

import pytest

from line_crossings import crossings
from web_e2e import pixels, twips_box, wait_for

DOCUMENT1 = "document 1 - injecter divers sérums et agents pathogènes"
DOCUMENT2 = "document 2 - Injections séparées dans le temps"


def test_menu(open_page):
    with open_page() as page:
        assert page.js("return document.documentElement.lang") == "fr", "the page is not in French"
        assert page.js("return document.title").startswith("Bremora"), "the title does not name Bremora"
        icon = page.js("const l = document.querySelector('link[rel=icon]'); return l && l.href")
        assert icon and icon.startswith("data:image/x-icon;base64,"), "no icon inside the page"
        client = page.element("Form3")
        s = page.scale()
        assert (client.size["width"], client.size["height"]) == (pixels(6510, s), pixels(2925, s)), "the menu is %s at scale %g" % (client.size, s)
        # A centred panel in the room the zoom buttons leave beside it.
        centre = page.js("const r = document.querySelector('[data-form=Form3]').getBoundingClientRect();"
                         "const room = document.getElementById('desk').getBoundingClientRect();"
                         "return [r.left + r.width / 2 - (room.left + room.right) / 2,"
                         "        r.top + r.height / 2 - (room.top + room.bottom) / 2];")
        assert all(abs(d) <= 1 for d in centre), "the menu is off centre by %s" % centre
        layout = {
            "Command1": (105, 1425, 3930, 660), "Command2": (105, 2145, 4650, 600),
            "Command3": (6210, 30, 270, 255), "Image1": (3090, 120, 3300, 2685),
        }
        for name, box in layout.items():
            assert page.box("Form3", name) == twips_box(*box, s), "%s at %s" % (name, page.box("Form3", name))
        assert page.caption("Form3", "Command3") == "X", "the last button is not X"
        # Captions wrap at blanks like the desktop's; the blanks that end a
        # caption stay on its last line.
        lines = page.js("return Array.from(document.querySelectorAll("
                        "'[data-form=Form3] [data-control=Command1] .line')).map(l => l.textContent)")
        assert lines == ["document 1  -  injecter divers serums et agents ", "pathogènes       "], "document 1's caption is drawn as %r" % lines
        lines = page.js("return Array.from(document.querySelectorAll("
                        "'[data-form=Form3] [data-control=Command2] .line')).map(l => l.textContent)")
        assert len(lines) == 1, "document 2's caption is drawn on %d lines" % len(lines)
        assert page.focused() == ["Command1", None], "document 1's button has not the focus at start"
        assert page.js("return BremoraPage.numberFormat()").startswith(","), "a French browser does not give ',' as decimal separator"

        # X ends the program as a page can.
        page.click("Form3", "Command3")
        wait_for(lambda: "terminé" in page.js("return document.body.innerText"), 2,
                 "no message after X")
        text = page.js("return document.body.innerText")
        assert "rechargez" in text, "the message does not say how to start again: %r" % text
        assert not page.js("return document.querySelector('[data-form]')"), "a window is left after X"
        assert not page.console_errors(), "errors: %s" % page.console_errors()


def choose_and_watch(page, serum, culture):
    """Takes a serum and a culture, injects them and records, at every change
    of the day counter, the counter and what the result picture shows; gives
    them with the moment of the injection."""
    page.click("Form1", "cmdserum")
    page.click("Form1", "cmdtub", serum)
    page.click("Form1", "cmdmaladie")
    page.click("Form1", "cmdtub", culture)
    page.click("Form1", "cmdexp")
    page.js("""
        window.days = [];
        window.injectedAt = null;
        document.querySelector('[data-form=Form1] [data-control=cmdinjecter]').addEventListener(
            'click', () => { window.injectedAt = performance.now(); }, {capture: true, once: true});
        const counter = document.querySelector('[data-form=Form1] [data-control=compteur]');
        const result = document.querySelector('[data-form=Form1] [data-control=imgresult]');
        new MutationObserver(() => {
            const day = Array.from(counter.querySelectorAll('.line')).map(l => l.textContent).join(' ');
            window.days.push([day, result.alt, performance.now()]);
        }).observe(counter, {subtree: true, childList: true, characterData: true});""")
    page.click("Form1", "cmdinjecter")
    wait_for(lambda: any(d[0] == "6" for d in page.js("return window.days")), 9, "day 6 never came")
    time.sleep(1.6)
    days = page.js("return window.days")
    return days, page.js("return window.injectedAt")


def test_document1(open_page):
    with open_page() as page:
        page.click("Form3", "Command1")
        assert page.open_dialog() == "Form1", "document 1 did not open"
        title = page.js("return document.querySelector('dialog.window[open] .caption').textContent")
        assert title == DOCUMENT1, "title %r" % title
        client = page.element("Form1")
        s = page.scale()
        assert (client.size["width"], client.size["height"]) == (pixels(8790, s), pixels(6645, s)), "document 1 is %s" % client.size
        assert not page.shown("Form1", "Frmexp"), "the experiment is shown at load"

        # The tetanus serum does not protect against the diphtheria bacillus.
        days, injected = choose_and_watch(page, 2, 5)
        shown = [d[0] for d in days]
        assert shown[-1] == "6" and shown.count("6") == 1, "the counter went %s" % shown
        assert page.caption("Form1", "compteur") == "6", "the counter moved on after day 6"
        by_day = {d[0]: d[1] for d in days}
        assert by_day.get("4") == "Souris morte", "on day 4 the picture is %r, expected the dead mouse" % by_day.get("4")
        assert by_day.get("3") != "Souris morte", "the mouse was dead before day 4"
        said = page.js("return document.getElementById('spoken').textContent")
        assert said == "La souris est morte.", "a screen reader was told %r of the outcome" % said
        # One day a second: no day comes before its time. How late a busy
        # machine delivers one is the benchmark's business, and the schedule
        # itself is tested under Node.
        for day, _, at in days:
            if day.isdigit() and int(day) >= 1:
                assert at >= injected + int(day) * 1000 - 5, "day %s came %.0f ms after the injection" % (
                    day, at - injected)

        # Closing the window unloads it; the menu gets the keyboard back.
        page.driver.find_element("css selector", "dialog.window[open] .close").click()
        wait_for(lambda: page.open_dialog() is None, 2, "document 1 did not close")
        assert page.focused() == ["Command1", None], "the focus did not go back to document 1's button"

        # Opened again it starts afresh; the diphtheria serum protects.
        page.click("Form3", "Command1")
        assert not page.shown("Form1", "Frmexp"), "the experiment is still shown after reopening"
        days, _ = choose_and_watch(page, 1, 5)
        by_day = {d[0]: d[1] for d in days}
        assert by_day.get("4") == "Souris en bonne santé", "on day 4 the picture is %r, expected alive" % by_day.get("4")
        assert not page.console_errors(), "errors: %s" % page.console_errors()


SET_UPS = {"A": [], "B": ["Command1"], "C": ["Command1", "cmddroite2", "cmddroite2"]}


def run_document2(page, clicks):
    for name in clicks:
        page.click("Form2", name)
    page.js("""
        const bar = document.querySelector('[data-form=Form2] [data-control=Shape1][data-index="38"]');
        window.finished = null;
        new MutationObserver(() => { if (!bar.hidden && !window.finished) window.finished = performance.now(); })
            .observe(bar, {attributes: true});
        window.started = performance.now();""")
    page.click("Form2", "cmdGO")
    wait_for(lambda: page.js("return window.finished"), 15, "the bar of day 38 never came")
    return page.js("return window.finished - window.started")


def bars_at(model_bars, scale):
    """The model's bars (boxes in twips) as pixel boxes at a scale."""
    return [dict(twips_box(b["left"], b["top"], b["width"], b["height"], scale), visible=b["visible"])
            for b in model_bars]


@pytest.mark.quiet_seconds(70)
@pytest.mark.parametrize("size, set_ups", [
    ((1024, 768), ["A", "B", "C"]),
    ((1920, 1080), ["C"]),
    ((360, 640), ["C"]),
], ids=["1024x768", "1920x1080", "360x640"])
def test_document2(open_page, model, size, set_ups):
    """The 39 bars of each set-up where the headless model puts them, at the
    scale the page fits (a projector, a tablet, a phone)."""
    with open_page(size=size) as page:
        page.click("Form3", "Command2")
        assert page.open_dialog() == "Form2", "document 2 did not open"
        client = page.element("Form2")
        s = page.scale()
        assert (client.size["width"], client.size["height"]) == (pixels(9735, s), pixels(7515, s)), "document 2 is %s" % client.size
        for name in set_ups:
            clicks = SET_UPS[name]
            took = run_document2(page, clicks)
            # 39 ticks of 250 ms from the click, the first one interval after
            # it: never sooner (how much later is the benchmark's business).
            assert took > 9745, "set-up %s: day 38 came after %.0f ms" % (name, took)
            expected_bars = bars_at(model[name], s)
            for i, expected in enumerate(expected_bars):
                box = page.box("Form2", "Shape1", i)
                seen = page.shown("Form2", "Shape1", i)
                got = dict(box, visible=seen)
                assert got == expected, "set-up %s, bar %d: page %s, model %s" % (name, i, got, expected)
            time.sleep(0.6)
            after = [dict(page.box("Form2", "Shape1", i), visible=page.shown("Form2", "Shape1", i)) for i in range(39)]
            assert after == expected_bars, "set-up %s: the curve moved after day 38" % name
            page.click("Form2", "BtnRecommencer")
            assert not any(page.shown("Form2", "Shape1", i) for i in range(39)), "Recommencer left bars"
            assert page.shown("Form2", "cmdGO"), "Commencer did not come back"
            # Each set-up starts from a fresh window, in one-injection mode.
            page.keys(Keys.ESCAPE)
            wait_for(lambda: page.open_dialog() is None, 2, "Esc did not close document 2")
            page.click("Form3", "Command2")
        assert not page.console_errors(), "errors: %s" % page.console_errors()


def test_keyboard(open_page):
    with open_page() as page:
        # Document 1, keys only: Enter opens it from the focused menu button.
        page.keys(Keys.ENTER)
        wait_for(lambda: page.open_dialog() == "Form1", 2, "Enter did not open document 1")
        for control, index in (("cmdserum", None), ("cmdtub", 2), ("cmdmaladie", None), ("cmdtub", 5),
                               ("cmdexp", None), ("cmdinjecter", None)):
            page.tab_to(control, index)
            page.keys(Keys.SPACE)
        wait_for(lambda: page.caption("Form1", "compteur") == "6", 9, "the counter never reached 6")
        assert page.picture("Form1", "imgresult")[0] == "Souris morte", "the mouse is not dead"
        page.keys(Keys.ESCAPE)
        wait_for(lambda: page.open_dialog() is None, 2, "Esc did not close document 1")
        assert page.focused() == ["Command1", None], "the focus did not come back to the menu"

        # Document 2: Tab to its button, Space, then two injections and Commencer.
        page.tab_to("Command2")
        page.keys(Keys.SPACE)
        wait_for(lambda: page.open_dialog() == "Form2", 2, "Space did not open document 2")
        for control in ("Command1", "cmdGO"):
            page.tab_to(control)
            page.keys(Keys.ENTER)
        wait_for(lambda: page.shown("Form2", "Shape1", 38), 12, "the run did not finish")
        page.tab_to("BtnRecommencer")
        page.keys(Keys.ENTER)
        assert not page.shown("Form2", "Shape1", 38), "Recommencer by keyboard left the curve"
        page.keys(Keys.ESCAPE)
        wait_for(lambda: page.open_dialog() is None, 2, "Esc did not close document 2")
        assert page.focused() == ["Command2", None], "the focus did not come back to document 2's button"
        # Tab goes round the menu's buttons, then the strip's, as in a desktop window.
        page.tab_to("Command3")
        strip = page.js("return Array.from(document.querySelectorAll('#zoom button:enabled'))"
                        ".map(b => b.getAttribute('aria-label'))")
        went = []
        for _ in strip:
            page.keys(Keys.TAB)
            went.append(page.js("return document.activeElement.getAttribute('aria-label')"))
        assert went == strip, "Tab after X went to %s" % went
        page.keys(Keys.TAB)
        assert page.focused() == ["Command1", None], "Tab after the strip went to %s" % page.focused()
        page.shift_tab()
        assert page.js("return document.activeElement.getAttribute('aria-label')") == strip[-1], (
            "Shift+Tab from the first button went to %s" % page.focused())
        page.keys(Keys.TAB)
        # The menu cannot be closed by Esc; X by keyboard ends the program.
        page.keys(Keys.ESCAPE)
        assert page.element("Form3").is_displayed(), "Esc closed the menu"
        page.tab_to("Command3")
        page.keys(Keys.ENTER)
        wait_for(lambda: "terminé" in page.js("return document.body.innerText"), 2, "X by keyboard did not end")


def names(tree, role):
    return [name for r, name in tree if r == role]


def test_accessibility(open_page):
    with open_page() as page:
        tree = page.accessibility_tree()
        buttons = names(tree, "button")
        assert "document 1  -  injecter divers serums et agents pathogènes" in buttons or "document 1 - injecter divers serums et agents pathogènes" in buttons, "menu buttons read %s" % buttons
        assert "X : quitter Bremora" in buttons, "no X button in %s" % buttons
        assert "Photographie au microscope d'un bacille" in names(tree, "image"), "the photograph is read %s" % names(tree, "image")

        page.click("Form3", "Command1")
        page.click("Form1", "cmdserum")
        tree = page.accessibility_tree()
        assert DOCUMENT1 in names(tree, "dialog"), "the window is read %s" % names(tree, "dialog")
        assert "Banque de sérums" in names(tree, "button"), "buttons read %s" % names(tree, "button")
        assert "Banque de sérums" in names(tree, "group"), "the bank is read %s" % names(tree, "group")
        tubes = [name for name in names(tree, "image") if name.startswith("Tube à essai")]
        assert len(tubes) == 4 and "Tube à essai : Animal guéri du tétanos" in tubes, "tubes read %s" % tubes
        assert not any(name == "" for name in names(tree, "button")), "a button without a name"
        # The menu behind the modal window is out of reach.
        assert "X : quitter Bremora" not in names(tree, "button"), "the menu is still reachable behind document 1"


def test_requests(open_page):
    with open_page() as page:
        page.click("Form3", "Command1")
        page.click("Form1", "cmdserum")
        page.keys(Keys.ESCAPE)
        page.click("Form3", "Command2")
        time.sleep(0.5)
        own = page.url
        # data: and blob: stay inside the page: the pictures, and the drawings
        # made off the main thread.
        outside = [u for u in page.requests() if u != own and not u.startswith(("data:", "blob:"))]
        assert not outside, "requests outside the file: %s" % outside
        resources = page.js("return performance.getEntriesByType('resource').map(e => e.name)"
                            ".filter(n => !n.startsWith('data:') && !n.startsWith('blob:'))")
        assert not resources, "resources loaded: %s" % resources
        assert not page.console_errors(), "errors: %s" % page.console_errors()


def test_fatal(open_fatal_page):
    """A caption that is not a number, read by the next click: the French
    report in a dialog, every clock stopped, the program ended."""
    with open_fatal_page() as page:
        page.click("Form3", "Command2")
        page.click("Form2", "Command1")
        assert page.js("return Module._bremora_test_spoil()") == 1, "document 2 is not loaded"
        page.click("Form2", "cmddroite")
        report = wait_for(lambda: page.js("const d = document.querySelector('dialog.report[open]');"
                                          "return d && d.innerText"), 2, "no report after the failure")
        for words in ("Erreur d'exécution '13'", "Incompatibilité de type", "« abc »", "Form2.cmddroite_Click",
                      "Le programme va se fermer."):
            assert words in report, "the report lacks %r: %r" % (words, report)
        assert not page.js("return document.querySelector('[data-form]')"), "a window is left after the failure"
        assert "terminé" in page.js("return document.body.innerText"), "the page does not say the program ended"
        page.keys(Keys.ENTER)
        wait_for(lambda: not page.js("return document.querySelector('dialog.report[open]')"), 2,
                 "OK does not close the report")


PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures")


def even(lines, count):
    return (len(lines) == count and
            all(abs(w - lines[0][0]) <= 0.2 and before <= 1 and after <= 1 for w, before, after in lines))


def test_zoom(open_page):
    """Zoomed, a picture stays sharp. The grid, which carries its own drawing
    for dense screens, is that drawing pixel for pixel at 200 % and keeps one
    width for every line at 150 %; a picture without one keeps its pixels,
    every colour on the screen one of the drawing's own."""
    grid = Image.open(os.path.join(PICTURES, "form2_quadrillage.gif")).convert("RGB")
    grid2x = Image.open(os.path.join(PICTURES, "form2_quadrillage@2x.gif")).convert("RGB")
    mouse = Image.open(os.path.join(PICTURES, "form1_imgdepart.gif")).convert("RGB")
    for scale in (1.5, 2):
        # Document 2 with its frame fits 800 x 545 at exactly 1, the rest being the screen's density.
        with open_page(scale=scale, size=(800, 545)) as page:
            assert page.scale() == 1, "the windows are drawn at %g in 800 x 545" % page.scale()
            page.click("Form3", "Command2")
            # Only the drawing: the captions and markers over it are set aside.
            page.js("document.querySelectorAll('[data-form=Form2] [data-control]').forEach(e => {"
                    " if (e.dataset.control !== 'quadrillage') e.style.visibility = 'hidden'; })")
            shot = Image.open(io.BytesIO(page.element("Form2", "quadrillage").screenshot_as_png)).convert("RGB")
            assert abs(shot.width - grid.width * scale) <= 1, "at %g the grid is %d wide" % (scale, shot.width)
            if scale == 2:
                # The outermost rows and columns may share a screen pixel with what lies around.
                inner = shot.crop((2, 2, shot.width - 2, shot.height - 2))
                own = set(grid2x.getdata())
                foreign = sum(1 for p in inner.getdata() if p not in own)
                assert foreign == 0, "at 2 %d pixels of the grid are not its drawing's" % foreign
            else:
                def dark(x, y):
                    return (255 - shot.getpixel((x, y))[0]) / 255
                y = round(150 * scale)
                verticals = crossings([dark(x, y) for x in range(round(20 * scale), shot.width - 2)])
                assert even(verticals, 19), "at %g the vertical lines are %s" % (scale, verticals)
                x = round((34 + 31 * 5 + 15) * scale)
                horizontals = crossings([dark(x, y) for y in range(round(28 * scale), round(320 * scale))])
                assert even(horizontals, 9), "at %g the horizontal lines are %s" % (scale, horizontals)
        with open_page(scale=scale, size=(800, 545)) as page:
            page.click("Form3", "Command1")
            page.click("Form1", "cmdexp")
            shot = Image.open(io.BytesIO(page.element("Form1", "imgdepart").screenshot_as_png)).convert("RGB")
            inner = shot.crop((2, 2, shot.width - 2, shot.height - 2))
            # Its transparent pixels show the panel's grey.
            own = set(mouse.getdata()) | {(224, 224, 224)}
            foreign = sum(1 for p in inner.getdata() if p not in own)
            assert foreign == 0, "at %g %d pixels of the mouse are smoothed" % (scale, foreign)


def test_unsupported(open_page):
    """A browser without WebAssembly is told so in French, not left blank."""
    with open_page(before_load="delete window.WebAssembly;") as page:
        text = wait_for(lambda: page.js("return document.body.innerText").strip(), 5, "the page stays empty")
        assert "n'a pas pu démarrer" in text, "the page says %r" % text
        assert not page.js("return document.querySelector('[data-form]')"), "a window was shown"
