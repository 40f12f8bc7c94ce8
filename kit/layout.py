# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A page as Chromium lays it out: every element of the page, with the box
it takes (in millimetres) and the styles that the page's CSS gives it
(font, colour, borders, breaks). The editable worksheets are written from
this, so that they follow what the printed page shows and not a second,
hand-kept idea of it."""

import os
import shutil
import subprocess
import tempfile

import lxml.html

from odt import fonts

# Run in the page once it has loaded: writes each element's box and computed
# styles into a data-layout attribute, which --dump-dom then prints with the
# page. Lengths in millimetres, font sizes in points.
MEASURE = r"""
<script>
addEventListener("load", () => {
  const mm = (px) => Math.round(parseFloat(px || 0) * 25.4 / 96 * 100) / 100;
  const side = (s, name) => [mm(s["border" + name + "Width"]), s["border" + name + "Style"], s["border" + name + "Color"]];
  for (const el of document.body.querySelectorAll("*")) {
    const s = getComputedStyle(el);
    const r = el.getBoundingClientRect();
    el.setAttribute("data-layout", JSON.stringify({
      x: mm(r.left + scrollX), y: mm(r.top + scrollY), w: mm(r.width), h: mm(r.height),
      display: s.display, family: s.fontFamily.split(",")[0].replace(/["']/g, "").trim(), size: Math.round(parseFloat(s.fontSize) * 0.75 * 10) / 10,
      weight: parseInt(s.fontWeight, 10), italic: s.fontStyle === "italic", colour: s.color,
      background: s.backgroundColor, align: s.textAlign, valign: s.verticalAlign,
      top: side(s, "Top"), bottom: side(s, "Bottom"), left: side(s, "Left"), right: side(s, "Right"),
      padding: [mm(s.paddingTop), mm(s.paddingRight), mm(s.paddingBottom), mm(s.paddingLeft)],
      lineHeight: s.lineHeight === "normal" ? 0 : mm(s.lineHeight),
      breakBefore: s.breakBefore === "page" || s.pageBreakBefore === "always",
      keepWithNext: s.breakAfter === "avoid" || s.pageBreakAfter === "avoid",
      whole: s.breakInside === "avoid" || s.pageBreakInside === "avoid",
    }));
  }
  const b = document.body.getBoundingClientRect();
  document.body.setAttribute("data-layout", JSON.stringify({x: mm(b.left), w: mm(b.width)}));
});
</script>
"""

# The window is as wide as an A4 page at 96 px an inch, so that the page's
# text column has its printed width.
A4_WIDTH_PX = 794


def chromium():
    found = os.environ.get("KIT_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    if not found:
        raise RuntimeError("chromium is needed to lay out the pages")
    return found


def laid_out(path):
    """The page at path as an lxml tree whose elements carry data-layout."""
    with open(path, encoding="utf-8") as f:
        source = f.read()
    source = source.replace("</body>", MEASURE + "</body>", 1)
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, "page.html")
        with open(copy, "w", encoding="utf-8") as f:
            f.write(source)
        out = subprocess.run([chromium(), "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                              f"--user-data-dir={folder}/profile", "--disable-background-networking",
                              "--disable-component-update", "--disable-sync", f"--window-size={A4_WIDTH_PX},1100",
                              "--virtual-time-budget=5000", "--dump-dom", "file://" + copy],
                             capture_output=True, text=True, timeout=180, env=fonts.environment())
    if out.returncode != 0 or "data-layout" not in out.stdout:
        raise RuntimeError(f"chromium could not lay out {path}:\n{out.stderr[-2000:]}")
    return lxml.html.document_fromstring(out.stdout)
