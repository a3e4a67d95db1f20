#!/usr/bin/python3
"""Types commands at an interactive Wine command prompt, as an author at a console window
does, and prints the console's screen at the end. Each command is typed when the prompt
shows; the next one waits until the prompt shows again below it.

  type-at-prompt.py [--interrupt-on TEXT] FOLDER COMMAND...

FOLDER is the prompt's current folder. --interrupt-on presses Ctrl+C once TEXT shows
below a command. Exits with 2 when a prompt does not come back in time, with 3 when the
console closes before it does (Wine's cmd ends on Ctrl+C).
"""
import argparse
import fcntl
import os
import pty
import re
import select
import struct
import sys
import termios
import time

import pyte

COLUMNS, ROWS = 500, 400  # wide enough that no line wraps, tall enough that none scrolls away
PROMPT = re.compile(r"^[A-Z]:\\.*>$")
TIMEOUT_SECONDS = 180


class Console:
    def __init__(self, folder):
        self.screen = pyte.Screen(COLUMNS, ROWS)
        self.stream = pyte.ByteStream(self.screen)
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
            os.chdir(folder)
            os.execvp("wine", ["wine", "cmd"])

    def read(self, seconds):
        """Shows what the console wrote within the time; False once it has closed."""
        ready, _, _ = select.select([self.fd], [], [], seconds)
        if not ready:
            return True
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            return False
        self.stream.feed(data)
        return bool(data)

    def lines_below(self, row):
        return "\n".join(line.rstrip() for line in self.screen.display[row + 1:])

    def at_prompt_below(self, row):
        cursor = self.screen.cursor
        return cursor.y > row and PROMPT.match(self.screen.display[cursor.y].rstrip())

    def wait_for_prompt_below(self, row, interrupt_on=None):
        """"prompt", "closed" or "timeout"."""
        deadline = time.time() + TIMEOUT_SECONDS
        while time.time() < deadline:
            if not self.read(0.1):
                return "closed"
            if interrupt_on and interrupt_on in self.lines_below(row):
                os.write(self.fd, b"\x03")
                interrupt_on = None
            if self.at_prompt_below(row):
                self.read(0.3)  # whatever follows the prompt at once belongs on the screen
                return "prompt"
        return "timeout"

    def type(self, text):
        os.write(self.fd, text.encode() + b"\r")

    def close(self):
        deadline = time.time() + 30
        while time.time() < deadline and self.read(0.1):
            pass
        try:
            os.kill(self.pid, 9)
        except ProcessLookupError:
            pass
        os.waitpid(self.pid, 0)

    def text(self):
        lines = [line.rstrip() for line in self.screen.display]
        while lines and not lines[-1]:
            lines.pop()
        return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--interrupt-on")
    parser.add_argument("folder")
    parser.add_argument("commands", nargs="+")
    options = parser.parse_args()

    console = Console(options.folder)
    outcome = console.wait_for_prompt_below(-1)
    for command in options.commands:
        if outcome != "prompt":
            break
        row = console.screen.cursor.y
        console.type(command)
        outcome = console.wait_for_prompt_below(row, options.interrupt_on)
    if outcome == "prompt":
        console.type("exit")
    console.close()
    print(console.text())
    if outcome != "prompt":
        print(f"type-at-prompt.py: the console {'closed' if outcome == 'closed' else 'timed out'}"
              " before the prompt came back", file=sys.stderr)
        sys.exit(3 if outcome == "closed" else 2)


if __name__ == "__main__":
    main()
