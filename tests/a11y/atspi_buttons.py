#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zerlinth developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads a running program's push buttons through the accessibility bus, as
a screen reader does: a line per button, its name and the left edge of its
place on the screen.

    atspi_buttons.py APP
"""
import sys

import pyatspi


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def main():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == sys.argv[1]:
            for node in walk(app):
                if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                    x = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x
                    print("%s\t%d" % (node.name, x))
            return 0
    print("no application " + sys.argv[1], file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
