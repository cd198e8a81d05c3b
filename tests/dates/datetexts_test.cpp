// Date texts in the system's order, the probe of the system's short-date format, and
// year/month/day texts.
#include <gtest/gtest.h>

#include <string>

#include "dates/dateglobals.h"
#include "dates/datetexts.h"
#include "dates/daynumbers.h"
#include "formatting/maskformat.h"
#include "platform/fakes.h"
#include "texts/localizedstring.h"

using namespace MDates;
namespace G = MGlobalsAndConstants;

namespace {
std::int32_t TextsDay(int day, int month, int year) { return DaynumberFromDayMonthYear(day, month, year); }

// A system short-date format that writes the probe date exactly as given.
class FixedDateFormat : public platform::DateFormat {
public:
  std::string ShortDate(int, int, int) override { return text; }
  std::string text;
};

class DateTextsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Reset();
    // Today and the date texts as the windows give them: the fake clock's date, the fake
    // date format's texts.
    SetTodayReader([] {
      const platform::LocalDateTime now = platform::TheClock().Now();
      return DaynumberFromDayMonthYear(now.day, now.month, now.year);
    });
    Date::SetDateTextWriters([](int y, int m, int d) { return platform::TheDateFormat().ShortDate(y, m, d); },
                             [](int y, int m, int d) { return platform::TheDateFormat().LongDate(y, m, d); });
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    G::gSystemDateFields = {};
    G::gSystemFormat.clear();
    G::gToday = 0;
  }
  // The system writes dates in this order with this separator; the application records the
  // order as its start-up does.
  void System(std::string order, std::string separator, bool leadingZeros = false, bool fourDigitYear = false) {
    fakes.dateFormat.order = std::move(order);
    fakes.dateFormat.separator = std::move(separator);
    fakes.dateFormat.leadingZeros = leadingZeros;
    fakes.dateFormat.fourDigitYear = fourDigitYear;
    G::gSystemFormat = SystemDateFormat();
  }
  // The system's short date of 2 January 1904 reads exactly this text.
  void ProbeReads(std::string text) {
    fixed.text = std::move(text);
    platform::ServiceSet set = fakes.Set();
    set.dateFormat = &fixed;
    platform::InstallServices(set);
  }
  platform::FakeServices fakes;
  FixedDateFormat fixed;
};
}  // namespace

TEST_F(DateTextsTest, ProbeFindsOrderSeparatorAndToday) {
  const struct {
    const char* order;
    const char* separator;
    bool zeros, fourDigits;
    const char* pattern;
  } cases[] = {
      {"MDY", "/", false, false, "[mm/dd/yyyy]"}, {"DMY", ".", true, false, "[dd.mm.yyyy]"},
      {"YMD", "-", true, true, "[yyyy-mm-dd]"},   {"DMY", "/", false, true, "[dd/mm/yyyy]"},
      {"YDM", "/", false, false, "[yyyy/dd/mm]"}, {"MYD", " ", true, true, "[mm yyyy dd]"},
      {"DYM", ".", false, false, "[dd.yyyy.mm]"},
  };
  for (const auto& c : cases) {
    fakes.clock.now = {2009, 3, 15, 10, 0, 0};
    System(c.order, c.separator, c.zeros, c.fourDigits);
    EXPECT_EQ(G::gSystemFormat, c.pattern) << c.order << " " << c.separator;
    EXPECT_EQ(G::gSystemDateFields[0], c.separator);
    EXPECT_EQ(G::gToday, TextsDay(15, 3, 2009));
  }
  fakes.dateFormat.order = "MDY";
  fakes.dateFormat.separator = "/";
  EXPECT_EQ(SystemDateFormat(), "[mm/dd/yyyy]");
  EXPECT_EQ(G::gSystemDateFields, (std::array<std::string, 4>{"/", "mm", "dd", "yyyy"}));
}

TEST_F(DateTextsTest, ProbeOfUnusualShortDates) {
  const struct {
    const char* probe;
    const char* pattern;
  } cases[] = {
      {"2 January 1904", "[dd mm yyyy]"},
      {"Jan/2/1904", "[mm/dd/yyyy]"},
      {"02-JAN-04", "[dd-mm-yyyy]"},
      {"2.J.04", "[dd.mm.yyyy]"},
      {"Jan 2, 1904", "[mm  yyyy]"},
      {"2/1/4", "[dd/mm/]"},
      {"1904年1月2日", "[日日]"},
      {"1904\xE2\x80\x91"
       "01\xE2\x80\x91"
       "02",
       "[yyyy\xE2\x80\x91mm\xE2\x80\x91"
       "dd]"},
  };
  for (const auto& c : cases) {
    ProbeReads(c.probe);
    EXPECT_EQ(SystemDateFormat(), c.pattern) << c.probe;
  }
  // Digits only: no separator, no kinds, and the separator found before stays recorded.
  ProbeReads("1/2/04");
  SystemDateFormat();
  ProbeReads("010204");
  EXPECT_EQ(SystemDateFormat(), "[]");
  EXPECT_EQ(G::gSystemDateFields, (std::array<std::string, 4>{"/", "", "", ""}));
}

TEST_F(DateTextsTest, DateTextsInTheRecordedOrder) {
  const struct {
    const char* order;
    const char* separator;
    std::int32_t day;
    const char* text;
  } cases[] = {
      {"MDY", "/", TextsDay(29, 2, 2008), "02/29/2008"},
      {"MDY", "/", TextsDay(5, 3, 2008), "03/05/2008"},
      {"DMY", ".", TextsDay(29, 2, 2008), "29.02.2008"},
      {"YMD", "-", TextsDay(29, 2, 2008), "2008-02-29"},
      {"DMY", "/", 1, "02/01/1904"},
      {"DMY", "/", TextsDay(31, 12, 999), "31/12/999"},
      {"YDM", "/", TextsDay(5, 3, 2008), "2008/05/03"},
      {"MYD", ".", TextsDay(5, 3, 2008), "03.2008.05"},
      {"DYM", "-", TextsDay(5, 3, 2008), "05-2008-03"},
      {"DMY", ".", TextsDay(31, 12, 2200), "31.12.2200"},
  };
  for (const auto& c : cases) {
    System(c.order, c.separator);
    EXPECT_EQ(DaynumberToDateString(c.day), c.text) << c.order << " " << c.separator;
  }
}

TEST_F(DateTextsTest, NoDateTextsBeforeSetUpOrForAnUnknownOrder) {
  EXPECT_EQ(DaynumberToDateString(TextsDay(29, 2, 2008)), "");
  G::gSystemFormat = "[mm/dd/]";
  G::gSystemDateFields = {"/", "mm", "dd", ""};
  EXPECT_EQ(DaynumberToDateString(TextsDay(29, 2, 2008)), "");
}

TEST_F(DateTextsTest, DateTextsKeepTheOrderOfTheLastSetUp) {
  System("MDY", "/");
  fakes.dateFormat.order = "DMY";
  EXPECT_EQ(SystemDateFormat(), "[dd/mm/yyyy]");
  EXPECT_EQ(DaynumberToDateString(TextsDay(5, 3, 2008)), "03/05/2008");
  // The typed fields follow the fresh probe.
  EXPECT_EQ(ExtractDayFromDateString("05/03/2008"), 5);
}

TEST_F(DateTextsTest, TypedFields) {
  const struct {
    const char* order;
    const char* separator;
    const char* typed;
    int day, month, year;
  } cases[] = {
      {"DMY", "/", "29-2-2008", 29, 2, 2008},
      {"DMY", "/", "29.2.2008", 29, 2, 2008},
      {"DMY", "/", "29/02/2008", 29, 2, 2008},
      {"DMY", "/", "29/2", 29, 2, 0},
      {"DMY", "/", "29-02-08", 29, 2, 8},
      {"MDY", "/", "2/29/2008", 29, 2, 2008},
      {"YMD", "-", "2008-02-29", 29, 2, 2008},
      {"YMD", ".", "2008/2/29", 29, 2, 2008},
      {"YDM", "/", "2008.29.2", 29, 2, 2008},
      {"DYM", " ", "29 2008 2", 29, 2, 2008},
      {"MYD", " ", "2-2008 29", 29, 2, 2008},
      {"DMY", "/", "12abc/x3/2008.7", 12, 0, 2008},
      {"DMY", "/", "", 0, 0, 0},
      {"DMY", "/", "+3/ 4/ 2009", 3, 4, 2009},
      {"DMY", "/", "1e2/1/99999999999", 100, 1, 2147483647},
  };
  for (const auto& c : cases) {
    System(c.order, c.separator);
    EXPECT_EQ(ExtractDayFromDateString(c.typed), c.day) << c.order << " '" << c.typed << "'";
    EXPECT_EQ(ExtractMonthFromDateString(c.typed), c.month) << c.order << " '" << c.typed << "'";
    EXPECT_EQ(ExtractYearFromDateString(c.typed), c.year) << c.order << " '" << c.typed << "'";
  }
}

TEST_F(DateTextsTest, TypedFieldsReadNothingUnderAnUnknownOrder) {
  ProbeReads("2/1/4");
  EXPECT_EQ(ExtractDayFromDateString("29/02/2008"), 0);
  EXPECT_EQ(ExtractMonthFromDateString("29/02/2008"), 0);
  EXPECT_EQ(ExtractYearFromDateString("29/02/2008"), 0);
}

TEST_F(DateTextsTest, DateTextsRoundTripInEveryOrderAndSeparator) {
  for (const char* order : {"MDY", "DMY", "YMD"})
    for (const char* separator : {"/", ".", "-"}) {
      System(order, separator);
      for (std::int32_t day :
           {1, 59, 366, TextsDay(29, 2, 2000), TextsDay(31, 12, 2099), TextsDay(1, 3, 2100), 108477}) {
        const std::string text = DaynumberToDateString(day);
        EXPECT_EQ(
            TextsDay(ExtractDayFromDateString(text), ExtractMonthFromDateString(text), ExtractYearFromDateString(text)),
            day)
            << order << " " << separator << " '" << text << "'";
      }
    }
}

TEST_F(DateTextsTest, RepeatedProbesAgreeAndTodayFollowsTheClock) {
  System("DMY", ".");
  const auto fields = G::gSystemDateFields;
  fakes.clock.now = {2010, 1, 1, 0, 0, 0};
  EXPECT_EQ(SystemDateFormat(), G::gSystemFormat);
  EXPECT_EQ(G::gSystemDateFields, fields);
  EXPECT_EQ(G::gToday, TextsDay(1, 1, 2010));
}

TEST_F(DateTextsTest, SystemShortAndLongTexts) {
  fakes.dateFormat.order = "DMY";
  fakes.dateFormat.separator = ".";
  fakes.dateFormat.leadingZeros = true;
  fakes.dateFormat.fourDigitYear = true;
  EXPECT_EQ(ShortDateFromDaynumber(TextsDay(29, 2, 2008)), "29.02.2008");
  EXPECT_EQ(LongDateFromDaynumber(TextsDay(29, 2, 2008)), "Friday, February 29, 2008");
  EXPECT_EQ(LongDateFromDaynumber(1), "Saturday, January 2, 1904");
}

TEST(YearMonthDayTexts, ReadWithAnySeparatorOfOneCharacter) {
  EXPECT_EQ(PlistDateToDaynumber("2008/02/29"), TextsDay(29, 2, 2008));
  EXPECT_EQ(PlistDateToDaynumber("2008/2/29"), TextsDay(29, 2, 2008));
  EXPECT_EQ(PlistDateToDaynumber("1904/01/02"), 1);
  for (const char* bad : {"2008-02-29", "2008/02", "", "2008/02/29/1", "/"})
    EXPECT_EQ(PlistDateToDaynumber(bad), 0) << "'" << bad << "'";
  EXPECT_EQ(DaynumberFromYearMonthDayString("2008-02-29", "-"), TextsDay(29, 2, 2008));
  EXPECT_EQ(DaynumberFromYearMonthDayString("2008\xC2\xB7"
                                            "02\xC2\xB7"
                                            "29",
                                            "\xC2\xB7"),
            TextsDay(29, 2, 2008));
  for (const char* separator : {"//", "", "-/"})
    EXPECT_EQ(DaynumberFromYearMonthDayString("2008//02//29", separator), 0) << "'" << separator << "'";
}

TEST_F(DateTextsTest, DisplayPatternInTheLettersOfTheInterfaceLanguage) {
  const struct {
    const char* language;
    const char* dmyDots;
    const char* mdySlashes;
  } cases[] = {
      {"en", "[dd.mm.yyyy]", "[mm/dd/yyyy]"}, {"de", "[tt.mm.jjjj]", "[mm/tt/jjjj]"},
      {"fr", "[jj.mm.aaaa]", "[mm/jj/aaaa]"}, {"it", "[gg.mm.aaaa]", "[mm/gg/aaaa]"},
      {"nl", "[dd.mm.jjjj]", "[mm/dd/jjjj]"}, {"es", "[dd.mm.yyyy]", "[mm/dd/yyyy]"},
  };
  for (const auto& c : cases) {
    texts::SetCurrentLanguage(c.language);
    System("DMY", ".", true);
    EXPECT_EQ(DisplayDateFormat(), c.dmyDots) << c.language;
    fakes.dateFormat.order = "MDY";
    fakes.dateFormat.separator = "/";
    EXPECT_EQ(DisplayDateFormat(), c.mdySlashes) << c.language << ": the display follows a fresh probe";
    EXPECT_EQ(G::gSystemDateFields, (std::array<std::string, 4>{"/", "mm", "dd", "yyyy"}));
  }
  texts::SetCurrentLanguage("en");
}

TEST_F(DateTextsTest, DisplayPatternKeepsAnUnrecognisedFieldEmpty) {
  ProbeReads("2/1/4");
  texts::SetCurrentLanguage("de");
  EXPECT_EQ(DisplayDateFormat(), "[tt/mm/]");
  texts::SetCurrentLanguage("en");
}

TEST(YearMonthDayTexts, WrittenWithFourDigitYearsAndTwoDigitMonthsAndDays) {
  platform::FakeServices fakes;
  MNumberFormatting::SetSystemSeparators({",", "."});
  const struct {
    std::int32_t day;
    const char* text;
  } cases[] = {
      {1, "1904/01/02"},
      {TextsDay(29, 2, 2008), "2008/02/29"},
      {TextsDay(31, 12, 2200), "2200/12/31"},
      {TextsDay(5, 7, 999), "0999/07/05"},
      {TextsDay(1, 1, 10000), "10000/01/01"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DaynumberToPlistDate(c.day), c.text) << "day " << c.day;
    EXPECT_EQ(PlistDateToDaynumber(c.text), c.day) << c.text;
  }
}
