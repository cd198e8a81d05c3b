// The saved input lines of each calculation: caption, TAB, value and suffix, ended by LF, taken
// from the window's controls as they stand.
#include <gtest/gtest.h>

#include <functional>

#include "mainwindow/calculationids.h"
#include "mainwindow/export/exportlinestestsupport.h"

namespace {

using Lines = std::vector<std::string>;

// Makes a failure readable: a TAB becomes a visible mark, and the brackets show a trailing blank,
// the sole difference between "F5 %" and "F5 % ".
std::string Show(const Lines& lines) {
  std::string text;
  for (const std::string& l : lines) {
    std::string shown;
    for (char c : l) shown += c == '\t' ? std::string("<TAB>") : std::string(1, c);
    text += "  [" + shown + "]\n";
  }
  return text;
}

// The controls hold their own names as texts (L0 for label 0, F0 for number field 0, D0 for date
// field 0), so an expected line tells which control each part was read from. ExportLines gives the
// lines without their ends; RateLineEnds looks at those in the raw text.
struct ExportInputLines : ::testing::Test, ExportLinesFixture {
  // Uses EXPECT, not ASSERT, so one wrong calculation does not hide the ones after it in a table.
  // The what text names the case where an id occurs more than once.
  void ExpectLines(std::int32_t id, const Lines& expected, const std::string& what = "") {
    const Lines actual = ExportLines(id);
    EXPECT_EQ(actual, expected) << "id " << id << " " << what << "\nexpected:\n"
                                << Show(expected) << "actual:\n"
                                << Show(actual);
  }
};

// Whole blocks of the calculations whose lines follow no option, with the currency suffix
// " EUR" and the record's percent suffix " % ".
TEST_F(ExportInputLines, FixedBlocks) {
  // The five lines that many payment and loan calculations share: rate, two pop-ups, a term whose
  // caption is joined from label 3 and the duration pop-up, and an amount.
  const Lines basic = {"L0\tF0 %", "L1\tPeriods0", "L2\tPeriods1", "L3 Duration\tF3", "L4\tF4 EUR"};
  // Takes the first list by value, so the shared blocks stay unchanged when a case appends its own
  // lines.
  auto with = [](Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  };
  const Lines lifeTable = {"L0\tLifeTableCountry", "L1\tLifeTableYear"};
  // Starts at label 1 because the first line differs between bonds: book value and duration put a
  // percent suffix on F0, while the yield calculation writes F0 bare. The frequency stands before
  // the caption, which is the English order.
  const Lines coupon = {"L1\tD0", "L2\tD1", "CouponFrequency L3\tF3 %", "L4\tF4 EUR", "L5\tF5 EUR"};
  // Also starts at label 1, since the compound calculation captions its rate line with the
  // FixedVariable row in place of label 0.
  const Lines interestDates = {"L1\tPeriods0", "L2\tD0", "L3\tD1", "L4\tF4 EUR"};
  // Two percent suffixes occur in the table. Most rates end in a fixed " %", while the life
  // calculations use the record's suffix, which has a blank after the sign; "F5 % " is therefore
  // no typing slip. Slices of the basic block keep its first four lines, or three for SavingsGoal,
  // whose fourth line is an amount instead of a term.
  const std::vector<std::pair<std::int32_t, Lines>> cases = {
      {Calc::EffectiveRates, {"L0\tF0 %", "L1\tPeriods0"}},
      {Calc::PeriodicToAnnualRates, {"L0\tF0 %", "L1\tPeriods0"}},
      {Calc::EquivalentRates, {"L0\tF0 %", "L1\tPeriods0", "L2\tPeriods1"}},
      {Calc::Inflation, {"L0\tF0 %", "L1\tF1 %", "L2\tF2 %"}},
      {Calc::SinglePayment, basic},
      {Calc::SinkingFund, basic},
      {Calc::FractionalWithdrawals, basic},
      {Calc::Annuity, with(Lines(basic.begin(), basic.begin() + 4), {"Annuity\tF4 EUR", "L5\tF5"})},
      {Calc::Investments, with(Lines(basic.begin(), basic.begin() + 4), {"L4 InvestmentOccurs\tF4 EUR", "L5\tF5 EUR"})},
      {Calc::SavingsGoal, with(Lines(basic.begin(), basic.begin() + 3), {"L3\tF3 EUR", "L4\tF4 EUR", "L5\tF5 EUR"})},
      {Calc::BSOptionPricing, {"L0\tF0 %", "L1\tF1", "L2\tF2 EUR", "L3\tF3 %", "L4\tF4 EUR", "L5\tF5 %"}},
      {Calc::BSImpliedVolatility,
       {"L0\tF0 %", "L1\tF1", "L2\tF2 EUR", "L3\tF3 %", "L4\tF4 EUR", "OptionCallPut\tF5 EUR"}},
      {Calc::Amortization, basic},
      {Calc::RuleOf78, basic},
      {Calc::InterestOnlyLoan, basic},
      {Calc::FixedPrincipalLoan, basic},
      {Calc::PrepaidInterestLoan, basic},
      {Calc::Balloon, with(basic, {"L5\tF5 EUR"})},
      {Calc::ExtraPrincipalPaymentsLoan, with(basic, {"LoanExtraPmtPPY L5\tF5 EUR"})},
      {Calc::SinkingFundLoan,
       {"L0\tF0 %", "L1\tF1 %", "L2\tPeriods0", "L3\tPeriods1", "L4 Duration\tF3", "L5\tF5 EUR"}},
      {Calc::EquipmentLease, {"L0\tF0 %", "L1\tF1 EUR", "L2\tF2 %", "L3\tF3 EUR", "L4\tF4", "L5\tF5"}},
      {Calc::Probability, with(lifeTable, {"L2\tF2", "L3\tF3", "L4\tF4"})},
      {Calc::PureEndowmentPremium, with(lifeTable, {"L2\tF2", "L3\tF3", "L4\tF4 EUR", "L5\tF5 % "})},
      {Calc::PureEndowmentPayment, with(lifeTable, {"L2\tF2", "L3\tF3", "L4\tF4 EUR", "L5\tF5 % "})},
      {Calc::NYearTermInsurance, with(lifeTable, {"L2\tF2", "L3\tF3", "L4\tF4 EUR", "L5\tF5 % "})},
      {Calc::NYearTermEndowment, with(lifeTable, {"L2\tF2", "L3\tF3", "L4\tF4 EUR", "L5\tF5 % "})},
      {Calc::WholeLifeInsurancePremium, with(lifeTable, {"L2\tF2", "L3\tF3 EUR", "L4\tF4 % "})},
      {Calc::WholeLifeAnnuityPremium, with(lifeTable, {"L2\tF2", "L3\tF3", "LifeAnnuityPPY L4\tF4 EUR", "L5\tF5 % "})},
      {Calc::WholeLifeAnnuityPayment, with(lifeTable, {"L2\tF2", "LifeAnnuityPPY L3\tF3", "L4\tF4 EUR", "L5\tF5 % "})},
      {Calc::TemporaryLifeAnnuityPremium,
       {"L0\tLifeTableCountry LifeTableYear", "L1\tF1", "L2\tF2", "LifeAnnuityPPY L3\tF3 EUR", "L4\tF4 % ", "L5\tF5"}},
      {Calc::TemporaryLifeAnnuityPayment,
       {"L0\tLifeTableCountry LifeTableYear", "L1\tF1", "LifeAnnuityPPY L2\tF2", "L3\tF3 EUR", "L4\tF4 % ", "L5\tF5"}},
      {Calc::CapitalizedCost, {"L0\tF0 %", "L1\tF1 EUR", "L2\tF2", "L3\tF3 EUR", "L4\tF4 EUR", "L5\tF5"}},
      {Calc::BondBookValue, with({"L0\tF0 %"}, coupon)},
      {Calc::BondDuration, with({"L0\tF0 %"}, coupon)},
      {Calc::BondYield, with({"L0\tF0"}, coupon)},
      {Calc::ZeroBondPrice, {"L0\tF0 %", "L1\tPeriods0", "L2\tD0", "L3\tD1", "L4\tF4 EUR"}},
      {Calc::ZeroBondYield, {"L0\tF0", "L1\tPeriods0", "L2\tD0", "L3\tD1", "L4\tF4 EUR"}},
      {Calc::Time, {"L0\tD0", "L1\tD1"}},
      {Calc::YearFraction, {"L0\tD0", "L1\tD1"}},
      {Calc::TermDate, {"L0\tD0", "L1\tF1"}},
      {Calc::DateSeries, {"L0\tPeriods1", "L1\tF1", "L2\tD0", "L3\tDateAdjustment"}},
      {Calc::PeriodsDays, {"L0\tD0", "L1\tD1", "L2\tPeriods0"}},
      {Calc::BankHolidays, {"L0\tHolidayCountry", "L1\tF1"}},
      {Calc::ActuarialInterestDates,
       with(with({"L0\tF0 %"}, interestDates), {"L5\tYearLength", "Rounding:\tno rounding"})},
      {Calc::SimpleInterestDates,
       with(with({"L0\tF0 %"}, interestDates), {"L5\tYearLength", "Rounding:\tno rounding"})},
      {Calc::CompoundInterestDates,
       with(with({"FixedVariable\tF0 %"}, interestDates), {"L5\tDayCount", "Rounding:\tno rounding"})},
      {Calc::Factors, {"L0\tF0 %", "L1\tFactorCompounding", "L2\tFactorPayment", "L3\tF3"}},
  };
  // No option is changed between cases, so the table depends on the options the fixture starts
  // with. CompoundInterestDates, for example, expects the plain rate here, and the table's name
  // before it once FixedVariableInterest is 1.
  for (const auto& [id, expected] : cases) ExpectLines(id, expected);
}

// Ids without a case (54, 55 and any outside 1 to 57) write no input lines.
TEST_F(ExportInputLines, IdsWithoutCaseWriteNothing) {
  // The expected value is a list without elements, not a list holding one empty line. 0 and 58 are
  // the nearest ids on either side of the range.
  for (std::int32_t id : {0, 54, 55, 58, -1}) EXPECT_EQ(ExportLines(id), Lines{}) << "id " << id;
}

// Lines that an option code or the window's captions choose.
TEST_F(ExportInputLines, OptionDependentLines) {
  // The setUp function gets the fixture itself, so a case can alter option codes as well as
  // captions and pop-up rows before its lines are written.
  struct Case {
    const char* what;
    std::int32_t id;
    std::function<void(ExportInputLines&)> setUp;
    Lines expected;
  };
  const Lines basic = {"L0\tF0 %", "L1\tPeriods0", "L2\tPeriods1", "L3 Duration\tF3", "L4\tF4 EUR"};
  auto with = [](Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  };
  // Returns a function that runs later, in the loop at the end of the test, so the code is
  // captured by value; a reference to the parameter would no longer be valid by then.
  auto gradient = [](std::int32_t code) { return [code](ExportInputLines& t) { t.w().values->GradientType = code; }; };
  // Sets both codes together because the start line depends on the pair: method 11 with convention
  // 1 writes MACRSStart, 10 with 0 and 12 with 2 do not, and method 13 writes it with either
  // convention tried here.
  auto macrs = [](std::int32_t method, std::int32_t convention) {
    return [method, convention](ExportInputLines& t) {
      t.w().values->DepreciationTypeMACRS = method;
      t.w().values->DepreciationMACRSConvention = convention;
    };
  };
  // These three lines are common to the MACRS cases. What follows varies: method 13 writes its
  // recovery row X3 as the fourth line, the other methods write the convention there.
  const Lines macrsHead = {"L0\tDepreciationType", "L1\tF1 EUR", "L2\tMACRSLife"};
  // Ends at label 3, because the fifth line is conditional and is appended by the case that
  // expects it.
  const Lines classicHead = {"L0\tDepreciationType", "L1\tF1 EUR", "L2\tF2", "L3\tF3 EUR"};
  // Each case names the one condition it sets; everything else stays at the reset values. Note the
  // difference between a known code for "none" and an unknown code: gradient 0 still writes a line
  // with the row, whereas 3 and -1 drop the line altogether. Credit cards change in two places at
  // once: code 1 gives an amount and five lines, code 0 a percentage and a sixth line with F5.
  const std::vector<Case> cases = {
      // A change of none is the caption and the row alone, with no TAB and no field.
      {"no change", Calc::PeriodicPayments, gradient(0), with(basic, {"L5\tGradient"})},
      {"percent change", Calc::PeriodicPayments, gradient(1), with(basic, {"L5 Gradient:\tF5 %"})},
      {"amount change", Calc::PeriodicPayments, gradient(2), with(basic, {"L5 Gradient:\tF5 EUR"})},
      {"unknown change", Calc::PeriodicPayments, gradient(3), basic},
      {"perpetuity, amount change",
       Calc::Perpetuity,
       gradient(2),
       {"L0\tF0 %", "L1\tPeriods0", "L2\tPeriods1", "L3\tF3", "L4\tF4 EUR", "L5 Gradient:\tF5 EUR"}},
      {"perpetuity, unknown change",
       Calc::Perpetuity,
       gradient(-1),
       {"L0\tF0 %", "L1\tPeriods0", "L2\tPeriods1", "L3\tF3", "L4\tF4 EUR"}},
      {"withdrawals, percent change",
       Calc::PeriodicWithdrawals,
       gradient(1),
       {"L0\tF0 %", "L1\tPeriods0", "L2\tPeriods1", "L3\tF3 EUR", "L4\tF4 EUR", "L5 Gradient:\tF5 %"}},
      {"find rate, single payment",
       Calc::FindRate,
       [](ExportInputLines& t) { t.w().values->FindRatePaymentType = 0; },
       {"L0\tFindRatePayment", "L1\tPeriods0", "L2\tPeriods1", "L3 Duration\tF3", "L4\tF4 EUR", "L5\tF5 EUR"}},
      {"find rate, periodic payments",
       Calc::FindRate,
       [](ExportInputLines& t) { t.w().values->FindRatePaymentType = 1; },
       {"L0\tFindRatePayment", "L1\tPeriods0", "L2\tPeriods1", "L3 Duration\tF3", "FindValue\tF4 EUR", "L5\tF5 EUR"}},
      {"credit cards, amounts",
       Calc::CreditCards,
       [](ExportInputLines& t) { t.w().values->CreditCardPaymentType = 1; },
       {"L0\tF0 %", "L1\tPeriods0", "L2\tPeriods1", "L3\tF3 EUR", "L4 CreditCardPayment\tF4 EUR"}},
      {"credit cards, percentages",
       Calc::CreditCards,
       [](ExportInputLines& t) { t.w().values->CreditCardPaymentType = 0; },
       {"L0\tF0 %", "L1\tPeriods0", "L2\tPeriods1", "L3\tF3 EUR", "L4 CreditCardPayment\tF4 %", "L5\tF5 EUR"}},
      {"bond price, required yield",
       Calc::BondPrice,
       [](ExportInputLines& t) { t.w().values->BondYieldQuote = 0; },
       {"YieldQuote\tF0 %", "L1\tD0", "L2\tD1", "CouponFrequency L3\tF3 %", "L4\tF4 EUR", "L5\tF5 EUR"}},
      {"bond price, market quote",
       Calc::BondPrice,
       [](ExportInputLines& t) { t.w().values->BondYieldQuote = 1; },
       {"YieldQuote\tF0", "L1\tD0", "L2\tD1", "CouponFrequency L3\tF3 %", "L4\tF4 EUR", "L5\tF5 EUR"}},
      // The table's name, a blank and the rate added to it.
      {"variable rate",
       Calc::CompoundInterestDates,
       [](ExportInputLines& t) { t.w().values->FixedVariableInterest = 1; },
       {"FixedVariable\tMainTable F0 %", "L1\tPeriods0", "L2\tD0", "L3\tD1", "L4\tF4 EUR", "L5\tDayCount",
        "Rounding:\tno rounding"}},
      {"rounding up",
       Calc::ActuarialInterestDates,
       [](ExportInputLines& t) { t.w().values->RoundInterestType = 2; },
       {"L0\tF0 %", "L1\tPeriods0", "L2\tD0", "L3\tD1", "L4\tF4 EUR", "L5\tYearLength", "Rounding:\tround up"}},
      {"rounding outside 0 to 3",
       Calc::SimpleInterestDates,
       [](ExportInputLines& t) { t.w().values->RoundInterestType = 7; },
       {"L0\tF0 %", "L1\tPeriods0", "L2\tD0", "L3\tD1", "L4\tF4 EUR", "L5\tYearLength", "Rounding:\t"}},
      // The classic depreciation writes its fifth line while label 4 shows a caption, whatever the
      // method code says.
      {"classic, no fifth caption", Calc::DepreciationClassic,
       [](ExportInputLines& t) {
         // The two classic cases cross the method code and the caption: code 4 with the caption
         // removed, and code 0 with the caption left in place. Were the line chosen by the code,
         // both would fail.
         t.w().LabelInput(4).SetText("");
         t.w().values->DepreciationTypeClassic = 4;
       },
       classicHead},
      {"classic, fifth caption", Calc::DepreciationClassic,
       [](ExportInputLines& t) { t.w().values->DepreciationTypeClassic = 0; }, with(classicHead, {"L4\tF4 % "})},
      {"MACRS real property, mid-year code", Calc::DepreciationMACRS, macrs(13, 0),
       with(macrsHead, {"L3\tX3", "L4\tMACRSStart"})},
      {"MACRS real property, mid-quarter code", Calc::DepreciationMACRS, macrs(13, 1),
       with(macrsHead, {"L3\tX3", "L4\tMACRSStart"})},
      {"MACRS 200 %, mid-year", Calc::DepreciationMACRS, macrs(10, 0), with(macrsHead, {"L3\tMACRSConvention"})},
      {"MACRS 150 %, mid-quarter", Calc::DepreciationMACRS, macrs(11, 1),
       with(macrsHead, {"L3\tMACRSConvention", "L4\tMACRSStart"})},
      {"MACRS straight line, mid-month", Calc::DepreciationMACRS, macrs(12, 2),
       with(macrsHead, {"L3\tMACRSConvention"})},
      // A caption left empty gives a line that begins with the TAB.
      {"empty caption",
       Calc::EffectiveRates,
       [](ExportInputLines& t) { t.w().LabelInput(0).SetText(""); },
       {"\tF0 %", "L1\tPeriods0"}},
      // A pop-up without a selected row gives the empty text.
      {"no selected row",
       Calc::EquivalentRates,
       [](ExportInputLines& t) { t.w().PopupPeriods(1).DeleteAllRows(); },
       {"L0\tF0 %", "L1\tPeriods0", "L2\t"}},
  };
  // The cases share one window, so it is refilled and reset before each of them. The "empty
  // caption" case clears label 0, for instance, and the case after it expects L0 again.
  for (const Case& c : cases) {
    Fill();
    ResetOptions();
    // Must come after Fill and ResetOptions, which would otherwise undo what the case has set.
    c.setUp(*this);
    ExpectLines(c.id, c.expected, c.what);
  }
}

// Field texts are written as they stand: empty, with separators, or invalid.
TEST_F(ExportInputLines, FieldTextsAsTheyStand) {
  // The flag is raised around the three changes and lowered again before the lines are written.
  w().DoingUpdate = true;
  // An empty field does not suppress its line or its suffix: the expected text is the caption, the
  // TAB and " %".
  w().FieldInput(0).SetText("");
  w().FieldInput(1).SetText("1,234,567.50");
  // Field 5 has no suffix in this calculation, so the invalid entry must come out alone, neither
  // corrected nor dropped.
  w().FieldInput(5).SetText("12..3x");
  w().DoingUpdate = false;
  ExpectLines(Calc::CapitalizedCost,
              {"L0\t %", "L1\t1,234,567.50 EUR", "L2\tF2", "L3\tF3 EUR", "L4\tF4 EUR", "L5\t12..3x"},
              "empty rate, separators, invalid entry");
  // With no currency chosen the amount line ends with the field's text.
  Fill();
  // The currency suffix brings its own leading blank, as in " EUR", so an empty suffix leaves no
  // blank behind F4. Fill comes first because the fields still hold the odd entries from above.
  w().cv->CurString = "";
  ExpectLines(Calc::Amortization, {"L0\tF0 %", "L1\tPeriods0", "L2\tPeriods1", "L3 Duration\tF3", "L4\tF4"},
              "no currency");
}

// A loan's rate line ends in "%" and LF, a life rate line in "% " and LF; the saved text keeps
// LF as the only line end.
TEST_F(ExportInputLines, RateLineEnds) {
  w().values->Calculation = Calc::Amortization;
  // Reads the raw text, since ExportLines has already taken the line ends away.
  const std::string loan = inputlines::ExportInputLines(w());
  // Searching for the sign together with the LF fails if a blank slips in between, which a search
  // for "F0 %" alone would not notice.
  EXPECT_NE(loan.find("F0 %\n"), std::string::npos) << loan;
  w().values->Calculation = Calc::PureEndowmentPremium;
  const std::string life = inputlines::ExportInputLines(w());
  // Here the blank before the LF is required; trimming line ends in the export would break this
  // line while leaving the loan's intact.
  EXPECT_NE(life.find("F5 % \n"), std::string::npos) << life;
  EXPECT_EQ(loan.find('\r'), std::string::npos);
  EXPECT_EQ(life.find('\r'), std::string::npos);
}

// The coupon line and the life annuities' frequency line put the caption first in Italian and
// French and the row first in every other language; id 49's sixth line puts the row first always.
TEST_F(ExportInputLines, WordOrderFollowsTheLanguage) {
  // The flag stands for the caption coming before the pop-up's row, as in "L3 CouponFrequency"
  // against "CouponFrequency L3".
  struct Case {
    const char* language;
    bool captionFirst;
  };
  for (const Case& c : {Case{"en", false}, Case{"de", false}, Case{"nl", false}, Case{"it", true}, Case{"fr", true}}) {
    // The language is set before the lines are asked for, and the window is not refilled: the
    // order is chosen when the lines are written.
    texts::SetCurrentLanguage(c.language);
    const std::string coupon = c.captionFirst ? "L3 CouponFrequency\tF3 %" : "CouponFrequency L3\tF3 %";
    for (std::int32_t id : {Calc::BondBookValue, Calc::BondDuration, Calc::BondPrice, Calc::BondYield}) {
      const Lines lines = ExportLines(id);
      // An ASSERT, because the next check indexes the fourth line directly. A wrong count ends the
      // whole test, including the languages still to come.
      ASSERT_EQ(lines.size(), 6u) << c.language << " id " << id;
      EXPECT_EQ(lines[3], coupon) << c.language << " id " << id;
    }
    // The two annuity calculations carry the frequency on different lines: the premium on its
    // fifth, joined to an amount with a currency suffix, the payment on its fourth, joined to a
    // bare number.
    const std::string payments = c.captionFirst ? "L4 LifeAnnuityPPY\tF4 EUR" : "LifeAnnuityPPY L4\tF4 EUR";
    // With at(), a list that is too short raises an exception and fails the test instead of
    // reading past the end.
    EXPECT_EQ(ExportLines(Calc::WholeLifeAnnuityPremium).at(4), payments) << c.language;
    const std::string start = c.captionFirst ? "L3 LifeAnnuityPPY\tF3" : "LifeAnnuityPPY L3\tF3";
    EXPECT_EQ(ExportLines(Calc::WholeLifeAnnuityPayment).at(3), start) << c.language;
    // The expected text does not use captionFirst, so Italian and French must give the same line
    // as English.
    EXPECT_EQ(ExportLines(Calc::ExtraPrincipalPaymentsLoan).at(5), "LoanExtraPmtPPY L5\tF5 EUR") << c.language;
  }
}

}  // namespace
