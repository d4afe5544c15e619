#!/usr/bin/python3
"""Where the controls of the running Velmorat window lie on the screen, as the program's own
accessibility tree (AT-SPI) gives them. Read by scripts/lib/window-session.sh.

    window_controls.py PROCESS_ID SECONDS

Waits up to SECONDS for the program with PROCESS_ID on the accessibility bus, then prints a line
for each control the scripts name, by the program's own names for them (app/form1_layout.cpp):

    NAME X Y WIDTH HEIGHT CLICK_X CLICK_Y   its rectangle on the screen and where a click goes
    NAME -                                  not on the screen now: the toolkit gives a hidden
                                            control no place

and one for Client, the window's layout with its margin. Ends with status 1 and a message when a
control of the list is not in the tree exactly once, so that the list cannot silently fall out of
step with the program.
"""
import faulthandler
import sys
import time

# The controls the scripts click or look at, and how the tree knows each: its role, the accessible
# name of the panel it lies in, and its own accessible name (app/form1_accessibility.cpp). The
# toolkit's bridge passes on neither the program's names nor another id or attribute. None: the
# panel's only object of that role; so for the drawing surfaces, whose names follow what they show.
CONTROLS = {
    "Button7": ("push button", "Info", "Zum Programm"),
    "Button1": ("push button", "Ansichten", "Energie und Drehimpuls"),
    "Button12": ("push button", "Ansichten", "Wahrscheinlichkeits\u00addichte"),
    "Button5": ("push button", "Ansichten", "Radiale Aufenthalts\u00adwahrscheinlichkeit"),
    "Button3": ("push button", "Ansichten", "Orbitale zeigen"),
    "Button6": ("push button", "Ansichten", "Info"),
    "Button2": ("push button", "Ansichten", "Ende"),
    "Button16": ("push button", "Verteilung", "clipboard – Bild in die Zwischenablage"),
    **{f"RadioButton{7 + l}": ("radio button", "Bahndrehimpuls l", f"l = {l}") for l in range(5)},
    "SpeedButton1": ("push button", "Wahrscheinlichkeitsdichte", "Wahrscheinlichkeitsdichte (Ψ(r))²"),
    "SpeedButton2": ("push button", "Radiale Aufenthaltswahrscheinlichkeit",
                     "Radiale Aufenthaltswahrscheinlichkeit P = 4·π·r²·(Ψ(r))²"),
    "CheckBox1": ("check box", "Darstellung der Orbitale", "Achse 1"),
    "CheckBox2": ("check box", "Darstellung der Orbitale", "Achse 2"),
    "CheckBox3": ("check box", "Darstellung der Orbitale", "Infotext"),
    **{f"RadioButton{i}": ("radio button", "Darstellung der Orbitale", f"Zoomstufe {i}") for i in range(1, 7)},
    "Button9": ("push button", "Orbitale", "Orbitale schließen"),
    "Button19": ("push button", "Energie und Bahndrehimpuls", "Termschema"),
    "Button20": ("push button", "Termschema", "Als Text"),
    "Button24": ("push button", "Termschema", "Als Bild"),
    "Button23": ("push button", "Termschema", "Termschema schließen"),
    "Edit1": ("text", "Energie des Elektrons", "Energie des Elektrons"),
    "Edit2": ("text", "Bahndrehimpuls l", "Bahndrehimpuls"),
    "PaintBox2": ("chart", "Wellenfunktion", None),
    "PaintBox3": ("chart", "Verteilung", None),
    "PaintBox1": ("chart", "Orbitale", None),
    "PaintBox4": ("chart", "Termschema", None),
}

# The round and square boxes of radio buttons and check boxes as the toolkit's "Windows" style
# draws them (platform/ui/qt/application.cpp chooses it): Qt's pixel metrics
# PM_ExclusiveIndicatorWidth/Height and PM_IndicatorWidth/Height, the sizes of the pictures
# tools/indicators takes of them for web/indicators/. The style puts the box at the control's left
# edge, centred vertically. A click goes to the middle of the box, where a student clicks; the
# middle of the control can lie beside a short caption, where the toolkit takes no click.
INDICATOR_SIZE = {"radio button": 12, "check box": 13}

WINDOW_TITLE = "Velmorat"


def fail(message):
    print(f"window_controls: {message}", file=sys.stderr)
    sys.exit(1)


def find_application(pyatspi, process_id, seconds):
    end = time.monotonic() + seconds
    while True:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == process_id:
                    return app
            except Exception:  # a program that has just left the bus
                pass
        if time.monotonic() >= end:
            fail(f"no program with the process id {process_id} on the accessibility bus within {seconds} s")
        time.sleep(0.05)


class Node:
    """What the scripts need of one object of the tree."""

    def __init__(self, pyatspi, accessible, panel, outermost):
        self.role = accessible.getRoleName()
        self.name = accessible.name
        self.panel = panel  # the name of the nearest panel around it, or None
        self.outermost = outermost  # a panel with no panel around it
        extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.rect = (extents.x, extents.y, extents.width, extents.height)
        self.shown = accessible.getState().contains(pyatspi.STATE_SHOWING) and extents.width > 0 and extents.height > 0


def read_window(pyatspi, app):
    """The window's frame and every object in it."""
    frames = [child for child in app if child is not None and child.getRoleName() == "frame" and child.name == WINDOW_TITLE]
    if len(frames) != 1:
        fail(f"the program shows {len(frames)} windows titled {WINDOW_TITLE!r}, not one")
    nodes = []

    def walk(accessible, panel):
        for child in accessible:
            if child is None:
                continue
            node = Node(pyatspi, child, panel, panel is None and child.getRoleName() == "panel")
            nodes.append(node)
            walk(child, node.name if node.role == "panel" else panel)

    walk(frames[0], None)
    return Node(pyatspi, frames[0], None, False), nodes


def find(nodes, name, role, panel, accessible_name):
    found = [node for node in nodes if node.role == role and node.panel == panel
             and (accessible_name is None or node.name == accessible_name)]
    if len(found) != 1:
        what = f"{role} {accessible_name!r}" if accessible_name is not None else f"single {role}"
        fail(f"the accessibility tree holds {len(found)} objects that match {name}, the {what} in the panel {panel!r}, "
             "not one: the list in scripts/lib/window_controls.py must follow app/form1_accessibility.cpp")
    return found[0]


def click_point(node):
    x, y, width, height = node.rect
    size = INDICATOR_SIZE.get(node.role)
    if size is None:
        return x + width // 2, y + height // 2
    return x + size // 2, y + (height - size) // 2 + size // 2


def client_area(frame, nodes):
    """The window's layout with its margin: from the window's corner around its outermost panels,
    as far again to the right and below them as they lie from the corner."""
    panels = [node.rect for node in nodes if node.outermost and node.shown]
    if not frame.shown or not panels:
        return None
    fx, fy = frame.rect[:2]
    left = min(x for x, _, _, _ in panels)
    top = min(y for _, y, _, _ in panels)
    right = max(x + w for x, _, w, _ in panels)
    bottom = max(y + h for _, y, _, h in panels)
    return fx, fy, right + (left - fx) - fx, bottom + (top - fy) - fy


def line(name, rect, point):
    if rect is None:
        return f"{name} -"
    return f"{name} {rect[0]} {rect[1]} {rect[2]} {rect[3]} {point[0]} {point[1]}"


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or not sys.argv[2].isdigit():
        print("usage: window_controls.py PROCESS_ID SECONDS", file=sys.stderr)
        sys.exit(2)
    process_id, seconds = int(sys.argv[1]), int(sys.argv[2])
    # Ends the read with the stack of every thread where a call to the bus blocks.
    faulthandler.dump_traceback_later(seconds + 30, exit=True)
    try:
        import pyatspi
    except ImportError:
        fail("python3-pyatspi is missing (scripts/setup installs it)")
    app = find_application(pyatspi, process_id, seconds)
    try:
        frame, nodes = read_window(pyatspi, app)
    except Exception as error:  # the bus's errors come as several kinds
        fail(f"reading the program's accessibility tree failed: {error}")
    lines = []
    for name, (role, panel, accessible_name) in CONTROLS.items():
        node = find(nodes, name, role, panel, accessible_name)
        lines.append(line(name, node.rect if node.shown else None, click_point(node)))
    client = client_area(frame, nodes)
    lines.append(line("Client", client, client and (client[0] + client[2] // 2, client[1] + client[3] // 2)))
    print("\n".join(lines))


if __name__ == "__main__":
    main()
