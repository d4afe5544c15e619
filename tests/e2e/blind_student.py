#!/usr/bin/python3
"""A student who cannot see does the exercise: finds the 1s, 2s and 2p eigenvalues to four decimals.

The student reads only what a screen reader gets through the AT-SPI bus (the focused control's name,
and what the program tells once the student pauses) and presses only keys (xdotool, into the
program's window). No pixel is read, and no number the program does not tell: the energy and the
curve's crossings come from the announcements, as a screen reader would speak them.

The physics the student brings: near the eigenvalue of a state with k nodes, Ψ crosses the axis k
times below it and once more, in its tail, above it; Bohr's −13.6 eV / n² says where to start.

    blind_student.py
"""
import re
import subprocess
import time

import pyatspi
from gi.repository import GLib

import atspi_session
from atspi_session import fail, find_application, walk, watchdog

atspi_session.NAME = "blind_student"

# The eigenvalues as the program places them (eV below zero, to 10⁻⁷ eV): the deepest run that
# still crosses the axis k + 1 times lies just above each.
EXPECTED = {"1s": 13.6109843, "2s": 3.4036958, "2p": 3.4036961}

told = []


def heard(event):
    """A description change of the focused control: what a screen reader reads out. (Qt's bridge
    sends the object, not the text, with the event: the text is the description now.)"""
    source = event.source
    if source is not None and source.getState().contains(pyatspi.STATE_FOCUSED):
        text = source.description
        if not told or told[-1] != text:
            told.append(text)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "20", *names], check=True)


def let_the_bus_speak(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def focused(app):
    for _, node in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def tab_to(app, role, name):
    """Tab until the screen reader says the focus is on `name`; the control focused."""
    for _ in range(120):
        node = focused(app)
        if node is not None and node.getRoleName() == role and node.name == name:
            return node
        keys("Tab")
        let_the_bus_speak(0.05)
    fail(f"Tab never reached the {role} {name!r}")


def listen(*key_names):
    """Presses the keys, pauses, and returns what the program tells then."""
    told.clear()
    if key_names:
        keys(*key_names)
    end = time.monotonic() + 10
    while time.monotonic() < end and not told:
        let_the_bus_speak(0.1)
    if not told:
        fail(f"nothing was told after {key_names[:3]}…")
    let_the_bus_speak(0.3)  # a second announcement would be a stale one
    if len(told) != 1:
        fail(f"one pause, {len(told)} announcements: {told}")
    return told[0]


def crossings(announcement):
    words = {"nicht": 0, "einmal": 1, "zweimal": 2, "dreimal": 3, "viermal": 4}
    match = re.search(r"schneidet die Achse (\S+)\.", announcement)
    if not match:
        fail(f"no crossings in {announcement!r}")
    word = match.group(1)
    return words[word] if word in words else int(word.removesuffix("-mal"))


def energy(announcement):
    match = re.match(r"Energie (-\d+[,.]\d+) eV", announcement)
    if not match:
        fail(f"no energy in {announcement!r}")
    return float(match.group(1).replace(",", "."))


class Slider:
    """One of the energy sliders, moved by arrow keys from the position the screen reader says
    when the focus lands on it (a coarser slider puts the finer ones back to 0)."""

    def __init__(self, app, name):
        self.app, self.name = app, name

    def probe(self, position):
        """Moves to `position` and returns the announcement there."""
        node = tab_to(self.app, "scroll bar", self.name)
        steps = position - round(node.queryValue().currentValue)
        if steps == 0:
            return listen("Left", "Right") if position > 0 else listen("Right", "Left")
        return listen(*(["Right" if steps > 0 else "Left"] * abs(steps)))


def find_eigenvalue(app, sliders, nodes, bohr_depth):
    """Narrows the energy where Ψ starts to cross the axis nodes + 1 times: deeper than the
    eigenvalue it crosses `nodes` times. Returns the shallower and the deeper energy, 10⁻⁴ eV apart."""
    def deep(announcement):
        return crossings(announcement) <= nodes

    coarse, second, fourth = sliders
    # Tenths: from Bohr's guess, step until the two sides of the eigenvalue are found.
    position = round(bohr_depth * 10)
    said = coarse.probe(position)
    step = -1 if deep(said) else 1
    while True:
        said = coarse.probe(position + step)
        if deep(said) != (step < 0):
            break
        position += step
    shallow = min(position, position + step)  # the eigenvalue lies between shallow and shallow + 1
    coarse.probe(shallow)
    # Hundredths and thousandths, then the fourth decimal: the last position still shallower.
    for slider, candidates in ((second, range(0, 100)), (fourth, range(0, 100, 10))):
        low, high = 0, len(candidates) - 1
        while low < high:
            middle = (low + high + 1) // 2
            if deep(slider.probe(candidates[middle])):
                high = middle - 1
            else:
                low = middle
        said = slider.probe(candidates[low])
        if deep(said):
            fail(f"the search lost the eigenvalue: {said!r}")
    shallower = energy(said)
    deeper = round(shallower - 0.0001, 4)
    return shallower, deeper


def main():
    watchdog(420)
    app = find_application("velmorat", 20)
    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description")

    tab_to(app, "push button", "Zum Programm")
    keys("space")
    let_the_bus_speak(0.5)
    sliders = [Slider(app, "1. Kommastelle"), Slider(app, "2. und 3. Kommastelle"),
               Slider(app, "4. und 5. Kommastelle")]

    found = {}
    found["1s"] = find_eigenvalue(app, sliders, nodes=0, bohr_depth=13.6)
    found["2s"] = find_eigenvalue(app, sliders, nodes=1, bohr_depth=3.4)
    # l = 1: the l buttons are one group; the arrow key moves the choice on.
    tab_to(app, "radio button", "l = 0")
    keys("Down")
    said = listen()
    if ", l = 1." not in said:
        fail(f"the arrow key did not choose l = 1: {said!r}")
    found["2p"] = find_eigenvalue(app, sliders, nodes=0, bohr_depth=3.4)

    for state, (shallower, deeper) in found.items():
        print(f"blind_student: {state} lies between {deeper:.4f} and {shallower:.4f} eV")
        if not (deeper <= -EXPECTED[state] <= shallower):
            fail(f"{state}: the eigenvalue −{EXPECTED[state]} eV is not between {deeper} and {shallower}")


if __name__ == "__main__":
    main()
