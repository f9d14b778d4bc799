"""Enter, Esc and Del in the list; the details view's header."""

from kit import expect_run, place_of, scenario, select_entry, settle, table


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
