# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the editable worksheets: for every page that worksheets.txt lists,
docs/<name>.odt (OpenDocument, for LibreOffice) and docs/<name>.docx (for
Word), made from the page itself, never edited by hand.

    editable.py             writes them
    editable.py --check     fails unless the committed files hold what the
                            pages give today

The .odt is written with odfpy from the page as Chromium lays it out
(layout.py, odt.py); LibreOffice, run headless, turns the .odt into the
.docx. Both are zip files: their entries carry a fixed date, and the check
compares what they hold (the document's XML, less LibreOffice's editing
marks), not their bytes."""

import argparse
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

import layout
import odt
from odt import fonts

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DOCS = os.path.join(ROOT, "docs")


def worksheets():
    """The worksheets' page names, from the one list in worksheets.txt."""
    with open(os.path.join(HERE, "worksheets.txt"), encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def soffice():
    found = os.environ.get("KIT_SOFFICE") or shutil.which("soffice") or shutil.which("libreoffice")
    if not found:
        raise RuntimeError("LibreOffice (soffice) is needed for the .docx")
    return found


def convert(paths, to, outdir):
    """Converts files with LibreOffice headless, all in one start, into outdir.
    A profile of its own, so that a LibreOffice already open is not disturbed."""
    with tempfile.TemporaryDirectory() as profile:
        out = subprocess.run([soffice(), f"-env:UserInstallation=file://{profile}", "--headless", "--norestore",
                              "--convert-to", to, "--outdir", outdir, *paths],
                             capture_output=True, text=True, timeout=600, env=fonts.environment())
    for path in paths:
        stem = os.path.splitext(os.path.basename(path))[0]
        target = os.path.join(outdir, stem + "." + to.split(":")[0])
        if not os.path.exists(target):
            raise RuntimeError(f"LibreOffice did not convert {path} to {to}:\n{out.stdout}{out.stderr}")


def title_of(tree):
    found = tree.find(".//title")
    return found.text_content().strip() if found is not None else "Bremora"


def make(names, outdir):
    """Writes <name>.odt and <name>.docx of each page into outdir."""
    odts = []
    for name in names:
        tree = layout.laid_out(os.path.join(DOCS, name))
        stem = os.path.splitext(name)[0]
        path = os.path.join(outdir, stem + ".odt")
        with open(path, "wb") as f:
            f.write(odt.write_odt(tree, title_of(tree)))
        odts.append(path)
    with tempfile.TemporaryDirectory() as converted:
        convert(odts, 'docx:MS Word 2007 XML', converted)
        for path in odts:
            stem = os.path.splitext(os.path.basename(path))[0]
            with open(os.path.join(converted, stem + ".docx"), "rb") as f:
                data = odt.normalised_zip(carried_font_only(f.read()))
            with open(os.path.join(outdir, stem + ".docx"), "wb") as f:
                f.write(data)


def carried_font_only(data):
    """The .docx with the carried font embedded once, and no other: the
    fonts LibreOffice finds on the machine (its defaults for symbols or
    drawings) are not the kit's, and differ from machine to machine."""
    source = zipfile.ZipFile(io.BytesIO(data))
    table = source.read("word/fontTable.xml").decode()
    kept = set()
    entries = re.findall(r'<w:font w:name="[^"]*">.*?</w:font>', table, flags=re.S)
    carried = [e for e in entries if e.startswith(f'<w:font w:name="{odt.FONT}">')
               and re.search(r"<w:embed\w+ ", e)]
    # LibreOffice names the font twice, once for each script's default: the
    # entry of the sans-serif family stays, with the faces in the file.
    chosen = next((e for e in carried if '<w:family w:val="swiss"/>' in e), carried[0] if carried else None)

    def one_font(match):
        font = match.group(0)
        if font != chosen:
            if match.group(1) == odt.FONT and chosen:
                return ""
            return re.sub(r"<w:embed\w+ [^>]*/>", "", font)
        kept.update(re.findall(r'<w:embed\w+ r:id="(rId\d+)"', font))
        # Where Word cannot use the font inside the file (Word on the web,
        # embedding turned off), Arial, of the same widths, takes its place.
        font = re.sub(r"<w:altName [^>]*/>", "", font)
        return font.replace(">", '><w:altName w:val="Arial"/>', 1)
    table = re.sub(r'<w:font w:name="([^"]*)">.*?</w:font>', one_font, table, flags=re.S)
    # Only the fonts the document names: LibreOffice lists its defaults for
    # the machine too (Liberation Serif where it is installed).
    named = set()
    for name in source.namelist():
        if name.startswith("word/") and name.endswith(".xml") and name != "word/fontTable.xml":
            named.update(re.findall(r'w:(?:ascii|hAnsi|eastAsia|cs)="([^"]+)"', source.read(name).decode()))
    named.add(odt.FONT)
    table = re.sub(r'<w:font w:name="([^"]*)">.*?</w:font>',
                   lambda m: m.group(0) if m.group(1) in named else "", table, flags=re.S)
    rels = source.read("word/_rels/fontTable.xml.rels").decode()
    dropped = set()

    def one_relation(match):
        if match.group(1) in kept:
            return match.group(0)
        dropped.add("word/" + match.group(2))
        return ""
    rels = re.sub(r'<Relationship Id="(rId\d+)" [^>]*Target="([^"]+)"/>', one_relation, rels)
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as target:
        for info in source.infolist():
            if info.filename in dropped:
                continue
            content = source.read(info.filename)
            if info.filename == "word/fontTable.xml":
                content = table.encode()
            elif info.filename == "word/_rels/fontTable.xml.rels":
                content = rels.encode()
            target.writestr(info, content)
    return out.getvalue()


# What LibreOffice writes differently at every run: revision marks and dates.
VOLATILE = [rb' w:rsid\w*="[0-9A-F]+"', rb"<w:rsid\w* [^>]*/>", rb"<w:rsids>.*?</w:rsids>",
            rb"<dcterms:\w+ [^>]*>[^<]*</dcterms:\w+>", rb"<TotalTime>\d+</TotalTime>"]


def contents(path):
    """What a file holds, entry by entry, less what changes at every run."""
    with zipfile.ZipFile(path) as z:
        held = {}
        for name in z.namelist():
            data = z.read(name)
            if name.endswith(".xml") or name.endswith(".rels"):
                for pattern in VOLATILE:
                    data = re.sub(pattern, b"", data, flags=re.S)
            held[name] = data
        return held


def differences(fresh, committed):
    if not os.path.exists(committed):
        return ["missing"]
    a, b = contents(fresh), contents(committed)
    found = [f"{name}: only in the fresh file" for name in sorted(set(a) - set(b))]
    found += [f"{name}: only in the committed file" for name in sorted(set(b) - set(a))]
    found += [f"{name} differs" for name in sorted(set(a) & set(b)) if a[name] != b[name]]
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    args = parser.parse_args()
    names = worksheets()
    fonts.machine_fonts_checked()
    if not args.check:
        make(names, DOCS)
        for name in names:
            stem = os.path.splitext(name)[0]
            print(f"docs/{stem}.odt, docs/{stem}.docx")
        return 0
    with tempfile.TemporaryDirectory() as fresh:
        make(names, fresh)
        faults = []
        for name in names:
            for kind in ("odt", "docx"):
                file = os.path.splitext(name)[0] + "." + kind
                for fault in differences(os.path.join(fresh, file), os.path.join(DOCS, file)):
                    faults.append(f"docs/{file}: {fault}")
    if faults:
        print("The editable worksheets are not what the pages give today:")
        print("\n".join("  " + f for f in faults[:20]))
        print("Regenerate them: /usr/bin/python3 kit/editable.py")
        return 1
    print(f"editable worksheets up to date: {len(names)} pages, .odt and .docx")
    return 0


if __name__ == "__main__":
    sys.exit(main())
