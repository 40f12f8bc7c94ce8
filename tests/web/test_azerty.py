# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The zoom keys typed on a French AZERTY keyboard: real X key events
(xdotool) into a Chromium window under Xvfb with the French layout
(setxkbmap fr), as a pupil's laptop sends them. The test command runs it
under xvfb-run."""

import os
import subprocess

import pytest
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

from web_e2e import CHROMEDRIVER, CHROMIUM, selector, wait_for

# [keys as xdotool names them on the French layout, magnification after, key and code the page gets]
PRESSES = [
    ("ctrl+equal", 125, "=", "Equal"),
    ("ctrl+plus", 150, "+", "Equal"),          # Shift + = : the « + » printed on the key
    ("ctrl+shift+equal", 175, "+", "Equal"),
    ("ctrl+KP_Add", 200, "+", "NumpadAdd"),
    ("ctrl+minus", 175, "-", "Digit6"),         # « - » is on the 6 key
    ("ctrl+KP_Subtract", 150, "-", "NumpadSubtract"),
    ("ctrl+agrave", 100, "à", "Digit0"),        # the top row's 0 key, unshifted
    ("ctrl+equal", 125, "=", "Equal"),
    ("ctrl+0", 100, "0", "Digit0"),             # Shift + à
]


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=20)


def french_keyboard():
    """The French layout, set while the browser holds the display open: an X
    server with no client left goes back to its own keyboard."""
    subprocess.run(["setxkbmap", "fr"], check=True, timeout=20)
    layout = subprocess.run(["xkbcomp", "-xkb", os.environ["DISPLAY"], "-"], check=True, capture_output=True,
                            text=True, timeout=20).stdout
    assert "agrave" in layout, "the French layout did not take"


@pytest.fixture
def azerty_chromium(page_file):
    """Chromium showing the page in a window X gives the keyboard to, with
    the French layout set."""
    assert os.environ.get("DISPLAY"), "needs a display (run under xvfb-run)"
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--no-first-run", "--lang=fr-FR",
                     "--force-device-scale-factor=1", "--window-position=0,0", "--window-size=1024,768"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    try:
        french_keyboard()
        driver.get("file://" + os.path.abspath(page_file))
        wait_for(lambda: driver.find_elements(By.CSS_SELECTOR, selector("Form3")), 15, "the menu never appeared")
        driver.find_element(By.CSS_SELECTOR, selector("Form3", "Command2")).click()
        # Without a window manager the keyboard goes where X puts its focus.
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class", "chromium"],
                                check=True, capture_output=True, text=True, timeout=20).stdout.split()[0]
        xdotool("windowfocus", "--sync", window)
        yield driver
        errors = [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        assert not errors, "errors: %s" % errors
    finally:
        driver.quit()


def test_zoom_keys_on_azerty(azerty_chromium):
    driver = azerty_chromium
    driver.execute_script("""
        window.keysSeen = [];
        document.addEventListener('keydown', e => {
            if (e.ctrlKey && !['Control', 'Shift', 'Alt', 'Meta'].includes(e.key)) window.keysSeen.push([e.key, e.code]);
        }, {capture: true});""")
    percent = lambda: driver.execute_script("return document.getElementById('zoom').dataset.magnifyPercent")  # noqa: E731
    for count, (keys, expected, key, code) in enumerate(PRESSES, 1):
        xdotool("key", "--clearmodifiers", keys)
        wait_for(lambda: len(driver.execute_script("return window.keysSeen")) >= count, 5,
                 "%s never reached the page" % keys)
        seen = driver.execute_script("return window.keysSeen")[count - 1]
        assert seen == [key, code], "%s came as %s, not the French layout's %s" % (keys, seen, [key, code])
        wait_for(lambda: percent() == str(expected), 5,
                 "%s: the windows are at %s %%, not %d %%" % (keys, percent(), expected))
    # The browser's own zoom stayed at 100 %: the page took every key.
    assert driver.execute_script("return window.devicePixelRatio") == 1, "the browser zoomed its page"


DRAWN = "return document.querySelectorAll('[data-form=Form2] [data-control=Shape1]:not([hidden])').length"
PAUSED = "return document.querySelector('#zoom button[aria-keyshortcuts=\"Alt+K\"]').getAttribute('aria-pressed')"


def test_run_keys_on_azerty(azerty_chromium):
    """Alt+K, Alt+L and Ctrl+C typed on the French layout: the run pauses,
    one day passes, and the values of the days drawn reach the display's
    clipboard."""
    driver = azerty_chromium
    js = driver.execute_script
    driver.find_element(By.CSS_SELECTOR, selector("Form2", "cmdGO")).click()
    wait_for(lambda: js(DRAWN) >= 3, 20, "the run never drew its first bars")
    xdotool("key", "--clearmodifiers", "alt+k")
    wait_for(lambda: js(PAUSED) == "true", 5, "Alt+K on AZERTY did not pause")
    drawn = js(DRAWN)
    xdotool("key", "--clearmodifiers", "alt+l")
    wait_for(lambda: js(DRAWN) == drawn + 1, 5, "Alt+L on AZERTY did not draw one bar")
    xdotool("key", "--clearmodifiers", "ctrl+c")
    said = "Valeurs copiées : %d jours" % (drawn + 1)
    wait_for(lambda: js("return document.getElementById('spoken').textContent") == said, 5,
             "Ctrl+C on AZERTY was not announced as %r" % said)
    text = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"], check=True,
                          capture_output=True, timeout=20).stdout.decode("utf-8")
    lines = text.split("\r\n")
    assert lines[0].startswith("Jour\t") and len(lines) == drawn + 3 and lines[-1] == "", (
        "the clipboard holds %r" % text[:200])
    assert js(PAUSED) == "true", "the run did not stay paused"
