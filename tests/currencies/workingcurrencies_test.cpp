// Conversion, the working copies and the applying of a downloaded rates document, on the
// shipped currency list.
#include "currencies/workingcurrencies.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "currencies/currencystrings.h"
#include "currencies/ecbrates.h"
#include "currencies/mcurrencies.h"
#include "dates/daynumbers.h"
#include "platform/fakes.h"
#include "testpaths.h"
#include "texts/mlocalizedstrings.h"

namespace {

namespace C = MCurrencies;

// Binary mode hands the parser the bytes of the file unaltered. A file that cannot be opened gives
// an empty text, which ParseECBRatesXML refuses, so a wrong name shows up as a failed parse.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(CORVEX_TEST_DATA_DIR) + "/currencies/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test starts from a fresh live table with the shipped defaults and a working copy bound to
// it. Tests edit one side, call Take, Save or the parser, and then look at both sides to see which
// one was written.
class CurrencyTable : public ::testing::Test {
protected:
  void SetUp() override {
    // The bundle's texts come first because SetupCurrencyStrings fills the table from them; the
    // defaults are then set on the table so prepared.
    MLocalizedStrings::ReadLocalizedStrings();
    C::SetupCurrencyStrings(live);
    C::SetDefaultsCurrency(live);
    // Counts the calls instead of storing anything, so that a test can tell how often Save asks
    // for the preferences to be written.
    working.writePreferences = [this] { ++writes; };
  }
  void TearDown() override {
    working.Clear();
    MLocalizedStrings::ForgetLocalizedStrings();
  }
  // The entry with the ISO code (the first one).
  int Index(const std::string& iso) const {
    // The search starts at 1 because entry 0 is no currency a conversion accepts. On a miss the
    // test is marked as failed but goes on with entry 1, "No currency", so the caller's indexing
    // stays inside the table.
    for (size_t i = 1; i < live.iso.size(); ++i) {
      if (live.iso[i] == iso) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no entry " << iso;
    return 1;
  }
  platform::FakeServices fakes;
  // The live table and the currencies window's working copy of it, as their owners keep them.
  C::CurrencyTable live;
  // Bound to live on construction, so live has to be declared above it: members are built in that
  // order and destroyed in reverse.
  C::WorkingCurrencies working{live};
  int writes = 0;
};

TEST_F(CurrencyTable, ConvertsThroughTheEuro) {
  const int a = Index("USD"), b = Index("GBP");
  // Rates are units per euro: 100 at 2 per euro is 50 euros, and 50 euros at 3 per euro is 150.
  live.conversion[a] = 2;
  live.conversion[b] = 3;
  EXPECT_DOUBLE_EQ(C::Convert(live, 100, a, b), 150);
  EXPECT_DOUBLE_EQ(C::Convert(live, 150, b, a), 100);
  // Entry 1 stands for no currency, and on either side of a conversion it must hand the amount
  // back unchanged, hence the exact comparison. The list includes the euro at 15 and the last
  // entry, 184.
  for (int other : {a, b, 15, 184}) {
    EXPECT_EQ(C::Convert(live, 123.45, 1, other), 123.45) << "from no currency to " << other;
    EXPECT_EQ(C::Convert(live, 123.45, other, 1), 123.45) << "from " << other << " to no currency";
  }
  // The same currency goes through the euro too: 0.1 / 3 * 3 is not 0.1 in doubles.
  live.conversion[b] = 3;
  const double through = 0.1 / 3.0 * 3.0;
  // Exact equality also fixes the order of the arithmetic, division before multiplication;
  // multiplying first could round differently.
  EXPECT_EQ(C::Convert(live, 0.1, b, b), through);
  // Usable indices run from 1 to 184, so 0 and 185 are the nearest values outside on each side.
  EXPECT_EQ(C::Convert(live, 100, 0, b), 100) << "an index outside the table converts nothing";
  EXPECT_EQ(C::Convert(live, 100, a, 185), 100);
}

TEST_F(CurrencyTable, NamesIsoCodesFlagsAndListKindsComeFromTheBundle) {
  // Fatal on a mismatch, since the lines below index the vectors directly.
  ASSERT_EQ(live.name.size(), 185u);
  EXPECT_EQ(live.name[15], "Euro");
  EXPECT_EQ(live.iso[15], "EUR");
  EXPECT_EQ(live.name[1], "No currency");
  EXPECT_GT(live.icon[Index("USD")], 0);
  EXPECT_TRUE(C::IsECBUpdate(Index("USD")));
  EXPECT_FALSE(C::IsManualUpdate(Index("USD")));
  EXPECT_TRUE(C::IsEMUfixed(Index("DEM")));
  EXPECT_TRUE(C::IsManualUpdate(184));
  EXPECT_FALSE(C::IsECBUpdate(184));
}

TEST_F(CurrencyTable, SaveFollowsTheRules) {
  const int usd = Index("USD"), hrk = Index("HRK"), gbp = Index("GBP");
  const double hrkRate = live.conversion[hrk];
  const int hrkDate = live.date[hrk];
  // The selection is put on the entry that is hidden further down, so that Save has to replace it.
  C::gCurrency = gbp;
  working.Take();
  ASSERT_EQ(working.conversion.size(), live.conversion.size());
  working.conversion[usd] = 1.25;
  working.date[usd] = 40000;
  working.conversion[hrk] = 9;  // an EMU-fixed entry: its rate and date stay live as they were
  working.date[hrk] = 40000;
  working.rounding[hrk] = 3;  // ... but the rest of it is saved
  working.symbol[hrk] = "kn";
  working.show[gbp] = false;  // the selection is hidden: it falls back to no currency
  working.ecbDate = 41000;
  // Asked before Save, while the live table still holds the old values to compare with. An
  // EMU-fixed entry counts as changed too, although Save will not take over its rate and date.
  EXPECT_TRUE(working.HasChanged(usd));
  EXPECT_TRUE(working.HasChanged(hrk));
  EXPECT_FALSE(working.HasChanged(Index("JPY")));
  working.Save();
  EXPECT_EQ(live.conversion[usd], 1.25);
  EXPECT_EQ(live.date[usd], 40000);
  EXPECT_EQ(live.conversion[hrk], hrkRate);
  EXPECT_EQ(live.date[hrk], hrkDate);
  // The live rounding is a global array beside the table, so Save has to write to both places.
  EXPECT_EQ(C::gCurrencyRounding[hrk], 3);
  EXPECT_EQ(live.symbol[hrk], "kn");
  EXPECT_FALSE(live.show[gbp]);
  EXPECT_EQ(C::gCurrency, 1);
  EXPECT_EQ(live.ecbDate, 41000);
  // One write for the whole Save, not one for each changed entry.
  EXPECT_EQ(writes, 1);
}

TEST_F(CurrencyTable, ChangeTestIgnoresTheSymbolsLetterCase) {
  const int gbp = Index("GBP");
  live.symbol[gbp] = "gbp";
  working.Take();
  working.symbol[gbp] = "GBP";
  EXPECT_FALSE(working.HasChanged(gbp));
  // Toggled rather than set, so that it differs from the live value whatever the shipped default
  // is.
  working.show[gbp] = !working.show[gbp];
  EXPECT_TRUE(working.HasChanged(gbp));
}

TEST_F(CurrencyTable, ClearKeepsTheSelectionAndTheDownloadDay) {
  // Set before Take, which carries it into the working copy; Clear then empties the vectors but
  // leaves the two single values alone.
  live.ecbDate = 123;
  working.Take();
  working.currency = 20;
  working.Clear();
  EXPECT_TRUE(working.conversion.empty());
  EXPECT_TRUE(working.symbol.empty());
  EXPECT_EQ(working.currency, 20);
  EXPECT_EQ(working.ecbDate, 123);
}

TEST_F(CurrencyTable, DocumentDates) {
  // Day and month are both below 13 here, so swapping them would give 5 September instead of 9
  // May. The second date needs the leap-year rule.
  EXPECT_EQ(C::SetECBDate("2008-05-09"), MDates::DaynumberFromDayMonthYear(9, 5, 2008));
  EXPECT_EQ(C::SetECBDate("2024-02-29"), MDates::DaynumberFromDayMonthYear(29, 2, 2024));
}

TEST_F(CurrencyTable, TheBanksDocumentWritesTheWorkingCopiesOnly) {
  working.Take();
  const int usd = Index("USD"), eek = Index("EEK"), nok = Index("NOK");
  const double liveUsd = live.conversion[usd];
  ASSERT_TRUE(C::ParseECBRatesXML(Fixture("eurofxref-daily.xml"), working));
  const int day = MDates::DaynumberFromDayMonthYear(9, 5, 2008);
  EXPECT_EQ(working.ecbDate, day);
  EXPECT_EQ(working.conversion[usd], 1.5469);
  EXPECT_EQ(working.date[usd], day);
  EXPECT_EQ(working.conversion[nok], 7.8525);
  EXPECT_EQ(working.conversion[eek], 15.6466) << "the kind is not consulted: Save keeps the live rate";
  EXPECT_EQ(live.conversion[usd], liveUsd);
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

TEST_F(CurrencyTable, OnlyEntries14To183AreCompared) {
  working.Take();
  const double before184 = working.conversion[184];
  // Short element names and single quotes are accepted, so the reader does not depend on the names
  // used in the bank's own document. Currencies without a match are passed over and do not make
  // the document fail.
  const std::string doc =
      "<a><c><d time='2010-01-04'><r currency='sit' rate='250'/><r currency='XXX' rate='7'/>"
      "<r currency='ats' rate='8'/></d></c></a>";
  ASSERT_TRUE(C::ParseECBRatesXML(doc, working));
  EXPECT_EQ(working.conversion[14], 250) << live.iso[14] << ", lower case in the document";
  EXPECT_EQ(working.conversion[184], before184) << "the user's own currency";
  EXPECT_EQ(working.conversion[Index("ATS")], live.conversion[Index("ATS")]) << "entry 2 lies before 14";
}

TEST_F(CurrencyTable, ADamagedDocumentChangesNothing) {
  working.Take();
  working.ecbDate = 77;
  const auto rates = working.conversion;
  const auto dates = working.date;
  // The good USD rate stands before the bad JPY one, so a parser that applied rates while still
  // reading would leave USD changed.
  const std::string badRate =
      "<a><c><d time='2010-01-04'><r currency='USD' rate='1.3'/><r currency='JPY' rate='n/a'/></d></c></a>";
  const std::string badDate = "<a><c><d time='2010-13-04'><r currency='USD' rate='1.3'/></d></c></a>";
  const std::string shape = "<a/>";
  const std::pair<std::string, int> refused[] = {{badRate, 110}, {badDate, 109}, {shape, 108}};
  for (const auto& [text, number] : refused) {
    // Reset for each text, so that the number checked below comes from this call and not from the
    // one before.
    C::ECBRatesDocument::Status status = C::ECBRatesDocument::Status::Good;
    EXPECT_FALSE(C::ParseECBRatesXML(text, working, &status)) << text;
    EXPECT_EQ(C::ECBRefusalNumber(status), number) << text;
    EXPECT_EQ(working.conversion, rates) << text;
    EXPECT_EQ(working.date, dates) << text;
    EXPECT_EQ(working.ecbDate, 77) << text;
  }
  EXPECT_TRUE(fakes.alerts.shown.empty()) << "only a text that is no XML is reported";
  C::ECBRatesDocument::Status status = C::ECBRatesDocument::Status::Good;
  // The unclosed br makes this HTML ill-formed as XML, unlike the three texts above, which are
  // well-formed but have unusable contents.
  EXPECT_FALSE(C::ParseECBRatesXML("<html><body>Moved<br></body></html>", working, &status));
  EXPECT_EQ(C::ECBRefusalNumber(status), 0) << "it has its own message";
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  // A search for the prefix that may only begin at position 0 is a test for "starts with".
  EXPECT_EQ(fakes.alerts.shown[0].message.rfind("XML Error: ", 0), 0u) << fakes.alerts.shown[0].message;
  EXPECT_EQ(working.conversion, rates);
  EXPECT_FALSE(C::ParseECBRatesXML("", working));
  EXPECT_EQ(fakes.alerts.shown.size(), 2u) << "an empty text is no XML either";
}

// fuzz/corpus/ecb_rates/euro_rate.xml names the euro itself, with rate 2 and 3: the euro's
// rate is 1 by definition, so those elements are ignored and the other rates are applied.
TEST_F(CurrencyTable, ADocumentCannotChangeTheEurosOwnRate) {
  std::ifstream in(std::string(CORVEX_SOURCE_DIR) + "/fuzz/corpus/ecb_rates/euro_rate.xml", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  working.Take();
  const int eur = Index("EUR"), usd = Index("USD");
  // Without this range check the test could pass merely because the euro's index is never compared
  // with the document.
  ASSERT_GE(eur, C::kFirstDownloadIndex) << "the euro's entry is one that a download compares";
  ASSERT_LE(eur, C::kLastDownloadIndex);
  const double euroRate = working.conversion[eur];
  const std::int32_t euroDate = working.date[eur];
  ASSERT_TRUE(C::ParseECBRatesXML(text.str(), working));
  EXPECT_EQ(working.conversion[eur], euroRate);
  EXPECT_EQ(working.conversion[eur], 1.0);
  EXPECT_EQ(working.date[eur], euroDate);
  EXPECT_EQ(working.conversion[usd], 1.5469) << "the other rates of the document are applied";
}

}  // namespace
