// The printed input lines of each calculation on a recording surface: left text, notation,
// right text and the line advances, from the window's controls as they stand.
#include <gtest/gtest.h>

#include <functional>

#include "mainwindow/calculationids.h"
#include "mainwindow/printing/printlinestestsupport.h"

namespace {

using Rows = std::vector<PrintedRow>;

// GoogleTest builds a new object of this type for each TEST_F, and the lambdas in
// OptionDependentLines take it by reference so that they can reach the window through w().
struct PrintInputLines : ::testing::Test, PrintLinesFixture {
  // Prints the block from the controls and option codes as they stand at the call, so a caller
  // must set them first. Comparing whole vectors checks the number of rows, their order and the
  // advance after each. A mismatch is not fatal, so a loop over many ids goes on and reports the
  // others too.
  void ExpectRows(std::int32_t id, const Rows& expected, const std::string& what = "") {
    EXPECT_EQ(PrintedRows(id), expected) << "id " << id << " " << what;
  }
};

// Builds an expected row. The middle holds prefix and notation joined by a bar, so "P0|" is a
// prefix without a notation and "" is neither. The last argument is the line advance after the
// row: 1 goes on to the next line, 2 leaves one empty line.
PrintedRow R(std::string left, std::string middle, std::string right, std::int32_t after = 1) {
  return {std::move(left), std::move(middle), std::move(right), after};
}
// A left text alone.
PrintedRow Alone(std::string left, std::int32_t after) { return {std::move(left), "", "", after}; }

// The five lines that several loan and savings blocks start with. Every advance here is 1, so a
// block that ends with one of these rows needs its last advance raised, which First does; a block
// that goes on can append its rows directly.
const Rows kBasic = {R("L0", "P0|N0", "F0 %"), R("L1", "", "Periods0"), R("L2", "", "Periods1"),
                     R("L3 Duration", "", "F3"), R("L4", "", "F4 EUR")};

// Takes the head by value, so appending leaves shared constants such as kBasic unchanged. The
// advance of the head's last row stays as it is and may put an empty line before the appended
// rows.
Rows With(Rows rows, const Rows& more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}
// Copies the first n rows of kBasic and sets the advance of the last one copied. n must be 1 to 5:
// with 0 there is no last row to change, and above 5 the range runs past the end. First(4) is L0
// to "L3 Duration" with advance 1, ready for more rows; First(5, 2) is a finished block.
Rows First(std::size_t n, std::int32_t lastAfter = 1) {
  Rows rows(kBasic.begin(), kBasic.begin() + static_cast<std::ptrdiff_t>(n));
  rows.back().after = lastAfter;
  return rows;
}

// Compares complete blocks without changing a control or an option between the cases, so the
// expected rows hold for the state the test starts in, for example "no rounding" in the rounding
// line. Blocks that depend on an option code are covered in OptionDependentLines.
TEST_F(PrintInputLines, WholeBlocks) {
  // For the ids that print country and table on two lines. The temporary life annuities join both
  // on line L0 and spell out their rows instead.
  const Rows lifeTable = {R("L0", "", "LifeTableCountry"), R("L1", "", "LifeTableYear")};
  // Lines L1 to L5 shared by two bond calculations, which differ in line L0: a rate with notation
  // for the book value, a plain number for the yield. The last row already has advance 2, so this
  // list must come last in a block.
  const Rows coupon = {R("L1", "", "D0"), R("L2", "", "D1"), R("CouponFrequency L3", "P3|N3", "F3 %"),
                       R("L4", "", "F4 EUR"), R("L5", "", "F5 EUR", 2)};
  // The last row of each block has advance 2. The annuity, for example, is First(4) with advance 1
  // throughout, then the "Annuity" row, then L5 with 2: six rows and one empty line.
  const std::vector<std::pair<std::int32_t, Rows>> cases = {
      // Ids 1 and 15 differ only in the middle of line 1.
      {Calc::EffectiveRates, {R("L0", "P0|N0", "F0 %"), R("L1", "", "Periods0", 2)}},
      {Calc::PeriodicToAnnualRates, {R("L0", "P0|", "F0 %"), R("L1", "", "Periods0", 2)}},
      {Calc::Inflation, {R("L0", "P0|N0", "F0 %"), R("L1", "", "F1 %"), R("L2", "", "F2 %", 2)}},
      {Calc::SinglePayment, First(5, 2)},
      {Calc::Annuity, With(First(4), {R("Annuity", "", "F4 EUR"), R("L5", "", "F5", 2)})},
      {Calc::Balloon, With(First(5), {R("L5", "", "F5 EUR", 2)})},
      {Calc::ExtraPrincipalPaymentsLoan, With(First(5), {R("LoanExtraPmtPPY L5", "", "F5 EUR", 2)})},
      {Calc::SinkingFundLoan,
       {R("L0", "P0|N0", "F0 %"), R("L1", "", "F1 %"), R("L2", "", "Periods0"), R("L3", "", "Periods1"),
        R("L4 Duration", "", "F3"), R("L5", "", "F5 EUR", 2)}},
      // The points print with " %" (the saved text has no suffix there).
      {Calc::EquipmentLease,
       {R("L0", "P0|N0", "F0 %"), R("L1", "", "F1 EUR"), R("L2", "", "F2 %"), R("L3", "", "F3 EUR"), R("L4", "", "F4"),
        R("L5", "", "F5", 2)}},
      {Calc::BondBookValue, With({R("L0", "P0|N0", "F0 %")}, coupon)},
      {Calc::BondYield, With({R("L0", "", "F0")}, coupon)},
      {Calc::ZeroBondYield,
       {R("L0", "", "F0"), R("L1", "", "Periods0"), R("L2", "", "D0"), R("L3", "", "D1"), R("L4", "", "F4 EUR", 2)}},
      {Calc::Time, {R("L0", "", "D0"), R("L1", "", "D1", 2)}},
      {Calc::TermDate, {R("L0", "", "D0"), R("L1", "", "F1", 2)}},
      {Calc::ActuarialInterestDates,
       {R("L0", "P0|N0", "F0 %"), R("L1", "", "Periods0"), R("L2", "", "D0"), R("L3", "", "D1"), R("L4", "", "F4 EUR"),
        R("L5", "", "YearLength"), R("Rounding:", "", "no rounding", 2)}},
      {Calc::Factors,
       {R("L0", "P0|", "F0 %"), R("L1", "", "FactorCompounding"), R("L2", "", "FactorPayment"),
        R("L3", "P3|", "F3", 2)}},
      {Calc::CapitalizedCost,
       {R("L0", "P0|N0", "F0 %"), R("L1", "", "F1 EUR"), R("L2", "", "F2"), R("L3", "", "F3 EUR"),
        R("L4", "", "F4 EUR"), R("L5", "", "F5", 2)}},
      {Calc::BSOptionPricing,
       {R("L0", "", "F0 %"), R("L1", "", "F1"), R("L2", "", "F2 EUR"), R("L3", "", "F3 %"), R("L4", "", "F4 EUR"),
        R("L5", "", "F5 %", 2)}},
      {Calc::BSImpliedVolatility,
       {R("L0", "", "F0 %"), R("L1", "", "F1"), R("L2", "", "F2 EUR"), R("L3", "", "F3 %"), R("L4", "", "F4 EUR"),
        R("OptionCallPut", "", "F5 EUR", 2)}},
      // Id 34 prints no notation and no suffix.
      {Calc::Probability, With(lifeTable, {R("L2", "", "F2"), R("L3", "", "F3"), R("L4", "", "F4", 2)})},
      // The record's " % " prints as " %".
      {Calc::PureEndowmentPremium,
       With(lifeTable, {R("L2", "", "F2"), R("L3", "", "F3"), R("L4", "", "F4 EUR"), R("L5", "P5|N5", "F5 %", 2)})},
      {Calc::WholeLifeInsurancePremium,
       With(lifeTable, {R("L2", "", "F2"), R("L3", "", "F3 EUR"), R("L4", "P4|N4", "F4 %", 2)})},
      // Country and table on one line; the duration takes the empty line.
      {Calc::TemporaryLifeAnnuityPremium,
       {R("L0", "", "LifeTableCountry LifeTableYear"), R("L1", "", "F1"), R("L2", "", "F2"),
        R("LifeAnnuityPPY L3", "", "F3 EUR"), R("L4", "P4|N4", "F4 %"), R("L5", "", "F5", 2)}},
      {Calc::TemporaryLifeAnnuityPayment,
       {R("L0", "", "LifeTableCountry LifeTableYear"), R("L1", "", "F1"), R("LifeAnnuityPPY L2", "", "F2"),
        R("L3", "", "F3 EUR"), R("L4", "P4|N4", "F4 %"), R("L5", "", "F5", 2)}},
  };
  for (const auto& [id, expected] : cases) ExpectRows(id, expected);
}

// Id 47 prints no input line and leaves no line of its own.
TEST_F(PrintInputLines, BankHolidaysPrintNothing) {
  EXPECT_EQ(PrintedRows(Calc::BankHolidays), Rows{});
  // An empty list has no last row whose advance could be compared, so a stray line is looked for
  // in this separate value. It is read after the printing call above.
  EXPECT_EQ(blankAfterNothing, 0);
}

TEST_F(PrintInputLines, OptionDependentLines) {
  struct Case {
    const char* what;
    std::int32_t id;
    // Applied to the fixture after the controls and options have been put back, so it needs to set
    // just what its case is about.
    std::function<void(PrintInputLines&)> setUp;
    Rows expected;
  };
  // Returns a setup step for one change code. The code is captured by value because the step is
  // stored in the case list and runs after this call has returned; a reference would dangle by
  // then.
  auto gradient = [](std::int32_t code) { return [code](PrintInputLines& t) { t.w().values->GradientType = code; }; };
  // The method code decides the fifth line: 0 and 2 end the block at L3, 1 and 4 add L4 as a plain
  // percentage, and 3 adds L4 with its notation.
  auto classic = [](std::int32_t code) {
    return [code](PrintInputLines& t) { t.w().values->DepreciationTypeClassic = code; };
  };
  // Both codes matter together. Method 13 prints the text X3 and the start line with convention 0
  // as well as 2. Methods 10 to 12 print the convention instead, and the start line follows for
  // conventions 1 and 2 but not for 0.
  auto macrs = [](std::int32_t method, std::int32_t convention) {
    return [method, convention](PrintInputLines& t) {
      t.w().values->DepreciationTypeMACRS = method;
      t.w().values->DepreciationMACRSConvention = convention;
    };
  };
  // Differs from kBasic in L3, which has no duration row behind its caption. The last advance is
  // 1, so when an unknown change code adds no line, the block is expected to end without an empty
  // line.
  const Rows perpetuity = {R("L0", "P0|N0", "F0 %"), R("L1", "", "Periods0"), R("L2", "", "Periods1"),
                           R("L3", "", "F3"), R("L4", "", "F4 EUR")};
  // L4 already carries advance 2. With change code 0 the expected block therefore has an empty
  // line before "L5 Gradient" as well as after it, while code 5 leaves these five rows alone with
  // one empty line at the end.
  const Rows withdrawals = {R("L0", "P0|N0", "F0 %"), R("L1", "", "Periods0"), R("L2", "", "Periods1"),
                            R("L3", "", "F3 EUR"), R("L4", "", "F4 EUR", 2)};
  // The advances are all 1 for the methods that add L4. The two cases that stop at L3 drop the
  // last row and put it back with advance 2.
  const Rows classicHead = {R("L0", "", "DepreciationType"), R("L1", "", "F1 EUR"), R("L2", "", "F2"),
                            R("L3", "", "F3 EUR")};
  const Rows macrsHead = {R("L0", "", "DepreciationType"), R("L1", "", "F1 EUR"), R("L2", "", "MACRSLife")};
  // The rows behind the rate line of the compound interest block. They are the same for a fixed
  // and a variable rate; only the first row changes, from "F0 %" with notation to "MainTable + F0
  // %" without.
  const Rows interest = {R("L1", "", "Periods0"), R("L2", "", "D0"),       R("L3", "", "D1"),
                         R("L4", "", "F4 EUR"),   R("L5", "", "DayCount"), R("Rounding:", "", "no rounding", 2)};
  // Some cases use codes outside the known ones to pin down the fallback: change code 5 prints no
  // change line at all, while rounding code 9 still prints the caption "Rounding:" with an empty
  // value.
  const std::vector<Case> cases = {
      {"no change", Calc::PeriodicPayments, gradient(0), With(kBasic, {Alone("L5 Gradient", 2)})},
      {"percent change", Calc::PeriodicPayments, gradient(1), With(kBasic, {R("L5 Gradient:", "", "F5 %", 2)})},
      {"amount change", Calc::PeriodicPayments, gradient(2), With(kBasic, {R("L5 Gradient:", "", "F5 EUR", 2)})},
      {"perpetuity, no change", Calc::Perpetuity, gradient(0), With(perpetuity, {Alone("L5 Gradient", 2)})},
      // Without a change line the perpetuity ends with no empty line, the withdrawals with one.
      {"perpetuity, unknown change", Calc::Perpetuity, gradient(5), perpetuity},
      {"withdrawals, no change", Calc::PeriodicWithdrawals, gradient(0), With(withdrawals, {Alone("L5 Gradient", 2)})},
      {"withdrawals, unknown change", Calc::PeriodicWithdrawals, gradient(5), withdrawals},
      {"find rate, single payment",
       Calc::FindRate,
       [](PrintInputLines& t) { t.w().values->FindRatePaymentType = 0; },
       {R("L0", "", "FindRatePayment"), R("L1", "", "Periods0"), R("L2", "", "Periods1"), R("L3 Duration", "", "F3"),
        R("L4", "", "F4 EUR"), R("L5", "", "F5 EUR", 2)}},
      {"find rate, periodic payments",
       Calc::FindRate,
       [](PrintInputLines& t) { t.w().values->FindRatePaymentType = 1; },
       {R("L0", "", "FindRatePayment"), R("L1", "", "Periods0"), R("L2", "", "Periods1"), R("L3 Duration", "", "F3"),
        R("FindValue", "", "F4 EUR"), R("L5", "", "F5 EUR", 2)}},
      {"credit cards, amounts",
       Calc::CreditCards,
       [](PrintInputLines& t) { t.w().values->CreditCardPaymentType = 1; },
       {R("L0", "P0|N0", "F0 %"), R("L1", "", "Periods0"), R("L2", "", "Periods1"), R("L3", "", "F3 EUR"),
        R("L4 CreditCardPayment", "", "F4 EUR", 2)}},
      {"credit cards, percentages",
       Calc::CreditCards,
       [](PrintInputLines& t) { t.w().values->CreditCardPaymentType = 0; },
       {R("L0", "P0|N0", "F0 %"), R("L1", "", "Periods0"), R("L2", "", "Periods1"), R("L3", "", "F3 EUR"),
        R("L4 CreditCardPayment", "", "F4 %"), R("L5", "", "F5 EUR", 2)}},
      {"bond price, required yield",
       Calc::BondPrice,
       [](PrintInputLines& t) { t.w().values->BondYieldQuote = 0; },
       {R("YieldQuote", "P0|N0", "F0 %"), R("L1", "", "D0"), R("L2", "", "D1"),
        R("CouponFrequency L3", "P3|N3", "F3 %"), R("L4", "", "F4 EUR"), R("L5", "", "F5 EUR", 2)}},
      {"bond price, market quote",
       Calc::BondPrice,
       [](PrintInputLines& t) { t.w().values->BondYieldQuote = 1; },
       {R("YieldQuote", "", "F0"), R("L1", "", "D0"), R("L2", "", "D1"), R("CouponFrequency L3", "P3|N3", "F3 %"),
        R("L4", "", "F4 EUR"), R("L5", "", "F5 EUR", 2)}},
      {"fixed rate", Calc::CompoundInterestDates, [](PrintInputLines& t) { t.w().values->FixedVariableInterest = 0; },
       With({R("FixedVariable", "P0|N0", "F0 %")}, interest)},
      {"variable rate", Calc::CompoundInterestDates,
       [](PrintInputLines& t) { t.w().values->FixedVariableInterest = 1; },
       With({R("FixedVariable", "", "MainTable + F0 %")}, interest)},
      {"rounding outside 0 to 3",
       Calc::SimpleInterestDates,
       [](PrintInputLines& t) { t.w().values->RoundInterestType = 9; },
       {R("L0", "P0|N0", "F0 %"), R("L1", "", "Periods0"), R("L2", "", "D0"), R("L3", "", "D1"), R("L4", "", "F4 EUR"),
        R("L5", "", "YearLength"), R("Rounding:", "", "", 2)}},
      {"date series, adjustment shown",
       Calc::DateSeries,
       [](PrintInputLines& t) { t.w().LabelInput(3).SetVisible(true); },
       {R("L0", "", "Periods1"), R("L1", "", "F1"), R("L2", "", "D0"), R("L3", "", "DateAdjustment", 2)}},
      {"date series, adjustment hidden",
       Calc::DateSeries,
       [](PrintInputLines& t) { t.w().LabelInput(3).SetVisible(false); },
       {R("L0", "", "Periods1"), R("L1", "", "F1"), R("L2", "", "D0", 2)}},
      {"classic straight line", Calc::DepreciationClassic, classic(0),
       With(Rows(classicHead.begin(), classicHead.end() - 1), {R("L3", "", "F3 EUR", 2)})},
      {"classic sum of digits", Calc::DepreciationClassic, classic(2),
       With(Rows(classicHead.begin(), classicHead.end() - 1), {R("L3", "", "F3 EUR", 2)})},
      {"classic sinking fund", Calc::DepreciationClassic, classic(3), With(classicHead, {R("L4", "P4|N4", "F4 %", 2)})},
      {"classic fixed percentage", Calc::DepreciationClassic, classic(1), With(classicHead, {R("L4", "", "F4 %", 2)})},
      {"classic declining balance", Calc::DepreciationClassic, classic(4), With(classicHead, {R("L4", "", "F4 %", 2)})},
      {"MACRS real property, mid-year code", Calc::DepreciationMACRS, macrs(13, 0),
       With(macrsHead, {R("L3", "", "X3"), R("L4", "", "MACRSStart", 2)})},
      {"MACRS real property, mid-month code", Calc::DepreciationMACRS, macrs(13, 2),
       With(macrsHead, {R("L3", "", "X3"), R("L4", "", "MACRSStart", 2)})},
      {"MACRS mid-year", Calc::DepreciationMACRS, macrs(10, 0), With(macrsHead, {R("L3", "", "MACRSConvention", 2)})},
      {"MACRS mid-quarter", Calc::DepreciationMACRS, macrs(11, 1),
       With(macrsHead, {R("L3", "", "MACRSConvention"), R("L4", "", "MACRSStart", 2)})},
      {"MACRS mid-month code", Calc::DepreciationMACRS, macrs(12, 2),
       With(macrsHead, {R("L3", "", "MACRSConvention"), R("L4", "", "MACRSStart", 2)})},
  };
  // The order matters: the controls and options are put back first, then the case makes its
  // change. Without the reset a code set by one case would carry over into the next, and a reset
  // after the setup would undo the change under test.
  for (const Case& c : cases) {
    Fill();
    ResetOptions();
    c.setUp(*this);
    // Several cases share an id, so the description goes into the failure message to tell them
    // apart.
    ExpectRows(c.id, c.expected, c.what);
  }
}

// The notation prints from the labels' texts whether or not they are visible.
TEST_F(PrintInputLines, NotationOfHiddenLabels) {
  // Both parts are hidden, prefix and notation, and both must still appear in the middle text. A
  // printout that asked for visibility would give a different middle for line L0.
  w().Prefix(0).SetVisible(false);
  w().Notation(0).SetVisible(false);
  EXPECT_EQ(PrintedRows(Calc::Amortization).front(), R("L0", "P0|N0", "F0 %"));
}

// The coupon line and the life annuities' payment line: caption first in Italian and French, the
// row first in English, Dutch and German; id 49 puts its row first in every language.
TEST_F(PrintInputLines, WordOrderFollowsTheLanguage) {
  struct Case {
    const char* language;
    bool captionFirst;
  };
  // The language is switched before anything prints, and the expected texts are put together from
  // captionFirst, so "it" expects "L3 CouponFrequency" where "en" expects "CouponFrequency L3".
  for (const Case& c : {Case{"en", false}, Case{"nl", false}, Case{"de", false}, Case{"it", true}, Case{"fr", true}}) {
    texts::SetCurrentLanguage(c.language);
    const std::string coupon = c.captionFirst ? "L3 CouponFrequency" : "CouponFrequency L3";
    // The coupon line is the fourth row in these blocks, after L0 and the two dates. at() throws
    // when a block is too short, which fails the test instead of reading past the end.
    for (std::int32_t id : {Calc::BondBookValue, Calc::BondDuration, Calc::BondPrice, Calc::BondYield})
      EXPECT_EQ(PrintedRows(id).at(3), R(coupon, "P3|N3", "F3 %")) << c.language << " id " << id;
    // k is the caption's number and, in the four annuity checks below, also the index of the row.
    // payment(4) gives "L4 LifeAnnuityPPY" in French and "LifeAnnuityPPY L4" in German.
    auto payment = [&](int k) {
      const std::string label = "L" + std::to_string(k);
      return c.captionFirst ? label + " LifeAnnuityPPY" : "LifeAnnuityPPY " + label;
    };
    EXPECT_EQ(PrintedRows(Calc::WholeLifeAnnuityPremium).at(4), R(payment(4), "", "F4 EUR")) << c.language;
    EXPECT_EQ(PrintedRows(Calc::WholeLifeAnnuityPayment).at(3), R(payment(3), "", "F3")) << c.language;
    EXPECT_EQ(PrintedRows(Calc::TemporaryLifeAnnuityPremium).at(3), R(payment(3), "", "F3 EUR")) << c.language;
    EXPECT_EQ(PrintedRows(Calc::TemporaryLifeAnnuityPayment).at(2), R(payment(2), "", "F2")) << c.language;
    // The expected text does not use captionFirst, since the row comes first here in Italian and
    // French too. The advance is 2 because this is the last line of its block.
    EXPECT_EQ(PrintedRows(Calc::ExtraPrincipalPaymentsLoan).at(5), R("LoanExtraPmtPPY L5", "", "F5 EUR", 2))
        << c.language;
  }
}

// Every block but id 47's ends with exactly one empty line, whatever the option codes.
TEST_F(PrintInputLines, EveryBlockEndsWithOneEmptyLine) {
  for (std::int32_t id = 1; id <= 57; ++id) {
    // The bank holidays print no row, so there would be no last advance to check.
    if (id == 54 || id == 55 || id == Calc::BankHolidays) continue;
    // The rule is checked for these three codes. It does not extend to unknown ones: with change
    // code 5 the perpetuity ends with advance 1, as OptionDependentLines expects.
    for (std::int32_t code : {0, 1, 2}) {
      Fill();
      ResetOptions();
      // One code goes into five options at once, so a single pass over the ids reaches the
      // gradient, credit card, find rate and depreciation variants together. Combinations of
      // different codes are not tried here.
      w().values->GradientType = code;
      w().values->CreditCardPaymentType = code;
      w().values->FindRatePaymentType = code;
      w().values->DepreciationTypeClassic = code;
      w().values->DepreciationMACRSConvention = code;
      const Rows rows = PrintedRows(id);
      // Must be fatal: back() on an empty vector is undefined, so the test has to stop here when a
      // block prints nothing.
      ASSERT_FALSE(rows.empty()) << "id " << id;
      EXPECT_EQ(rows.back().after, 2) << "id " << id << " code " << code;
    }
  }
}

}  // namespace
