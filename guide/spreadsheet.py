# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The guide's picture of the copied values pasted in a spreadsheet:
document 2's table for experiment C, as « Copier les valeurs » gives it
(tab-separated, decimal comma), opened by LibreOffice Calc headless in a
French locale and printed with its grid and its row and column headings,
as a pupil sees it pasted.

    spreadsheet.py              writes guide/tableur.png
    spreadsheet.py --check      fails unless it is what the data gives today

The picture is made on the kit's private font set (fonts.py), so that it is
the same on any machine."""

import argparse
import io
import os
import re
import subprocess
import sys
import tempfile
import zipfile

from PIL import Image, ImageChops

import fonts
from facts import SCREEN_READING_OFFSET, Document2, fr
from pages import HERE, load_data

PICTURE = os.path.join(HERE, "tableur.png")
HEADER = ["Jour", "Quantité d'anticorps (unité arbitraire)", "Injection"]
# Pixels an inch of the picture: the guide prints it 80 mm wide or so.
DPI = 110
# The days the picture shows, from day 0.
PRINTED_DAYS = 21
# The columns as wide as a pupil would make them to read every heading.
COLUMN_WIDTHS = ["14mm", "68mm", "24mm"]


def values_table(data, setup="C"):
    """The copied values of document 2 after a whole run of the set-up:
    a header line, then one line per day drawn from day 0, the quantity
    read on the axis (the bar's height less the axis's zero) with a decimal
    comma, and the injection made that day."""
    run = Document2(data).setups[setup]
    lines = ["\t".join(HEADER)]
    for day, units in enumerate(run.units):
        injection = next((f"injection {n}" for n, d in enumerate(run.injections, 1) if d == day), "")
        lines.append(f"{day}\t{fr(units - SCREEN_READING_OFFSET)}\t{injection}")
    return "\r\n".join(lines) + "\r\n"


def soffice():
    from shutil import which
    found = os.environ.get("KIT_SOFFICE") or which("soffice") or which("libreoffice")
    if not found:
        raise RuntimeError("LibreOffice (soffice) is needed for the spreadsheet picture")
    return found


def run_soffice(folder, *arguments):
    env = fonts.environment()
    # Calc reads and shows numbers the French way in a French locale.
    env.update({"LC_ALL": "fr_FR.UTF-8", "LANG": "fr_FR.UTF-8", "LANGUAGE": "fr"})
    out = subprocess.run([soffice(), f"-env:UserInstallation=file://{folder}/profile", "--headless", "--norestore",
                          *arguments], capture_output=True, text=True, timeout=300, env=env, cwd=folder)
    return out


def with_grid_and_headings(ods):
    """The sheet printed as the screen shows it: grid lines, column letters
    and row numbers, every column wide enough for its text, in the kit's
    font."""
    source = zipfile.ZipFile(io.BytesIO(ods))
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as target:
        for info in source.infolist():
            data = source.read(info.filename)
            if info.filename == "styles.xml":
                text = data.decode()
                text = re.sub(r"<style:page-layout-properties ",
                              '<style:page-layout-properties style:print="grid headers charts drawings objects '
                              'zero-values" fo:margin="10mm" ', text)
                text = re.sub(r'style:font-name="[^"]*"', f'style:font-name="{fonts.FAMILY}"', text)
                # No page heading nor page number: the sheet as on screen.
                text = re.sub(r"<style:(header|footer)>", r'<style:\1 style:display="false">', text)
                data = text.encode()
            if info.filename == "content.xml":
                text = data.decode()
                styles = "".join(f'<style:style style:name="colonne{n}" style:family="table-column">'
                                 f'<style:table-column-properties fo:break-before="auto" style:column-width="{w}"/>'
                                 f"</style:style>" for n, w in enumerate(COLUMN_WIDTHS, 1))
                text = text.replace("</office:automatic-styles>", styles + "</office:automatic-styles>", 1)
                columns = "".join(f'<table:table-column table:style-name="colonne{n}" '
                                  f'table:default-cell-style-name="Default"/>' for n in range(1, 4))
                text = re.sub(r"(<table:table-column [^>]*/>)+", columns, text, count=1)
                # The first PRINTED_DAYS days: both injections and the top of
                # each response, at a size the guide can print.
                text = re.sub(r'(<table:table table:name="([^"]+)")',
                              lambda m: f'{m.group(1)} table:print-ranges="{m.group(2)}.A1:{m.group(2)}.C{PRINTED_DAYS + 2}"',
                              text, count=1)
                data = text.encode()
            target.writestr(info, data)
    return out.getvalue()


def picture(data):
    """The picture of the pasted table, as PNG bytes."""
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "valeurs.csv"), "w", encoding="utf-8", newline="") as f:
            f.write(values_table(data))
        # Tab-separated, '"' quotes, UTF-8, from line 1, French locale (1036).
        out = run_soffice(folder, "--infilter=CSV:9,34,76,1,,1036", "--convert-to", "ods", "valeurs.csv")
        ods_path = os.path.join(folder, "valeurs.ods")
        if not os.path.exists(ods_path):
            raise RuntimeError(f"LibreOffice Calc did not read the values:\n{out.stdout}{out.stderr}")
        with open(ods_path, "rb") as f:
            ods = f.read()
        with open(os.path.join(folder, "grille.ods"), "wb") as f:
            f.write(with_grid_and_headings(ods))
        out = run_soffice(folder, "--convert-to", "pdf", "grille.ods")
        pdf = os.path.join(folder, "grille.pdf")
        if not os.path.exists(pdf):
            raise RuntimeError(f"LibreOffice Calc did not print the sheet:\n{out.stdout}{out.stderr}")
        subprocess.run(["pdftoppm", "-r", str(DPI), "-png", "-singlefile", "-f", "1", pdf,
                        os.path.join(folder, "page")], check=True)
        with Image.open(os.path.join(folder, "page.png")) as page:
            page = page.convert("RGB")
    # The table alone, with a little white around it.
    ink = ImageChops.difference(page, Image.new("RGB", page.size, "white")).getbbox()
    margin = 6
    box = (max(ink[0] - margin, 0), max(ink[1] - margin, 0), min(ink[2] + margin, page.width),
           min(ink[3] + margin, page.height))
    out = io.BytesIO()
    page.crop(box).save(out, format="PNG", optimize=True)
    return out.getvalue()


def numbers_as_read(data):
    """What Calc reads in each cell of the pasted table: (kind, value) per
    cell, kind "float" for a number, "string" for text."""
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "valeurs.csv"), "w", encoding="utf-8", newline="") as f:
            f.write(values_table(data))
        run_soffice(folder, "--infilter=CSV:9,34,76,1,,1036", "--convert-to", "ods", "valeurs.csv")
        with zipfile.ZipFile(os.path.join(folder, "valeurs.ods")) as z:
            content = z.read("content.xml").decode()
    rows = []
    for row in re.findall(r"<table:table-row\b.*?</table:table-row>", content, flags=re.S):
        cells = re.findall(r'<table:table-cell(?: [^>]*?office:value-type="(\w+)"(?: office:value="([^"]*)")?)?'
                           r'[^>]*?(?:/>|>.*?</table:table-cell>)', row, flags=re.S)
        rows.append([(kind or "empty", value) for kind, value in cells])
    return rows


def same_picture(a, b):
    with Image.open(io.BytesIO(a)) as x, Image.open(io.BytesIO(b)) as y:
        return x.size == y.size and ImageChops.difference(x.convert("RGB"), y.convert("RGB")).getbbox() is None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed picture")
    args = parser.parse_args()
    fonts.machine_fonts_checked()
    fresh = picture(load_data())
    if args.check:
        try:
            with open(PICTURE, "rb") as f:
                committed = f.read()
        except FileNotFoundError:
            committed = b""
        if not committed or not same_picture(fresh, committed):
            print("guide/tableur.png is not the table the program's values give today.")
            print("Regenerate it: /usr/bin/python3 guide/spreadsheet.py")
            return 1
        print("guide/tableur.png up to date")
        return 0
    with open(PICTURE, "wb") as f:
        f.write(fresh)
    print(f"guide/tableur.png: {len(fresh) // 1024} Ko")
    return 0


if __name__ == "__main__":
    sys.exit(main())
