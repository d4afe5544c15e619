#!/usr/bin/env bash
# The real program as a screen reader meets it: on a private Xvfb and a private D-Bus session with
# the AT-SPI accessibility bus, the program's accessibility tree is read by screen_reader.py, which
# writes the role and name of every object to screen_reader-names.txt in the current folder, fails
# on an unnamed control or a wrong role, and works the program through the accessibility interface
# up to "Ende", which must end it with status 0.
#
#   tests/e2e/screen_reader.sh PROGRAM
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PROGRAM" >&2; exit 2; }
[ -x "$1" ] || { echo "$0: $1 is not an executable program" >&2; exit 2; }
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../../scripts/lib/window-session.sh"
VD_NAME=screen_reader
vd_own_dbus_session "$0" "$@"
VD_FAILURE_SHOT="$PWD/screen_reader-failure.png"

trap vd_cleanup EXIT
vd_start
# Qt speaks to the accessibility bus only when a screen reader is known to run, or when told to.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
vd_start_program "$program"
vd_wait_window
timeout 120 /usr/bin/python3 "$here/screen_reader.py" "$PWD/screen_reader-names.txt" || vd_fail "$(vd_program_errors)"

vd_poll 5 vd_exited "$VD_PROGRAM_PID" || vd_fail "the program was still running 5 s after \"Ende\""
VD_EXIT_STATUS=0
wait "$VD_PROGRAM_PID" || VD_EXIT_STATUS=$?
VD_PROGRAM_PID=
[ "$VD_EXIT_STATUS" -eq 0 ] || vd_fail "exit status $VD_EXIT_STATUS after \"Ende\", not 0. $(vd_program_errors)"
echo "screen_reader: \"Ende\" ended the program with status 0"
