#!/usr/bin/env python3
"""Writes resources/<code>/Texts.plist for the four translated interface languages.

The wordings live in the tables it.py, fr.py, nl.py and de.py beside this script, one dictionary
WORDINGS per language keyed by the catalogue's dotted names. Run it by hand after editing a table
and commit the files it writes:

    python3 tools/translations/make_translations.py

Each value is written on one line: carriage returns become "&#13;" so that the reader, which
splits lines at CR and LF, gives them back exactly, and "&", "<" and ">" are written as entities,
as is a no-break space ("&#160;"). The tables hold every wording the Texts.plist files hold: a
wording changed or added in one is changed or added in the other, so that running the script
writes the files as they are.
"""
import os
import runpy
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "..", "resources")
LANGUAGES = ("it", "fr", "nl", "de")

HEADER = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
    '<plist version="1.0">\n'
    "<dict>\n"
)
FOOTER = "</dict>\n</plist>\n"


def encode(text):
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    text = text.replace("\r", "&#13;").replace("\n", "&#10;").replace("\t", "&#9;")
    # A no-break space (French quotation marks) is written as its entity, so that it shows in the file.
    return text.replace("\u00a0", "&#160;")


def load(code):
    return runpy.run_path(os.path.join(HERE, code + ".py"))["WORDINGS"]


def write(code, wordings):
    lines = [HEADER]
    for name in sorted(wordings):
        lines.append("\t<key>%s</key>\n\t<string>%s</string>\n" % (encode(name), encode(wordings[name])))
    lines.append(FOOTER)
    folder = os.path.join(RESOURCES, code)
    os.makedirs(folder, exist_ok=True)
    target = os.path.join(folder, "Texts.plist")
    temporary = target + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="\n") as out:
        out.write("".join(lines))
    os.replace(temporary, target)
    return len(wordings)


def main(argv):
    for code in argv[1:] or LANGUAGES:
        print("%s: %d wordings" % (code, write(code, load(code))))


if __name__ == "__main__":
    main(sys.argv)
