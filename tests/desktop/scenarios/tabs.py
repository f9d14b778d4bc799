"""The group tabs: a tab dragged onto another, and many groups in a strip that scrolls."""

from desktop import Failure, check, find_word, screen_text, wait_for
from kit import main_region, place_of, scenario, screen_words, table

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
