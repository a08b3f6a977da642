#!/usr/bin/env bash
# By hand, not in CI: a keyboard-only run of task 1 under Orca, as a blind
# user makes it, with what Orca says after each key. Everything runs on a
# private X server (openbox), session bus, accessibility bus and speech
# server (its dummy output: no sound card needed); what Orca says is taken
# from its debug log, the "SPEECH OUTPUT" lines.
#
#   bash scripts/orca-check.sh [path/to/zorvat] [log directory]
#
# By default build/zorvat and build/orca-check/. Needs the Debian packages
# xvfb, openbox, dbus, at-spi2-core, orca, speech-dispatcher, xdotool,
# xclip and locales. Exit status 0 when Orca spoke the answer after the run's last
# Enter without a review key, the statement in flat review, by line and
# whole, the menu's title, and a refused paste.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/zorvat}")
logs=$(realpath -m "${2:-build/orca-check}")
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }

mkdir -p "$logs"
# A session bus of its own, gone when the run ends; in ru_RU.UTF-8, made
# once under the log directory when the system has no such locale.
if [ -z "${ZORVAT_ORCA_SESSION:-}" ]; then
  locpath=
  if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8'; then
    mkdir -p "$logs/locale"
    [ -d "$logs/locale/ru_RU.UTF-8" ] || localedef -i ru_RU -f UTF-8 "$logs/locale/ru_RU.UTF-8" 2>/dev/null ||
      [ -d "$logs/locale/ru_RU.UTF-8" ]
    locpath="$logs/locale"
  fi
  exec env ZORVAT_ORCA_SESSION=1 ${locpath:+LOCPATH="$locpath"} LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 \
    dbus-run-session -- bash "$0" "$program" "$logs"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for ((k = ${#pids[@]} - 1; k >= 0; k--)); do kill "${pids[k]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Orca's and the speech server's settings, sockets and logs are this run's own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/run" XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogDir "$work"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
EOF


Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$logs/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(head -n1 "$work/display")"
openbox >"$logs/openbox.log" 2>&1 &
pids+=($!)

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$logs/atspi.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do busctl --user status org.a11y.Bus >/dev/null 2>&1 && break; sleep 0.05; done
# What a desktop does when its screen reader is on; Qt reads it at start-up.
busctl --user set-property org.a11y.Bus /org/a11y/bus org.a11y.Status IsEnabled b true
busctl --user set-property org.a11y.Bus /org/a11y/bus org.a11y.Status ScreenReaderEnabled b true

speech-dispatcher --run-single --timeout 0 >"$logs/speechd.log" 2>&1 &
pids+=($!)
# Orca would try to start a server of its own if it found none listening.
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break; sleep 0.1; done

debug="$logs/orca-debug.log"
rm -f "$debug"
orca --debug-file="$debug" >"$logs/orca.log" 2>&1 &
pids+=($!)

# Waits until Orca's log has a line matching $1 after line $2, at most $3 s.
wait_log() {
  local end=$((SECONDS + ${3:-20}))
  while ((SECONDS < end)); do
    [ "$(tail -n +"$(($2 + 1))" "$debug" 2>/dev/null | grep -c -- "$1")" -gt 0 ] && return 0
    sleep 0.2
  done
  return 1
}
steps="$logs/steps.txt"
: >"$steps"
# Presses the keys in $1, noting when, and waits until Orca says something
# matching $2 (at most 5 s), then $3 s more.
step() {
  local mark
  mark=$(wc -l <"$debug" 2>/dev/null || echo 0)
  echo "$(date +%H:%M:%S.%N | cut -c1-15) $1" >>"$steps"
  xdotool key --delay 80 $1
  wait_log "SPEECH OUTPUT: .*${2:-}" "$mark" 5 || true
  sleep "${3:-1}"
}

# Tab until the control named $1 has the focus (asked of the bus, as
# Orca's speech may come late), at most $2 times.
tab_to() {
  for _ in $(seq "$2"); do
    [ "$(focused)" = "$1" ] && return 0
    step "Tab" "нажимаемая" 0.3
  done
  [ "$(focused)" = "$1" ] || { echo "Tab does not reach $1" >&2; exit 1; }
}
focused() {
  /usr/bin/python3 - <<'PY' 2>/dev/null || true
import pyatspi
def walk(node):
    if node.getState().contains(pyatspi.STATE_FOCUSED):
        return node
    for child in node:
        found = child is not None and walk(child)
        if found:
            return found
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name.lower() == "zorvat":
        for w in app:
            found = w is not None and w.getState().contains(pyatspi.STATE_SHOWING) and walk(w)
            if found:
                print(found.name)
PY
}

wait_log "SPEECH: Initialized" 0 30 || { echo "Orca did not start" >&2; exit 2; }
sleep 2
QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$program" >"$logs/zorvat.log" 2>&1 &
pids+=($!)
wait_log "SPEECH OUTPUT: 'Zorvat" 0 30 || { echo "Orca never spoke of the program" >&2; exit 2; }
sleep 2

# The menu's title in flat review, then Tab to the task.
step "Insert+KP_Home" "" 0.5
step "Insert+KP_Begin" "" 1
tab_to "Задача 1" 25
step "Return" "Задача 1\\." 1
tab_to "Решение" 4
step "Return" "Введите" 1
step "3 Return" "Введите" 1
step "5 Return" "Введите" 1
step "7 Return" "Введите" 1
step "9 Return" "Решение" 3
# Flat review: to the top, down to the statement's first line, the object
# there (the statement whole), then on line by line.
step "Insert+KP_Home" "" 0.5
step "KP_Page_Up" "" 0.5
step "KP_Page_Up" "" 0.5
step "Insert+KP_Begin" "" 1
for _ in $(seq 8); do step "KP_Page_Up" "" 0.5; done

# Once more, with a paste one character too long for the entry.
step "Return" "Введите" 1
head -c 100001 /dev/zero | tr '\0' 7 | xclip -selection clipboard -quiet >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
step "ctrl+v" "Не вставлено" 2

# What Orca said after each key, by the times in its log; then the checks.
status=0
/usr/bin/python3 - "$debug" "$steps" "$logs/speech.txt" <<'PY' || status=$?
import re, sys
log, steps, out = sys.argv[1:]
said = []  # (time, text) of each SPEECH OUTPUT, with its continuation lines
for line in open(log, encoding="utf-8", errors="replace"):
    m = re.match(r"(\d\d:\d\d:\d\d\.\d+) - (.*)", line.rstrip("\n"))
    if m:
        text = m.group(2)
        said.append([m.group(1), text[len("SPEECH OUTPUT: "):]] if text.startswith("SPEECH OUTPUT: ") else None)
    elif said and said[-1]:
        said[-1][1] += " / " + line.rstrip("\n")
said = [s for s in said if s]
keys = [line.rstrip("\n").split(" ", 1) for line in open(steps)]
heard = {k: [] for k in range(len(keys))}
for when, text in said:
    at = max((k for k, (t, _) in enumerate(keys) if t <= when), default=None)
    if at is not None:
        heard[at].append(text)
with open(out, "w") as f:
    for k, (when, key) in enumerate(keys):
        f.write("== %s\n" % key + "".join("   %s\n" % t for t in heard[k]))
print(open(out).read(), end="")
last_enter = next(k for k, (_, key) in enumerate(keys) if key == "9 Return")
after_run = " ".join(heard[last_enter])
reviewed = [t for k in heard if k > last_enter and keys[k][1].startswith(("Insert", "KP_")) for t in heard[k]]
by_line = [t for t in reviewed if t.startswith("'Дан целочисленный массив") and "градусов" not in t]
whole = [t for t in reviewed if "Дан целочисленный массив" in t and "градусов" in t]
before_tab = [t for k in heard if keys[k][1].startswith("Insert") and k < 3 for t in heard[k]]
pasted = [t for k in heard if keys[k][1] == "ctrl+v" for t in heard[k]]
failures = 0
for ok, what in (("otwet 9" in after_run, "the answer is spoken after the last Enter, before any review key"),
                 (bool(by_line), "flat review speaks the statement a line at a time"),
                 (bool(whole), "object review (Insert+KP_5) speaks the statement whole"),
                 (any("Сборник задач Zorvat" in t for t in before_tab), "flat review speaks the menu's title"),
                 (any("Не вставлено: текст стал бы длиннее" in t for t in pasted), "the refused paste is spoken")):
    print(("ok    " if ok else "FAIL  ") + what)
    failures += not ok
sys.exit(1 if failures else 0)
PY
echo "(what Orca said after each key: $logs/speech.txt; its whole log: $debug)"
exit "$status"
