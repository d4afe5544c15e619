#!/usr/bin/env bash
# The real program started with a link on a private Xvfb: it opens the state the link names (here
# the 3d orbital's density at zoom 2 with both axes) by itself, and the orbital view on the screen
# equals, pixel for pixel, what the window opened with the same link draws offscreen
# (desktop_links, which the browser tests compare the browsers' canvases with).
#
#   tests/e2e/program_link.sh PROGRAM DESKTOP_LINKS
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 PROGRAM DESKTOP_LINKS" >&2; exit 2; }
program=$1
desktop_links=$2
[ -x "$program" ] || { echo "$0: $program is not an executable program" >&2; exit 2; }
[ -x "$desktop_links" ] || { echo "$0: $desktop_links is not an executable program" >&2; exit 2; }
source "$(dirname "$0")/../../scripts/lib/window-session.sh"
VD_NAME=program_link
VD_FAILURE_SHOT="$PWD/program_link-failure.png"

link='https://velmorat.example/#e=15-0-0-0&l=3&einheit=nm&ansicht=orbitale&orbital=dichte&zoom=2&achse2=ja'

trap vd_cleanup EXIT
vd_start
expected="$VD_DIR/expected-orbital.png"
# The program runs with the C locale here: numbers with a decimal point.
answer=$(printf '%s\n' "$link" | "$desktop_links" .)
[ -z "$(cut -f2 <<<"$answer")" ] || vd_fail "the link gave a notice offscreen: $(cut -f2 <<<"$answer")"
cut -f5 <<<"$answer" | base64 -d >"$expected"

vd_start_program "$program" "$link"
vd_poll 15 vd_window_shown || vd_fail "no window titled Velmorat appeared within 15 s. $(vd_program_errors)"
vd_wait_place PaintBox1 20
vd_poll 20 vd_same_area PaintBox1 "$expected" ||
  vd_fail "the orbital view on the screen is not the one the link names (20 s)"
echo "program_link: the program started with a link shows its orbital view, equal to the offscreen window's"
