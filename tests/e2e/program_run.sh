#!/usr/bin/env bash
# The real program on a private Xvfb, driven with real mouse clicks and keys as a student would:
# the info page, "Zum Programm", one step of the first energy slider by keyboard (the energy box
# changes on the screen, and the step back restores it pixel for pixel), the l buttons clicked on
# their round boxes (the l box follows, and l = 0 restores it pixel for pixel), the radial probability
# distribution, its "clipboard" button (the system clipboard, read by another X client, holds an
# 840×310 PNG equal to the plot on the screen), and "Ende" (exit status 0 within a second, or
# within EXIT_LIMIT seconds for a build that does more work at its end).
#
#   tests/e2e/program_run.sh PROGRAM [EXIT_LIMIT]
set -euo pipefail
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 PROGRAM [EXIT_LIMIT]" >&2; exit 2; }
program=$1
exit_limit=${2:-1}
[[ $exit_limit =~ ^[1-9][0-9]*$ ]] || { echo "$0: EXIT_LIMIT is a whole number of seconds, not '$exit_limit'" >&2; exit 2; }
[ -x "$program" ] || { echo "$0: $program is not an executable program" >&2; exit 2; }
source "$(dirname "$0")/../../scripts/lib/window-session.sh"
VD_NAME=program_run
VD_FAILURE_SHOT="$PWD/program_run-failure.png"
vd_require xclip

trap vd_cleanup EXIT
vd_start
vd_start_program "$program"
vd_wait_window
echo "program_run: window on $DISPLAY, info page shown"

vd_leave_info_page
echo "program_run: \"Zum Programm\" left the info page"

# The keyboard focus is on the first energy slider: one step changes the energy shown.
energy="$VD_DIR/energy.png"
vd_grab "$energy" Edit1
vd_key Right
vd_wait_change Edit1 "$energy" 5 || vd_fail "the energy box did not change within 5 s after the Right key"
vd_key Left
vd_poll 5 vd_same_area Edit1 "$energy" ||
  vd_fail "after Right and Left the energy box does not show the first energy again"
echo "program_run: the slider steps by keyboard and the energy box follows"

# The l buttons by mouse, each clicked on its round box: l = 2 shows in the l box, and l = 0 brings
# back what it showed.
l_box="$VD_DIR/l.png"
vd_grab "$l_box" Edit2
vd_click_control RadioButton9
vd_wait_change Edit2 "$l_box" 5 || vd_fail "the l box did not change within 5 s after a click on \"l = 2\""
vd_click_control RadioButton7
vd_poll 5 vd_same_area Edit2 "$l_box" || vd_fail "after a click on \"l = 0\" the l box does not show 0 again"
echo "program_run: clicks on the round boxes of \"l = 2\" and \"l = 0\" set l"

# The distribution plot is hidden until then and so has no place yet: the whole screen before it.
vd_grab "$VD_DIR/before-plot.png"
vd_click_control Button5
vd_wait_change PaintBox3 "$VD_DIR/before-plot.png" 10 ||
  vd_fail "\"Radiale Aufenthalts- wahrscheinlichkeit\" drew nothing in the distribution area within 10 s"
plot="$VD_DIR/plot.png"
vd_grab "$plot" PaintBox3

vd_click_control Button16
clipboard_has_png() { timeout 5 xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx 'image/png'; }
vd_poll 10 clipboard_has_png || vd_fail "after \"clipboard\" the system clipboard offers no image/png within 10 s"
copied="$VD_DIR/clipboard.png"
timeout 10 xclip -selection clipboard -t image/png -o >"$copied" || vd_fail "reading the clipboard failed"
format=$(identify -format '%m %wx%h' "$copied" 2>&1) || vd_fail "the clipboard holds no readable image: $format"
[ "$format" = "PNG 840x310" ] || vd_fail "the clipboard holds '$format', not an 840x310 PNG"
vd_same "$copied" "$plot" || vd_fail "the clipboard's image differs from the distribution plot on the screen"
echo "program_run: the clipboard holds the 840x310 distribution plot as PNG"

vd_end_program $((exit_limit + 5))
echo "program_run: \"Ende\" ended the program after $(vd_seconds "$VD_EXIT_MICROS") s with status $VD_EXIT_STATUS"
[ "$VD_EXIT_STATUS" -eq 0 ] || vd_fail "exit status $VD_EXIT_STATUS after \"Ende\", not 0. $(vd_program_errors)"
((VD_EXIT_MICROS <= exit_limit * 1000000)) ||
  vd_fail "the program took $(vd_seconds "$VD_EXIT_MICROS") s to end, more than $exit_limit s"
