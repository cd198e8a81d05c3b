#include "texts/locmenucalculation.h"

namespace LocMenuCalculation {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocMenuCalculation.EffectiveRates", "Effective Rates"},
    {"LocMenuCalculation.SinkingFund", "Sinking Fund"},
    {"LocMenuCalculation.Amortization", "Installment Loan"},
    {"LocMenuCalculation.Annuity", "Annuity"},
    {"LocMenuCalculation.EquivalentRates", "Equivalent Rates"},
    {"LocMenuCalculation.Perpetuity", "Perpetuity"},
    {"LocMenuCalculation.Time", "Time between Dates"},
    {"LocMenuCalculation.InterestDatesCompound", "Compound Interest between Dates"},
    {"LocMenuCalculation.SinglePayment", "Single Payment"},
    {"LocMenuCalculation.PeriodicPayments", "Periodic Payments"},
    {"LocMenuCalculation.ShowDetails", "Show Details"},
    {"LocMenuCalculation.HideDetails", "Hide Details"},
    {"LocMenuCalculation.Calculation", "Calculation"},
    {"LocMenuCalculation.CreditCards", "Credit Cards"},
    {"LocMenuCalculation.FindRate", "Find Rate"},
    {"LocMenuCalculation.PeriodicToAnnual", "Periodic to Annual Rates"},
    {"LocMenuCalculation.Balloon", "Balloon Payment Loan"},
    {"LocMenuCalculation.SavingsGoal", "Savings Goal"},
    {"LocMenuCalculation.PeriodicWithdrawals", "Periodic Withdrawals"},
    {"LocMenuCalculation.Inflation", "Inflation and Taxes"},
    {"LocMenuCalculation.BondPrice", "Bond Price"},
    {"LocMenuCalculation.EquipmentLease", "Equipment Lease"},
    {"LocMenuCalculation.BondYield", "Bond Yield"},
    {"LocMenuCalculation.TermDate", "Term Date"},
    {"LocMenuCalculation.BondBookValue", "Bond Book Value"},
    {"LocMenuCalculation.ZeroBondPrice", "Zero-Coupon Bond Price"},
    {"LocMenuCalculation.ZeroBondYield", "Zero-Coupon Bond Yield"},
    {"LocMenuCalculation.CapitalizedCost", "Capitalized Cost"},
    {"LocMenuCalculation.DepreciationClassic", "Classic Depreciation"},
    {"LocMenuCalculation.DateSeries", "Date Series"},
    {"LocMenuCalculation.YearFraction", "Year Fraction"},
    {"LocMenuCalculation.RuleOf78", "Rule of 78 Loan"},
    {"LocMenuCalculation.Factors", "Compound Interest Factors"},
    {"LocMenuCalculation.DepreciationMACRS", "MACRS Depreciation"},
    {"LocMenuCalculation.Probability", "Probability"},
    {"LocMenuCalculation.PureEndowmentPremium", "Pure Endowment Premium"},
    {"LocMenuCalculation.WholeLifeAnnuityPremium", "Whole Life Annuity Premium"},
    {"LocMenuCalculation.TemporaryLifeAnnuityPremium", "Temporary Life Annuity Premium"},
    {"LocMenuCalculation.PureEndowmentPayment", "Pure Endowment Payment"},
    {"LocMenuCalculation.TemporaryLifeAnnuityPayment", "Temporary Life Annuity Payments"},
    {"LocMenuCalculation.WholeLifeAnnuityPayment", "Whole Life Annuity Payments"},
    {"LocMenuCalculation.PrepaidInterestLoan", "Prepaid Interest Loan"},
    {"LocMenuCalculation.InterestOnlyLoan", "Interest Only Loan"},
    {"LocMenuCalculation.FixedPrincipalLoan", "Fixed Principal Loan"},
    {"LocMenuCalculation.SinkingFundLoan", "Sinking Fund Loan"},
    {"LocMenuCalculation.Investments", "Investments"},
    {"LocMenuCalculation.BSOptionPricing", "Black-Scholes Option Pricing"},
    {"LocMenuCalculation.ExtraPrincipalPaymentsLoan", "Extra Principal Payments Loan"},
    {"LocMenuCalculation.WholeLifeInsurancePremium", "Whole Life Insurance"},
    {"LocMenuCalculation.NYearTermInsurance", "Temporary Life Insurance"},
    {"LocMenuCalculation.NYearTermEndowment", "Temporary Endowment Insurance"},
    {"LocMenuCalculation.NextCalculation", "Next Calculation"},
    {"LocMenuCalculation.PreviousCalculation", "Previous Calculation"},
    {"LocMenuCalculation.BSImpliedVolatility", "Black-Scholes Implied Volatility"},
    {"LocMenuCalculation.BondDuration", "Bond Duration"},
    {"LocMenuCalculation.FractionalWithdrawals", "Fractional Withdrawals"},
    {"LocMenuCalculation.GroupAssets", "Assets"},
    {"LocMenuCalculation.GroupBonds", "Bonds"},
    {"LocMenuCalculation.GroupDates", "Dates"},
    {"LocMenuCalculation.GroupInterest", "Interest"},
    {"LocMenuCalculation.GroupLoans", "Loans and Leases"},
    {"LocMenuCalculation.GroupPayments", "Payments"},
    {"LocMenuCalculation.GroupOptions", "Options"},
    {"LocMenuCalculation.GroupLife", "Life"},
    {"LocMenuCalculation.GroupMiscellaneous", "Miscellaneous"},
    {"LocMenuCalculation.GroupRates", "Rates"},
    {"LocMenuCalculation.InterestDatesSimple", "Simple Interest between Dates"},
    {"LocMenuCalculation.InterestDatesActuarial", "Actuarial Interest between Dates"},
    {"LocMenuCalculation.PeriodsDays", "Periods and Days"},
    {"LocMenuCalculation.Rounding", "Rounding"},
    {"LocMenuCalculation.RoundingNone", "None"},
    {"LocMenuCalculation.RoundingDown", "Down"},
    {"LocMenuCalculation.RoundingNearest", "Nearest"},
    {"LocMenuCalculation.RoundingUp", "Up"},
    {"LocMenuCalculation.BankHolidays", "Bank Holidays"},
};
constexpr texts::TextModule kModule{"LocMenuCalculation", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string EffectiveRates(std::string_view lang) { return kModule.Text(kModule.Row("EffectiveRates"), lang); }
std::string SinkingFund(std::string_view lang) { return kModule.Text(kModule.Row("SinkingFund"), lang); }
std::string Amortization(std::string_view lang) { return kModule.Text(kModule.Row("Amortization"), lang); }
std::string Annuity(std::string_view lang) { return kModule.Text(kModule.Row("Annuity"), lang); }
std::string EquivalentRates(std::string_view lang) { return kModule.Text(kModule.Row("EquivalentRates"), lang); }
std::string Perpetuity(std::string_view lang) { return kModule.Text(kModule.Row("Perpetuity"), lang); }
std::string Time(std::string_view lang) { return kModule.Text(kModule.Row("Time"), lang); }
std::string InterestDatesCompound(std::string_view lang) {
  return kModule.Text(kModule.Row("InterestDatesCompound"), lang);
}
std::string SinglePayment(std::string_view lang) { return kModule.Text(kModule.Row("SinglePayment"), lang); }
std::string PeriodicPayments(std::string_view lang) { return kModule.Text(kModule.Row("PeriodicPayments"), lang); }
std::string ShowDetails(std::string_view lang) { return kModule.Text(kModule.Row("ShowDetails"), lang); }
std::string HideDetails(std::string_view lang) { return kModule.Text(kModule.Row("HideDetails"), lang); }
std::string Calculation(std::string_view lang) { return kModule.Text(kModule.Row("Calculation"), lang); }
std::string CreditCards(std::string_view lang) { return kModule.Text(kModule.Row("CreditCards"), lang); }
std::string FindRate(std::string_view lang) { return kModule.Text(kModule.Row("FindRate"), lang); }
std::string PeriodicToAnnual(std::string_view lang) { return kModule.Text(kModule.Row("PeriodicToAnnual"), lang); }
std::string Balloon(std::string_view lang) { return kModule.Text(kModule.Row("Balloon"), lang); }
std::string SavingsGoal(std::string_view lang) { return kModule.Text(kModule.Row("SavingsGoal"), lang); }
std::string PeriodicWithdrawals(std::string_view lang) {
  return kModule.Text(kModule.Row("PeriodicWithdrawals"), lang);
}
std::string Inflation(std::string_view lang) { return kModule.Text(kModule.Row("Inflation"), lang); }
std::string BondPrice(std::string_view lang) { return kModule.Text(kModule.Row("BondPrice"), lang); }
std::string EquipmentLease(std::string_view lang) { return kModule.Text(kModule.Row("EquipmentLease"), lang); }
std::string BondYield(std::string_view lang) { return kModule.Text(kModule.Row("BondYield"), lang); }
std::string TermDate(std::string_view lang) { return kModule.Text(kModule.Row("TermDate"), lang); }
std::string BondBookValue(std::string_view lang) { return kModule.Text(kModule.Row("BondBookValue"), lang); }
std::string ZeroBondPrice(std::string_view lang) { return kModule.Text(kModule.Row("ZeroBondPrice"), lang); }
std::string ZeroBondYield(std::string_view lang) { return kModule.Text(kModule.Row("ZeroBondYield"), lang); }
std::string CapitalizedCost(std::string_view lang) { return kModule.Text(kModule.Row("CapitalizedCost"), lang); }
std::string DepreciationClassic(std::string_view lang) {
  return kModule.Text(kModule.Row("DepreciationClassic"), lang);
}
std::string DateSeries(std::string_view lang) { return kModule.Text(kModule.Row("DateSeries"), lang); }
std::string YearFraction(std::string_view lang) { return kModule.Text(kModule.Row("YearFraction"), lang); }
std::string RuleOf78(std::string_view lang) { return kModule.Text(kModule.Row("RuleOf78"), lang); }
std::string Factors(std::string_view lang) { return kModule.Text(kModule.Row("Factors"), lang); }
std::string DepreciationMACRS(std::string_view lang) { return kModule.Text(kModule.Row("DepreciationMACRS"), lang); }
std::string Probability(std::string_view lang) { return kModule.Text(kModule.Row("Probability"), lang); }
std::string PureEndowmentPremium(std::string_view lang) {
  return kModule.Text(kModule.Row("PureEndowmentPremium"), lang);
}
std::string WholeLifeAnnuityPremium(std::string_view lang) {
  return kModule.Text(kModule.Row("WholeLifeAnnuityPremium"), lang);
}
std::string TemporaryLifeAnnuityPremium(std::string_view lang) {
  return kModule.Text(kModule.Row("TemporaryLifeAnnuityPremium"), lang);
}
std::string PureEndowmentPayment(std::string_view lang) {
  return kModule.Text(kModule.Row("PureEndowmentPayment"), lang);
}
std::string TemporaryLifeAnnuityPayment(std::string_view lang) {
  return kModule.Text(kModule.Row("TemporaryLifeAnnuityPayment"), lang);
}
std::string WholeLifeAnnuityPayment(std::string_view lang) {
  return kModule.Text(kModule.Row("WholeLifeAnnuityPayment"), lang);
}
std::string PrepaidInterestLoan(std::string_view lang) {
  return kModule.Text(kModule.Row("PrepaidInterestLoan"), lang);
}
std::string InterestOnlyLoan(std::string_view lang) { return kModule.Text(kModule.Row("InterestOnlyLoan"), lang); }
std::string FixedPrincipalLoan(std::string_view lang) { return kModule.Text(kModule.Row("FixedPrincipalLoan"), lang); }
std::string SinkingFundLoan(std::string_view lang) { return kModule.Text(kModule.Row("SinkingFundLoan"), lang); }
std::string Investments(std::string_view lang) { return kModule.Text(kModule.Row("Investments"), lang); }
std::string BSOptionPricing(std::string_view lang) { return kModule.Text(kModule.Row("BSOptionPricing"), lang); }
std::string ExtraPrincipalPaymentsLoan(std::string_view lang) {
  return kModule.Text(kModule.Row("ExtraPrincipalPaymentsLoan"), lang);
}
std::string WholeLifeInsurancePremium(std::string_view lang) {
  return kModule.Text(kModule.Row("WholeLifeInsurancePremium"), lang);
}
std::string NYearTermInsurance(std::string_view lang) { return kModule.Text(kModule.Row("NYearTermInsurance"), lang); }
std::string NYearTermEndowment(std::string_view lang) { return kModule.Text(kModule.Row("NYearTermEndowment"), lang); }
std::string NextCalculation(std::string_view lang) { return kModule.Text(kModule.Row("NextCalculation"), lang); }
std::string PreviousCalculation(std::string_view lang) {
  return kModule.Text(kModule.Row("PreviousCalculation"), lang);
}
std::string BSImpliedVolatility(std::string_view lang) {
  return kModule.Text(kModule.Row("BSImpliedVolatility"), lang);
}
std::string BondDuration(std::string_view lang) { return kModule.Text(kModule.Row("BondDuration"), lang); }
std::string FractionalWithdrawals(std::string_view lang) {
  return kModule.Text(kModule.Row("FractionalWithdrawals"), lang);
}
std::string GroupAssets(std::string_view lang) { return kModule.Text(kModule.Row("GroupAssets"), lang); }
std::string GroupBonds(std::string_view lang) { return kModule.Text(kModule.Row("GroupBonds"), lang); }
std::string GroupDates(std::string_view lang) { return kModule.Text(kModule.Row("GroupDates"), lang); }
std::string GroupInterest(std::string_view lang) { return kModule.Text(kModule.Row("GroupInterest"), lang); }
std::string GroupLoans(std::string_view lang) { return kModule.Text(kModule.Row("GroupLoans"), lang); }
std::string GroupPayments(std::string_view lang) { return kModule.Text(kModule.Row("GroupPayments"), lang); }
std::string GroupOptions(std::string_view lang) { return kModule.Text(kModule.Row("GroupOptions"), lang); }
std::string GroupLife(std::string_view lang) { return kModule.Text(kModule.Row("GroupLife"), lang); }
std::string GroupMiscellaneous(std::string_view lang) { return kModule.Text(kModule.Row("GroupMiscellaneous"), lang); }
std::string GroupRates(std::string_view lang) { return kModule.Text(kModule.Row("GroupRates"), lang); }
std::string InterestDatesSimple(std::string_view lang) {
  return kModule.Text(kModule.Row("InterestDatesSimple"), lang);
}
std::string InterestDatesActuarial(std::string_view lang) {
  return kModule.Text(kModule.Row("InterestDatesActuarial"), lang);
}
std::string PeriodsDays(std::string_view lang) { return kModule.Text(kModule.Row("PeriodsDays"), lang); }
std::string Rounding(std::string_view lang) { return kModule.Text(kModule.Row("Rounding"), lang); }
std::string RoundingNone(std::string_view lang) { return kModule.Text(kModule.Row("RoundingNone"), lang); }
std::string RoundingDown(std::string_view lang) { return kModule.Text(kModule.Row("RoundingDown"), lang); }
std::string RoundingNearest(std::string_view lang) { return kModule.Text(kModule.Row("RoundingNearest"), lang); }
std::string RoundingUp(std::string_view lang) { return kModule.Text(kModule.Row("RoundingUp"), lang); }
std::string BankHolidays(std::string_view lang) { return kModule.Text(kModule.Row("BankHolidays"), lang); }

std::string LocCalculationName(int32_t id) {
  struct Name {
    int32_t id;
    std::string (*text)(std::string_view);
  };
  // Ids 54 and 55 are not assigned.
  static constexpr Name kNames[] = {
      {1, EffectiveRates},
      {2, EquivalentRates},
      {3, SinglePayment},
      {4, PeriodicPayments},
      {5, Annuity},
      {6, Perpetuity},
      {7, Amortization},
      {8, SinkingFund},
      {9, Time},
      {10, InterestDatesCompound},
      {11, InterestDatesActuarial},
      {12, InterestDatesSimple},
      {13, CreditCards},
      {14, FindRate},
      {15, PeriodicToAnnual},
      {16, Balloon},
      {17, SavingsGoal},
      {18, PeriodicWithdrawals},
      {19, Inflation},
      {20, BondPrice},
      {21, EquipmentLease},
      {22, CapitalizedCost},
      {23, BondYield},
      {24, TermDate},
      {25, BondBookValue},
      {26, ZeroBondPrice},
      {27, ZeroBondYield},
      {28, DepreciationClassic},
      {29, DateSeries},
      {30, YearFraction},
      {31, RuleOf78},
      {32, Factors},
      {33, DepreciationMACRS},
      {34, Probability},
      {35, PureEndowmentPremium},
      {36, WholeLifeAnnuityPremium},
      {37, TemporaryLifeAnnuityPremium},
      {38, PureEndowmentPayment},
      {39, WholeLifeAnnuityPayment},
      {40, TemporaryLifeAnnuityPayment},
      {41, PrepaidInterestLoan},
      {42, InterestOnlyLoan},
      {43, FixedPrincipalLoan},
      {44, SinkingFundLoan},
      {45, Investments},
      {46, PeriodsDays},
      {47, BankHolidays},
      {48, BSOptionPricing},
      {49, ExtraPrincipalPaymentsLoan},
      {50, WholeLifeInsurancePremium},
      {51, NYearTermInsurance},
      {52, NYearTermEndowment},
      {53, BondDuration},
      {56, BSImpliedVolatility},
      {57, FractionalWithdrawals},
  };
  for (const Name& name : kNames)
    if (name.id == id) return name.text("");
  return {};
}

}  // namespace LocMenuCalculation
