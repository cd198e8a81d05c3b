// The option lists of the choice pop-ups: rows in order with their codes, separators and the
// default row (a row index, separators counted). Each list is a table of rows; lists that share
// rows (the periods per year) are put together from the same tables.
#include "texts/locpopups.h"
#include "texts/locwindowmain.h"
#include "widgets/popupchoices.h"

namespace {
using namespace LocPopups;
using Row = PopupChoices::Row;

// Fill recognises a separator by its code before it looks at the caption, so the null pointer is
// not called.
constexpr Row kSeparator{nullptr, "", PopupChoices::kSeparatorCode};

// The ten normal periods-per-year rows; the suffix with its blank tells the two daily rows apart.
constexpr Row kNormalPeriods[] = {
    {FrequencyAnnually, "", 1},      {FrequencySemiannually, "", 2}, {FrequencyQuarterly, "", 4},
    {FrequencyBiMonthly, "", 6},     {FrequencyMonthly, "", 12},     {FrequencySemiMonthly, "", 24},
    {FrequencyBiWeekly, "", 26},     {FrequencyWeekly, "", 52},      {FrequencyDaily, " (360)", 360},
    {FrequencyDaily, " (365)", 365},
};
// The same without the 360-day row; the daily row has no suffix.
constexpr Row kPaymentPeriods[] = {
    {FrequencyAnnually, "", 1},  {FrequencySemiannually, "", 2}, {FrequencyQuarterly, "", 4},
    {FrequencyBiMonthly, "", 6}, {FrequencyMonthly, "", 12},     {FrequencySemiMonthly, "", 24},
    {FrequencyBiWeekly, "", 26}, {FrequencyWeekly, "", 52},      {FrequencyDaily, "", 365},
};
// "Never" above the periods: the default row 2 is then "annually", below the separator.
constexpr Row kNever[] = {{FrequencyNever, "", 0}, kSeparator};
// The separator comes first here and last in kNever, so each part brings its own dividing line and
// the periods can stand alone or between the two.
constexpr Row kContinuously[] = {kSeparator, {FrequencyContinuously, "", 999}};

// The same nine codes in the same order as kPaymentPeriods, under other captions, so a code stored
// from one list selects the same row in the other.
constexpr Row kPeriods[] = {
    {PeriodsAnnual, "", 1},    {PeriodsSemiannual, "", 2}, {PeriodsQuarterly, "", 4},
    {PeriodsBiMonthly, "", 6}, {PeriodsMonthly, "", 12},   {PeriodsSemiMonthly, "", 24},
    {PeriodsBiWeekly, "", 26}, {PeriodsWeekly, "", 52},    {PeriodsDaily, "", 365},
};
// The first six codes of kPeriods. A stored 26, 52 or 365 finds no row here, and SetValue then
// falls back to row 0, annual.
constexpr Row kLoanExtraPmtPPYPayments[] = {
    {PeriodsAnnual, "", 1},    {PeriodsSemiannual, "", 2}, {PeriodsQuarterly, "", 4},
    {PeriodsBiMonthly, "", 6}, {PeriodsMonthly, "", 12},   {PeriodsSemiMonthly, "", 24},
};
// Matches kLoanExtraPmtPPYPayments row for row in its codes; only the captions differ. Keep the
// two alike if a code is to be valid in both.
constexpr Row kLoanExtraPmtPPYExtraPayment[] = {
    {LoanExtraAnnualPmt, "", 1},    {LoanExtraSemiAnnualPmt, "", 2}, {LoanExtraQuarterlyPmt, "", 4},
    {LoanExtraBiMonthlyPmt, "", 6}, {LoanExtraMonthlyPmt, "", 12},   {LoanExtraSemiMonthlyPmt, "", 24},
};
// There is no row for code 6, so monthly, code 12, is row 3. A code must not be used as a row
// index here.
constexpr Row kLifeAnnuityPPY[] = {
    {LifeAnnuityAnnualPmt, "", 1},
    {LifeAnnuitySemiAnnualPmt, "", 2},
    {LifeAnnuityQuarterlyPmt, "", 4},
    {LifeAnnuityMonthlyPmt, "", 12},
};
// Row 2 carries code 4: the codes count coupons per year, not rows.
constexpr Row kBondCouponFrequency[] = {
    {BondRateAnnualCoupon, "", 1},
    {BondRateSemiAnnualCoupon, "", 2},
    {BondRateQuarterlyCoupon, "", 4},
};

// Default row 1: end of month.
constexpr Row kAdjustDateSimple[] = {{DateOptionsNone, "", 0}, {DateOptionsIfEndOfMonth, "", 1}};
// Preceding before following, each plain before modified: codes 2, 4, 3, 5.
constexpr Row kAdjustDateExtended[] = {
    {DateOptionsNone, "", 0},
    {DateOptionsIfEndOfMonth, "", 1},
    kSeparator,
    {DateOptionsPrecedingWeekday, "", 2},
    {DateOptionsPrecedingModified, "", 4},
    {DateOptionsFollowingWeekday, "", 3},
    {DateOptionsFollowingModified, "", 5},
};

// The conventions' names are the same in every language.
constexpr Row kDaycount[] = {
    {nullptr, "act/act", 2},
    {nullptr, "act/act EUR", 22},
    {nullptr, "act/365 F", 0},
    {nullptr, "act/365 L", 23},
    {nullptr, "act/365 NL", 21},
    {nullptr, "act/360", 1},
    kSeparator,
    {nullptr, "30/360", 3},
    {nullptr, "30E/360", 4},
    {nullptr, "30E+/360", 5},
    {nullptr, "30/360 ISDA", 6},
    {nullptr, "30/360 US Bond", 12},
    kSeparator,
    {nullptr, "30E/360 ISDA", 8},
    {nullptr, "30/360 US", 9},
    {nullptr, "30/360 SIA", 10},
    {nullptr, "30/360 BMA", 11},
    {nullptr, "30/360 IT", 7},
};

// Code and row agree in this table, but only the code is stored. A new row may go anywhere with a
// new code, while renumbering the old ones would change the meaning of stored choices.
constexpr Row kRoundInterest[] = {
    {RoundingOptionDisplay, "", 0},
    {RoundingOptionNearest, "", 1},
    {RoundingOptionUp, "", 2},
    {RoundingOptionDown, "", 3},
};
constexpr Row kFactorCompounding[] = {{FactorCompoundingTypeDiscrete, "", 0}, {FactorCompoundingTypeContinuous, "", 1}};
constexpr Row kFactorType[] = {
    {FactorTypeSinglePayment, "", 0},
    {FactorTypeUniformSeries, "", 1},
    {FactorTypeArithmeticGradient, "", 2},
};
constexpr Row kInvestmentStart[] = {{InvestmentTypeSOP, "", 0}, {InvestmentTypeEOP, "", 1}};
// The future value is code 1 here but code 0 in kFindValue.
constexpr Row kAnnuity[] = {
    {AnnuityPeriodicPayment, "", 0},
    {AnnuityFutureValue, "", 1},
    {AnnuityPresentValue, "", 2},
};
// These captions come from LocWindowMain, which the using directive above does not cover, so they
// need the full name.
constexpr Row kOptionCallPut[] = {{LocWindowMain::CallOptionValue, "", 0}, {LocWindowMain::PutOptionValue, "", 1}};
// The code is the number of days itself. SetValue(360) selects row 2, while 366, which is not
// listed, selects the default row 0 with code 365.
constexpr Row kYearLength[] = {
    {LocWindowMain::YearLength365Days, "", 365},
    {LocWindowMain::YearLength364Days, "", 364},
    {LocWindowMain::YearLength360Days, "", 360},
};
// Code 0 sits in the default row, so an unknown code falls back to no gradient.
constexpr Row kGradientType[] = {{GradientNone, "", 0}, {GradientPercentage, "", 1}, {GradientAmount, "", 2}};
constexpr Row kFixedVariableInterest[] = {{FixedVariableInterestFixed, "", 0}, {FixedVariableInterestVariable, "", 1}};
constexpr Row kCreditCardPayment[] = {{CreditCardPaymentsArePct, "", 0}, {CreditCardPaymentsAreAmt, "", 1}};
constexpr Row kFindRatePayment[] = {{FindRatePmtSingle, "", 0}, {FindRatePmtPeriodic, "", 1}};
constexpr Row kBondYieldQuote[] = {{LocWindowMain::RequiredYield, "", 0}, {LocWindowMain::MarketQuote, "", 1}};
constexpr Row kFindValue[] = {{FindValueFutureValue, "", 0}, {FindValuePresentValue, "", 1}};

}  // namespace

// The captions are functions, called while the rows are added. A filled list therefore keeps the
// texts of that moment, and has to be filled again to follow a change of language. The parts are
// only views, which is enough because the tables last as long as the program.
void PopupChoices::Fill(std::initializer_list<std::span<const Row>> parts, std::int32_t defaultIndex) {
  Initialize();
  for (const auto& part : parts) {
    for (const Row& row : part) {
      // A row without a caption function consists of its suffix alone, as the day counts do; a row
      // with both joins them, as in the two daily rows with " (360)" and " (365)".
      if (row.code == kSeparatorCode)
        AddSeparatorLine();
      else
        AddValue((row.caption != nullptr ? row.caption("") : std::string()) + std::string(row.suffix), row.code);
    }
  }
  // This has to follow Initialize, which sets the default row to 0. The row is only noted here;
  // SetDefaultIndex or SetValue must be called to select it.
  DefaultIndex = defaultIndex;
}

void PopupChoices::SetupPeriodsNormal() { Fill({kNormalPeriods}, 0); }
void PopupChoices::SetupPeriodsNoneNormal() { Fill({kNever, kNormalPeriods}, 2); }
void PopupChoices::SetupPaymentFrequency() { Fill({kPaymentPeriods}, 0); }
void PopupChoices::SetupPeriodsNormalContinuous() { Fill({kNormalPeriods, kContinuously}, 0); }
// Gives 14 rows: never is row 0, a separator row 1, the periods rows 2 to 11, a separator row 12
// and continuously row 13. SetValue(999) thus selects row 13.
void PopupChoices::SetupPeriodsNoneNormalContinuous() { Fill({kNever, kNormalPeriods, kContinuously}, 2); }
// Built on the nine payment periods, not the ten normal ones, so a stored 360 has no row here and
// falls back to annually.
void PopupChoices::SetupActuarialInterestCompoundingFrequency() { Fill({kPaymentPeriods, kContinuously}, 0); }
void PopupChoices::SetupPeriods() { Fill({kPeriods}, 0); }
void PopupChoices::SetupPeriodsLoanExtraPmtPPYPayments() { Fill({kLoanExtraPmtPPYPayments}, 0); }
void PopupChoices::SetupPeriodsLoanExtraPmtPPYExtraPayment() { Fill({kLoanExtraPmtPPYExtraPayment}, 0); }
void PopupChoices::SetupPeriodsLifeAnnuityPPY() { Fill({kLifeAnnuityPPY}, 0); }
void PopupChoices::SetupBondCouponFrequency() { Fill({kBondCouponFrequency}, 0); }
void PopupChoices::SetupPeriodsAdjustDateSimple() { Fill({kAdjustDateSimple}, 1); }
// End of month lies above the separator, so it is row 1 here as in the simple list.
void PopupChoices::SetupPeriodsAdjustDateExtended() { Fill({kAdjustDateExtended}, 1); }
// Row 0 is act/act with code 2. Code 0 is act/365 F in row 2, so the default row and the code 0
// are different choices.
void PopupChoices::SetupPeriodsDaycount() { Fill({kDaycount}, 0); }
void PopupChoices::SetupPeriodsRoundInterest() { Fill({kRoundInterest}, 0); }
void PopupChoices::SetupPeriodsFactorCompounding() { Fill({kFactorCompounding}, 0); }
void PopupChoices::SetupPeriodsFactorType() { Fill({kFactorType}, 0); }
void PopupChoices::SetupPeriodsInvestmentStart() { Fill({kInvestmentStart}, 0); }
void PopupChoices::SetupPeriodsAnnuity() { Fill({kAnnuity}, 0); }
void PopupChoices::SetupPeriodsOptionCallPut() { Fill({kOptionCallPut}, 0); }
void PopupChoices::SetupPeriodsYearLength() { Fill({kYearLength}, 0); }
void PopupChoices::SetupPeriodsGradientType() { Fill({kGradientType}, 0); }
void PopupChoices::SetupPeriodsFixedVariableInterest() { Fill({kFixedVariableInterest}, 0); }
void PopupChoices::SetupPeriodsCreditCardPayment() { Fill({kCreditCardPayment}, 0); }
void PopupChoices::SetupPeriodsFindRatePayment() { Fill({kFindRatePayment}, 0); }
void PopupChoices::SetupBondYieldQuote() { Fill({kBondYieldQuote}, 0); }
void PopupChoices::SetupPeriodsFindValue() { Fill({kFindValue}, 0); }

void PopupChoices::SetupPeriodsDuration(std::int32_t kind) {
  Initialize();
  // The second caption is settled before a row is added, so an unknown kind returns with no rows
  // at all instead of the years row alone.
  std::string second;
  switch (kind) {
    case 1: second = DurationPeriods(); break;
    case 2: second = DurationPayments(); break;
    case 3: second = DurationWithdrawals(); break;
    default: return;
  }
  AddValue(DurationYears(), 0);
  // Code 1 does not tell which kind was asked for; whoever reads it back must know the kind the
  // list was built with.
  AddValue(second, 1);
  DefaultIndex = 0;
}

void PopupChoices::SetupHolidayCountry(const std::vector<std::string>& names) {
  Initialize();
  // The code is the place in names, so a stored country stays right only while the order of the
  // names does.
  for (size_t i = 0; i < names.size(); ++i) AddValue(names[i], static_cast<std::int32_t>(i));
  DefaultIndex = 0;
}

void PopupChoices::SetupHolidayYear(std::int32_t first, std::int32_t last) {
  Initialize();
  // The 64-bit counter can pass the largest 32-bit year, so the loop ends even when last has that
  // value. From 2020 to 2022 there are three rows, and SetValue(2021) selects row 1; a first year
  // after the last adds none.
  for (std::int64_t year = first; year <= last; ++year) AddValue(std::to_string(year), static_cast<std::int32_t>(year));
  DefaultIndex = 0;
}
