#pragma once
// The Calculation menu: group titles, the names of the 55 calculations, the details,
// next and previous items and the Rounding submenu.
#include <cstdint>
#include <string>
#include <string_view>

#include "texts/textmodule.h"

namespace LocMenuCalculation {
std::string EffectiveRates(std::string_view lang = "");
std::string SinkingFund(std::string_view lang = "");
std::string Amortization(std::string_view lang = "");
std::string Annuity(std::string_view lang = "");
std::string EquivalentRates(std::string_view lang = "");
std::string Perpetuity(std::string_view lang = "");
std::string Time(std::string_view lang = "");
std::string InterestDatesCompound(std::string_view lang = "");
std::string SinglePayment(std::string_view lang = "");
std::string PeriodicPayments(std::string_view lang = "");
std::string ShowDetails(std::string_view lang = "");
std::string HideDetails(std::string_view lang = "");
std::string Calculation(std::string_view lang = "");
std::string CreditCards(std::string_view lang = "");
std::string FindRate(std::string_view lang = "");
std::string PeriodicToAnnual(std::string_view lang = "");
std::string Balloon(std::string_view lang = "");
std::string SavingsGoal(std::string_view lang = "");
std::string PeriodicWithdrawals(std::string_view lang = "");
std::string Inflation(std::string_view lang = "");
std::string BondPrice(std::string_view lang = "");
std::string EquipmentLease(std::string_view lang = "");
std::string BondYield(std::string_view lang = "");
std::string TermDate(std::string_view lang = "");
std::string BondBookValue(std::string_view lang = "");
std::string ZeroBondPrice(std::string_view lang = "");
std::string ZeroBondYield(std::string_view lang = "");
std::string CapitalizedCost(std::string_view lang = "");
std::string DepreciationClassic(std::string_view lang = "");
std::string DateSeries(std::string_view lang = "");
std::string YearFraction(std::string_view lang = "");
std::string RuleOf78(std::string_view lang = "");
std::string Factors(std::string_view lang = "");
std::string DepreciationMACRS(std::string_view lang = "");
std::string Probability(std::string_view lang = "");
std::string PureEndowmentPremium(std::string_view lang = "");
std::string WholeLifeAnnuityPremium(std::string_view lang = "");
std::string TemporaryLifeAnnuityPremium(std::string_view lang = "");
std::string PureEndowmentPayment(std::string_view lang = "");
std::string TemporaryLifeAnnuityPayment(std::string_view lang = "");
std::string WholeLifeAnnuityPayment(std::string_view lang = "");
std::string PrepaidInterestLoan(std::string_view lang = "");
std::string InterestOnlyLoan(std::string_view lang = "");
std::string FixedPrincipalLoan(std::string_view lang = "");
std::string SinkingFundLoan(std::string_view lang = "");
std::string Investments(std::string_view lang = "");
std::string BSOptionPricing(std::string_view lang = "");
std::string ExtraPrincipalPaymentsLoan(std::string_view lang = "");
std::string WholeLifeInsurancePremium(std::string_view lang = "");
std::string NYearTermInsurance(std::string_view lang = "");
std::string NYearTermEndowment(std::string_view lang = "");
std::string NextCalculation(std::string_view lang = "");
std::string PreviousCalculation(std::string_view lang = "");
std::string BSImpliedVolatility(std::string_view lang = "");
std::string BondDuration(std::string_view lang = "");
std::string FractionalWithdrawals(std::string_view lang = "");
std::string GroupAssets(std::string_view lang = "");
std::string GroupBonds(std::string_view lang = "");
std::string GroupDates(std::string_view lang = "");
std::string GroupInterest(std::string_view lang = "");
std::string GroupLoans(std::string_view lang = "");
std::string GroupPayments(std::string_view lang = "");
std::string GroupOptions(std::string_view lang = "");
std::string GroupLife(std::string_view lang = "");
std::string GroupMiscellaneous(std::string_view lang = "");
std::string GroupRates(std::string_view lang = "");
std::string InterestDatesSimple(std::string_view lang = "");
std::string InterestDatesActuarial(std::string_view lang = "");
std::string PeriodsDays(std::string_view lang = "");
std::string Rounding(std::string_view lang = "");
std::string RoundingNone(std::string_view lang = "");
std::string RoundingDown(std::string_view lang = "");
std::string RoundingNearest(std::string_view lang = "");
std::string RoundingUp(std::string_view lang = "");
std::string BankHolidays(std::string_view lang = "");

// The name of a calculation in the current language; the empty text for an id that names none
// of the 55 calculations.
std::string LocCalculationName(int32_t id);

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocMenuCalculation
