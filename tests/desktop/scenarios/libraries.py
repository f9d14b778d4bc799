"""Import Library by keys: each kind's page (an eXoDOS collection with its LaunchBox platform file,
a D-Fend Reloaded profile folder, DBGL's export unpacked, a home folder with Lutris's game files
and database, a folder of Boxer gameboxes, each made here as the kind lays its files out), the
folder typed, Read, one game unticked, Import; the catalog, one entry's options and its game.ini.
A large import stopped by Escape while it writes: only the games it wrote are entries."""

import os
import sqlite3
import time

from desktop import check, wait_for
from kit import entry_folder, read_bytes, scenario, table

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


def make_dbgl(root, games=GAMES):
    profiles = ""
    for number, (name, short, genre) in enumerate(games, 1):
        put(os.path.join(root, "dosroot", short.upper(), "RUN.BAT"), "echo hi\r\n")
        profiles += (f"  <profile>\r\n    <id>{number}</id>\r\n    <title><![CDATA[{name}]]></title>\r\n"
                     f"    <developer><![CDATA[Maker {short}]]></developer>\r\n    <genre>{genre}</genre>\r\n"
                     "    <year>1992</year>\r\n    <full-configuration><![CDATA[[dosbox]\r\nmemsize=8\r\n[autoexec]\r\n"
                     f"mount C \"{short}\"\r\nC:\r\ncd \\\r\nRUN.BAT\r\nexit\r\n]]></full-configuration>\r\n"
                     "  </profile>\r\n")
    put(os.path.join(root, "profiles.xml"),
        '<?xml version="1.0" encoding="UTF-8" standalone="no"?>\r\n<document>\r\n  <export>\r\n'
        "    <format-version>1.0</format-version>\r\n  </export>\r\n" + profiles + "</document>\r\n")
    return [os.path.join(root, "dosroot", short.upper(), "RUN.BAT") for _, short, _ in games]


def make_lutris(root):
    database = os.path.join(root, ".local", "share", "lutris", "pga.db")
    os.makedirs(os.path.dirname(database), exist_ok=True)
    db = sqlite3.connect(database)
    db.executescript("CREATE TABLE games (id INTEGER PRIMARY KEY, name TEXT, slug TEXT, runner TEXT, directory TEXT, "
                     "installed INTEGER, year INTEGER, configpath TEXT, playtime REAL);"
                     "CREATE TABLE categories (id INTEGER PRIMARY KEY, name TEXT UNIQUE);"
                     "CREATE TABLE games_categories (game_id INTEGER, category_id INTEGER);")
    for number, (name, short, genre) in enumerate(GAMES, 1):
        game = os.path.join(root, "Games", short)
        put(os.path.join(game, "RUN.BAT"), "echo hi\r\n")
        put(os.path.join(game, "dosbox.conf"), "[dosbox]\nmemsize=8\n[autoexec]\n")
        put(os.path.join(root, ".config", "lutris", "games", f"{short}-{number}.yml"),
            f"dosbox: {{}}\ngame:\n  config_file: '{game}/dosbox.conf'\n  main_file: '{game}/RUN.BAT'\n"
            f"  working_dir: '{game}'\nsystem: {{}}\n")
        db.execute("INSERT INTO games VALUES (?, ?, ?, 'dosbox', ?, 1, 1992, ?, 0)",
                   (number, name, short, game, f"{short}-{number}"))
        db.execute("INSERT INTO categories VALUES (?, ?)", (number, genre))
        db.execute("INSERT INTO games_categories VALUES (?, ?)", (number, number))
    db.commit()
    db.close()
    return [os.path.join(root, "Games", short, "RUN.BAT") for _, short, _ in GAMES]


def make_boxer(root):
    for name, short, _ in GAMES:
        box = os.path.join(root, f"{name}.boxer")
        put(os.path.join(box, "C.harddisk", short.upper(), "RUN.BAT"), "echo hi\r\n")
        put(os.path.join(box, "Game Info.plist"),
            '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n'
            f"\t<key>BXDefaultProgramPath</key>\n\t<string>C.harddisk/{short.upper()}/RUN.BAT</string>\n"
            "</dict>\n</plist>\n")
        put(os.path.join(box, "DOSBox Preferences.conf"), "[dosbox]\nmemsize=8\n[autoexec]\n")
    return [os.path.join(root, f"{name}.boxer", "C.harddisk", short.upper(), "RUN.BAT") for name, short, _ in GAMES]


@table("libraries", "a library of each kind imported by keys", [
    # label, the page's place in the list, the maker of its library, the folder's name, Alpha
    # Quest's group, what its game.ini holds (nothing: the library keeps no details)
    ("LaunchBox / eXoDOS", 0, make_exodos, "collection", "Adventure", ["genre=Adventure", "developer=Maker alpha"]),
    ("D-Fend Reloaded", 1, make_dfend, "D-Fend Reloaded", "Adventure", ["genre=Adventure", "developer=Maker alpha"]),
    ("DBGL", 2, make_dbgl, "DBGL pack", "Adventure", ["genre=Adventure", "developer=Maker alpha", "year=1992"]),
    ("Lutris", 3, make_lutris, "home", "Adventure", ["year=1992"]),
    ("Boxer", 4, make_boxer, "DOS Games", "Games", []),
])
def import_library(kit, downs, make, folder_name, group, details):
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
    check(groups[entries[0][6]] == group, f"Alpha Quest is in {groups[entries[0][6]]!r}")
    check(entries[0][1] == programs[0], f"Alpha Quest's program is {entries[0][1]!r}")
    folder = entry_folder(prog, "Alpha Quest", programs[0])
    conf = (read_bytes(os.path.join(folder, "dosbox.conf")) or b"").decode("latin-1")
    check("memsize=8" in conf and "name=Alpha Quest" in conf, f"the options file reads {conf!r}")
    ini = (read_bytes(os.path.join(folder, "game.ini")) or b"").decode("latin-1")
    check(all(line in ini for line in details) and (details or not ini), f"game.ini reads {ini!r}")


@scenario("libraries", "a large import stopped by Escape adds only the games it wrote")
def stop_import(kit):
    many = [(f"Game {i}", f"g{i}", "Action") for i in range(4000)]
    prog = kit.start(groups=["Games"], entries=[])
    root = os.path.join(prog.folder, "libraries", "DBGL pack")
    programs = make_dbgl(root, many)
    kit.display.key("alt+f")
    time.sleep(0.3)
    kit.display.key("l")
    dialog = prog.wait_window(TITLE)
    prog.activate(dialog)
    kit.display.key("Down", "Down")  # DBGL
    kit.display.key("alt+f")
    kit.display.key("ctrl+a")
    kit.display.type(root)
    kit.display.key("alt+r")
    time.sleep(3)  # 4,000 profiles read and listed
    kit.display.key("alt+i")
    time.sleep(1.5)  # the progress window shows after half a second; 4,000 games take longer
    kit.display.key("Escape")
    prog.wait_window_gone(TITLE)
    prog.wait_catalog("some games imported", lambda groups, entries: len(entries) > 0)
    _, entries = prog.catalog()
    check(0 < len(entries) < len(many), f"{len(entries)} of {len(many)} games imported")
    for name, program in ((e[0], e[1]) for e in entries):
        check(program in programs, f"{name}'s program is {program!r}")
        conf = read_bytes(os.path.join(entry_folder(prog, name, program), "dosbox.conf")) or b""
        check(b"memsize=8" in conf, f"{name} was imported without its options")
