#!/usr/bin/python3
"""Reads a running Quenlow over the accessibility bus, from outside the process, as a screen
reader does.

The input window: every focusable control has a name, and the name boxes and the six
birth-date lists carry theirs; the forum line and the offers are links, each named and saying
where it leads. Then both names are typed through EditableText and "Get Our
Travel Compatibility" is pressed through its Action. The result window: every focusable control
has a name, and as each tab of the page tab list is pressed, only the controls of that tab's
page are SHOWING; its links are read as in the input window.

Prints each failed control by role and name. Exit status 0: all hold; 1: something failed or
the program could not be read. Every wait is bounded.

    atspi_check.py --pid <pid of the program> [--translations <quenlow_xx.ts>]

With --translations the program was started in that language: every name expected is looked
up in the Qt Linguist file, and must be the translation, not the English.
"""

import argparse
import sys
import time
import warnings
import xml.etree.ElementTree as ElementTree

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Atspi 2.46 marks the Action names as deprecated in favour of calls its bindings lack.
warnings.simplefilter("ignore", DeprecationWarning)

Role = Atspi.Role
State = Atspi.StateType

TITLE = "Quenlow v1.10"
PROCEED = "Get Our Travel Compatibility"
TABS = ["Travel Compatibility", "Your Sun Sign Profile", "Your Companion's Sun Sign Profile"]
TAB_LIST_NAME = "Result Pages"
ADDRESS_START = "https://www.quenlow.example/quenlow/ssd.php?page="
NAME_BOXES = [("txtName", "Your name"), ("txtName2", "Your companion's name")]
# (object name, expected name) by person, then by part of the date.
DATE_LISTS = [
    {"month": ("cboMonth", "Your birth month"), "day": ("cboDate", "Your birth day"),
     "year": ("cboYear", "Your birth year")},
    {"month": ("cboMonth2", "Your companion's birth month"),
     "day": ("cboDate2", "Your companion's birth day"),
     "year": ("cboYear2", "Your companion's birth year")},
]
# Text boxes by accessible name, and the page that holds them.
PAGE_TEXT_BOXES = {
    "Your Travel Profile": {0},
    "Your Partner's Travel Profile": {0},
    "Positive Traits": {1, 2},
    "Negative Traits": {1, 2},
}

START_SECONDS = 30  # the program under the sanitizers starts slowly
STEP_SECONDS = 10
MAX_NODES = 5000  # a tree larger than this is a fault in itself, not something to walk forever


class Stuck(Exception):
    """A bounded wait ran out, or the bus could not be read."""


def poll(what, probe, seconds=STEP_SECONDS, interval=0.1):
    """Calls probe until it returns something true; fails with `what` at the deadline."""
    deadline = time.monotonic() + seconds
    last_error = None
    while True:
        try:
            result = probe()
            if result:
                return result
        except GLib.Error as error:  # the object went away, or the program is busy
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error.message})" if last_error else ""
            raise Stuck(f"{what}: not within {seconds} s{detail}")
        time.sleep(interval)


class Node:
    """One accessible object as read at one moment."""

    def __init__(self, acc, parent):
        self.acc = acc
        self.parent = parent
        self.role = acc.get_role()
        self.role_name = acc.get_role_name()
        self.name = acc.get_name() or ""
        self.states = set(acc.get_state_set().get_states())
        self.children = []
        self.object_name = ""  # the program's name for the control, where the checker knows it

    @property
    def focusable(self):
        return State.FOCUSABLE in self.states

    @property
    def showing(self):
        return State.SHOWING in self.states

    def describe(self):
        text = self.label()
        if self.parent is not None and self.parent.role != Role.FRAME:
            text += f" (in {self.parent.label()})"
        return text

    def label(self):
        text = f"{self.role_name} '{self.name}'"
        return f"{text} [{self.object_name}]" if self.object_name else text

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def x(self):
        return self.acc.get_extents(Atspi.CoordType.SCREEN).x


def read_tree(acc):
    """Reads the whole subtree of acc fresh from the program (no cached answers)."""
    root = Node(acc, None)
    stack = [root]
    count = 1
    while stack:
        node = stack.pop()
        for i in range(node.acc.get_child_count()):
            child_acc = node.acc.get_child_at_index(i)
            if child_acc is None:
                continue
            count += 1
            if count > MAX_NODES:
                raise Stuck(f"{root.describe()} has more than {MAX_NODES} objects")
            child = Node(child_acc, node)
            node.children.append(child)
            stack.append(child)
    return root


class Checker:
    def __init__(self, pid):
        self.pid = pid
        self.failures = []
        self.app = None
        self.result_acc = None
        self.stack_path = []

    def fail(self, where, message):
        self.failures.append(f"{where}: {message}")
        print(f"FAIL: {where}: {message}", flush=True)

    def ok(self, where, message):
        print(f"ok: {where}: {message}", flush=True)

    def program_alive(self):
        try:
            with open(f"/proc/{self.pid}/stat") as stat:
                return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
        except OSError:
            return False

    # --- finding things -------------------------------------------------------------------

    def find_app(self):
        def probe():
            if not self.program_alive():
                raise Stuck(f"the program (pid {self.pid}) ended before it could be read")
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == self.pid:
                    return app
            return None

        self.app = poll("the program on the accessibility bus", probe, START_SECONDS)
        # Ask the program itself every time: a stale answer would hide a wrong state.
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def window_with(self, what, test, seconds):
        """The first top-level window of the program whose tree passes test."""

        def probe():
            for i in range(self.app.get_child_count()):
                window = self.app.get_child_at_index(i)
                if window is None:
                    continue
                tree = read_tree(window)
                if test(tree):
                    return tree
            return None

        return poll(what, probe, seconds)

    # --- checks ---------------------------------------------------------------------------

    def check_title(self, where, window):
        if window.name != TITLE:
            self.fail(where, f"{window.role_name} is named '{window.name}', expected '{TITLE}'")

    def check_focusable_named(self, where, window):
        focusable = [n for n in window.walk() if n.focusable and n is not window]
        unnamed = [n for n in focusable if not n.name.strip()]
        for node in unnamed:
            self.fail(where, f"focusable {node.describe()} has no accessible name")
        if not focusable:
            self.fail(where, "no focusable control at all")
        elif not unnamed:
            self.ok(where, f"all {len(focusable)} focusable controls are named")

    def check_links(self, where, window):
        """The forum line and the two offers: links, named, described by their address, and
        the one in front focusable."""
        links = [n for n in window.walk() if n.role == Role.LINK]
        for node in links:
            description = node.acc.get_description() or ""
            if not node.name.strip():
                self.fail(where, f"{node.describe()} has no accessible name")
            if not description.startswith(ADDRESS_START):
                self.fail(where, f"{node.describe()} says it leads to '{description}', expected "
                          f"an address starting {ADDRESS_START}")
        if len(links) != 3:
            self.fail(where, f"expected 3 links (the forum line and two offers), the bus shows "
                      f"{len(links)}: " + ", ".join(n.describe() for n in links))
        elif sum(n.focusable for n in links) != 2:
            self.fail(where, "expected the forum line and the front offer to be focusable, "
                      f"found {sum(n.focusable for n in links)} focusable links")
        else:
            self.ok(where, "3 links, named and described by their addresses: "
                    + ", ".join(f"'{n.name}'" for n in links))

    def identify_input_controls(self, window):
        """The name boxes and date lists with the names they should carry. Each is known by
        where it sits (the user's frame is on the left) and, for a list, by its number of
        items: 12 months, 31 days, the years."""
        where = "input window"
        found = []
        boxes = sorted((n for n in window.walk() if n.role == Role.TEXT and n.focusable),
                       key=Node.x)
        if len(boxes) != len(NAME_BOXES):
            self.fail(where, f"expected {len(NAME_BOXES)} name boxes, the bus shows {len(boxes)}: "
                      + ", ".join(b.describe() for b in boxes))
        found += [(box, *names) for box, names in zip(boxes, NAME_BOXES)]

        lists = sorted((n for n in window.walk() if n.role == Role.COMBO_BOX), key=Node.x)
        if len(lists) != 6:
            self.fail(where, f"expected 6 birth-date lists, the bus shows {len(lists)}")
            return found
        for person, group in enumerate((lists[:3], lists[3:])):
            parts = [date_part(combo) for combo in group]
            for combo, part in zip(group, parts):
                if part is None or parts.count(part) > 1:
                    self.fail(where, f"{combo.describe()} is not told apart as a month, day or "
                              f"year list ({item_count(combo)} items)")
                else:
                    found.append((combo, *DATE_LISTS[person][part]))
        for node, object_name, _ in found:
            node.object_name = object_name
        return found

    def expect_name(self, where, object_name, node, expected):
        if node.name == expected:
            self.ok(where, f"{node.role_name} '{expected}' ({object_name})")
        else:
            self.fail(where, f"{node.role_name} {object_name} is named '{node.name}' on the bus, "
                      f"expected '{expected}'")

    def ask_for_reading(self, window):
        where = "input window"
        boxes = sorted((n for n in window.walk() if n.role == Role.TEXT and n.focusable),
                       key=Node.x)
        if len(boxes) < 2:
            raise Stuck(f"{where}: no two name boxes to type into")
        for box, text in zip(boxes, ["Ann", "Ben"]):
            if not Atspi.EditableText.set_text_contents(box.acc, text):
                self.fail(where, f"{box.describe()} refused its text through EditableText")
            poll(f"{box.describe()} to hold '{text}'",
                 lambda: Atspi.Text.get_text(box.acc, 0, -1) == text)
        buttons = [n for n in window.walk() if n.role == Role.PUSH_BUTTON and n.name == PROCEED]
        if len(buttons) != 1:
            raise Stuck(f"{where}: expected one push button '{PROCEED}', found {len(buttons)}")
        press(buttons[0])

    def check_result_window(self, window):
        where = "result window"
        self.check_title(where, window)
        self.check_focusable_named(where, window)
        self.check_links(where, window)

        tab_lists = [n for n in window.walk() if n.role == Role.PAGE_TAB_LIST]
        if len(tab_lists) != 1:
            raise Stuck(f"{where}: expected one page tab list, found {len(tab_lists)}")
        tab_list = tab_lists[0]
        # On this desktop the toolkit names a tab list by its selected tab, which tells the
        # listener the page they are on; any name but none will do.
        if tab_list.name not in TABS + [TAB_LIST_NAME]:
            self.fail(where, f"page tab list is named '{tab_list.name}' on the bus, expected "
                      f"'{TAB_LIST_NAME}' or its selected tab")
        tabs = [n for n in tab_list.children if n.role == Role.PAGE_TAB]
        if [t.name for t in tabs] != TABS:
            raise Stuck(f"{where}: the tabs read {[t.name for t in tabs]}, expected {TABS}")
        self.ok(where, f"page tabs {TABS}")

        stacks = [n for n in window.walk()
                  if n.role != Role.PAGE_TAB_LIST and [c.name for c in n.children] == TABS]
        if len(stacks) != 1:
            raise Stuck(f"{where}: expected one set of pages named {TABS}, found {len(stacks)}")
        self.stack_path = path_of(stacks[0])

        # The first page shows at the start; then each tab in turn, and back to the first.
        self.check_page(0, "at the start")
        for index in [1, 2, 0]:
            press(tabs[index])
            self.check_page(index, f"after pressing tab '{TABS[index]}'")

    def check_page(self, index, when):
        where = f"result window, page '{TABS[index]}' {when}"

        def problems(tree):
            pages = node_at(tree, self.stack_path).children
            found = []
            for number, page in enumerate(pages):
                if number == index and not page.showing:
                    found.append(f"the page {page.describe()} itself is not SHOWING")
                for node in page.walk():
                    if number == index and node.focusable and not node.showing:
                        found.append(f"focusable {node.describe()} is not SHOWING")
                    if number != index and node.showing:
                        found.append(f"{node.describe()} of page '{TABS[number]}' is SHOWING")
            for node in tree.walk():
                if node.role == Role.TEXT and node.name in PAGE_TEXT_BOXES:
                    page = next((k for k, p in enumerate(pages) if p in ancestors(node)), None)
                    place = f"on page '{TABS[page]}'" if page is not None else "outside the pages"
                    should_show = page == index and index in PAGE_TEXT_BOXES[node.name]
                    if node.showing != should_show:
                        state = "SHOWING" if node.showing else "not SHOWING"
                        found.append(f"text box '{node.name}' {place} is {state}")
            return found

        # A page switch may land a moment after the press: wait, bounded, for a clean read.
        last = {}

        def settled():
            last["tree"] = read_tree(self.result_acc)
            last["found"] = problems(last["tree"])
            return not last["found"]

        try:
            poll(where, settled)
        except Stuck:
            if "found" not in last:
                raise
            for problem in dict.fromkeys(last["found"]):
                self.fail(where, problem)
            return
        shown = sorted({n.name for n in last["tree"].walk() if n.role == Role.TEXT and n.showing})
        self.ok(where, f"only its own controls are SHOWING (text boxes: {shown})")

    # --- the run --------------------------------------------------------------------------

    def run(self):
        self.find_app()
        input_window = self.window_with(
            "the input window",
            lambda t: any(n.role == Role.PUSH_BUTTON and n.name == PROCEED for n in t.walk()),
            START_SECONDS)
        self.check_title("input window", input_window)
        named = self.identify_input_controls(input_window)
        self.check_focusable_named("input window", input_window)
        self.check_links("input window", input_window)
        for node, object_name, expected in named:
            self.expect_name("input window", object_name, node, expected)

        self.ask_for_reading(input_window)
        result = self.window_with(
            "the result window after the reading",
            lambda t: any(n.role == Role.PAGE_TAB_LIST for n in t.walk()), STEP_SECONDS)
        self.result_acc = result.acc
        self.check_result_window(result)


def date_part(combo):
    count = item_count(combo)
    return {12: "month", 31: "day"}.get(count, "year" if count > 31 else None)


def item_count(combo):
    """The number of items in the combo box's drop-down list, wherever below it the list is."""
    kinds = (Role.LIST, Role.LIST_BOX, Role.TABLE, Role.TREE_TABLE)
    lists = [n for n in combo.walk() if n is not combo and n.role in kinds]
    return len(lists[0].children) if lists else 0


def press(node):
    actions = [Atspi.Action.get_action_name(node.acc, i).lower()
               for i in range(Atspi.Action.get_n_actions(node.acc))]
    for wanted in ("press", "click", "activate", "switch"):
        if wanted in actions:
            if not Atspi.Action.do_action(node.acc, actions.index(wanted)):
                raise Stuck(f"{node.describe()} refused its '{wanted}' action")
            return
    raise Stuck(f"{node.describe()} offers no press action (it offers {actions})")


def ancestors(node):
    while node.parent is not None:
        node = node.parent
        yield node


def path_of(node):
    path = []
    while node.parent is not None:
        path.append(node.parent.children.index(node))
        node = node.parent
    return list(reversed(path))


def node_at(tree, path):
    node = tree
    for index in path:
        if index >= len(node.children):
            raise Stuck("the result window changed its shape while it was read")
        node = node.children[index]
    return node


def use_translations(path):
    """Replaces the English names expected by their translations in a Qt Linguist file."""
    global PROCEED, TABS, TAB_LIST_NAME, NAME_BOXES, DATE_LISTS, PAGE_TEXT_BOXES
    messages = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            messages[(name, message.findtext("source"))] = message.findtext("translation")

    def tr(context, english):
        translation = messages.get((f"quenlow::{context}", english))
        if not translation or translation == english:
            sys.exit(f"FAIL: {path} has no translation of '{english}' ({context})")
        return translation

    PROCEED = tr("InputWindow", "&" + PROCEED).replace("&", "")
    TABS = [tr("ResultWindow", tab) for tab in TABS]
    TAB_LIST_NAME = tr("ResultWindow", TAB_LIST_NAME)
    NAME_BOXES = [(box, tr("InputWindow", name)) for box, name in NAME_BOXES]
    DATE_LISTS = [{part: (combo, tr("InputWindow", name)) for part, (combo, name) in parts.items()}
                  for parts in DATE_LISTS]
    PAGE_TEXT_BOXES = {tr("ResultWindow", name): pages for name, pages in PAGE_TEXT_BOXES.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--pid", type=int, required=True, help="the program's process id")
    parser.add_argument("--translations", help="the program's language's Qt Linguist file")
    arguments = parser.parse_args()
    if arguments.translations:
        use_translations(arguments.translations)
    Atspi.init()
    # One call to the program may take this long before it counts as no answer.
    Atspi.set_timeout(5000, 15000)
    checker = Checker(arguments.pid)
    try:
        checker.run()
    except Stuck as stuck:
        checker.fail("stopped", str(stuck))
    except GLib.Error as error:
        checker.fail("stopped", f"the accessibility bus answered: {error.message}")
    if checker.failures:
        print(f"atspi_check: {len(checker.failures)} failed", flush=True)
        return 1
    print("atspi_check: all passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
