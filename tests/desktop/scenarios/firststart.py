"""The first start without a DOSBox folder: the message that none is set, then the offer of the
DOSBox and ScummVM programs found on PATH (Set Up DOSBox); Return sets them up, Esc leaves them."""

import os

from desktop import MAIN_TITLE, Program, check, wait_for
from kit import ENTRIES, GROUPS, PROGRAMS, expect_run, table

OFFER_TITLE = "Set Up DOSBox"
SCUMMVM_STAND_IN = "#!/bin/sh\necho 'ScummVM 2.7.0 (Feb 17 2023 14:38:49)'\n"


def put_programs_on_path(prog):
    """The stand-in DOSBox's folder on PATH before the system's folders (it answers as Debian's
    DOSBox 0.74-3 does, so it is offered first among equals), and a stand-in ScummVM before any other."""
    scummvm = os.path.join(prog.folder, "bin", "scummvm")
    with open(scummvm, "w") as f:
        f.write(SCUMMVM_STAND_IN)
    os.chmod(scummvm, 0o755)
    bin_folder, rest = prog.env["PATH"].split(os.pathsep, 1)
    prog.env["PATH"] = os.pathsep.join([bin_folder, prog.dosbox_folder, rest])


@table("firststart", "the message, then the offer of the programs found", [
    # label, key in the offer
    ("Return sets them up, and the window runs with them at once", "Return"),
    ("Esc leaves no DOSBox folder set", "Escape"),
])
def first_start(kit, key):
    prog = Program(kit.display, kit.binary, kit.name, groups=GROUPS, entries=ENTRIES, prefs={"DOSBoxFolder": None},
                   programs=PROGRAMS, before_start=put_programs_on_path)
    kit.program = prog
    message = prog.wait_window("Information")
    check(OFFER_TITLE not in prog.titles(), f"the offer came with the message: {prog.titles()}")
    prog.activate(message)
    kit.display.key("Return")
    prog.wait_window_gone("Information")
    prog.window = prog.wait_window(MAIN_TITLE)  # the offer over it holds the focus
    prog.activate(prog.wait_window(OFFER_TITLE))
    kit.display.key(key)
    prog.wait_window_gone(OFFER_TITLE)
    scummvm = os.path.join(prog.folder, "bin", "scummvm")
    if key == "Return":
        ini = wait_for("the DOSBox folder in Quorvane.ini",
                       lambda: (lambda i: i if "DOSBoxFolder" in i else None)(prog.ini()), 10)
        check(ini.get("DOSBoxFolder") == prog.dosbox_folder,
              f"DOSBoxFolder={ini.get('DOSBoxFolder')}, expected the stand-in's {prog.dosbox_folder}")
        check(ini.get("ScummvmProgram") == scummvm, f"ScummvmProgram={ini.get('ScummvmProgram')}, expected {scummvm}")
        # The keys are the window's again: its tab strip, then the first entry, which runs in the new DOSBox.
        wait_for("the main window in front", lambda: prog.titles() == [MAIN_TITLE], 10)
        kit.display.key("Tab", "Home", "space", "Return")
        expect_run(kit, "ALPHA.EXE")
        return
    prog.expect_nothing("Esc in the offer")
    ini = prog.ini()
    check("DOSBoxFolder" not in ini and "ScummvmProgram" not in ini, f"Esc wrote settings: {ini}")
    prog.exit_with_alt_x()
    ini = prog.ini()
    check("DOSBoxFolder" not in ini and "ScummvmProgram" not in ini, f"the exit after Esc wrote settings: {ini}")
