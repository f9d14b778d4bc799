#!/usr/bin/python3
"""The committed translations against the sources: every text of the program is in every .ts,
and every translation is finished and keeps what the program fills in or acts on.

    check_ts.py --source PROJECT_FOLDER [--lupdate PATH]

lupdate reads `src` into a temporary copy of each translations/*.ts, exactly as the build's
update_translations target does; a message the copy holds and the committed file lacks is a text
someone added without running `cmake --build build --target update_translations`. Then each
committed message must be finished and not empty, and each of its translations (every plural
form) must hold the placeholders of its source as often (%1.. and %L1.., %n, %s, %d, %u, %x),
an accelerator "&" exactly when the source has one, as many line breaks "\\r\\n", and the file
names, options, settings and filter words of its source as they are.
Exit code 0 when all hold, 1 with every fault listed, 77 (skipped) when lupdate is missing."""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?\d+|%n|%[sdux]")
# What no language changes: file names (apps.txt, %s.yml), command-line options (--detect),
# sections ([autoexec]), settings (BLASTER=A220, key=value) and the filter's words (is:played).
KEPT = re.compile(r"[\w%-]+\.(?:txt|conf|ini|exe|com|bat|xml|db|plist|yml|ico|png|jpg)\b"
                  r"|--\w[\w-]*|\[\w+\]|\b\w+=\S*|\b[a-z]+:[a-z]+\b", re.IGNORECASE)
# An accelerator: "&" before a character that is neither "&" nor a blank, nor the start of an
# entity of rich text ("&amp;"); "&&" is a plain "&".
ACCELERATOR = re.compile(r"&&|&(?![A-Za-z]+;|#\d+;)(?=\S)")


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


def messages(path):
    """(context, source, comment) -> (finished, [translations], type, plural) for every message of a .ts."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            key = (name, read_text(message.find("source")), read_text(message.find("comment")))
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if message.get("numerus") == "yes" and translation is not None:
                texts = [read_text(form) for form in translation.findall("numerusform")]
            else:
                texts = [read_text(translation)]
            found[key] = (kind not in ("unfinished", "vanished", "obsolete"), texts, kind, message.get("numerus") == "yes")
    return found


def accelerators(text):
    return sum(1 for m in ACCELERATOR.finditer(text) if m.group(0) != "&&")


def faults_of(key, finished, texts, kind, numerus):
    context, source, _ = key
    where = f"{context}: {source!r}"
    if kind in ("vanished", "obsolete"):
        return []
    if not finished:
        return [f"{where}: unfinished"]
    faults = []
    wanted = sorted(PLACEHOLDER.findall(source))
    for text in texts:
        if not text.strip():
            faults.append(f"{where}: empty translation")
            continue
        got = sorted(PLACEHOLDER.findall(text))
        if numerus:  # a plural form may leave %n out ("one file"), never another placeholder
            same = [p for p in got if p != "%n"] == [p for p in wanted if p != "%n"] and \
                got.count("%n") <= wanted.count("%n")
        else:
            same = got == wanted
        if not same:
            faults.append(f"{where}: placeholders {got} in {text!r}, the source has {wanted}")
        if (accelerators(source) > 0) != (accelerators(text) > 0):
            faults.append(f"{where}: the translation {text!r} " +
                          ("has no accelerator '&'" if accelerators(source) else "has an accelerator '&' the source has not"))
        for kept in KEPT.findall(source):
            if kept not in text:
                faults.append(f"{where}: the translation {text!r} lost {kept!r}, which no language changes")
        if source.count("\r\n") != text.count("\r\n"):
            faults.append(f"{where}: {text.count(chr(13) + chr(10))} line breaks \\r\\n in {text!r}, "
                          f"the source has {source.count(chr(13) + chr(10))}")
    return faults


def find_lupdate(given):
    for candidate in ([given] if given else []) + ["lupdate", "lupdate-qt6", "/usr/lib/qt6/bin/lupdate"]:
        found = shutil.which(candidate)
        if found:
            return found
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True, help="the project's folder (holds src and translations)")
    parser.add_argument("--lupdate", default="")
    options = parser.parse_args()
    lupdate = find_lupdate(options.lupdate)
    if lupdate is None:
        print("SKIP: lupdate is not installed (Debian: qt6-l10n-tools), so the sources cannot be compared")
        return 77
    committed = sorted(glob.glob(os.path.join(options.source, "translations", "*.ts")))
    if not committed:
        print(f"FAIL: no translations/*.ts in {options.source}")
        return 1
    faults = []
    with tempfile.TemporaryDirectory(prefix="qv-check-ts-") as folder:
        copies = []
        for path in committed:
            copies.append(os.path.join(folder, os.path.basename(path)))
            shutil.copyfile(path, copies[-1])
        # As the update_translations target runs it.
        result = subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "src", "-ts", *copies],
                                cwd=options.source, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if result.returncode != 0:
            print(f"FAIL: lupdate ended with {result.returncode}:\n{result.stdout}")
            return 1
        for path, copy in zip(committed, copies):
            name = os.path.basename(path)
            have = messages(path)
            sources = messages(copy)
            for key in sources:
                if key not in have:
                    faults.append(f"{name}: {key[0]}: {key[1]!r} is in the sources but not in the file "
                                  "(cmake --build build --target update_translations)")
            stale = [key for key in have if key not in sources]
            if stale:
                print(f"note: {name} holds {len(stale)} text(s) the sources no longer have "
                      "(update_translations drops them)")
            for key, (finished, texts, kind, numerus) in have.items():
                if key in sources:
                    faults += [f"{name}: {fault}" for fault in faults_of(key, finished, texts, kind, numerus)]
    for fault in faults:
        print(fault)
    counted = {}
    for fault in faults:
        counted[fault.split(":")[0]] = counted.get(fault.split(":")[0], 0) + 1
    print(f"{len(committed)} files, {len(faults)} faults" +
          (": " + ", ".join(f"{n} {c}" for n, c in sorted(counted.items())) if faults else ""))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
