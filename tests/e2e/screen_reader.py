#!/usr/bin/python3
"""What a screen reader gets from the running program through the AT-SPI bus.

Lists the role and name of every object of the program's window, fails when a control has no
name or the radio buttons, check boxes and drawing surfaces do not report their true roles; then,
as a screen reader user would, presses "Zum Programm" and moves the first energy slider through
the accessibility interface, checks that the wave-function surface announces its new content, and
presses "Ende".

    screen_reader.py LIST_FILE
"""
import sys
import time

import pyatspi
from gi.repository import GLib

# Parts of controls, not controls: the toolkit's containers.
UNNAMED_ROLES = {"filler"}


def fail(message):
    print(f"screen_reader: {message}", file=sys.stderr)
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


def check_tree(app, listing):
    lines = []
    unnamed = []
    roles = {}
    for depth, node in walk(app):
        role, name = node.getRoleName(), node.name
        lines.append("  " * depth + f"{role}: {name}")
        roles[role] = roles.get(role, 0) + 1
        if role not in UNNAMED_ROLES and role != "application" and not name.strip():
            unnamed.append(f"{role} in {node.parent.name!r}")
    with open(listing, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    if unnamed:
        fail("controls without a name: " + ", ".join(unnamed))
    for slider in ("1. Kommastelle", "2. und 3. Kommastelle", "4. und 5. Kommastelle", "6. und 7. Kommastelle"):
        find(app, "scroll bar", slider)
    for role, count in (("radio button", 15), ("check box", 3), ("chart", 3)):
        if roles.get(role, 0) != count:
            fail(f"{roles.get(role, 0)} objects report the role {role!r}, not {count}")


def main():
    listing = sys.argv[1]
    app = find_application("velmorat", 20)
    check_tree(app, listing)
    print(f"screen_reader: every control has a name and its true role; the list is in {listing}")

    wave = find(app, "chart", "Wellenfunktion Ψ(r)")
    announced = []
    pyatspi.Registry.registerEventListener(
        lambda event: announced.append(event.source.name if event.source else ""),
        "object:property-change:accessible-description")

    press(find(app, "push button", "Zum Programm"))
    wait_for("\"Zum Programm\" did not uncover the energy sliders",
             lambda: find(app, "scroll bar", "1. Kommastelle").getState().contains(pyatspi.STATE_SHOWING))
    first = wave.description
    if not first.startswith("Energie "):
        fail(f"the wave-function surface describes {first!r}, not the energy of its curve")
    announced.clear()
    find(app, "scroll bar", "1. Kommastelle").queryValue().currentValue = 139.0
    wait_for("the wave-function surface did not announce a new description after a slider step",
             lambda: "Wellenfunktion Ψ(r)" in announced)
    wait_for("the wave-function surface did not describe the new energy", lambda: wave.description != first)
    print(f"screen_reader: a slider step changed the wave-function surface from {first!r} to {wave.description!r}")
    press(find(app, "push button", "Ende"))


if __name__ == "__main__":
    main()
