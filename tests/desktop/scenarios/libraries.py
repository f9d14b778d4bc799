"""Import Library by keys: each kind's page (an eXoDOS collection with its LaunchBox platform file,
a D-Fend Reloaded profile folder, both made here as the kinds lay their files out), the folder
typed, Read, one game unticked, Import; the catalog, one entry's options and its game.ini."""

import os
import time

from desktop import check, wait_for
from kit import entry_folder, read_bytes, table

TITLE = "Import Library"
GAMES = [("Alpha Quest", "alpha", "Adventure"), ("Beta Race", "beta", "Racing")]


def put(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="") as f:
        f.write(text)


def make_exodos(root):
    games = ""
    for name, short, genre in GAMES:
        dos = os.path.join(root, "eXo", "eXoDOS", "!dos", short)
        put(os.path.join(dos, f"{name} (1992).bat"), "@echo off\r\ncd ..\r\ncall launch.bat\r\n")
        put(os.path.join(dos, "dosbox.conf"),
            f"[dosbox]\r\nmemsize=8\r\n[autoexec]\r\n@mount c .\\eXoDOS\\{short.upper()}\\\r\nc:\r\n@call run\r\n")
        put(os.path.join(root, "eXo", "eXoDOS", short, "RUN.BAT"), "echo hi\r\n")
        games += (f"  <Game>\r\n    <ApplicationPath>eXo\\eXoDOS\\!dos\\{short}\\{name} (1992).bat</ApplicationPath>\r\n"
                  f"    <Title>{name}</Title>\r\n    <Genre>{genre}</Genre>\r\n    <Developer>Maker {short}</Developer>\r\n"
                  f"    <RootFolder>eXo\\eXoDOS\\!dos\\{short}</RootFolder>\r\n  </Game>\r\n")
    put(os.path.join(root, "Data", "Platforms", "MS-DOS.xml"),
        '<?xml version="1.0" standalone="yes"?>\r\n<LaunchBox>\r\n' + games + "</LaunchBox>\r\n")
    return [os.path.join(root, "eXo", "eXoDOS", short, "RUN.BAT") for _, short, _ in GAMES]


def make_dfend(root):
    for name, short, genre in GAMES:
        put(os.path.join(root, "VirtualHD", short.upper(), "RUN.BAT"), "echo hi\r\n")
        put(os.path.join(root, "Confs", f"{name}.prof"),
            f"[Extra]\r\nNrOfMounts=1\r\n0=.\\VirtualHD\\;Drive;C;false\r\nExe=.\\VirtualHD\\{short.upper()}\\RUN.BAT\r\n"
            f"[ExtraInfo]\r\nName={name}\r\nGenre={genre}\r\nDeveloper=Maker {short}\r\nYear=1992\r\n"
            "[dosbox]\r\nmemsize=8\r\n")
    return [os.path.join(root, "VirtualHD", short.upper(), "RUN.BAT") for _, short, _ in GAMES]


@table("libraries", "a library of each kind imported by keys", [
    # label, the page's place in the list, the maker of its library, the folder's name
    ("LaunchBox / eXoDOS", 0, make_exodos, "collection"),
    ("D-Fend Reloaded", 1, make_dfend, "D-Fend Reloaded"),
])
def import_library(kit, downs, make, folder_name):
    prog = kit.start(groups=["Games"], entries=[])
    root = os.path.join(prog.folder, "libraries", folder_name)  # nowhere the page looks by itself
    programs = make(root)
    kit.display.key("alt+f")
    time.sleep(0.3)
    kit.display.key("l")
    dialog = prog.wait_window(TITLE)
    prog.activate(dialog)
    for _ in range(downs):
        kit.display.key("Down")  # the list of kinds has the focus
    kit.display.key("alt+f")
    kit.display.key("ctrl+a")
    kit.display.type(root)
    kit.display.key("alt+r")
    time.sleep(2)  # the games list takes the focus, its first game current
    kit.display.key("Down", "space")  # Beta Race unticked
    time.sleep(0.3)
    kit.display.key("alt+i")
    prog.wait_window_gone(TITLE)
    prog.wait_catalog("Alpha Quest in its group",
                      lambda groups, entries: any(e[0] == "Alpha Quest" for e in entries))
    groups, entries = prog.catalog()
    names = [e[0] for e in entries]
    check(names == ["Alpha Quest"], f"the catalog holds {names}")
    check(groups[entries[0][6]] == "Adventure", f"Alpha Quest is in {groups[entries[0][6]]!r}")
    check(entries[0][1] == programs[0], f"Alpha Quest's program is {entries[0][1]!r}")
    folder = entry_folder(prog, "Alpha Quest", programs[0])
    conf = (read_bytes(os.path.join(folder, "dosbox.conf")) or b"").decode("latin-1")
    check("memsize=8" in conf and "name=Alpha Quest" in conf, f"the options file reads {conf!r}")
    ini = (read_bytes(os.path.join(folder, "game.ini")) or b"").decode("latin-1")
    check("genre=Adventure" in ini and "developer=Maker alpha" in ini, f"game.ini reads {ini!r}")
