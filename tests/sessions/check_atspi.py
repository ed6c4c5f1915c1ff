#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's view of the program, through AT-SPI: the main window is described by its line as a
sentence, its date field and picture have names, the picture's press action opens the About dialog, and the About picture's press action closes it;
the settings editor's work-week and vacation-period buttons are found with names and descriptions, and the
first one's press opens its dialog, whose days are check boxes named by the day.
Usage: check_atspi.py PROGRAM_FOLDER (the program, beside its settings file, is started by the caller)."""
import sys
import time

import pyatspi


def find(root, predicate, depth=0):
    if root is None or depth > 12:
        return None
    try:
        if predicate(root):
            return root
        for child in root:
            found = find(child, predicate, depth + 1)
            if found is not None:
                return found
    except Exception:  # an object that went away while we looked
        return None
    return None


def wait_for(predicate, what, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "Quindal's Fristuhr":
                found = find(app, predicate)
                if found is not None:
                    return found
        time.sleep(0.2)
    sys.exit(f"FAIL: {what} not found through AT-SPI")


def named(role, name):
    return lambda o: o.getRole() == role and o.name == name


def press(accessible, what):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names and "press" not in names:
        sys.exit(f"FAIL: {what} has no press action, only {names}")
    action.doAction(names.index("Press") if "Press" in names else names.index("press"))


wait_for(lambda o: o.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME) and o.name == "Quindal's Fristuhr"
         and o.description.startswith("Noch ") and o.description.endswith(" Arbeitstage bis zum 24.12.2099"),
         "the main window, described by its line as one sentence")
wait_for(lambda o: o.name == "Ziel-Datum" and o.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY),
         "the date field named Ziel-Datum")
picture = wait_for(named(pyatspi.ROLE_PUSH_BUTTON, "Info und ein paar Erklärungen"), "the main window's picture")
press(picture, "the main window's picture")
about = wait_for(lambda o: o.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME)
                 and o.name == "Info über Quindal's Fristuhr", "the About dialog")
press(wait_for(named(pyatspi.ROLE_PUSH_BUTTON, "Info beenden"), "the About picture"), "the About picture")


def closed(accessible):
    try:
        return accessible is None or not accessible.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # gone
        return True


deadline = time.time() + 20
while not closed(about):
    if time.time() > deadline:
        sys.exit("FAIL: the About picture's press action did not close the dialog")
    time.sleep(0.2)
print("AT-SPI: the pictures have names and press actions; About opened and closed")

press(wait_for(named(pyatspi.ROLE_PUSH_BUTTON, "Anpassen"), "the Anpassen button"), "Anpassen")
week = wait_for(lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name.startswith("Wochentage")
                and o.description == "Werktage: Montag bis Freitag", "the work-week button with its description")
wait_for(lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name.startswith("Zeiträume")
         and o.description == "keine Urlaubszeiträume", "the vacation-periods button with its description")
press(week, "the work-week button")
wait_for(lambda o: o.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME)
         and o.name == "Fristuhr: Wochentage", "the work-week dialog")
wait_for(named(pyatspi.ROLE_CHECK_BOX, "Donnerstag"), "the work-week dialog's check box Donnerstag")
print("AT-SPI: the editor's work-week and vacation-period buttons have names and descriptions; "
      "the work-week dialog opened")
