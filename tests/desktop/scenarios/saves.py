"""Saved Games: an entry's snapshots listed by keys, the older one put back over the game folder."""

import os

from desktop import check, wait_for
from kit import entry_folder, read_bytes, scenario

TITLE = "Saved Games - Alpha"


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


def two_snapshots(prog):
    folder = os.path.dirname(prog.path("ALPHA.EXE"))
    with open(os.path.join(folder, "GAME.SAV"), "wb") as f:
        f.write(b"now")
    saves = os.path.join(entry_folder(prog, "Alpha", prog.path("ALPHA.EXE")), "saves")
    write_snapshot(saves, "2027-01-01 10-00-00", folder, {"GAME.SAV": b"first run"})
    write_snapshot(saves, "2027-01-02 10-00-00", folder, {"GAME.SAV": b"second"})


@scenario("saves", "Saved Games by Ctrl+Shift+S: Restore of the older snapshot by keys")
def restore_by_keys(kit):
    prog = kit.start(before_start=two_snapshots)
    kit.display.key("Tab", "Home", "space")  # the list, its first item: Alpha
    kit.display.key("ctrl+shift+s")
    prog.activate(prog.wait_window(TITLE))
    # The list has the focus on the newest snapshot; Down is the older one, Alt+R restores it.
    kit.display.key("Down", "alt+r")
    prog.activate(prog.wait_window("Confirmation"))
    kit.display.key("Return")  # Yes
    prog.activate(prog.wait_window("Information"))
    kit.display.key("Return")
    prog.wait_window_gone("Information")
    save = os.path.join(os.path.dirname(prog.path("ALPHA.EXE")), "GAME.SAV")
    wait_for("the older snapshot's bytes in GAME.SAV", lambda: read_bytes(save) == b"first run", 10)
    saves = os.path.join(entry_folder(prog, "Alpha", prog.path("ALPHA.EXE")), "saves")
    check(len(os.listdir(saves)) == 3, f"the replaced file was not kept as a snapshot: {os.listdir(saves)}")
    kit.display.key("Escape")
    prog.wait_window_gone(TITLE)
