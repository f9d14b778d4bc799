"""The filter: the find bar and the keys in the filter field."""

import time

from desktop import MAIN_TITLE, check
from kit import (IMPORT_TITLE, exit_and_read_ini, expect_run, filter_count_shown, place_of, scenario,
                 select_entry, settle, table, window_pixels)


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
