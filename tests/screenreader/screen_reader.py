# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A real screen reader listening to the program, as a blind pupil hears it.

One `Session` is one private desktop: a virtual screen (Xvfb), a D-Bus
session bus, the accessibility bus, a window manager (openbox, without which
focus and keys do not reach a window as a pupil's would), speech-dispatcher
on a socket of its own with silent audio, and Orca, run from its Python
package so that its debug log, where it writes every utterance, is written
line by line. The program or a browser then starts in it; keys are real X
key events (XTEST, through xdotool); what Orca says is read back from its log.

Everything the session starts carries a marker in its environment, and is
ended by its process id when the session closes, together with whatever it
started in turn: other sessions of the same user (other tests, other
checkouts, a teacher's own Orca) are never touched. Orca's own launcher is
not used, since it refuses to start while any other Orca of the same user
runs, and its --replace kills them all.

    python3 screen_reader.py orca <debug log>    (how a session runs Orca)
    python3 screen_reader.py focused             (the focused control's name)
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from on_private_xvfb import start_xvfb  # noqa: E402

# What Orca says once it listens, in French.
ORCA_READY = "Lecteur d’écran activé"
# The environment variable that tells this session's processes from any other's.
MARKER = "BREMORA_SCREEN_READER_SESSION"


class NotHeard(AssertionError):
    """Orca did not say what the pupil should hear."""


# One record of Orca's debug log begins with its time; the lines of a text
# that holds line breaks follow it, indented.
_RECORD_START = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.MULTILINE)
# The spoken text, then the voice: " voice=name" for a voice other than the
# default, and the voice's settings as a Python dictionary.
_UTTERANCE = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\S+?)?(?:\{.*\})?\s*$", re.DOTALL)
# The echo of a key the pupil typed (« tabulation », « espace ») has a blank
# before the voice. It is left out: the keys are known, and an echo heard
# before what the key brought would end a wait for that too early.
_KEY_ECHO = re.compile(r"^SPEECH OUTPUT: '.*' \{[^{}]*\}\s*$", re.DOTALL)


def utterances_in(log_text):
    """The utterances of an Orca debug log, in the order spoken. Only whole
    records count: the last one may still be being written, and is whole once
    its last line is."""
    starts = [match.start() for match in _RECORD_START.finditer(log_text)]
    ends = starts[1:] + [len(log_text) if log_text.endswith("\n") else -1]
    spoken = []
    for begin, end in zip(starts, ends):
        if end < 0:
            break
        record = log_text[begin:end]
        record = record[record.index(" - ") + 3:].rstrip("\n")
        record = re.sub(r"\n {18}", "\n", record)
        match = _UTTERANCE.match(record)
        if match and not _KEY_ECHO.match(record):
            spoken.append(match.group(1))
    return spoken


# Orca reads a page through once it has loaded, and says when it has not.
# A key pressed during that reading stops it and puts the caret, and with it
# the keyboard focus, back on what was being read: a Tab then goes nowhere.
_READING_OVER = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - WEB: (?:textLines complete|Not doing SayAll)",
                           re.MULTILINE)


def page_read_in(log_text):
    """Whether Orca's debug log shows its reading of a loaded page over."""
    return _READING_OVER.search(log_text) is not None


def _matcher(expected):
    """A test of one utterance: holds the text, or matches the regular expression."""
    if isinstance(expected, re.Pattern):
        return lambda spoken: expected.search(spoken) is not None
    return lambda spoken: expected in spoken


class Speech:
    """What Orca has said, read from its log as it grows. `heard` moves
    through it: every wait looks only at what came after the last thing a
    scenario waited for, so an old utterance never answers a new question."""

    def __init__(self, log_path):
        self.log_path = log_path
        self.heard = 0
        # Raises when what speaks has ended: a wait then fails at once.
        self.check = lambda: None
        # Each key a scenario pressed, placed before what Orca said after it.
        self.keys = []

    def all(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return utterances_in(log.read())
        except FileNotFoundError:
            return []

    def since(self, start=None):
        return self.all()[self.heard if start is None else start:]

    def wait_for(self, expected, timeout=60.0, what=None):
        """Waits until Orca says something that holds `expected` (a text, or
        a compiled regular expression), and returns it; what came before it
        is passed over."""
        test = _matcher(expected)
        deadline = time.monotonic() + timeout
        while True:
            spoken = self.all()
            for index in range(self.heard, len(spoken)):
                if test(spoken[index]):
                    self.heard = index + 1
                    return spoken[index]
            self.check()
            if time.monotonic() >= deadline:
                shown = expected.pattern if isinstance(expected, re.Pattern) else expected
                raise NotHeard(f"not heard within {timeout} s: {what or shown!r}; "
                               f"heard since: {spoken[self.heard:]!r}")
            time.sleep(0.1)

    def until_page_read(self, timeout=120.0):
        """Waits until Orca has read the loaded page through (the pupil
        listens to it before pressing a key)."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                with open(self.log_path, encoding="utf-8", errors="replace") as log:
                    if page_read_in(log.read()):
                        return
            except FileNotFoundError:
                pass
            self.check()
            if time.monotonic() >= deadline:
                raise NotHeard(f"Orca did not read the page through within {timeout} s")
            time.sleep(0.1)

    def until_quiet(self, quiet=1.0, first=20.0, timeout=60.0):
        """Reads what comes until nothing new is said for `quiet` seconds and
        returns it. Waits up to `first` seconds for the first utterance (a
        busy machine answers late); returns nothing when none comes."""
        begin = time.monotonic()
        count = len(self.all())
        came = count > self.heard
        last_change = begin
        while True:
            time.sleep(0.1)
            now = time.monotonic()
            latest = len(self.all())
            if latest != count:
                count = latest
                came = True
                last_change = now
            if came and now - last_change >= quiet:
                break
            if not came and now - begin >= first:
                break
            if now - begin >= timeout:
                break
        spoken = self.all()[self.heard:count]
        self.heard = count
        return spoken

    def transcript(self):
        """Every utterance, with each key the scenario pressed in brackets
        before what followed it."""
        lines = []
        keys = list(self.keys)
        spoken = self.all()
        for index, utterance in enumerate(spoken + [None]):
            while keys and keys[0][0] <= index:
                lines.append(f"[{keys.pop(0)[1]}]")
            if utterance is not None:
                lines.append(utterance)
        return "\n".join(lines) + "\n"


class Session:
    """A private desktop with Orca listening; see the module's docstring."""

    def __init__(self, artifacts, screen="1920x1080x24"):
        self.marker = uuid.uuid4().hex
        self.processes = []
        self.artifacts = artifacts
        # An earlier run's logs would answer this run's first questions.
        shutil.rmtree(artifacts, ignore_errors=True)
        os.makedirs(artifacts)
        self.home = tempfile.mkdtemp(prefix="bremora-screen-reader-")
        self.env = None
        self.speech = Speech(os.path.join(self.artifacts, "orca-debug.log"))
        self.speech.check = self._all_running
        try:
            self._start_desktop(screen)
        except BaseException:
            self.close()
            raise

    # --- starting ------------------------------------------------------------
    def _start_desktop(self, screen):
        self.xvfb, self.display = start_xvfb(screen)
        self.env = self._environment()
        self._start_bus()
        self._start_accessibility_bus()
        self._start("openbox", ["openbox", "--sm-disable"])
        self._wait(self._window_manager_ready, "the window manager", 60)
        self._start_speech()
        self._start_orca()

    def _environment(self):
        home = self.home
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        environment = {
            key: value for key, value in os.environ.items()
            if not key.startswith(("DBUS_", "AT_SPI", "SPEECHD_", "XDG_", "QT_", "GTK_", "LC_"))
        }
        environment.update({
            MARKER: self.marker,
            "DISPLAY": self.display,
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            # Orca's and the toolkits' settings stay in memory, never in the user's own.
            "GSETTINGS_BACKEND": "memory",
            "LANG": "fr_FR.UTF-8",
            "LANGUAGE": "fr",
            "LC_ALL": "fr_FR.UTF-8",
            "SPEECHD_ADDRESS": "unix_socket:" + os.path.join(runtime, "speechd.sock"),
        })
        environment.pop("NO_AT_BRIDGE", None)
        # Silent sound: libao's null driver for speech-dispatcher's voices.
        with open(os.path.join(home, ".libao"), "w", encoding="utf-8") as libao:
            libao.write("default_driver=null\n")
        return environment

    def _start(self, name, argv, env=None, **options):
        log = open(os.path.join(self.artifacts, name + ".log"), "wb")
        process = subprocess.Popen(argv, env=env or self.env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True, **options)
        log.close()
        self.processes.append((name, process))
        return process

    def _start_bus(self):
        read, write = os.pipe()
        self._start("dbus-session", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                     f"--print-address={write}"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as answer:
            address = answer.readline().strip()
        if not address:
            raise RuntimeError("the D-Bus session did not start: see dbus-session.log")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_accessibility_bus(self):
        self._start("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

        # Asked only whether the name has an owner: a question to the name
        # itself would have D-Bus start a second launcher while this one
        # starts, and this one would then give up.
        def owned():
            reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                    "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                    "string:org.a11y.Bus"],
                                   env=self.env, capture_output=True, text=True)
            return reply.returncode == 0 and "boolean true" in reply.stdout

        self._wait(owned, "the accessibility bus", 60)

    def _window_manager_ready(self):
        reply = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                               capture_output=True, text=True)
        return "window id" in reply.stdout

    def _start_speech(self):
        """speech-dispatcher with the system's settings, but silent, on this
        session's socket, and never started a second time by a client."""
        config = os.path.join(self.home, ".config", "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", config)
        with open(os.path.join(config, "speechd.conf"), "a", encoding="utf-8") as conf:
            conf.write('\nAudioOutputMethod "libao"\nDisableAutoSpawn\nDefaultModule espeak-ng\n'
                       'DefaultLanguage "fr"\n')
        socket = self.env["SPEECHD_ADDRESS"].split(":", 1)[1]
        self._start("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                          "--communication-method", "unix_socket", "--socket-path", socket,
                                          "--config-dir", config,
                                          "--pid-file", os.path.join(self.home, "speechd.pid")])
        self._wait(lambda: os.path.exists(socket), "speech-dispatcher's socket", 60)

    def _start_orca(self):
        self._start("orca", [_orca_python(), os.path.abspath(__file__), "orca", self.speech.log_path])
        self.speech.wait_for(ORCA_READY, timeout=120, what="Orca starting")
        self.speech.until_quiet()

    def _all_running(self, what="what was expected"):
        for name, process in self.processes:
            if process.poll() is not None:
                raise RuntimeError(f"{name} ended (status {process.returncode}) while waiting for {what}: "
                                   f"see {os.path.join(self.artifacts, name + '.log')}")

    def _wait(self, condition, what, timeout):
        deadline = time.monotonic() + timeout
        while not condition():
            self._all_running(what)
            if time.monotonic() >= deadline:
                raise RuntimeError(f"not within {timeout} s: {what}")
            time.sleep(0.1)

    # --- the program under test ---------------------------------------------
    def launch(self, name, argv, env=None):
        """Starts a program on this desktop, heard by Orca."""
        environment = dict(self.env)
        environment.update(env or {})
        return self._start(name, argv, env=environment)

    def start_program(self, program):
        """The desktop program, its accessibility tree offered to Orca (Qt
        offers it only when told a screen reader runs)."""
        return self.launch("bremora", [program], env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                                                      "QT_QPA_PLATFORM": "xcb"})

    def open_page(self, page):
        """The page in Chromium, as a pupil opens the file, with the
        browser's accessibility on from the start. A French profile with
        translation off: otherwise the browser first offers, in its own
        alert, to translate the French page."""
        profile = os.path.join(self.home, "chromium")
        os.makedirs(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w", encoding="utf-8") as preferences:
            json.dump({"translate": {"enabled": False}, "intl": {"accept_languages": "fr-FR,fr"},
                       "browser": {"has_seen_welcome_page": True}}, preferences)
        return self.launch("chromium", [
            "chromium", "--no-sandbox", f"--user-data-dir={profile}", "--no-first-run",
            "--no-default-browser-check", "--disable-features=Translate,TranslateUI",
            "--force-renderer-accessibility", "--password-store=basic", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--start-maximized", "--lang=fr",
            "file://" + os.path.abspath(page)])

    def window(self, title_pattern, timeout=60.0):
        """The X window whose title matches, once shown; activated and given
        the keyboard focus as a pupil's click on it would."""
        def shown():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title_pattern],
                                   env=self.env, capture_output=True, text=True)
            return found.stdout.split()

        self._wait(shown, f"a window titled {title_pattern!r}", timeout)
        window = shown()[-1]
        return window

    def focused_control(self, timeout=60.0):
        """The name of the control that has the keyboard focus, as the
        accessibility bus tells any screen reader that asks (asked from a
        process of its own, so that a program slow to answer is waited for
        with a time limit)."""
        reply = subprocess.run([_orca_python(), os.path.abspath(__file__), "focused"], env=self.env,
                               capture_output=True, text=True, timeout=timeout)
        if reply.returncode != 0:
            raise RuntimeError("the accessibility bus did not tell the focus: " + reply.stderr)
        return reply.stdout.rstrip("\n")

    # --- the pupil's keys ------------------------------------------------------
    def key(self, *names):
        """Keys as a keyboard types them (XTEST), into whatever has the focus."""
        for name in names:
            self.speech.keys.append((len(self.speech.all()), name))
            subprocess.run(["xdotool", "key", "--delay", "80", name], env=self.env, check=True)

    def press(self, name, quiet=1.0):
        """One key, then what Orca says about it until it is quiet."""
        self.speech.until_quiet(quiet=0.3, first=0.0)
        self.key(name)
        return self.speech.until_quiet(quiet=quiet)

    def press_until(self, name, expected, limit=12):
        """Presses the key until Orca says `expected` (navigation by ear:
        "Tab until it says « Commencer »"); returns what it said then."""
        test = _matcher(expected)
        said = []
        for _ in range(limit):
            spoken = self.press(name)
            said.append(spoken)
            for utterance in spoken:
                if test(utterance):
                    return utterance
        raise NotHeard(f"{name} pressed {limit} times without hearing {expected!r}: {said!r}")

    # --- ending ----------------------------------------------------------------
    def save_transcript(self, name):
        path = os.path.join(self.artifacts, name)
        with open(path, "w", encoding="utf-8") as out:
            out.write(self.speech.transcript())
        return path

    def _ours(self):
        """Every process that carries this session's marker, the ones a
        started process started in turn included (a browser's helpers,
        speech-dispatcher's voices)."""
        found = []
        needle = f"{MARKER}={self.marker}".encode()
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if needle in environ.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                continue
        return found

    def close(self):
        # The program first, Orca and the desktop after, in the reverse order.
        for name, process in reversed(self.processes):
            # Orca reads a signal only between its events, so it may never
            # read the one asking it to end; its log is written line by
            # line and nothing of it needs to be saved.
            _end(process, grace=2 if name == "orca" else 10)
        for _ in range(3):
            left = self._ours()
            if not left:
                break
            for pid in left:
                _signal(pid, signal.SIGTERM)
            time.sleep(0.5)
            for pid in self._ours():
                _signal(pid, signal.SIGKILL)
        if getattr(self, "xvfb", None) is not None:
            _end(self.xvfb)
            self.xvfb.stderr.close()
        shutil.rmtree(self.home, ignore_errors=True)


def _orca_python():
    """The Python that Debian's Orca runs with, named on its launcher's
    first line: its package is installed for that one only."""
    launcher = shutil.which("orca")
    if launcher is None:
        raise RuntimeError("Orca is not installed (Debian package orca)")
    with open(launcher, encoding="utf-8") as script:
        first = script.readline()
    return first[2:].strip() if first.startswith("#!") else "/usr/bin/python3"


def _signal(pid, number):
    try:
        os.kill(pid, number)
    except ProcessLookupError:
        pass


def _end(process, grace=10):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def run_orca(log_path):
    """Orca as its launcher runs it, but with the debug log written line by
    line (the launcher's is written in blocks, so a test could not follow it)
    and without the launcher's refusal to start beside another user's Orca."""
    from orca import debug
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log_path, "w", encoding="utf-8", buffering=1)
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(None, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


def print_focused():
    """Prints the name of the focused control of the active window (the one
    whose state says focused, among the controls shown)."""
    import pyatspi

    def focused_in(accessible, depth=0):
        if accessible is None or depth > 40:
            return None
        states = accessible.getState()
        if states.contains(pyatspi.STATE_FOCUSED):
            return accessible
        for child in accessible:
            if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
                found = focused_in(child, depth + 1)
                if found is not None:
                    return found
        return None

    for application in pyatspi.Registry.getDesktop(0):
        for window in application or []:
            if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
                found = focused_in(window)
                if found is not None:
                    print(found.name)
                    return 0
    print("(nothing focused)")
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "orca":
        sys.exit(run_orca(sys.argv[2]))
    if len(sys.argv) == 2 and sys.argv[1] == "focused":
        sys.exit(print_focused())
    sys.exit(__doc__)
