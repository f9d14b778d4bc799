"""The details view's library columns: chosen from the header's context menu, sorted by a header
click, kept in Quorvane.ini."""

import os

from kit import (entry_folder, exit_and_read_ini, expect_run, options_file, place_of, scenario, screen_words, settle,
                 table)
from desktop import check, find_word, screen_text, wait_for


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


# ---- every library column: shown from the header's menu, sorted both ways -------------------------

# One group of three entries. Alpha has no library data at all, so it must come last both ways.
# Beta and Gamma are chosen so that each column's order differs from its neighbours' (a column
# sorted by the data of the one beside it shows) and, where it can, from a plain text order:
# case ignored (id Software < Origin, adventure < Platform), numbers as numbers (9 < 10 plays,
# 9:00 < 10:00 played).
SORT_ENTRIES = [(name, exe, "", "", "", "", 0) for name, exe in
                (("Alpha", "@ALPHA.EXE"), ("Beta", "@BETA.EXE"), ("Gamma", "@GAMMA.EXE"))]


def plays(first_day, count, month):
    """`count` runs of an hour each, one a day from first_day of 2024's month."""
    return "".join(f"2024-{month:02d}-{first_day + d:02d}T10:00:00Z 3600\n" for d in range(count))


def write_sort_library(prog):
    files = {
        ("Beta", "BETA.EXE", "game.ini"):
            "[game]\r\ngenre=adventure\r\nyear=1991\r\ndeveloper=id Software\r\npublisher=Softdisk\r\n"
            "series=Commander Keen\r\nrating=5\r\nfavourite=1\r\n",
        ("Beta", "BETA.EXE", "plays-deskpc.txt"): plays(1, 10, 1),            # 10 runs, 10 h, last in January
        ("Gamma", "GAMMA.EXE", "game.ini"):
            "[game]\r\ngenre=Platform\r\nyear=1987\r\ndeveloper=Origin\r\npublisher=Apogee\r\n"
            "series=Wing Commander\r\nrating=2\r\nfavourite=0\r\n",
        ("Gamma", "GAMMA.EXE", "plays-deskpc.txt"): plays(1, 5, 6),           # with the laptop's: 9 runs,
        ("Gamma", "GAMMA.EXE", "plays-laptop.txt"): plays(10, 4, 6),          # 9 h, last in June
    }
    for (name, exe, file_name), text in files.items():
        folder = entry_folder(prog, name, prog.path(exe))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, file_name), "w", newline="") as f:
            f.write(text)


def name_order(kit, header_y):
    """The entry names from the top of the list down, read from the screen (a read that misses a
    name is taken again)."""
    def read():
        words = screen_words(kit)
        found = {}
        for name in ("Alpha", "Beta", "Gamma"):
            spot = find_word([w for w in words if w[2] > header_y + 5], name)
            if spot is None:
                return None
            found[name] = spot[1]
        return sorted(found, key=found.get), screen_text(words)
    return wait_for("the three names on screen", read, 15, interval=0.3)


@table("columns", "a library column shown from the header's menu sorts both ways, entries without a value last", [
    # label, the column's place in the menu, its caption's first word, the entries with a value in
    # ascending order, a text the column shows
    ("Genre", 0, "Genre", ["Beta", "Gamma"], "adventure"),
    ("Year", 1, "Year", ["Gamma", "Beta"], "1987"),
    ("Developer", 2, "Developer", ["Beta", "Gamma"], "Origin"),
    ("Publisher", 3, "Publisher", ["Gamma", "Beta"], "Softdisk"),
    ("Series", 4, "Series", ["Beta", "Gamma"], "Wing"),
    ("Rating", 5, "Rating", ["Gamma", "Beta"], None),
    ("Favourite", 6, "Favourite", ["Beta"], "Yes"),
    ("Times Played", 7, "Times", ["Gamma", "Beta"], "10"),
    ("Last Played", 8, "Last", ["Beta", "Gamma"], "2024-06-13"),
    ("Play Time", 9, "Play", ["Gamma", "Beta"], "10:00"),
])
def library_column_sorts(kit, place, caption, ascending, shown):
    # Every column narrow enough that the catalog's five and the chosen one fit in the window.
    prefs = {"00": "90", "01": "50", "02": "50", "03": "50", "04": "50",
             **{f"{c:02d}": "110" for c in range(5, 15)}}
    kit.start(groups=["Games"], entries=SORT_ENTRIES, prefs=prefs, before_start=write_sort_library)
    kit.display.key("F12")
    settle()
    # The header's menu opens only with the mouse (the header takes no focus, and the Menu key on
    # the list opens the entry's menu); its items are chosen by keys.
    kit.display.click(*place_of(kit, "Name", key=("columns", "header")), button=3)
    settle()
    kit.display.key(*["Down"] * (place + 1), "Return")
    settle()
    header = place_of(kit, caption)
    empty = [n for n in ("Alpha", "Beta", "Gamma") if n not in ascending]
    for clicks, valued in ((1, ascending), (2, ascending[::-1])):
        kit.display.click(*header)  # sorting is by a header click only
        order, text = name_order(kit, header[1])
        direction = "ascending" if clicks == 1 else "descending"
        check(order[:len(valued)] == valued and sorted(order[len(valued):]) == empty,
              f"{direction} by {caption} the list reads {order}, expected {valued} then {empty}; the window reads: {text[:400]}")
        if shown is not None:
            check(shown in text, f"the column shows no '{shown}'; the window reads: {text[:400]}")
