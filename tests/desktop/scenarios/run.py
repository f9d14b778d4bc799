"""Run with the stand-in DOSBox."""

import os

from desktop import check
from kit import select_entry, table


@table("run", "Run Application", [
    # label, Quorvane.ini settings, arguments before -conf
    ("console shown", {"HideConsole": "0"}, []),
    ("console hidden", {"HideConsole": "1"}, ["-noconsole"]),
])
def run_application(kit, prefs, leading):
    prog = kit.start(prefs=prefs)
    select_entry(kit, "Beta")
    kit.display.key("Return")
    started = prog.wait_run()
    check(len(started) == 1, f"one DOSBox start expected, got {started}")
    args = started[0]["args"]
    conf = os.path.join(prog.folder, "dosbox.conf")
    check(args == leading + ["-conf", conf], f"DOSBox got {args}, expected {leading + ['-conf', conf]}")
    check(os.path.realpath(started[0]["cwd"]) == os.path.realpath(prog.folder),
          f"DOSBox ran in {started[0]['cwd']}, expected the catalog's folder")
    text = started[0].get("conf", "")
    check("BETA.EXE" in text and "[autoexec]" in text.lower(), f"the run configuration does not start BETA.EXE: {text!r}")
    check("fullscreen=false" in text.replace(" ", "").lower(), "FullScreen=0 did not reach the run configuration")
