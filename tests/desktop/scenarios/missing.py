"""Find Missing Programs: a catalog written on another machine (Windows paths), one program pointed
to its place here by keys, the others found by the same change; kept for this machine or written
into the catalog."""

import glob
import os
import re
import time

from desktop import check
from kit import run_exe, select_entry, table

FIND_TITLE = "Find Missing Programs"
HERE = ("dos/keen/keen1.exe", "dos/doom/DOOM.EXE")  # below the programs folder, in their own case
ENTRIES = [
    ("Doom", "C:\\GAMES\\DOOM\\DOOM.EXE", "", "", "", "", 0),
    ("Keen", "C:\\GAMES\\KEEN\\KEEN1.EXE", "", "", "", "", 0),
    ("Other", "D:\\X\\OTHER.EXE", "", "", "", "", 0),
]


def point_keen(kit):
    """File > Find Missing Programs..., Keen's row, Alt+P and its place typed in the file chooser."""
    prog = kit.program
    kit.display.key("alt+f")
    time.sleep(0.3)
    kit.display.key("m")
    dialog = prog.wait_window(FIND_TITLE)
    prog.activate(dialog)
    kit.display.key("Down")  # the rows: Doom, Keen, Other; Doom is current
    kit.display.key("alt+p")
    chooser = prog.wait_window("Open")
    prog.activate(chooser)
    kit.display.type(prog.path(HERE[0]))
    time.sleep(0.5)
    kit.display.key("Return")
    # A completion list open under the field takes the first Enter.
    time.sleep(0.5)
    if prog.display.windows(pid=prog.process.pid, name="^Open$"):
        kit.display.key("Return")
    prog.wait_window_gone("Open")
    prog.activate(dialog)
    return dialog


@table("missing", "a Windows catalog's programs found from one pointed to its place", [
    # label, the dialog's button, whether the catalog is rewritten
    ("kept for this machine", "alt+k", False),
    ("written into the catalog", "alt+r", True),
])
def find_missing(kit, button, rewritten):
    prog = kit.start(groups=["Games"], entries=ENTRIES, files=[os.fsencode(f) for f in HERE])
    catalog_before = prog.read("apps.txt")
    point_keen(kit)
    kit.display.key(button)
    prog.wait_window_gone(FIND_TITLE)
    maps = glob.glob(prog.file("paths-*.ini"))
    if rewritten:
        prog.wait_catalog("Doom's program at its place here",
                          lambda groups, entries: entries[0][1] == prog.path(HERE[1]))
        _, entries = prog.catalog()
        check(entries[1][1] == prog.path(HERE[0]), f"Keen's program is {entries[1][1]!r}")
        check(entries[2][1] == "D:\\X\\OTHER.EXE", f"Other's program changed: {entries[2][1]!r}")
        check(not maps, f"a path map was written: {maps}")
    else:
        check(prog.read("apps.txt") == catalog_before, "the catalog was rewritten")
        check(len(maps) == 1, f"expected one path map beside the catalog, got {maps}")
        with open(maps[0], encoding="latin-1", newline="") as f:
            text = f.read()
        expected = f"[paths]\r\nfrom1=C:\\GAMES\\\r\nto1={prog.path('dos')}/\r\n"
        check(text == expected, f"the path map reads {text!r}, expected {expected!r}")
    # Doom runs from its place here.
    prog.activate(prog.window)
    select_entry(kit, "Doom")
    kit.display.key("Return")
    run_exe(kit)
    conf = prog.runs()[0].get("conf", "")
    check(re.search(r'mount C "' + re.escape(prog.path("dos/doom")) + '"', conf),
          f"DOSBox was not given Doom's folder here: {conf[:600]!r}")
