"""The filter field's library words (genre:, is:favourite, is:played) and its menu of them."""

import hashlib
import os

from desktop import check
from kit import expect_run, filter_count_shown, table


def entry_folder(prog, name, program):
    """apps.d/<key>/ beside the catalog: the key is the first 16 hexadecimal digits of SHA-256 over
    the name's bytes, one LF and the program's bytes (apps.txt is written as Latin-1)."""
    key = hashlib.sha256(name.encode("latin-1") + b"\n" + program.encode("latin-1")).hexdigest()[:16]
    return os.path.join(prog.folder, "apps.d", key)


def write_library(prog):
    """Beta: an adventure and a favourite; Gamma: a utility, played once (on another machine);
    Alpha: no details."""
    files = {
        ("Beta", "BETA.EXE", "game.ini"): "[game]\r\ngenre=Point and click adventure\r\nfavourite=1\r\n",
        ("Gamma", "GAMMA.EXE", "game.ini"): "[game]\r\ngenre=Utility\r\n",
        ("Gamma", "GAMMA.EXE", "plays-elsewhere.txt"): "2024-03-01T10:00:00Z 600\n",
    }
    for (name, exe, file_name), text in files.items():
        folder = entry_folder(prog, name, prog.path(exe))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, file_name), "w", newline="") as f:
            f.write(text)


@table("filterwords", "library words typed in the field keep the matching entry, which Enter runs", [
    ("genre", ["TYPE:genre:adv"], "BETA.EXE"),
    ("favourite", ["TYPE:is:favourite"], "BETA.EXE"),
    ("played", ["TYPE:is:played"], "GAMMA.EXE"),
    ("a plain word beside a condition", ["TYPE:gam is:unplayed"], None),
    ("the menu's Favourites", ["Menu", "f"], "BETA.EXE"),
    ("the menu's Recently Played", ["Menu", "y"], "GAMMA.EXE"),
])
def library_words(kit, keys, exe):
    kit.start(before_start=write_library)
    kit.display.key("ctrl+f")
    for key in keys:
        if key.startswith("TYPE:"):
            kit.display.type(key[5:])
        else:
            kit.display.key(key)
    shown, text = filter_count_shown(kit)
    check(shown, f"the field filters nothing: {text[:300]}")
    if exe is None:
        # Gamma holds "gam" but was played, Alpha and Beta were not but hold no "gam": no match.
        check("0 of 3" in text, f"expected no match: {text[:300]}")
        kit.display.key("Return")
        kit.program.expect_nothing("Enter with no match")
        return
    count = "1 of 3"
    check(count in text, f"expected '{count} entries': {text[:300]}")
    kit.display.key("Return")
    expect_run(kit, exe)
