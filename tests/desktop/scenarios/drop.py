"""Import Folder and drops."""

from desktop import check, wait_for
from kit import IMPORT_TITLE, drag_outcome, place_of, scenario, start_drag_source, table


@scenario("drop", "Ctrl+I opens the folder chooser, Esc closes it")
def import_chooser(kit):
    prog = kit.start()
    kit.display.key("ctrl+i")
    prog.activate(prog.wait_window(IMPORT_TITLE))
    kit.display.key("Escape")
    prog.wait_window_gone(IMPORT_TITLE)
    prog.expect_nothing("a cancelled import", catalog_before=prog.snapshot_catalog())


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
