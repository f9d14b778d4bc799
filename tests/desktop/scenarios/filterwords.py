"""The filter field's library words (genre:, developer:, publisher:, series:, year:, rating:,
is:favourite, is:played, is:unplayed) and its menu of them."""

import hashlib
import os
import re

from desktop import Failure, check, screen_text, wait_for
from kit import expect_run, screen_words, table


def entry_folder(prog, name, program):
    """apps.d/<key>/ beside the catalog: the key is the first 16 hexadecimal digits of SHA-256 over
    the name's bytes, one LF and the program's bytes (apps.txt is written as Latin-1)."""
    key = hashlib.sha256(name.encode("latin-1") + b"\n" + program.encode("latin-1")).hexdigest()[:16]
    return os.path.join(prog.folder, "apps.d", key)


def write_library(prog):
    """Beta: an adventure from 1990 rated 4, a favourite, played once long ago; Gamma: a utility
    from 1993 rated 2, played once lately (on another machine); Alpha: no details, never played.
    Beta's developer is Gamma's publisher and the other way round, so a word that looks at the
    wrong field finds the other entry."""
    files = {
        ("Beta", "BETA.EXE", "game.ini"):
            "[game]\r\ngenre=Point and click adventure\r\nfavourite=1\r\nyear=1990\r\nrating=4\r\n"
            "developer=Origin\r\npublisher=Apogee\r\nseries=Monkey Island\r\n",
        ("Beta", "BETA.EXE", "plays-deskpc.txt"): "2023-05-01T10:00:00Z 60\n",
        ("Gamma", "GAMMA.EXE", "game.ini"):
            "[game]\r\ngenre=Utility\r\nyear=1993\r\nrating=2\r\ndeveloper=Apogee\r\npublisher=Origin\r\n"
            "series=Norton\r\n",
        ("Gamma", "GAMMA.EXE", "plays-elsewhere.txt"): "2024-03-01T10:00:00Z 600\n",
    }
    for (name, exe, file_name), text in files.items():
        folder = entry_folder(prog, name, prog.path(exe))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, file_name), "w", newline="") as f:
            f.write(text)


def wait_count(kit, count):
    """The screen's text once the status bar shows "<count> of 3 entries" (typing may still be
    under way at the first look)."""
    seen = []

    def probe():
        text = screen_text(screen_words(kit))
        seen[:] = [text]
        return text if re.search(rf"\b{count} of 3 entr", text) else None
    try:
        return wait_for(f"'{count} of 3 entries'", probe, 10, interval=0.3)
    except Failure:
        raise Failure(f"expected '{count} of 3 entries': {seen[0][:300] if seen else ''}")


@table("filterwords", "library words typed in the field keep the matching entries, and Enter runs the first", [
    # label, keys, matches, the program Enter runs (None: nothing matches)
    ("genre", ["TYPE:genre:adv"], 1, "BETA.EXE"),
    ("developer, not the publisher", ["TYPE:developer:apo"], 1, "GAMMA.EXE"),
    ("publisher, not the developer", ["TYPE:publisher:apo"], 1, "BETA.EXE"),
    ("series in quotes, with a blank", ['TYPE:series:"monkey isl"'], 1, "BETA.EXE"),
    ("a range of years, its low end", ["TYPE:year:1990-1992"], 1, "BETA.EXE"),
    ("one year", ["TYPE:year:1993"], 1, "GAMMA.EXE"),
    ("a range of ratings", ["TYPE:rating:4-5"], 1, "BETA.EXE"),
    ("favourite", ["TYPE:is:favourite"], 1, "BETA.EXE"),
    ("played, by name", ["TYPE:is:played"], 2, "BETA.EXE"),
    ("unplayed", ["TYPE:is:unplayed"], 1, "ALPHA.EXE"),
    ("a plain word beside a condition", ["TYPE:gam is:unplayed"], 0, None),
    ("two conditions", ["TYPE:is:played year:-1991"], 1, "BETA.EXE"),
    ("a series typed as a plain word", ["TYPE:norton"], 1, "GAMMA.EXE"),
    ("a developer typed as a plain word, found in both fields", ["TYPE:origin"], 2, "BETA.EXE"),
    ("the menu's Favourites", ["Menu", "f"], 1, "BETA.EXE"),
    ("the menu's Recently Played, newest first", ["Menu", "y"], 2, "GAMMA.EXE"),
])
def library_words(kit, keys, count, exe):
    kit.start(before_start=write_library)
    kit.display.key("ctrl+f")
    for key in keys:
        if key.startswith("TYPE:"):
            kit.display.type(key[5:])
        else:
            kit.display.key(key)
    wait_count(kit, count)
    kit.display.key("Return")
    if exe is None:
        # Gamma holds "gam" but was played, Alpha and Beta were not but hold no "gam": no match.
        kit.program.expect_nothing("Enter with no match")
        return
    expect_run(kit, exe)
