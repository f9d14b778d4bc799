"""8-bit texts: catalogs and folder names that are not UTF-8."""

import os
import re
import time

from desktop import check, screen_text, wait_for
from kit import drag_outcome, expect_run, scenario, screen_words, select_entry, start_drag_source, table


# Catalog texts here are Latin-1 strings: one character a byte, so "\xe9" is the byte E9 (é in
# Windows-1252) and "\xc3\x9c" the UTF-8 bytes of Ü.

EIGHT_BIT_GROUPS = ["Caf\xe9s", "\xc3\x9cbersicht"]
EIGHT_BIT_ENTRIES = [
    ("Cafe Racer", "@RACER.EXE", "", "", "", "plain e", 0),
    ("Caf\xe9 Quest", "@Caf\xe9/GAME.EXE", "/d\xe9mo", "", "", "D\xe9j\xe0 vu", 0),
    ("\xc3\x9cber Quest", "@\xc3\x9cber/UBER.EXE", "", "", "", "", 1),
]
EIGHT_BIT_FILES = [b"RACER.EXE", b"Caf\xe9/GAME.EXE", b"\xc3\x9cber/UBER.EXE", b"D\xe9mo/DEMO.EXE"]


def start_eight_bit(kit):
    prog = kit.start(groups=EIGHT_BIT_GROUPS, entries=EIGHT_BIT_ENTRIES, files=EIGHT_BIT_FILES)
    with open(prog.file("apps.txt"), "rb") as f:
        return prog, f.read()


def latin1_path(prog, name):
    """A path below the programs folder as the catalog and the run configuration hold it, read as Latin-1."""
    return prog.programs_folder + "/" + name


@scenario("bytes", "Windows-1252 texts show as letters and Edit Entry OK keeps every byte")
def eight_bit_edit(kit):
    prog, before = start_eight_bit(kit)
    text = screen_text(screen_words(kit))
    # The first tab and the list show é as a letter; a replacement character reads as something else.
    check(re.search(r"Caf[eé]s\b", text) and re.search(r"Caf[eé] Quest", text),
          f"the Windows-1252 texts do not show as letters: {text[:400]}")
    select_entry(kit, "Quest")
    kit.display.key("ctrl+e")
    dialog = prog.wait_window("Edit Entry")
    prog.activate(dialog)
    kit.display.key("Return")  # OK with nothing changed
    prog.wait_window_gone("Edit Entry")
    prog.activate(prog.window)
    kit.display.key("alt+x")
    prog.process.wait(20)
    with open(prog.file("apps.txt"), "rb") as f:
        after = f.read()
    check(after == before, f"the catalog changed: {before!r} became {after!r}")


@scenario("bytes", "a changed name stays Windows-1252 and the run mounts the folder's bytes")
def eight_bit_change_and_run(kit):
    prog, before = start_eight_bit(kit)
    select_entry(kit, "Quest")
    kit.display.key("ctrl+e")
    dialog = prog.wait_window("Edit Entry")
    prog.activate(dialog)
    kit.display.key("End")  # the name field has the focus
    kit.display.type(" 2")
    kit.display.key("Return")
    prog.wait_window_gone("Edit Entry")
    expected = before.replace(b"Caf\xe9 Quest\r\n", b"Caf\xe9 Quest 2\r\n")
    prog.wait_catalog("the new name", lambda groups, entries: any(e[0] == "Caf\xe9 Quest 2" for e in entries))
    with open(prog.file("apps.txt"), "rb") as f:
        after = f.read()
    check(after == expected, f"the catalog after the change is {after!r}, expected {expected!r}")
    prog.activate(prog.window)
    kit.display.key("Return")  # runs the selected entry
    runs = prog.wait_run()
    conf = runs[0].get("conf", "")
    folder = latin1_path(prog, "Caf\xe9")
    check(folder in conf and "GAME.EXE" in conf, f"the run configuration does not name {folder!r}: {conf!r}")


@table("bytes", "the filter finds letters as shown", [
    # label, typed in the filter (xdotool types the letters), program Enter then runs
    ("é in lower case", "caf\u00e9", "GAME.EXE"),
    ("É finds é", "CAF\u00c9", "GAME.EXE"),
    ("ü finds UTF-8 Ü", "\u00fcber", "UBER.EXE"),
])
def eight_bit_filter(kit, typed, exe):
    start_eight_bit(kit)
    kit.display.key("ctrl+f")
    kit.display.type(typed)
    time.sleep(0.3)
    kit.display.key("Return")
    expect_run(kit, exe)


@scenario("bytes", "a dropped folder whose name is not UTF-8 is imported with its bytes")
def eight_bit_drop(kit):
    prog, _ = start_eight_bit(kit)
    source, start = start_drag_source(kit, [os.fsencode(prog.programs_folder) + b"/D\xe9mo"])
    x, y, w, h = prog.main_geometry()
    kit.display.drag(start, (x + w // 2, y + h * 2 // 3), steps=16)
    outcome = wait_for("the drag to end", lambda: drag_outcome(source), 10)
    check(outcome == "accepted", f"the drop was {outcome}")
    dialog = prog.wait_window("Import Programs")
    prog.activate(dialog)
    kit.display.key("Return")
    path = latin1_path(prog, "D\xe9mo/DEMO.EXE")
    prog.wait_catalog("the imported folder", lambda groups, entries: any(e[:2] == ("D\xe9mo", path) for e in entries))
