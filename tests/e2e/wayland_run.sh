#!/usr/bin/env bash
# The real program as a native Wayland client. First the X11 run on a private Xvfb: the info page,
# "Zum Programm", one step of the first energy slider by key, the wave-function plot taken from the
# screen, "Ende". Then Weston with a runtime folder and sockets of its own, the program started with
# nothing but WAYLAND_DISPLAY set (it must choose Wayland itself) and worked by wayland_run.py to
# the same state: under the headless backend through the accessibility bus, at the output scales
# 1 and 2; nested in a window on the Xvfb by real keys. Each time its plot on the screen equals the
# X11 run's pixel for pixel, and "Ende" ends it with status 0.
#
#   tests/e2e/wayland_run.sh PROGRAM
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PROGRAM" >&2; exit 2; }
[ -x "$1" ] || { echo "$0: $1 is not an executable program" >&2; exit 2; }
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../../scripts/lib/window-session.sh"
VD_NAME=wayland_run
vd_own_dbus_session "$0" "$@"
vd_require weston weston-screenshooter convert
work=$(mktemp -d "${TMPDIR:-/tmp}/velmorat-wayland.XXXXXX")
weston_pid=
program_pid=
# stop PID: ends a process of this script, at once if it has not ended 5 s after being asked to.
stop() {
  kill "$1" 2>/dev/null
  vd_poll 5 vd_exited "$1" || kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null || true
}
finish() {
  local status=$?
  local pid
  for pid in $program_pid $weston_pid; do stop "$pid"; done
  vd_cleanup
  if [ "$status" -ne 0 ] && [ -s "$work/wayland-screen.png" ]; then
    cp "$work/wayland-screen.png" "$PWD/wayland_run-failure.png" && echo "wayland_run: Weston's last screen: $PWD/wayland_run-failure.png" >&2
  fi
  rm -rf "$work"
  return "$status"
}
trap finish EXIT

# The X11 run and its plot.
vd_start
vd_start_program "$program"
vd_wait_window
vd_leave_info_page
vd_grab "$work/energy.png" Edit1
vd_key Right
vd_wait_change Edit1 "$work/energy.png" 5 || vd_fail "the energy box did not change within 5 s after the Right key"
vd_settle PaintBox2 5 || vd_fail "the wave-function plot did not settle within 5 s"
vd_grab "$work/x11-wave.png" PaintBox2
vd_end_program 5
[ "$VD_EXIT_STATUS" -eq 0 ] || vd_fail "the X11 run ended with status $VD_EXIT_STATUS. $(vd_program_errors)"
vd_cleanup
echo "wayland_run: the X11 run drew its plot and ended"

# Weston draws with the CPU. Headless, --debug opens its screenshooter to clients; the program runs
# there once at the output scale 1 and once at 2, where every pixel of the plot must be a sharp 2×2
# square. Then Weston runs in a window on the Xvfb, whose keyboard it passes on to the program.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# run_under_weston MODE SCALE BACKEND_OPTIONS...
run_under_weston() {
  local mode=$1 scale=$2
  shift 2
  local socket=velmorat-test-$mode-$scale
  weston --socket="$socket" --use-pixman --idle-time=0 "$@" >"$work/weston.log" 2>&1 &
  weston_pid=$!
  socket_ready() { [ -S "$XDG_RUNTIME_DIR/$socket" ] || ! kill -0 "$weston_pid" 2>/dev/null; }
  vd_poll 10 socket_ready && [ -S "$XDG_RUNTIME_DIR/$socket" ] ||
    { echo "wayland_run: Weston did not start: $(tail -n 5 "$work/weston.log")" >&2; exit 1; }

  # Nothing but WAYLAND_DISPLAY tells the program where to show itself.
  export WAYLAND_DISPLAY=$socket
  env -u DISPLAY -u XAUTHORITY "$program" >"$work/program.out" 2>"$work/program.err" &
  program_pid=$!
  timeout 90 /usr/bin/python3 "$here/wayland_run.py" "$work/x11-wave.png" "$work" "$mode" "$scale" ||
    { echo "wayland_run: the program said on stderr: $(cat "$work/program.err")" >&2; exit 1; }
  program_ended() { ! kill -0 "$program_pid" 2>/dev/null || [ "$(ps -o stat= -p "$program_pid")" = Z ]; }
  vd_poll 5 program_ended || { echo "wayland_run: the program was still running 5 s after \"Ende\"" >&2; exit 1; }
  local status=0
  wait "$program_pid" || status=$?
  program_pid=
  [ "$status" -eq 0 ] || { echo "wayland_run: exit status $status after \"Ende\", not 0: $(cat "$work/program.err")" >&2; exit 1; }
  echo "wayland_run $mode: \"Ende\" ended the Wayland client with status 0"
  stop "$weston_pid"
  weston_pid=
}

for scale in 1 2; do
  run_under_weston headless "$scale" --backend=headless-backend.so --debug \
    --width=$((1280 * scale)) --height=$((1024 * scale)) --scale="$scale"
done
vd_start
run_under_weston keys 1 --backend=x11-backend.so --width=1200 --height=900
