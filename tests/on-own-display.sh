#!/usr/bin/env bash
# Runs one test as on a desktop of its own, so that tests can run side by side (ctest -j) and
# no result depends on what else is set up on the machine:
#   - an X server of its own (Xvfb; the server picks a free display itself), so keyboard focus,
#     key presses, the clipboard and the single-copy lock (named for the display) are its own;
#   - a session bus of its own (dbus-run-session), not the desktop's: no portal or screen
#     reader of the machine answers;
#   - a fresh home, configuration, cache and runtime folder, and no desktop session, theme,
#     scale or style settings of the user's;
#   - a print service address where none listens (CUPS_SERVER), so no printer of the machine's
#     is seen, natively or through Wine;
#   - English as the language, whatever the user's (a test of another language sets its own).
# The test's exit status is this script's.
#   on-own-display.sh <program> [arguments]
set -uo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/quenlow-test.XXXXXX") || exit 1
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then
    kill -TERM "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# The server writes its display number to the file once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 400); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "FAIL: Xvfb did not start"
    cat "$work/xvfb.log"
    xvfb=""
    exit 1
  fi
  sleep 0.05
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb gave no display within 20 s"; exit 1; }

mkdir -p "$work/home" "$work/config" "$work/cache" "$work/data" "$work/run"
chmod 700 "$work/run"
unset WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS \
  XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION \
  GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION KDE_SESSION_VERSION \
  QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
  QT_ENABLE_HIGHDPI_SCALING QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI QT_ACCESSIBILITY \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON BROWSER DEFAULT_BROWSER PRINTER LPDEST
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
  XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
export CUPS_SERVER=$work/no-print-server
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

if command -v dbus-run-session >/dev/null; then
  dbus-run-session -- "$@"
else
  "$@"
fi
