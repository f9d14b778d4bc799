"""ScummVM entries: Debian's freeware adventures imported with Import Folder and run."""

import os
import re
import shlex
import time

from desktop import check, find_word, read_records, screen_text, wait_for
from kit import IMPORT_TITLE, Skip, entry_folder, options_file, read_bytes, scenario, select_entry

GAMES = "/usr/share/scummvm"
REAL_SCUMMVM = "/usr/games/scummvm"

# Stands in for ScummVM: the questions of the import and of Settings go to the real ScummVM, every
# other start is logged, one argument a line.
STAND_IN_SCUMMVM = """#!/bin/sh
for argument in "$@"; do
    case "$argument" in --detect|--version) exec %(real)s "$@";; esac
done
record=%(log)s/run-$$
{ printf 'cwd\\t%%s\\n' "$PWD"; for argument in "$@"; do printf 'arg\\t%%s\\n' "$argument"; done; } > "$record.tmp"
mv "$record.tmp" "$record.txt"
"""


def with_stand_in(prog):
    """The stand-in ScummVM as Settings' ScummVM program."""
    prog.scummvm_log = os.path.join(prog.folder, "scummvm-runs")
    os.makedirs(prog.scummvm_log)
    stand_in = os.path.join(prog.folder, "scummvm")
    with open(stand_in, "w") as f:
        f.write(STAND_IN_SCUMMVM % {"real": shlex.quote(REAL_SCUMMVM), "log": shlex.quote(prog.scummvm_log)})
    os.chmod(stand_in, 0o755)
    with open(prog.file("Quorvane.ini"), "a", newline="") as f:
        f.write(f"ScummvmProgram={stand_in}\r\n")


@scenario("scummvm", "Debian's games imported by keys as ScummVM entries; Run starts ScummVM with the game")
def import_and_run(kit):
    if not (os.path.exists(REAL_SCUMMVM) and os.path.isdir(os.path.join(GAMES, "beneath-a-steel-sky"))):
        raise Skip("needs Debian's scummvm and its four games (scripts/install-deps.sh)")
    prog = kit.start(before_start=with_stand_in)
    before = len(prog.catalog()[1])
    kit.display.key("ctrl+i")
    chooser = prog.wait_window(IMPORT_TITLE)
    prog.activate(chooser)
    kit.display.type(GAMES)
    time.sleep(0.5)
    kit.display.key("Return")
    # A completion list open under the field takes the first Enter.
    if prog.display.windows(pid=prog.process.pid, name="^" + re.escape(IMPORT_TITLE) + "$"):
        time.sleep(0.5)
        if prog.display.windows(pid=prog.process.pid, name="^" + re.escape(IMPORT_TITLE) + "$"):
            kit.display.key("Return")
    dialog = prog.wait_window("Import Programs", timeout=60)
    prog.activate(dialog)
    words = kit.display.read_screen(region=kit.display.geometry(dialog))
    check(find_word(words, "ScummVM") is not None,
          f"the Kind column does not say ScummVM: {screen_text(words)[:400]}")
    kit.display.key("Return")  # OK: every ticked row
    try:
        prog.wait_window_gone("Import Programs", timeout=5)
    except Exception:
        prog.activate(dialog)
        kit.display.key("Return")
        prog.wait_window_gone("Import Programs")
    # Four games, Lure of the Temptress in each of its five languages.
    prog.wait_catalog("the eight ScummVM games", lambda groups, entries: len(entries) - before == 8)
    entries = prog.catalog()[1][before:]
    ids = {}
    for name, program in (e[:2] for e in entries):
        fragment = read_bytes(options_file(prog, name, program)) or b""
        match = re.search(rb"\r\nengine=scummvm\r\n(?:.*\r\n)*?gameid=([^\r]*)\r\n", fragment)
        check(match is not None, f"{name} is no ScummVM entry: {fragment!r}")
        ids[name] = (match.group(1).decode(), program)
    check(sorted(i for i, _ in ids.values()) == ["drascula:drascula", "lure:lure", "lure:lure", "lure:lure",
                                                 "lure:lure", "lure:lure", "queen:queen", "sky:sky"],
          f"the games imported: {ids}")

    name, (_, program) = next((n, v) for n, v in ids.items() if v[0] == "sky:sky")
    select_entry(kit, "Beneath")  # its caption wraps under the icon
    kit.display.key("Return")
    started = wait_for("ScummVM's start in the stand-in's log", lambda: read_records(prog.scummvm_log, "run-"), 20)
    check(len(started) == 1, f"one ScummVM start expected, got {started}")
    folder = entry_folder(prog, name, program)
    expected = ["-p", os.path.dirname(program), f"--savepath={folder}/scummvm/",
                f"--screenshotpath={folder}/captures", "-F", "sky:sky"]
    check(started[0]["args"] == expected, f"ScummVM was started with {started[0]['args']}, not {expected}")
    check(prog.runs() == [], f"DOSBox was started too: {prog.runs()}")


@scenario("scummvm", "Settings names the ScummVM of its field with the version it gave")
def settings_shows_the_version(kit):
    if not os.path.exists(REAL_SCUMMVM):
        raise Skip("needs Debian's scummvm (scripts/install-deps.sh)")
    prog = kit.start(before_start=with_stand_in)
    kit.display.key("alt+e", "s")
    dialog = prog.wait_window("Settings")
    prog.activate(dialog)

    def version_shown():
        words = kit.display.read_screen(region=kit.display.geometry(dialog))
        text = screen_text(words)
        return text if re.search(r"\(ScummVM 2\.\d+\.\d+\)", text) else None

    wait_for("ScummVM's version in the Settings window", version_shown, 20)
    kit.display.key("Escape")
    prog.wait_window_gone("Settings")
