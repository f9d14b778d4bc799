"""Wayland: a window that cannot learn its place keeps the stored one."""

import os
import shutil
import subprocess
import tempfile
import time

from desktop import Failure, Program, check, wait_for
from kit import GROUPS, Skip, scenario


@scenario("wayland", "Left and Top survive a run under Wayland")
def wayland_position(kit):
    if shutil.which("weston") is None:
        raise Skip("weston is not installed (scripts/install-deps.sh installs it)")
    runtime = tempfile.mkdtemp(prefix="qv-wayland-")
    kit.folders.append(runtime)
    os.chmod(runtime, 0o700)
    socket = "qv-desktop-wayland"
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    weston = subprocess.Popen(["weston", "--backend=headless-backend.so", f"--socket={socket}", "--idle-time=0"],
                              env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    kit.helpers.append(weston)
    try:
        wait_for("weston's socket", lambda: os.path.exists(os.path.join(runtime, socket)) or weston.poll() is not None, 15)
    except Failure:
        raise Skip("weston did not start")
    if weston.poll() is not None:
        raise Skip("weston could not start here")
    prog = Program(kit.display, kit.binary, kit.name, groups=GROUPS, entries=[],
                   prefs={"Left": "300", "Top": "200", "Width": "600", "Height": "400"},
                   extra_env={"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": socket, "XDG_RUNTIME_DIR": runtime,
                              "DISPLAY": "", "QUORVANE_REPORT_EXPOSE": "1"})
    kit.program = prog
    # Nothing of a headless compositor is seen: the program says on its output when its window
    # is first shown.
    def exposed():
        with open(prog.output_log) as f:
            output = f.read()
        if prog.process.poll() is not None:
            if "wayland" in output.lower() and "plugin" in output.lower():
                raise Skip("Qt's Wayland platform plug-in is missing (qt6-wayland)")
            raise Failure(f"the program ended under Wayland (exit code {prog.process.returncode}): {output[-300:]}")
        return "exposed" in output
    wait_for("the window to be shown under Wayland", exposed, 20)
    time.sleep(0.5)
    prog.terminate()
    check(prog.process.returncode == 0, f"SIGTERM ended the program with {prog.process.returncode}")
    ini = prog.ini()
    check(ini.get("Left") == "300" and ini.get("Top") == "200",
          f"Left={ini.get('Left')} Top={ini.get('Top')} after a Wayland run, expected 300 and 200")
    for key in ("Width", "Height", "Maximized"):
        check(key in ini, f"{key} was not written")
