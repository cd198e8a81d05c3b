/*
 * Gives each calculation a fixed integer id that other code can use in constant tables and compare
 * at run time. The constants are grouped by subject, not by number, and no two share a value. The
 * caption tables store an id in each row, and FindCaptionRow returns the first row whose id
 * matches, so a number given to two names would hide one of their rows.
 */
#pragma once
// The 55 calculations of the main window by id, named as their items of the Calculation menu
// (CalculationAmortization selects Calc::Amortization). Ids 54 and 55 name no calculation.
// The per-calculation tables of the main window's folders are keyed by these names.
#include <cstdint>

namespace Calc {

// Rates.
inline constexpr std::int32_t EffectiveRates = 1;
inline constexpr std::int32_t EquivalentRates = 2;
inline constexpr std::int32_t PeriodicToAnnualRates = 15;
inline constexpr std::int32_t Inflation = 19;
// The order within a group is free: 14 stands after 19 here, and nothing in this header relies on
// ascending values.
inline constexpr std::int32_t FindRate = 14;
// Payments.
inline constexpr std::int32_t SinglePayment = 3;
inline constexpr std::int32_t PeriodicPayments = 4;
// Miscellaneous.
inline constexpr std::int32_t Annuity = 5;
inline constexpr std::int32_t Perpetuity = 6;
inline constexpr std::int32_t SavingsGoal = 17;
inline constexpr std::int32_t SinkingFund = 8;
inline constexpr std::int32_t Investments = 45;
inline constexpr std::int32_t PeriodicWithdrawals = 18;
// The highest id. A table indexed directly by id would need 58 elements, with 0, 54 and 55 left
// unused.
inline constexpr std::int32_t FractionalWithdrawals = 57;
// Loans and leases.
inline constexpr std::int32_t Amortization = 7;
inline constexpr std::int32_t RuleOf78 = 31;
inline constexpr std::int32_t Balloon = 16;
inline constexpr std::int32_t InterestOnlyLoan = 42;
inline constexpr std::int32_t FixedPrincipalLoan = 43;
inline constexpr std::int32_t SinkingFundLoan = 44;
inline constexpr std::int32_t PrepaidInterestLoan = 41;
inline constexpr std::int32_t ExtraPrincipalPaymentsLoan = 49;
inline constexpr std::int32_t CreditCards = 13;
inline constexpr std::int32_t EquipmentLease = 21;
// Dates.
inline constexpr std::int32_t Time = 9;
inline constexpr std::int32_t TermDate = 24;
inline constexpr std::int32_t DateSeries = 29;
inline constexpr std::int32_t YearFraction = 30;
inline constexpr std::int32_t PeriodsDays = 46;
inline constexpr std::int32_t BankHolidays = 47;
// Interest.
inline constexpr std::int32_t SimpleInterestDates = 12;
inline constexpr std::int32_t ActuarialInterestDates = 11;
inline constexpr std::int32_t CompoundInterestDates = 10;
inline constexpr std::int32_t Factors = 32;
// Assets.
inline constexpr std::int32_t CapitalizedCost = 22;
inline constexpr std::int32_t DepreciationClassic = 28;
inline constexpr std::int32_t DepreciationMACRS = 33;
// Bonds.
inline constexpr std::int32_t BondBookValue = 25;
inline constexpr std::int32_t BondDuration = 53;
inline constexpr std::int32_t BondPrice = 20;
// Ids of a group need not be adjacent: CapitalizedCost, an asset calculation, is 22, between
// BondPrice 20 and this 23. A range test on ids therefore cannot select a group.
inline constexpr std::int32_t BondYield = 23;
inline constexpr std::int32_t ZeroBondPrice = 26;
inline constexpr std::int32_t ZeroBondYield = 27;
// Life.
inline constexpr std::int32_t Probability = 34;
inline constexpr std::int32_t PureEndowmentPremium = 35;
// Each of the three payment ids is its premium id plus 3: 35 and 38, 36 and 39, 37 and 40.
inline constexpr std::int32_t PureEndowmentPayment = 38;
inline constexpr std::int32_t WholeLifeAnnuityPremium = 36;
inline constexpr std::int32_t WholeLifeAnnuityPayment = 39;
inline constexpr std::int32_t TemporaryLifeAnnuityPremium = 37;
inline constexpr std::int32_t TemporaryLifeAnnuityPayment = 40;
inline constexpr std::int32_t WholeLifeInsurancePremium = 50;
inline constexpr std::int32_t NYearTermInsurance = 51;
inline constexpr std::int32_t NYearTermEndowment = 52;
// Options.
inline constexpr std::int32_t BSOptionPricing = 48;
inline constexpr std::int32_t BSImpliedVolatility = 56;

}  // namespace Calc
