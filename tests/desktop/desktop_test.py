#!/usr/bin/python3
"""Desktop scenarios: the real program under its own X server, used only through real keys and
pointer moves, checked only through what can be seen from outside.

    desktop_test.py --program build/quorvane --drag-source build/qv_drag_source GROUP [-k TEXT] [--list]

Runs every scenario of GROUP (or all groups with "all"), each with the program started afresh in
a new temporary folder; prints one line per scenario and, for a failure, where its screenshot,
screen text and program output were kept. Exit code 0 when all passed, 1 otherwise, 77 when the
group cannot run here (skipped)."""

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (MAIN_TITLE, Display, Failure, Program, catalog_text, check, find_word, run,  # noqa: E402
                     screen_text, wait_for)

SCENARIOS = {}  # group -> [(name, function)]


def scenario(group, name):
    def register(function):
        SCENARIOS.setdefault(group, []).append((name, function))
        return function
    return register


def table(group, name, rows):
    """One scenario per row: name [row label], calling function(kit, *row[1:])."""
    def register(function):
        for row in rows:
            SCENARIOS.setdefault(group, []).append((f"{name} [{row[0]}]", lambda kit, r=row: function(kit, *r[1:])))
        return function
    return register


# ---- fixtures -----------------------------------------------------------------------------------

# Games: Alpha (with a manual), Beta; Tools: Gamma.
GROUPS = ["Games", "Tools"]
PROGRAMS = ("ALPHA.EXE", "BETA.EXE", "GAMMA.EXE", "NEW.EXE", "ALPHA.TXT")


# Paths "@NAME" name files in the folder of made-up programs of each run.
ENTRIES = [
    ("Alpha", "@ALPHA.EXE", "-a", "", "@ALPHA.TXT", "First one", 0),
    ("Beta", "@BETA.EXE", "", "", "", "Second one", 0),
    ("Gamma", "@GAMMA.EXE", "", "", "", "A tool", 1),
]


class Kit:
    """What a scenario works with: the display, the program binaries and the failure folder."""

    def __init__(self, display, binary, drag_source, out_folder, name):
        self.display = display
        self.binary = binary
        self.drag_source = drag_source
        self.out_folder = out_folder
        self.name = name
        self.program = None
        self.helpers = []  # processes to end after the scenario
        self.folders = []  # folders to remove after it
        self.cleanups = []  # functions to call once the program has ended (unmounting a file system)

    def start(self, groups=GROUPS, entries=None, prefs=None, files=(), before_start=None):
        """Starts the program with the catalog given (None: no apps.txt at all). Texts of the catalog are
        written as Latin-1, one byte a character; `files` are made below the programs folder by their bytes."""
        if entries is None and groups is not None:
            entries = [e for e in ENTRIES if e[6] < len(groups)]
        self.program = Program(self.display, self.binary, self.name, groups=groups, entries=entries, prefs=prefs,
                               programs=PROGRAMS, files=files, before_start=before_start)
        self.program.wait_main_window()
        return self.program

    def keep_evidence(self):
        """Keeps a screenshot, its text and the program's output; returns where."""
        safe = re.sub(r"[^A-Za-z0-9_.-]+", "_", self.name).strip("_")
        base = os.path.join(self.out_folder, safe)
        os.makedirs(self.out_folder, exist_ok=True)
        try:
            region = None
            if self.program is not None and self.program.window is not None and self.program.process.poll() is None:
                region = self.program.main_geometry()
            words = self.display.read_screen(keep=base + ".png", region=region)
            with open(base + ".ocr.txt", "w") as f:
                f.write(screen_text(words) + "\n")
        except Exception as error:  # the evidence must never hide the failure
            with open(base + ".ocr.txt", "w") as f:
                f.write(f"no screenshot: {error}\n")
        if self.program is not None:
            self.program.terminate()
            try:
                shutil.copyfile(self.program.output_log, base + ".output.txt")
                for name in ("apps.txt", "Quorvane.ini"):
                    if os.path.exists(self.program.file(name)):
                        shutil.copyfile(self.program.file(name), f"{base}.{name}")
                for name in ("dosbox-runs", "opened"):
                    shutil.rmtree(f"{base}.{name}", ignore_errors=True)
                    if os.listdir(self.program.file(name)):
                        shutil.copytree(self.program.file(name), f"{base}.{name}")
            except OSError:
                pass
        return base

    def close(self):
        for helper in self.helpers:
            if helper.poll() is None:
                helper.terminate()
                try:
                    helper.wait(5)
                except subprocess.TimeoutExpired:
                    helper.kill()
                    helper.wait()
        if self.program is not None:
            self.program.terminate()
        for cleanup in self.cleanups:
            cleanup()
        if self.program is not None:
            self.program.close()
        for folder in self.folders:
            shutil.rmtree(folder, ignore_errors=True)


# ---- helpers shared by the scenarios ----------------------------------------------------------------

def screen_words(kit):
    """The words inside the main window."""
    return kit.display.read_screen(region=main_region(kit))


def main_region(kit):
    return kit.program.main_geometry()


PLACES = {}  # (main window geometry, view, word) -> where OCR found it; the same at every start


def place_of(kit, text, below=0, key=None):
    """Where the word `text` is inside the main window (at least `below` pixels under its top).
    With a key, the place is read once per run of the tests: every start shows the same window."""
    x, y, w, h = main_region(kit)
    cache_key = ((x, y, w, h), key, text) if key is not None else None
    if cache_key in PLACES:
        return PLACES[cache_key]
    words = screen_words(kit)
    spot = find_word(words, text, (x, y + below, w, h - below))
    check(spot is not None, f"'{text}' is not on screen; the window reads: {screen_text(words)[:400]}")
    if cache_key is not None:
        PLACES[cache_key] = spot
    return spot


def select_entry(kit, name, view=None):
    """Selects a list item with the mouse, as a user would: a click on its caption."""
    kit.display.click(*place_of(kit, name, below=60, key=("item", view)))
    time.sleep(0.2)


def run_exe(kit):
    """The executable named by the run configuration of the one DOSBox start so far."""
    runs = kit.program.wait_run()
    check(len(runs) == 1, f"expected one DOSBox start, got {runs}")
    conf = runs[0].get("conf", "")
    found = re.findall(r"[A-Z]+\.EXE", conf)
    check(found, f"the run configuration names no program: {conf!r}")
    return found[-1]


def expect_run(kit, exe):
    got = run_exe(kit)
    check(got == exe, f"DOSBox ran {got}, expected {exe}")


def filter_count_shown(kit):
    text = screen_text(screen_words(kit))
    return re.search(r"\bof \d+ entr", text), text


def exit_and_read_ini(kit):
    kit.program.exit_with_alt_x()
    return kit.program.ini()


def settle():
    time.sleep(0.4)


# ---- start-up focus -----------------------------------------------------------------------------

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


def press(kit, keys):
    """Presses the keys in turn; "WAIT:title" waits for that window and gives it the focus,
    "GONE:title" waits until it has closed, "TYPE:text" types the text."""
    for k in keys:
        if k.startswith("WAIT:"):
            kit.program.activate(kit.program.wait_window(k[5:]))
        elif k.startswith("GONE:"):
            kit.program.wait_window_gone(k[5:])
        elif k.startswith("TYPE:"):
            kit.display.type(k[5:])
        else:
            kit.display.key(k)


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


def window_pixels(kit, region):
    """The colours of the screen's pixels in region x, y, w, h: {(x, y): (r, g, b)} in screen coordinates."""
    shot = os.path.join(kit.program.folder, "pixels.png")
    kit.display.screenshot(shot)
    x0, y0, w, h = region
    text = run(["convert", shot, "-crop", f"{w}x{h}+{x0}+{y0}", "+repage", "-depth", "8", "txt:-"],
               env=kit.display.env, check_rc=True, timeout=30).stdout
    pixels = {}
    for line in text.splitlines():
        m = re.match(r"(\d+),(\d+): \((\d+),(\d+),(\d+)", line)
        if m:
            x, y, r, g, b = (int(v) for v in m.groups())
            pixels[(x0 + x, y0 + y)] = (r, g, b)
    return pixels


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


@scenario("filter", "the find bar's close button shows its icon, and a click on it ends the filter and closes the bar")
def find_bar_close_button(kit):
    kit.start(prefs={"ShowToolbar": "0"})
    kit.display.key("ctrl+f")
    kit.display.type("gam")
    shown, text = filter_count_shown(kit)
    check(shown, f"typing in the find bar shows no 'of N entries' count: {text[:300]}")
    # The bar holds the field (its text, its clear button), then the close button: on the row of
    # the typed text, the dark pixels furthest right.
    tx, ty = place_of(kit, "gam")
    pixels = window_pixels(kit, (int(tx), int(ty) - 10, 220, 20))
    dark = [p for p, (r, g, b) in pixels.items() if max(r, g, b) < 110]
    right = max((p[0] for p in dark), default=tx)
    cross = [p for p in dark if p[0] > right - 14]
    check(len(cross) > 8, f"the find bar's close button shows no icon ({len(cross)} dark pixels)")
    kit.display.click(sum(p[0] for p in cross) / len(cross), sum(p[1] for p in cross) / len(cross))
    shown, text = filter_count_shown(kit)
    check(not shown, f"a click on the close button left the filter on: {text[:300]}")
    # The bar is gone: typing filters nothing.
    kit.display.type("gam")
    shown, text = filter_count_shown(kit)
    check(not shown, f"typing after the close button filtered: {text[:300]}")


@scenario("startup", "the window carries the program's icon at 16 to 128 pixels")
def window_icon(kit):
    prog = kit.start()

    def sizes():
        text = run(["xprop", "-id", prog.window, "_NET_WM_ICON"], env=kit.display.env).stdout
        return {int(s) for s in re.findall(r"Icon \((\d+) x \1\)", text)}
    # The largest sizes come after the first paint.
    wait_for("the icon's sizes", lambda: {16, 32, 64, 128} <= sizes(), 10)


# ---- menu accelerators --------------------------------------------------------------------------

def opened_window(title):
    def verify(kit):
        kit.program.wait_window(title)
    return verify


def nothing(kit):
    kit.display.key("Escape", "Escape")
    kit.program.expect_nothing("a disabled command", catalog_before=kit.program.snapshot_catalog())


def program_ended(kit):
    try:
        kit.program.process.wait(20)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end")


def ini_after_exit(key, value):
    def verify(kit):
        settle()
        ini = exit_and_read_ini(kit)
        check(ini.get(key) == value, f"{key}={ini.get(key)} in Quorvane.ini, expected {value}")
    return verify


def runs(exe):
    def verify(kit):
        expect_run(kit, exe)
    return verify


def filter_then_run(kit):
    kit.display.type("gam")
    kit.display.key("Return")
    expect_run(kit, "GAMMA.EXE")


def dosbox_alone(kit):
    started = kit.program.wait_run()
    check(len(started) == 1 and "-conf" not in started[0]["args"],
          f"Run DOSBox should start DOSBox without a configuration: {started}")
    check(os.path.realpath(started[0]["cwd"]) == os.path.realpath(kit.program.dosbox_folder),
          f"Run DOSBox should work in the DOSBox folder, not {started[0]['cwd']}")


def opens(pattern):
    def verify(kit):
        asked = kit.program.wait_opened()
        check(any(re.search(pattern, " ".join(a)) for a in asked), f"opened {asked}, expected something like {pattern}")
    return verify


IMPORT_TITLE = "Choose the folder to import DOS programs from:"
NO_GROUP = "no group"  # start with an empty catalog instead of a view

MENU_ROWS = [
    # label, keys, select Alpha first, start view (or NO_GROUP), verify
    ("Alt+F X exits", ["alt+f", "x"], False, None, program_ended),
    ("Alt+F I imports", ["alt+f", "i"], False, None, opened_window(IMPORT_TITLE)),
    ("Alt+E A adds", ["alt+e", "a"], False, None, opened_window("Add New Entry")),
    ("Alt+E E edits", ["alt+e", "e"], True, None, opened_window("Edit Entry")),
    ("Alt+E E without selection", ["alt+e", "e"], False, None, nothing),
    ("Alt+E D deletes", ["alt+e", "d"], True, None, opened_window("Confirmation")),
    ("Alt+E D without selection", ["alt+e", "d"], False, None, nothing),
    ("Alt+E G renames the group", ["alt+e", "g"], False, None, opened_window("Edit Group Name")),
    ("Alt+E T deletes the group", ["alt+e", "t"], False, None, opened_window("Confirmation")),
    ("Alt+E G with no group", ["alt+e", "g"], False, NO_GROUP, nothing),
    ("Alt+E T with no group", ["alt+e", "t"], False, NO_GROUP, nothing),
    ("Alt+E S settings", ["alt+e", "s"], False, None, opened_window("Settings")),
    ("Alt+V T toolbar", ["alt+v", "t"], False, None, ini_after_exit("ShowToolbar", "0")),
    ("Alt+V S status bar", ["alt+v", "s"], False, None, ini_after_exit("ShowStatusBar", "0")),
    ("Alt+V G large icons", ["alt+v", "g"], False, "3", ini_after_exit("IconsView", "0")),
    ("Alt+V M small icons", ["alt+v", "m"], False, None, ini_after_exit("IconsView", "1")),
    ("Alt+V L list", ["alt+v", "l"], False, None, ini_after_exit("IconsView", "2")),
    ("Alt+V D details", ["alt+v", "d"], False, None, ini_after_exit("IconsView", "3")),
    ("Alt+V F filter", ["alt+v", "f"], False, None, filter_then_run),
    ("Alt+R R runs", ["alt+r", "r"], True, None, runs("ALPHA.EXE")),
    ("Alt+R R without selection", ["alt+r", "r"], False, None, nothing),
    ("Alt+R O opens the manual", ["alt+r", "o"], True, None, opens(r"ALPHA\.TXT")),
    ("Alt+R O without selection", ["alt+r", "o"], False, None, nothing),
    ("Alt+R D runs DOSBox", ["alt+r", "d"], False, None, dosbox_alone),
    ("Alt+H C contents", ["alt+h", "c"], False, None, opens(r"readme\.txt")),
    ("Alt+H V maker's home page", ["alt+h", "v"], False, None, opens(r"^https?://[^/]+/?$")),
    ("Alt+H Q program's home page", ["alt+h", "q"], False, None, opens(r"/quorvane\.htm$")),
    ("Alt+H A about", ["alt+h", "a"], False, None, opened_window("About Quorvane")),
]


@table("menus", "menu accelerator", MENU_ROWS)
def menu_accelerator(kit, keys, select, view, verify):
    if view == NO_GROUP:
        kit.start(groups=[], entries=[])
    else:
        kit.start(prefs={"IconsView": view} if view else None)
    if select:
        select_entry(kit, "Alpha", view)
    for k in keys:
        kit.display.key(k)
        time.sleep(0.15)
    verify(kit)


# ---- shortcuts of the main window -----------------------------------------------------------------

SHORTCUT_ROWS = []
for _selected in (False, True):
    _mark = "selected" if _selected else "nothing selected"
    SHORTCUT_ROWS += [
        (f"Ctrl+A, {_mark}", "ctrl+a", _selected, None, opened_window("Add New Entry")),
        (f"Ctrl+E, {_mark}", "ctrl+e", _selected, None, opened_window("Edit Entry") if _selected else nothing),
        (f"Del, {_mark}", "Delete", _selected, None, opened_window("Confirmation") if _selected else nothing),
        (f"Enter, {_mark}", "Return", _selected, None, runs("ALPHA.EXE") if _selected else nothing),
        (f"F9, {_mark}", "F9", _selected, "3", ini_after_exit("IconsView", "0")),
        (f"F10, {_mark}", "F10", _selected, None, ini_after_exit("IconsView", "1")),
        (f"F11, {_mark}", "F11", _selected, None, ini_after_exit("IconsView", "2")),
        (f"F12, {_mark}", "F12", _selected, None, ini_after_exit("IconsView", "3")),
        (f"F1, {_mark}", "F1", _selected, None, opens(r"readme\.txt")),
        (f"Alt+X, {_mark}", "alt+x", _selected, None, program_ended),
        (f"Ctrl+F, {_mark}", "ctrl+f", _selected, None, filter_then_run),
        (f"Ctrl+I, {_mark}", "ctrl+i", _selected, None, opened_window(IMPORT_TITLE)),
    ]


@table("shortcuts", "shortcut", SHORTCUT_ROWS)
def shortcut(kit, key, select, view, verify):
    kit.start(prefs={"IconsView": view} if view else None)
    if select:
        select_entry(kit, "Alpha", view)
    kit.display.key(key)
    verify(kit)


# ---- Tab order ------------------------------------------------------------------------------------

@table("taborder", "main window Tab order", [
    # label, keys from start-up, program that Home, Space (select the first item), Enter then runs
    ("Tab reaches the list", ["Tab"], "ALPHA.EXE"),
    ("Tab, Tab back to the tabs", ["Tab", "Tab", "Right", "Tab"], "GAMMA.EXE"),
    ("Tab three times is the list again", ["Tab", "Tab", "Tab"], "ALPHA.EXE"),
    ("Shift+Tab reaches the list", ["shift+Tab"], "ALPHA.EXE"),
])
def main_tab_order(kit, keys, exe):
    kit.start()
    kit.display.key(*keys)
    kit.display.key("Home", "space", "Return")
    expect_run(kit, exe)


@scenario("taborder", "entry dialog Tab order")
def entry_dialog_tab_order(kit):
    prog = kit.start()
    kit.display.key("alt+e", "a")
    prog.activate(prog.wait_window("Add New Entry"))
    new_exe = prog.path("NEW.EXE")
    # Name, Group, Path, [...], Parameters, Icon, [...], Manual, [...], Description.
    fields = [("Newcomer", 1), ("Extra", 1), (new_exe, 2), ("-p", 1), ("noicon.ico", 2), ("guide.txt", 2),
              ("Typed last", 0)]
    for text, tabs in fields:
        kit.display.type(text)
        for _ in range(tabs):
            kit.display.key("Tab")
    # After the description: OK, then Cancel; Shift+Tab back to OK and press it.
    kit.display.key("Tab", "Tab", "shift+Tab", "space")
    prog.wait_catalog("the new entry", lambda groups, entries: any(e[0] == "Newcomer" for e in entries))
    groups, entries = prog.catalog()
    record = next(e for e in entries if e[0] == "Newcomer")
    expected = ("Newcomer", new_exe, "-p", "noicon.ico", "guide.txt", "Typed last")
    check(record[:6] == expected, f"the fields took {record[:6]}, expected {expected}")
    check(groups[record[6]] == "Extra", f"the group field took {groups[record[6]]!r}")


@scenario("taborder", "entry dialog Tab reaches Cancel after OK")
def entry_dialog_cancel(kit):
    prog = kit.start()
    before = prog.snapshot_catalog()
    kit.display.key("alt+e", "a")
    prog.activate(prog.wait_window("Add New Entry"))
    kit.display.type("Dropped")
    kit.display.key("Tab")
    kit.display.type("Games")
    kit.display.key("Tab")
    kit.display.type(prog.path("NEW.EXE"))
    # Path, [...], Parameters, Icon, [...], Manual, [...], Description, OK, Cancel.
    kit.display.key(*["Tab"] * 9, "space")
    prog.wait_window_gone("Add New Entry")
    prog.expect_nothing("Cancel reached by Tab", catalog_before=before)


@scenario("taborder", "Settings dialog Tab order")
def settings_tab_order(kit):
    prog = kit.start()
    kit.display.key("alt+e", "s")
    prog.activate(prog.wait_window("Settings"))
    # Folder, Browse, drive letter, full screen, aspect, hide console, auto close, OK.
    kit.display.key("Tab", "Tab")
    kit.display.type("D")
    kit.display.key("Tab", "space", "Tab", "Tab", "space", "Tab", "space", "Tab", "space")
    prog.wait_window_gone("Settings")
    ini = exit_and_read_ini(kit)
    expected = {"DriveLetter": "D", "FullScreen": "1", "KeepFullscreenAspect": "1", "HideConsole": "1",
                "AutoClose": "0"}
    got = {k: ini.get(k) for k in expected}
    check(got == expected, f"Settings saved {got}, expected {expected}")


@scenario("taborder", "About box: OK is the only stop")
def about_tab_order(kit):
    prog = kit.start()
    kit.display.key("alt+h", "a")
    prog.activate(prog.wait_window("About Quorvane"))
    kit.display.key("Tab", "Tab", "Tab", "space")
    prog.wait_window_gone("About Quorvane")
    kit.display.key("alt+h", "a")
    prog.activate(prog.wait_window("About Quorvane"))
    kit.display.key("Escape")
    prog.wait_window_gone("About Quorvane")
    prog.expect_nothing("the About box closed")


@table("taborder", "group-name prompt Tab order", [
    # label, keys after typing the new name, group names expected afterwards
    ("Enter confirms", ["Return"], ["Renamed", "Tools"]),
    ("Tab to OK", ["Tab", "space"], ["Renamed", "Tools"]),
    ("Tab, Tab to Cancel", ["Tab", "Tab", "space"], ["Games", "Tools"]),
    ("Esc cancels", ["Escape"], ["Games", "Tools"]),
])
def group_prompt(kit, keys, expected):
    prog = kit.start()
    before = prog.snapshot_catalog()
    kit.display.key("alt+e", "g")
    prog.activate(prog.wait_window("Edit Group Name"))
    kit.display.type("Renamed")  # the old name is wholly selected: typing replaces it
    kit.display.key(*keys)
    prog.wait_window_gone("Edit Group Name")
    if expected == GROUPS:
        prog.expect_nothing("a cancelled rename", catalog_before=before)
    else:
        prog.wait_catalog(f"the groups {expected}", lambda groups, entries: groups == expected)


# ---- Enter, Esc and Del in the list -------------------------------------------------------------------

@table("list", "keys in the list", [
    # label, keys after selecting Alpha, what follows
    ("Enter runs the selected entry", ["Return"], "run"),
    ("Esc does nothing", ["Escape"], "nothing"),
    ("Del, Yes deletes the entry", ["Delete", "WAIT:Confirmation", "Return"], "deleted"),
    ("Del, No keeps it", ["Delete", "WAIT:Confirmation", "Escape"], "kept"),
])
def list_keys(kit, keys, outcome):
    prog = kit.start()
    before = prog.snapshot_catalog()
    select_entry(kit, "Alpha")
    for k in keys:
        if k.startswith("WAIT:"):
            prog.activate(prog.wait_window(k[5:]))
        else:
            kit.display.key(k)
    if outcome == "run":
        expect_run(kit, "ALPHA.EXE")
    elif outcome == "nothing":
        prog.expect_nothing("Esc in the list", catalog_before=before)
    elif outcome == "deleted":
        prog.wait_catalog("Alpha deleted", lambda groups, entries: [e[0] for e in entries] == ["Beta", "Gamma"])
    else:
        prog.wait_window_gone("Confirmation")
        prog.expect_nothing("No to the deletion", catalog_before=before)


@scenario("list", "Details chosen after start-up: a click on its Parameters header sorts by it")
def details_header_after_start(kit):
    # The window starts in Large Icons, the details view (and its header) hidden until chosen.
    kit.start()
    kit.display.key("alt+v", "d")
    settle()
    kit.display.click(*place_of(kit, "Parameters"))
    settle()
    # By parameters Beta ("") comes before Alpha ("-a"): the first row runs Beta.
    kit.display.key("Home", "space", "Return")
    expect_run(kit, "BETA.EXE")


# ---- the filter -----------------------------------------------------------------------------------

def field_empty_keys_do_nothing(kit):
    prog = kit.program
    kit.display.key("ctrl+f", "Down", "Return", "Escape")
    prog.expect_nothing("Down, Enter and Esc in the empty field")
    # The field kept the focus: what is typed now filters, and Enter runs the first match.
    kit.display.type("gam")
    kit.display.key("Return")
    expect_run(kit, "GAMMA.EXE")


def enter_runs_first_match(kit):
    kit.display.key("ctrl+f")
    kit.display.type("a")  # Alpha, Beta, Gamma all match; the list is sorted by name
    kit.display.key("Return")
    expect_run(kit, "ALPHA.EXE")


def down_then_enter_runs_selected(kit):
    kit.display.key("ctrl+f")
    kit.display.type("a")
    kit.display.key("Down", "Down", "Return")  # into the list on the first match, then the next one
    expect_run(kit, "BETA.EXE")


def filter_then_escape(kit):
    """Ctrl+F, a text that filters, then Esc, which must end the filter."""
    kit.display.key("ctrl+f")
    kit.display.type("gam")
    shown, text = filter_count_shown(kit)
    check(shown, f"typing in the field shows no 'of N entries' count: {text[:300]}")
    kit.display.key("Escape")
    shown, text = filter_count_shown(kit)
    check(not shown, f"Esc left the filter on: {text[:300]}")


def esc_clears_and_focuses_list(kit):
    filter_then_escape(kit)
    kit.display.key("Home", "space", "Return")  # the list of the current tab has the focus: select its first item
    expect_run(kit, "ALPHA.EXE")


def ctrl_a_selects_field_text(kit):
    kit.display.key("ctrl+f")
    kit.display.type("zzz")
    kit.display.key("ctrl+a")
    kit.display.type("gam")
    kit.display.key("Return")
    expect_run(kit, "GAMMA.EXE")
    check(kit.program.titles() == [MAIN_TITLE], f"Ctrl+A in the field opened {kit.program.titles()}")


def del_deletes_in_field(kit):
    select_entry(kit, "Alpha")
    before = kit.program.snapshot_catalog()
    # With an item selected, Del in the (empty) field is the field's key, not Delete Entry.
    kit.display.key("ctrl+f", "Delete")
    time.sleep(0.6)
    check(kit.program.titles() == [MAIN_TITLE], f"Del in the field opened {kit.program.titles()}")
    kit.display.type("xgam")
    kit.display.key("Home", "Delete", "Return")
    expect_run(kit, "GAMMA.EXE")
    check(kit.program.titles() == [MAIN_TITLE], f"Del in the field opened {kit.program.titles()}")
    check(kit.program.snapshot_catalog() == before, "Del in the field changed the catalog")


def ctrl_e_reaches_window(kit):
    select_entry(kit, "Alpha")
    kit.display.key("ctrl+f", "ctrl+e")
    kit.program.wait_window("Edit Entry")


def f12_reaches_window(kit):
    kit.display.key("ctrl+f", "F12")
    settle()
    ini = exit_and_read_ini(kit)
    check(ini.get("IconsView") == "3", f"F12 in the field: IconsView={ini.get('IconsView')}")


def ctrl_i_reaches_window(kit):
    kit.display.key("ctrl+f")
    kit.display.type("gam")
    kit.display.key("ctrl+i")
    kit.program.wait_window(IMPORT_TITLE)


def ctrl_f_with_hidden_toolbar(kit):
    kit.display.key("ctrl+f")
    kit.display.type("gam")
    kit.display.key("Return")
    expect_run(kit, "GAMMA.EXE")
    ini = exit_and_read_ini(kit)
    check(ini.get("ShowToolbar") == "0", f"Ctrl+F changed ShowToolbar to {ini.get('ShowToolbar')}")


def ctrl_f_keeps_toolbar_tick(kit):
    kit.display.key("ctrl+f")
    kit.display.type("gam")
    kit.display.key("Escape")
    # View > Toolbar was unticked; one click ticks it, unless Ctrl+F ticked it already.
    kit.display.key("alt+v", "t")
    settle()
    ini = exit_and_read_ini(kit)
    check(ini.get("ShowToolbar") == "1", f"after Ctrl+F and one View > Toolbar: ShowToolbar={ini.get('ShowToolbar')}")


def enter_in_empty_field_runs_selection(kit):
    # With nothing typed, Enter is not the field's: it is Run Application, for the selected entry.
    select_entry(kit, "Beta")
    kit.display.key("ctrl+f", "Return")
    expect_run(kit, "BETA.EXE")


def find_bar_closes_with_esc(kit):
    filter_then_escape(kit)  # Esc clears the filter and closes the bar
    # Opened again and closed while empty: the list has the keys, typing filters nothing.
    kit.display.key("ctrl+f", "Escape")
    kit.display.type("gam")
    shown, text = filter_count_shown(kit)
    check(not shown, f"typing after the find bar closed filtered: {text[:300]}")
    kit.display.key("Home", "space", "Return")
    expect_run(kit, "ALPHA.EXE")
    ini = exit_and_read_ini(kit)
    check(ini.get("ShowToolbar") == "0", f"the find bar changed ShowToolbar to {ini.get('ShowToolbar')}")


@table("filter", "filter keys", [
    ("empty field: Down, Enter, Esc do nothing", None, field_empty_keys_do_nothing),
    ("Enter runs the first match", None, enter_runs_first_match),
    ("Down then Enter runs the selected match", {"IconsView": "3"}, down_then_enter_runs_selected),
    ("Esc clears and gives the list the focus", None, esc_clears_and_focuses_list),
    ("Ctrl+A selects the field's text", None, ctrl_a_selects_field_text),
    ("Del deletes in the field", None, del_deletes_in_field),
    ("Ctrl+E reaches the window", None, ctrl_e_reaches_window),
    ("F12 reaches the window", None, f12_reaches_window),
    ("Ctrl+I reaches the window", None, ctrl_i_reaches_window),
    ("Ctrl+F with the tool bar hidden", {"ShowToolbar": "0"}, ctrl_f_with_hidden_toolbar),
    ("Ctrl+F keeps View > Toolbar", {"ShowToolbar": "0"}, ctrl_f_keeps_toolbar_tick),
    ("Enter in the empty field runs the selected entry", None, enter_in_empty_field_runs_selection),
    ("the find bar closes with Esc", {"ShowToolbar": "0"}, find_bar_closes_with_esc),
])
def filter_keys(kit, prefs, body):
    kit.start(prefs=prefs)
    body(kit)


# ---- Import Folder and drops ----------------------------------------------------------------------

@scenario("drop", "Ctrl+I opens the folder chooser, Esc closes it")
def import_chooser(kit):
    prog = kit.start()
    kit.display.key("ctrl+i")
    prog.activate(prog.wait_window(IMPORT_TITLE))
    kit.display.key("Escape")
    prog.wait_window_gone(IMPORT_TITLE)
    prog.expect_nothing("a cancelled import", catalog_before=prog.snapshot_catalog())


def start_drag_source(kit, files):
    source = subprocess.Popen([kit.drag_source, *files], env=kit.display.env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True)
    kit.helpers.append(source)
    window = wait_for("the drag source window",
                      lambda: (kit.display.windows(pid=source.pid, name="^Drag source$") or [None])[0], 15)
    kit.display.xdotool("windowmove", "--sync", window, 20, 20)
    time.sleep(0.3)
    x, y, w, h = kit.display.geometry(window)
    return source, (x + w // 2, y + h // 2)


def drag_outcome(source):
    line = source.stdout.readline().strip()
    return line


@table("drop", "drop of one program file", [
    # label, where: "list" or "tabs", expected outcome of the drag
    ("on the entry list", "list", "accepted"),
    ("on the tab strip", "tabs", "refused"),
])
def drop_file(kit, where, expected):
    prog = kit.start()
    before = prog.snapshot_catalog()
    source, start = start_drag_source(kit, [prog.path("NEW.EXE")])
    x, y, w, h = prog.main_geometry()
    if where == "list":
        target = (x + w // 2, y + h * 2 // 3)
    else:
        target = place_of(kit, "Tools", key=("tab",))
    kit.display.drag(start, target, steps=16)
    outcome = wait_for("the drag to end", lambda: drag_outcome(source), 10)
    check(outcome == expected, f"the drop on the {where} was {outcome}, expected {expected}")
    if expected == "accepted":
        dialog = prog.wait_window("Add New Entry")
        prog.activate(dialog)
        kit.display.key("Return")  # the dialog came filled in: OK at once adds the program
        prog.wait_catalog("the dropped program", lambda groups, entries: any(e[1] == prog.path("NEW.EXE") for e in entries))
    else:
        prog.activate(prog.window)  # the keys of the check go to the program, not to the drag source
        prog.expect_nothing("a refused drop", catalog_before=before)


# ---- a tab dragged onto another ---------------------------------------------------------------------

TAB_GROUPS = ["Apple", "Banana", "Cherry", "Damson"]


@table("tabs", "tab dragged onto another tab", [
    # label, dragged tab, dropped on, group order after, GroupIndex of the entries of the old groups 0..3
    ("first onto third", "Apple", "Cherry", ["Banana", "Cherry", "Apple", "Damson"], [2, 0, 1, 3]),
    ("last onto second", "Damson", "Banana", ["Apple", "Damson", "Banana", "Cherry"], [0, 2, 3, 1]),
    ("second onto third", "Banana", "Cherry", ["Apple", "Cherry", "Banana", "Damson"], [0, 2, 1, 3]),
    ("onto itself", "Banana", "Banana", TAB_GROUPS, [0, 1, 2, 3]),
])
def tab_drag(kit, dragged, target, order, indexes):
    prog = kit.start(groups=TAB_GROUPS, entries=[(f"Item{g}", "@ALPHA.EXE", "", "", "", "", g) for g in range(4)])
    start = place_of(kit, dragged, key=("tab",))
    end = place_of(kit, target, key=("tab",))
    before = prog.snapshot_catalog()
    # Over itself the drag goes down into the list and comes back, well past the drag distance.
    kit.display.drag(start, end, via=(start[0], start[1] + 40) if dragged == target else None)
    if order == TAB_GROUPS:
        prog.expect_nothing("a tab dropped on itself", catalog_before=before)
        return
    prog.wait_catalog(f"the groups {order}", lambda groups, e: groups == order)
    groups, got = prog.catalog()
    got_indexes = [next(e[6] for e in got if e[0] == f"Item{g}") for g in range(4)]
    check(got_indexes == indexes, f"entries' groups became {got_indexes}, expected {indexes}")



# ---- many groups: the tab strip scrolls -------------------------------------------------------------

MANY_GROUPS = [f"Group{g:02d}" for g in range(1, 41)]  # far more than the default window shows


def strip_and_list(kit):
    """The words of the tab strip and of the list, read at once: (strip words, list words)."""
    x, y, w, h = main_region(kit)
    words = screen_words(kit)
    first = find_word(words, "Group01") or find_word(words, "Group02")
    top = first[1] if first else y + 40
    strip = [word for word in words if abs(word[2] + word[4] / 2 - top) < 12]
    below = [word for word in words if word[2] > top + 20]
    return strip, below


def wait_strip(kit, what, predicate, timeout=20):
    seen = {}

    def probe():
        strip, below = strip_and_list(kit)
        seen["strip"], seen["list"] = screen_text(strip), screen_text(below)
        return predicate(strip, below)
    try:
        wait_for(what, probe, timeout, interval=0.3)
    except Failure:
        raise Failure(f"{what}: the strip reads '{seen.get('strip')}', the list '{seen.get('list', '')[:200]}'")


def reads(words, text):
    return find_word(words, text) is not None


@scenario("tabs", "many groups: the arrows and Right scroll the strip")
def many_groups_scroll(kit):
    kit.start(groups=MANY_GROUPS, entries=[(f"Item{g + 1:02d}", "@ALPHA.EXE", "", "", "", "", g) for g in range(40)])
    wait_strip(kit, "the first tabs shown, later ones not",
               lambda strip, below: reads(strip, "Group01") and not reads(strip, "Group10") and reads(below, "Item01"))
    # The right scroll arrow, at the right end of the strip: three clicks scroll three tabs.
    x, y, w, h = main_region(kit)
    strip, _ = strip_and_list(kit)
    tab_y = next(word[2] + word[4] / 2 for word in strip if word[0].startswith("Group0"))
    for _ in range(3):
        kit.display.click(x + w - 12, tab_y)
    wait_strip(kit, "the strip scrolled by the arrow",
               lambda strip, below: not reads(strip, "Group01") and reads(strip, "Group10") and reads(below, "Item01"))
    # The strip reached with the keyboard from the list, then Right until a hidden group is current.
    kit.display.key("Tab", "Tab")
    check(not reads(strip_and_list(kit)[0], "Group20"), "Group20 is on screen before it is chosen")
    kit.display.key(*["Right"] * 19)
    wait_strip(kit, "Group20 current and in view",
               lambda strip, below: reads(strip, "Group20") and reads(below, "Item20") and not reads(below, "Item01"))

# ---- Run with the stand-in DOSBox ---------------------------------------------------------------------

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


# ---- Wayland: a window that cannot learn its place keeps the stored one -------------------------------------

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


class Skip(Exception):
    pass


# ---- 8-bit texts: catalogs and folder names that are not UTF-8 ------------------------------------------
# Catalog texts here are Latin-1 strings: one character a byte, so "\xe9" is the byte E9 (é in
# Windows-1252) and "\xc3\x9c" the UTF-8 bytes of Ü.

EIGHT_BIT_GROUPS = ["Caf\xe9s", "\xc3\x9cbersicht"]
EIGHT_BIT_ENTRIES = [
    ("Cafe Racer", "@RACER.EXE", "", "", "", "plain e", 0),
    ("Caf\xe9 Quest", "@Caf\xe9/GAME.EXE", "/d\xe9mo", "", "", "D\xe9j\xe0 vu", 0),
    ("\xc3\x9cber Quest", "@\xc3\x9cber/UBER.EXE", "", "", "", "", 1),
]
EIGHT_BIT_FILES = [b"RACER.EXE", b"Caf\xe9/GAME.EXE", b"\xc3\x9cber/UBER.EXE", b"D\xe9mo/DEMO.EXE"]


def start_eight_bit(kit):
    prog = kit.start(groups=EIGHT_BIT_GROUPS, entries=EIGHT_BIT_ENTRIES, files=EIGHT_BIT_FILES)
    with open(prog.file("apps.txt"), "rb") as f:
        return prog, f.read()


def latin1_path(prog, name):
    """A path below the programs folder as the catalog and the run configuration hold it, read as Latin-1."""
    return prog.programs_folder + "/" + name


@scenario("bytes", "Windows-1252 texts show as letters and Edit Entry OK keeps every byte")
def eight_bit_edit(kit):
    prog, before = start_eight_bit(kit)
    text = screen_text(screen_words(kit))
    # The first tab and the list show é as a letter; a replacement character reads as something else.
    check(re.search(r"Caf[eé]s\b", text) and re.search(r"Caf[eé] Quest", text),
          f"the Windows-1252 texts do not show as letters: {text[:400]}")
    select_entry(kit, "Quest")
    kit.display.key("ctrl+e")
    dialog = prog.wait_window("Edit Entry")
    prog.activate(dialog)
    kit.display.key("Return")  # OK with nothing changed
    prog.wait_window_gone("Edit Entry")
    prog.activate(prog.window)
    kit.display.key("alt+x")
    prog.process.wait(20)
    with open(prog.file("apps.txt"), "rb") as f:
        after = f.read()
    check(after == before, f"the catalog changed: {before!r} became {after!r}")


@scenario("bytes", "a changed name stays Windows-1252 and the run mounts the folder's bytes")
def eight_bit_change_and_run(kit):
    prog, before = start_eight_bit(kit)
    select_entry(kit, "Quest")
    kit.display.key("ctrl+e")
    dialog = prog.wait_window("Edit Entry")
    prog.activate(dialog)
    kit.display.key("End")  # the name field has the focus
    kit.display.type(" 2")
    kit.display.key("Return")
    prog.wait_window_gone("Edit Entry")
    expected = before.replace(b"Caf\xe9 Quest\r\n", b"Caf\xe9 Quest 2\r\n")
    prog.wait_catalog("the new name", lambda groups, entries: any(e[0] == "Caf\xe9 Quest 2" for e in entries))
    with open(prog.file("apps.txt"), "rb") as f:
        after = f.read()
    check(after == expected, f"the catalog after the change is {after!r}, expected {expected!r}")
    prog.activate(prog.window)
    kit.display.key("Return")  # runs the selected entry
    runs = prog.wait_run()
    conf = runs[0].get("conf", "")
    folder = latin1_path(prog, "Caf\xe9")
    check(folder in conf and "GAME.EXE" in conf, f"the run configuration does not name {folder!r}: {conf!r}")


@table("bytes", "the filter finds letters as shown", [
    # label, typed in the filter (xdotool types the letters), program Enter then runs
    ("é in lower case", "caf\u00e9", "GAME.EXE"),
    ("É finds é", "CAF\u00c9", "GAME.EXE"),
    ("ü finds UTF-8 Ü", "\u00fcber", "UBER.EXE"),
])
def eight_bit_filter(kit, typed, exe):
    start_eight_bit(kit)
    kit.display.key("ctrl+f")
    kit.display.type(typed)
    time.sleep(0.3)
    kit.display.key("Return")
    expect_run(kit, exe)


@scenario("bytes", "a dropped folder whose name is not UTF-8 is imported with its bytes")
def eight_bit_drop(kit):
    prog, _ = start_eight_bit(kit)
    source, start = start_drag_source(kit, [os.fsencode(prog.programs_folder) + b"/D\xe9mo"])
    x, y, w, h = prog.main_geometry()
    kit.display.drag(start, (x + w // 2, y + h * 2 // 3), steps=16)
    outcome = wait_for("the drag to end", lambda: drag_outcome(source), 10)
    check(outcome == "accepted", f"the drop was {outcome}")
    dialog = prog.wait_window("Import Programs")
    prog.activate(dialog)
    kit.display.key("Return")
    path = latin1_path(prog, "D\xe9mo/DEMO.EXE")
    prog.wait_catalog("the imported folder", lambda groups, entries: any(e[:2] == ("D\xe9mo", path) for e in entries))


# ---- an entry's own DOSBox options -----------------------------------------------------------------------

OPTIONS_TITLE = "DOSBox Options - Beta"


def options_file(prog, name, program):
    """apps.d/<key>/dosbox.conf beside the catalog: the key is the first 16 hexadecimal digits of
    SHA-256 over the name's bytes, one LF and the program's bytes (apps.txt is written as Latin-1)."""
    key = hashlib.sha256(name.encode("latin-1") + b"\n" + program.encode("latin-1")).hexdigest()[:16]
    return os.path.join(prog.folder, "apps.d", key, "dosbox.conf")


def read_bytes(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def expect_line_in_run(kit, line, exe):
    """One DOSBox start whose run configuration holds `line` in its [autoexec] before the program."""
    started = kit.program.wait_run()
    check(len(started) == 1, f"one DOSBox start expected, got {started}")
    text = started[0].get("conf", "")
    check(line in text and exe in text and text.index(line) < text.rindex(exe),
          f"the run configuration does not run {line!r} before {exe}: {text!r}")


@table("options", "the dialog from the keyboard writes the options and the run uses them", [
    # label, keys that open the dialog for the selected entry
    ("Ctrl+D", ["ctrl+d"]),
    ("Edit menu, O", ["alt+e", "o"]),
])
def options_dialog_writes_and_run_uses(kit, keys):
    prog = kit.start()
    select_entry(kit, "Beta")
    kit.display.key(*keys)
    prog.activate(prog.wait_window(OPTIONS_TITLE))
    # Alt+T reaches the start lines; Tab goes on to OK.
    kit.display.key("alt+t")
    kit.display.type("SET QVTEST=1")
    kit.display.key("Tab", "Return")
    prog.wait_window_gone(OPTIONS_TITLE)
    path = options_file(prog, "Beta", prog.path("BETA.EXE"))
    written = wait_for("the options file", lambda: read_bytes(path), 10)
    check(b"[autoexec]\r\nSET QVTEST=1\r\n" in written, f"{path} holds {written!r}")
    check(b"name=Beta\r\n" in written, f"{path} does not name its entry: {written!r}")
    prog.activate(prog.window)
    kit.display.key("Return")
    expect_line_in_run(kit, "SET QVTEST=1", "BETA.EXE")


@scenario("options", "Esc closes the dialog and writes nothing")
def options_dialog_escape(kit):
    prog = kit.start()
    select_entry(kit, "Beta")
    kit.display.key("ctrl+d")
    prog.activate(prog.wait_window(OPTIONS_TITLE))
    kit.display.key("alt+t")
    kit.display.type("SET QVTEST=1")
    kit.display.key("Escape")
    prog.wait_window_gone(OPTIONS_TITLE)
    check(not os.path.exists(os.path.join(prog.folder, "apps.d")), "Esc wrote options")


@scenario("options", "a fragment written by hand is honoured")
def options_written_by_hand(kit):
    prog = kit.start()
    path = options_file(prog, "Beta", prog.path("BETA.EXE"))
    os.makedirs(os.path.dirname(path))
    with open(path, "wb") as f:
        f.write(b"[dosbox]\nmemsize=8\n[autoexec]\nSET BYHAND=1\n")
    select_entry(kit, "Beta")
    kit.display.key("Return")
    expect_line_in_run(kit, "SET BYHAND=1", "BETA.EXE")
    text = prog.runs()[0]["conf"]
    check("memsize=8" in text, f"memsize=8 did not reach the run configuration: {text!r}")


@scenario("options", "Add New Entry: DOSBox Options after Cancel in the Tab order, written at OK")
def options_from_add_new_entry(kit):
    prog = kit.start()
    kit.display.key("alt+e", "a")
    dialog = prog.wait_window("Add New Entry")
    prog.activate(dialog)
    new_exe = prog.path("NEW.EXE")
    kit.display.type("Delta")
    kit.display.key("Tab")
    kit.display.type("Tools")
    kit.display.key("Tab")
    kit.display.type(new_exe)
    # Path, [...], Parameters, Icon, [...], Manual, [...], Description, OK, Cancel, DOSBox Options.
    kit.display.key(*["Tab"] * 10, "space")
    prog.activate(prog.wait_window("DOSBox Options - Delta"))
    kit.display.key("alt+t")
    kit.display.type("SET QVNEW=1")
    kit.display.key("Tab", "Return")
    prog.wait_window_gone("DOSBox Options - Delta")
    path = options_file(prog, "Delta", new_exe)
    check(read_bytes(path) is None, "the options were written before the entry was added")
    prog.activate(dialog)
    # Back on DOSBox Options: Shift+Tab twice is OK.
    kit.display.key("shift+Tab", "shift+Tab", "space")
    prog.wait_catalog("the new entry", lambda groups, entries: any(e[0] == "Delta" for e in entries))
    written = wait_for("the options file", lambda: read_bytes(path), 10)
    check(b"[autoexec]\r\nSET QVNEW=1\r\n" in written, f"{path} holds {written!r}")


@scenario("options", "Edit Entry: DOSBox Options write at once, and follow a new name")
def options_from_edit_entry(kit):
    prog = kit.start()
    select_entry(kit, "Beta")
    kit.display.key("ctrl+e")
    dialog = prog.wait_window("Edit Entry")
    prog.activate(dialog)
    kit.display.key("ctrl+a")
    kit.display.type("Bravo")
    # Name, Group, Path, [...], Parameters, Icon, [...], Manual, [...], Description, OK, Cancel, DOSBox Options.
    kit.display.key(*["Tab"] * 12, "space")
    prog.activate(prog.wait_window(OPTIONS_TITLE))  # the entry as stored: still Beta
    kit.display.key("alt+t")
    kit.display.type("SET QVEDIT=1")
    kit.display.key("Tab", "Return")
    prog.wait_window_gone(OPTIONS_TITLE)
    before = options_file(prog, "Beta", prog.path("BETA.EXE"))
    check(read_bytes(before) is not None, "OK in the options of an entry in the catalog wrote nothing")
    prog.activate(dialog)
    kit.display.key("shift+Tab", "shift+Tab", "space")
    prog.wait_catalog("the renamed entry", lambda groups, entries: any(e[0] == "Bravo" for e in entries))
    after = wait_for("the moved options", lambda: read_bytes(options_file(prog, "Bravo", prog.path("BETA.EXE"))), 10)
    check(b"SET QVEDIT=1" in after, f"the moved options hold {after!r}")


# ---- the Pictures pane ----------------------------------------------------------------------------------

def entry_folder(prog, name, program):
    return os.path.dirname(options_file(prog, name, program))


def make_picture(path, word):
    """A 640 by 400 PNG, as DOSBox saves a screen, with one big word across it."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["convert", "-size", "640x400", "xc:white", "-fill", "black", "-pointsize", "150", "-gravity",
                    "center", "-annotate", "+0+0", word, path + ".tmp.png"], check=True, timeout=60)
    os.replace(path + ".tmp.png", path)  # the pane sees the whole file or none


def show_pictures(kit):
    """View > Pictures from the keyboard."""
    kit.display.key("alt+v")
    time.sleep(0.15)
    kit.display.key("p")
    time.sleep(0.3)


def pane_region(kit):
    """The right-hand part of the main window, where the pane stands."""
    x, y, w, h = main_region(kit)
    return (x + w // 2, y, w - w // 2, h)


def wait_for_word(kit, word, region, timeout=20):
    def seen():
        words = kit.display.read_screen(region=region)
        return find_word(words, word) is not None or None
    try:
        wait_for(f"'{word}' on screen", seen, timeout, interval=0.5)
    except Failure:
        raise Failure(f"'{word}' never showed; the pane reads: {screen_text(kit.display.read_screen(region=region))[:300]}")


@scenario("pictures", "a screenshot put in the captures folder shows in the pane and Enter opens it")
def pictures_capture_shows(kit):
    prog = kit.start()
    select_entry(kit, "Beta")
    show_pictures(kit)
    text = screen_text(kit.display.read_screen(region=pane_region(kit)))
    check("no pictures" in text.lower(), f"the pane does not say that Beta has no pictures: {text[:300]}")
    # DOSBox writes its screenshots there while the entry is selected.
    make_picture(os.path.join(entry_folder(prog, "Beta", prog.path("BETA.EXE")), "captures", "beta_000.png"),
                 "ZEBRA")
    wait_for_word(kit, "ZEBRA", pane_region(kit))
    # The list, then the thumbnail: Enter opens it full size and runs nothing.
    kit.display.key("Tab", "Return")
    viewer = prog.wait_window("Beta - beta_000.png")
    prog.activate(viewer)
    x, y, w, h = kit.display.geometry(viewer)
    check(w >= 640 and h >= 400, f"the picture's window is {w} by {h}, smaller than the picture")
    kit.display.key("Escape")
    prog.wait_window_gone("Beta - beta_000.png")
    check(prog.runs() == [], f"Enter on the thumbnail ran DOSBox: {prog.runs()}")
    ini = exit_and_read_ini(kit)
    check(ini.get("PicturesPane") == "1" and int(ini.get("PicturesWidth", "0")) > 0,
          f"the pane's state was not kept: PicturesPane={ini.get('PicturesPane')} PicturesWidth={ini.get('PicturesWidth')}")


@scenario("pictures", "Set Cover... from the keyboard puts the cover in the entry's folder")
def pictures_set_cover(kit):
    prog = kit.start()
    picked = os.path.join(prog.folder, "front.png")
    make_picture(picked, "TIGER")
    select_entry(kit, "Beta")
    show_pictures(kit)
    # Beta has no pictures: from the list, Tab reaches Set Cover... at once.
    kit.display.key("Tab", "space")
    prog.activate(prog.wait_window("Open"))
    kit.display.type(picked)
    kit.display.key("Return")
    prog.wait_window_gone("Open")
    cover = os.path.join(entry_folder(prog, "Beta", prog.path("BETA.EXE")), "cover.png")
    wait_for("the cover file", lambda: os.path.exists(cover), 10)
    check(read_bytes(cover) == read_bytes(picked), "the cover is not a copy of the chosen file")
    wait_for_word(kit, "TIGER", pane_region(kit))


@scenario("pictures", "a picture dropped on the pane becomes the cover")
def pictures_drop_cover(kit):
    prog = kit.start()
    picked = os.path.join(prog.folder, "front.png")
    make_picture(picked, "LION")
    select_entry(kit, "Beta")
    show_pictures(kit)
    source, start = start_drag_source(kit, [os.fsencode(picked)])
    x, y, w, h = pane_region(kit)
    kit.display.drag(start, (x + w * 3 // 4, y + h // 2), steps=16)
    outcome = wait_for("the drag to end", lambda: drag_outcome(source), 10)
    check(outcome == "accepted", f"the drop on the pane was {outcome}")
    cover = os.path.join(entry_folder(prog, "Beta", prog.path("BETA.EXE")), "cover.png")
    wait_for("the cover file", lambda: os.path.exists(cover) and read_bytes(cover) == read_bytes(picked), 10)
    wait_for_word(kit, "LION", pane_region(kit))


@scenario("pictures", "off by default: a run without the pane leaves its keys out")
def pictures_off_by_default(kit):
    kit.start()
    select_entry(kit, "Beta")
    ini = exit_and_read_ini(kit)
    check("PicturesPane" not in ini and "PicturesWidth" not in ini, f"the settings file has the pane's keys: {ini}")


# ---- GOG games ----------------------------------------------------------------------------------------

GOG_INFO = r"""{
  "gameId": "1207658924",
  "name": "Gog Quest",
  "playTasks": [
    {"arguments": "-conf \"..\\dosbox_quest.conf\" -conf \"..\\dosbox_quest_single.conf\" -noconsole -c \"exit\"",
     "category": "game", "isPrimary": true, "name": "Gog Quest", "path": "DOSBOX\\dosbox.exe",
     "type": "FileTask", "workingDir": "DOSBOX"},
    {"arguments": "-conf \"..\\dosbox_quest.conf\" -conf \"..\\dosbox_quest_setup.conf\" -noconsole -c \"exit\"",
     "category": "tool", "name": "Setup", "path": "DOSBOX\\dosbox.exe", "type": "FileTask", "workingDir": "DOSBOX"}
  ]
}
"""


def make_gog_game(folder):
    """A game folder as GOG's installer leaves it; the names on the disk in another case than its
    texts write them."""
    files = {
        "goggame-1207658924.info": GOG_INFO,
        "DOSBOX_QUEST.CONF": "[sdl]\r\nfullscreen=true\r\n[dosbox]\r\nmemsize=8\r\n[autoexec]\r\n",
        "dosbox_quest_single.conf": "[autoexec]\r\nmount C \"..\"\r\nimgmount d \"..\\game.ins\" -t iso -fs iso\r\n"
                                    "c:\r\ncd QUEST\r\ngame.bat\r\nexit\r\n",
        "dosbox_quest_setup.conf": "[autoexec]\r\nmount C \"..\"\r\nc:\r\ncd QUEST\r\nsetup.exe\r\nexit\r\n",
        "GAME.INS": "FILE \"GAME.GOG\" BINARY\r\n  TRACK 01 MODE1/2048\r\n    INDEX 01 00:00:00\r\n",
        "GAME.GOG": "iso",
        "DOSBOX/DOSBox.exe": "MZ",
        "Quest/GAME.BAT": "@echo off\r\n",
        "Quest/SETUP.EXE": "MZ",
    }
    for name, text in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", newline="") as f:
            f.write(text)


@scenario("gog", "a GOG game folder imported with Ctrl+I runs with the user's DOSBox")
def gog_import_and_run(kit):
    prog = kit.start()
    game = os.path.join(prog.programs_folder, "Gog Quest")
    make_gog_game(game)
    kit.display.key("ctrl+i")
    chooser = prog.wait_window(IMPORT_TITLE)
    prog.activate(chooser)
    kit.display.type(game)
    time.sleep(0.5)
    kit.display.key("Return")
    # A completion list open under the field takes the first Enter.
    if prog.display.windows(pid=prog.process.pid, name="^" + re.escape(IMPORT_TITLE) + "$"):
        time.sleep(0.5)
        if prog.display.windows(pid=prog.process.pid, name="^" + re.escape(IMPORT_TITLE) + "$"):
            kit.display.key("Return")
    dialog = prog.wait_window("Import Programs")
    prog.activate(dialog)
    words = kit.display.read_screen(region=kit.display.geometry(dialog))
    # The Kind column: "GOG game" and "GOG tool" (no other text of the dialog holds those words).
    check(find_word(words, "game") is not None and find_word(words, "tool") is not None,
          f"the dialog does not mark the GOG game and its tool: {screen_text(words)[:400]}")
    kit.display.key("Return")  # OK: the ticked game only; its set-up tool comes unticked
    try:
        prog.wait_window_gone("Import Programs", timeout=5)
    except Exception:
        # On a busy machine the key can come before the dialog has the focus inside the program.
        prog.activate(dialog)
        kit.display.key("Return")
        prog.wait_window_gone("Import Programs")
    program = os.path.join(game, "Quest", "GAME.BAT")
    prog.wait_catalog("the GOG game", lambda groups, entries: [e[:2] for e in entries[3:]] == [("Gog Quest", program)])
    options = wait_for("its options file", lambda: read_bytes(options_file(prog, "Gog Quest", program)), 10)
    check(b"startlines=replace\r\n" in options and b"memsize=8\r\n" in options and b"fullscreen" not in options,
          f"the options file holds {options!r}")

    select_entry(kit, "Gog")
    kit.display.key("Return")
    started = prog.wait_run()
    check(len(started) == 1, f"one DOSBox start expected, got {started}")
    args = started[0]["args"]
    check(args[-2:] == ["-conf", prog.file("dosbox.conf")], f"DOSBox was started with {args}")
    conf = started[0].get("conf", "")
    block = (f'# Begin Quorvane code\nmount C "{game}"\nimgmount D "{game}/GAME.INS" -t iso -fs iso\nc:\n'
             f'cd QUEST\nCALL game.bat\nexit\n# End Quorvane code\n')
    check(block in conf, f"the run configuration does not mount the game and its CD: {conf!r}")
    check("memsize=8" in conf and "DOSBox.exe" not in conf, f"the run configuration: {conf!r}")


# ---- the catalog changed by another program ------------------------------------------------------------

def write_by_rename(path, text):
    """What a file sync tool does: a new file beside the catalog, renamed over it."""
    with open(path + ".sync-tmp", "w", newline="", encoding="latin-1") as f:
        f.write(text)
    os.rename(path + ".sync-tmp", path)


def write_in_place(path, text):
    """What an editor that saves in place does: the same file truncated and written."""
    with open(path, "r+", newline="", encoding="latin-1") as f:
        f.seek(0)
        f.truncate()
        f.write(text)


def with_entry(prog, entry):
    """The catalog file as it is now with one more entry at its end."""
    groups, entries = prog.catalog()
    return catalog_text(groups, entries + [entry])


def names_on_disk(prog):
    return sorted(e[0] for e in prog.catalog()[1])


@scenario("watch", "changes by rename and in place are kept while entries are added, edited and deleted")
def watch_both_sides_kept(kit):
    prog = kit.start()
    path = prog.file("apps.txt")
    # A sync tool puts a catalog with one more entry in place; the window shows it.
    write_by_rename(path, with_entry(prog, ("Synced", prog.path("NEW.EXE"), "", "", "", "", 0)))
    words = wait_for("the list to show the synced entry",
                     lambda: find_word(screen_words(kit), "Synced"), timeout=20, interval=0.5)
    check(words, "the synced entry is not listed")
    # Add from the keyboard: both entries are in the file.
    prog.activate(prog.window)
    press(kit, ["ctrl+a", "WAIT:Add New Entry", "TYPE:Delta", "Tab", "TYPE:Tools", "Tab",
                "TYPE:" + prog.path("NEW.EXE"), "Return", "GONE:Add New Entry"])
    prog.wait_catalog("Delta beside Synced", lambda groups, entries: {"Delta", "Synced"} <= {e[0] for e in entries})

    # An editor rewrites the file in place while Edit Entry is open: the edit applies to it.
    select_entry(kit, "Beta")
    kit.display.key("ctrl+e")
    prog.activate(prog.wait_window("Edit Entry"))
    write_in_place(path, with_entry(prog, ("Edited", prog.path("NEW.EXE"), "", "", "", "", 1)))
    time.sleep(3)  # past the watcher's poll: the open dialog holds the change back
    kit.display.key("End")
    kit.display.type(" 2")
    kit.display.key("Return")
    prog.wait_window_gone("Edit Entry")
    prog.wait_catalog("Beta 2 beside Edited",
                      lambda groups, entries: {"Beta 2", "Edited", "Delta", "Synced"} <= {e[0] for e in entries})

    # Once more by rename, then Delete from the keyboard.
    write_by_rename(path, with_entry(prog, ("Third", prog.path("NEW.EXE"), "", "", "", "", 0)))
    time.sleep(1)
    prog.activate(prog.window)
    select_entry(kit, "Alpha")
    press(kit, ["Delete", "WAIT:Confirmation", "Return", "GONE:Confirmation"])
    prog.wait_catalog("Alpha gone, Third kept", lambda groups, entries: "Alpha" not in {e[0] for e in entries})
    expected = ["Beta 2", "Delta", "Edited", "Gamma", "Synced", "Third"]
    check(names_on_disk(prog) == expected, f"the catalog holds {names_on_disk(prog)}, expected {expected}")
    prog.exit_with_alt_x()
    check(names_on_disk(prog) == expected, f"after exit the catalog holds {names_on_disk(prog)}")


@scenario("watch", "a cut-short catalog file is never written over")
def watch_cut_short(kit):
    prog = kit.start()
    path = prog.file("apps.txt")
    whole = with_entry(prog, ("Synced", prog.path("NEW.EXE"), "", "", "", "", 0))
    cut = whole[:-3] + "x\r\n"  # the last group index is not a number
    write_in_place(path, cut)
    time.sleep(3)
    prog.activate(prog.window)
    press(kit, ["ctrl+a", "WAIT:Add New Entry", "TYPE:Delta", "Tab", "TYPE:Tools", "Tab",
                "TYPE:" + prog.path("NEW.EXE"), "Return", "GONE:Add New Entry"])
    time.sleep(3)
    check(prog.read("apps.txt") == cut, f"the cut-short file was written over: {prog.read('apps.txt')!r}")
    # Closing asks what to do with the change the file does not hold; Discard closes.
    prog.activate(prog.window)
    kit.display.key("alt+x")
    box = prog.wait_window("Warning")
    prog.activate(box)
    time.sleep(0.5)
    x, y, w, h = kit.display.geometry(box)
    # The button, below the text that names it too.
    buttons = [(bx + bw / 2, by + bh / 2) for word, bx, by, bw, bh in kit.display.read_screen(region=(x, y - 40, w, h + 40))
               if "discard" in word.lower()]
    check(buttons, "the question on closing offers no Discard")
    kit.display.click(*max(buttons, key=lambda spot: spot[1]))
    try:
        prog.process.wait(20)
    except subprocess.TimeoutExpired:
        raise Failure(f"Discard did not end the program; windows: {prog.titles()}")
    check(prog.read("apps.txt") == cut, f"the cut-short file was written over at exit: {prog.read('apps.txt')!r}")


def mount_small_tmpfs(kit, prog):
    """The per-user folder of the catalog becomes a small tmpfs holding the catalog."""
    folder = os.path.join(prog.home, ".config", "Velmora", "Quorvane")
    os.makedirs(folder)
    result = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k,mode=0755", "tmpfs", folder],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        raise Skip(f"a tmpfs cannot be mounted here: {result.stderr.strip()}")
    kit.cleanups.append(lambda: subprocess.run(["umount", "-l", folder], stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
    rows = [tuple(prog.path(v[1:]) if isinstance(v, str) and v.startswith("@") else v for v in e) for e in ENTRIES]
    with open(os.path.join(folder, "apps.txt"), "w", newline="", encoding="latin-1") as f:
        f.write(catalog_text(GROUPS, rows))
    return folder


def fill_up(folder):
    """A file that takes every byte left on the file system; returns its path."""
    filler = os.path.join(folder, "filler")
    with open(filler, "wb", buffering=0) as f:
        try:
            while True:
                f.write(b"\0" * 1024)
        except OSError:
            pass
    return filler


@scenario("watch", "a save on a full file system says so, keeps the file and saves once there is space")
def watch_full_file_system(kit):
    if os.geteuid() != 0:
        raise Skip("mounting a small tmpfs needs root")
    places = {}

    def before_start(prog):
        places["folder"] = mount_small_tmpfs(kit, prog)

    # No apps.txt in the working folder: the catalog is the one in the per-user folder. It fills
    # up once the program runs (its lock file is there too).
    prog = kit.start(groups=None, before_start=before_start)
    catalog = os.path.join(places["folder"], "apps.txt")
    filler = fill_up(places["folder"])
    with open(catalog, "rb") as f:
        before = f.read()
    press(kit, ["ctrl+a", "WAIT:Add New Entry", "TYPE:Delta", "Tab", "TYPE:Tools", "Tab",
                "TYPE:" + prog.path("NEW.EXE"), "Return", "GONE:Add New Entry"])
    box = prog.wait_window("Error")
    time.sleep(0.5)  # painted whole
    x, y, w, h = kit.display.geometry(box)
    # The text beside the icon (the icon throws the reading of the line next to it off); the place
    # the window manager reports may lie below the top of the box's client area.
    text = screen_text(kit.display.read_screen(region=(x + 56, y - 40, w - 56, h + 40)))
    check(re.search(r"could not be saved", text) and re.search(r"No space left on device", text),
          f"the message does not say why: {text[:300]} (box at {x}, {y}, {w}x{h})")
    prog.activate(box)
    kit.display.key("Return")
    prog.wait_window_gone("Error")
    with open(catalog, "rb") as f:
        check(f.read() == before, "the catalog file changed although the save failed")
    os.remove(filler)
    def saved():
        with open(catalog, "rb") as f:
            return b"Delta\r\n" in f.read()
    wait_for("the retry to save the catalog", saved, timeout=20, interval=0.5)
    check(prog.titles() == [MAIN_TITLE], f"a window opened: {prog.titles()}")
    prog.exit_with_alt_x()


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
