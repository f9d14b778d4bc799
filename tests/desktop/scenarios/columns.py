"""The details view's library columns: chosen from the header's context menu, sorted by a header
click, kept in Quorvane.ini."""

import os

from kit import exit_and_read_ini, expect_run, options_file, place_of, scenario, settle
from desktop import check, screen_text


def write_genre(prog, name, program, genre):
    """apps.d/<key>/game.ini of an entry, as the game details are kept beside the catalog."""
    folder = os.path.dirname(options_file(prog, name, program))
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "game.ini"), "wb") as f:
        f.write(f"[game]\r\nname={name}\r\nprogram={program}\r\ngenre={genre}\r\n".encode("latin-1"))


@scenario("columns", "Genre ticked in the header's menu; two clicks on its header: no genre stays last")
def genre_column(kit):
    # Narrow catalog columns, so that the Genre column shows inside the window.
    prefs = {"00": "90", "01": "60", "02": "60", "03": "60", "04": "60"}
    kit.start(prefs=prefs, before_start=lambda p: write_genre(p, "Beta", p.path("BETA.EXE"), "Strategy"))
    kit.display.key("F12")
    settle()
    kit.display.click(*place_of(kit, "Name"), button=3)
    settle()
    kit.display.key("Down", "Return")  # the menu's first item: Genre
    settle()
    kit.display.click(*place_of(kit, "Genre"))  # ascending: Beta (Strategy), then Alpha with none
    settle()
    kit.display.click(*place_of(kit, "Genre"))  # descending: still Beta first, Alpha last
    settle()
    text = screen_text(kit.display.read_screen(region=kit.program.main_geometry()))
    check("Strategy" in text, f"Beta's genre is not shown; the window reads: {text[:400]}")
    kit.display.key("Home", "space", "Return")
    expect_run(kit, "BETA.EXE")
    ini = exit_and_read_ini(kit)
    check(ini.get("LibraryColumns") == "genre", f"LibraryColumns is {ini.get('LibraryColumns')!r}")
    check(ini.get("05") == "100", f"the Genre column's width is {ini.get('05')!r}")
