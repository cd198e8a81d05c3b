/*
 * Holds the Calculation menu as constant tables and answers questions about them by scanning.
 * Groups() is the single source: the menubar builder makes its submenus from it, and the id, name,
 * group and order lookups all walk the same table, so they cannot disagree with the menu. Each
 * table is built at the first call and shared from then on. Captions are kept as function
 * pointers, so a text is fetched only when a caller invokes one.
 */
#include "app/calculationmenu.h"

#include "texts/locmenucalculation.h"

namespace MCalculationMenu {

namespace L = LocMenuCalculation;

namespace {
// Everything stays at its default: the null name is what IsSeparator() tests, and the null caption
// must not be called.
constexpr Entry kSeparator{};
}  // namespace

// The order of groups and items here is also the result of CalculationOrder() and GroupOf(), so
// moving a line changes the cycling order and the group numbers as well as the menu. Ids follow no
// order within a group, and each belongs to one item; with a duplicate, the lookups by id would
// find only the upper one.
const std::vector<Group>& Groups() {
  // A local static is built at the first call, so the table is ready even for a caller that runs
  // during static initialization.
  static const std::vector<Group> groups{
      {"CalculationSubAssets",
       L::GroupAssets,
       {{"CalculationCapitalizedCost", L::CapitalizedCost, 22},
        kSeparator,
        {"CalculationDepreciationClassic", L::DepreciationClassic, 28},
        {"CalculationDepreciationMACRS", L::DepreciationMACRS, 33}}},
      {"CalculationSubBonds",
       L::GroupBonds,
       {{"CalculationBondBookValue", L::BondBookValue, 25},
        {"CalculationBondDuration", L::BondDuration, 53},
        {"CalculationBondPrice", L::BondPrice, 20},
        {"CalculationBondYield", L::BondYield, 23},
        kSeparator,
        {"CalculationZeroBondPrice", L::ZeroBondPrice, 26},
        {"CalculationZeroBondYield", L::ZeroBondYield, 27}}},
      {"CalculationSubDates",
       L::GroupDates,
       {{"CalculationTime", L::Time, 9},
        {"CalculationTermDate", L::TermDate, 24},
        {"CalculationDateSeries", L::DateSeries, 29},
        {"CalculationYearFraction", L::YearFraction, 30},
        {"CalculationPeriodsDays", L::PeriodsDays, 46},
        {"CalculationBankHolidays", L::BankHolidays, 47}}},
      {"CalculationSubInterest",
       L::GroupInterest,
       {{"CalculationSimpleInterestDates", L::InterestDatesSimple, 12},
        {"CalculationActuarialInterestDates", L::InterestDatesActuarial, 11},
        {"CalculationCompoundInterestDates", L::InterestDatesCompound, 10},
        {"CalculationFactors", L::Factors, 32}}},
      {"CalculationSubLife",
       L::GroupLife,
       {{"CalculationProbability", L::Probability, 34},
        kSeparator,
        {"CalculationPureEndowmentPremium", L::PureEndowmentPremium, 35},
        {"CalculationPureEndowmentPayment", L::PureEndowmentPayment, 38},
        kSeparator,
        {"CalculationWholeLifeAnnuityPremium", L::WholeLifeAnnuityPremium, 36},
        {"CalculationWholeLifeAnnuityPayment", L::WholeLifeAnnuityPayment, 39},
        {"CalculationTemporaryLifeAnnuityPremium", L::TemporaryLifeAnnuityPremium, 37},
        {"CalculationTemporaryLifeAnnuityPayment", L::TemporaryLifeAnnuityPayment, 40},
        kSeparator,
        {"CalculationWholeLifeInsurancePremium", L::WholeLifeInsurancePremium, 50},
        {"CalculationNYearTermInsurance", L::NYearTermInsurance, 51},
        {"CalculationNYearTermEndowment", L::NYearTermEndowment, 52}}},
      {"CalculationSubLoans",
       L::GroupLoans,
       {{"CalculationAmortization", L::Amortization, 7},
        {"CalculationRuleOf78", L::RuleOf78, 31},
        {"CalculationBalloon", L::Balloon, 16},
        {"CalculationInterestOnlyLoan", L::InterestOnlyLoan, 42},
        {"CalculationFixedPrincipalLoan", L::FixedPrincipalLoan, 43},
        {"CalculationSinkingFundLoan", L::SinkingFundLoan, 44},
        {"CalculationPrepaidInterestLoan", L::PrepaidInterestLoan, 41},
        {"CalculationExtraPrincipalPaymentsLoan", L::ExtraPrincipalPaymentsLoan, 49},
        kSeparator,
        {"CalculationCreditCards", L::CreditCards, 13},
        {"CalculationEquipmentLease", L::EquipmentLease, 21}}},
      {"CalculationSubOptions",
       L::GroupOptions,
       {{"CalculationBSOptionPricing", L::BSOptionPricing, 48},
        {"CalculationBSImpliedVolatility", L::BSImpliedVolatility, 56}}},
      {"CalculationSubPayments",
       L::GroupPayments,
       {{"CalculationSinglePayment", L::SinglePayment, 3}, {"CalculationPeriodicPayments", L::PeriodicPayments, 4}}},
      {"CalculationSubRates",
       L::GroupRates,
       {{"CalculationEffectiveRates", L::EffectiveRates, 1},
        {"CalculationEquivalentRates", L::EquivalentRates, 2},
        {"CalculationPeriodicToAnnualRates", L::PeriodicToAnnual, 15},
        kSeparator,
        {"CalculationInflation", L::Inflation, 19},
        {"CalculationFindRate", L::FindRate, 14}}},
      {"CalculationSubMiscellaneous",
       L::GroupMiscellaneous,
       {{"CalculationAnnuity", L::Annuity, 5},
        {"CalculationPerpetuity", L::Perpetuity, 6},
        {"CalculationSavingsGoal", L::SavingsGoal, 17},
        {"CalculationSinkingFund", L::SinkingFund, 8},
        {"CalculationInvestments", L::Investments, 45},
        {"CalculationPeriodicWithdrawals", L::PeriodicWithdrawals, 18},
        {"CalculationFractionalWithdrawals", L::FractionalWithdrawals, 57}}},
  };
  return groups;
}

// The modes 0 to 3 are stored with the names, not derived from the position, so the rows can be
// reordered without changing what an item selects.
const std::vector<Rounding>& RoundingItems() {
  static const std::vector<Rounding> items{
      {"CalculationSubRoundingNone", L::RoundingNone, 0},
      {"CalculationSubRoundingNearest", L::RoundingNearest, 1},
      {"CalculationSubRoundingUp", L::RoundingUp, 2},
      {"CalculationSubRoundingDown", L::RoundingDown, 3},
  };
  return items;
}

// Flattens the groups once and keeps the list; it begins 22, 28, 33 (Assets), then 25, 53, 20
// (Bonds).
const std::vector<std::int32_t>& CalculationOrder() {
  static const std::vector<std::int32_t> order = [] {
    std::vector<std::int32_t> ids;
    // Separators are left out, since their id 0 would otherwise become a stop in the cycle.
    for (const Group& g : Groups())
      for (const Entry& e : g.items)
        if (!e.IsSeparator()) ids.push_back(e.id);
    return ids;
  }();
  return order;
}

// Compares the whole name, with case. "CalculationBondPrice" gives 20; the name of a group, such
// as "CalculationSubBonds", gives 0 because only the items inside the groups are compared.
std::int32_t CalculationIdOf(std::string_view itemName) {
  // The separator test must come first: comparing with a null name would read through a null
  // pointer.
  for (const Group& g : Groups())
    for (const Entry& e : g.items)
      if (!e.IsSeparator() && itemName == e.name) return e.id;
  return 0;
}

// The reverse of CalculationIdOf(): 20 gives "CalculationBondPrice", while 54, which no item has,
// gives an empty string.
std::string ItemNameOf(std::int32_t id) {
  // Without the separator test, id 0 would match the first separator and build a string from its
  // null name.
  for (const Group& g : Groups())
    for (const Entry& e : g.items)
      if (!e.IsSeparator() && e.id == id) return e.name;
  return {};
}

std::int32_t RoundingModeOf(std::string_view itemName) {
  for (const Rounding& r : RoundingItems())
    if (itemName == r.name) return r.mode;
  // Not 0, because 0 is a real mode, no rounding.
  return -1;
}

// Counts the groups while scanning them. For id 20, Assets makes the number 1 and has no match,
// Bonds makes it 2 and holds the item, so the result is 2.
std::int32_t GroupOf(std::int32_t id) {
  std::int32_t number = 0;
  for (const Group& g : Groups()) {
    // Raised before the items are looked at, so numbering starts at 1 and 0 stays free for "not
    // found".
    ++number;
    // A separator also has id 0; without the test, GroupOf(0) would return 1, the first group with
    // a separator.
    for (const Entry& e : g.items)
      if (!e.IsSeparator() && e.id == id) return number;
  }
  return 0;
}

}  // namespace MCalculationMenu
