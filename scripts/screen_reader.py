#!/usr/bin/python3
"""What a screen reader finds in a run of task 1, read over AT-SPI.

Started by scripts/screen-reader.sh with the program already starting on
its display: opens task 1 with the reader's press action, reads its
statement as text line by line, runs it by keys
with the size 2 and the elements 5 and 7, then once more with an answer
that is no number, and checks the names of the prompts, the printed text
and its insertions, the focus path to the error box and the window roles.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def pump(seconds):
    """Lets the reader's events in while time passes."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(find, what, timeout=15):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # an object gone while it was read
            found = None
        if found:
            return found
        pump(0.05)
    print("FAIL  waited in vain for " + what, flush=True)
    failures.append(what)
    sys.exit(finish())


def finish():
    print(("%d checks failed" % len(failures)) if failures else "every check passed", flush=True)
    return 1 if failures else 0


def tree(node):
    yield node
    for child in node:
        if child is not None:
            yield from tree(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "zorvat":
            return app
    return None


def window(description):
    for w in program():
        if w is not None and w.description == description and showing(w):
            return w
    return None


def named(root, name, role=None):
    for node in tree(root):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def dialog():
    """The prompt (a dialog) or the error box (an alert) that is up."""
    for w in program():
        if w is not None and w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and showing(w):
            return w
    return None


def error_box():
    box = dialog()
    return box if box is not None and box.getRole() == pyatspi.ROLE_ALERT else None


def press(button):
    action = button.queryAction()
    presses = [k for k in range(action.nActions) if action.getName(k).lower() == "press"]
    check(bool(presses), "the button %r has a press action" % button.name)
    action.doAction(presses[0] if presses else 0)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)
    pump(0.1)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


# What the reader is told as it happens: insertions and focus changes.
inserts = []
focus_path = []


def on_insert(event):
    inserts.append((event.source.name, event.detail1, event.any_data))


def on_focus(event):
    if event.detail1:
        focus_path.append((event.source.getRole(), event.source.name))


pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

wait_for(program, "the program on the accessibility bus")
menu = wait_for(lambda: window("Меню"), "the menu")
button = wait_for(lambda: named(menu, "Задача 1", pyatspi.ROLE_PUSH_BUTTON), 'the button "Задача 1"')
press(button)
page = wait_for(lambda: window("Задача 1"), "task 1's page")
solve = wait_for(lambda: named(page, "Решение", pyatspi.ROLE_PUSH_BUTTON), 'the button "Решение"')

# The statement is readable as text, a line at a time as it is drawn.
statement = next((n for n in tree(page) if n.description == "Условие задачи"), None)
if check(statement is not None, 'the statement is described as "Условие задачи"'):
    reader = statement.queryText()
    whole = reader.getText(0, -1)
    print("      the statement: %r" % whole, flush=True)
    check(whole.startswith("Дан целочисленный массив"), "the statement reads as its text")
    check(statement.name == whole, "and is named by it")
    lines, offset = [], 0
    while offset < reader.characterCount:
        line, start, end = reader.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        lines.append((line, reader.getRangeExtents(start, end, pyatspi.DESKTOP_COORDS)[1]))
        offset = max(end, offset + 1)
    check("".join(line for line, _ in lines) == whole, "its lines add up to it")
    tops = [y for _, y in lines]
    check(len(lines) >= 3 and tops == sorted(set(tops)),
          "each of its %d lines lies below the one before (%r)" % (len(lines), tops))
pump(0.5)  # the window manager gives the page the keyboard

for _ in range(6):
    if solve.getState().contains(pyatspi.STATE_FOCUSED):
        break
    keys("Tab")
check(solve.getState().contains(pyatspi.STATE_FOCUSED), 'Tab reaches "Решение"')


def answer(typed, expected_entry):
    """Waits for a prompt, checks its names, types the answer and Enter."""
    prompt = wait_for(dialog, "a prompt for " + typed)
    entry = wait_for(lambda: next((n for n in tree(prompt) if n.getRole() == pyatspi.ROLE_TEXT), None),
                     "the prompt's entry")
    check(prompt.name == "Задача 1", 'the prompt is named "Задача 1" (%r)' % prompt.name)
    check(entry.name == expected_entry, "the entry is named %r (%r)" % (expected_entry, entry.name))
    wait_for(lambda: entry.getState().contains(pyatspi.STATE_FOCUSED), "the entry's focus")
    type_text(typed)
    keys("Return")
    wait_for(lambda: dialog() != prompt, "the prompt to close")


del focus_path[:]
keys("Return")
for typed, entry in (("2", "Введите размер массива"), ("5", "Введите число"), ("7", "Введите число")):
    answer(typed, entry)
wait_for(lambda: dialog() is None and solve.getState().contains(pyatspi.STATE_FOCUSED),
         'the focus back on "Решение"')
pump(0.5)
names = [name for _, name in focus_path]
print("      the focus went to: %r" % names, flush=True)
check(names[-1:] == ["Решение"] and "Решение" not in names[:-1],
      'the focus goes from prompt to prompt, back to "Решение" only at the end')

output = wait_for(lambda: named(page, "Вывод решения"), 'the printed text "Вывод решения"')
text = output.queryText().getText(0, -1)
print("      the printed text: %r" % text, flush=True)
check(output.getRole() == pyatspi.ROLE_TEXT, "the printed text has the text role (%s)" % output.getRoleName())
check(not output.getState().contains(pyatspi.STATE_EDITABLE), "the printed text is read-only")
check(not output.getState().contains(pyatspi.STATE_FOCUSABLE), "the printed text is no Tab stop")
check(" 5  7" in text, 'the echo " 5  7" is in it')
check(any("otwet" in line for line in text.split("\n")), 'a line with "otwet" is in it')
heard = "".join(t for name, _, t in inserts if name == "Вывод решения")
check(heard == text, "its insertions add up to it (%r)" % heard)

# Once more, with a size that is no number: the error box comes straight
# after the prompt, and the focus does not pass through the page between.
del focus_path[:]
keys("Return")
prompt = wait_for(dialog, "the size prompt again")
entry = wait_for(lambda: next((n for n in tree(prompt) if n.getRole() == pyatspi.ROLE_TEXT), None),
                 "the prompt's entry")
wait_for(lambda: entry.getState().contains(pyatspi.STATE_FOCUSED), "the entry's focus")
entry_name = entry.name
type_text("abc")
keys("Return")
box = wait_for(error_box, "the error box")
message = next((n.name for n in tree(box) if n.getRole() == pyatspi.ROLE_LABEL and n.name), "")
print("      the error box says: %r" % message, flush=True)
pump(0.5)
keys("Return")
wait_for(lambda: dialog() is None and solve.getState().contains(pyatspi.STATE_FOCUSED),
         'the focus back on "Решение" after the error box')
pump(0.3)
names = [name for _, name in focus_path]
print("      the focus went to: %r" % names, flush=True)
entry_at = max((k for k, n in enumerate(names) if n == entry_name), default=-1)
ok_at = next((k for k, n in enumerate(names) if n == "ОК" and k > entry_at), -1)
check(entry_at >= 0 and ok_at > entry_at, "the focus goes from the entry to the error box's button")
check("Решение" not in names[entry_at:ok_at], 'and not through "Решение" between them')
check(names[-1:] == ["Решение"], 'then back to "Решение"')

# To the menu and back: the page still reads the same.
printed = output.queryText().getText(0, -1)
press(wait_for(lambda: named(page, "MENU", pyatspi.ROLE_PUSH_BUTTON), 'the button "MENU"'))
menu = wait_for(lambda: window("Меню"), "the menu again")
press(wait_for(lambda: named(menu, "Задача 1", pyatspi.ROLE_PUSH_BUTTON), 'the button "Задача 1"'))
page = wait_for(lambda: window("Задача 1"), "task 1's page again")
again = wait_for(lambda: named(page, "Вывод решения"), "the printed text again").queryText().getText(0, -1)
check(again == printed and " 5  7" in again, "hidden and shown again, the page reads the same")

windows = [w for w in program() if w is not None]
for w in windows:
    if w.getRole() not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
        check(w.getRole() == pyatspi.ROLE_FRAME,
              "the window %r (%s) is a frame (%s)" % (w.name, w.description, w.getRoleName()))
check({w.description for w in windows} >= {"Меню", "Задача 1"}, "both pages are windows of the program")

sys.exit(finish())
