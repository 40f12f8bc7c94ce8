#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Run a command on a virtual screen of its own.

    on_private_xvfb.py [--screen 1024x768x24] -- command args...

xvfb-run -a picks the first display number whose lock file is missing; two
tests starting at once both pick it, and one of them then talks to the other's
screen or to none. Xvfb's -displayfd lets the server choose a free number
itself and tell it back, so tests run side by side never meet. The server
runs with -noreset: a short-lived client (setxkbmap) leaving last would
otherwise reset it, and the keyboard layout it set would be lost.
"""
import argparse
import os
import subprocess
import sys


def start_xvfb(screen):
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    os.close(write)
    with os.fdopen(read) as answer:
        number = answer.readline().strip()
    if not number:
        server.wait()
        raise RuntimeError("Xvfb did not start: " + server.stderr.read().decode(errors="replace"))
    return server, ":" + number


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screen", default="1024x768x24")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no command to run")
    server, display = start_xvfb(options.screen)
    try:
        return subprocess.call(command, env=dict(os.environ, DISPLAY=display))
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
