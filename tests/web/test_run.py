# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The teacher's hold on a run, end to end, as a teacher uses it: Alt+K
pauses document 2's curve and nothing more is drawn, Alt+L draws exactly one
bar, Alt+K again resumes to the curve of an uninterrupted run, and Ctrl+C
with nothing selected puts one line a drawn day on the clipboard, as text and
as a table, which LibreOffice Calc reads as numbers. Document 1's day counter
paused and stepped across the mouse's fate on day 4. In Chromium (where the
screen reader's sentences are read from the accessibility tree), Firefox
(through Marionette) and WebKitGTK (under Xvfb)."""

import glob
import os
import re
import subprocess
import tempfile
import time

import pytest
from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.options import Options

from marionette import Firefox
from test_reach import heard
from web_e2e import USABLE, selector, twips_box, wait_for

HEADER = ["Jour", "Quantité d'anticorps (unité arbitraire)", "Injection"]
# The quantity axis in twips: its 0 is one pixel (15 twips) above the grid's
# lower edge (45 + 5010), its numbers 0 to 80 are 500 twips apart.
AXIS_ZERO = 5040
TWIPS_PER_UNIT = 50
# The injections as the markers stand in each set-up: one unit of the marker
# is two days; the first stands at 1, the second at 6, moved on twice in C.
INJECTIONS = {"A": {2: "injection 1"}, "C": {2: "injection 1", 16: "injection 2"}}

DRAWN = "return document.querySelectorAll('[data-form=Form2] [data-control=Shape1]:not([hidden])').length"
PAUSE = "#zoom button.run[aria-keyshortcuts='Alt+K']"
PRESSED = "return document.querySelector(arguments[0]).getAttribute('aria-pressed')"
BARS = """
    return Array.from({length: 39}, (_, i) => {
        const el = document.querySelector('[data-form=Form2] [data-control=Shape1][data-index="' + i + '"]');
        return {x: parseFloat(el.style.left), y: parseFloat(el.style.top), w: parseFloat(el.style.width),
                h: parseFloat(el.style.height), visible: !el.hidden};
    });"""
# Catches what a paste brings, both kinds, in a text area inside the open
# window (the only part of the page that takes the keyboard).
CATCH_PASTE = """
    const area = document.createElement('textarea');
    area.id = 'catcher';
    document.querySelector('dialog.window[open], .window.fallback').appendChild(area);
    window.pasted = null;
    area.addEventListener('paste', e => {
        window.pasted = {text: e.clipboardData.getData('text/plain'), html: e.clipboardData.getData('text/html')};
    });
    area.focus();"""


def expected_rows(model_bars, set_up):
    """One row a drawn day, from the model's bars: the day, the bar's top
    read on the quantity axis, and the injection given that day."""
    return [(day, (AXIS_ZERO - bar["top"]) / TWIPS_PER_UNIT, INJECTIONS[set_up].get(day, ""))
            for day, bar in enumerate(model_bars) if bar["visible"]]


def check_values(text, model_bars, set_up):
    """The clipboard's text: CR LF lines of tab-separated cells, the header,
    then each drawn day with its quantity written the French way."""
    assert text.endswith("\r\n"), "the last line has no CR LF: %r" % text[-20:]
    lines = text[:-2].split("\r\n")
    assert lines[0].split("\t") == HEADER, "the header is %r" % lines[0]
    rows = [line.split("\t") for line in lines[1:]]
    expected = expected_rows(model_bars, set_up)
    assert len(rows) == len(expected), "%d rows for %d drawn days" % (len(rows), len(expected))
    for row, (day, quantity, injection) in zip(rows, expected):
        assert len(row) == 3, "day %d: %r" % (day, row)
        assert row[0] == str(day), "row of day %d starts with %r" % (day, row[0])
        assert re.fullmatch(r"-?\d+(,\d{1,2})?", row[1]), "day %d: %r is not a number with a decimal comma" % (
            day, row[1])
        assert abs(float(row[1].replace(",", ".")) - quantity) <= 0.005, "day %d: %s, the bar reads %.3f" % (
            day, row[1], quantity)
        assert row[2] == injection, "day %d: injection %r, expected %r" % (day, row[2], injection)


def check_table(html, rows):
    # An engine may restyle the table it puts on the clipboard.
    assert "<table" in html and re.search(r"<th[^>]*>Jour</th>", html), "no table with header cells: %r" % html[:200]
    assert html.count("<tr") == rows + 1, "%d table rows for %d days" % (html.count("<tr"), rows)


def bars_at(model_bars, scale):
    return [dict(twips_box(b["left"], b["top"], b["width"], b["height"], scale), visible=b["visible"])
            for b in model_bars]


def pause_step_resume(engine, model_bars, said=None):
    """Document 2 open and its run started: Alt+K, 3 s with nothing drawn,
    Alt+L and one bar, Alt+K, the whole curve. `said(text)` checks what a
    screen reader hears."""
    js = engine.js
    wait_for(lambda: js(DRAWN) >= 4, 20, "the run never drew its first bars")
    engine.alt("k")
    wait_for(lambda: js(PRESSED, PAUSE) == "true", 5, "Alt+K did not pause")
    assert js("return document.querySelector(arguments[0]).getAttribute('aria-label')", PAUSE) == "Reprendre"
    drawn = js(DRAWN)
    if said:
        said("Pause, jour %d" % (drawn - 1))
    # A teacher's question to the class: nothing moves meanwhile.
    time.sleep(3)
    assert js(DRAWN) == drawn, "paused at %d bars, %d after 3 s" % (drawn, js(DRAWN))
    engine.alt("l")
    wait_for(lambda: js(DRAWN) == drawn + 1, 5, "Alt+L drew %d bars, not one" % (js(DRAWN) - drawn))
    assert js(PRESSED, PAUSE) == "true", "one day ended the pause"
    if said:
        quantity = (AXIS_ZERO - model_bars[drawn]["top"]) / TWIPS_PER_UNIT
        said("Jour %d : %d" % (drawn, round(quantity)))
    engine.alt("k")
    wait_for(lambda: js(PRESSED, PAUSE) == "false", 5, "Alt+K did not resume")
    if said:
        said("Reprise, jour %d" % drawn)
    wait_for(lambda: js("return !document.querySelector(arguments[0]).hidden", selector("Form2", "Shape1", 38)),
             30, "the bar of day 38 never came after resuming")
    scale = js("return BremoraPage.scale()")
    assert js(BARS) == bars_at(model_bars, scale), "the resumed curve differs from an uninterrupted run's"
    assert js("return document.querySelector(arguments[0]).disabled", PAUSE), "« Pause » is on after the run"


def paste_back(engine):
    """The clipboard as a paste brings it into a text area: text and table."""
    engine.js(CATCH_PASTE)
    engine.ctrl("v")
    return wait_for(lambda: engine.js("return window.pasted"), 5, "the paste brought nothing")


# ---- Chromium


class Chromium:
    def __init__(self, page):
        self.page = page
        self.js = page.js

    def alt(self, letter):
        ActionChains(self.page.driver).key_down(Keys.ALT).send_keys(letter).key_up(Keys.ALT).perform()

    def ctrl(self, letter):
        ActionChains(self.page.driver).key_down(Keys.CONTROL).send_keys(letter).key_up(Keys.CONTROL).perform()


def read_clipboard(page):
    """The clipboard read by the page itself, the permission granted as a
    teacher's browser asks for it."""
    page.driver.execute_cdp_cmd("Browser.grantPermissions",
                                {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    return page.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        navigator.clipboard.read().then(async items => {
            const got = {};
            for (const type of ['text/plain', 'text/html'])
                got[type] = items[0].types.includes(type) ? await (await items[0].getType(type)).text() : null;
            done(got);
        }, e => done({error: String(e)}));""")


@pytest.mark.quiet_seconds(35)
def test_document2_paused_stepped_resumed_and_copied(open_page, model):
    with open_page(size=(1024, 768)) as page:
        engine = Chromium(page)
        page.click("Form3", "Command2")
        buttons = page.js("return Array.from(document.querySelectorAll('#zoom button.run'))"
                          ".map(b => [b.getAttribute('aria-label'), b.disabled])")
        assert buttons == [["Pause", True], ["Jour suivant", True], ["Copier les valeurs", True]], (
            "before the run the strip has %s" % buttons)
        engine.ctrl("c")
        heard(page, "Aucune valeur à copier pour l'instant")
        page.click("Form2", "cmdGO")
        pause_step_resume(engine, model["A"], said=lambda text: heard(page, text))
        engine.ctrl("c")
        heard(page, "Valeurs copiées : 39 jours")
        got = read_clipboard(page)
        assert "error" not in got, "the clipboard could not be read: %s" % got
        check_values(got["text/plain"], model["A"], "A")
        check_table(got["text/html"], 39)
        # The same by the button, after « Recommencer » and a run with two
        # injections, the second moved on twice.
        page.click("Form2", "BtnRecommencer")
        for name in ("Command1", "cmddroite2", "cmddroite2", "cmdGO"):
            page.click("Form2", name)
        wait_for(lambda: page.shown("Form2", "Shape1", 38), 30, "the second run did not finish")
        page.driver.find_element("css selector", "#zoom button.run[aria-keyshortcuts='Control+C']").click()
        check_values(read_clipboard(page)["text/plain"], model["C"], "C")
        assert not page.console_errors(), "errors: %s" % page.console_errors()


STRIP = """
    const d = document.querySelector('dialog.window[open]').getBoundingClientRect();
    const w = document.documentElement.clientWidth, h = document.documentElement.clientHeight;
    return Array.from(document.querySelectorAll('#zoom button')).map(b => {
        const r = b.getBoundingClientRect();
        return {name: b.getAttribute('aria-label'), inside: r.left >= 0 && r.top >= 0 && r.right <= w && r.bottom <= h,
                over: r.left < d.right && d.left < r.right && r.top < d.bottom && d.top < r.bottom};
    });"""


@pytest.mark.parametrize("size", [(1920, 1080), (1024, 768), (640, 360), (360, 640)],
                         ids=["projector", "laptop", "phone-landscape", "phone"])
def test_the_strip_holds_the_run_buttons(open_page, size):
    """Paused, every button of the strip is on, in sight, beside or under
    document 2 and never over it."""
    with open_page(size=size) as page:
        page.click("Form3", "Command2")
        page.click("Form2", "cmdGO")
        wait_for(lambda: page.js(DRAWN) >= 2, 20, "the run never drew its first bars")
        Chromium(page).alt("k")
        wait_for(lambda: page.js(PRESSED, PAUSE) == "true", 5, "Alt+K did not pause")
        names = page.js("return Array.from(document.querySelectorAll('#zoom button:enabled'))"
                        ".map(b => b.getAttribute('aria-label'))")
        assert names[-3:] == ["Reprendre", "Jour suivant", "Copier les valeurs"], names
        for button in page.js(STRIP):
            assert button["inside"] and not button["over"], "at %s: %s" % (size, button)
        assert page.js(USABLE) == "ok", page.js(USABLE)


def test_a_selection_is_copied_as_it_is(open_page):
    """Ctrl+C over a selection copies the selection, not the values."""
    with open_page(size=(1024, 768)) as page:
        page.click("Form3", "Command2")
        page.click("Form2", "cmdGO")
        wait_for(lambda: page.shown("Form2", "Shape1", 38), 30, "the run did not finish")
        page.js(CATCH_PASTE)
        page.js("const a = document.getElementById('catcher'); a.value = 'souris'; a.select();")
        Chromium(page).ctrl("c")
        got = read_clipboard(page)
        assert got.get("text/plain") == "souris", "Ctrl+C over a selection put %r" % got


@pytest.mark.quiet_seconds(60)
def test_values_open_in_calc_as_numbers(open_page, model, tmp_path):
    """The copied text, saved as a file and opened by LibreOffice Calc in
    French as a paste would be: every day and every quantity is a number."""
    with open_page(size=(1024, 768)) as page:
        page.click("Form3", "Command2")
        page.click("Form2", "cmdGO")
        wait_for(lambda: page.shown("Form2", "Shape1", 38), 30, "the run did not finish")
        Chromium(page).ctrl("c")
        text = read_clipboard(page)["text/plain"]
    pasted = tmp_path / "valeurs.txt"
    pasted.write_bytes(text.encode("utf-8"))
    profile = tempfile.mkdtemp(prefix="bremora-calc-", dir=str(tmp_path))
    # Read: tab-separated, UTF-8, French (1036). Written: comma-separated,
    # every text cell quoted, numbers as numbers with a point (US, 1033).
    subprocess.run(["soffice", "-env:UserInstallation=file://" + profile, "--headless",
                    "--infilter=Text - txt - csv (StarCalc):9,34,76,1,,1036",
                    "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,true",
                    "--outdir", str(tmp_path / "out"), str(pasted)],
                   check=True, timeout=300, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    converted = tmp_path / "out" / "valeurs.csv"
    assert converted.exists(), "LibreOffice did not open the pasted values"
    lines = converted.read_text(encoding="utf-8").splitlines()
    assert lines[0] == '"Jour","Quantité d\'anticorps (unité arbitraire)","Injection"', lines[0]
    expected = expected_rows(model["A"], "A")
    assert len(lines) == 1 + len(expected)
    for line, (day, quantity, injection) in zip(lines[1:], expected):
        cells = line.split(",")
        assert cells[0] == str(day), "day %d became %r in Calc" % (day, cells[0])
        assert not cells[1].startswith('"'), "day %d: Calc took the quantity %s as text" % (day, cells[1])
        assert abs(float(cells[1]) - quantity) <= 0.005, "day %d: Calc read %s" % (day, cells[1])
        assert cells[2] == ('"%s"' % injection if injection else ""), "day %d: %r" % (day, cells[2])


def test_document1_paused_and_stepped_across_day_four(open_page):
    """The tetanus serum against the diphtheria bacillus, paused as soon as
    the mouse is injected: one day at a time up to day 4, the mouse dies on
    that day and not before, and the run stays paused."""
    with open_page(size=(1024, 768)) as page:
        engine = Chromium(page)
        page.click("Form3", "Command1")
        for name, index in (("cmdserum", None), ("cmdtub", 2), ("cmdmaladie", None), ("cmdtub", 5),
                            ("cmdexp", None)):
            page.click("Form1", name, index)
        inject = page.element("Form1", "cmdinjecter")
        # The injection and the pause in one go, well within the first day.
        ActionChains(page.driver).click(inject).key_down(Keys.ALT).send_keys("k").key_up(Keys.ALT).perform()
        wait_for(lambda: page.js(PRESSED, PAUSE) == "true", 5, "Alt+K did not pause the day counter")
        day = int(page.caption("Form1", "compteur") or 0)
        assert day < 4, "paused only on day %d" % day
        time.sleep(2.5)
        assert int(page.caption("Form1", "compteur") or 0) == day, "the counter moved while paused"
        while day < 4:
            assert page.picture("Form1", "imgresult")[0] != "Souris morte", "the mouse died before day 4"
            engine.alt("l")
            day += 1
            wait_for(lambda: page.caption("Form1", "compteur") == str(day), 5, "Alt+L did not bring day %d" % day)
            assert page.js(PRESSED, PAUSE) == "true", "day %d ended the pause" % day
        assert page.picture("Form1", "imgresult")[0] == "Souris morte", "on day 4 the mouse is not dead"
        heard(page, "Jour 4. La souris est morte.")
        engine.alt("k")
        wait_for(lambda: page.caption("Form1", "compteur") == "6", 10, "the counter did not go on to day 6")
        engine.ctrl("c")
        got = read_clipboard(page)["text/plain"]
        lines = got.split("\r\n")
        assert lines[0].split("\t") == ["Sérum", "Micro-organisme", "Résultat", "Jour"], lines[0]
        assert len(lines) == 3 and lines[2] == "", "not one line for the one injection: %r" % got
        row = lines[1].split("\t")
        assert row[2:] == ["La souris est morte.", "4"], "the manipulation reads %r" % row
        # Closed, the window takes its run with it: nothing left to steer.
        page.keys(Keys.ESCAPE)
        wait_for(lambda: page.open_dialog() is None, 2, "Esc did not close document 1")
        assert page.js("return Array.from(document.querySelectorAll('#zoom button.run')).map(b => b.disabled)") == [
            True, True, True], "a run button is on with the menu alone"
        assert not page.console_errors(), "errors: %s" % page.console_errors()


# ---- Firefox, through Marionette


class FirefoxEngine:
    def __init__(self, firefox):
        self.firefox = firefox
        self.js = firefox.js

    def alt(self, letter):
        self.firefox.chord("\ue00a", letter)

    def ctrl(self, letter):
        self.firefox.chord("\ue009", letter)


@pytest.mark.quiet_seconds(35)
def test_document2_in_firefox(page_file, model):
    with Firefox(size=(1024, 768)) as firefox:
        firefox.navigate("file://" + page_file)
        js = firefox.js
        wait_for(lambda: js("return !!document.querySelector(arguments[0])", selector("Form3")), 60,
                 "the menu never appeared")
        firefox.click(selector("Form3", "Command2"))
        wait_for(lambda: js("return !!document.querySelector('dialog.window[open] ' + arguments[0])",
                            selector("Form2")), 10, "document 2 did not open")
        firefox.click(selector("Form2", "cmdGO"))
        engine = FirefoxEngine(firefox)
        pause_step_resume(engine, model["A"])
        engine.ctrl("c")
        wait_for(lambda: js("return document.getElementById('spoken').textContent") == "Valeurs copiées : 39 jours",
                 5, "the copy was not announced")
        got = paste_back(engine)
        check_values(got["text"], model["A"], "A")
        check_table(got["html"], 39)


# ---- WebKitGTK, under Xvfb


class WebKitEngine:
    def __init__(self, driver):
        self.driver = driver
        self.js = driver.execute_script

    def alt(self, letter):
        ActionChains(self.driver).key_down(Keys.ALT).send_keys(letter).key_up(Keys.ALT).perform()

    def ctrl(self, letter):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(letter).key_up(Keys.CONTROL).perform()


@pytest.fixture
def webkit():
    browsers = glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser")
    assert browsers, "no MiniBrowser (apt-get install webkit2gtk-driver)"
    assert os.environ.get("DISPLAY"), "needs a display (run under Xvfb)"
    options = Options()
    options.binary_location = browsers[0]
    options.add_argument("--automation")
    options.add_argument("--geometry=1024x768")
    driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)
    yield driver
    driver.quit()


@pytest.mark.quiet_seconds(35)
def test_document2_in_webkit(webkit, page_file, model):
    webkit.get("file://" + page_file)
    js = webkit.execute_script
    wait_for(lambda: js("return !!document.querySelector(arguments[0])", selector("Form3")), 10,
             "the menu never appeared")
    webkit.find_element("css selector", selector("Form3", "Command2")).click()
    wait_for(lambda: js("return !!document.querySelector('.window ' + arguments[0])", selector("Form2")), 5,
             "document 2 did not open")
    webkit.find_element("css selector", selector("Form2", "cmdGO")).click()
    engine = WebKitEngine(webkit)
    pause_step_resume(engine, model["A"])
    engine.ctrl("c")
    wait_for(lambda: js("return document.getElementById('spoken').textContent") == "Valeurs copiées : 39 jours",
             5, "the copy was not announced")
    # What the display's clipboard holds, as a spreadsheet pasting it gets it
    # (a paste into the page itself would have its lines' CR taken away).
    check_values(xclip("UTF8_STRING"), model["A"], "A")
    check_table(xclip("text/html"), 39)


def xclip(target):
    return subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", target], check=True, capture_output=True,
                          timeout=20).stdout.decode("utf-8")
