# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A document's run in the page: document 1's result picture drawn as the
dead mouse's, and document 2 run in a background tab, where Chromium slows
its timers, ending with every bar right."""

import time

from web_e2e import pixels, wait_for


def test_the_shown_picture_changes_with_the_picture(open_page):
    """The result picture's drawing itself, not only its words, is the dead mouse's."""
    with open_page(size=(1024, 768)) as page:
        page.click("Form3", "Command1")
        for control, index in (("cmdserum", None), ("cmdtub", 2), ("cmdmaladie", None), ("cmdtub", 5),
                               ("cmdexp", None)):
            page.click("Form1", control, index)
        before = page.js("return document.querySelector('[data-control=imgresult]').currentSrc")
        page.click("Form1", "cmdinjecter")
        wait_for(lambda: page.picture("Form1", "imgresult")[0] == "Souris morte", 9, "the mouse never died")
        shown = page.js("const img = document.querySelector('[data-control=imgresult]');"
                        "return [img.currentSrc, img.complete, img.naturalWidth];")
        dead = page.js("return BremoraAssets.pictures['form1_imgdead.gif']")
        assert shown[0] == dead and shown[0] != before, "the picture shown is not the dead mouse's"
        assert shown[1] and shown[2] > 0, "the dead mouse's drawing is not decoded"


def test_hidden_tab_with_background_throttling(open_page, model):
    """Document 2 run while its tab is in the background, where Chromium slows
    its timers: slower, but every bar ends right."""
    with open_page(size=(1024, 768), throttled=True) as page:
        page.click("Form3", "Command2")
        page.js("window.hiddenSeen = false; document.addEventListener('visibilitychange',"
                " () => { if (document.hidden) window.hiddenSeen = true; });")
        page.click("Form2", "cmdGO")
        ours = page.driver.current_window_handle
        page.driver.switch_to.new_window("tab")
        time.sleep(12)
        page.driver.switch_to.window(ours)
        assert page.js("return window.hiddenSeen"), "the tab was never hidden"
        wait_for(lambda: page.shown("Form2", "Shape1", 38), 60, "the run never finished")
        got = [page.shown("Form2", "Shape1", i) for i in range(39)]
        assert got == [b["visible"] for b in model["A"]]
        s = page.scale()
        boxes = [page.box("Form2", "Shape1", i) for i in range(39)]
        expected = [{k: v for k, v in b.items() if k != "visible"} for b in
                    ({"x": pixels(m["left"], s), "y": pixels(m["top"], s),
                      "w": pixels(m["left"] + m["width"], s) - pixels(m["left"], s),
                      "h": pixels(m["top"] + m["height"], s) - pixels(m["top"], s), "visible": 0}
                     for m in model["A"])]
        assert boxes == expected
