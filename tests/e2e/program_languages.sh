#!/usr/bin/env bash
# The real program in German and in English, as the locale asks for it (de_DE.UTF-8, en_GB.UTF-8,
# no LANGUAGE): through the accessibility bus, the energy box shows its number with the language's
# decimal separator, and in English no name or description of the German run is left untranslated
# but for the words both languages share (units, symbols, names).
#
#   tests/e2e/program_languages.sh PROGRAM
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PROGRAM" >&2; exit 2; }
[ -x "$1" ] || { echo "$0: $1 is not an executable program" >&2; exit 2; }
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../../scripts/lib/window-session.sh"
VD_NAME=program_languages
vd_own_dbus_session "$0" "$@"
VD_FAILURE_SHOT="$PWD/program_languages-failure.png"

trap vd_cleanup EXIT
vd_start
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset LANGUAGE  # the locale alone chooses
for run in de:de_DE.UTF-8 en:en_GB.UTF-8; do
  language=${run%%:*}
  LC_ALL=${run#*:} vd_start_program "$program"
  vd_poll 15 vd_window_shown || vd_fail "no window titled Velmorat appeared within 15 s. $(vd_program_errors)"
  timeout 120 /usr/bin/python3 "$here/program_languages.py" "$language" "$PWD/program_languages-$language.txt" ||
    vd_fail "$(vd_program_errors)"
  vd_poll 5 vd_exited "$VD_PROGRAM_PID" || vd_fail "the program was still running 5 s after the end button"
  wait "$VD_PROGRAM_PID" || vd_fail "the $language run ended with status $?"
  VD_PROGRAM_PID=
done

# The same tree in both languages; a line that stays the same must be made only of what both
# languages write alike: numbers, units, symbols, names, the program's path and the equation, and
# the language switch's buttons, each language in its own words.
shared='^([-+0-9 ,.=:]*|l|l = [0-4]|r=|nm|a|a₀|Info|Orbital|clipboard|ZOOM|velmorat|Velmorat|Velmorat / Version 0.1 / © 2026|/.*|Ψ″.*|Deutsch|English)$'
leftover=$(paste "$PWD/program_languages-de.txt" "$PWD/program_languages-en.txt" |
  awk -F'\t' -v shared="$shared" '$1 != $5 || $2 != $6 { print "the trees differ: " $0; next }
    { for (i = 3; i <= 4; i++) if ($i == $(i + 4) && $i !~ shared) print "untranslated: " $i }' | sort -u)
[ -z "$leftover" ] || vd_fail "in English, German is left over:
$leftover"
echo "program_languages: German and English as the locale asks, every name and description translated"
