"""Saved Games: an entry's snapshots reached by keys, the older one put back over the game folder,
Restore refused while the entry runs, Open Folder, the size of all snapshots, and the three limits
in Settings."""

import os
import re
import shlex
import time
import urllib.parse

from desktop import MAIN_TITLE, check, screen_text, wait_for
from kit import entry_folder, press, read_bytes, scenario, table

TITLE = "Saved Games - Alpha"
OLDER, NEWER = "2027-01-01 10-00-00", "2027-01-02 10-00-00"


def write_snapshot(saves, name, folder, files):
    """A snapshot as the program writes it: saves/<time>/snapshot.txt and 1/<path> for each file."""
    at = os.path.join(saves, name)
    os.makedirs(os.path.join(at, "1"))
    lines = [f"1\t{folder}\n"]
    for path, data in files.items():
        with open(os.path.join(at, "1", path), "wb") as f:
            f.write(data)
        lines.append(f"1\t{path}\t{len(data)}\t1\n")
    with open(os.path.join(at, "snapshot.txt"), "w", newline="") as f:
        f.write("".join(lines))


def saves_of(prog, name="Alpha", program="ALPHA.EXE"):
    return os.path.join(entry_folder(prog, name, prog.path(program)), "saves")


def game_save(prog):
    return os.path.join(prog.programs_folder, "GAME.SAV")


def two_snapshots(prog):
    with open(game_save(prog), "wb") as f:
        f.write(b"now")
    write_snapshot(saves_of(prog), OLDER, prog.programs_folder, {"GAME.SAV": b"first run"})
    write_snapshot(saves_of(prog), NEWER, prog.programs_folder, {"GAME.SAV": b"second"})


def select_alpha(kit):
    kit.display.key("Tab", "Home", "space")  # the list, its first item: Alpha


@scenario("saves", "Saved Games by Ctrl+Shift+S: Restore of the older snapshot by keys")
def restore_by_keys(kit):
    prog = kit.start(before_start=two_snapshots)
    select_alpha(kit)
    kit.display.key("ctrl+shift+s")
    prog.activate(prog.wait_window(TITLE))
    # The list has the focus on the newest snapshot; Down is the older one, Alt+R restores it.
    kit.display.key("Down", "alt+r")
    prog.activate(prog.wait_window("Confirmation"))
    kit.display.key("Return")  # Yes
    prog.activate(prog.wait_window("Information"))
    kit.display.key("Return")
    prog.wait_window_gone("Information")
    wait_for("the older snapshot's bytes in GAME.SAV", lambda: read_bytes(game_save(prog)) == b"first run", 10)
    saves = saves_of(prog)
    check(len(os.listdir(saves)) == 3, f"the replaced file was not kept as a snapshot: {os.listdir(saves)}")
    kit.display.key("Escape")
    prog.wait_window_gone(TITLE)


@table("saves", "Saved Games reached by keys; Open Folder shows the newest snapshot's folder", [
    # label, keys from the main window with Alpha selected, the window Saved Games opens over
    ("the list's context menu: Menu, V", ["Menu", "v"], None),
    ("Edit Entry's button by its accelerator: Alt+V", ["ctrl+e", "WAIT:Edit Entry", "alt+v"], "Edit Entry"),
    # From the name field, Shift+Tab goes round to the last button, Saved Games.
    ("Edit Entry's button by Tab: Shift+Tab, Enter", ["ctrl+e", "WAIT:Edit Entry", "shift+Tab", "Return"],
     "Edit Entry"),
])
def reached_by_keys(kit, keys, owner):
    prog = kit.start(before_start=two_snapshots)
    select_alpha(kit)
    press(kit, keys)
    prog.activate(prog.wait_window(TITLE))
    kit.display.key("alt+o")
    opened = prog.wait_opened()
    newest = os.path.join(saves_of(prog), NEWER)
    check(len(opened) == 1 and len(opened[0]) == 1 and urllib.parse.unquote(opened[0][0]) == "file://" + newest,
          f"Open Folder asked the opener for {opened}, expected the folder {newest}")
    kit.display.key("Escape")
    prog.wait_window_gone(TITLE)
    if owner is not None:
        prog.activate(prog.wait_window(owner))
        kit.display.key("Escape")
        prog.wait_window_gone(owner)


def message_text(kit, box):
    """The text of a message box beside its icon, read from the screen."""
    time.sleep(0.5)  # painted whole
    x, y, w, h = kit.display.geometry(box)
    # The place the window manager reports may lie below the top of the box's client area.
    return screen_text(kit.display.read_screen(region=(x + 56, y - 40, w - 56, h + 40)))


@scenario("saves", "Restore while the entry runs is refused with a message; the game folder stays as it was")
def restore_while_running(kit):
    places = {}

    def held_dosbox(prog):
        """The snapshots, and a stand-in DOSBox that goes on running while a file is there."""
        two_snapshots(prog)
        hold = places["hold"] = prog.file("dosbox-hold")
        open(hold, "w").close()
        with open(os.path.join(prog.dosbox_folder, "dosbox"), "a") as f:
            f.write(f"while [ -e {shlex.quote(hold)} ]; do sleep 0.1; done\n")

    def release():
        if os.path.exists(places.get("hold", "")):
            os.remove(places["hold"])

    kit.cleanups.append(release)  # the stand-in never outlives the scenario
    prog = kit.start(before_start=held_dosbox)
    select_alpha(kit)
    kit.display.key("Return")  # runs Alpha
    prog.wait_run()
    records = [n for n in os.listdir(prog.dosbox_log) if re.fullmatch(r"run-\d+\.txt", n)]
    check(len(records) == 1, f"expected one DOSBox start, got {records}")
    pid = int(records[0][4:-4])  # the stand-in's own process id
    check(os.path.exists(f"/proc/{pid}"), "the stand-in DOSBox is not running")
    kit.display.key("ctrl+shift+s")
    prog.activate(prog.wait_window(TITLE))
    kit.display.key("Down", "alt+r")  # the older snapshot
    box = prog.wait_window("Information")
    text = message_text(kit, box)
    check(re.search(r"Alpha is running", text) and re.search(r"restored once it has ended", text),
          f"the message does not say why: {text[:300]}")
    prog.activate(box)
    kit.display.key("Return")
    prog.wait_window_gone("Information")
    check(prog.titles() == sorted([MAIN_TITLE, TITLE]), f"Restore asked more: {prog.titles()}")
    check(read_bytes(game_save(prog)) == b"now", f"GAME.SAV changed: {read_bytes(game_save(prog))!r}")
    check(sorted(os.listdir(saves_of(prog))) == [OLDER, NEWER], f"a snapshot was made: {os.listdir(saves_of(prog))}")
    release()
    wait_for("the stand-in DOSBox to end", lambda: not os.path.exists(f"/proc/{pid}"), 10)
    prog.activate(prog.wait_window(TITLE))
    kit.display.key("Escape")
    prog.wait_window_gone(TITLE)


@scenario("saves", "Saved Games shows the size of all entries' snapshots under the list")
def store_size_shown(kit):
    def snapshots(prog):
        two_snapshots(prog)
        write_snapshot(saves_of(prog), "2027-01-03 10-00-00", prog.programs_folder,
                       {"GAME.SAV": b"third", "BIG.SAV": b"a" * (3 << 19)})
        write_snapshot(saves_of(prog, "Beta", "BETA.EXE"), OLDER, prog.programs_folder, {"BETA.SAV": b"b" * (1 << 20)})

    # Alpha's snapshots take 1.5 MB and some bytes, Beta's 1 MB and a few.
    prog = kit.start(before_start=snapshots)
    select_alpha(kit)
    kit.display.key("ctrl+shift+s")
    dialog = prog.wait_window(TITLE)
    prog.activate(dialog)
    time.sleep(0.3)  # painted whole
    text = screen_text(kit.display.read_screen(region=kit.display.geometry(dialog)))
    check(re.search(r"All saved games: 2\.5 MB", text), f"the dialog does not show the size of all: {text[:300]}")
    kit.display.key("Escape")
    prog.wait_window_gone(TITLE)


LIMIT_KEYS = ("SaveFileMegabytes", "SaveFolderFiles", "SavedSnapshots")


@table("saves", "Settings: the saved games' limits typed by keys reach Quorvane.ini", [
    # label, keys in Settings, the limit keys Quorvane.ini holds afterwards
    ("Largest file kept: Alt+A", ["alt+a", "ctrl+a", "TYPE:16"], {"SaveFileMegabytes": "16"}),
    ("Most files in a folder: Alt+O", ["alt+o", "ctrl+a", "TYPE:500"], {"SaveFolderFiles": "500"}),
    ("Snapshots per entry: Alt+E", ["alt+e", "ctrl+a", "TYPE:5"], {"SavedSnapshots": "5"}),
    ("nothing changed", [], {}),
])
def limits_in_settings(kit, keys, expected):
    prog = kit.start()
    press(kit, ["alt+e", "s", "WAIT:Settings", *keys, "Return", "GONE:Settings"])
    # OK writes the six keys of the DOSBox options (the file had no DriveLetter), then the limits.
    def written():
        ini = prog.ini()
        return ini if "DriveLetter" in ini else None
    ini = wait_for("Settings' keys in Quorvane.ini", written, 10)
    got = {key: ini[key] for key in LIMIT_KEYS if key in ini}
    check(got == expected, f"Quorvane.ini holds {got}, expected {expected}")
