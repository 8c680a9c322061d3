"""Waits until a label of the program's window shows a text that matches.

Usage: label_text.py PID REGEX SECONDS. Prints the text and exits 0, or
exits 1 when no label of the program with process id PID matches within
SECONDS. Reads the labels over AT-SPI, as a screen reader does.
"""
import re
import sys
import time

import pyatspi


def labels(accessible):
    """The names of every label under `accessible`, not looking into tables."""
    try:
        role = accessible.getRole()
        if role == pyatspi.ROLE_LABEL:
            yield accessible.name or ""
        if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST):
            return
        for index in range(accessible.childCount):
            child = accessible.getChildAtIndex(index)
            if child is not None:
                yield from labels(child)
    except Exception:  # the tree changes while it is read
        return


def program(pid):
    """The program's accessible application, or None while it has none."""
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.get_process_id() == pid:
                return application
    except Exception:  # the registry or the program is not up yet
        pass
    return None


def main():
    pid, pattern, seconds = int(sys.argv[1]), re.compile(sys.argv[2]), float(sys.argv[3])
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        application = program(pid)
        if application is not None:
            for name in labels(application):
                if pattern.search(name):
                    print(name)
                    return 0
        time.sleep(0.1)
    return 1


sys.exit(main())
