#!/usr/bin/env python3
"""Writes the "Currencies" array of resources/LocalizedStrings.plist and the flag sheet
resources/Images/CountryFlags.png.

Run by hand from the source tree (the output is committed):
    python3 tools/currencies/make_currencies.py

Sources, all Debian packages:
  - currency names in five languages, ISO decimals and symbols: ICU (libicu72), read through
    its C interface with ctypes;
  - default rates: the exchange-rate table of GNU units (units, /usr/share/units/currency.units),
    whose rates are in US dollars on the date its "!message" line names; converted here to units
    per euro;
  - flags: famfamfam-flag-png (/usr/share/flags/countries/16x11), drawn into 17 x 13 cells with
    Pillow (python3-pil).

The table's layout is fixed by the program that reads it:
  entry 1            no currency (conversion to or from it leaves amounts alone)
  entries 2 to 14    legacy currencies of the first euro-area members, fixed to the euro
  entry 15           the euro, the default selection
  entries 16 to 183  every other currency, by ISO code; those of the central bank's daily
                     reference rates are marked "ECB"
  entry 184          the user-defined currency, always a manual entry
"""
import ctypes
import ctypes.util
import os
import re
import sys

from PIL import Image

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PLIST = os.path.join(ROOT, "resources", "LocalizedStrings.plist")
SHEET = os.path.join(ROOT, "resources", "Images", "CountryFlags.png")
UNITS = "/usr/share/units/currency.units"
FLAGS = "/usr/share/flags/countries/16x11"
LANGUAGES = ["en", "it", "fr", "nl", "de"]
COUNT = 184
CELL_W, CELL_H = 17, 13

# Legacy currencies with the irrevocable conversion rate per euro and the day it was fixed.
# The first thirteen fill entries 2 to 14 in this order.
EMU_FIXED = [
    ("ATS", 13.7603, "1998/12/31"), ("BEF", 40.3399, "1998/12/31"), ("DEM", 1.95583, "1998/12/31"),
    ("ESP", 166.386, "1998/12/31"), ("FIM", 5.94573, "1998/12/31"), ("FRF", 6.55957, "1998/12/31"),
    ("IEP", 0.787564, "1998/12/31"), ("ITL", 1936.27, "1998/12/31"), ("LUF", 40.3399, "1998/12/31"),
    ("NLG", 2.20371, "1998/12/31"), ("PTE", 200.482, "1998/12/31"), ("GRD", 340.75, "2000/06/19"),
    ("SIT", 239.64, "2006/07/11"),
    # Later members: EMU-fixed entries among the others.
    ("CYP", 0.585274, "2007/07/10"), ("MTL", 0.4293, "2007/07/10"), ("SKK", 30.126, "2008/07/08"),
    ("EEK", 15.6466, "2010/07/13"), ("LVL", 0.702804, "2013/07/09"), ("LTL", 3.4528, "2014/07/23"),
    ("HRK", 7.5345, "2022/07/12"), ("BGN", 1.95583, "2025/07/08"),
]
# The currencies of the European Central Bank's daily euro reference rates.
ECB = set("AUD BRL CAD CHF CNY CZK DKK GBP HKD HUF IDR ILS INR ISK JPY KRW MXN MYR NOK NZD PHP "
          "PLN RON SEK SGD THB TRY USD ZAR".split())
# Codes that are no currency of a country.
# Codes that are no currency of a country, and local issues without an ISO code of their own.
SKIP = {"EUR", "BTC", "XAU", "XAG", "XPT", "XDR", "GGP", "IMP", "JEP", "FOK", "KID", "TVD"}
# Currencies that the rates table leaves out, by their peg or their redenomination:
# code: (units of the base currency per unit of code, base).
DERIVED = {
    "BMD": (1, "USD"), "CUC": (1, "USD"), "KYD": (1.2, "USD"), "BTN": (1, "INR"), "FKP": (1, "GBP"),
    "SHP": (1, "GBP"), "VEF": (1e-5, "VES"), "STD": (1e-3, "STN"), "ZMK": (1e-3, "ZMW"),
    "GHC": (1e-4, "GHS"), "TRL": (1e-6, "TRY"), "ROL": (1e-4, "RON"), "MZM": (1e-3, "MZN"),
    "AZM": (2e-4, "AZN"), "TMM": (2e-4, "TMT"), "RUR": (1e-3, "RUB"),
}
# Codes replaced by a newer one: they fill the entries left after the current currencies.
OBSOLETE = {"VEF", "STD", "ZMK", "GHC", "TRL", "ROL", "MZM", "AZM", "TMM", "RUR", "MRO", "BYR"}
# Flags for codes whose first two letters name no country.
FLAG_OF = {"EUR": "europeanunion", "XAF": "cm", "XOF": "sn", "XCD": "ag", "XPF": "pf"}

NO_CURRENCY = {"en": "No currency", "it": "Nessuna valuta", "fr": "Aucune devise",
               "nl": "Geen valuta", "de": "Keine Währung"}
USER_DEFINED = {"en": "User-defined currency", "it": "Valuta definita dall'utente",
                "fr": "Devise définie par l'utilisateur", "nl": "Zelfgedefinieerde valuta",
                "de": "Benutzerdefinierte Währung"}


class Icu:
    def __init__(self):
        path = ctypes.util.find_library("icuuc")
        if not path:
            sys.exit("ICU (libicu72) is missing")
        self.lib = ctypes.CDLL(path)
        major = re.search(r"\.so\.(\d+)", os.path.realpath("/usr/lib/x86_64-linux-gnu/libicuuc.so")).group(1)
        self.get_name = getattr(self.lib, "ucurr_getName_" + major)
        self.get_name.restype = ctypes.c_void_p
        self.digits = getattr(self.lib, "ucurr_getDefaultFractionDigits_" + major)
        self.digits.restype = ctypes.c_int32

    @staticmethod
    def _code(code):
        return ctypes.create_unicode_buffer(code + "\0") if ctypes.sizeof(ctypes.c_wchar) == 2 else \
            (ctypes.c_uint16 * 4)(*[ord(c) for c in code], 0)

    def name(self, code, locale, style=1):  # 0 symbol, 1 long name
        choice = ctypes.c_int8(0)
        length = ctypes.c_int32(0)
        err = ctypes.c_int(0)
        ptr = self.get_name(self._code(code), locale.encode(), style, ctypes.byref(choice),
                            ctypes.byref(length), ctypes.byref(err))
        if err.value > 0 or not ptr:
            return code
        raw = ctypes.string_at(ptr, length.value * 2)
        return raw.decode("utf-16-le")

    def decimals(self, code):
        err = ctypes.c_int(0)
        return self.digits(self._code(code), ctypes.byref(err))


def read_units():
    """Rates in US dollars by ISO code, and the table's date as yyyy/mm/dd."""
    text = open(UNITS, encoding="utf-8").read()
    unit_of = {}
    for line in text.splitlines():
        m = re.match(r"^([A-Z]{3})\s+(\S+)\s*$", line)
        if m:
            unit_of[m.group(1)] = m.group(2)
    date = re.search(r"on (\d{4})-(\d\d)-(\d\d)", text)
    defs = {}
    for line in text.splitlines():
        m = re.match(r"^(\S+)\s+(.+?)\s*(#.*)?$", line)
        if m and not line.startswith(("!", "#")):
            defs[m.group(1)] = m.group(2)
    code_of_unit = {u: c for c, u in unit_of.items()}

    def usd(unit, depth=0):
        if depth > 5:
            return None
        if unit in ("USD", "US$"):
            return 1.0
        d = defs.get(unit)
        if d is None:
            return usd(unit_of[unit], depth + 1) if unit in unit_of else None
        m = re.match(r"^([0-9.e+-]+)\s+(\S+)$", d)
        if m:
            base = usd(m.group(2), depth + 1)
            return None if base is None else float(m.group(1)) * base
        m = re.match(r"^1\|([0-9.e+-]+)\s+(\S+)$", d)
        if m:
            base = usd(m.group(2), depth + 1)
            return None if base is None else base / float(m.group(1))
        if re.match(r"^[A-Za-z$]+$", d):
            return usd(d, depth + 1)
        return None

    rates = {}
    for code, unit in unit_of.items():
        value = usd(unit)
        if value and value > 0:
            rates[code] = value
    euro = usd("euro")
    return {c: euro / v for c, v in rates.items()}, "%s/%s/%s" % date.groups()


def plist_text(entries):
    def esc(s):
        return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")

    out = ["\t<key>Currencies</key>", "\t<array>"]
    for e in entries:
        out.append("\t\t<dict>")
        out.append("\t\t\t<key>name</key>")
        out.append("\t\t\t<dict>")
        for lang in LANGUAGES:
            out.append("\t\t\t\t<key>%s</key>" % lang)
            out.append("\t\t\t\t<string>%s</string>" % esc(e["name"][lang]))
        out.append("\t\t\t</dict>")
        out.append("\t\t\t<key>iso</key>\n\t\t\t<string>%s</string>" % e["iso"])
        out.append("\t\t\t<key>icon</key>\n\t\t\t<integer>%d</integer>" % e["icon"])
        out.append("\t\t\t<key>list</key>\n\t\t\t<string>%s</string>" % e["list"])
        out.append("\t\t\t<key>show</key>\n\t\t\t<%s/>" % ("true" if e["show"] else "false"))
        out.append("\t\t\t<key>rounding</key>\n\t\t\t<integer>%d</integer>" % e["rounding"])
        out.append("\t\t\t<key>toEUR</key>\n\t\t\t<real>%s</real>" % e["toEUR"])
        out.append("\t\t\t<key>symbol</key>\n\t\t\t<string>%s</string>" % esc(e["symbol"]))
        out.append("\t\t\t<key>update</key>\n\t\t\t<string>%s</string>" % e["update"])
        out.append("\t\t</dict>")
    out.append("\t</array>")
    return "\n".join(out) + "\n"


def rate_text(x):
    """Six significant digits, written without an exponent."""
    digits = max(0, 5 - int(__import__("math").floor(__import__("math").log10(x))))
    return ("%.*f" % (digits, x)).rstrip("0").rstrip(".") if digits else "%.0f" % x


def main():
    icu = Icu()
    rates, date = read_units()
    fixed = {c: (r, d) for c, r, d in EMU_FIXED}
    for code, (factor, base) in DERIVED.items():
        rates[code] = rates[base] / factor
    others = sorted(c for c in set(rates) | set(fixed)
                    if c not in SKIP and c not in [x[0] for x in EMU_FIXED[:13]])
    if len(others) < 168:
        sys.exit("only %d currencies for entries 16 to 183" % len(others))
    # Every current currency, then as many replaced ones as there is room for.
    keep = [c for c in others if c not in OBSOLETE]
    if len(keep) > 168:
        sys.exit("%d current currencies for 168 entries" % len(keep))
    rest = [c for c in others if c not in keep]
    chosen = sorted(keep + rest[:168 - len(keep)])

    codes = [""] + [x[0] for x in EMU_FIXED[:13]] + ["EUR"] + chosen + ["XXX"]
    assert len(codes) == COUNT
    flags = ["blank"]
    entries = []
    for i, code in enumerate(codes, start=1):
        e = {"iso": code, "list": "", "show": False, "symbol": "", "update": date}
        if i == 1:
            e.update(name=NO_CURRENCY, rounding=2, toEUR="1", show=True, flag="blank")
        elif i == COUNT:
            e.update(name=USER_DEFINED, rounding=2, toEUR="1", show=True, symbol="¤", flag="blank")
        else:
            e["name"] = {lang: icu.name(code, lang) for lang in LANGUAGES}
            if e["name"]["en"] == code:
                sys.exit("ICU has no name for " + code)
            e["rounding"] = max(0, icu.decimals(code))
            symbol = icu.name(code, "en", 0)
            e["symbol"] = "" if symbol == code else symbol
            if code == "EUR":
                e.update(list="EMU", toEUR="1", show=True, update="1998/12/31")
            elif code in fixed:
                e.update(list="EMU", toEUR=rate_text(fixed[code][0]), update=fixed[code][1])
            else:
                e["toEUR"] = rate_text(rates[code])
                if code in ECB:
                    e.update(list="ECB", show=True)
            e["flag"] = FLAG_OF.get(code, code[:2].lower())
            if not os.path.exists(os.path.join(FLAGS, e["flag"] + ".png")):
                e["flag"] = "blank"
        if e["flag"] not in flags:
            flags.append(e["flag"])
        e["icon"] = flags.index(e["flag"])
        entries.append(e)

    sheet = Image.new("RGBA", (CELL_W * len(flags), CELL_H), (0, 0, 0, 0))
    for n, flag in enumerate(flags):
        if flag != "blank":
            picture = Image.open(os.path.join(FLAGS, flag + ".png")).convert("RGBA")
            sheet.paste(picture, (CELL_W * n, 1))
    os.makedirs(os.path.dirname(SHEET), exist_ok=True)
    sheet.save(SHEET, optimize=True)

    text = open(PLIST, encoding="utf-8").read()
    block = plist_text(entries)
    text = re.sub(r"\t<key>Currencies</key>\n\t<array>\n.*?\n\t</array>\n", "", text, flags=re.S)
    text = text.replace("</dict>\n</plist>", block + "</dict>\n</plist>")
    with open(PLIST + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(PLIST + ".tmp", PLIST)
    print("%d entries, %d flags, rates of %s" % (len(entries), len(flags), date))


if __name__ == "__main__":
    main()
