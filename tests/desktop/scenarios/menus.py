"""Menu accelerators: the menus' commands reached with Alt and a letter, with and without a selection."""

import os
import time

from desktop import check
from kit import (IMPORT_TITLE, filter_then_run, ini_after_exit, nothing, opened_window, opens, program_ended,
                 runs, select_entry, table)


def dosbox_alone(kit):
    started = kit.program.wait_run()
    check(len(started) == 1 and "-conf" not in started[0]["args"],
          f"Run DOSBox should start DOSBox without a configuration: {started}")
    check(os.path.realpath(started[0]["cwd"]) == os.path.realpath(kit.program.dosbox_folder),
          f"Run DOSBox should work in the DOSBox folder, not {started[0]['cwd']}")


NO_GROUP = "no group"  # start with an empty catalog instead of a view

MENU_ROWS = [
    # label, keys, select Alpha first, start view (or NO_GROUP), verify
    ("Alt+F X exits", ["alt+f", "x"], False, None, program_ended),
    ("Alt+F I imports", ["alt+f", "i"], False, None, opened_window(IMPORT_TITLE)),
    ("Alt+E A adds", ["alt+e", "a"], False, None, opened_window("Add New Entry")),
    ("Alt+E E edits", ["alt+e", "e"], True, None, opened_window("Edit Entry")),
    ("Alt+E E without selection", ["alt+e", "e"], False, None, nothing),
    ("Alt+E D deletes", ["alt+e", "d"], True, None, opened_window("Confirmation")),
    ("Alt+E D without selection", ["alt+e", "d"], False, None, nothing),
    ("Alt+E I game info", ["alt+e", "i"], True, None, opened_window("Game Info - Alpha")),
    ("Alt+E I without selection", ["alt+e", "i"], False, None, nothing),
    ("Alt+E G renames the group", ["alt+e", "g"], False, None, opened_window("Edit Group Name")),
    ("Alt+E T deletes the group", ["alt+e", "t"], False, None, opened_window("Confirmation")),
    ("Alt+E G with no group", ["alt+e", "g"], False, NO_GROUP, nothing),
    ("Alt+E T with no group", ["alt+e", "t"], False, NO_GROUP, nothing),
    ("Alt+E S settings", ["alt+e", "s"], False, None, opened_window("Settings")),
    ("Alt+V T toolbar", ["alt+v", "t"], False, None, ini_after_exit("ShowToolbar", "0")),
    ("Alt+V S status bar", ["alt+v", "s"], False, None, ini_after_exit("ShowStatusBar", "0")),
    ("Alt+V G large icons", ["alt+v", "g"], False, "3", ini_after_exit("IconsView", "0")),
    ("Alt+V M small icons", ["alt+v", "m"], False, None, ini_after_exit("IconsView", "1")),
    ("Alt+V L list", ["alt+v", "l"], False, None, ini_after_exit("IconsView", "2")),
    ("Alt+V D details", ["alt+v", "d"], False, None, ini_after_exit("IconsView", "3")),
    ("Alt+V F filter", ["alt+v", "f"], False, None, filter_then_run),
    ("Alt+R R runs", ["alt+r", "r"], True, None, runs("ALPHA.EXE")),
    ("Alt+R R without selection", ["alt+r", "r"], False, None, nothing),
    ("Alt+R O opens the manual", ["alt+r", "o"], True, None, opens(r"ALPHA\.TXT")),
    ("Alt+R O without selection", ["alt+r", "o"], False, None, nothing),
    ("Alt+R D runs DOSBox", ["alt+r", "d"], False, None, dosbox_alone),
    ("Alt+H C contents", ["alt+h", "c"], False, None, opens(r"readme\.txt")),
    ("Alt+H V maker's home page", ["alt+h", "v"], False, None, opens(r"^https?://[^/]+/?$")),
    ("Alt+H Q program's home page", ["alt+h", "q"], False, None, opens(r"/quorvane\.htm$")),
    ("Alt+H A about", ["alt+h", "a"], False, None, opened_window("About Quorvane")),
]


@table("menus", "menu accelerator", MENU_ROWS)
def menu_accelerator(kit, keys, select, view, verify):
    if view == NO_GROUP:
        kit.start(groups=[], entries=[])
    else:
        kit.start(prefs={"IconsView": view} if view else None)
    if select:
        select_entry(kit, "Alpha", view)
    for k in keys:
        kit.display.key(k)
        time.sleep(0.15)
    verify(kit)
