"""Reads Caromix's accessible tree as a screen reader does, over AT-SPI, and
checks it against one table of cases: the toolbar buttons' names, the menu
items' names, key bindings and toggles, the field's name and description
before and after a ball is added, and the About box's links.

    accessible_tree.py WINDOW_ID OPENED_FILE

WINDOW_ID is the main window's X id (for the keys that open the About box);
OPENED_FILE is where the stand-in for xdg-open writes what it was asked to
open. Prints the tree's relevant parts; exits 1 when a case fails.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WID, OPENED = sys.argv[1], sys.argv[2]
failures = []


def wait_for(what, probe, seconds=20):
    """probe's first true result, asked again until it gives one."""
    deadline = time.monotonic() + seconds
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: timed out waiting for {what}")
        time.sleep(0.05)


def children(node):
    return [c for c in node if c is not None]


def find(node, role, name=None):
    """Every node below node with the role (and the name, when given)."""
    found = []
    for child in children(node):
        if child.getRole() == role and (name is None or child.name == name):
            found.append(child)
        found.extend(find(child, role, name))
    return found


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [(action.getName(i), action.getKeyBinding(i)) for i in range(action.nActions)]


def do_action(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise AssertionError(f"{node.name!r} has no action {name!r}")


def show(node, depth):
    flags = sorted(states(node) & {"checked", "enabled", "focusable", "showing"})
    print("  " * depth + f"{node.getRoleName()} {node.name!r} {node.description!r} {flags} {actions(node)}")


def check(case, got, expected):
    mark = "ok  " if got == expected else "FAIL"
    print(f"{mark} {case}: {got!r}" + ("" if got == expected else f", expected {expected!r}"))
    if got != expected:
        failures.append(case)


def app():
    for candidate in children(pyatspi.Registry.getDesktop(0)):
        if candidate.name == "Caromix":
            return candidate
    return None


def main_frame(application):
    frames = [f for f in children(application) if f.getRole() == pyatspi.ROLE_FRAME]
    return frames[0] if frames else None


def wait_event(kind, node, then):
    """Runs then() and waits (at most 10 s) until node sends an event of kind."""
    loop = GLib.MainLoop()
    seen = []

    def heard(event):
        if event.source == node:
            seen.append(event)
            loop.quit()

    pyatspi.Registry.registerEventListener(heard, kind)
    then()
    GLib.timeout_add(10000, loop.quit)
    if not seen:
        loop.run()
    pyatspi.Registry.deregisterEventListener(heard, kind)
    return bool(seen)


def open_menu(frame, title):
    """The popup of menu title, opened as a screen reader opens it, so that
    its items' update rules have run."""
    item = find(find(frame, pyatspi.ROLE_MENU_BAR)[0], pyatspi.ROLE_MENU_ITEM, title)[0]
    popup = children(item)[0]
    do_action(item, "ShowMenu")
    wait_for(f"the {title} menu", lambda: "showing" in states(popup))
    return item, popup


def close_menu(item, popup):
    do_action(item, "ShowMenu")
    wait_for("the menu to close", lambda: "showing" not in states(popup))


application = wait_for("Caromix on the accessibility bus", app)
frame = wait_for("the main frame", lambda: main_frame(application))

# The toolbar: every button that shows is named by its tooltip.
print("--- toolbar")
buttons = [b for b in find(frame, pyatspi.ROLE_PUSH_BUTTON) if "showing" in states(b)]
for b in buttons:
    show(b, 1)
check("toolbar button names", [b.name for b in buttons],
      ["New", "Open", "Save", "Cut", "Copy", "Paste", "Print", "About"])

# The menus: (menu, item, key binding, toggle, checked) as the update rules
# leave them at start: all three modes on, both bars shown. Qt's bridge
# drops the checkable state, so a toggle shows as a check box.
MENU_CASES = [
    ("File", "New", "Ctrl+N", False, False),
    ("File", "Delete", "Ctrl+D", False, False),
    ("File", "Reset", "Ctrl+R", False, False),
    ("File", "Exit", "Alt+X", False, False),
    ("Edit", "Unselect All", "Ctrl+U", False, False),
    ("Edit", "Free Balls", "Ctrl+F", True, False),
    ("Edit", "Glancing Balls", "Ctrl+G", True, True),
    ("Edit", "Bumping Balls", "Ctrl+B", True, True),
    ("View", "View XOR", "Ctrl+X", True, True),
    ("View", "Toolbar", "Alt+T", True, True),
    ("View", "Status Bar", "Alt+S", True, True),
    ("Help", "Help", "F1", False, False),
    ("Help", "About Caromix...", "Alt+A", False, False),
]
for title in ["File", "Edit", "View", "Help"]:
    print(f"--- menu {title}")
    item, popup = open_menu(frame, title)
    items = [i for i in children(popup) if i.getRole() != pyatspi.ROLE_SEPARATOR]
    for i in items:
        show(i, 1)
    for menu, name, binding, checkable, checked in MENU_CASES:
        if menu != title:
            continue
        matches = [i for i in items if i.name == name]
        if not matches:
            check(f"{title} > {name}: present", [i.name for i in items], name)
            continue
        got = matches[0]
        check(f"{title} > {name}: key binding", [b for _, b in actions(got)], [binding])
        check(f"{title} > {name}: role, checked", (got.getRoleName(), "checked" in states(got)),
              ("check box" if checkable else "menu item", checked))
    close_menu(item, popup)

# A toggle turned off stays a toggle: Glancing, pressed as a screen reader
# presses it, is a check box, unchecked, when its menu opens again.
item, popup = open_menu(frame, "Edit")
do_action(find(popup, pyatspi.ROLE_CHECK_BOX, "Glancing Balls")[0], "Press")
close_menu(item, popup)
item, popup = open_menu(frame, "Edit")
glancing = [i for i in children(popup) if i.name == "Glancing Balls"][0]
check("Edit > Glancing Balls after Press: role, checked",
      (glancing.getRoleName(), "checked" in states(glancing)), ("check box", False))
close_menu(item, popup)

# The field says what the caption says, and tells when that changes.
print("--- field")
fields = [n for n in find(frame, pyatspi.ROLE_FILLER) + find(frame, pyatspi.ROLE_CANVAS) if n.name == "Ball field"]
check("the field's name", [n.name for n in fields], ["Ball field"])
if fields:
    field = fields[0]
    show(field, 1)
    check("the field's description at start", field.description, "0 Balls")
    new_button = [b for b in buttons if b.name == "New"][0]
    told = wait_event("object:property-change:accessible-description", field,
                      lambda: do_action(new_button, "Press"))
    check("the field tells that its description changed", told, True)
    show(field, 1)
    check("the field's description after New", field.description, "1 Balls")

# The About box: its links are links that a screen reader can follow.
print("--- About box")
subprocess.run(["xdotool", "windowfocus", "--sync", WID, "key", "--clearmodifiers", "alt+h"], check=True)
wait_for("the Help menu", lambda: "showing" in states(children(find(frame, pyatspi.ROLE_MENU_ITEM, "Help")[0])[0]))
subprocess.run(["xdotool", "key", "a"], check=True)
about = wait_for("the About box", lambda: [d for d in children(application) if d.name == "About Caromix"])[0]
wait_for("the About box's OK button", lambda: find(about, pyatspi.ROLE_PUSH_BUTTON, "OK"))
links = find(about, pyatspi.ROLE_LINK)
for node in find(about, pyatspi.ROLE_LINK) + find(about, pyatspi.ROLE_LABEL):
    show(node, 1)
check("the About box's links", sorted(n.name for n in links),
      ["How the threads share the field: docs/ARCHITECTURE.md", "MIT", "README.md"])
licence = [n for n in links if n.name == "MIT"]
if licence:
    check("a link's actions", [name for name, _ in actions(licence[0])][:1], ["Press"])
    do_action(licence[0], "Press")

    def opened():
        with open(OPENED) as f:
            return f.read().strip()
    target = wait_for("the link to open", opened, seconds=10)
    check("the MIT link opens the licence", target.endswith("/LICENSE"), True)

if failures:
    sys.exit(f"FAIL: {len(failures)} case(s): {', '.join(failures)}")
print("all cases hold")
