# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks of the Debian package as a school's IT person would install it:
what it holds, that its dependencies bring every library and Qt plugin the
program loads, that its desktop entry and AppStream metadata are valid, and
that the program it installs starts from its desktop entry.

    /usr/bin/python3 -m pytest tests/packaging/package_test.py --deb build/package/bremora_<version>_<arch>.deb

The first three unpack the package with dpkg -x into a temporary folder and
use this machine's libraries. The clean install installs it with apt into a
fresh Debian 12 made by debootstrap, and starts it there: it needs root, a
Debian mirror and about two minutes, so it runs only when asked for with
BREMORA_CLEAN_INSTALL=1 and is reported as skipped otherwise."""

import configparser
import os
import re
import shutil
import subprocess
import tempfile
import time

import pytest

APP_ID = "org.bremora.Bremora"
ICON_SIZES = [32, 64, 128, 256]
# What the program loads at run time besides its linked libraries: the X11
# platform and the decoders of its pictures (GIF, JPEG, the window icon).
QT_PLUGINS = ["platforms/libqxcb.so", "imageformats/libqgif.so", "imageformats/libqjpeg.so",
              "imageformats/libqico.so"]
QT_PLUGIN_DIR = "/usr/lib/x86_64-linux-gnu/qt6/plugins"
# The teacher's kit: docs/index.html and every file it links to, installed
# as they are committed.
DOCS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs")
KIT_DIR = "/usr/share/doc/bremora"


def links(page):
    """The files of the kit a page links to, by name."""
    with open(page, encoding="utf-8") as f:
        return {target for target in re.findall(r'href="([^"#]+)"', f.read()) if not re.match(r"[a-z]+:", target)}


def teachers_kit():
    return {"index.html"} | links(os.path.join(DOCS, "index.html"))


def run(*command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


def unpack(deb, into):
    out = run("dpkg-deb", "-x", deb, into)
    assert out.returncode == 0, f"dpkg-deb -x failed: {out.stderr}"


def field(deb, name):
    return run("dpkg-deb", "-f", deb, name).stdout.strip()


def owners(paths):
    """The installed package that holds each file, trying both sides of the
    /usr merge. One dpkg -S for all of them: each call reads the whole
    package database, and one a library took most of this test's time."""
    candidates = {}
    for path in paths:
        found = [path, os.path.realpath(path)]
        for p in list(found):
            if p.startswith("/usr/lib/"):
                found.append(p[len("/usr"):])
            elif p.startswith("/lib/"):
                found.append("/usr" + p)
        candidates[path] = found
    every = sorted({p for found in candidates.values() for p in found})
    # A path no package holds only adds a line to stderr and a non-zero status.
    held = {}
    for line in run("dpkg", "-S", *every).stdout.splitlines():
        package, _, held_path = line.partition(": ")
        if held_path in every:
            held.setdefault(held_path, package.split(",")[0].split(":")[0].strip())
    result = {}
    for path, found in candidates.items():
        package = next((held[p] for p in found if p in held), None)
        if package is None:
            pytest.fail(f"no installed package holds {path}")
        result[path] = package
    return result


def dependency_closure(depends):
    """Every package that installing the package's dependencies brings."""
    names = [re.split(r"[ (]", d.strip())[0] for d in depends.split(",") if d.strip()]
    out = run("apt-cache", "depends", "--recurse", "--no-recommends", "--no-suggests", "--no-conflicts",
              "--no-breaks", "--no-replaces", "--no-enhances", *names)
    assert out.returncode == 0, f"apt-cache depends failed: {out.stderr}"
    closure = set()
    for line in out.stdout.splitlines():
        name = line.strip().split(":")[-1].strip() if ":" in line else line.strip()
        closure.add(name.strip("<>").split(":")[0])
    return closure


def test_contents_and_dependencies(deb):
    listing = run("dpkg-deb", "-c", deb).stdout
    files = {line.split()[-1].lstrip(".") for line in listing.splitlines() if not line.startswith("d")}
    expected = {"/usr/bin/bremora", f"/usr/share/applications/{APP_ID}.desktop",
                f"/usr/share/metainfo/{APP_ID}.metainfo.xml", "/usr/share/man/man1/bremora.1.gz",
                "/usr/share/doc/bremora/copyright", "/usr/share/doc/bremora/changelog.gz"}
    expected |= {f"{KIT_DIR}/{name}" for name in teachers_kit()}
    expected |= {f"/usr/share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in ICON_SIZES}
    assert files == expected, (
        f"unexpected contents: missing {sorted(expected - files)}, extra {sorted(files - expected)}")
    for line in listing.splitlines():
        mode, owner_group = line.split()[0], line.split()[1]
        assert owner_group == "root/root", f"not owned by root: {line}"
        assert mode in ("drwxr-xr-x", "-rwxr-xr-x", "-rw-r--r--"), f"odd permissions: {line}"
        if mode == "-rwxr-xr-x":
            assert line.endswith("/usr/bin/bremora"), f"executable besides the program: {line}"

    depends = field(deb, "Depends")
    for package in ["libqt6core6", "libqt6gui6", "libqt6widgets6", "qt6-translations-l10n"]:
        assert re.search(rf"(^|, ){re.escape(package)}( |,|$)", depends), f"Depends lacks {package}: {depends}"
    closure = dependency_closure(depends)

    with tempfile.TemporaryDirectory() as root:
        unpack(deb, root)
        binary = os.path.join(root, "usr/bin/bremora")
        out = run("file", binary).stdout
        assert "stripped" in out and "not stripped" not in out, f"the program is not stripped: {out}"
        libraries = run("ldd", binary).stdout
        assert "not found" not in libraries, f"libraries not found:\n{libraries}"
        linked = [m.group(1) for m in (re.search(r"=> (/\S+)", line) for line in libraries.splitlines()) if m]
        plugins = [os.path.join(QT_PLUGIN_DIR, plugin) for plugin in QT_PLUGINS]
        for path in plugins:
            assert os.path.exists(path), f"no Qt plugin {path} on this machine"
        held_by = owners(linked + plugins)
        for path in linked:
            assert held_by[path] in closure, (
                f"{path} comes from {held_by[path]}, which the dependencies do not bring")
        for path in plugins:
            assert held_by[path] in closure, (
                f"the Qt plugin {os.path.basename(path)} comes from {held_by[path]}, not brought by the dependencies")

    # apt accepts the package with its dependencies (simulated: nothing is installed).
    out = run("apt-get", "install", "--simulate", "--no-install-recommends", os.path.abspath(deb))
    assert out.returncode == 0, f"apt-get would not install the package:\n{out.stdout}\n{out.stderr}"


def test_teachers_kit(deb):
    """The welcome page, the page, the guide, the worksheets with their
    editable versions and the projection pack, as committed; every link of
    the installed welcome page leads to an installed file."""
    with tempfile.TemporaryDirectory() as root:
        unpack(deb, root)
        installed = os.path.join(root, KIT_DIR.lstrip("/"))
        for name in sorted(teachers_kit()):
            assert os.path.exists(os.path.join(installed, name)), f"the package does not install {KIT_DIR}/{name}"
            with open(os.path.join(installed, name), "rb") as f, open(os.path.join(DOCS, name), "rb") as g:
                assert f.read() == g.read(), f"{KIT_DIR}/{name} is not the committed docs/{name}"
        for name in sorted(links(os.path.join(installed, "index.html"))):
            assert os.path.exists(os.path.join(installed, name)), f"the installed welcome page links to a missing {name}"
        for kind in (".odt", ".docx", ".odp", "bremora.html", "diaporama.html", "guide-enseignant.html"):
            assert any(n.endswith(kind) for n in os.listdir(installed)), f"no {kind} in the kit"


def desktop_entry(root):
    entry = configparser.ConfigParser(interpolation=None, strict=False)
    entry.optionxform = str
    entry.read(os.path.join(root, f"usr/share/applications/{APP_ID}.desktop"), encoding="utf-8")
    return entry["Desktop Entry"]


def test_desktop_entry_metadata_icons_and_manual(deb):
    from PIL import Image

    with tempfile.TemporaryDirectory() as root:
        unpack(deb, root)
        desktop = os.path.join(root, f"usr/share/applications/{APP_ID}.desktop")
        out = run("desktop-file-validate", desktop)
        assert out.returncode == 0 and not out.stdout.strip(), f"desktop-file-validate: {out.stdout}{out.stderr}"
        metainfo = os.path.join(root, f"usr/share/metainfo/{APP_ID}.metainfo.xml")
        out = run("appstreamcli", "validate", "--no-net", "--explain", metainfo)
        assert out.returncode == 0, f"appstreamcli validate:\n{out.stdout}{out.stderr}"
        assert f"<launchable type=\"desktop-id\">{APP_ID}.desktop</launchable>" in open(metainfo).read(), (
            "the metadata does not launch the desktop entry")

        entry = desktop_entry(root)
        assert entry.get("Name[fr]", entry.get("Name")) == "Bremora", "no name"
        assert entry.get("Comment[fr]", "").strip() != "", "no French comment"
        assert entry.get("GenericName[fr]") == "Cours d'immunologie", "no French generic name"
        assert entry.get("Icon") == APP_ID, f"icon {entry.get('Icon')}"
        for size in ICON_SIZES:
            icon = os.path.join(root, f"usr/share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
            with Image.open(icon) as image:
                assert image.size == (size, size), f"{icon} is {image.size}"
        page = run("sh", "-c", f"zcat '{root}/usr/share/man/man1/bremora.1.gz' | man -l -Tutf8 - 2>&1 >/dev/null")
        assert page.stdout.strip() == "", f"the manual page has faults: {page.stdout}"


def test_starts_from_its_desktop_entry(deb, screen):
    """Starts the program as the desktop menu does: the Exec line of its entry,
    found on the PATH where the package put it. "X" ends it."""
    with tempfile.TemporaryDirectory() as root:
        unpack(deb, root)
        command = desktop_entry(root)["Exec"].split()
        assert command == ["bremora"], f"Exec is {command}"
        env = dict(os.environ, PATH=os.path.join(root, "usr/bin") + ":/usr/bin:/bin", LC_ALL="C.UTF-8")
        env.pop("QT_QPA_PLATFORM", None)
        program = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            press_x_when_the_menu_shows(program)
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()


def press_x_when_the_menu_shows(program):
    deadline = time.monotonic() + 60
    window = None
    while not window:
        if program.poll() is not None:
            pytest.fail(f"the program ended at once: {program.stderr.read().decode()}")
        assert time.monotonic() < deadline, "no menu window within 60 s"
        window = run("xdotool", "search", "--onlyvisible", "--name", "^Bremora$").stdout.split()
        time.sleep(0.2)
    time.sleep(0.3)
    # The menu has the keyboard, on "document 1": Tab twice to "X", Return.
    for key in ["Tab", "Tab", "Return"]:
        subprocess.run(["xdotool", "key", key], check=True)
        time.sleep(0.15)
    status = program.wait(60)
    assert status == 0, f"exit status {status}"


@pytest.mark.skipif(os.environ.get("BREMORA_CLEAN_INSTALL") != "1",
                    reason="set BREMORA_CLEAN_INSTALL=1 to install into a fresh Debian 12 (root, network, ~2 min)")
def test_installs_and_starts_on_a_fresh_debian(deb, screen):
    assert os.geteuid() == 0 and shutil.which("debootstrap"), "needs root and debootstrap"
    mirror = os.environ.get("BREMORA_DEBIAN_MIRROR", "http://deb.debian.org/debian")
    root = tempfile.mkdtemp(prefix="bremora-chroot-")
    mounts = []
    try:
        out = run("debootstrap", "--variant=minbase", "bookworm", root, mirror)
        assert out.returncode == 0, f"debootstrap failed:\n{out.stdout[-2000:]}{out.stderr[-2000:]}"
        shutil.copy(deb, os.path.join(root, "tmp", "bremora.deb"))
        out = run("chroot", root, "sh", "-c",
                  "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/bremora.deb",
                  env=dict(os.environ, LC_ALL="C"))
        assert out.returncode == 0, f"apt could not install the package:\n{out.stdout[-3000:]}{out.stderr[-3000:]}"
        out = run("chroot", root, "ldd", "/usr/bin/bremora")
        assert out.returncode == 0 and "not found" not in out.stdout, f"libraries missing:\n{out.stdout}"

        # The program on this machine's virtual screen, from inside the new system.
        sockets = os.path.join(root, "tmp", ".X11-unix")
        os.makedirs(sockets, exist_ok=True)
        assert run("mount", "--bind", "/tmp/.X11-unix", sockets).returncode == 0, "cannot share the X socket"
        mounts.append(sockets)
        env = {"DISPLAY": os.environ["DISPLAY"], "LANG": "C.UTF-8", "PATH": "/usr/bin:/bin"}
        if os.environ.get("XAUTHORITY"):
            shutil.copy(os.environ["XAUTHORITY"], os.path.join(root, "tmp", "Xauthority"))
            env["XAUTHORITY"] = "/tmp/Xauthority"
        entry = desktop_entry(root)
        program = subprocess.Popen(["chroot", root, "/usr/bin/env", "-i"] + [f"{k}={v}" for k, v in env.items()]
                                   + entry["Exec"].split(), stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            press_x_when_the_menu_shows(program)
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
    finally:
        for mount in mounts:
            run("umount", mount)
        # Never remove through a mount that stayed: it leads into this machine.
        if not any(os.path.ismount(mount) for mount in mounts):
            shutil.rmtree(root, ignore_errors=True)
