"""Game folders as their makers shipped them, imported with Import Folder."""

import os
import re
import time

from desktop import check, find_word, screen_text
from kit import IMPORT_TITLE, scenario


# Each game's files (a few bytes each; the size stands for the file's weight among its folder's).
GAMES = {
    # A DOS/4GW game: the extender is the largest program of its folder.
    "Star Raid/STARRAID.EXE": b"MZ" * 200,
    "Star Raid/DOS4GW.EXE": b"MZ" * 1250,
    "Star Raid/SETSOUND.EXE": b"MZ",
    "Star Raid/ORDER.EXE": b"MZ" * 300,
    # Set-up and installer beside the game.
    "Tunnel Trek/TT.EXE": b"MZ",
    "Tunnel Trek/SETUP.EXE": b"MZ" * 400,
    "Tunnel Trek/INSTALL.EXE": b"MZ" * 400,
    # The batch file the game ships to start itself.
    "Cave Run/CAVERUN.EXE": b"MZ" * 50,
    "Cave Run/CAVE.BAT": b"@echo off\r\ncaverun /nosound %1\r\n",
    # The game's second program in a subfolder.
    "Moon Base/MOONBASE.EXE": b"MZ",
    "Moon Base/EDITOR/LEVELED.EXE": b"MZ" * 90,
    # A folder holding two games.
    "Shareware/Alpha/ALPHA.EXE": b"MZ",
    "Shareware/Beta/BETA.COM": b"\xc3",
    "Shareware/Beta/README.EXE": b"MZ" * 10,
}

EXPECTED = [("Alpha", "Shareware/Alpha/ALPHA.EXE"), ("Beta", "Shareware/Beta/BETA.COM"),
            ("Cave Run", "Cave Run/CAVE.BAT"), ("Moon Base", "Moon Base/MOONBASE.EXE"),
            ("Star Raid", "Star Raid/STARRAID.EXE"), ("Tunnel Trek", "Tunnel Trek/TT.EXE")]


@scenario("gamefolders", "a folder of games imported with Ctrl+I offers each game's own program or start file")
def import_game_folders(kit):
    prog = kit.start()
    root = os.path.join(prog.programs_folder, "DOS Games")
    for name, data in GAMES.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    before = len(prog.catalog()[1])
    kit.display.key("ctrl+i")
    chooser = prog.wait_window(IMPORT_TITLE)
    prog.activate(chooser)
    kit.display.type(root)
    time.sleep(0.5)
    kit.display.key("Return")
    # A completion list open under the field takes the first Enter.
    if prog.display.windows(pid=prog.process.pid, name="^" + re.escape(IMPORT_TITLE) + "$"):
        time.sleep(0.5)
        if prog.display.windows(pid=prog.process.pid, name="^" + re.escape(IMPORT_TITLE) + "$"):
            kit.display.key("Return")
    dialog = prog.wait_window("Import Programs")
    prog.activate(dialog)
    words = kit.display.read_screen(region=kit.display.geometry(dialog))
    # The Why column: the launcher's row says "the game's own start file".
    check(find_word(words, "start") is not None and find_word(words, "folder") is not None,
          f"the dialog does not say why the programs were taken: {screen_text(words)[:400]}")
    kit.display.key("Return")  # OK: every ticked row
    try:
        prog.wait_window_gone("Import Programs", timeout=5)
    except Exception:
        # On a busy machine the key can come before the dialog has the focus inside the program.
        prog.activate(dialog)
        kit.display.key("Return")
        prog.wait_window_gone("Import Programs")
    expected = sorted((name, os.path.join(root, program)) for name, program in EXPECTED)
    prog.wait_catalog("each game once, with its own program",
                      lambda groups, entries: sorted(tuple(e[:2]) for e in entries[before:]) == expected)
