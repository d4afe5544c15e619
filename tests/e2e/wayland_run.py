#!/usr/bin/python3
"""Works the program running as a native Wayland client under Weston's headless backend.

Weston's headless backend has no input devices, so the program is worked through the AT-SPI
accessibility bus: "Zum Programm", one step of the first energy slider (to 141, as one Right key
press), then Weston's screenshooter takes the screen until the wave-function plot on it equals
REFERENCE (the same plot taken from the X11 run) pixel for pixel; then "Ende".

    wayland_run.py REFERENCE.png WORK_FOLDER [SCALE]

At an output scale of 2 every pixel of the plot must be a 2×2 square of the same colour.
"""
import glob
import os
import subprocess
import sys
import time

import atspi_session
from atspi_session import fail, find, find_application, leave_info_page, press, set_slider, wait_for

atspi_session.NAME = "wayland_run"


def rgb(png):
    """Width, height and the RGB bytes of a picture file."""
    data = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    size = subprocess.run(["identify", "-format", "%w %h", png], check=True, capture_output=True, text=True)
    width, height = map(int, size.stdout.split())
    return width, height, data


def find_picture(screen, picture):
    """Where `picture` lies on `screen` with every pixel equal, or None."""
    sw, sh, s = screen
    pw, ph, p = picture
    first = p[: pw * 3]
    for y in range(sh - ph + 1):
        row = s[y * sw * 3 : (y + 1) * sw * 3]
        x = row.find(first)
        while x >= 0:
            if x % 3 == 0 and all(
                s[((y + r) * sw + x // 3) * 3 : ((y + r) * sw + x // 3 + pw) * 3] == p[r * pw * 3 : (r + 1) * pw * 3]
                for r in range(ph)
            ):
                return x // 3, y
            x = row.find(first, x + 1)
    return None


def screenshot(folder):
    for old in glob.glob(os.path.join(folder, "wayland-screenshot-*.png")):
        os.remove(old)
    subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=10, capture_output=True)
    shots = glob.glob(os.path.join(folder, "wayland-screenshot-*.png"))
    if len(shots) != 1:
        fail("Weston's screenshooter wrote no picture")
    os.replace(shots[0], os.path.join(folder, "wayland-screen.png"))
    return os.path.join(folder, "wayland-screen.png")


def main():
    reference_file, folder = sys.argv[1], sys.argv[2]
    scale = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    if scale != 1:
        scaled = os.path.join(folder, "x11-wave-scaled.png")
        subprocess.run(["convert", reference_file, "-sample", f"{scale * 100}%", scaled], check=True)
        reference_file = scaled
    reference = rgb(reference_file)
    app = find_application("velmorat", 20)
    print("wayland_run: the program is up as a Wayland client and on the accessibility bus")
    leave_info_page(app)
    wave = find(app, "chart", "Wellenfunktion Ψ(r)")
    first = wave.description
    set_slider(app, "1. Kommastelle", 141)
    wait_for("the wave-function plot did not change after one slider step", lambda: wave.description != first)
    place = None
    end = time.monotonic() + 15
    while place is None and time.monotonic() < end:
        place = find_picture(rgb(screenshot(folder)), reference)
    if place is None:
        fail(f"the wave-function plot on Weston's screen ({folder}/wayland-screen.png) differs from the X11 run's")
    print(f"wayland_run: at the output scale {scale} the wave-function plot on Weston's screen, at {place}, "
          f"equals the X11 run's pixel for pixel")
    press(find(app, "push button", "Ende"))


if __name__ == "__main__":
    main()
