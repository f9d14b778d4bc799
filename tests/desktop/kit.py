"""What the groups of scenarios share: the registry of scenarios, the usual catalog, the Kit a
scenario works with, and the helpers that more than one group uses."""

import hashlib
import os
import re
import shutil
import subprocess
import time

from desktop import Failure, Program, check, find_word, run, screen_text, wait_for

# ---- the registry: each module of scenarios/ adds its group's scenarios in the order they run ----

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

IMPORT_TITLE = "Choose the folder to import DOS programs from:"  # Import Folder's chooser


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

    def start(self, groups=GROUPS, entries=None, prefs=None, files=(), before_start=None, env=None, wait=True):
        """Starts the program with the catalog given (None: no apps.txt at all). Texts of the catalog are
        written as Latin-1, one byte a character; `files` are made below the programs folder by their bytes.
        `env` changes the program's environment (None values take a variable away); without `wait` the
        main window is not awaited (a message before it)."""
        if entries is None and groups is not None:
            entries = [e for e in ENTRIES if e[6] < len(groups)]
        self.program = Program(self.display, self.binary, self.name, groups=groups, entries=entries, prefs=prefs,
                               programs=PROGRAMS, files=files, before_start=before_start, extra_env=env)
        if wait:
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


class Skip(Exception):
    """Raised by a scenario that cannot run here (a tool or a right it needs is missing)."""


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


# ---- what follows a command: the checks of the menus and shortcuts tables ---------------------------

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


def opens(pattern):
    def verify(kit):
        asked = kit.program.wait_opened()
        check(any(re.search(pattern, " ".join(a)) for a in asked), f"opened {asked}, expected something like {pattern}")
    return verify


# ---- drags from the drag source -------------------------------------------------------------------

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


# ---- an entry's own folder beside the catalog ------------------------------------------------------

def entry_folder(prog, name, program):
    """apps.d/<key> beside the catalog: the key is the first 16 hexadecimal digits of SHA-256 over
    the name's bytes, one LF and the program's bytes (apps.txt is written as Latin-1)."""
    key = hashlib.sha256(name.encode("latin-1") + b"\n" + program.encode("latin-1")).hexdigest()[:16]
    return os.path.join(prog.folder, "apps.d", key)


def options_file(prog, name, program):
    return os.path.join(entry_folder(prog, name, program), "dosbox.conf")


def read_bytes(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None
