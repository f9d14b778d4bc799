"""An entry's own DOSBox options."""

import os

from desktop import check, wait_for
from kit import options_file, read_bytes, scenario, select_entry, table


OPTIONS_TITLE = "DOSBox Options - Beta"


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


@scenario("options", "the engine switched to ScummVM and back by keys, read back from the fragment")
def options_engine_switch(kit):
    prog = kit.start()
    select_entry(kit, "Beta")
    kit.display.key("ctrl+d")
    prog.activate(prog.wait_window(OPTIONS_TITLE))
    # Alt+N is the engine; Down chooses ScummVM, whose fields replace DOSBox's.
    kit.display.key("alt+n", "Down")
    prog.wait_window("ScummVM Options - Beta")
    kit.display.key("alt+g")
    kit.display.type("sky")
    kit.display.key("alt+a")
    kit.display.type("de")
    kit.display.key("alt+u", "Return")
    prog.wait_window_gone("ScummVM Options - Beta")
    path = options_file(prog, "Beta", prog.path("BETA.EXE"))
    written = wait_for("the options file", lambda: read_bytes(path), 10)
    for line in (b"engine=scummvm\r\ngameid=sky\r\n", b"[scummvm]\r\nlanguage=de\r\nsubtitles=true\r\n"):
        check(line in written, f"{path} holds {written!r}, not {line!r}")
    # Opened again it shows ScummVM; Up goes back to DOSBox, the start lines and Tab reach OK.
    prog.activate(prog.window)
    kit.display.key("ctrl+d")
    prog.activate(prog.wait_window("ScummVM Options - Beta"))
    kit.display.key("alt+n", "Up")
    prog.wait_window(OPTIONS_TITLE)
    kit.display.key("alt+t")
    kit.display.type("SET QVBACK=1")
    kit.display.key("Tab", "Return")
    prog.wait_window_gone(OPTIONS_TITLE)

    def rewritten():
        data = read_bytes(path) or b""
        return data if b"QVBACK" in data else None

    written = wait_for("the options rewritten", rewritten, 10)
    check(b"engine=" not in written, f"engine= stayed: {written!r}")
    check(b"gameid=sky\r\n" in written and b"language=de\r\n" in written, f"ScummVM's settings were lost: {written!r}")
    prog.activate(prog.window)
    kit.display.key("Return")
    expect_line_in_run(kit, "SET QVBACK=1", "BETA.EXE")
