#!/usr/bin/python3
"""Works the program running as a native Wayland client under Weston.

    wayland_run.py REFERENCE.png WORK_FOLDER headless SCALE
    wayland_run.py REFERENCE.png WORK_FOLDER keys

headless: Weston's headless backend has no input devices, so the program is worked through the
AT-SPI accessibility bus: "Zum Programm", one step of the first energy slider (to 141, as one Right
key press does), "Ende"; Weston's screenshooter takes the screen. At the output scale 2 every pixel of
the plot must be a 2×2 square of the same colour.

keys: Weston runs in a window of the X server of DISPLAY and passes that server's keyboard on to
its clients, so the program is worked by real keys (Space on "Zum Programm", Right on the first
slider, Shift+Tab to "Ende" and Space); the accessibility bus only tells when each key has acted.

Either way the wave-function plot on the screen must equal REFERENCE (the same plot taken from the
X11 run) pixel for pixel, and "Ende" ends the program.
"""
import glob
import os
import subprocess
import sys
import time

import pyatspi

import atspi_session
from atspi_session import fail, find, find_application, leave_info_page, press, set_slider, wait_for, watchdog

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


def weston_screenshot(folder):
    for old in glob.glob(os.path.join(folder, "wayland-screenshot-*.png")):
        os.remove(old)
    subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=10, capture_output=True)
    shots = glob.glob(os.path.join(folder, "wayland-screenshot-*.png"))
    if len(shots) != 1:
        fail("Weston's screenshooter wrote no picture")
    os.replace(shots[0], os.path.join(folder, "wayland-screen.png"))
    return os.path.join(folder, "wayland-screen.png")


def x_screenshot(folder):
    """The X server's screen, on which Weston's window lies (WAYLAND_DISPLAY is Weston's, DISPLAY the X server's)."""
    path = os.path.join(folder, "wayland-screen.png")
    subprocess.run(["import", "-window", "root", path], check=True, timeout=10)
    return path


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True, timeout=10)


def main():
    reference_file, folder, mode = sys.argv[1], sys.argv[2], sys.argv[3]
    watchdog(60)
    scale = int(sys.argv[4]) if mode == "headless" else 1
    if scale != 1:
        scaled = os.path.join(folder, "x11-wave-scaled.png")
        subprocess.run(["convert", reference_file, "-sample", f"{scale * 100}%", scaled], check=True)
        reference_file = scaled
    reference = rgb(reference_file)
    app = find_application("velmorat", 20)
    print(f"wayland_run {mode}: the program is up as a Wayland client and on the accessibility bus")
    wave = find(app, "chart", "Wellenfunktion Ψ(r)")
    slider = find(app, "scroll bar", "1. Kommastelle")
    if mode == "headless":
        leave_info_page(app)
        first = wave.description
        set_slider(app, "1. Kommastelle", 141)
    else:
        # The window opens with the focus on "Zum Programm"; leaving the info page passes it on to
        # the first slider.
        wait_for("the window did not take the keyboard focus",
                 lambda: find(app, "push button", "Zum Programm").getState().contains(pyatspi.STATE_FOCUSED))
        key("space")
        wait_for("Space on \"Zum Programm\" did not give the first slider the focus",
                 lambda: slider.getState().contains(pyatspi.STATE_FOCUSED))
        first = wave.description
        key("Right")
    wait_for("the wave-function plot did not change after one slider step", lambda: wave.description != first)
    if slider.queryValue().currentValue != 141:
        fail(f"the first slider stands at {slider.queryValue().currentValue}, not 141")

    take = weston_screenshot if mode == "headless" else x_screenshot
    place = None
    end = time.monotonic() + 15
    while place is None and time.monotonic() < end:
        place = find_picture(rgb(take(folder)), reference)
    if place is None:
        fail(f"the wave-function plot on the screen ({folder}/wayland-screen.png) differs from the X11 run's")
    print(f"wayland_run {mode}: at the output scale {scale} the wave-function plot on the screen, at {place}, "
          f"equals the X11 run's pixel for pixel")
    if mode == "headless":
        press(find(app, "push button", "Ende"))
    else:
        key("shift+Tab")
        wait_for("Shift+Tab did not bring the focus to \"Ende\"",
                 lambda: find(app, "push button", "Ende").getState().contains(pyatspi.STATE_FOCUSED))
        key("space")


if __name__ == "__main__":
    main()
