"""The catalog changed by another program."""

import os
import re
import subprocess
import time

from desktop import MAIN_TITLE, Failure, catalog_text, check, find_word, screen_text, wait_for
from kit import ENTRIES, GROUPS, Skip, press, scenario, screen_words, select_entry


def write_by_rename(path, text):
    """What a file sync tool does: a new file beside the catalog, renamed over it."""
    with open(path + ".sync-tmp", "w", newline="", encoding="latin-1") as f:
        f.write(text)
    os.rename(path + ".sync-tmp", path)


def write_in_place(path, text):
    """What an editor that saves in place does: the same file truncated and written."""
    with open(path, "r+", newline="", encoding="latin-1") as f:
        f.seek(0)
        f.truncate()
        f.write(text)


def with_entry(prog, entry):
    """The catalog file as it is now with one more entry at its end."""
    groups, entries = prog.catalog()
    return catalog_text(groups, entries + [entry])


def names_on_disk(prog):
    return sorted(e[0] for e in prog.catalog()[1])


@scenario("watch", "changes by rename and in place are kept while entries are added, edited and deleted")
def watch_both_sides_kept(kit):
    prog = kit.start()
    path = prog.file("apps.txt")
    # A sync tool puts a catalog with one more entry in place; the window shows it.
    write_by_rename(path, with_entry(prog, ("Synced", prog.path("NEW.EXE"), "", "", "", "", 0)))
    words = wait_for("the list to show the synced entry",
                     lambda: find_word(screen_words(kit), "Synced"), timeout=20, interval=0.5)
    check(words, "the synced entry is not listed")
    # Add from the keyboard: both entries are in the file.
    prog.activate(prog.window)
    press(kit, ["ctrl+a", "WAIT:Add New Entry", "TYPE:Delta", "Tab", "TYPE:Tools", "Tab",
                "TYPE:" + prog.path("NEW.EXE"), "Return", "GONE:Add New Entry"])
    prog.wait_catalog("Delta beside Synced", lambda groups, entries: {"Delta", "Synced"} <= {e[0] for e in entries})

    # An editor rewrites the file in place while Edit Entry is open: the edit applies to it.
    select_entry(kit, "Beta")
    kit.display.key("ctrl+e")
    prog.activate(prog.wait_window("Edit Entry"))
    write_in_place(path, with_entry(prog, ("Edited", prog.path("NEW.EXE"), "", "", "", "", 1)))
    time.sleep(3)  # past the watcher's poll: the open dialog holds the change back
    kit.display.key("End")
    kit.display.type(" 2")
    kit.display.key("Return")
    prog.wait_window_gone("Edit Entry")
    prog.wait_catalog("Beta 2 beside Edited",
                      lambda groups, entries: {"Beta 2", "Edited", "Delta", "Synced"} <= {e[0] for e in entries})

    # Once more by rename, then Delete from the keyboard.
    write_by_rename(path, with_entry(prog, ("Third", prog.path("NEW.EXE"), "", "", "", "", 0)))
    time.sleep(1)
    prog.activate(prog.window)
    select_entry(kit, "Alpha")
    press(kit, ["Delete", "WAIT:Confirmation", "Return", "GONE:Confirmation"])
    prog.wait_catalog("Alpha gone, Third kept", lambda groups, entries: "Alpha" not in {e[0] for e in entries})
    expected = ["Beta 2", "Delta", "Edited", "Gamma", "Synced", "Third"]
    check(names_on_disk(prog) == expected, f"the catalog holds {names_on_disk(prog)}, expected {expected}")
    prog.exit_with_alt_x()
    check(names_on_disk(prog) == expected, f"after exit the catalog holds {names_on_disk(prog)}")


@scenario("watch", "a cut-short catalog file is never written over")
def watch_cut_short(kit):
    prog = kit.start()
    path = prog.file("apps.txt")
    whole = with_entry(prog, ("Synced", prog.path("NEW.EXE"), "", "", "", "", 0))
    cut = whole[:-3] + "x\r\n"  # the last group index is not a number
    write_in_place(path, cut)
    time.sleep(3)
    prog.activate(prog.window)
    press(kit, ["ctrl+a", "WAIT:Add New Entry", "TYPE:Delta", "Tab", "TYPE:Tools", "Tab",
                "TYPE:" + prog.path("NEW.EXE"), "Return", "GONE:Add New Entry"])
    time.sleep(3)
    check(prog.read("apps.txt") == cut, f"the cut-short file was written over: {prog.read('apps.txt')!r}")
    # Closing asks what to do with the change the file does not hold; Discard closes.
    prog.activate(prog.window)
    kit.display.key("alt+x")
    box = prog.wait_window("Warning")
    prog.activate(box)
    time.sleep(0.5)
    x, y, w, h = kit.display.geometry(box)
    # The button, below the text that names it too.
    buttons = [(bx + bw / 2, by + bh / 2) for word, bx, by, bw, bh in kit.display.read_screen(region=(x, y - 40, w, h + 40))
               if "discard" in word.lower()]
    check(buttons, "the question on closing offers no Discard")
    kit.display.click(*max(buttons, key=lambda spot: spot[1]))
    try:
        prog.process.wait(20)
    except subprocess.TimeoutExpired:
        raise Failure(f"Discard did not end the program; windows: {prog.titles()}")
    check(prog.read("apps.txt") == cut, f"the cut-short file was written over at exit: {prog.read('apps.txt')!r}")


def mount_small_tmpfs(kit, prog):
    """The per-user folder of the catalog becomes a small tmpfs holding the catalog."""
    folder = os.path.join(prog.home, ".config", "Velmora", "Quorvane")
    os.makedirs(folder)
    result = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k,mode=0755", "tmpfs", folder],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        raise Skip(f"a tmpfs cannot be mounted here: {result.stderr.strip()}")
    kit.cleanups.append(lambda: subprocess.run(["umount", "-l", folder], stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
    rows = [tuple(prog.path(v[1:]) if isinstance(v, str) and v.startswith("@") else v for v in e) for e in ENTRIES]
    with open(os.path.join(folder, "apps.txt"), "w", newline="", encoding="latin-1") as f:
        f.write(catalog_text(GROUPS, rows))
    return folder


def fill_up(folder):
    """A file that takes every byte left on the file system; returns its path."""
    filler = os.path.join(folder, "filler")
    with open(filler, "wb", buffering=0) as f:
        try:
            while True:
                f.write(b"\0" * 1024)
        except OSError:
            pass
    return filler


@scenario("watch", "a save on a full file system says so, keeps the file and saves once there is space")
def watch_full_file_system(kit):
    if os.geteuid() != 0:
        raise Skip("mounting a small tmpfs needs root")
    places = {}

    def before_start(prog):
        places["folder"] = mount_small_tmpfs(kit, prog)

    # No apps.txt in the working folder: the catalog is the one in the per-user folder. It fills
    # up once the program runs (its lock file is there too).
    prog = kit.start(groups=None, before_start=before_start)
    catalog = os.path.join(places["folder"], "apps.txt")
    filler = fill_up(places["folder"])
    with open(catalog, "rb") as f:
        before = f.read()
    press(kit, ["ctrl+a", "WAIT:Add New Entry", "TYPE:Delta", "Tab", "TYPE:Tools", "Tab",
                "TYPE:" + prog.path("NEW.EXE"), "Return", "GONE:Add New Entry"])
    box = prog.wait_window("Error")
    time.sleep(0.5)  # painted whole
    x, y, w, h = kit.display.geometry(box)
    # The text beside the icon (the icon throws the reading of the line next to it off); the place
    # the window manager reports may lie below the top of the box's client area.
    text = screen_text(kit.display.read_screen(region=(x + 56, y - 40, w - 56, h + 40)))
    check(re.search(r"could not be saved", text) and re.search(r"No space left on device", text),
          f"the message does not say why: {text[:300]} (box at {x}, {y}, {w}x{h})")
    prog.activate(box)
    kit.display.key("Return")
    prog.wait_window_gone("Error")
    with open(catalog, "rb") as f:
        check(f.read() == before, "the catalog file changed although the save failed")
    os.remove(filler)
    def saved():
        with open(catalog, "rb") as f:
            return b"Delta\r\n" in f.read()
    wait_for("the retry to save the catalog", saved, timeout=20, interval=0.5)
    check(prog.titles() == [MAIN_TITLE], f"a window opened: {prog.titles()}")
    prog.exit_with_alt_x()
