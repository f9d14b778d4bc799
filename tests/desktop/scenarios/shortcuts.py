"""Shortcuts of the main window, with and without a selected entry."""

from kit import (IMPORT_TITLE, filter_then_run, ini_after_exit, nothing, opened_window, opens, program_ended,
                 runs, select_entry, table)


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
        (f"Ctrl+G, {_mark}", "ctrl+g", _selected, None, opened_window("Game Info - Alpha") if _selected else nothing),
    ]


@table("shortcuts", "shortcut", SHORTCUT_ROWS)
def shortcut(kit, key, select, view, verify):
    kit.start(prefs={"IconsView": view} if view else None)
    if select:
        select_entry(kit, "Alpha", view)
    kit.display.key(key)
    verify(kit)
