"""Start-up: where the focus is right after start-up, a second start, the tool bar's and the
window's icons."""

import os
import re
import subprocess

from desktop import MAIN_TITLE, Failure, check, run, wait_for
from kit import ENTRIES, expect_run, filter_count_shown, press, scenario, select_entry, table, window_pixels


@table("startup", "focus right after start-up", [
    # label, groups, entries (None: the usual ones), program that Right, Tab, Home, Space, Enter then runs
    ("empty catalog", [], [], None),
    ("catalog with entries", ["Games", "Tools"], None, "GAMMA.EXE"),
    ("first group empty", ["Empty", "Games"], [e[:6] + (1,) for e in ENTRIES[:2]], "ALPHA.EXE"),
])
def startup_focus(kit, groups, entries, second_tab_exe):
    prog = kit.start(groups=groups, entries=entries)
    before = prog.snapshot_catalog()
    # Keys a user might press first: none of them may run, delete, open or filter anything.
    kit.display.key("Return")
    kit.display.type("gam")
    kit.display.key("Return", "Delete")
    prog.expect_nothing("Enter, letters and Del right after start-up", catalog_before=before)
    shown, text = filter_count_shown(kit)
    check(not shown, f"typed letters started filtering: {text[:300]}")
    if not groups:
        check("no entries to display" in text.lower().replace("\n", " "),
              f"the empty window does not say 'There are no entries to display': {text[:300]}")
        kit.display.key("Tab", "Return")
        prog.expect_nothing("Tab, Enter with no group")
        kit.display.key("ctrl+a")
        prog.wait_window("Add New Entry")
        return
    # The tab strip holds the focus: Right goes to the second tab, Tab to its list.
    kit.display.key("Right", "Tab", "Home", "space", "Return")
    expect_run(kit, second_tab_exe)


@table("startup", "the filter field never takes the focus by itself", [
    # label, keys, program that Home, Space, Enter then runs
    ("after the About box", ["alt+h", "a", "WAIT:About Quorvane", "Escape", "GONE:About Quorvane", "Right", "Tab"],
     "GAMMA.EXE"),
    ("after a cancelled Add New Entry", ["alt+e", "a", "WAIT:Add New Entry", "Escape", "GONE:Add New Entry", "Right",
                                         "Tab"], "GAMMA.EXE"),
    ("after a tab change", ["Right", "Left", "TYPE:gam", "Tab"], "ALPHA.EXE"),
    ("after an entry is added", ["alt+e", "a", "WAIT:Add New Entry", "TYPE:Delta", "Tab", "TYPE:Tools", "Tab",
                                 "TYPE:@NEW.EXE", "Return", "GONE:Add New Entry", "TYPE:gam", "Right", "Tab"],
     "NEW.EXE"),  # Tools then lists Delta (NEW.EXE) before Gamma
])
def no_focus_to_filter(kit, keys, exe):
    prog = kit.start()
    press(kit, [k.replace("@", prog.programs_folder + os.sep) for k in keys])
    kit.display.key("Home", "space", "Return")
    expect_run(kit, exe)


def start_again(kit):
    """Starts the program a second time for the same catalog, as a user would from the desktop's menu;
    returns the exit code of that second start."""
    prog = kit.program
    second = subprocess.Popen([kit.binary], cwd=prog.folder, env=prog.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    kit.helpers.append(second)
    try:
        return second.wait(timeout=30)
    except subprocess.TimeoutExpired:
        raise Failure("the second start did not end")


def active_window(kit):
    return run(["xdotool", "getactivewindow"], env=kit.display.env).stdout.strip()


@scenario("startup", "a second start brings the minimised window back, and its keys then work")
def second_start(kit):
    prog = kit.start()
    kit.display.xdotool("windowminimize", "--sync", prog.window)
    wait_for("the window to be minimised", lambda: prog.window not in kit.display.windows(pid=prog.process.pid))
    code = start_again(kit)
    check(code == 0, f"the second start ended with {code}")
    check(prog.process.poll() is None, "the first window ended")
    wait_for("the first window back in front", lambda: active_window(kit) == prog.window, 15)
    check(len(kit.display.windows(name=f"^{MAIN_TITLE}$")) == 1, "a second main window is on screen")
    kit.display.key("Right", "Tab", "Home", "space", "Return")
    expect_run(kit, "GAMMA.EXE")


@scenario("startup", "the tool bar shows its icons, and a click on the green Run button runs the entry")
def tool_bar_icons(kit):
    prog = kit.start()
    select_entry(kit, "Alpha")  # Run is drawn in its colours only while it can run something
    x, y, w, _ = prog.main_geometry()
    # The tool bar lies under the menu bar, within the window's first 70 pixels.
    pixels = window_pixels(kit, (x, y, min(w, 300), 70))
    green = [p for p, (r, g, b) in pixels.items() if g > 110 and g > r + 40 and g > b + 40]
    check(len(green) > 40, f"no green Run icon drawn in the tool bar ({len(green)} green pixels)")
    # Add New Entry's small plus is green too: Run's circle is the green furthest right.
    right = max(p[0] for p in green)
    patch = [p for p in green if p[0] > right - 16]
    coloured = {p[0] // 23 for p, (r, g, b) in pixels.items() if max(r, g, b) - min(r, g, b) > 60}
    check(len(coloured) >= 4, f"the tool bar shows too few coloured icons: {sorted(coloured)}")
    kit.display.click(sum(p[0] for p in patch) / len(patch), sum(p[1] for p in patch) / len(patch))
    expect_run(kit, "ALPHA.EXE")


@scenario("startup", "the window carries the program's icon at 16 to 128 pixels")
def window_icon(kit):
    prog = kit.start()

    def sizes():
        text = run(["xprop", "-id", prog.window, "_NET_WM_ICON"], env=kit.display.env).stdout
        return {int(s) for s in re.findall(r"Icon \((\d+) x \1\)", text)}
    # The largest sizes come after the first paint.
    wait_for("the icon's sizes", lambda: {16, 32, 64, 128} <= sizes(), 10)
