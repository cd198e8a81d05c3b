#!/usr/bin/env python3
# Writes standard.xml.plist and standard.binary.plist with Python's plistlib, a standard
# property-list writer independent of this program: the same content as XML (tab-indented)
# and as bplist00. Run by hand from this folder; the output is committed.
import datetime
import plistlib

content = {
    "Version": "3.3.5",
    "Ampersand": "Fish & Chips <large>",
    "Accents": "Caf\u00e9 \u00e0 la cr\u00e8me \u20ac \U0001F600",
    "Empty": "",
    "Count": 42,
    "Negative": -7,
    "Big": 5000000000,
    "Rate": 2.5,
    "Third": 0.1,
    "On": True,
    "Off": False,
    "When": datetime.datetime(2009, 3, 5, 9, 7, 3),
    "Blob": bytes(range(40)),
    "Nothing": {},
    "NoItems": [],
    "General": {"Window": {"Left": 10, "Top": 44}, "Name": "Main"},
    "Currencies": [
        {"ISO": "EUR", "toEUR": 1.0},
        {"ISO": "CHF", "toEUR": 1.2034},
    ],
    "Months": ["January", "February", "March"],
}

with open("standard.xml.plist", "wb") as f:
    plistlib.dump(content, f, fmt=plistlib.FMT_XML, sort_keys=False)
with open("standard.binary.plist", "wb") as f:
    plistlib.dump(content, f, fmt=plistlib.FMT_BINARY, sort_keys=False)
