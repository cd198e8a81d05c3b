// Choice pop-ups: the rows and codes of every list, selecting by code with its fallback to the
// default row, and when Change reaches the owner.
#include <gtest/gtest.h>

#include <functional>

#include "platform/fakes.h"
#include "platform/window.h"
#include "texts/loadstrings.h"
#include "texts/localizedstring.h"
#include "texts/mlocalizedstrings.h"
#include "texts/popuplists.h"
#include "widgets/popupchoices.h"

namespace {
// The list as "caption=code" per row.
std::vector<std::string> Rows(const PopupChoices& p) {
  // The row count comes from the list and the code from Values. The two must stay parallel; at()
  // throws when a row has no code, so a short code list fails the test instead of reading past the
  // end.
  std::vector<std::string> out;
  for (int r = 0; r < p.ListCount(); ++r) out.push_back(p.List(r) + "=" + std::to_string(p.Values.at(r)));
  return out;
}
using R = std::vector<std::string>;

// A pop-up with a counter of its Change events. The handler holds the address of this object, so
// it must not be copied or moved; the tests keep it as a local variable.
struct Counted {
  PopupChoices popup{"Popup"};
  int changes = 0;
  Counted() {
    popup.Change.Handle([this] { ++changes; });
  }
};
}  // namespace

TEST(PopupLists, RowsCodesAndDefaultOfEveryList) {
  // Here daily comes in two rows, with the codes 360 and 365. The payment list below has a single
  // daily row with code 365, which is why code 360 finds no row there.
  const R normal{"annually=1",     "semiannually=2", "quarterly=4", "bimonthly=6",     "monthly=12",
                 "semimonthly=24", "biweekly=26",    "weekly=52",   "daily (360)=360", "daily (365)=365"};
  const R payment{"annually=1",     "semiannually=2", "quarterly=4", "bimonthly=6", "monthly=12",
                  "semimonthly=24", "biweekly=26",    "weekly=52",   "daily=365"};
  // Joins lists end to end, so a longer list is written as its extra rows around a shared one.
  // Never, a separator and the ten normal rows make 12 rows, and annually moves from row 0 to row
  // 2, the default index of that case.
  auto join = [](std::initializer_list<R> parts) {
    R out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  // Each case holds a build method, the rows it must give and its default index. That index is a
  // row number, not a code. Separators are rows as well, with the caption "-" and the code 99, so
  // they count when a row number is worked out.
  struct Case {
    const char* name;
    std::function<void(PopupChoices&)> build;
    R rows;
    int defaultIndex;
  } cases[] = {
      {"SetupPeriodsNormal", [](auto& p) { p.SetupPeriodsNormal(); }, normal, 0},
      {"SetupPeriodsNoneNormal", [](auto& p) { p.SetupPeriodsNoneNormal(); }, join({{"never=0", "-=99"}, normal}), 2},
      {"SetupPaymentFrequency", [](auto& p) { p.SetupPaymentFrequency(); }, payment, 0},
      {"SetupPeriodsNormalContinuous", [](auto& p) { p.SetupPeriodsNormalContinuous(); },
       join({normal, {"-=99", "continuously=999"}}), 0},
      {"SetupPeriodsNoneNormalContinuous", [](auto& p) { p.SetupPeriodsNoneNormalContinuous(); },
       join({{"never=0", "-=99"}, normal, {"-=99", "continuously=999"}}), 2},
      {"SetupActuarialInterestCompoundingFrequency", [](auto& p) { p.SetupActuarialInterestCompoundingFrequency(); },
       join({payment, {"-=99", "continuously=999"}}), 0},
      {"SetupPeriods",
       [](auto& p) { p.SetupPeriods(); },
       {"annual=1", "semiannual=2", "quarterly=4", "bimonthly=6", "monthly=12", "semimonthly=24", "biweekly=26",
        "weekly=52", "daily=365"},
       0},
      {"SetupPeriodsLoanExtraPmtPPYPayments",
       [](auto& p) { p.SetupPeriodsLoanExtraPmtPPYPayments(); },
       {"annual=1", "semiannual=2", "quarterly=4", "bimonthly=6", "monthly=12", "semimonthly=24"},
       0},
      {"SetupPeriodsLoanExtraPmtPPYExtraPayment",
       [](auto& p) { p.SetupPeriodsLoanExtraPmtPPYExtraPayment(); },
       {"Annual=1", "Semiannual=2", "Quarterly=4", "Bimonthly=6", "Monthly=12", "Semimonthly=24"},
       0},
      {"SetupPeriodsLifeAnnuityPPY",
       [](auto& p) { p.SetupPeriodsLifeAnnuityPPY(); },
       {"Annual=1", "Semiannual=2", "Quarterly=4", "Monthly=12"},
       0},
      {"SetupBondCouponFrequency",
       [](auto& p) { p.SetupBondCouponFrequency(); },
       {"Annual=1", "Semiannual=2", "Quarterly=4"},
       0},
      {"SetupPeriodsAdjustDateSimple",
       [](auto& p) { p.SetupPeriodsAdjustDateSimple(); },
       {"none=0", "end of month=1"},
       1},
      {"SetupPeriodsAdjustDateExtended",
       [](auto& p) { p.SetupPeriodsAdjustDateExtended(); },
       {"none=0", "end of month=1", "-=99", "preceding weekday=2", "preceding modified=4", "following weekday=3",
        "following modified=5"},
       1},
      {"SetupPeriodsDaycount",
       [](auto& p) { p.SetupPeriodsDaycount(); },
       {"act/act=2", "act/act EUR=22", "act/365 F=0", "act/365 L=23", "act/365 NL=21", "act/360=1", "-=99", "30/360=3",
        "30E/360=4", "30E+/360=5", "30/360 ISDA=6", "30/360 US Bond=12", "-=99", "30E/360 ISDA=8", "30/360 US=9",
        "30/360 SIA=10", "30/360 BMA=11", "30/360 IT=7"},
       0},
      {"SetupPeriodsRoundInterest",
       [](auto& p) { p.SetupPeriodsRoundInterest(); },
       {"no rounding=0", "round to nearest=1", "round up=2", "round down=3"},
       0},
      {"SetupPeriodsFactorCompounding",
       [](auto& p) { p.SetupPeriodsFactorCompounding(); },
       {"discrete=0", "continuous=1"},
       0},
      {"SetupPeriodsFactorType",
       [](auto& p) { p.SetupPeriodsFactorType(); },
       {"single payment=0", "uniform series=1", "arithmetic gradient=2"},
       0},
      {"SetupPeriodsInvestmentStart",
       [](auto& p) { p.SetupPeriodsInvestmentStart(); },
       {"start of period:=0", "end of period:=1"},
       0},
      {"SetupPeriodsAnnuity",
       [](auto& p) { p.SetupPeriodsAnnuity(); },
       {"Periodic payment:=0", "Future value:=1", "Present value:=2"},
       0},
      {"SetupPeriodsOptionCallPut",
       [](auto& p) { p.SetupPeriodsOptionCallPut(); },
       {"Call option price:=0", "Put option price:=1"},
       0},
      {"SetupPeriodsYearLength",
       [](auto& p) { p.SetupPeriodsYearLength(); },
       {"365 days=365", "364 days=364", "360 days=360"},
       0},
      {"SetupPeriodsGradientType",
       [](auto& p) { p.SetupPeriodsGradientType(); },
       {"none=0", "percentage=1", "amount=2"},
       0},
      {"SetupPeriodsFixedVariableInterest",
       [](auto& p) { p.SetupPeriodsFixedVariableInterest(); },
       {"Fixed rate:=0", "Variable rate:=1"},
       0},
      {"SetupPeriodsCreditCardPayment",
       [](auto& p) { p.SetupPeriodsCreditCardPayment(); },
       {"percentage of the debt:=0", "fixed amount:=1"},
       0},
      {"SetupPeriodsFindRatePayment", [](auto& p) { p.SetupPeriodsFindRatePayment(); }, {"single=0", "periodic=1"}, 0},
      {"SetupBondYieldQuote", [](auto& p) { p.SetupBondYieldQuote(); }, {"Required yield:=0", "Market quote:=1"}, 0},
      {"SetupPeriodsFindValue", [](auto& p) { p.SetupPeriodsFindValue(); }, {"Future value:=0", "Present value:=1"}, 0},
      {"SetupPeriodsDuration 1", [](auto& p) { p.SetupPeriodsDuration(1); }, {"years:=0", "periods:=1"}, 0},
      {"SetupPeriodsDuration 2", [](auto& p) { p.SetupPeriodsDuration(2); }, {"years:=0", "payments:=1"}, 0},
      {"SetupPeriodsDuration 3", [](auto& p) { p.SetupPeriodsDuration(3); }, {"years:=0", "withdrawals:=1"}, 0},
      {"SetupPeriodsDuration 4", [](auto& p) { p.SetupPeriodsDuration(4); }, {}, 0},
      {"SetupHolidayCountry",
       [](auto& p) {
         // The codes are the positions in the list passed in, so a country's code depends on the
         // order in which the caller gives the names. An empty list gives no rows.
         p.SetupHolidayCountry({"Austria", "Belgium", "Canada"});
       },
       {"Austria=0", "Belgium=1", "Canada=2"},
       0},
      {"SetupHolidayCountry empty", [](auto& p) { p.SetupHolidayCountry({}); }, {}, 0},
      {"SetupHolidayYear", [](auto& p) { p.SetupHolidayYear(2000, 2002); }, {"2000=2000", "2001=2001", "2002=2002"}, 0},
      {"SetupHolidayYear reversed", [](auto& p) { p.SetupHolidayYear(2003, 2002); }, {}, 0},
      {"SetupPeriodsDepreciationClassic",
       [](auto& p) { p.SetupPeriodsDepreciationClassic(); },
       {"straight line=0", "declining balance=4", "declining / straight=5", "fixed percentage=1", "sinking fund=3",
        "sum of digits=2"},
       0},
      {"SetupPeriodsDepreciationMACRS",
       [](auto& p) { p.SetupPeriodsDepreciationMACRS(); },
       {"declining 200 %=10", "declining 150 %=11", "straight line (other)=12", "straight line (real)=13"},
       0},
      {"SetupPeriodsDepreciationMACRSConvention_MY_MQ",
       [](auto& p) { p.SetupPeriodsDepreciationMACRSConvention_MY_MQ(); },
       {"half-year=0", "mid-quarter=1"},
       0},
      {"SetupPeriodsDepreciationMACRSConvention_MQ_MM",
       [](auto& p) { p.SetupPeriodsDepreciationMACRSConvention_MQ_MM(); },
       {"mid-quarter=1", "mid-month=2"},
       0},
      {"SetupPeriodsDepreciationMACRS_DB200",
       [](auto& p) { p.SetupPeriodsDepreciationMACRS_DB200(); },
       {"3 year property=30", "5 year property=50", "7 year property=70", "10 year property=100"},
       0},
      {"SetupPeriodsDepreciationMACRS_DB150",
       [](auto& p) { p.SetupPeriodsDepreciationMACRS_DB150(); },
       {"3 year property=30", "5 year property=50", "7 year property=70", "10 year property=100",
        "15 year property=150", "20 year property=200"},
       0},
      {"SetupPeriodsDepreciationMACRS_SLM",
       [](auto& p) { p.SetupPeriodsDepreciationMACRS_SLM(); },
       {"27.5 year property=275", "31.5 year property=315", "39 year property=390", "40 year property=400"},
       0},
  };
  for (const auto& c : cases) {
    PopupChoices p("P");
    // Hidden beforehand, because a pop-up that was visible all along could not prove that the
    // build shows it.
    p.SetVisible(false);
    // 77 is a code in none of the lists above, so a build that wrote any code of its own into
    // ValueSet would be noticed.
    p.ValueSet = 77;
    c.build(p);
    EXPECT_EQ(Rows(p), c.rows) << c.name;
    EXPECT_EQ(p.DefaultIndex, c.defaultIndex) << c.name;
    EXPECT_EQ(p.ListIndex(), -1) << c.name << ": a build selects nothing";
    EXPECT_EQ(p.ValueSet, 77) << c.name << ": a build keeps ValueSet";
    EXPECT_TRUE(p.Visible()) << c.name << ": a build shows the pop-up";
  }
}

TEST(PopupLists, RecoveryPeriodsCaptionsShowTheCodeInYears) {
  PopupChoices p("P");
  p.SetupPeriodsDepreciationMACRS_ADR();
  // Ends the test if the count is wrong, because the loop and the last checks index the rows and
  // codes directly.
  ASSERT_EQ(p.ListCount(), 39);
  const std::vector<int> codes{25,  30,  35,  40,  50,  60,  65,  70,  75,  80,  85,  90,  95,
                               100, 105, 110, 115, 120, 125, 130, 135, 140, 150, 160, 165, 170,
                               180, 190, 200, 220, 240, 250, 265, 280, 300, 350, 400, 450, 500};
  EXPECT_EQ(p.Values, std::vector<std::int32_t>(codes.begin(), codes.end()));
  for (int r = 0; r < p.ListCount(); ++r) {
    const int code = p.Values[r];
    // 265 gives 265 / 10 = 26 and 265 % 10 = 5, so "26.5"; 50 leaves no remainder and gives "5",
    // without a decimal part.
    const std::string years =
        code % 10 ? std::to_string(code / 10) + "." + std::to_string(code % 10) : std::to_string(code / 10);
    EXPECT_EQ(p.List(r), years + " year property") << "row " << r;
  }
  EXPECT_EQ(p.List(0), "2.5 year property");
  EXPECT_EQ(p.List(38), "50 year property");
}

TEST(PopupLists, MonthsAndQuartersFromTheNamesOfTheLanguage) {
  // The names are globals shared with the other tests in this program, so they are saved here and
  // put back at the end.
  const auto savedMonths = MGlobalsAndConstants::gPopupMonth;
  const auto savedQuarters = MGlobalsAndConstants::gPopupQuarter;
  // Entry 0 is a placeholder, so that a month's number is its index and also its code; the first
  // row therefore comes from entry 1.
  MGlobalsAndConstants::gPopupMonth = {""};
  for (int m = 1; m <= 13; ++m) MGlobalsAndConstants::gPopupMonth.push_back("M" + std::to_string(m));
  MGlobalsAndConstants::gPopupQuarter = {"", "Q1", "Q2", "Q3", "Q4"};
  PopupChoices p("P");
  p.SetupPeriodsDepreciationMACRSStartMonth();
  ASSERT_EQ(p.ListCount(), 12);  // a thirteenth name is not a month
  EXPECT_EQ(Rows(p).front(), "M1=1");
  EXPECT_EQ(Rows(p).back(), "M12=12");
  // The same pop-up is built again: the twelve month rows must be gone, not followed by the
  // quarters.
  p.SetupPeriodsDepreciationMACRSStartQuarter();
  EXPECT_EQ(Rows(p), (R{"Q1=1", "Q2=2", "Q3=3", "Q4=4"}));
  // Fewer names than quarters: rows only for the names present.
  MGlobalsAndConstants::gPopupQuarter = {"", "Q1"};
  p.SetupPeriodsDepreciationMACRSStartQuarter();
  EXPECT_EQ(Rows(p), (R{"Q1=1"}));
  // Only the placeholder is left, so there is no month to show. The build must still clear the
  // quarter row left from before and end with an empty list.
  MGlobalsAndConstants::gPopupMonth = {""};
  p.SetupPeriodsDepreciationMACRSStartMonth();
  EXPECT_EQ(p.ListCount(), 0);
  MGlobalsAndConstants::gPopupMonth = savedMonths;
  MGlobalsAndConstants::gPopupQuarter = savedQuarters;
}

// Captions are read from the current translation while the list is built and then stay as text.
// The language is therefore switched back and the translations are cleared before the checks: rows
// still in German prove that nothing is looked up again. The codes do not depend on the language.
TEST(PopupLists, CaptionsFollowTheLanguageWhenBuiltCodesStay) {
  texts::SetTranslations("de", {{"LocPopups.FrequencyDaily", "täglich"}, {"LocPopups.FrequencyAnnually", "jährlich"}});
  texts::SetCurrentLanguage("de");
  PopupChoices p("P");
  p.SetupPeriodsNormal();
  texts::SetCurrentLanguage("en");
  texts::ClearTranslations();
  EXPECT_EQ(p.List(0), "jährlich");
  // One translated word serves both daily rows; the day count in brackets is added to it.
  EXPECT_EQ(p.List(8), "täglich (360)");
  EXPECT_EQ(p.List(9), "täglich (365)");
  EXPECT_EQ(p.Values[9], 365);
}

// SetValue looks for the row with the code and falls back to the default row. ValueSet then takes
// the code of the row selected, not the one asked for: 360 is missing from the payment list, so
// row 0 is selected and ValueSet becomes 1. If a code occurs twice the last row wins: the
// separators lie in rows 1 and 12, and 99 selects row 12.
TEST(PopupChoicesSelection, SetValueSelectsTheRowOfTheCodeOrTheDefault) {
  struct Case {
    const char* name;
    std::function<void(PopupChoices&)> build;
    // The code passed to SetValue, the row it must select and the code that ValueSet must hold
    // afterwards. Several cases have a row unlike the code, such as code 0 in row 2, so that
    // mixing up the two fails.
    int code, row, valueSet;
  } cases[] = {
      {"continuously", [](auto& p) { p.SetupPeriodsNormalContinuous(); }, 999, 11, 999},
      {"360 missing from payment frequency", [](auto& p) { p.SetupPaymentFrequency(); }, 360, 0, 1},
      {"separator: the last one", [](auto& p) { p.SetupPeriodsNoneNormalContinuous(); }, 99, 12, 99},
      {"following weekday", [](auto& p) { p.SetupPeriodsAdjustDateExtended(); }, 3, 5, 3},
      {"fixed percentage", [](auto& p) { p.SetupPeriodsDepreciationClassic(); }, 1, 3, 1},
      {"275 missing from DB200", [](auto& p) { p.SetupPeriodsDepreciationMACRS_DB200(); }, 275, 0, 30},
      {"never missing: default annually", [](auto& p) { p.SetupPeriodsNormal(); }, 0, 0, 1},
      {"unknown date option: end of month", [](auto& p) { p.SetupPeriodsAdjustDateSimple(); }, 5, 1, 1},
      {"act/365 F", [](auto& p) { p.SetupPeriodsDaycount(); }, 0, 2, 0},
  };
  for (const auto& c : cases) {
    // A new pop-up per case starts with no row selected, so each selection is a real change, even
    // of row 0. The build comes before it, and the total of one shows that the build reports
    // nothing.
    Counted t;
    c.build(t.popup);
    t.popup.SetValue(c.code);
    EXPECT_EQ(t.popup.ListIndex(), c.row) << c.name;
    EXPECT_EQ(t.popup.ValueSet, c.valueSet) << c.name;
    EXPECT_EQ(t.changes, 1) << c.name;
  }
}

// The default index here is 2, the row of annually, whose code is 1. Taken for a code, 2 would
// select semiannually in row 3.
TEST(PopupChoicesSelection, DefaultIndexIsARowNotACode) {
  Counted t;
  t.popup.SetupPeriodsNoneNormal();
  t.popup.SetDefaultIndex();
  EXPECT_EQ(t.popup.ListIndex(), 2);
  EXPECT_EQ(t.popup.ValueSet, 1);
  EXPECT_EQ(t.changes, 1);
  t.popup.SetDefaultIndex();  // the row already selected: nothing
  // Code 1 belongs to row 2, which is already selected, so this reports nothing either; the count
  // stays at 1 after both calls.
  t.popup.SetValue(1);
  EXPECT_EQ(t.changes, 1);
  // Selecting by row updates ValueSet just as selecting by code does: row 0 is never, with code 0.
  t.popup.SetListIndex(0);
  EXPECT_EQ(t.popup.ValueSet, 0);
  EXPECT_EQ(t.changes, 2);
}

// Row -1 has no code, so ValueSet stays at 12, yet the owner hears of the change. An owner that
// reads ValueSet in its Change handler must look at ListIndex to tell that nothing is selected.
TEST(PopupChoicesSelection, NoSelectionKeepsValueSetButStillReportsAChange) {
  Counted t;
  t.popup.SetupPeriodsNormal();
  t.popup.SetValue(12);
  ASSERT_EQ(t.popup.ValueSet, 12);
  t.popup.SetListIndex(-1);
  EXPECT_EQ(t.popup.ValueSet, 12);
  EXPECT_EQ(t.changes, 2);
  // A rebuild drops the selection quietly; ValueSet keeps the old list's code.
  t.popup.SetValue(4);
  // The new list has only the codes 0 to 2, so ValueSet 4 now matches none of its rows. The count
  // is 3, from 12, from -1 and from 4, and the rebuild adds nothing. After a rebuild the caller
  // has to select a row to bring ValueSet back in line.
  t.popup.SetupPeriodsFactorType();
  EXPECT_EQ(t.popup.ListIndex(), -1);
  EXPECT_EQ(t.popup.ValueSet, 4);
  EXPECT_EQ(t.changes, 3);
}

// With no rows even the fallback to the default row has nothing to select. ListIndex stays at -1,
// ValueSet keeps its initial 0 and no Change is raised, so the calls are harmless but have no
// effect.
TEST(PopupChoicesSelection, EmptyListOrNoBuildSelectsNothing) {
  Counted t;
  t.popup.SetValue(5);  // before any build: Values {0}, no rows
  t.popup.SetDefaultIndex();
  // 9 is not one of the kinds 1 to 3 that have captions, so the build leaves the list empty, as it
  // does for 4 in the table of lists.
  t.popup.SetupPeriodsDuration(9);
  t.popup.SetDefaultIndex();
  EXPECT_EQ(t.popup.ListIndex(), -1);
  EXPECT_EQ(t.changes, 0);
  EXPECT_EQ(t.popup.ValueSet, 0);
}

// A selection made inside the Open handler moves the row but neither raises Change nor updates
// ValueSet. An owner that fills its pop-up there must set ValueSet itself if it needs the code
// before the user's first choice.
TEST(PopupChoicesSelection, NothingIsReportedWhileTheControlOpens) {
  platform::Window w("W");
  auto& popup = w.Add<PopupChoices>("PopupPeriods", 0);
  int changes = 0, opens = 0;
  popup.Change.Handle([&] { ++changes; });
  popup.Open.Handle([&] {
    ++opens;
    popup.SetupPeriodsNormal();
    popup.SetValue(12);
  });
  // Set before the window is shown, because Show runs the Open handler. Selecting monthly, row 4
  // with code 12, would otherwise replace it, so the 7 found afterwards proves that ValueSet was
  // left alone.
  popup.ValueSet = 7;
  w.Show();
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(popup.ListIndex(), 4);
  EXPECT_EQ(popup.ValueSet, 7);
  EXPECT_EQ(changes, 0);
  // The same call outside the Open handler has its full effect: one Change, and ValueSet takes the
  // code 52.
  popup.SetValue(52);  // after opening: once
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(popup.ValueSet, 52);
  EXPECT_FALSE(popup.Restore);
}

// Unlike the test with made-up names, this one loads the real names from the resources and follows
// them into the pop-up. January in row 0 with code 1 shows that the loaded list has its
// placeholder in entry 0, as the builds expect.
TEST(PopupLists, StartMonthsFromTheBundle) {
  platform::FakeServices fakes;
  // Saved because the two Read calls below replace the global names, and other tests rely on what
  // was there before.
  const auto savedMonths = MGlobalsAndConstants::gPopupMonth;
  const auto savedQuarters = MGlobalsAndConstants::gPopupQuarter;
  MLocalizedStrings::ReadLocalizedStrings();
  LoadStrings::ReadPopupMonthStrings();
  LoadStrings::ReadPopupQuarterStrings();
  PopupChoices p("PopupMACRSStart");
  p.SetupPeriodsDepreciationMACRSStartMonth();
  // Ends the test on a wrong count, since row 11 and its code are read directly below.
  ASSERT_EQ(p.ListCount(), 12);
  EXPECT_EQ(p.List(0), "January");
  EXPECT_EQ(p.Values[0], 1);
  EXPECT_EQ(p.List(11), "December");
  EXPECT_EQ(p.Values[11], 12);
  p.SetupPeriodsDepreciationMACRSStartQuarter();
  EXPECT_EQ(p.ListCount(), 4);
  // Row 3 has code 4: quarters, like months, are numbered from 1 while rows are numbered from 0.
  EXPECT_EQ(p.Values[3], 4);
  MGlobalsAndConstants::gPopupMonth = savedMonths;
  MGlobalsAndConstants::gPopupQuarter = savedQuarters;
}
