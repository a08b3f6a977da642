#!/usr/bin/env bash
# By hand, not in CI: runs task 1 as a screen reader user does, on a private
# X server with a window manager and the accessibility bus, and checks what
# the reader finds (scripts/screen_reader.py). Needs the Debian packages
# xvfb, openbox, dbus, at-spi2-core, python3-pyatspi and xdotool, and a
# built program: bash scripts/screen-reader.sh [path/to/zorvat], by default
# build/zorvat. Exit status 0 when every check passed.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/zorvat}")
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }

# Everything below runs on a session bus of its own, gone when it ends.
if [ -z "${ZORVAT_A11Y_SESSION:-}" ]; then
  export ZORVAT_A11Y_SESSION=1
  exec dbus-run-session -- bash "$0" "$program"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for ((k = ${#pids[@]} - 1; k >= 0; k--)); do kill "${pids[k]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number of the server's own choosing: others may run X servers too.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 2; }
export DISPLAY=":$(head -n1 "$work/display")"

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  busctl --user status org.a11y.Bus >/dev/null 2>&1 && break
  sleep 0.05
done
# What a desktop does when its screen reader is on; Qt reads it at start-up.
busctl --user set-property org.a11y.Bus /org/a11y/bus org.a11y.Status IsEnabled b true

export QT_QPA_PLATFORM=xcb
"$program" >"$work/zorvat.log" 2>&1 &
pids+=($!)

status=0
/usr/bin/python3 scripts/screen_reader.py || status=$?
[ "$status" -eq 0 ] || { echo "-- the program's output:"; cat "$work/zorvat.log"; }
exit "$status"
