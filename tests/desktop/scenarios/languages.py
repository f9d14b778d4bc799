"""Languages: the window follows the system's language as the environment gives it (LANGUAGE,
LC_ALL, LC_MESSAGES, LANG): the menu bar and the first start's message read in that language, as
the committed translations (translations/*.ts) have them, and each menu, Settings and the About
box open by the language's accelerators; under C and an English locale the English texts as
ever."""

import difflib
import os
import re
import time
import xml.etree.ElementTree as ElementTree

from desktop import MAIN_TITLE, Failure, check, key_name, screen_text, wait_for
from kit import settle, table

TRANSLATIONS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                             "translations"))
LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")

# The menu bar's titles, each with its first item, as the program writes them in English.
MENUS = [("&File", "&Import Folder..."), ("&Edit", "&Add New Entry..."), ("&View", "&Toolbar"),
         ("&Run", "&Run Application"), ("&Help", "&Contents")]
DOSBOX_FOLDER_MISSING = ("The DOSBox folder has not been specified or doesn't exist. Please set it on the panel "
                         "accessible through the toolbar menu \"Edit\" -- \"Settings\".")


# ---- the committed translations ------------------------------------------------------------------

def _text(element):
    """An element's text as lupdate writes it (control characters as <byte value="xd"/>)."""
    if element is None:
        return ""
    text = element.text or ""
    for byte in element.findall("byte"):
        value = byte.get("value", "")
        text += chr(int(value[1:], 16) if value.startswith("x") else int(value)) + (byte.tail or "")
    return text


_FILES = {}


def translated(code, source, context):
    """`source` in the language `code` as translations/quorvane_<code>.ts has it (context first,
    else any); English (code None): the source. A text not translated yet fails the scenario."""
    if code is None:
        return source
    if code not in _FILES:
        _FILES[code] = ElementTree.parse(os.path.join(TRANSLATIONS, f"quorvane_{code}.ts")).getroot()
    found = {}
    for ctx in _FILES[code].iter("context"):
        for message in ctx.iter("message"):
            if _text(message.find("source")) == source:
                found.setdefault(ctx.findtext("name"), message)
    check(found, f"quorvane_{code}.ts holds no {source!r}")
    message = found.get(context, next(iter(found.values())))
    translation = message.find("translation")
    forms = translation.findall("numerusform") if translation is not None else []
    text = _text(forms[0] if forms else translation)
    if translation is None or translation.get("type") == "unfinished" or not text.strip():
        raise Failure(f"quorvane_{code}.ts has no finished translation of {source!r} yet")
    return text


def accelerator(text):
    found = re.search(r"&([^&\s])", text.replace("&&", ""))
    check(found, f"{text!r} has no accelerator")
    return found.group(1).lower()


def bare(text):
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


# ---- reading the screen ----------------------------------------------------------------------------

def words_of(text):
    return [w.lower() for w in re.findall(r"[^\W\d_]{3,}", bare(text))]


def similar(a, b):
    return difflib.SequenceMatcher(None, a, b).ratio() >= 0.75


def read(kit, region, language):
    words = kit.display.read_screen(region=region, language=language)
    return words, [w for word in words for w in words_of(word[0])]


def missing_words(expected, seen):
    """The words of `expected` that OCR did not read (a letter or two misread still counts)."""
    return [w for w in words_of(expected) if not any(similar(w, s) for s in seen)]


def read_until(kit, region, language, enough, tries=4):
    """Reads the region until enough(seen) holds (a window just shown may not be painted whole
    yet); gives the last reading."""
    for attempt in range(tries):
        time.sleep(0.3 + 0.4 * attempt)
        words, seen = read(kit, region, language)
        if enough(seen):
            break
    return words, seen


def frame(kit, window):
    """The window with its title bar: the geometry xdotool gives starts below the first line of a
    small window."""
    x, y, w, h = kit.display.geometry(window)
    return x, max(0, y - 40), w, h + 40


def locale(variables):
    """The program's environment: the four locale variables unset but those given."""
    env = {name: None for name in LOCALE_VARIABLES}
    env.update(variables)
    return env


def until_main_window(kit, grace=3.0):
    """After the first start's message: the main window, and the offer of the DOSBox programs
    found (Set Up DOSBox, in the language) that may follow it over the window, closed with Escape
    when it comes within `grace` seconds."""
    prog = kit.program
    prog.window = prog.wait_window(MAIN_TITLE, timeout=30)
    deadline = time.monotonic() + grace
    while time.monotonic() < deadline:
        others = [w for w in kit.display.windows(pid=prog.process.pid) if kit.display.window_name(w) != MAIN_TITLE]
        if others:
            prog.activate(others[0])
            kit.display.key("Escape")
            wait_for("the offer to close", lambda: others[0] not in kit.display.windows(pid=prog.process.pid), 10)
            break
        time.sleep(0.2)
    prog.activate(prog.window)


# ---- the scenarios -----------------------------------------------------------------------------------

LANGUAGE_ROWS = [
    # label, locale variables, translation (None: English), tesseract's language
    ("German: LANG=de_DE.UTF-8", {"LANG": "de_DE.UTF-8"}, "de", "deu"),
    ("French: LANG=fr_FR.UTF-8", {"LANG": "fr_FR.UTF-8"}, "fr", "fra"),
    ("LANGUAGE=fr over LANG=de_DE.UTF-8", {"LANG": "de_DE.UTF-8", "LANGUAGE": "fr"}, "fr", "fra"),
    ("LC_MESSAGES=de_DE.UTF-8 over LANG=fr_FR.UTF-8", {"LANG": "fr_FR.UTF-8", "LC_MESSAGES": "de_DE.UTF-8"}, "de",
     "deu"),
    ("English: LANG=C", {"LANG": "C"}, None, "eng"),
    ("English: LANG=en_US.UTF-8", {"LANG": "en_US.UTF-8"}, None, "eng"),
    ("English: LC_ALL=C over LANGUAGE=de", {"LANG": "de_DE.UTF-8", "LANGUAGE": "de", "LC_ALL": "C"}, None, "eng"),
]


@table("languages", "the first start's message and the menu bar", LANGUAGE_ROWS)
def message_and_menu_bar(kit, variables, code, ocr):
    expected_message = translated(code, DOSBOX_FOLDER_MISSING, "Texts")
    titles = [translated(code, title, "MainActions") for title, _ in MENUS]
    # No DOSBox folder in the settings: the start tells so before the window shows.
    prog = kit.start(prefs={"DOSBoxFolder": None}, env=locale(variables), wait=False)
    box = prog.wait_window(translated(code, "Information", "Texts"))
    prog.activate(box)
    allowed = len(words_of(expected_message)) // 4
    words, seen = read_until(kit, frame(kit, box), ocr,
                             lambda seen: len(missing_words(expected_message, seen)) <= allowed)
    lost = missing_words(expected_message, seen)
    check(len(lost) <= allowed,
          f"the message does not read {expected_message!r}: {lost} not found in {screen_text(words)[:400]}")
    kit.display.key("Return")
    until_main_window(kit)
    x, y, w, _ = frame(kit, prog.window)
    words, seen = read_until(kit, (x, y, w, 80), ocr,
                             lambda seen: not any(missing_words(title, seen) for title in titles))
    for title in titles:
        check(not missing_words(title, seen), f"the menu bar does not show {bare(title)!r}: it reads {screen_text(words)}")


# Every language, by its accelerators: each menu of the menu bar opens (the popup appears right of
# the one before), and Settings and the About box open with their titles in the language.
ACCELERATOR_ROWS = [(code, {"LANG": f"{code}.UTF-8"}, code.split("_")[0])
                    for code in ("cs_CZ", "de_DE", "es_ES", "fr_FR", "it_IT", "pl_PL", "pt_BR", "ru_RU")]
ACCELERATOR_ROWS[6] = ("pt_BR", {"LANG": "pt_BR.UTF-8"}, "pt_BR")
OCR_LANGUAGES = {"de": "deu", "fr": "fra"}


def popup_of(kit, before, what):
    prog = kit.program
    return wait_for(f"{what} to open a menu", lambda: next(
        (w for w in kit.display.windows(pid=prog.process.pid) if w not in before), None), 5)


@table("languages", "menus, Settings and About by the language's accelerators", ACCELERATOR_ROWS)
def accelerators(kit, variables, code):
    titles = [translated(code, title, "MainActions") for title, _ in MENUS]
    items = [translated(code, item, "MainActions") for _, item in MENUS]
    settings_item = translated(code, "&Settings...", "MainActions")
    about_item = translated(code, "&About Quorvane", "MainActions")
    # Letters the keyboard lacks (ü, é, ф) are bound to spare keys before the program reads the keymap.
    kit.display.bind_letters("".join(accelerator(t) for t in titles + [settings_item, about_item]))
    prog = kit.start(env=locale(variables))
    kit.display.key("Tab", "Home", "space")  # the first entry selected: Run's first item enabled
    before = set(kit.display.windows(pid=prog.process.pid))
    x, y, w, h = prog.main_geometry()
    left = -1
    for title, item in zip(titles, items):
        kit.display.key(f"alt+{key_name(accelerator(title))}")
        popup = popup_of(kit, before, f"Alt+{accelerator(title)} ({bare(title)!r})")
        px, py, pw, ph = kit.display.geometry(popup)
        check(px > left and abs(py - y) < 80, f"Alt+{accelerator(title)} ({bare(title)!r}) opened no menu of its own")
        left = px
        if code in OCR_LANGUAGES:
            words, seen = read_until(kit, frame(kit, popup), OCR_LANGUAGES[code],
                                     lambda seen: len(missing_words(item, seen)) < len(words_of(item)))
            check(len(missing_words(item, seen)) < len(words_of(item)),
                  f"the menu {bare(title)!r} does not show {bare(item)!r}: it reads {screen_text(words)[:300]}")
        kit.display.key("Escape", "Escape")
        wait_for("the menu to close", lambda: popup not in kit.display.windows(pid=prog.process.pid), 5)
    for menu, item, window in ((titles[1], settings_item, translated(code, "Settings", "SettingsDialog")),
                               (titles[4], about_item, translated(code, "About Quorvane", "AboutDialog"))):
        kit.display.key(f"alt+{key_name(accelerator(menu))}")
        time.sleep(0.15)
        kit.display.key(key_name(accelerator(item)))
        prog.activate(prog.wait_window(window))
        kit.display.key("Escape")
        prog.wait_window_gone(window)
        settle()
