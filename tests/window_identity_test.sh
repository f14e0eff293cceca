#!/usr/bin/env bash
# The identity the program's window announces to the desktop on X11, which ties the window to
# its menu entry, icon and dock place: the window class must be the installed desktop file's
# StartupWMClass, and the desktop file the program names must be the installed one. Needs an X
# display (the test command runs xvfb-run).
#   window_identity_test.sh <quenlow program> <desktop file>
set -uo pipefail
program=$(realpath "${1:?usage: window_identity_test.sh <quenlow program> <desktop file>}")
desktop=${2:?usage: window_identity_test.sh <quenlow program> <desktop file>}
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X display (run under xvfb-run)"; exit 1; }
for tool in xdotool xprop timeout; do
  command -v "$tool" >/dev/null || { echo "FAIL: missing $tool (run scripts/setup)"; exit 1; }
done
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/config" "$work/run"
chmod 700 "$work/run"
# A fresh user: no settings, no lock of an earlier copy, no reminder.
HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run \
  "$program" >"$work/program.log" 2>&1 &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Quenlow' | head -n 1)
if [ -z "$window" ]; then
  echo "FAIL: no window of the program within 20 s"
  cat "$work/program.log"
  exit 1
fi

# WM_CLASS holds the instance and the class name; desktops match either to StartupWMClass.
wm_class=$(xprop -id "$window" WM_CLASS)
[ "$wm_class" = 'WM_CLASS(STRING) = "quenlow", "quenlow"' ] || fail "the window announces $wm_class"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ "$startup_class" = quenlow ] ||
  fail "the desktop file gives StartupWMClass '$startup_class', the window's class is quenlow"

# The desktop file the program names (the Wayland app id; KDE reads it on X11 too).
named=$(xprop -id "$window" _KDE_NET_WM_DESKTOP_FILE 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
if [ -n "$named" ]; then
  [ "$named.desktop" = "$(basename "$desktop")" ] ||
    fail "the window names the desktop file $named, the installed one is $(basename "$desktop")"
fi

if ((failures)); then
  echo "$failures window identity checks failed"
  exit 1
fi
echo "window identity: all checks passed"
