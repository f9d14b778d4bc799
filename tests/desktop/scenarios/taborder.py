"""Tab order: the main window and the dialogs."""

from desktop import check
from kit import GROUPS, exit_and_read_ini, expect_run, press, scenario, table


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


@table("taborder", "Settings: the language chosen by keys reaches Quorvane.ini", [
    # label, keys from the folder field to the language list
    ("Alt+L", ["alt+l"]),
    # Browse, drive letter, the four boxes, OK, Cancel, Find, the three limits, the games folder and
    # its Browse, the ScummVM program and its Browse, then the language.
    ("Tab after the ScummVM field", ["Tab"] * 17),
])
def settings_language(kit, keys):
    kit.start()
    press(kit, ["alt+e", "s", "WAIT:Settings", *keys, "TYPE:Deutsch", "Return", "GONE:Settings"])
    ini = exit_and_read_ini(kit)
    check(ini.get("Language") == "de", f"Quorvane.ini holds Language={ini.get('Language')!r}, expected de")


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
