#!/usr/bin/env python3
"""Prints what a screen reader reads of one application over the accessibility bus (AT-SPI):
one JSON object per line for every accessible object of its windows, with the window's title,
the object's role and name, and whether it is showing, checkable and checked. The rows and
cells of tables and lists and the items of menus are not walked."""
import json
import sys
import time

import pyatspi

LEAVES = {"table", "tree table", "list", "tree", "menu bar", "menu", "page tab list"}


def walk(obj, window):
    role = obj.getRoleName()
    states = obj.getState()
    print(json.dumps({
        "window": window,
        "role": role,
        "name": obj.name,
        "showing": states.contains(pyatspi.STATE_SHOWING),
        "checkable": states.contains(pyatspi.STATE_CHECKABLE),
        "checked": states.contains(pyatspi.STATE_CHECKED),
    }, ensure_ascii=False))
    if role in LEAVES:
        return
    for child in obj:
        if child is not None:
            walk(child, window)


def find(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def main():
    name = sys.argv[1]
    # The first reader starts the accessibility bus; the application joins it a moment later.
    for _ in range(60):
        app = find(name)
        if app is not None and app.childCount > 0:
            for window in app:
                if window is not None:
                    walk(window, window.name)
            return 0
        time.sleep(0.5)
    print("no application named %r on the accessibility bus" % name, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
