"""The desktop test kit: an X server of its own with a window manager, the program under test in a
fresh folder, real key and mouse events through xdotool, and what a user or another program can
see afterwards (window titles, files, a stand-in DOSBox's log, texts on screen read by OCR)."""

import os
import select
import shlex
import shutil
import signal
import subprocess
import tempfile
import time

MAIN_TITLE = "Quorvane v1.9 by Velmora Software"
SCREEN = (1024, 768)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(args, env=None, timeout=20, check_rc=False):
    result = subprocess.run(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=timeout)
    if check_rc and result.returncode != 0:
        raise Failure(f"{args[0]} failed ({result.returncode}): {result.stderr.strip()}")
    return result


def wait_for(what, probe, timeout=10.0, interval=0.05):
    """Polls probe() until it gives a true value; fails with `what` after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(interval)


# ---- the X server and the window manager ------------------------------------------------------

class Display:
    """Xvfb on a free display number (the server picks it), with openbox managing the windows."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            if not ready:
                self.close()
                raise Failure("Xvfb did not report its display number")
            chunk = os.read(read_end, 64)
            if not chunk:
                self.close()
                raise Failure("Xvfb ended before it reported its display number")
            number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.name)
        for name in ("WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP",
                     "XDG_SESSION_TYPE", "DESKTOP_SESSION", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"):
            self.env.pop(name, None)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        wait_for("openbox to manage the screen",
                 lambda: "window id" in run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env).stdout,
                 timeout=15)
        self.bound = set()
        self._add_letters(self.LETTERS)

    # Letters the tests type that the server's US keymap lacks, as (lower, upper) keysyms. xdotool
    # would bind such a letter to a spare key just for one key press and take it back at once, and
    # a program that reads the new keymap late then sees no letter at all; bound for good, they
    # type like any other key.
    LETTERS = [(0xE9, 0xC9), (0xFC, 0xDC)]  # e-acute, u-diaeresis

    def bind_letters(self, letters):
        """Binds the letters of a text that the keymap lacks to spare keys for good, as LETTERS are:
        a program started afterwards reads them, and key() types them by key_name()."""
        wanted = [(keysym(c), keysym(c.upper())) for c in dict.fromkeys(letters.lower())
                  if not c.isascii() and c not in self.bound]
        if wanted:
            self._add_letters(wanted)

    def _add_letters(self, letters):
        import ctypes
        try:
            x11 = ctypes.CDLL("libX11.so.6")
        except OSError:
            return  # xdotool binds them for each key press, as before
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
        x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                               ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = x11.XOpenDisplay(self.name.encode())
        if not display:
            return
        try:
            low, high = ctypes.c_int(), ctypes.c_int()
            x11.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
            count = high.value - low.value + 1
            per = ctypes.c_int()
            table = x11.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per))
            free = [low.value + k for k in range(count)
                    if all(table[k * per.value + i] == 0 for i in range(per.value))]
            x11.XFree(table)
            for (lower, upper), keycode in zip(letters, reversed(free)):
                syms = (ctypes.c_ulong * 2)(lower, upper)
                x11.XChangeKeyboardMapping(display, keycode, 2, syms, 1)
                self.bound.add(chr(lower if lower <= 0xFF else lower - 0x1000000))
            x11.XSync(display, 0)
        finally:
            x11.XCloseDisplay(display)

    def close(self):
        for process in (getattr(self, "wm", None), self.xvfb):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    # -- input: real X events through the XTEST extension --
    def xdotool(self, *args):
        return run(["xdotool", *[str(a) for a in args]], env=self.env, check_rc=True).stdout

    def key(self, *keys):
        for k in keys:
            self.xdotool("key", "--delay", "40", k)
            time.sleep(0.05)

    def type(self, text):
        # Read from standard input, so that a text starting with "-" is never taken for an option.
        result = subprocess.run(["xdotool", "type", "--delay", "25", "--file", "-"], input=text, env=self.env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=30)
        if result.returncode != 0:
            raise Failure(f"xdotool type failed: {result.stderr.strip()}")
        time.sleep(0.05)

    def click(self, x, y, button=1):
        self.xdotool("mousemove", int(x), int(y))
        time.sleep(0.05)
        self.xdotool("click", button)
        time.sleep(0.1)

    def drag(self, start, end, steps=12, hold=0.15, via=None):
        """Presses the left button at start, moves to end (through via) in small steps, releases
        it there."""
        self.xdotool("mousemove", int(start[0]), int(start[1]))
        time.sleep(0.1)
        self.xdotool("mousedown", 1)
        time.sleep(hold)
        points = [start, via, end] if via is not None else [start, end]
        for a, b in zip(points, points[1:]):
            for i in range(1, steps + 1):
                x = a[0] + (b[0] - a[0]) * i / steps
                y = a[1] + (b[1] - a[1]) * i / steps
                self.xdotool("mousemove", int(x), int(y))
                time.sleep(0.04)
        time.sleep(hold)
        self.xdotool("mousemove", int(end[0]) + 1, int(end[1]))
        time.sleep(hold)
        self.xdotool("mouseup", 1)
        time.sleep(0.2)

    # -- what is seen --
    def windows(self, pid=None, name=None):
        args = ["xdotool", "search", "--all", "--onlyvisible"]
        if pid is not None:
            args += ["--pid", str(pid)]
        args += ["--name", name if name is not None else ""]
        return [w for w in run(args, env=self.env).stdout.split()]

    def window_name(self, window):
        return run(["xdotool", "getwindowname", window], env=self.env).stdout.rstrip("\n")

    def geometry(self, window):
        values = {}
        for line in run(["xdotool", "getwindowgeometry", "--shell", window], env=self.env).stdout.splitlines():
            if "=" in line:
                k, v = line.split("=", 1)
                values[k] = v
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def screenshot(self, path):
        run(["import", "-window", "root", path], env=self.env, check_rc=True, timeout=30)

    def read_screen(self, keep=None, region=None, language=None):
        """The words on screen (or in region x, y, w, h) with their boxes in screen pixels:
        [(text, x, y, w, h)]. `language` is tesseract's name of the language to read ("deu")."""
        folder = tempfile.mkdtemp(prefix="qv-ocr-")
        try:
            shot = os.path.join(folder, "shot.png")
            big = os.path.join(folder, "big.png")
            self.screenshot(shot)
            if keep:
                shutil.copyfile(shot, keep)
            left, top = 0, 0
            crop = []
            if region is not None:
                left, top = max(0, int(region[0])), max(0, int(region[1]))
                crop = ["-crop", f"{int(region[2])}x{int(region[3])}+{left}+{top}", "+repage"]
            # Small interface text reads far better enlarged and in grey.
            run(["convert", shot, *crop, "-colorspace", "Gray", "-resize", "200%", big], check_rc=True, timeout=60)
            tsv = run(["tesseract", big, "-", "--psm", "11", *(["-l", language] if language else []), "tsv"],
                      env=dict(os.environ, OMP_THREAD_LIMIT="1"),
                      timeout=180, check_rc=True).stdout
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        words = []
        for line in tsv.splitlines()[1:]:
            cells = line.split("\t")
            if len(cells) < 12 or not cells[11].strip():
                continue
            x, y, w, h = (int(c) / 2 for c in cells[6:10])
            words.append((cells[11].strip(), x + left, y + top, w, h))
        return words


def keysym(char):
    """The X keysym of a letter: Latin-1's own code, else the Unicode keysym."""
    return ord(char) if ord(char) <= 0xFF else 0x1000000 + ord(char)


def key_name(char):
    """A letter as xdotool's key takes it (one the keymap lacks once bound with bind_letters)."""
    return char if char.isascii() else f"0x{keysym(char):x}"


def screen_text(words):
    return " ".join(w[0] for w in words)


def find_word(words, text, region=None):
    """The centre of the first word that reads `text` (case ignored, stray punctuation dropped)."""
    wanted = text.lower()
    for word, x, y, w, h in words:
        if word.lower().strip(".,:;|'\"()[]") == wanted:
            cx, cy = x + w / 2, y + h / 2
            if region is None or (region[0] <= cx <= region[0] + region[2] and region[1] <= cy <= region[1] + region[3]):
                return cx, cy
    return None


# ---- the program under test ---------------------------------------------------------------------

# Shell scripts start fast even on a busy machine; each start leaves one record file, put in place
# whole (and, for a run, the run configuration as it was at that moment beside it).
STAND_IN_DOSBOX = """#!/bin/sh
# Stands in for DOSBox: answers the version and configuration queries, and logs every other start.
if [ "$1" = "-version" ]; then echo "DOSBox version 0.74-3"; exit 0; fi
conf=
previous=
for argument in "$@"; do
    if [ "$argument" = "-printconf" ]; then echo %(base_conf)s; exit 0; fi
    if [ "$previous" = "-conf" ]; then conf=$argument; fi
    previous=$argument
done
record=%(log)s/run-$$
{ printf 'cwd\\t%%s\\n' "$PWD"; for argument in "$@"; do printf 'arg\\t%%s\\n' "$argument"; done; } > "$record.tmp"
if [ -n "$conf" ]; then cp "$conf" "$record.conf"; fi
mv "$record.tmp" "$record.txt"
"""

STAND_IN_OPENER = """#!/bin/sh
# Stands in for the desktop's opener of documents and addresses: logs what it is asked to open.
record=%(log)s/open-$$
{ for argument in "$@"; do printf 'arg\\t%%s\\n' "$argument"; done; } > "$record.tmp"
mv "$record.tmp" "$record.txt"
"""


def read_records(folder, prefix):
    """The records the stand-ins left, oldest first: {"args": [...], "cwd": ..., "conf": text}."""
    records = []
    if not os.path.isdir(folder):
        return records
    names = [n for n in os.listdir(folder) if n.startswith(prefix) and n.endswith(".txt")]
    names.sort(key=lambda n: os.stat(os.path.join(folder, n)).st_mtime_ns)
    for name in names:
        record = {"args": []}
        with open(os.path.join(folder, name), encoding="latin-1") as f:
            for line in f.read().split("\n"):
                kind, _, value = line.partition("\t")
                if kind == "cwd":
                    record["cwd"] = value
                elif kind == "arg":
                    record["args"].append(value)
        conf = os.path.join(folder, name[:-4] + ".conf")
        if os.path.exists(conf):
            with open(conf, encoding="latin-1") as f:
                record["conf"] = f.read()
        records.append(record)
    return records


BASE_CONF = "[sdl]\r\nfullscreen=false\r\noutput=surface\r\n\r\n[render]\r\naspect=false\r\n\r\n[autoexec]\r\n"


def catalog_text(groups, entries):
    """apps.txt: header, group count, names, then seven lines per entry; CR LF after each line.
    entries: (name, path, parameters, icon, manual, description, group index)."""
    lines = ["Quorvane-2", str(len(groups)), *groups]
    for entry in entries:
        lines += [*entry[:6], str(entry[6])]
    return "".join(line + "\r\n" for line in lines)


def parse_catalog(text):
    lines = text.replace("\r\n", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    count = int(lines[1])
    groups = lines[2:2 + count]
    rest = lines[2 + count:]
    entries = [tuple(rest[i:i + 6]) + (int(rest[i + 6]),) for i in range(0, len(rest) - 6, 7)]
    return groups, entries


def parse_ini(text):
    values = {}
    for line in text.splitlines():
        if "=" in line and not line.startswith(("[", ";")):
            k, v = line.split("=", 1)
            values[k.strip()] = v.strip()
    return values


class Program:
    """The built program started in a fresh folder that holds its Quorvane.ini and apps.txt."""

    def __init__(self, display, binary, name, groups=None, entries=None, prefs=None, programs=(), extra_env=None,
                 files=(), before_start=None):
        self.display = display
        self.name = name
        self.folder = tempfile.mkdtemp(prefix="qv-desktop-")
        self.dosbox_folder = os.path.join(self.folder, "dosbox")
        self.programs_folder = os.path.join(self.folder, "progs")
        self.dosbox_log = os.path.join(self.folder, "dosbox-runs")
        self.opener_log = os.path.join(self.folder, "opened")
        self.output_log = os.path.join(self.folder, "program-output.txt")
        home = os.path.join(self.folder, "home")
        bin_folder = os.path.join(self.folder, "bin")
        runtime = os.path.join(self.folder, "runtime")
        for folder in (self.dosbox_folder, self.programs_folder, home, bin_folder, runtime):
            os.makedirs(folder)
        os.chmod(runtime, 0o700)
        base_conf = os.path.join(self.folder, "base.conf")
        with open(base_conf, "w", newline="") as f:
            f.write(BASE_CONF)
        os.makedirs(self.dosbox_log)
        os.makedirs(self.opener_log)
        self._script(os.path.join(self.dosbox_folder, "dosbox"),
                     STAND_IN_DOSBOX % {"base_conf": shlex.quote(base_conf), "log": shlex.quote(self.dosbox_log)})
        self._script(os.path.join(bin_folder, "xdg-open"), STAND_IN_OPENER % {"log": shlex.quote(self.opener_log)})
        for program in programs:
            with open(self.path(program), "wb") as f:
                f.write(b"MZ")
        # Files named by their bytes below the programs folder (names that are not UTF-8 too).
        for name in files:
            path = os.path.join(os.fsencode(self.programs_folder), name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(b"MZ")
        # A known window place keeps the pointer work of the tests off the drag source's corner.
        ini = {"Left": "300", "Top": "120", "Width": "640", "Height": "480", "DOSBoxFolder": self.dosbox_folder,
               "FullScreen": "0"}
        ini.update(prefs or {})
        with open(self.file("Quorvane.ini"), "w", newline="") as f:
            f.write("[Preferences]\r\n" + "".join(f"{k}={v}\r\n" for k, v in ini.items() if v is not None))
        if groups is not None:
            # "@NAME" in an entry stands for the file NAME in the folder of made-up programs.
            rows = [tuple(self.path(v[1:]) if isinstance(v, str) and v.startswith("@") else v for v in e)
                    for e in entries or []]
            with open(self.file("apps.txt"), "w", newline="", encoding="latin-1") as f:
                f.write(catalog_text(groups, rows))
        self.env = dict(display.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_RUNTIME_DIR=runtime, PATH=bin_folder + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
                        QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8", BROWSER=os.path.join(bin_folder, "xdg-open"))
        # extra_env's None values take a variable away (the locale's, for the language scenarios).
        self.env.update(extra_env or {})
        for name in [k for k, v in self.env.items() if v is None]:
            del self.env[name]
        self.home = home
        # Set-up that needs the folders but must come before the program starts.
        if before_start is not None:
            before_start(self)
        self.output = open(self.output_log, "w")
        self.process = subprocess.Popen([binary], cwd=self.folder, env=self.env, stdout=self.output,
                                        stderr=subprocess.STDOUT)
        self.window = None

    @staticmethod
    def _script(path, text):
        with open(path, "w") as f:
            f.write(text)
        os.chmod(path, 0o755)

    def file(self, name):
        return os.path.join(self.folder, name)

    def path(self, program):
        return os.path.join(self.programs_folder, program)

    # -- the window --
    def wait_main_window(self, timeout=20):
        def found():
            check(self.process.poll() is None, f"the program ended at start-up (exit code {self.process.returncode})")
            ids = self.display.windows(pid=self.process.pid, name=f"^{MAIN_TITLE}$")
            return ids[0] if ids else None
        self.window = wait_for("the main window", found, timeout)
        self.activate(self.window)
        return self

    def activate(self, window):
        self.display.xdotool("windowactivate", "--sync", window)
        wait_for("the window to take the focus",
                 lambda: run(["xdotool", "getwindowfocus", "-f"], env=self.display.env).stdout.strip() == window
                 or run(["xdotool", "getactivewindow"], env=self.display.env).stdout.strip() == window, 15)
        time.sleep(0.15)

    def titles(self):
        """The titles of this program's visible windows."""
        return sorted(self.display.window_name(w) for w in self.display.windows(pid=self.process.pid))

    def windows_titled(self, title):
        """This program's visible windows with that title. xdotool's search reads a title of
        letters beyond ASCII (a translated one) otherwise than getwindowname: those are compared
        by their names."""
        if title.isascii():
            return self.display.windows(pid=self.process.pid, name="^" + _regex(title) + "$")
        return [w for w in self.display.windows(pid=self.process.pid) if self.display.window_name(w) == title]

    def wait_window(self, title, timeout=20):
        def found():
            check(self.process.poll() is None, f"the program ended while a window '{title}' was awaited")
            ids = self.windows_titled(title)
            return ids[0] if ids else None
        try:
            return wait_for(f"a window titled '{title}'", found, timeout)
        except Failure:
            raise Failure(f"no window titled '{title}' opened; windows: {self.titles()}")

    def wait_window_gone(self, title, timeout=20):
        wait_for(f"the window '{title}' to close", lambda: not self.windows_titled(title), timeout)

    def main_geometry(self):
        return self.display.geometry(self.window)

    # -- files --
    def read(self, name):
        with open(self.file(name), encoding="latin-1", newline="") as f:
            return f.read()

    def catalog(self):
        return parse_catalog(self.read("apps.txt"))

    def wait_catalog(self, what, predicate, timeout=20):
        def probe():
            try:
                return predicate(*self.catalog())
            except (OSError, ValueError, IndexError):
                return False
        try:
            wait_for(what, probe, timeout)
        except Failure:
            raise Failure(f"apps.txt never showed {what}; it holds {self.catalog() if os.path.exists(self.file('apps.txt')) else 'nothing'}")

    def ini(self):
        return parse_ini(self.read("Quorvane.ini"))

    def runs(self):
        return read_records(self.dosbox_log, "run-")

    def opened(self):
        return [r["args"] for r in read_records(self.opener_log, "open-")]

    def wait_run(self, count=1, timeout=20):
        return wait_for(f"{count} DOSBox start(s) in the stand-in's log",
                        lambda: self.runs() if len(self.runs()) >= count else None, timeout)

    def wait_opened(self, timeout=20):
        return wait_for("the opener to be asked", lambda: self.opened(), timeout)

    # -- nothing happened --
    def expect_nothing(self, what, settle=0.6, catalog_before=None, barrier=True):
        """After `what`, nothing opened, ran or changed: no further window, no DOSBox start, no
        document opened, the catalog as it was and the program still running. The barrier makes
        sure the keys before it were handled: Help > About (Alt+H, A), which comes after them,
        opens the About box, which Esc closes again."""
        if barrier:
            check(self.titles() == [MAIN_TITLE], f"{what}: a window opened: {self.titles()}")
            self.display.key("alt+h", "a")
            try:
                box = self.wait_window("About Quorvane", timeout=20)
            except Failure as error:
                raise Failure(f"{what}: then Alt+H, A opened no About box ({error})")
            self.activate(box)
            self.display.key("Escape")
            self.wait_window_gone("About Quorvane")
        time.sleep(settle)
        check(self.process.poll() is None, f"{what}: the program ended")
        check(self.titles() == [MAIN_TITLE], f"{what}: a window opened: {self.titles()}")
        check(self.runs() == [], f"{what}: DOSBox was started: {self.runs()}")
        check(self.opened() == [], f"{what}: a document was opened: {self.opened()}")
        if catalog_before is not None:
            check(self.snapshot_catalog() == catalog_before, f"{what}: the catalog changed: {self.catalog()}")

    def snapshot_catalog(self):
        return self.read("apps.txt") if os.path.exists(self.file("apps.txt")) else None

    # -- the end --
    def exit_with_alt_x(self, timeout=20):
        self.activate(self.window)
        self.display.key("alt+x")
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"Alt+X did not end the program; windows: {self.titles()}")

    def terminate(self, timeout=10):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def close(self, keep=False):
        self.terminate()
        self.output.close()
        if not keep:
            shutil.rmtree(self.folder, ignore_errors=True)


def _regex(text):
    return "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in text)
