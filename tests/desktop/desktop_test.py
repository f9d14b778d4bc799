#!/usr/bin/python3
"""Desktop scenarios: the real program under its own X server, used only through real keys and
pointer moves, checked only through what can be seen from outside.

    desktop_test.py --program build/quorvane --drag-source build/qv_drag_source GROUP [-k TEXT] [--list]

Runs every scenario of GROUP (or all groups with "all"), each with the program started afresh in
a new temporary folder; prints one line per scenario and, for a failure, where its screenshot,
screen text and program output were kept. Exit code 0 when all passed, 1 otherwise, 77 when the
group cannot run here (skipped).

Each group is one module of scenarios/ (scenarios/filter.py holds the group "filter"); what the
groups share is in kit.py, the X server, the program and the screen's text in desktop.py. A new
module there is a new group: it is loaded with the others (its ctest entry comes from the list of
groups in CMakeLists.txt)."""

import argparse
import importlib
import os
import pkgutil
import shutil
import sys
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from desktop import Display, Failure  # noqa: E402
from kit import SCENARIOS, Kit, Skip  # noqa: E402

for _module in sorted(m.name for m in pkgutil.iter_modules([os.path.join(HERE, "scenarios")])):
    importlib.import_module("scenarios." + _module)


# ---- the runner -----------------------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--drag-source", default="")
    parser.add_argument("--out", default=os.path.join(os.getcwd(), "desktop-failures"))
    parser.add_argument("-k", default="", help="run only scenarios whose name contains this text")
    parser.add_argument("--list", action="store_true", help="only list the scenarios")
    parser.add_argument("group", choices=sorted(SCENARIOS) + ["all"])
    options = parser.parse_args()
    if options.list:
        for group in sorted(SCENARIOS) if options.group == "all" else [options.group]:
            for name, _ in SCENARIOS[group]:
                print(f"{group}: {name}")
        return 0
    for tool in ("Xvfb", "openbox", "xdotool", "xprop", "tesseract", "import", "convert"):
        if shutil.which(tool) is None:
            print(f"SKIP: {tool} is not installed (scripts/install-deps.sh installs it)")
            return 77
    groups = sorted(SCENARIOS) if options.group == "all" else [options.group]
    failed, skipped, passed = [], [], 0
    display = Display()
    try:
        for group in groups:
            for name, function in SCENARIOS[group]:
                if options.k and options.k.lower() not in name.lower():
                    continue
                full = f"{group}: {name}"
                kit = Kit(display, os.path.abspath(options.program), os.path.abspath(options.drag_source) if options.drag_source else "",
                          os.path.abspath(options.out), full)
                began = time.monotonic()
                try:
                    function(kit)
                    passed += 1
                    print(f"ok    {full} ({time.monotonic() - began:.1f} s)", flush=True)
                except Skip as why:
                    skipped.append(full)
                    print(f"skip  {full}: {why}", flush=True)
                except Exception as error:  # noqa: BLE001 - every failure is reported the same way
                    detail = str(error) if isinstance(error, Failure) else traceback.format_exc()
                    evidence = kit.keep_evidence()
                    failed.append(full)
                    print(f"FAIL  {full}: {detail}\n      evidence: {evidence}.png, {evidence}.ocr.txt, "
                          f"{evidence}.output.txt", flush=True)
                finally:
                    kit.close()
                    # Let the window manager forget the window before the next start.
                    time.sleep(0.1)
    finally:
        display.close()
    print(f"{passed} passed, {len(failed)} failed, {len(skipped)} skipped")
    for name in failed:
        print(f"  failed: {name}")
    if failed:
        return 1
    if skipped and not passed:
        return 77
    return 0


if __name__ == "__main__":
    sys.exit(main())
