"""The game library: an entry's details in Game Info and its favourite mark, by keys only."""

import os

from desktop import Failure, check, wait_for
from kit import entry_folder, read_bytes, scenario, table


INFO_TITLE = "Game Info - Alpha"


def select_first_by_keys(kit):
    """Tab reaches the list; Home and Space select its first item, Alpha."""
    kit.display.key("Tab", "Home", "space")


def info_file(prog):
    return os.path.join(entry_folder(prog, "Alpha", prog.path("ALPHA.EXE")), "game.ini")


def wait_info(prog, what, predicate):
    """The bytes of game.ini once the predicate holds for them."""
    path = info_file(prog)

    def probe():
        written = read_bytes(path)
        return written if written is not None and predicate(written) else None
    try:
        return wait_for(what, probe, 10)
    except Failure:
        raise Failure(f"{path} never showed {what}; it holds {read_bytes(path)!r}")


@table("library", "Game Info from the keyboard writes game.ini", [
    # label, keys that open the dialog for the selected entry
    ("Ctrl+G", ["ctrl+g"]),
    ("Edit menu, I", ["alt+e", "i"]),
    ("context menu by the Menu key, I", ["Menu", "i"]),
])
def game_info_writes(kit, keys):
    prog = kit.start()
    select_first_by_keys(kit)
    kit.display.key(*keys)
    prog.activate(prog.wait_window(INFO_TITLE))
    # The genre has the focus; Tab goes on to the year; Enter is OK.
    kit.display.type("Strategy")
    kit.display.key("Tab")
    kit.display.type("1991")
    kit.display.key("Return")
    prog.wait_window_gone(INFO_TITLE)
    written = wait_info(prog, "the details", lambda b: b"year=1991\r\n" in b)
    for line in (b"name=Alpha\r\n", b"genre=Strategy\r\n", b"year=1991\r\n"):
        check(line in written, f"game.ini lacks {line!r}: {written!r}")


@scenario("library", "Game Info: Esc closes it and writes nothing")
def game_info_escape(kit):
    prog = kit.start()
    select_first_by_keys(kit)
    kit.display.key("ctrl+g")
    prog.activate(prog.wait_window(INFO_TITLE))
    kit.display.type("Strategy")
    kit.display.key("Escape")
    prog.wait_window_gone(INFO_TITLE)
    prog.expect_nothing("Esc in Game Info")
    check(not os.path.exists(os.path.join(prog.folder, "apps.d")), "Esc wrote the details")


@scenario("library", "the favourite shortcut sets the mark and takes it away, the other details kept")
def favourite_toggles(kit):
    prog = kit.start()
    os.makedirs(os.path.dirname(info_file(prog)))
    with open(info_file(prog), "wb") as f:
        f.write(b"[game]\r\ngenre=Puzzle\r\n")
    select_first_by_keys(kit)
    kit.display.key("ctrl+b")
    written = wait_info(prog, "favourite=1", lambda b: b"favourite=1\r\n" in b)
    check(b"genre=Puzzle\r\n" in written, f"the genre was lost: {written!r}")
    kit.display.key("ctrl+b")
    written = wait_info(prog, "the mark gone", lambda b: b"favourite=1" not in b)
    check(b"genre=Puzzle\r\n" in written, f"the genre was lost: {written!r}")
    # Edit menu: the same command by its accelerator.
    kit.display.key("alt+e", "f")
    wait_info(prog, "favourite=1 again", lambda b: b"favourite=1\r\n" in b)


@scenario("library", "Edit Entry: Game Info comes after the other buttons in the Tab order and writes at once")
def game_info_from_edit_entry(kit):
    prog = kit.start()
    select_first_by_keys(kit)
    kit.display.key("ctrl+e")
    entry = prog.wait_window("Edit Entry")
    prog.activate(entry)
    # From the name field, Shift+Tab goes round to the last buttons: Saved Games, then Game Info.
    kit.display.key("shift+Tab", "shift+Tab", "space")
    prog.activate(prog.wait_window(INFO_TITLE))
    kit.display.type("Puzzle")
    kit.display.key("Return")
    prog.wait_window_gone(INFO_TITLE)
    wait_info(prog, "the genre", lambda b: b"genre=Puzzle\r\n" in b)
    prog.activate(entry)
    kit.display.key("Escape")
    prog.wait_window_gone("Edit Entry")
    check(b"genre=Puzzle\r\n" in read_bytes(info_file(prog)), "Cancel in Edit Entry undid the details")


@scenario("library", "Game Info: every field typed by keys is written to game.ini; a second edit changes the year "
                     "where it stands and removes the publisher emptied")
def game_info_every_field(kit):
    prog = kit.start()
    select_first_by_keys(kit)
    kit.display.key("ctrl+g")
    prog.activate(prog.wait_window(INFO_TITLE))
    # Genre, Year, Developer, Publisher, Series, Rating, Favourite, Notes in the Tab order.
    for text in ("Strategy", "1991", "Dynamix", "Sierra", "Red Baron"):
        kit.display.type(text)
        kit.display.key("Tab")
    kit.display.type("4")  # the rating's list: the item "4"
    kit.display.key("Tab", "space", "Tab")
    kit.display.type("Line one")
    kit.display.key("Return")  # a line break in the notes, not OK
    kit.display.type("Line two")
    kit.display.key("Tab", "Return")  # on to the play history's line, where Enter is OK
    prog.wait_window_gone(INFO_TITLE)
    written = wait_info(prog, "the notes", lambda b: b"notes=" in b)
    lines = written.split(b"\r\n")
    for line in (b"genre=Strategy", b"year=1991", b"developer=Dynamix", b"publisher=Sierra", b"series=Red Baron",
                 b"rating=4", b"favourite=1", b"notes=Line one\\nLine two"):
        check(line in lines, f"game.ini lacks {line!r}: {written!r}")
    # The dialog shows what is stored: only the year and the publisher change.
    kit.display.key("ctrl+g")
    prog.activate(prog.wait_window(INFO_TITLE))
    kit.display.key("Tab", "ctrl+a")
    kit.display.type("1990")
    kit.display.key("Tab", "Tab", "ctrl+a", "Delete", "Return")
    prog.wait_window_gone(INFO_TITLE)
    again = wait_info(prog, "year=1990", lambda b: b"year=1990\r\n" in b)
    expected = [line.replace(b"year=1991", b"year=1990") for line in lines if not line.startswith(b"publisher=")]
    check(again.split(b"\r\n") == expected, f"game.ini after the second edit: {again!r}, expected the lines {expected!r}")
