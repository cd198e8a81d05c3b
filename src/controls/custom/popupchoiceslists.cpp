// The option lists of the choice pop-ups: rows in order with their codes, separators and the
// default row (a row index, separators counted).
#include "controls/custom/popupchoices.h"
#include "texts/locpopups.h"
#include "texts/locwindowmain.h"

namespace {
using namespace LocPopups;

// The suffixes that tell the two daily rows apart; the blank comes with the suffix.
const char kDaily360[] = " (360)";
const char kDaily365[] = " (365)";
}  // namespace

// The ten normal periods-per-year rows, shared by several lists.
void PopupChoices::AddNormalPeriods() {
  AddValue(FrequencyAnnually(), 1);
  AddValue(FrequencySemiannually(), 2);
  AddValue(FrequencyQuarterly(), 4);
  AddValue(FrequencyBiMonthly(), 6);
  AddValue(FrequencyMonthly(), 12);
  AddValue(FrequencySemiMonthly(), 24);
  AddValue(FrequencyBiWeekly(), 26);
  AddValue(FrequencyWeekly(), 52);
  AddValue(FrequencyDaily() + kDaily360, 360);
  AddValue(FrequencyDaily() + kDaily365, 365);
}

// The same without the 360-day row; the daily row has no suffix.
void PopupChoices::AddPaymentPeriods() {
  AddValue(FrequencyAnnually(), 1);
  AddValue(FrequencySemiannually(), 2);
  AddValue(FrequencyQuarterly(), 4);
  AddValue(FrequencyBiMonthly(), 6);
  AddValue(FrequencyMonthly(), 12);
  AddValue(FrequencySemiMonthly(), 24);
  AddValue(FrequencyBiWeekly(), 26);
  AddValue(FrequencyWeekly(), 52);
  AddValue(FrequencyDaily(), 365);
}

void PopupChoices::SetupPeriodsNormal() {
  Initialize();
  AddNormalPeriods();
  DefaultIndex = 0;
}

// Default row 2 is "annually", below "never" and the separator.
void PopupChoices::SetupPeriodsNoneNormal() {
  Initialize();
  AddValue(FrequencyNever(), 0);
  AddSeparatorLine();
  AddNormalPeriods();
  DefaultIndex = 2;
}

void PopupChoices::SetupPaymentFrequency() {
  Initialize();
  AddPaymentPeriods();
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsNormalContinuous() {
  Initialize();
  AddNormalPeriods();
  AddSeparatorLine();
  AddValue(FrequencyContinuously(), 999);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsNoneNormalContinuous() {
  Initialize();
  AddValue(FrequencyNever(), 0);
  AddSeparatorLine();
  AddNormalPeriods();
  AddSeparatorLine();
  AddValue(FrequencyContinuously(), 999);
  DefaultIndex = 2;
}

void PopupChoices::SetupActuarialInterestCompoundingFrequency() {
  Initialize();
  AddPaymentPeriods();
  AddSeparatorLine();
  AddValue(FrequencyContinuously(), 999);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriods() {
  Initialize();
  AddValue(PeriodsAnnual(), 1);
  AddValue(PeriodsSemiannual(), 2);
  AddValue(PeriodsQuarterly(), 4);
  AddValue(PeriodsBiMonthly(), 6);
  AddValue(PeriodsMonthly(), 12);
  AddValue(PeriodsSemiMonthly(), 24);
  AddValue(PeriodsBiWeekly(), 26);
  AddValue(PeriodsWeekly(), 52);
  AddValue(PeriodsDaily(), 365);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsLoanExtraPmtPPYPayments() {
  Initialize();
  AddValue(PeriodsAnnual(), 1);
  AddValue(PeriodsSemiannual(), 2);
  AddValue(PeriodsQuarterly(), 4);
  AddValue(PeriodsBiMonthly(), 6);
  AddValue(PeriodsMonthly(), 12);
  AddValue(PeriodsSemiMonthly(), 24);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsLoanExtraPmtPPYExtraPayment() {
  Initialize();
  AddValue(LoanExtraAnnualPmt(), 1);
  AddValue(LoanExtraSemiAnnualPmt(), 2);
  AddValue(LoanExtraQuarterlyPmt(), 4);
  AddValue(LoanExtraBiMonthlyPmt(), 6);
  AddValue(LoanExtraMonthlyPmt(), 12);
  AddValue(LoanExtraSemiMonthlyPmt(), 24);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsLifeAnnuityPPY() {
  Initialize();
  AddValue(LifeAnnuityAnnualPmt(), 1);
  AddValue(LifeAnnuitySemiAnnualPmt(), 2);
  AddValue(LifeAnnuityQuarterlyPmt(), 4);
  AddValue(LifeAnnuityMonthlyPmt(), 12);
  DefaultIndex = 0;
}

void PopupChoices::SetupBondCouponFrequency() {
  Initialize();
  AddValue(BondRateAnnualCoupon(), 1);
  AddValue(BondRateSemiAnnualCoupon(), 2);
  AddValue(BondRateQuarterlyCoupon(), 4);
  DefaultIndex = 0;
}

// Default row 1: end of month.
void PopupChoices::SetupPeriodsAdjustDateSimple() {
  Initialize();
  AddValue(DateOptionsNone(), 0);
  AddValue(DateOptionsIfEndOfMonth(), 1);
  DefaultIndex = 1;
}

// Preceding before following, each plain before modified: codes 2, 4, 3, 5.
void PopupChoices::SetupPeriodsAdjustDateExtended() {
  Initialize();
  AddValue(DateOptionsNone(), 0);
  AddValue(DateOptionsIfEndOfMonth(), 1);
  AddSeparatorLine();
  AddValue(DateOptionsPrecedingWeekday(), 2);
  AddValue(DateOptionsPrecedingModified(), 4);
  AddValue(DateOptionsFollowingWeekday(), 3);
  AddValue(DateOptionsFollowingModified(), 5);
  DefaultIndex = 1;
}

// The conventions' names are the same in every language.
void PopupChoices::SetupPeriodsDaycount() {
  Initialize();
  AddValue("act/act", 2);
  AddValue("act/act EUR", 22);
  AddValue("act/365 F", 0);
  AddValue("act/365 L", 23);
  AddValue("act/365 NL", 21);
  AddValue("act/360", 1);
  AddSeparatorLine();
  AddValue("30/360", 3);
  AddValue("30E/360", 4);
  AddValue("30E+/360", 5);
  AddValue("30/360 ISDA", 6);
  AddValue("30/360 US Bond", 12);
  AddSeparatorLine();
  AddValue("30E/360 ISDA", 8);
  AddValue("30/360 US", 9);
  AddValue("30/360 SIA", 10);
  AddValue("30/360 BMA", 11);
  AddValue("30/360 IT", 7);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsRoundInterest() {
  Initialize();
  AddValue(RoundingOptionDisplay(), 0);
  AddValue(RoundingOptionNearest(), 1);
  AddValue(RoundingOptionUp(), 2);
  AddValue(RoundingOptionDown(), 3);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsFactorCompounding() {
  Initialize();
  AddValue(FactorCompoundingTypeDiscrete(), 0);
  AddValue(FactorCompoundingTypeContinuous(), 1);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsFactorType() {
  Initialize();
  AddValue(FactorTypeSinglePayment(), 0);
  AddValue(FactorTypeUniformSeries(), 1);
  AddValue(FactorTypeArithmeticGradient(), 2);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsInvestmentStart() {
  Initialize();
  AddValue(InvestmentTypeSOP(), 0);
  AddValue(InvestmentTypeEOP(), 1);
  DefaultIndex = 0;
}

// The future value is code 1 here but code 0 in SetupPeriodsFindValue.
void PopupChoices::SetupPeriodsAnnuity() {
  Initialize();
  AddValue(AnnuityPeriodicPayment(), 0);
  AddValue(AnnuityFutureValue(), 1);
  AddValue(AnnuityPresentValue(), 2);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsOptionCallPut() {
  Initialize();
  AddValue(LocWindowMain::CallOptionValue(), 0);
  AddValue(LocWindowMain::PutOptionValue(), 1);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsYearLength() {
  Initialize();
  AddValue(LocWindowMain::YearLength365Days(), 365);
  AddValue(LocWindowMain::YearLength364Days(), 364);
  AddValue(LocWindowMain::YearLength360Days(), 360);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsGradientType() {
  Initialize();
  AddValue(GradientNone(), 0);
  AddValue(GradientPercentage(), 1);
  AddValue(GradientAmount(), 2);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsFixedVariableInterest() {
  Initialize();
  AddValue(FixedVariableInterestFixed(), 0);
  AddValue(FixedVariableInterestVariable(), 1);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsCreditCardPayment() {
  Initialize();
  AddValue(CreditCardPaymentsArePct(), 0);
  AddValue(CreditCardPaymentsAreAmt(), 1);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsFindRatePayment() {
  Initialize();
  AddValue(FindRatePmtSingle(), 0);
  AddValue(FindRatePmtPeriodic(), 1);
  DefaultIndex = 0;
}

void PopupChoices::SetupBondYieldQuote() {
  Initialize();
  AddValue(LocWindowMain::RequiredYield(), 0);
  AddValue(LocWindowMain::MarketQuote(), 1);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsFindValue() {
  Initialize();
  AddValue(FindValueFutureValue(), 0);
  AddValue(FindValuePresentValue(), 1);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsDuration(std::int32_t kind) {
  Initialize();
  std::string second;
  switch (kind) {
    case 1: second = DurationPeriods(); break;
    case 2: second = DurationPayments(); break;
    case 3: second = DurationWithdrawals(); break;
    default: return;
  }
  AddValue(DurationYears(), 0);
  AddValue(second, 1);
  DefaultIndex = 0;
}

void PopupChoices::SetupHolidayCountry(const std::vector<std::string>& names) {
  Initialize();
  for (size_t i = 0; i < names.size(); ++i) AddValue(names[i], static_cast<std::int32_t>(i));
  DefaultIndex = 0;
}

void PopupChoices::SetupHolidayYear(std::int32_t first, std::int32_t last) {
  Initialize();
  for (std::int64_t year = first; year <= last; ++year)
    AddValue(std::to_string(year), static_cast<std::int32_t>(year));
  DefaultIndex = 0;
}
