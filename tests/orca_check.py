#!/usr/bin/python3
"""Tours a running Quenlow with the keyboard while Orca listens, and checks what Orca says.

Keys go through the X server (xdotool), as a user's keys do; what Orca says is read from its
debug log, one "SPEECH OUTPUT" line per utterance. Each step presses its keys, then waits (up to
a bound, never a fixed time) until the lines it expects have been spoken, in that order, and
until Orca has been quiet for a moment. Within one step nothing may be said twice.

The tour: the about box, the input window with a refusal, the result window with its three
pages, the report with its links, and the farewell screen with its form. What Orca is known not
to say yet is printed as a known gap and does not fail the test.

Orca 43 (Debian 12) and Orca 48 (Debian 13) say some roles in other words ("push button",
"button"); --orca names the major version, and the tour expects that version's words.

Prints each step's speech with --verbose, and each failure. Exit status 0: all heard; 1: not.

    orca_check.py --log <Orca's debug file> --orca <43|48> [--verbose]
"""

import argparse
import re
import subprocess
import sys
import time

STEP_SECONDS = 8  # the program under the sanitizers is slow; Orca itself takes a while
QUIET_SECONDS = 0.6  # Orca speaks a focus change in one burst, well within this
TITLE = "Quenlow v1.10"
SITE = "https://www.quenlow.example"

# Orca echoes each key it hears ("tab", "shift"); those lines are not the program's.
KEY_ECHO = re.compile(r"^(tab|left tab|shift|control|alt|return|escape|space|[a-z])$",
                      re.IGNORECASE)
# "SPEECH OUTPUT: 'text'" then, after an optional voice, the voice's settings in braces.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?\{")


class Log:
    """Orca's debug file, read forward from a mark."""

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def utterances(self):
        """What Orca has said since the last call."""
        with open(self.path, "rb") as log:
            log.seek(self.offset)
            data = log.read()
        # Only whole lines: a line still being written is read next time.
        end = data.rfind(b"\n") + 1
        self.offset += end
        found = []
        for line in data[:end].decode("utf-8", "replace").splitlines():
            match = SPEECH.search(line)
            if match:
                text = match.group(1).strip()
                if text and not KEY_ECHO.match(text):
                    found.append(text)
        return found


def windows():
    """The program's visible windows, by X window id."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"],
                           capture_output=True, text=True, timeout=STEP_SECONDS, check=False)
    return set(found.stdout.split())


def chord(modifier, key):
    """A key pressed while a modifier is held, at a person's pace (see Tour.step)."""
    return ("hold", modifier, key)


def focus_one_of(targets):
    """Gives the X focus to one of `targets` at once, as a window manager would, unless one has
    it already or takes it within a moment (Qt 6.8 gives it back to a closed dialog's window
    itself). Focusing the window that has the focus makes X report the focus leaving it and
    coming back, which Qt may take for the window losing it; waiting longer lets Qt 6.4 mark
    the program inactive first, and its window may come back without a focused control."""
    if not targets:
        return
    deadline = time.monotonic() + 0.2
    while focused_window() not in targets:
        if time.monotonic() >= deadline:
            subprocess.run(["xdotool", "windowfocus", "--sync", sorted(targets)[0]], check=True,
                           timeout=STEP_SECONDS)
            return
        time.sleep(0.02)


def focused_window():
    """The X window that has the keyboard focus."""
    return subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True,
                          timeout=STEP_SECONDS, check=False).stdout.strip()


def first_unheard(patterns, heard):
    """The first pattern not heard in order (each after the line that held the one before)."""
    at = 0
    for pattern in patterns:
        while at < len(heard) and not pattern.search(heard[at]):
            at += 1
        if at == len(heard):
            return pattern
        at += 1
    return None


class Tour:
    def __init__(self, log, verbose):
        self.log = log
        self.verbose = verbose
        self.failures = []
        self.gaps = []  # what Orca is known not to say yet: reported, not failed

    def step(self, what, keys, expected=(), once=True, refocus=False, gap=False, twice_gap=False):
        """Presses `keys` (xdotool key names, ("type", text) or ("hold", modifier, key)), then
        waits until each pattern of `expected` has been heard, in order. Returns what was
        heard."""
        if keys:
            self.log.utterances()  # anything said before the keys belongs to no step
        before = windows() if refocus else set()
        for key in keys:
            if isinstance(key, tuple) and key[0] == "type":
                subprocess.run(["xdotool", "type", "--delay", "60", key[1]], check=True)
            elif isinstance(key, tuple) and key[0] == "hold":
                # A modifier held while a key is pressed, at a person's pace. Qt 6.4 passes each
                # key to Orca before it acts on it; sent all at once under load, the modifier's
                # release could overtake the key, which then missed its access key or shortcut,
                # or a menu bar met the release first and closed the menu the key opened.
                modifier, pressed = key[1], key[2]
                subprocess.run(["xdotool", "keydown", modifier], check=True)
                time.sleep(0.2)
                subprocess.run(["xdotool", "key", pressed], check=True)
                time.sleep(0.2)
                subprocess.run(["xdotool", "keyup", modifier], check=True)
            else:
                subprocess.run(["xdotool", "key", key], check=True)
        if refocus == "new":
            # A new window the program does not activate itself: a window manager would.
            deadline = time.monotonic() + STEP_SECONDS
            while not windows() - before and time.monotonic() < deadline:
                time.sleep(0.05)
            focus_one_of(windows() - before)
        elif refocus:
            # The window left when a dialog closes: once the dialog is gone, Qt 6.8 gives it the
            # focus back itself; on Qt 6.4, with no window manager on the display, nothing would.
            deadline = time.monotonic() + STEP_SECONDS
            while windows() >= before and time.monotonic() < deadline:
                time.sleep(0.05)
            focus_one_of(windows())
        heard = []
        patterns = [re.compile(p) for p in expected]
        deadline = time.monotonic() + STEP_SECONDS
        quiet_since = time.monotonic()
        while True:
            new = self.log.utterances()
            now = time.monotonic()
            if new:
                heard += new
                quiet_since = now
            missing = first_unheard(patterns, heard)
            if missing is None and now - quiet_since >= QUIET_SECONDS:
                break
            if now >= deadline:
                break
            time.sleep(0.05)
        if self.verbose:
            print(f"[{what}] {' | '.join(heard)}")
        failures = self.gaps if gap else self.failures
        if missing is not None:
            failures.append(
                f"{what}: not heard /{missing.pattern}/; heard: {' | '.join(heard) or 'nothing'}")
        if once:
            twice = sorted({h for h in heard if heard.count(h) > 1})
            if twice:
                (self.gaps if twice_gap else failures).append(
                    f"{what}: said twice: {' | '.join(twice)}")
        return heard


def run(tour, orca):
    s = tour.step
    button = "push button" if orca < 48 else "button"
    # A name field is labelled "Name" on the screen; Orca 48 adds the field's own name.
    name_field = r"^Name( Your (companion's )?name)? text"
    # Back in the result window after a dialog: Orca names the window, and the focus in it. Orca
    # 48 leaves out the word "frame" when it learns of the dialog's end from the key that closed
    # it, before the window's own activation, which it then takes for the window it already has.
    back = rf"^{TITLE}( frame)?\.?$"
    # The input window opens with the focus on the user's name.
    s("input opens", [], [rf"^{TITLE} frame", r"Your Details panel", name_field])
    s("your name typed", [("type", "Ann")], [])
    for key, expected in [
            ("Tab", ["Your birth month combo box"]), ("Tab", ["Your birth day combo box"]),
            ("Tab", ["Your birth year combo box"]),
            ("Tab", ["Your Travel Companion's Details panel", name_field]),
            ("Tab", ["Your companion's birth month combo box"]),
            ("Tab", ["Your companion's birth day combo box"]),
            ("Tab", ["Your companion's birth year combo box"]),
            ("Tab", [f"Get Our Travel Compatibility {button}"]),
            ("Tab", [f"Open Previously Saved Reading {button}"]),
            ("Tab", ["link"]), ("Tab", ["link"])]:
        s(f"input {key} to {expected[-1]}", [key], expected)
    # A refusal: no companion's name.
    s("refusal", [chord("alt", "g")], [r"alert"])
    s("refusal closed", ["Return"], [name_field], refocus=True)
    s("companion typed", [("type", "Bob")], [])
    # The result window opens on its page tabs. The reading is reached with Tab and read out.
    s("result opens", [chord("alt", "g")], [rf"^{TITLE} frame", r"^Travel Compatibility page tab"])
    s("result Tab to profile", ["Tab"],
      [r"^Travel Profile panel", r"^Your Travel Profile read only text"])
    s("result Tab to partner", ["Tab"], [r"^Your Partner's Travel Profile read only text"])
    # Orca 43 says the group's role and the text's; Orca 48 neither.
    s("result Tab to reading", ["Tab"],
      [r"^Travel Compatibility( panel)?\.?$", r"^\w.{80,}\.( label\.?)?$"])
    s("result Tab to Print", ["Tab"], [rf"^Print {button}"])
    # Ctrl+Tab with the focus on a button: the page now shown is named.
    s("page 2", [chord("ctrl", "Tab")], [r"^Your Sun Sign Profile page tab"])
    s("page 3", [chord("ctrl", "Tab")], [r"^Your Companion's Sun Sign Profile page tab"])
    s("page 3 Tab to Exit", ["Tab"], [rf"^Exit {button}"])
    s("page 1", [chord("ctrl", "Tab")], [r"^Travel Compatibility page tab"])
    s("back to Print", [chord("shift", "Tab")], [rf"^Print {button}"])
    # The about box, from the result window's Help menu: its words as it opens, then its
    # button and its two links.
    s("help menu", [chord("alt", "h")], [r"^Online Help"])
    # The menu gives the focus back to Print as it closes, just before the box opens. Orca 48
    # reads the box at the key that opens it, and under load meets that focus change only after,
    # so it may say Print and then the box again: that repetition is Orca's, not the program's.
    s("about opens", ["a"],
      [rf"^{TITLE} dialog .*travel compatibility.*Home business opportunity",
       rf"^OK {button}"], refocus="new", twice_gap=True)
    s("about Tab to home page", ["Tab"], [r"^Click here to visit https://www.quenlow.example link"])
    s("about Tab to details", ["Tab"], [r"^Click here for more details link"])
    s("about Tab to OK", ["Tab"], [rf"^OK {button}"])
    s("about closed", ["Escape"], [back, rf"^Print {button}"], refocus=True)
    # The report: each link heard as a link, with the place it stands at. Orca 43 then also
    # reads out the text selection that marks the link, once for the link left and once for the
    # one reached: it reads every selection change of a text, wherever its focus is.
    s("report opens", [chord("alt", "p")], [r"^Report"])
    for place in ["Your Sun Sign Details", "Name: Ann", "Date of Birth: January 1, 1900"]:
        s(f"report link after {place}", ["Tab"],
          [rf"^{re.escape(SITE)} link", rf"^After {re.escape(place)}\.?$"], twice_gap=orca < 48)
    s("report closed", ["Escape"], [back, rf"^Print {button}"], refocus=True)
    # The farewell screen: its words read as it opens; then its form, in its own order.
    for _ in range(12):
        if any(h.startswith(f"Exit {button}") for h in s("toward Exit", ["Tab"], ["."])):
            break
    s("farewell opens", ["space"],
      [rf"^{TITLE} dialog .*other astrology.*www\.quenlow\.example", rf"^Exit {button}"],
      refocus="new")
    for expected in [r"Click Here To Visit www.quenlow.example Now check box",
                     r"Your Name.* text", rf"Refer A Friend Now {button}",
                     r"Your Email Address.* text", r"Friend's Email Address.* text",
                     r"Friend's Name.* text", r"Your Message.* text",
                     r"Click Here To Visit Veltrano.* link"]:
        s(f"farewell Tab to {expected}", ["Tab"], [expected])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--orca", type=int, required=True, help="Orca's major version")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    tour = Tour(Log(args.log), args.verbose)
    run(tour, args.orca)
    for gap in tour.gaps:
        print(f"KNOWN GAP: {gap}")
    for failure in tour.failures:
        print(f"FAIL: {failure}")
    return 1 if tour.failures else 0


if __name__ == "__main__":
    sys.exit(main())
