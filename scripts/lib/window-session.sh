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
# Without a window manager the window opens at (0,0) with the screen's size, so a control's place on
# the screen is its panel's place plus its own place in the window's layout. Every wait polls with a
# time limit and ends the script with a message saying what did not happen. The names of this file
# begin with vd_ (virtual display).

VD_NAME=${VD_NAME:-$(basename "$0")}
VD_DIR=
VD_XVFB_PID=
VD_PROGRAM_PID=
VD_SCREEN=1280x1024x24

# Centres of the controls on the screen: panel place + control place + half the control's size
# (radio buttons and check boxes: the middle of their round or square box).
declare -A VD_CENTRE=(
  [Button7]="940 332"         # "Zum Programm", info page
  [Button1]="89 676"          # "Energie und Drehimpuls"
  [Button12]="236 676"        # "Wahrscheinlichkeits-dichte"
  [Button5]="416 676"         # "Radiale Aufenthalts- wahrscheinlichkeit"
  [Button3]="579 676"         # "Orbitale zeigen"
  [Button6]="879 676"         # "Info"
  [Button2]="960 676"         # "Ende"
  [Button16]="928 560"        # "clipboard" of the distribution panel
  [RadioButton7]="488 490"    # l = 0 … 4
  [RadioButton8]="488 516"
  [RadioButton9]="488 542"
  [RadioButton10]="488 568"
  [RadioButton11]="488 594"
  [SpeedButton1]="852 104"    # orbital panel: density
  [SpeedButton2]="852 248"    # orbital panel: radial probability
  [CheckBox1]="760 376"       # "Achse 1"
  [CheckBox2]="760 400"       # "Achse 2"
  [CheckBox3]="760 424"       # "Infotext"
  [RadioButton1]="778 480"    # zoom, widest view; RadioButton2 … 6 follow 24 pixels apart
  [RadioButton2]="802 480"
  [RadioButton3]="826 480"
  [RadioButton4]="850 480"
  [RadioButton5]="874 480"
  [RadioButton6]="898 480"
  [Button9]="852 660"         # "Schließen" of the orbital panel
)

# Areas on the screen, as ImageMagick geometries WxH+X+Y.
declare -A VD_AREA=(
  [Client]="1025x721+0+0"     # the window's layout: panels from (8,8) to (1017,713) and the margin
  [Button7]="105x57+888+304"
  [Edit1]="142x22+243+439"    # the energy box
  [PaintBox2]="840x310+8+8"   # wave-function plot
  [PaintBox3]="840x310+8+324" # distribution plot
  [PaintBox1]="640x640+40+40" # orbital view
)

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
vd_own_dbus_session() {
  [ -n "${VD_OWN_DBUS_SESSION:-}" ] && return 0
  vd_require dbus-run-session
  VD_OWN_DBUS_SESSION=1 exec dbus-run-session -- "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
}

# Xvfb has written its display number, or has ended.
vd_display_ready() { [ -s "$VD_DIR/display" ] || ! kill -0 "$VD_XVFB_PID" 2>/dev/null; }

# Starts Xvfb on the first free display with a cookie of its own (only clients holding it may
# connect) and points DISPLAY and XAUTHORITY at it. The real window system is wanted, so Qt's
# platform choice and a Wayland display of the caller's session are dropped.
vd_start() {
  vd_require Xvfb xauth xdotool import compare identify
  VD_DIR=$(mktemp -d "${TMPDIR:-/tmp}/velmorat-display.XXXXXX")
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

# Starts the program in the background; its output goes to files in the temporary folder.
vd_start_program() {
  "$@" >"$VD_DIR/program.out" 2>"$VD_DIR/program.err" &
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

# More than two colours in the area: something is drawn there.
vd_painted() {
  local colours
  colours=$(vd_colours "$1") || return 1
  ((${colours:-0} > 2))
}

# Waits up to 15 s for the window titled Velmorat to be mapped and its info page to be painted.
vd_wait_window() {
  vd_poll 15 vd_window_shown || vd_fail "no window titled Velmorat appeared within 15 s. $(vd_program_errors)"
  vd_poll 10 vd_painted Button7 || vd_fail "the info page's \"Zum Programm\" button was not painted within 10 s"
}

# vd_grab FILE [AREA]: the screen, or the named area of VD_AREA, as a PNG file.
vd_grab() {
  if [ $# -ge 2 ]; then
    import -window root -crop "${VD_AREA[$2]:?unknown area $2}" +repage "$1"
  else
    import -window root "$1"
  fi
}

# The number of distinct colours in the named area.
vd_colours() { vd_grab png:- "$1" | identify -format '%k' -; }

# True when two images have the same size and every pixel alike.
vd_same() { compare -metric AE "$1" "$2" null: >/dev/null 2>&1; }

# vd_wait_change AREA BEFORE.png SECONDS: waits until the area differs from BEFORE.png.
vd_wait_change() { vd_poll "$3" vd_area_differs "$1" "$2"; }

# vd_same_area AREA FILE: the area on the screen looks exactly like the image FILE; vd_area_differs:
# it was grabbed and looks different.
vd_same_area() { vd_grab "$VD_DIR/now.png" "$1" && vd_same "$VD_DIR/now.png" "$2"; }
vd_area_differs() { vd_grab "$VD_DIR/now.png" "$1" && ! vd_same "$VD_DIR/now.png" "$2"; }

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

vd_click_control() {
  local centre=${VD_CENTRE[$1]:?unknown control $1}
  # shellcheck disable=SC2086  # "x y"
  vd_click $centre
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
  if [ -n "$VD_XVFB_PID" ]; then
    kill "$VD_XVFB_PID" 2>/dev/null
    wait "$VD_XVFB_PID" 2>/dev/null
    VD_XVFB_PID=
  fi
  [ -n "$VD_DIR" ] && rm -rf "$VD_DIR"
  VD_DIR=
  return "$status"
}
