#!/usr/bin/env bash
# What a blind user hears: starts a private session bus and accessibility bus, Orca on them
# (speech to its debug log only, no sound), and the program, then tours the program with real
# keys (xdotool) and checks Orca's spoken lines with orca_check.py. Needs an X display (the test
# command runs xvfb-run). Without Orca installed the test says so and skips (status 77).
#   orca_test.sh <quenlow program> [--verbose]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3 # the system's own: Orca and the AT-SPI bindings are Debian packages
skip=77

# Inside the private session: the accessibility bus, Orca, the program, then the tour.
if [ "${1:-}" = --inside ]; then
  program=$2
  shift 2
  pids=()
  # shellcheck disable=SC2317 # called by the trap
  stop() {
    # Only what this script started, newest first; each wait is bounded.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
      kill -TERM "${pids[i]}" 2>/dev/null || continue
      for _ in $(seq 30); do kill -0 "${pids[i]}" 2>/dev/null || break; sleep 0.1; done
      kill -KILL "${pids[i]}" 2>/dev/null || true
    done
  }
  trap stop EXIT
  trap 'exit 143' TERM INT
  # Polls for a condition, 0.1 s at a time, for at most $1 seconds.
  wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do "$@" && return 0; sleep 0.1; done
    return 1
  }

  "$launcher" --launch-immediately --a11y=1 >"$WORK/bus-launcher.log" 2>&1 &
  pids+=($!)
  # Orca and the program find the accessibility bus through the session bus once the launcher
  # holds its name.
  # shellcheck disable=SC2317 # called through wait_for
  has_bus() {
    dbus-send --session --print-reply=literal --reply-timeout=1000 --dest=org.freedesktop.DBus \
      /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
      grep -q true &&
      dbus-send --session --print-reply=literal --reply-timeout=5000 --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | grep -q unix
  }
  wait_for 10 has_bus || { echo "FAIL: the accessibility bus did not start within 10 s"; exit 1; }

  # Orca writes its debug file in blocks; its customization file (Python that Orca runs as it
  # starts) makes it write each line as it is said, so that the tour can wait for a line.
  mkdir -p "$XDG_DATA_HOME/orca"
  cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'PY'
from orca import debug
if debug.debugFile is not None and hasattr(debug.debugFile, "reconfigure"):
    debug.debugFile.reconfigure(line_buffering=True)
PY
  # Speech and braille off: Orca still writes each line it would speak to its debug file.
  # --replace ends any other Orca of this user, as Orca runs one per user: ctest runs one
  # screen-reader test at a time (RESOURCE_LOCK), and no Orca of a desktop session should be
  # running under the same user while the tests run.
  orca --replace -d speech -d braille --debug-file="$WORK/orca.log" \
    >"$WORK/orca.out" 2>&1 &
  pids+=($!)
  # shellcheck disable=SC2317 # called through wait_for
  # Orca 43 logs the first two lines, Orca 48 the third.
  orca_ready() {
    grep -q "Startup complete\|Starting registry\|Starting Atspi main event loop" \
      "$WORK/orca.log" 2>/dev/null
  }
  if ! wait_for 30 orca_ready; then
    echo "FAIL: Orca did not start within 30 s"
    tail -n 20 "$WORK/orca.out" "$WORK/orca.log"
    exit 1
  fi

  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" >"$WORK/program.log" 2>&1 &
  pids+=($!)
  status=0
  "$python" "$here/orca_check.py" --log "$WORK/orca.log" --orca "$ORCA_MAJOR" "$@" ||
    status=$?
  if [ "$status" -ne 0 ] && [ -s "$WORK/program.log" ]; then
    echo "--- program output"
    cat "$WORK/program.log"
  fi
  [ -n "${QUENLOW_ORCA_LOG:-}" ] && cp "$WORK/orca.log" "$QUENLOW_ORCA_LOG"
  exit "$status"
fi

program=$(realpath "${1:?usage: orca_test.sh <quenlow program> [--verbose]}")
shift
[ -x "$program" ] || { echo "FAIL: no program at $program"; exit 1; }
if ! command -v orca >/dev/null; then
  echo "SKIP: Orca is not installed (scripts/setup installs it)"
  exit $skip
fi
# The tour knows what Orca 43 (Debian 12) and Orca 48 (Debian 13) say; they differ in words.
orca_version=$(orca --version 2>/dev/null | grep -o '[0-9][0-9.]*' | head -n 1)
case $orca_version in
  43.* | 48.*) ;;
  *)
    echo "SKIP: the tour knows Orca 43 and 48; this is Orca ${orca_version:-of unknown version}"
    exit $skip
    ;;
esac
export ORCA_MAJOR=${orca_version%%.*}
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X display (run under xvfb-run)"; exit 1; }
for tool in dbus-run-session dbus-send timeout xdotool "$launcher" "$python"; do
  command -v "$tool" >/dev/null || { echo "FAIL: missing $tool (run scripts/setup)"; exit 1; }
done

WORK=$(mktemp -d)
export WORK
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/home" "$WORK/config" "$WORK/data" "$WORK/run"
chmod 700 "$WORK/run"
# A fresh user: no settings of the program or of Orca, no lock of an earlier copy, no reminder.
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data \
  XDG_RUNTIME_DIR=$WORK/run BROWSER=true
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
# The whole run is bounded; the checker bounds each of its own waits well inside this.
timeout --kill-after=5 280 dbus-run-session -- bash "$here/orca_test.sh" --inside "$program" "$@"
