# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Firefox driven through its own remote protocol, Marionette, with nothing
but the standard library: Debian has no geckodriver. Each message is its
length in decimal, a colon and a JSON array: [0, id, command, parameters]
going in, [1, id, error, result] coming back.

    with Firefox(size=(1024, 768)) as firefox:
        firefox.navigate("file:///.../bremora.html")
        firefox.js("return document.title")"""

import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

# What a fresh profile needs to start quietly and listen on `port`.
PREFERENCES = """
user_pref("marionette.port", %d);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.startup.page", 0);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.disabledForTesting", true);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("remote.prefs.recommended", true);
"""

# Elements are named in WebDriver's JSON by this key.
ELEMENT = "element-6066-11e4-a52e-4f735466cecf"


class MarionetteError(Exception):
    pass


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Firefox:
    """One headless Firefox with a profile of its own, removed on close."""

    def __init__(self, size=(1024, 768), start_timeout=180):
        binary = shutil.which("firefox-esr") or shutil.which("firefox")
        assert binary, "no Firefox (apt-get install firefox-esr)"
        self.profile = tempfile.mkdtemp(prefix="bremora-firefox-")
        port = free_port()
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as f:
            f.write(PREFERENCES % port)
        env = dict(os.environ, HOME=self.profile, MOZ_HEADLESS="1")
        self.process = subprocess.Popen(
            [binary, "--marionette", "--headless", "--no-remote", "--profile", self.profile],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.next_id = 0
        self.sock = None
        try:
            self._connect(port, start_timeout)
            self.command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {"acceptInsecureCerts": True}}})
            self.set_viewport(*size)
        except BaseException:
            self.close()
            raise

    def _connect(self, port, timeout):
        # Firefox is slow to start on a busy machine: try until it listens.
        deadline = time.monotonic() + timeout
        while True:
            if self.process.poll() is not None:
                raise MarionetteError("Firefox exited with %d before it listened" % self.process.returncode)
            try:
                self.sock = socket.create_connection(("127.0.0.1", port), timeout=5)
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise MarionetteError("Firefox did not listen on %d in %d s" % (port, timeout)) from None
                time.sleep(0.25)
        self.sock.settimeout(timeout)
        hello = self._receive()
        if hello.get("marionetteProtocol") != 3:
            raise MarionetteError("unknown Marionette greeting: %s" % hello)

    def _receive(self):
        length = b""
        while not length.endswith(b":"):
            byte = self.sock.recv(1)
            if not byte:
                raise MarionetteError("Firefox closed the connection")
            length += byte
        size = int(length[:-1])
        data = b""
        while len(data) < size:
            chunk = self.sock.recv(size - len(data))
            if not chunk:
                raise MarionetteError("Firefox closed the connection")
            data += chunk
        return json.loads(data)

    def command(self, name, parameters=None):
        self.next_id += 1
        body = json.dumps([0, self.next_id, name, parameters or {}]).encode()
        self.sock.sendall(b"%d:" % len(body) + body)
        while True:
            kind, answer_id, error, result = self._receive()
            if kind == 1 and answer_id == self.next_id:
                break
        if error:
            raise MarionetteError("%s: %s: %s" % (name, error.get("error"), error.get("message")))
        # Commands that return one value wrap it as {"value": ...}.
        if isinstance(result, dict) and set(result) == {"value"}:
            return result["value"]
        return result

    def set_viewport(self, width, height):
        """The window made as large as the page's viewport must be, past
        the browser's own bars."""
        rect = self.command("WebDriver:SetWindowRect", {"width": width, "height": height})
        inner = self.js("return [window.innerWidth, window.innerHeight]")
        self.command("WebDriver:SetWindowRect", {"width": 2 * rect["width"] - inner[0],
                                                 "height": 2 * rect["height"] - inner[1]})

    def navigate(self, url):
        self.command("WebDriver:Navigate", {"url": url})

    def js(self, script, *args):
        return self.command("WebDriver:ExecuteScript", {"script": script, "args": list(args)})

    def find(self, css):
        return self.command("WebDriver:FindElement", {"using": "css selector", "value": css})

    def click(self, css):
        """A real click, as the pupil's: it counts as the user's gesture."""
        element = self.find(css)
        self.command("WebDriver:ElementClick", {"id": element[ELEMENT]})

    def switch_to_frame(self, css):
        """Scripts and clicks from now on in the frame's page."""
        self.command("WebDriver:SwitchToFrame", {"element": self.find(css)[ELEMENT], "focus": True})

    def keys(self, key):
        """One key pressed and released, as the keyboard sends it (WebDriver's
        code points for special keys: \ue00c is Esc)."""
        self.command("WebDriver:PerformActions", {"actions": [{
            "type": "key", "id": "keyboard",
            "actions": [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]}]})
        self.command("WebDriver:ReleaseActions")

    def chord(self, modifier, key):
        """A key pressed with a modifier held (\ue009 Ctrl, \ue00a Alt)."""
        self.command("WebDriver:PerformActions", {"actions": [{
            "type": "key", "id": "keyboard",
            "actions": [{"type": "keyDown", "value": modifier}, {"type": "keyDown", "value": key},
                        {"type": "keyUp", "value": key}, {"type": "keyUp", "value": modifier}]}]})
        self.command("WebDriver:ReleaseActions")

    def screenshot(self, path):
        data = self.command("WebDriver:TakeScreenshot", {"full": False})
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        if self.sock:
            try:
                self.command("Marionette:Quit", {"flags": ["eForceQuit"]})
            except (OSError, MarionetteError, ValueError):
                pass
            self.sock.close()
            self.sock = None
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
