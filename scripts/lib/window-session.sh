# The real Velmorat window on a private X server, for the end-to-end test, scripts/check-package and
# the tools that drive the window (tools/screenshots, tools/measure-startup). Source this file; it
# sets no shell options of its own.
#
#   trap vd_cleanup EXIT          # ends the program and the server, removes the temporary folder
#   vd_start                      # Xvfb on a free display; DISPLAY and XAUTHORITY point at it
#   vd_start_program build/app/velmorat
#   vd_wait_window                # the window is on screen and has painted the info page
#   vd_click_control Button7      # "Zum Programm"
#
# Where the controls lie is asked of the running program itself: its accessibility tree (AT-SPI)
# gives each control with its role, name and place on the screen (scripts/lib/window_controls.py,
# which also knows the controls by the program's names, as Button7). The program therefore runs
# with its accessibility on, in a D-Bus session of its own. The tree is read once the window is up
# and again only for a control that was not on the screen yet; a place once read stays, since
# the window neither moves nor rearranges its controls. Every wait polls with a time limit and ends
# the script with a message saying what did not happen. The names of this file begin with vd_
# (virtual display).

VD_NAME=${VD_NAME:-$(basename "$0")}
VD_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
VD_DIR=
VD_XVFB_PID=
VD_BUS_PID=
VD_BUS_ADDRESS=
VD_PROGRAM_PID=
VD_SCREEN=1280x1024x24

# What the tree gave so far, for the program VD_PLACES_OF: NAME → "X Y WIDTH HEIGHT CLICK_X
# CLICK_Y", or empty while the control has not been seen on the screen.
declare -A VD_PLACE=()
VD_PLACES_OF=
# Set by vd_locate.
VD_GEOMETRY=
VD_CLICK_X=
VD_CLICK_Y=

# Says what went wrong and ends the script; with VD_FAILURE_SHOT set and the server running, the
# screen at that moment is kept in that file.
vd_fail() {
  echo "$VD_NAME: $*" >&2
  if [ -n "${VD_FAILURE_SHOT:-}" ] && [ -n "$VD_XVFB_PID" ] && import -window root "$VD_FAILURE_SHOT" 2>/dev/null; then
    echo "$VD_NAME: the screen at that moment: $VD_FAILURE_SHOT" >&2
  fi
  exit 1
}

vd_micros() { echo "${EPOCHREALTIME/[.,]/}"; }

# Microseconds as seconds with three decimals.
vd_seconds() { printf '%d.%03d' $(($1 / 1000000)) $(($1 % 1000000 / 1000)); }

# vd_poll SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds; status 1 after SECONDS.
vd_poll() {
  local limit=$(($(vd_micros) + $1 * 1000000))
  shift
  until "$@"; do
    (($(vd_micros) < limit)) || return 1
    sleep 0.05
  done
}

vd_require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || vd_fail "$tool is missing (scripts/setup installs it)"
  done
}

# vd_choose_program [PROGRAM]: PROGRAM, or else build/app/velmorat, set up and built now (Release),
# in VD_PROGRAM. For the tools, run from the top of the source tree.
vd_choose_program() {
  if [ $# -ge 1 ]; then
    VD_PROGRAM=$1
  else
    scripts/setup
    cmake --preset desktop >/dev/null
    cmake --build build --target velmorat >/dev/null
    VD_PROGRAM=build/app/velmorat
  fi
  [ -x "$VD_PROGRAM" ] || vd_fail "$VD_PROGRAM is not an executable program"
}

# vd_own_dbus_session "$0" "$@": runs the calling script again inside a D-Bus session of its own
# (which starts the accessibility bus when it is first asked for), unless it already runs in one.
# A desktop's accessibility bus named in the environment is left out of it.
vd_own_dbus_session() {
  [ -n "${VD_OWN_DBUS_SESSION:-}" ] && return 0
  vd_require dbus-run-session
  VD_OWN_DBUS_SESSION=1 exec env -u AT_SPI_BUS_ADDRESS dbus-run-session -- "$@" \
    2> >(grep -v 'Failed to set fd limit' >&2)
}

# The session bus has written its address, or has ended.
vd_bus_ready() { [ -s "$VD_DIR/bus" ] || ! kill -0 "$VD_BUS_PID" 2>/dev/null; }

# Starts a D-Bus session for the program and the reads of its tree, in which the accessibility bus
# starts when the program first asks for it; not when the script runs in a session of its own
# already (vd_own_dbus_session), where its own checks look for the program. Started after the Xvfb,
# since the bus's launcher marks the display it finds in its environment; its runtime folder lies
# in the temporary folder.
vd_start_bus() {
  [ -n "${VD_OWN_DBUS_SESSION:-}" ] && return 0
  [ -n "$VD_BUS_PID" ] && return 0
  vd_require dbus-daemon
  mkdir -m 700 "$VD_DIR/runtime"
  XDG_RUNTIME_DIR="$VD_DIR/runtime" dbus-daemon --session --nofork --nopidfile --print-address=3 \
    3>"$VD_DIR/bus" >"$VD_DIR/bus.log" 2>&1 &
  VD_BUS_PID=$!
  vd_poll 10 vd_bus_ready || vd_fail "dbus-daemon did not start within 10 s: $(cat "$VD_DIR/bus.log")"
  VD_BUS_ADDRESS=$(head -n 1 "$VD_DIR/bus")
  [ -n "$VD_BUS_ADDRESS" ] || vd_fail "dbus-daemon ended at start: $(cat "$VD_DIR/bus.log")"
}

# vd_in_session COMMAND...: runs COMMAND in place of the current (sub)shell with the program's
# session bus and no other accessibility bus.
vd_in_session() {
  unset AT_SPI_BUS_ADDRESS
  [ -n "$VD_BUS_ADDRESS" ] && export DBUS_SESSION_BUS_ADDRESS="$VD_BUS_ADDRESS"
  exec "$@"
}

# Xvfb has written its display number, or has ended.
vd_display_ready() { [ -s "$VD_DIR/display" ] || ! kill -0 "$VD_XVFB_PID" 2>/dev/null; }

# Starts Xvfb on the first free display with a cookie of its own (only clients holding it may
# connect) and points DISPLAY and XAUTHORITY at it. The real window system is wanted, so Qt's
# platform choice and a Wayland display of the caller's session are dropped. The student's saved
# work (the term scheme) goes to the session's folder too, never to the user's own.
vd_start() {
  vd_require Xvfb xauth xdotool import compare identify convert
  VD_DIR=$(mktemp -d "${TMPDIR:-/tmp}/velmorat-display.XXXXXX")
  export XDG_DATA_HOME="$VD_DIR/data"
  # The program speaks German here, whatever the language of the caller's locale.
  export LANGUAGE=de
  export XAUTHORITY="$VD_DIR/Xauthority"
  local cookie number
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  # The server takes every cookie of its file, whatever display the entry names.
  : >"$XAUTHORITY"
  xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
  Xvfb -displayfd 3 -auth "$XAUTHORITY" -screen 0 "$VD_SCREEN" -nolisten tcp -noreset \
    3>"$VD_DIR/display" >"$VD_DIR/xvfb.log" 2>&1 &
  VD_XVFB_PID=$!
  vd_poll 10 vd_display_ready || vd_fail "Xvfb did not start within 10 s: $(cat "$VD_DIR/xvfb.log")"
  number=$(head -n 1 "$VD_DIR/display")
  [ -n "$number" ] || vd_fail "Xvfb ended at start: $(cat "$VD_DIR/xvfb.log")"
  xauth -q -f "$XAUTHORITY" add ":$number" . "$cookie"
  export DISPLAY=":$number"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# Starts the program in the background, with its accessibility on (Qt offers its tree only when a
# screen reader is known to run, or when told to); its output goes to files in the temporary folder.
vd_start_program() {
  vd_start_bus
  (
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    vd_in_session "$@"
  ) >"$VD_DIR/program.out" 2>"$VD_DIR/program.err" &
  VD_PROGRAM_PID=$!
}

vd_program_errors() {
  [ -s "$VD_DIR/program.err" ] && printf 'the program said on stderr:\n%s\n' "$(cat "$VD_DIR/program.err")"
  return 0
}

# True once the process has ended (a zombie until reaped counts as ended).
vd_exited() {
  local state
  [ -r "/proc/$1/stat" ] || return 0
  read -r _ _ state _ <"/proc/$1/stat" 2>/dev/null || return 0
  [ "$state" = Z ]
}

vd_window_shown() {
  vd_exited "$VD_PROGRAM_PID" && vd_fail "the program ended before its window appeared. $(vd_program_errors)"
  xdotool search --onlyvisible --name '^Velmorat$' >/dev/null 2>&1
}

# Reads the places of the controls from the running program's accessibility tree and keeps them
# in VD_PLACE; a place read before stays when the control has been hidden since.
vd_read_places() {
  if [ "$VD_PLACES_OF" != "$VD_PROGRAM_PID" ]; then
    VD_PLACE=()
    VD_PLACES_OF=$VD_PROGRAM_PID
  fi
  (vd_in_session timeout 90 /usr/bin/python3 "$VD_LIB/window_controls.py" "$VD_PROGRAM_PID" 10) \
    >"$VD_DIR/places" 2>"$VD_DIR/places.err" ||
    vd_fail "the places of the controls could not be read from the program's accessibility tree:" \
      "$(cat "$VD_DIR/places.err") $(vd_program_errors)"
  local name x y width height click_x click_y numbers='^([0-9]+ ){5}[0-9]+$'
  while read -r name x y width height click_x click_y; do
    [[ $name =~ ^[A-Za-z][A-Za-z0-9]*$ ]] || continue
    if [[ "$x $y $width $height $click_x $click_y" =~ $numbers ]]; then
      VD_PLACE[$name]="$x $y $width $height $click_x $click_y"
    elif [ "$x" = - ] && [ -z "${VD_PLACE[$name]+set}" ]; then
      VD_PLACE[$name]=
    fi
  done <"$VD_DIR/places"
}

# vd_locate NAME: sets VD_GEOMETRY (as ImageMagick's WxH+X+Y) and VD_CLICK_X, VD_CLICK_Y for the
# named control, or Client (the window's layout with its margin); status 1 while the control has
# not been on the screen. Reads the tree the first time for the running program, and again while
# the control has not been seen.
vd_locate() {
  [ -n "$VD_PROGRAM_PID" ] || vd_fail "no program runs whose window could show $1"
  [ "$VD_PLACES_OF" = "$VD_PROGRAM_PID" ] || vd_read_places
  [ -n "${VD_PLACE[$1]+set}" ] || vd_fail "unknown control $1 (scripts/lib/window_controls.py lists them)"
  [ -n "${VD_PLACE[$1]}" ] || vd_read_places
  [ -n "${VD_PLACE[$1]}" ] || return 1
  local x y width height
  read -r x y width height VD_CLICK_X VD_CLICK_Y <<<"${VD_PLACE[$1]}"
  VD_GEOMETRY="${width}x${height}+${x}+${y}"
}

# vd_wait_place NAME SECONDS: vd_locate, waiting while the control is not on the screen.
vd_wait_place() {
  vd_poll "$2" vd_locate "$1" ||
    vd_fail "$1 was not on the screen within $2 s (hidden, says the program's accessibility tree)"
}

# More than two colours in the area: something is drawn there.
vd_painted() {
  local colours
  vd_locate "$1" || return 1
  colours=$(import -window root -crop "$VD_GEOMETRY" +repage png:- | identify -format '%k' -) || return 1
  ((${colours:-0} > 2))
}

# Waits up to 15 s for the window titled Velmorat to be mapped and its info page to be painted.
vd_wait_window() {
  vd_poll 15 vd_window_shown || vd_fail "no window titled Velmorat appeared within 15 s. $(vd_program_errors)"
  vd_poll 10 vd_painted Button7 || vd_fail "the info page's \"Zum Programm\" button was not painted within 10 s"
}

# vd_grab FILE [AREA]: the screen, or the named control's area (waiting up to 10 s for it to be on
# the screen), as a PNG file.
vd_grab() {
  if [ $# -ge 2 ]; then
    vd_wait_place "$2" 10
    import -window root -crop "$VD_GEOMETRY" +repage "$1"
  else
    import -window root "$1"
  fi
}

# vd_grab_shown FILE AREA: vd_grab of an area on the screen now; status 1 while it is not.
vd_grab_shown() { vd_locate "$2" && import -window root -crop "$VD_GEOMETRY" +repage "$1"; }

# True when two images have the same size and every pixel alike.
vd_same() { compare -metric AE "$1" "$2" null: >/dev/null 2>&1; }

# vd_wait_change AREA BEFORE.png SECONDS: waits until the area differs from BEFORE.png, a grab of
# the area or of the whole screen. The whole screen serves for a control that is not on the screen
# yet and so has no place before it appears.
vd_wait_change() { vd_poll "$3" vd_area_differs "$1" "$2"; }

# vd_same_area AREA FILE: the area on the screen looks exactly like the image FILE.
vd_same_area() { vd_grab_shown "$VD_DIR/now.png" "$1" && vd_same "$VD_DIR/now.png" "$2"; }

# vd_area_differs AREA BEFORE: the area is on the screen and looks different from BEFORE, or from
# that area of BEFORE when it holds the whole screen.
vd_area_differs() {
  local before=$2
  vd_grab_shown "$VD_DIR/now.png" "$1" || return 1
  if [ "$(identify -format '%wx%h' "$before")" = "${VD_SCREEN%x*}" ]; then
    convert "$before" -crop "$VD_GEOMETRY" +repage "$VD_DIR/before-area.png" || return 1
    before="$VD_DIR/before-area.png"
  fi
  ! vd_same "$VD_DIR/now.png" "$before"
}

# vd_settle AREA SECONDS: waits until two grabs of the area 0.2 s apart look the same.
vd_settle() {
  vd_grab "$VD_DIR/settle.png" "$1"
  vd_poll "$2" vd_settled "$1"
}

vd_settled() {
  sleep 0.2
  vd_same_area "$1" "$VD_DIR/settle.png" && return 0
  cp "$VD_DIR/now.png" "$VD_DIR/settle.png"
  return 1
}

vd_click() { xdotool mousemove --sync "$1" "$2" click 1; }

# vd_click_control NAME: clicks the named control, waiting up to 10 s for it to be on the screen.
vd_click_control() {
  vd_wait_place "$1" 10
  vd_click "$VD_CLICK_X" "$VD_CLICK_Y"
}

vd_key() { xdotool key --clearmodifiers "$@"; }

# "Zum Programm": waits until the energy box shows in place of the info page.
vd_leave_info_page() {
  local before="$VD_DIR/info-page.png"
  vd_grab "$before" Edit1
  vd_click_control Button7
  vd_wait_change Edit1 "$before" 10 || vd_fail "after \"Zum Programm\" the info page still covers the energy box (10 s)"
}

# vd_end_program SECONDS: presses "Ende"; VD_EXIT_STATUS and VD_EXIT_MICROS (from the click to the
# end of the process) are set; fails when the process has not ended after SECONDS.
vd_end_program() {
  local start
  start=$(vd_micros)
  vd_click_control Button2
  vd_poll "$1" vd_exited "$VD_PROGRAM_PID" || vd_fail "the program was still running $1 s after \"Ende\""
  VD_EXIT_MICROS=$(($(vd_micros) - start))
  VD_EXIT_STATUS=0
  wait "$VD_PROGRAM_PID" || VD_EXIT_STATUS=$?
  VD_PROGRAM_PID=
}

# Ends what vd_start and vd_start_program began and removes the temporary folder; keeps the status.
vd_cleanup() {
  local status=$?
  local -
  set +e  # a process that has already ended must not stop the clean-up
  if [ -n "$VD_PROGRAM_PID" ]; then
    kill "$VD_PROGRAM_PID" 2>/dev/null
    vd_poll 3 vd_exited "$VD_PROGRAM_PID" || kill -KILL "$VD_PROGRAM_PID" 2>/dev/null
    wait "$VD_PROGRAM_PID" 2>/dev/null
    VD_PROGRAM_PID=
  fi
  VD_PLACE=()
  VD_PLACES_OF=
  # The accessibility bus and its registry end on their own once their session has gone.
  if [ -n "$VD_BUS_PID" ]; then
    kill "$VD_BUS_PID" 2>/dev/null
    wait "$VD_BUS_PID" 2>/dev/null
    VD_BUS_PID=
    VD_BUS_ADDRESS=
  fi
  if [ -n "$VD_XVFB_PID" ]; then
    kill "$VD_XVFB_PID" 2>/dev/null
    wait "$VD_XVFB_PID" 2>/dev/null
    VD_XVFB_PID=
  fi
  [ -n "$VD_DIR" ] && rm -rf "$VD_DIR"
  VD_DIR=
  return "$status"
}
