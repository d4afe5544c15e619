#!/usr/bin/env python3
"""A filter for gettext's msgfilter that turns a German text into the pseudo-language: every
letter accented, the text bracketed and padded to 40 % more length, so that a text shown without
its brackets and accents did not come through the catalog, and a text that no longer fits shows
what a longer language would need. The marks %1, %2, … and the line breaks stay as they are.

    msgen po/velmorat.pot | msgfilter --keep-header -o xa.po python3 pseudo_translate.py
"""
import re
import sys

ACCENTED = str.maketrans("aeiouyAEIOUYcnsz", "áéïöüýÅÉÎÖÜÝçñšž")


def pseudo(line):
    if not line.strip():
        return line
    parts = re.split(r"(%[0-9%])", line)
    accented = "".join(part if re.fullmatch(r"%[0-9%]", part) else part.translate(ACCENTED) for part in parts)
    padding = "·" * max(1, round(len(line) * 0.4) - 2)
    return "⟦" + accented + padding + "⟧"


text = sys.stdin.read()
sys.stdout.write("\n".join(pseudo(line) for line in text.split("\n")))
