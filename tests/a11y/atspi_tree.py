#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zerlinth developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads a running program through the accessibility bus, as a screen reader
does: prints its tree, a line per object (depth, role, name, description,
value, actions), or presses the object with the given name first.

    atspi_tree.py APP [--press NAME]
"""
import sys

import pyatspi


def find_app(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def walk(node, depth=0):
    yield depth, node
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def line(depth, node):
    try:
        value = node.queryValue().currentValue
    except NotImplementedError:
        value = ""
    try:
        action = node.queryAction()
        actions = ",".join(action.getName(i) for i in range(action.nActions))
    except NotImplementedError:
        actions = ""
    states = node.getState()
    focusable = "focusable" if states.contains(pyatspi.STATE_FOCUSABLE) else ""
    return "\t".join([str(depth), node.getRoleName(), node.name, node.description,
                      str(value), actions, focusable])


def main():
    app = find_app(sys.argv[1])
    if app is None:
        print("no application " + sys.argv[1], file=sys.stderr)
        return 1
    if len(sys.argv) == 4 and sys.argv[2] == "--press":
        for _, node in walk(app):
            if node.name == sys.argv[3]:
                node.queryAction().doAction(0)
                return 0
        print("nothing named " + sys.argv[3], file=sys.stderr)
        return 1
    for depth, node in walk(app):
        print(line(depth, node))
    return 0


if __name__ == "__main__":
    sys.exit(main())
