# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives bremora.html in Debian's headless Chromium from outside, through
chromedriver, as a pupil would use it: clicks and keys on the page's elements,
which the page marks with data-form, data-control and data-index."""

import json
import math
import os
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

CHROMIUM = os.environ.get("BREMORA_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("BREMORA_CHROMEDRIVER", "/usr/bin/chromedriver")


def wait_for(condition, seconds, message, step=0.02):
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(message)
        time.sleep(step)


def pixels(twips, scale):
    """Twips to whole CSS pixels at a scale, halves rounded up: the test's own
    figure of 15 twips a pixel."""
    return math.floor(twips * scale / 15 + 0.5)


def twips_box(left, top, width, height, scale):
    x, y = pixels(left, scale), pixels(top, scale)
    return {"x": x, "y": y, "w": pixels(left + width, scale) - x, "h": pixels(top + height, scale) - y}


def selector(form, control=None, index=None):
    """A window or a control by the names the program gives them: Form3 is
    the menu, Form1 and Form2 the documents; a control by its name and, in a
    control array, its index."""
    s = '[data-form="%s"]' % form
    if control:
        s += ' [data-control="%s"]' % control
        if index is not None:
            s += '[data-index="%d"]' % index
    return s


class Page:
    """One Chromium showing the page, at 100 % unless told otherwise."""

    def __init__(self, html, language="fr-FR", scale=1, size=(1024, 768), before_load=None, throttled=False):
        self.url = "file://" + os.path.abspath(html)
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                         "--no-first-run", "--lang=" + language,
                         "--force-device-scale-factor=%g" % scale, "--window-size=%d,%d" % size):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        if throttled:
            # chromedriver keeps a background tab's timers at full speed
            # unless told otherwise; a pupil's browser slows them down.
            options.add_experimental_option("excludeSwitches", ["disable-background-timer-throttling",
                                                                "disable-renderer-backgrounding",
                                                                "disable-backgrounding-occluded-windows"])
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.driver.execute_cdp_cmd("Network.enable", {})
        # The viewport itself at the size asked, whatever the window's frame takes.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": size[0], "height": size[1], "deviceScaleFactor": scale,
                                     "mobile": False})
        if before_load:
            # Runs in the page before any of its own scripts.
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": before_load})
        self.driver.get(self.url)
        if not before_load:
            wait_for(lambda: self.driver.find_elements(By.CSS_SELECTOR, selector("Form3")), 10,
                     "the menu never appeared")

    def close(self):
        if self.driver:
            self.driver.quit()
            self.driver = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def scale(self):
        """The scale the program draws its windows at."""
        return self.js("return BremoraPage.scale()")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, form, control=None, index=None):
        found = self.driver.find_elements(By.CSS_SELECTOR, selector(form, control, index))
        assert found, "no element %s" % selector(form, control, index)
        return found[0]

    def click(self, form, control, index=None):
        element = self.element(form, control, index)
        assert element.is_displayed(), "%s is not shown" % selector(form, control, index)
        element.click()

    def caption(self, form, control, index=None):
        """A label's or button's caption as drawn: its lines, joined."""
        return self.js("""
            const el = document.querySelector(arguments[0]);
            if (!el) return null;
            const lines = Array.from(el.querySelectorAll('.line')).map(l => l.textContent);
            return lines.join(' ');""", selector(form, control, index))

    def shown(self, form, control, index=None):
        return self.js("""
            let el = document.querySelector(arguments[0]);
            if (!el) return false;
            for (; el; el = el.parentElement) if (el.hidden) return false;
            return true;""", selector(form, control, index))

    def box(self, form, control, index=None):
        """The element's box in its container, in CSS pixels, as placed."""
        return self.js("""
            const el = document.querySelector(arguments[0]);
            return el && {x: parseFloat(el.style.left), y: parseFloat(el.style.top),
                          w: parseFloat(el.style.width), h: parseFloat(el.style.height)};""",
                       selector(form, control, index))

    def picture(self, form, control, index=None):
        """The alt text of a picture control, and whether it shows a drawing."""
        return self.js("""
            const el = document.querySelector(arguments[0]);
            return el && [el.alt, el.getAttribute('src') || ''];""", selector(form, control, index))

    def open_dialog(self):
        """The form of the document window open, native dialog or not."""
        return self.js("const d = document.querySelector('dialog.window[open], .window.fallback'); "
                       "return d ? d.querySelector('[data-form]').dataset.form : null;")

    def focused(self):
        return self.js("const e = document.activeElement; "
                       "return e && e.dataset.control ? [e.dataset.control, e.dataset.index ?? null] : null;")

    def keys(self, *keys):
        """Keys typed into whatever has the focus, as a keyboard does."""
        ActionChains(self.driver).send_keys(*keys).perform()

    def shift_tab(self):
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()

    def tab_to(self, control, index=None, most=40):
        """Presses Tab until the named button has the focus."""
        want = [control, None if index is None else str(index)]
        for _ in range(most):
            if self.focused() == want:
                return
            self.keys(Keys.TAB)
        raise AssertionError("Tab never reached %s(%s)" % (control, index))

    def screenshot(self, path, form=None):
        if form is None:
            self.driver.save_screenshot(path)
        else:
            self.element(form).screenshot(path)

    def requests(self):
        """Every URL the page asked for, from Chromium's network log."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def console_errors(self):
        return [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]

    def accessibility_tree(self):
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        out = []
        for node in nodes:
            if node.get("ignored"):
                continue
            role = node.get("role", {}).get("value", "")
            name = node.get("name", {}).get("value", "")
            out.append((role, name))
        return out


# Whether the open document and the strip are on top and take a click at
# their middles: "ok", else what covers them.
USABLE = """
    const dialog = document.querySelector('dialog.window[open]');
    if (!dialog) return 'no document open';
    const at = (el) => { const r = el.getBoundingClientRect();
                         return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2); };
    const go = dialog.querySelector('[data-control=cmdGO]');
    if (!dialog.contains(at(go))) return 'the document is covered: ' + (at(go) && at(go).outerHTML.slice(0, 80));
    for (const b of document.querySelectorAll('#zoom button'))
        if (!b.contains(at(b))) return 'the strip is covered at ' + b.getAttribute('aria-label');
    return 'ok';"""
