#!/usr/bin/python3
"""A pseudo-translation of Quorvane's texts, for seeing where a longer language cuts a text.

    scripts/pseudo-translation.py --out /tmp/pseudo translations/quorvane_de.ts [more .ts ...]
    QV_TRANSLATIONS_FOLDER=/tmp/pseudo QT_QPA_PLATFORM=offscreen build/TranslationsTest

Every message of each .ts becomes its source made about 40% longer, its letters accented
("Settings" reads "Séttíñgs ~~~~"; --longer changes how much), with what the program and the checks rely on left as it was:
the "&" accelerator and its letter, placeholders (%1, %L1, %n, %s, %d, %u, %x), line breaks,
a trailing "...", ":" or the like, HTML tags and entities, file names and the other words no
language changes (tests/translations/check_ts.py's). The files are written to the --out
folder under their own names, and each is built into a .qm there with lrelease (found beside Qt's
other tools, or given with --lrelease). Never commit them: the committed .ts are the translators'.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

ACCENTED = dict(zip("aceinouyAEIOUCNY", "áçéíñöüÿÅÉÍÖÜÇÑÝ"))
# What is never changed: tags and entities, the accelerator and its letter ("&&" is a plain "&"),
# placeholders, line breaks and tabs, and what no language changes (as tests/translations/check_ts.py
# has it): file names, command-line options, sections, settings, the filter's words.
KEPT = re.compile(r"[\w%-]+\.(?:txt|conf|ini|exe|com|bat|xml|db|plist|yml|ico|png|jpg)\b"
                  r"|--\w[\w-]*|\[\w+\]|\b\w+=\S*|\b[a-z]+:[a-z]+\b"
                  r"|<[^>]*>|&[A-Za-z]+;|&#\d+;|&&|&.|%L?\d+|%n|%[sdux]|%%|\r\n|[\r\n\t]", re.IGNORECASE)
TAIL = re.compile(r"(\.\.\.|[.:;?!…])?\s*$")


def accent(text):
    return "".join(ACCENTED.get(c, c) for c in text)


LONGER = 40  # percent


def pseudo(source):
    if not source.strip():
        return source
    tail = TAIL.search(source).start()
    body, end = source[:tail], source[tail:]
    parts, at = [], 0
    for kept in KEPT.finditer(body):
        parts.append(accent(body[at:kept.start()]))
        parts.append(kept.group(0))
        at = kept.end()
    parts.append(accent(body[at:]))
    letters = sum(c.isalpha() for c in source)
    padding = " " + "~" * max(2, (letters * LONGER + 99) // 100) if letters else ""
    return "".join(parts) + padding + end


def read_text(element):
    """An element's text as lupdate writes it: control characters (the CR of "\\r\\n") as
    <byte value="xd"/>."""
    if element is None:
        return ""
    text = element.text or ""
    for byte in element.findall("byte"):
        value = byte.get("value", "")
        text += chr(int(value[1:], 16) if value.startswith("x") else int(value)) + (byte.tail or "")
    return text


def write_text(element, text):
    for byte in element.findall("byte"):
        element.remove(byte)
    pieces = re.split(r"([\x00-\x08\x0b-\x1f])", text)
    element.text = pieces[0]
    for control, after in zip(pieces[1::2], pieces[2::2]):
        ElementTree.SubElement(element, "byte", value="x%x" % ord(control)).tail = after


def translate_file(path, out_path):
    tree = ElementTree.parse(path)
    for message in tree.getroot().iter("message"):
        source = read_text(message.find("source"))
        translation = message.find("translation")
        if translation is None:
            translation = ElementTree.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            translation.text = None
            for form in translation.findall("numerusform") or [ElementTree.SubElement(translation, "numerusform")]:
                write_text(form, pseudo(source))
        else:
            write_text(translation, pseudo(source))
    with open(out_path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)


def find_lrelease(given):
    if given:
        return given
    for candidate in ("lrelease", "lrelease-qt6", "/usr/lib/qt6/bin/lrelease"):
        found = shutil.which(candidate)
        if found:
            return found
    return None


def main():
    global LONGER
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", required=True, help="the folder the pseudo .ts and .qm go to")
    parser.add_argument("--lrelease", default="", help="lrelease to build the .qm files with")
    parser.add_argument("--longer", type=int, default=40, help="how much longer, in percent (40)")
    parser.add_argument("ts", nargs="+")
    options = parser.parse_args()
    LONGER = options.longer
    os.makedirs(options.out, exist_ok=True)
    lrelease = find_lrelease(options.lrelease)
    if lrelease is None:
        print("lrelease not found: only the .ts files are written", file=sys.stderr)
    for path in options.ts:
        name = os.path.splitext(os.path.basename(path))[0]
        out_ts = os.path.join(options.out, name + ".ts")
        if os.path.abspath(out_ts) == os.path.abspath(path):
            sys.exit(f"{path}: the --out folder must not be the folder of the committed translations")
        translate_file(path, out_ts)
        if lrelease is not None:
            subprocess.run([lrelease, "-silent", out_ts, "-qm", os.path.join(options.out, name + ".qm")], check=True)
        print(out_ts)
    return 0


if __name__ == "__main__":
    sys.exit(main())
