"""Games that come as archives: a ZIP dragged from the drag source onto the window and one chosen
by File > Install from Archive... by keys, each unpacked into the games folder (by default
~/DOS Games, made when first needed) and added through the import dialog; a large ZIP's progress
window cancelled by Esc and by a click on Cancel, which leaves the games folder and the catalog as
they were; an archive met by Import Folder, offered unticked, ticked by keys and installed."""

import os
import re
import time
import zipfile

from desktop import MAIN_TITLE, check, find_word, screen_text, wait_for
from kit import IMPORT_TITLE, drag_outcome, scenario, start_drag_source, table

PROGRESS_TITLE = "Install from Archive"
IMPORT_PROGRAMS = "Import Programs"


def make_zip(path, files):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in files.items():
            z.writestr(name, data)


def make_large_zip(path):
    """250,000 small files: about ten seconds of unpacking, while the archive stays small."""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_STORED) as z:
        for i in range(250000):
            z.writestr(f"BIGGAME/DATA{i % 300}/FILE{i}.DAT", b"x" * 100)


def frame(kit, window):
    """The window with its title bar: the first line of a small window sits close under it."""
    x, y, w, h = kit.display.geometry(window)
    return x, max(0, y - 40), w, h + 40


def listing(folder):
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


def accept_import(kit, prog, after=None):
    """OK in the import dialog (another than `after`, a dialog closed before); its rows came
    ticked. Gives the dialog."""
    pattern = "^" + re.escape(IMPORT_PROGRAMS) + "$"
    dialog = wait_for("the import dialog", lambda: next(
        (w for w in prog.display.windows(pid=prog.process.pid, name=pattern) if w != after), None), 40)
    prog.activate(dialog)
    kit.display.key("Return")
    # Another dialog of the same title may follow at once: this one's window is awaited gone.
    gone = lambda: dialog not in prog.display.windows(pid=prog.process.pid, name=pattern)  # noqa: E731
    try:
        wait_for("the import dialog to close", gone, 5)
    except Exception:
        # On a busy machine the key can come before the dialog has the focus inside the program.
        prog.activate(dialog)
        kit.display.key("Return")
        wait_for("the import dialog to close", gone, 20)
    return dialog


def install_by_drop(kit, prog, archive):
    source, start = start_drag_source(kit, [archive])
    x, y, w, h = prog.main_geometry()
    kit.display.drag(start, (x + w // 2, y + h * 2 // 3), steps=16)
    outcome = wait_for("the drag to end", lambda: drag_outcome(source), 10)
    check(outcome == "accepted", f"the drop of the archive was {outcome}")


def install_by_menu(kit, prog, archive):
    kit.display.key("alt+f")
    time.sleep(0.3)
    kit.display.key("a")  # Install from &Archive...
    chooser = prog.wait_window("Open")
    prog.activate(chooser)
    kit.display.type(archive)
    time.sleep(0.5)
    kit.display.key("Return")
    # A completion list open under the field takes the first Enter.
    time.sleep(0.5)
    if prog.display.windows(pid=prog.process.pid, name="^Open$"):
        kit.display.key("Return")
    prog.wait_window_gone("Open")


@table("archives", "a ZIP installed into the default games folder", [
    # label, how the archive reaches the window
    ("dropped from the drag source", install_by_drop),
    ("File > Install from Archive by keys", install_by_menu),
])
def install_zip(kit, how):
    prog = kit.start()
    games = os.path.join(prog.home, "DOS Games")
    check(not os.path.exists(games), "the games folder is there before it was needed")
    archive = os.path.join(prog.folder, "Tiny Quest.zip")
    make_zip(archive, {"TINYQ/TINYQ.EXE": b"MZ", "TINYQ/LEVELS/ONE.DAT": b"level", "TINYQ/README.TXT": b"read me"})
    before = len(prog.catalog()[1])
    how(kit, prog, archive)
    accept_import(kit, prog)
    program = os.path.join(games, "Tiny Quest", "TINYQ.EXE")
    prog.wait_catalog("the archive's program",
                      lambda groups, entries: any(e[1] == program for e in entries[before:]))
    groups, entries = prog.catalog()
    added = [tuple(e[:2]) for e in entries[before:]]
    check(added == [("Tiny Quest", program)], f"the import added {added}")
    # The one top folder's contents are the game's folder, which is named after the archive.
    check(listing(games) == ["Tiny Quest"], f"the games folder holds {listing(games)}")
    check(listing(os.path.join(games, "Tiny Quest")) == ["LEVELS", "README.TXT", "TINYQ.EXE"],
          f"the game's folder holds {listing(os.path.join(games, 'Tiny Quest'))}")
    with open(os.path.join(games, "Tiny Quest", "LEVELS", "ONE.DAT"), "rb") as f:
        check(f.read() == b"level", "a file came out of the archive changed")


def cancel_by_escape(kit, prog, dialog):
    kit.display.key("Escape")


def cancel_by_click(kit, prog, dialog):
    seen = []

    def cancel_button():
        words = kit.display.read_screen(region=frame(kit, dialog))
        seen[:] = [screen_text(words)]
        return find_word(words, "Cancel")

    try:
        spot = wait_for("the Cancel button", cancel_button, 8)
    except Exception:
        check(False, f"the progress window shows no Cancel: {seen[0][:300]}")
    kit.display.click(int(spot[0]), int(spot[1]))


@table("archives", "a large ZIP's unpacking cancelled in its progress window", [
    # label, how Cancel is given
    ("by Esc", cancel_by_escape),
    ("by a click on Cancel", cancel_by_click),
])
def cancel_unpacking(kit, cancel):
    def set_up(program):
        # The games folder set in Settings, with a file of the user's in it.
        games = os.path.join(program.folder, "games")
        os.makedirs(games)
        with open(os.path.join(games, "OLD.TXT"), "wb") as f:
            f.write(b"kept")
        with open(program.file("Quorvane.ini"), "ab") as f:
            f.write(b"GamesFolder=" + games.encode() + b"\r\n")
        make_large_zip(os.path.join(program.folder, "Big Game.zip"))

    prog = kit.start(before_start=set_up)
    games = os.path.join(prog.folder, "games")
    before = prog.snapshot_catalog()
    install_by_menu(kit, prog, os.path.join(prog.folder, "Big Game.zip"))
    dialog = prog.wait_window(PROGRESS_TITLE)
    prog.activate(dialog)
    shown = []

    def says_what_it_unpacks():
        words = kit.display.read_screen(region=frame(kit, dialog))
        shown[:] = [screen_text(words)]
        return find_word(words, "Unpacking") is not None and find_word(words, "Game") is not None

    try:
        wait_for("the progress window's text", says_what_it_unpacks, 5)
    except Exception:
        check(False, f"the progress window does not say what it unpacks: {shown[0][:300]}")
    # The files go into a hidden folder once every entry's header is read.
    wait_for("the unpacking into a hidden folder",
             lambda: any(name.startswith(".quorvane-unpack-") for name in listing(games)), 30)
    cancel(kit, prog, dialog)
    prog.wait_window_gone(PROGRESS_TITLE, timeout=30)
    wait_for("the unpacked files to be removed", lambda: listing(games) == ["OLD.TXT"] or None, 60)
    check(not prog.display.windows(pid=prog.process.pid, name="^" + re.escape(IMPORT_PROGRAMS) + "$"),
          "the import dialog opened after the cancel")
    # The progress window's frame can outlive the window by a moment.
    wait_for("the main window alone", lambda: prog.titles() == [MAIN_TITLE], 10)
    prog.expect_nothing("a cancelled unpacking", catalog_before=before)


@scenario("archives", "an archive met by Import Folder, ticked by keys, is installed")
def import_folder_archive(kit):
    prog = kit.start()
    root = os.path.join(prog.folder, "downloads")
    os.makedirs(os.path.join(root, "OLDGAME"))
    with open(os.path.join(root, "OLDGAME", "OLDGAME.EXE"), "wb") as f:
        f.write(b"MZ")
    make_zip(os.path.join(root, "Bonus Game.zip"), {"BONUS/BONUS.EXE": b"MZ"})
    before = len(prog.catalog()[1])
    kit.display.key("ctrl+i")
    chooser = prog.wait_window(IMPORT_TITLE)
    prog.activate(chooser)
    kit.display.type(root)
    time.sleep(0.5)
    kit.display.key("Return")
    # A completion list open under the field takes the first Enter.
    time.sleep(0.5)
    if prog.display.windows(pid=prog.process.pid, name="^" + re.escape(IMPORT_TITLE) + "$"):
        kit.display.key("Return")
    dialog = prog.wait_window(IMPORT_PROGRAMS)
    prog.activate(dialog)
    words = kit.display.read_screen(region=kit.display.geometry(dialog))
    check(find_word(words, "Archive") is not None, f"the dialog shows no archive: {screen_text(words)[:400]}")
    kit.display.key("space")  # the archive's row comes first, unticked
    time.sleep(0.3)
    first = accept_import(kit, prog)
    games = os.path.join(prog.home, "DOS Games")
    program = os.path.join(games, "Bonus Game", "BONUS.EXE")
    prog.wait_catalog("the folder's own game", lambda groups, entries: len(entries) == before + 1)
    # The archive unpacked, then its own import dialog.
    accept_import(kit, prog, after=first)
    prog.wait_catalog("the archive's program", lambda groups, entries: any(e[1] == program for e in entries))
    added = sorted(tuple(e[:2]) for e in prog.catalog()[1][before:])
    check(added == [("Bonus Game", program), ("OLDGAME", os.path.join(root, "OLDGAME", "OLDGAME.EXE"))],
          f"the import added {added}")
    check(os.path.exists(os.path.join(root, "Bonus Game.zip")), "the archive was removed")
