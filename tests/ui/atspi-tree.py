#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints what the desktop's accessibility bus (AT-SPI, which Orca reads) holds of a window that
# accessibletree keeps open: accessibletree-atspi.py <accessibletree> about|status.
# Runs on an X screen with a session bus whose accessibility bus is switched on.
import subprocess
import sys
import time

import pyatspi

SHOWN_STATES = [(pyatspi.STATE_FOCUSABLE, "focusable"), (pyatspi.STATE_FOCUSED, "focused"),
                (pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_SENSITIVE, None)]


def quoted(text):
    text = text if len(text) <= 160 else text[:160] + "…"
    return '"' + text.replace("\n", "\\n") + '"'


def describe(node):
    line = f"{node.getRoleName()} {quoted(node.name or '')}"
    if node.description:
        line += f" description={quoted(node.description)}"
    try:
        text = node.queryText()
        line += f" text={quoted(text.getText(0, text.characterCount))}"
    except NotImplementedError:
        pass
    states = node.getState()
    words = [word for state, word in SHOWN_STATES if word and states.contains(state)]
    if not states.contains(pyatspi.STATE_SENSITIVE):
        words.append("disabled")
    if words:
        line += " (" + ", ".join(words) + ")"
    return line


def show(node, depth):
    if node is None or not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    print("  " * depth + describe(node))
    for child in node:
        show(child, depth + 1)


def main():
    tool, window = sys.argv[1], sys.argv[2]
    program = subprocess.Popen([tool, window, "--stay"], stdout=subprocess.DEVNULL)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        # The program registers on the bus a moment after its start.
        for _ in range(100):
            found = [app for app in desktop if app is not None and app.name == "accessibletree"]
            if found and found[0].childCount > 0:
                break
            time.sleep(0.1)
        else:
            sys.exit("accessibletree did not appear on the accessibility bus")
        for top in found[0]:
            show(top, 0)
    finally:
        program.terminate()
        program.wait()


main()
