"""The Pictures pane."""

import os
import subprocess
import time

from desktop import Failure, check, find_word, screen_text, wait_for
from kit import (drag_outcome, exit_and_read_ini, main_region, options_file, read_bytes, scenario,
                 select_entry, start_drag_source)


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


@scenario("pictures", "the pane shows the selected entry's details and play history under its pictures, and "
                      "follows an edit in Game Info")
def pictures_library_line(kit):
    def write_details(prog):
        folder = entry_folder(prog, "Beta", prog.path("BETA.EXE"))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "game.ini"), "wb") as f:
            f.write(f"[game]\r\nname=Beta\r\nprogram={prog.path('BETA.EXE')}\r\ngenre=Strategy\r\nyear=1992\r\n"
                    "developer=MicroProse\r\n".encode("latin-1"))
        # Two runs; at noon UTC the last one is on the same day in every time zone.
        with open(os.path.join(folder, "plays-deskpc.txt"), "wb") as f:
            f.write(b"2024-03-01T12:00:00Z 600\n2024-03-05T12:00:00Z 900\n")
    prog = kit.start(before_start=write_details)
    select_entry(kit, "Beta")
    show_pictures(kit)
    for word in ("Strategy", "1992", "MicroProse", "Played", "2024-03-05"):
        wait_for_word(kit, word, pane_region(kit))
    kit.display.key("ctrl+g")
    prog.activate(prog.wait_window("Game Info - Beta"))
    kit.display.key("ctrl+a")
    kit.display.type("Puzzle")
    kit.display.key("Return")
    prog.wait_window_gone("Game Info - Beta")
    wait_for_word(kit, "Puzzle", pane_region(kit))
