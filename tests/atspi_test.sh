#!/usr/bin/env bash
# Reads Quenlow over the accessibility bus from outside the process, as a screen reader does:
# starts a private session bus and accessibility bus, starts the program with its bridge on,
# and runs atspi_check.py against it. Needs an X display (the test command runs xvfb-run).
#   atspi_test.sh <quenlow program> [language]
# With a language (de, es) the program starts under LANG=<language>_<COUNTRY>.UTF-8 and every
# name is expected in that language (translations/quenlow_<language>.ts).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3 # the system's own: the AT-SPI bindings are Debian packages

# Inside the private session: bring up the accessibility bus, start the program, read it.
if [ "${1:-}" = --inside ]; then
  program=$2
  language=${3:-}
  pids=()
  # shellcheck disable=SC2317 # called by the trap
  stop() {
    # Only what this script started, newest first; each wait is bounded.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
      kill -TERM "${pids[i]}" 2>/dev/null || continue
      for _ in $(seq 50); do kill -0 "${pids[i]}" 2>/dev/null || break; sleep 0.1; done
      kill -KILL "${pids[i]}" 2>/dev/null || true
    done
  }
  trap stop EXIT
  trap 'exit 143' TERM INT

  "$launcher" --launch-immediately --a11y=1 >"$WORK/bus-launcher.log" 2>&1 &
  pids+=($!)
  # Ask for the address only once the launcher holds its name: asked earlier, the session bus
  # would start a second launcher of its own.
  address=""
  for _ in $(seq 100); do
    if dbus-send --session --print-reply=literal --reply-timeout=1000 \
      --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
      string:org.a11y.Bus 2>/dev/null | grep -q true; then
      address=$(dbus-send --session --print-reply=literal --reply-timeout=5000 \
        --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || true
      [ -n "$address" ] && break
    fi
    kill -0 "${pids[0]}" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$address" ]; then
    echo "FAIL: the accessibility bus did not start within 10 s"
    cat "$WORK/bus-launcher.log"
    exit 1
  fi

  # The program finds the bus through the session bus. Given AT_SPI_BUS_ADDRESS, Qt 6.4 joins
  # that bus but never registers with it, so only the checker gets the address: it reads this
  # bus, never one that a root window property may still name from an earlier session.
  locale=C.UTF-8
  check_language=()
  if [ -n "$language" ]; then
    locale=${language}_${language^^}.UTF-8
    check_language=(--translations "$here/../translations/quenlow_$language.ts")
  fi
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" >"$WORK/program.log" 2>&1 &
  pids+=($!)
  status=0
  AT_SPI_BUS_ADDRESS=$address "$python" "$here/atspi_check.py" --pid "${pids[-1]}" \
    "${check_language[@]}" || status=$?
  if [ "$status" -ne 0 ] && [ -s "$WORK/program.log" ]; then
    echo "--- program output"
    cat "$WORK/program.log"
  fi
  exit "$status"
fi

program=$(realpath "${1:?usage: atspi_test.sh <quenlow program>}")
[ -x "$program" ] || { echo "FAIL: no program at $program"; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X display (run under xvfb-run)"; exit 1; }
for tool in dbus-run-session dbus-send timeout "$launcher" "$python"; do
  command -v "$tool" >/dev/null || { echo "FAIL: missing $tool (run scripts/setup)"; exit 1; }
done
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "FAIL: missing the AT-SPI bindings for Python (run scripts/setup)"; exit 1; }

WORK=$(mktemp -d)
export WORK
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/home" "$WORK/config" "$WORK/run"
chmod 700 "$WORK/run"
# A fresh user: no settings, no lock of an earlier copy, no reminder.
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/run
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
# The whole run is bounded; the checker bounds each of its own waits well inside this.
timeout --kill-after=5 100 dbus-run-session -- bash "$here/atspi_test.sh" --inside "$program" \
  "${2:-}"
