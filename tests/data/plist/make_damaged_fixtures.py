#!/usr/bin/env python3
# Writes the damaged and hostile property lists of the reader tests into the fuzz corpora
# (fuzz/corpus/plist_xml, fuzz/corpus/bplist), so that each is also a seed of its fuzz target.
# Binary lists are made with Python's plistlib, then patched where plistlib cannot write the
# case. Run by hand from this folder; the output is committed.
import plistlib
import re
import struct
from pathlib import Path

root = Path(__file__).resolve().parents[3] / "fuzz" / "corpus"
xml_dir = root / "plist_xml"
bin_dir = root / "bplist"

HEAD = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
    '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
    '<plist version="1.0">\n<dict>\n'
)
TAIL = "</dict>\n</plist>\n"


def xml(name, body):
    (xml_dir / name).write_bytes((HEAD + body + TAIL).encode("utf-8", "surrogateescape"))


def entries(indent):
    t = indent
    return (
        f"{t}<key>Before</key>\n{t}<string>kept</string>\n"
        "{odd}"
        f"{t}<key>Group</key>\n{t}<dict>\n"
        f"{t}{t}<key>Left</key>\n{t}{t}<integer>10</integer>\n"
        f"{t}</dict>\n"
        f"{t}<key>Months</key>\n{t}<array>\n"
        f"{t}{t}<string>Jan</string>\n{t}{t}<string>Feb</string>\n"
        f"{t}</array>\n"
        f"{t}<key>After</key>\n{t}<integer>2</integer>\n"
    )


xml("pi_in_dict.plist", entries("\t").replace("{odd}", "\t<?pi x?>\n"))
xml("declaration_in_dict.plist", entries("\t").replace("{odd}", "\t<!ELEMENT x ANY>\n"))
xml("cdata_in_dict.plist", entries("\t").replace("{odd}", "\t<![CDATA[<key>Lost</key>]]>\n"))
xml("space_indented.plist", entries("  ").replace("{odd}", ""))
xml("tab_indented.plist", entries("\t").replace("{odd}", ""))
# "caf" + a Latin-1 e-acute (no UTF-8 lead byte), an overlong slash (C0 AF), a truncated
# three-byte sequence (E2 82) and an encoded surrogate (ED A0 80).
xml(
    "invalid_utf8.plist",
    "\t<key>Name</key>\n\t<string>caf\udce9 \udcc0\udcaf \udce2\udc82 \udced\udca0\udc80</string>\n"
    "\t<key>After</key>\n\t<integer>2</integer>\n",
)
xml(
    "control_characters.plist",
    "\t<key>Reference</key>\n\t<string>a&#1;b</string>\n"
    "\t<key>Raw</key>\n\t<string>c\x02d\x1fe</string>\n"
    "\t<key>After</key>\n\t<integer>2</integer>\n",
)
xml(
    "huge_reals.plist",
    "\t<key>Huge</key>\n\t<real>1e400</real>\n"
    "\t<key>MinusHuge</key>\n\t<real>-1e400</real>\n"
    "\t<key>Tiny</key>\n\t<real>1e-400</real>\n"
    "\t<key>After</key>\n\t<integer>2</integer>\n",
)
# A settings file of older releases, whose writer wrote keys unencoded and "&" as it stands: a
# "<" that opens no markup is text of its key or value.
xml(
    "old_writer_raw_text.plist",
    "\t<key>Before</key>\n\t<string>kept</string>\n"
    "\t<key>old<raw</key>\n\t<string>Tom & Jerry</string>\n"
    "\t<key>unknown</key>\n\t<integer>7</integer>\n"
    "\t<key>Group</key>\n\t<dict>\n"
    "\t\t<key>a < b</key>\n\t\t<string>x <y</string>\n"
    "\t\t<key>Left</key>\n\t\t<integer>10</integer>\n"
    "\t</dict>\n"
    "\t<key>R&D <-> Q&A</key>\n\t<string>1 << 2 & 3 <</string>\n"
    "\t<key>After</key>\n\t<integer>2</integer>\n",
)

# Well-formed lists laid out as other tools write them: all on one line, with nothing after the
# closing tag; with attributes and CR LF line ends; nested deeper than the reader reads, without
# the <plist> wrapper.
tab_indented = HEAD + entries("\t").replace("{odd}", "") + TAIL
(xml_dir / "one_line.plist").write_bytes(re.sub(r">[ \t\r\n]+<", "><", tab_indented).rstrip("\n").encode())
(xml_dir / "attributes_crlf.plist").write_bytes(
    tab_indented.replace("<dict>\n\t<key>Before", '<dict id="root">\n\t<key>Before')
    .replace("<key>Before</key>", '<key attr="x">Before</key>')
    .replace("<string>Jan</string>", "<string lang='en'>Jan</string>")
    .replace("\n", "\r\n")
    .encode()
)
(xml_dir / "nested_600_no_wrapper.plist").write_bytes(
    ("<dict><key>a</key>" + "<array>" * 600 + "</array>" * 600 + "</dict>").encode()
)

# Binary lists. A date is a big-endian double of seconds from 2001-01-01 after the marker 0x33;
# plistlib writes datetimes up to 9999 only, so the seconds are patched in afterwards.
MARK = 1234567.0


def binary_with_date(name, seconds):
    data = plistlib.dumps(
        {"Before": "kept", "When": plistlib.datetime.datetime(2001, 1, 15, 6, 56, 7), "After": 2},
        fmt=plistlib.FMT_BINARY,
        sort_keys=False,
    )
    old = b"\x33" + struct.pack(">d", MARK)
    assert data.count(old) == 1
    (bin_dir / name).write_bytes(data.replace(old, b"\x33" + struct.pack(">d", seconds)))


binary_with_date("date_year_9000.bplist", 220867084800.0)  # 9000-01-01T00:00:00Z
binary_with_date("date_beyond_any_text.bplist", 1e300)
binary_with_date("date_nan.bplist", float("nan"))

standard = plistlib.dumps({"Before": "kept", "After": 2}, fmt=plistlib.FMT_BINARY)
(bin_dir / "version_17.bplist").write_bytes(b"bplist17" + standard[8:])

(bin_dir / "control_characters.bplist").write_bytes(
    plistlib.dumps({"Raw": "a\x01b", "After": 2}, fmt=plistlib.FMT_BINARY)
)


def shared_references():
    # Object 0 a short string, objects 1 to 10 arrays of fifteen references to the object
    # before; the top array names a string 15^10 times over.
    objects = [b"\x53lol"]
    for k in range(1, 11):
        objects.append(b"\xaf\x10\x0f" + bytes([k - 1]) * 15)
    body = b"bplist00"
    offsets = []
    for o in objects:
        offsets.append(len(body))
        body += o
    table = len(body)
    body += bytes(offsets)
    trailer = b"\0" * 6 + bytes([1, 1]) + struct.pack(">QQQ", len(objects), len(objects) - 1, table)
    return body + trailer


(bin_dir / "shared_references.bplist").write_bytes(shared_references())
