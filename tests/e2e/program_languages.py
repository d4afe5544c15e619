"""The real program in a locale's language, read through the accessibility bus: the names and
descriptions of every object after leaving the info page, and the energy box. Writes them to a
file, one per line, so that the German and the English run can be compared line by line.

    program_languages.py LANGUAGE OUTPUT
"""
import sys

import pyatspi

import atspi_session
from atspi_session import fail, find, find_application, press, wait_for, walk, watchdog

atspi_session.NAME = "program_languages"

# What each language calls the first controls the run needs.
WORDS = {
    "de": {"start": "Zum Programm", "slider": "1. Kommastelle", "energy": "Energie des Elektrons",
           "end": "Ende", "shown": " -14,0000000 eV"},
    "en": {"start": "To the program", "slider": "1st decimal", "energy": "Electron energy",
           "end": "Quit", "shown": " -14.0000000 eV"},
}


def one_line(text):
    """A name or description on one line of the listing: its line breaks become " / "."""
    return text.replace("\t", " ").replace("\n", " / ")


def main():
    language, output = sys.argv[1], sys.argv[2]
    words = WORDS[language]
    watchdog(90)
    app = find_application("velmorat", 20)
    wait_for(f"no button \"{words['start']}\"", lambda: any(
        node.getRoleName() == "push button" and node.name == words["start"] for _, node in walk(app)))
    press(find(app, "push button", words["start"]))
    wait_for(f"\"{words['start']}\" did not uncover the energy sliders",
             lambda: find(app, "scroll bar", words["slider"]).getState().contains(pyatspi.STATE_SHOWING))
    energy = find(app, "text", words["energy"]).queryText()
    shown = energy.getText(0, energy.characterCount)
    if shown != words["shown"]:
        fail(f"the energy box shows {shown!r}, not {words['shown']!r}")
    with open(output, "w", encoding="utf-8") as listing:
        for depth, node in walk(app):
            listing.write(f"{depth}\t{node.getRoleName()}\t{one_line(node.name)}\t{one_line(node.description)}\n")
    print(f"program_languages: {language}: the energy box shows {shown!r}; the names are in {output}")
    press(find(app, "push button", words["end"]))


if __name__ == "__main__":
    main()
