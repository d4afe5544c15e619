#!/usr/bin/env bash
# The real program started where it cannot open its window must end with status 1 and say on stderr
# what is wrong and how to start it instead, never with the toolkit's advice to reinstall it.
#
#   tests/e2e/display_failure.sh PROGRAM CASE
#
#   unreachable           DISPLAY names an X display nobody serves
#   wayland_unreachable   only WAYLAND_DISPLAY is set, to a socket nobody serves
#   unset                 no display variable at all
#
# VELMORAT_EMULATOR, when set, is the command that runs a program of another processor (qemu-user).
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 PROGRAM unreachable|wayland_unreachable|unset" >&2; exit 2; }
program=$1
case_name=$2
[ -x "$program" ] || { echo "$0: $program is not an executable program" >&2; exit 2; }

fail() {
  echo "display_failure $case_name: $*" >&2
  exit 1
}

# An X display number with no server: no lock file, no socket in the file system or the abstract
# name space.
free_display() {
  local n
  for n in $(seq 2700 2799); do
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] ||
       grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; then
      continue
    fi
    echo ":$n"
    return 0
  done
  return 1
}

runtime_dir=$(mktemp -d)
trap 'rm -rf "$runtime_dir"' EXIT
settings=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
case "$case_name" in
  unreachable)
    display=$(free_display) || fail "found no free display number between 2700 and 2799"
    settings+=(DISPLAY="$display")
    expected="cannot reach the display (DISPLAY=$display)"
    ;;
  wayland_unreachable)
    settings+=(XDG_RUNTIME_DIR="$runtime_dir" WAYLAND_DISPLAY=wayland-velmorat-test)
    expected="cannot reach the display (WAYLAND_DISPLAY=wayland-velmorat-test)"
    ;;
  unset)
    expected="needs a graphical display, and none is set"
    ;;
  *)
    echo "$0: unknown case $case_name" >&2
    exit 2
    ;;
esac

status=0
read -r -a emulator <<<"${VELMORAT_EMULATOR:-}"
timeout 60 env "${settings[@]}" "${emulator[@]}" "$program" >"$runtime_dir/out" 2>"$runtime_dir/err" || status=$?
said=$(cat "$runtime_dir/err")
echo "display_failure $case_name: status $status, stderr:"
echo "$said"

[ "$status" -ne 124 ] || fail "the program was still running after 60 s"
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -qF "$expected" <<<"$said" || fail "stderr does not say: $expected"
grep -qF "xvfb-run" <<<"$said" || fail "stderr does not say how to start the program without a desktop (xvfb-run)"
! grep -qi "reinstall" <<<"$said" || fail "stderr gives the toolkit's advice to reinstall"
[ ! -s "$runtime_dir/out" ] || fail "the program wrote to stdout: $(cat "$runtime_dir/out")"
