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

import pyatspi

import atspi_session
from atspi_session import fail, find, find_application, leave_info_page, press, set_slider, wait_for, walk, watchdog

atspi_session.NAME = "screen_reader"

# Parts of controls, not controls: the toolkit's containers.
UNNAMED_ROLES = {"filler"}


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
    print("screen_reader: what a screen reader gets, role and name of every object:")
    print("\n".join(lines))
    if unnamed:
        fail("controls without a name: " + ", ".join(unnamed))
    for slider in ("1. Kommastelle", "2. und 3. Kommastelle", "4. und 5. Kommastelle", "6. und 7. Kommastelle"):
        find(app, "scroll bar", slider)
    # The radio buttons: l, the plots' and the axes' unit, the zooms, and the languages.
    for role, count in (("radio button", 17), ("check box", 4), ("chart", 4)):
        if roles.get(role, 0) != count:
            fail(f"{roles.get(role, 0)} objects report the role {role!r}, not {count}")


def main():
    listing = sys.argv[1]
    watchdog(90)
    app = find_application("velmorat", 20)
    check_tree(app, listing)
    print(f"screen_reader: every control has a name and its true role; the list is in {listing}")

    wave = find(app, "chart", "Wellenfunktion Ψ(r)")
    announced = []
    pyatspi.Registry.registerEventListener(
        lambda event: announced.append(event.source.name if event.source else ""),
        "object:property-change:accessible-description")

    leave_info_page(app)
    first = wave.description
    if not first.startswith("Energie "):
        fail(f"the wave-function surface describes {first!r}, not the energy of its curve")
    announced.clear()
    set_slider(app, "1. Kommastelle", 139)
    wait_for("the wave-function surface did not announce a new description after a slider step",
             lambda: "Wellenfunktion Ψ(r)" in announced)
    wait_for("the wave-function surface did not describe the new energy", lambda: wave.description != first)
    print(f"screen_reader: a slider step changed the wave-function surface from {first!r} to {wave.description!r}")
    press(find(app, "push button", "Ende"))


if __name__ == "__main__":
    main()
