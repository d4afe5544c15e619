#!/usr/bin/env bash
# The exercise without sight: the real program on a private Xvfb and a private D-Bus session with
# the AT-SPI accessibility bus, worked by blind_student.py, which reads only what a screen reader
# gets and presses only keys, and must find the 1s, 2s and 2p eigenvalues to four decimals.
#
#   tests/e2e/blind_student.sh PROGRAM
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PROGRAM" >&2; exit 2; }
[ -x "$1" ] || { echo "$0: $1 is not an executable program" >&2; exit 2; }
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../../scripts/lib/window-session.sh"
VD_NAME=blind_student
vd_own_dbus_session "$0" "$@"
VD_FAILURE_SHOT="$PWD/blind_student-failure.png"

trap vd_cleanup EXIT
vd_start
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
vd_start_program "$program"
vd_wait_window
timeout 450 /usr/bin/python3 "$here/blind_student.py" || vd_fail "$(vd_program_errors)"
