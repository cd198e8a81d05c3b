// The captions of the date inputs with the system's date pattern, in each interface language,
// and their rewrite after the system's date format changed.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/notation/datecaptions.h"
#include "mainwindow/notation/notationsteps.h"
#include "texts/localizedstring.h"

namespace {

// OpenIn gives a window with the notation steps bound, a calculation chosen and recognisable texts
// in the six labels. A test sets the date format, opens the window, calls ChangeLabelsDates and
// then reads the labels back.
struct DateCaptions : ::testing::Test, MainWindowFixture {
  WMain& OpenIn(std::int32_t id) {
    WMain& w = Open([](WMainSteps& s) { BindNotationSteps(s); });
    w.values->Calculation = id;
    // The placeholder texts tell an untouched label from a rewritten one: "old 2" after the call
    // means that row 2 was left alone.
    for (int i = 0; i < 6; ++i) w.LabelInput(i).SetText("old " + std::to_string(i));
    return w;
  }
  std::string Label(int i) { return w().LabelInput(i).Text(); }
  // This only changes what the fake system reports. The labels keep their texts until
  // ChangeLabelsDates runs again.
  void DateFormat(const char* order, const char* separator) {
    fakes.dateFormat.order = order;
    fakes.dateFormat.separator = separator;
  }
};

TEST_F(DateCaptions, TheCaptionsCarryTheSystemsPatternAndFollowItsChange) {
  DateFormat("MDY", "/");
  WMain& w = OpenIn(Calc::Time);
  notation::ChangeLabelsDates(w);
  EXPECT_EQ(Label(0), "Start date [mm/dd/yyyy]:");
  EXPECT_EQ(Label(1), "End date [mm/dd/yyyy]:");
  // Time has two date rows, so the third label must keep its text.
  EXPECT_EQ(Label(2), "old 2");

  DateFormat("DMY", ".");
  // The second call works on a label that already carries a pattern. The caption must be built
  // anew, with [dd.mm.yyyy] in place of [mm/dd/yyyy] and not behind it.
  notation::ChangeLabelsDates(w);
  EXPECT_EQ(Label(0), "Start date [dd.mm.yyyy]:");
}

TEST_F(DateCaptions, TheGivenDateKeepsItsOwnColon) {
  DateFormat("MDY", "/");
  WMain& w = OpenIn(Calc::TermDate);
  notation::ChangeLabelsDates(w);
  // The colon after "date" belongs to the caption's own text and the last one comes with the
  // pattern, so this caption has two where "Start date" has one.
  EXPECT_EQ(Label(0), "Given date: [mm/dd/yyyy]:");
}

TEST_F(DateCaptions, EachCalculationWritesItsDateRowsOnlyAndOthersNone) {
  DateFormat("MDY", "/");
  const std::string settlement = "Settlement date [mm/dd/yyyy]:", redemption = "Redemption date [mm/dd/yyyy]:";
  const std::string start = "Start date [mm/dd/yyyy]:", end = "End date [mm/dd/yyyy]:";
  struct Case {
    std::int32_t id;
    std::array<std::string, 6> labels;
  };
  // The date rows sit in different places: rows 1 and 2 for the coupon bonds, 2 and 3 for the zero
  // bonds and the interest between dates, 0 and 1 for YearFraction and PeriodsDays. DateSeries has
  // a start but no end, and the last two entries have no date row at all.
  const Case cases[] = {
      {Calc::BondBookValue, {"old 0", settlement, redemption, "old 3", "old 4", "old 5"}},
      {Calc::BondDuration, {"old 0", settlement, redemption, "old 3", "old 4", "old 5"}},
      {Calc::BondPrice, {"old 0", settlement, redemption, "old 3", "old 4", "old 5"}},
      {Calc::BondYield, {"old 0", settlement, redemption, "old 3", "old 4", "old 5"}},
      {Calc::ZeroBondPrice, {"old 0", "old 1", settlement, redemption, "old 4", "old 5"}},
      {Calc::ZeroBondYield, {"old 0", "old 1", settlement, redemption, "old 4", "old 5"}},
      {Calc::CompoundInterestDates, {"old 0", "old 1", start, end, "old 4", "old 5"}},
      {Calc::ActuarialInterestDates, {"old 0", "old 1", start, end, "old 4", "old 5"}},
      {Calc::SimpleInterestDates, {"old 0", "old 1", start, end, "old 4", "old 5"}},
      {Calc::DateSeries, {"old 0", "old 1", start, "old 3", "old 4", "old 5"}},
      {Calc::YearFraction, {start, end, "old 2", "old 3", "old 4", "old 5"}},
      {Calc::PeriodsDays, {start, end, "old 2", "old 3", "old 4", "old 5"}},
      {Calc::Amortization, {"old 0", "old 1", "old 2", "old 3", "old 4", "old 5"}},
      {Calc::BankHolidays, {"old 0", "old 1", "old 2", "old 3", "old 4", "old 5"}},
  };
  for (const Case& c : cases) {
    // Opening anew for each case puts the "old" texts back. Otherwise the settlement caption that
    // BondYield writes into row 1 would still be there for ZeroBondPrice, which must leave that
    // row alone.
    WMain& w = OpenIn(c.id);
    notation::ChangeLabelsDates(w);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Label(i), c.labels[i]) << "id " << c.id << " label " << i;
  }
}

TEST_F(DateCaptions, ThePatternsLettersFollowTheInterfaceLanguage) {
  DateFormat("MDY", "/");
  // The order and the separator come from the system, the letters from the language. The same
  // letter can change its meaning: j is the day in French but the year in Dutch and German.
  const std::pair<const char*, const char*> cases[] = {
      {"it", "[mm/gg/aaaa]:"}, {"fr", "[mm/jj/aaaa]:"}, {"nl", "[mm/dd/jjjj]:"}, {"de", "[mm/tt/jjjj]:"}};
  for (const auto& [language, pattern] : cases) {
    // The language is chosen before the window is opened and the captions are written, so both
    // steps run under it.
    texts::SetCurrentLanguage(language);
    WMain& w = OpenIn(Calc::Time);
    notation::ChangeLabelsDates(w);
    EXPECT_TRUE(Label(0).ends_with(pattern)) << language << ": " << Label(0);
    // The pattern alone could be right behind an English caption, so the beginning is checked as
    // well.
    EXPECT_FALSE(Label(0).starts_with("Start")) << language << " names the date in its own words";
  }
}

TEST_F(DateCaptions, TheDayMonthYearOrderInItalianAndGerman) {
  DateFormat("DMY", ".");
  const std::pair<const char*, const char*> cases[] = {{"it", "[gg.mm.aaaa]:"}, {"de", "[tt.mm.jjjj]:"}};
  for (const auto& [language, pattern] : cases) {
    texts::SetCurrentLanguage(language);
    WMain& w = OpenIn(Calc::BondBookValue);
    // BondBookValue has its dates in rows 1 and 2, which is why labels 1 and 2 are read here and
    // not label 0.
    notation::ChangeLabelsDates(w);
    EXPECT_TRUE(Label(1).ends_with(pattern)) << language << ": " << Label(1);
    EXPECT_TRUE(Label(2).ends_with(pattern)) << language << ": " << Label(2);
  }
}

}  // namespace
