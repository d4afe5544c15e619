"""The running program seen through the AT-SPI accessibility bus: finding it, its objects, pressing
buttons and waiting for a condition while the bus delivers its events. Shared by the end-to-end
checks that work the program the way assistive technology does."""
import faulthandler
import sys
import time

import pyatspi
from gi.repository import GLib

# How the checks introduce their messages.
NAME = "atspi"


def watchdog(seconds):
    """Ends the check with the stack of every thread when it has not ended after `seconds`, also
    where a call to the bus blocks."""
    faulthandler.dump_traceback_later(seconds, exit=True)


def fail(message):
    print(f"{NAME}: {message}", file=sys.stderr)
    sys.exit(1)


def find_application(name, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    fail(f"no application named {name!r} on the accessibility bus within {seconds} s")


def walk(node, depth=0):
    yield depth, node
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def find(app, role, name):
    for _, node in walk(app):
        if node.getRoleName() == role and node.name == name:
            return node
    fail(f"no {role} named {name!r}")


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    fail(f"{node.name!r} offers no Press action")


def wait_for(what, condition, seconds=10):
    """Lets the bus deliver its events (which also refresh what is known of the objects) until
    `condition` holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if condition():
            return
        time.sleep(0.05)
    fail(f"{what} within {seconds} s")


def leave_info_page(app):
    """Presses "Zum Programm" and waits until the energy sliders show."""
    press(find(app, "push button", "Zum Programm"))
    wait_for("\"Zum Programm\" did not uncover the energy sliders",
             lambda: find(app, "scroll bar", "1. Kommastelle").getState().contains(pyatspi.STATE_SHOWING))


def set_slider(app, name, position):
    find(app, "scroll bar", name).queryValue().currentValue = float(position)
