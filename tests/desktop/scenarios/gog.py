"""GOG games."""

import os
import re
import time

from desktop import check, find_word, screen_text, wait_for
from kit import IMPORT_TITLE, options_file, read_bytes, scenario, select_entry


GOG_INFO = r"""{
  "gameId": "1207658924",
  "name": "Gog Quest",
  "playTasks": [
    {"arguments": "-conf \"..\\dosbox_quest.conf\" -conf \"..\\dosbox_quest_single.conf\" -noconsole -c \"exit\"",
     "category": "game", "isPrimary": true, "name": "Gog Quest", "path": "DOSBOX\\dosbox.exe",
     "type": "FileTask", "workingDir": "DOSBOX"},
    {"arguments": "-conf \"..\\dosbox_quest.conf\" -conf \"..\\dosbox_quest_setup.conf\" -noconsole -c \"exit\"",
     "category": "tool", "name": "Setup", "path": "DOSBOX\\dosbox.exe", "type": "FileTask", "workingDir": "DOSBOX"}
  ]
}
"""


def make_gog_game(folder):
    """A game folder as GOG's installer leaves it; the names on the disk in another case than its
    texts write them."""
    files = {
        "goggame-1207658924.info": GOG_INFO,
        "DOSBOX_QUEST.CONF": "[sdl]\r\nfullscreen=true\r\n[dosbox]\r\nmemsize=8\r\n[autoexec]\r\n",
        "dosbox_quest_single.conf": "[autoexec]\r\nmount C \"..\"\r\nimgmount d \"..\\game.ins\" -t iso -fs iso\r\n"
                                    "c:\r\ncd QUEST\r\ngame.bat\r\nexit\r\n",
        "dosbox_quest_setup.conf": "[autoexec]\r\nmount C \"..\"\r\nc:\r\ncd QUEST\r\nsetup.exe\r\nexit\r\n",
        "GAME.INS": "FILE \"GAME.GOG\" BINARY\r\n  TRACK 01 MODE1/2048\r\n    INDEX 01 00:00:00\r\n",
        "GAME.GOG": "iso",
        "DOSBOX/DOSBox.exe": "MZ",
        "Quest/GAME.BAT": "@echo off\r\n",
        "Quest/SETUP.EXE": "MZ",
    }
    for name, text in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", newline="") as f:
            f.write(text)


@scenario("gog", "a GOG game folder imported with Ctrl+I runs with the user's DOSBox")
def gog_import_and_run(kit):
    prog = kit.start()
    game = os.path.join(prog.programs_folder, "Gog Quest")
    make_gog_game(game)
    kit.display.key("ctrl+i")
    chooser = prog.wait_window(IMPORT_TITLE)
    prog.activate(chooser)
    kit.display.type(game)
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
    # The Kind column: "GOG game" and "GOG tool" (no other text of the dialog holds those words).
    check(find_word(words, "game") is not None and find_word(words, "tool") is not None,
          f"the dialog does not mark the GOG game and its tool: {screen_text(words)[:400]}")
    kit.display.key("Return")  # OK: the ticked game only; its set-up tool comes unticked
    try:
        prog.wait_window_gone("Import Programs", timeout=5)
    except Exception:
        # On a busy machine the key can come before the dialog has the focus inside the program.
        prog.activate(dialog)
        kit.display.key("Return")
        prog.wait_window_gone("Import Programs")
    program = os.path.join(game, "Quest", "GAME.BAT")
    prog.wait_catalog("the GOG game", lambda groups, entries: [e[:2] for e in entries[3:]] == [("Gog Quest", program)])
    options = wait_for("its options file", lambda: read_bytes(options_file(prog, "Gog Quest", program)), 10)
    check(b"startlines=replace\r\n" in options and b"memsize=8\r\n" in options and b"fullscreen" not in options,
          f"the options file holds {options!r}")

    select_entry(kit, "Gog")
    kit.display.key("Return")
    started = prog.wait_run()
    check(len(started) == 1, f"one DOSBox start expected, got {started}")
    args = started[0]["args"]
    check(args[-2:] == ["-conf", prog.file("dosbox.conf")], f"DOSBox was started with {args}")
    conf = started[0].get("conf", "")
    block = (f'# Begin Quorvane code\nmount C "{game}"\nimgmount D "{game}/GAME.INS" -t iso -fs iso\nc:\n'
             f'cd QUEST\nCALL game.bat\nexit\n# End Quorvane code\n')
    check(block in conf, f"the run configuration does not mount the game and its CD: {conf!r}")
    check("memsize=8" in conf and "DOSBox.exe" not in conf, f"the run configuration: {conf!r}")
