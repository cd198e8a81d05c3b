#!/usr/bin/env python3
"""Writes resources/BankHolidays.plist, the bank-holiday calendar's data file.

Run by hand from the repository's top folder (python3 tools/make_bankholidays.py); the output
is committed. The file holds, for the fourteen countries of the calendar, the holiday keys of
each country, the country and holiday names in the five interface languages, the Japanese
equinox days and the first days of the Chinese New Year for 2000 to 2050.

The file is written the way the property-list store reads it: one element or key per line,
indented by TABs. Apostrophes in holiday names are written as "&apos;", which the calendar
turns back into apostrophes; country names carry none, since they are shown as stored.
"""
import os
import sys

LANGUAGES = ("en", "it", "fr", "nl", "de")

# Holiday keys per country: the country's own rules and the shared rules it observes.
COUNTRIES = {
    "US": ["USNewYearsDay", "USLutherKingsBirthday", "USPresidentsDay", "USMemorialDay",
           "USIndependenceDay", "USLaborDay", "USColumbusDay", "USVeteransDay",
           "USThanksGiving", "USChristmasDay"],
    "CA": ["CANewYearsDay", "GoodFriday", "CAVictoriaDay", "CACanadaDay", "CACivicholiday",
           "CALabourDay", "CAThanksgivingDay", "CARemembranceDay", "CAChristmasDay",
           "CABoxingDay"],
    "UK": ["UKNewYearsDay", "GoodFriday", "EasterMonday", "UKEarlyMayBankHoliday",
           "UKLateMayBankHoliday", "UKSummerBankHoliday", "UKChristmasDay", "UKBoxingDay",
           "UKRoyalWeddingCelebration2011", "UKDiamondJubileeCelebration2012"],
    "AU": ["AUNewYearsDay", "AUAustraliaDay", "GoodFriday", "AUEasterMonday", "AUANZACDay",
           "AUQueensBirthDay", "AUNSWBankHoliday", "AULabourDay", "AUChristmasDay",
           "AUBoxingDay"],
    # Christmas Day on a weekend is observed on the Monday, with Boxing Day on the day after;
    # Canada's Christmas rule moves it so, without the observed mark, like the other New
    # Zealand rules.
    "NZ": ["NZNewYearsDay", "NZDayAfterNewYear", "NZWaitangiDay", "GoodFriday",
           "EasterMonday", "NZANZACDay", "NZQueensBirthDay", "NZLabourDay", "CAChristmasDay",
           "NZBoxingDay"],
    "JP": ["JPNewYearsDay", "JPBankHoliday1", "JPBankHoliday2", "JPComingOfAgeDay",
           "JPNationalFoundationDay", "JPVernalEquinox", "JPShowaDay", "JPGreeneryDay",
           "JPConstitutionMemorialDay", "JPChildrensDay", "JPMarineDay",
           "JPRespectForTheAgedDay", "JPAutumnalEquinox", "JPHealthAndSportsDay",
           "JPNationalCultureDay", "JPLabourThanksgivingDay", "JPEmperorsBirthday",
           "JPBankHoliday3"],
    "CN": ["CNNewYearsDay", "CNNewYearsDay1", "CNNewYearsDay2", "CNNewYearsDay3",
           "CNNewYearsDay4", "CNNewYearsDay5", "CNNewYearsDay6"],
    "SA": ["SANewYearsDay", "SAHumanRightsDay", "GoodFriday", "SAFamilyDay", "SAFreedomDay",
           "SAWorkersDay", "SAYouthDay", "SANationalWomensDay", "SAHeritageDay",
           "SADayOfReconciliation", "SAChristmasDay", "SADayOfGoodwill"],
    "CH": ["NewYearsDay", "CHBerchtoldsDay", "GoodFriday", "EasterMonday", "MayDay",
           "AscensionDay", "WhitMonday", "CHNationalHoliday", "ChristmasDay", "BoxingDay"],
    "DK": ["NewYearsDay", "MaundyThursday", "GoodFriday", "EasterMonday",
           "DKGeneralPrayerDay", "AscensionDay", "DKBankHoliday", "WhitMonday",
           "DKConstitutionDay", "ChristmasEve", "ChristmasDay", "BoxingDay", "NewYearsEve"],
    "NO": ["NewYearsDay", "MaundyThursday", "GoodFriday", "EasterMonday", "MayDay",
           "NOConstitutionDay", "AscensionDay", "WhitMonday", "ChristmasEve", "ChristmasDay",
           "BoxingDay"],
    # Whit Monday gave way to the National Day (6 June) in 2005; the calendar has no rule
    # for the National Day.
    "SE": ["NewYearsDay", "Epiphany", "GoodFriday", "EasterMonday", "MayDay", "AscensionDay",
           "SEMidsummerEve", "ChristmasEve", "ChristmasDay", "BoxingDay", "NewYearsEve"],
    "BE": ["NewYearsDay", "EasterMonday", "MayDay", "AscensionDay", "WhitMonday",
           "BENationalHoliday", "AssumptionDay", "AllSaintsDay", "ArmisticeDay",
           "ChristmasDay"],
    "IT": ["NewYearsDay", "Epiphany", "EasterMonday", "MayDay", "ITRepublicDay",
           "AssumptionDay", "AllSaintsDay", "ChristmasDay", "BoxingDay"],
}

COUNTRY_NAMES = {
    "US": ("United States", "Stati Uniti", "États-Unis", "Verenigde Staten", "Vereinigte Staaten"),
    "CA": ("Canada", "Canada", "Canada", "Canada", "Kanada"),
    "UK": ("United Kingdom", "Regno Unito", "Royaume-Uni", "Verenigd Koninkrijk", "Vereinigtes Königreich"),
    "AU": ("Australia", "Australia", "Australie", "Australië", "Australien"),
    "NZ": ("New Zealand", "Nuova Zelanda", "Nouvelle-Zélande", "Nieuw-Zeeland", "Neuseeland"),
    "JP": ("Japan", "Giappone", "Japon", "Japan", "Japan"),
    "CN": ("China", "Cina", "Chine", "China", "China"),
    "SA": ("South Africa", "Sudafrica", "Afrique du Sud", "Zuid-Afrika", "Südafrika"),
    "CH": ("Switzerland", "Svizzera", "Suisse", "Zwitserland", "Schweiz"),
    "DK": ("Denmark", "Danimarca", "Danemark", "Denemarken", "Dänemark"),
    "NO": ("Norway", "Norvegia", "Norvège", "Noorwegen", "Norwegen"),
    "SE": ("Sweden", "Svezia", "Suède", "Zweden", "Schweden"),
    "BE": ("Belgium", "Belgio", "Belgique", "België", "Belgien"),
    "IT": ("Italy", "Italia", "Italie", "Italië", "Italien"),
}

# Names in en, it, fr, nl, de; a text instead of a tuple makes the key use that key's names.
HOLIDAY_NAMES = {
    "NewYearsDay": ("New Year's Day", "Capodanno", "Jour de l'An", "Nieuwjaarsdag", "Neujahr"),
    "Epiphany": ("Epiphany", "Epifania", "Épiphanie", "Driekoningen", "Heilige Drei Könige"),
    "MaundyThursday": ("Maundy Thursday", "Giovedì santo", "Jeudi saint", "Witte Donderdag", "Gründonnerstag"),
    "GoodFriday": ("Good Friday", "Venerdì santo", "Vendredi saint", "Goede Vrijdag", "Karfreitag"),
    "EasterDay": ("Easter Sunday", "Pasqua", "Pâques", "Eerste Paasdag", "Ostersonntag"),
    "EasterMonday": ("Easter Monday", "Lunedì dell'Angelo", "Lundi de Pâques", "Tweede Paasdag", "Ostermontag"),
    "AscensionDay": ("Ascension Day", "Ascensione", "Ascension", "Hemelvaartsdag", "Christi Himmelfahrt"),
    "WhitSunday": ("Whit Sunday", "Pentecoste", "Pentecôte", "Eerste Pinksterdag", "Pfingstsonntag"),
    "WhitMonday": ("Whit Monday", "Lunedì di Pentecoste", "Lundi de Pentecôte", "Tweede Pinksterdag", "Pfingstmontag"),
    "MayDay": ("Labour Day", "Festa del lavoro", "Fête du travail", "Dag van de Arbeid", "Tag der Arbeit"),
    "AssumptionDay": ("Assumption Day", "Assunzione di Maria", "Assomption", "Maria-Tenhemelopneming", "Mariä Himmelfahrt"),
    "AllSaintsDay": ("All Saints' Day", "Ognissanti", "Toussaint", "Allerheiligen", "Allerheiligen"),
    "ArmisticeDay": ("Armistice Day", "Anniversario dell'armistizio", "Armistice", "Wapenstilstand", "Waffenstillstandstag"),
    "ChristmasEve": ("Christmas Eve", "Vigilia di Natale", "Veille de Noël", "Kerstavond", "Heiligabend"),
    "ChristmasDay": ("Christmas Day", "Natale", "Noël", "Eerste Kerstdag", "1. Weihnachtstag"),
    "BoxingDay": ("Boxing Day", "Santo Stefano", "Saint-Étienne", "Tweede Kerstdag", "2. Weihnachtstag"),
    "NewYearsEve": ("New Year's Eve", "San Silvestro", "Saint-Sylvestre", "Oudejaarsdag", "Silvester"),
    "BENationalHoliday": ("National Day", "Festa nazionale", "Fête nationale", "Nationale feestdag", "Nationalfeiertag"),
    "CHBerchtoldsDay": ("Berchtold's Day", "San Bertoldo", "Saint-Berchtold", "Berchtoldsdag", "Berchtoldstag"),
    "CHNationalHoliday": ("Swiss National Day", "Festa nazionale svizzera", "Fête nationale suisse", "Zwitserse nationale feestdag", "Bundesfeiertag"),
    "DKGeneralPrayerDay": ("General Prayer Day", "Giorno di preghiera", "Jour de prière", "Grote Biddag", "Großer Bettag"),
    "DKBankHoliday": ("Bank Holiday", "Festività bancaria", "Jour férié bancaire", "Bankvakantiedag", "Bankfeiertag"),
    "DKConstitutionDay": ("Constitution Day", "Festa della Costituzione", "Fête de la Constitution", "Dag van de Grondwet", "Verfassungstag"),
    "NOConstitutionDay": "DKConstitutionDay",
    "SEMidsummerEve": ("Midsummer Eve", "Vigilia di mezza estate", "Veille de la Saint-Jean", "Midzomeravond", "Mittsommerabend"),
    "ITRepublicDay": ("Republic Day", "Festa della Repubblica", "Fête de la République", "Dag van de Republiek", "Tag der Republik"),
    "USNewYearsDay": "NewYearsDay",
    "USLutherKingsBirthday": ("Martin Luther King Day", "Giorno di Martin Luther King", "Jour de Martin Luther King", "Martin Luther Kingdag", "Martin-Luther-King-Tag"),
    "USPresidentsDay": ("Presidents' Day", "Giorno dei Presidenti", "Jour des Présidents", "Presidentendag", "Präsidententag"),
    "USMemorialDay": ("Memorial Day", "Giorno della Memoria dei caduti", "Jour du Souvenir", "Herdenkingsdag", "Gedenktag für die Gefallenen"),
    "USIndependenceDay": ("Independence Day", "Giorno dell'Indipendenza", "Fête de l'Indépendance", "Onafhankelijkheidsdag", "Unabhängigkeitstag"),
    "USLaborDay": ("Labor Day", "Festa del lavoro", "Fête du travail", "Dag van de Arbeid", "Tag der Arbeit"),
    "USColumbusDay": ("Columbus Day", "Giorno di Colombo", "Jour de Christophe Colomb", "Columbusdag", "Columbus-Tag"),
    "USVeteransDay": ("Veterans Day", "Giorno dei Veterani", "Jour des anciens combattants", "Veteranendag", "Veteranentag"),
    "USThanksGiving": ("Thanksgiving Day", "Giorno del Ringraziamento", "Action de grâce", "Thanksgiving", "Erntedankfest"),
    "USChristmasDay": "ChristmasDay",
    "CANewYearsDay": "NewYearsDay",
    "CAVictoriaDay": ("Victoria Day", "Festa della Regina Vittoria", "Fête de la Reine", "Victoriadag", "Victoria-Tag"),
    "CACanadaDay": ("Canada Day", "Festa del Canada", "Fête du Canada", "Dag van Canada", "Kanadatag"),
    "CACivicholiday": ("Civic Holiday", "Festa civica", "Congé civique", "Burgerlijke feestdag", "Bürgerfeiertag"),
    "CALabourDay": ("Labour Day", "Festa del lavoro", "Fête du travail", "Dag van de Arbeid", "Tag der Arbeit"),
    "CAThanksgivingDay": "USThanksGiving",
    "CARemembranceDay": ("Remembrance Day", "Giorno del Ricordo", "Jour du Souvenir", "Herdenkingsdag", "Volkstrauertag"),
    "CAChristmasDay": "ChristmasDay",
    "CABoxingDay": "BoxingDay",
    "UKNewYearsDay": "NewYearsDay",
    "UKEarlyMayBankHoliday": ("Early May Bank Holiday", "Festività bancaria di inizio maggio", "Jour férié de début mai", "Bankvakantiedag begin mei", "Bankfeiertag Anfang Mai"),
    "UKLateMayBankHoliday": ("Spring Bank Holiday", "Festività bancaria di primavera", "Jour férié de printemps", "Bankvakantiedag in het voorjaar", "Frühlings-Bankfeiertag"),
    "UKSummerBankHoliday": ("Summer Bank Holiday", "Festività bancaria d'estate", "Jour férié d'été", "Bankvakantiedag in de zomer", "Sommer-Bankfeiertag"),
    "UKChristmasDay": "ChristmasDay",
    "UKBoxingDay": "BoxingDay",
    "UKRoyalWeddingCelebration2011": ("Royal Wedding", "Matrimonio reale", "Mariage royal", "Koninklijk huwelijk", "Königliche Hochzeit"),
    "UKDiamondJubileeCelebration2012": ("Queen's Diamond Jubilee", "Giubileo di diamante della Regina", "Jubilé de diamant de la Reine", "Diamanten jubileum van de Koningin", "Diamantenes Thronjubiläum der Königin"),
    "AUNewYearsDay": "NewYearsDay",
    "AUAustraliaDay": ("Australia Day", "Festa dell'Australia", "Fête de l'Australie", "Dag van Australië", "Australientag"),
    "AUANZACDay": ("Anzac Day", "Giorno dell'ANZAC", "Jour de l'ANZAC", "Anzacdag", "Anzac-Tag"),
    "AUEasterMonday": "EasterMonday",
    "AUQueensBirthDay": ("Queen's Birthday", "Compleanno della Regina", "Anniversaire de la Reine", "Verjaardag van de Koningin", "Geburtstag der Königin"),
    "AUNSWBankHoliday": ("Bank Holiday (NSW)", "Festività bancaria (NSW)", "Jour férié bancaire (NSW)", "Bankvakantiedag (NSW)", "Bankfeiertag (NSW)"),
    "AULabourDay": "CALabourDay",
    "AUChristmasDay": "ChristmasDay",
    "AUBoxingDay": "BoxingDay",
    "NZNewYearsDay": "NewYearsDay",
    "NZDayAfterNewYear": ("Day after New Year's Day", "Giorno dopo Capodanno", "Lendemain du jour de l'An", "Dag na Nieuwjaar", "Tag nach Neujahr"),
    "NZWaitangiDay": ("Waitangi Day", "Giorno di Waitangi", "Fête de Waitangi", "Waitangidag", "Waitangi-Tag"),
    "NZANZACDay": "AUANZACDay",
    "NZQueensBirthDay": "AUQueensBirthDay",
    "NZLabourDay": "CALabourDay",
    "NZBoxingDay": "BoxingDay",
    "JPNewYearsDay": "NewYearsDay",
    "JPBankHoliday1": ("Bank Holiday", "Festività bancaria", "Jour férié bancaire", "Bankvakantiedag", "Bankfeiertag"),
    "JPBankHoliday2": "JPBankHoliday1",
    "JPBankHoliday3": "JPBankHoliday1",
    "JPComingOfAgeDay": ("Coming of Age Day", "Giorno della maggiore età", "Jour de la majorité", "Dag van de volwassenheid", "Tag der Volljährigkeit"),
    "JPNationalFoundationDay": ("National Foundation Day", "Festa della fondazione nazionale", "Fête de la fondation de l'État", "Nationale stichtingsdag", "Staatsgründungstag"),
    "JPVernalEquinox": ("Vernal Equinox Day", "Equinozio di primavera", "Équinoxe de printemps", "Lente-equinox", "Frühlings-Tagundnachtgleiche"),
    "JPShowaDay": ("Showa Day", "Giorno di Showa", "Jour de Shōwa", "Showadag", "Shōwa-Tag"),
    "JPGreeneryDay": ("Greenery Day", "Giornata del verde", "Jour de la verdure", "Dag van het groen", "Tag des Grüns"),
    "JPConstitutionMemorialDay": ("Constitution Memorial Day", "Anniversario della Costituzione", "Jour de la Constitution", "Dag van de Grondwet", "Verfassungsgedenktag"),
    "JPChildrensDay": ("Children's Day", "Festa dei bambini", "Fête des enfants", "Kinderdag", "Kindertag"),
    "JPMarineDay": ("Marine Day", "Giornata del mare", "Jour de la mer", "Dag van de zee", "Tag des Meeres"),
    "JPRespectForTheAgedDay": ("Respect for the Aged Day", "Giornata del rispetto per gli anziani", "Jour du respect des personnes âgées", "Dag van respect voor ouderen", "Tag der Achtung vor dem Alter"),
    "JPAutumnalEquinox": ("Autumnal Equinox Day", "Equinozio d'autunno", "Équinoxe d'automne", "Herfst-equinox", "Herbst-Tagundnachtgleiche"),
    "JPHealthAndSportsDay": ("Health and Sports Day", "Giornata della salute e dello sport", "Journée de la santé et du sport", "Dag van gezondheid en sport", "Tag der Gesundheit und des Sports"),
    "JPNationalCultureDay": ("Culture Day", "Festa della cultura", "Jour de la culture", "Dag van de cultuur", "Tag der Kultur"),
    "JPLabourThanksgivingDay": ("Labour Thanksgiving Day", "Festa del ringraziamento per il lavoro", "Fête du travail et de l'action de grâce", "Dag van dankbaarheid voor de arbeid", "Tag des Dankes für die Arbeit"),
    "JPEmperorsBirthday": ("Emperor's Birthday", "Compleanno dell'Imperatore", "Anniversaire de l'Empereur", "Verjaardag van de Keizer", "Geburtstag des Kaisers"),
    "SANewYearsDay": "NewYearsDay",
    "SAHumanRightsDay": ("Human Rights Day", "Giornata dei diritti umani", "Journée des droits de l'homme", "Dag van de mensenrechten", "Tag der Menschenrechte"),
    "SAFamilyDay": ("Family Day", "Giornata della famiglia", "Journée de la famille", "Dag van het gezin", "Familientag"),
    "SAFreedomDay": ("Freedom Day", "Giornata della libertà", "Jour de la liberté", "Vrijheidsdag", "Freiheitstag"),
    "SAWorkersDay": ("Workers' Day", "Festa dei lavoratori", "Fête des travailleurs", "Dag van de Arbeid", "Tag der Arbeit"),
    "SAYouthDay": ("Youth Day", "Giornata della gioventù", "Journée de la jeunesse", "Jeugddag", "Tag der Jugend"),
    "SANationalWomensDay": ("National Women's Day", "Giornata nazionale della donna", "Journée nationale de la femme", "Nationale Vrouwendag", "Nationaler Frauentag"),
    "SAHeritageDay": ("Heritage Day", "Giornata del patrimonio", "Journée du patrimoine", "Erfgoeddag", "Tag des Kulturerbes"),
    "SADayOfReconciliation": ("Day of Reconciliation", "Giornata della riconciliazione", "Jour de la réconciliation", "Dag van de verzoening", "Tag der Versöhnung"),
    "SAChristmasDay": "ChristmasDay",
    "SADayOfGoodwill": ("Day of Goodwill", "Giornata della buona volontà", "Jour de la bonne volonté", "Dag van de goede wil", "Tag des guten Willens"),
    "CNNewYearsDay": "NewYearsDay",
    "CNNewYearsDay1": ("Chinese New Year", "Capodanno cinese", "Nouvel An chinois", "Chinees Nieuwjaar", "Chinesisches Neujahr"),
}
for day in range(2, 7):
    HOLIDAY_NAMES[f"CNNewYearsDay{day}"] = (
        f"Chinese New Year (day {day})", f"Capodanno cinese ({day}° giorno)",
        f"Nouvel An chinois ({day}e jour)", f"Chinees Nieuwjaar (dag {day})",
        f"Chinesisches Neujahr (Tag {day})")

# Days of March and September of Japan's vernal and autumnal equinox holidays, as the
# National Astronomical Observatory of Japan computes them (data set of the npm package
# @holiday-jp/holiday_jp, which carries them to 2050).
JAPAN_EQUINOXES = {
    2000: (20, 23),
    2001: (20, 23),
    2002: (21, 23),
    2003: (21, 23),
    2004: (20, 23),
    2005: (20, 23),
    2006: (21, 23),
    2007: (21, 23),
    2008: (20, 23),
    2009: (20, 23),
    2010: (21, 23),
    2011: (21, 23),
    2012: (20, 22),
    2013: (20, 23),
    2014: (21, 23),
    2015: (21, 23),
    2016: (20, 22),
    2017: (20, 23),
    2018: (21, 23),
    2019: (21, 23),
    2020: (20, 22),
    2021: (20, 23),
    2022: (21, 23),
    2023: (21, 23),
    2024: (20, 22),
    2025: (20, 23),
    2026: (20, 23),
    2027: (21, 23),
    2028: (20, 22),
    2029: (20, 23),
    2030: (20, 23),
    2031: (21, 23),
    2032: (20, 22),
    2033: (20, 23),
    2034: (20, 23),
    2035: (21, 23),
    2036: (20, 22),
    2037: (20, 23),
    2038: (20, 23),
    2039: (21, 23),
    2040: (20, 22),
    2041: (20, 23),
    2042: (20, 23),
    2043: (21, 23),
    2044: (20, 22),
    2045: (20, 22),
    2046: (20, 23),
    2047: (21, 23),
    2048: (20, 22),
    2049: (20, 22),
    2050: (20, 23),
}

# Month and day of the first day of the first month of the Chinese lunisolar calendar,
# computed from the true new moons and the winter solstice (npm package date-chinese);
# checked against the published dates of the Spring Festival.
CHINESE_NEW_YEAR = {
    2000: (2, 5),
    2001: (1, 24),
    2002: (2, 12),
    2003: (2, 1),
    2004: (1, 22),
    2005: (2, 9),
    2006: (1, 29),
    2007: (2, 18),
    2008: (2, 7),
    2009: (1, 26),
    2010: (2, 14),
    2011: (2, 3),
    2012: (1, 23),
    2013: (2, 10),
    2014: (1, 31),
    2015: (2, 19),
    2016: (2, 8),
    2017: (1, 28),
    2018: (2, 16),
    2019: (2, 5),
    2020: (1, 25),
    2021: (2, 12),
    2022: (2, 1),
    2023: (1, 22),
    2024: (2, 10),
    2025: (1, 29),
    2026: (2, 17),
    2027: (2, 6),
    2028: (1, 26),
    2029: (2, 13),
    2030: (2, 3),
    2031: (1, 23),
    2032: (2, 11),
    2033: (1, 31),
    2034: (2, 19),
    2035: (2, 8),
    2036: (1, 28),
    2037: (2, 15),
    2038: (2, 4),
    2039: (1, 24),
    2040: (2, 12),
    2041: (2, 1),
    2042: (1, 22),
    2043: (2, 10),
    2044: (1, 30),
    2045: (2, 17),
    2046: (2, 6),
    2047: (1, 26),
    2048: (2, 14),
    2049: (2, 2),
    2050: (1, 23),
}


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def holiday_name(text):
    return escape(text).replace("'", "&apos;")


def main():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">',
             '<dict>']

    def add(depth, text):
        lines.append("\t" * depth + text)

    add(1, "<key>HolidayCountries</key>")
    add(1, "<dict>")
    for country, keys in COUNTRIES.items():
        add(2, f"<key>{country}</key>")
        add(2, "<array>")
        for key in keys:
            add(3, f"<string>{key}</string>")
        add(2, "</array>")
    add(1, "</dict>")

    add(1, "<key>HolidayCountryNames</key>")
    add(1, "<dict>")
    for country, names in COUNTRY_NAMES.items():
        assert "'" not in "".join(names), country
        add(2, f"<key>{country}</key>")
        add(2, "<dict>")
        for language, name in zip(LANGUAGES, names):
            add(3, f"<key>{language}</key>")
            add(3, f"<string>{escape(name)}</string>")
        add(2, "</dict>")
    add(1, "</dict>")

    add(1, "<key>HolidayNames</key>")
    add(1, "<dict>")
    for key, names in HOLIDAY_NAMES.items():
        add(2, f"<key>{key}</key>")
        add(2, "<dict>")
        if isinstance(names, str):
            assert isinstance(HOLIDAY_NAMES[names], tuple), key
            add(3, "<key>**</key>")
            add(3, f"<string>{names}</string>")
        else:
            for language, name in zip(LANGUAGES, names):
                add(3, f"<key>{language}</key>")
                add(3, f"<string>{holiday_name(name)}</string>")
        add(2, "</dict>")
    add(1, "</dict>")

    add(1, "<key>JapanEquinoxes</key>")
    add(1, "<dict>")
    for year, (march, september) in JAPAN_EQUINOXES.items():
        add(2, f"<key>{year}</key>")
        add(2, "<dict>")
        add(3, "<key>March</key>")
        add(3, f"<integer>{march}</integer>")
        add(3, "<key>September</key>")
        add(3, f"<integer>{september}</integer>")
        add(2, "</dict>")
    add(1, "</dict>")

    add(1, "<key>ChineseNewYear</key>")
    add(1, "<dict>")
    for year, (month, day) in CHINESE_NEW_YEAR.items():
        add(2, f"<key>{year}</key>")
        add(2, f"<string>{year}-{month}-{day}</string>")
    add(1, "</dict>")

    lines += ["</dict>", "</plist>"]

    for keys in COUNTRIES.values():
        for key in keys:
            assert key in HOLIDAY_NAMES, key
    assert sorted(JAPAN_EQUINOXES) == list(range(2000, 2051))
    assert sorted(CHINESE_NEW_YEAR) == list(range(2000, 2051))

    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources",
                          "BankHolidays.plist")
    temporary = target + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    os.replace(temporary, target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
