// The help button opens the help book's page of the current calculation at its anchor. The
// anchors are the same in every language.
#include <map>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "widgets/platformrequests.h"

// Turns a calculation id into the anchor of its help page by a lookup in a fixed table. The answer
// depends on the id alone and not on the window's state, so OTButtonHelp_Action passes in the
// current calculation. For example, Calc::Factors gives "caInterestFactors", and an id without a
// row gives an empty string.
std::string WMain::HelpAnchorOf(std::int32_t id) {
  using namespace Calc;
  // Built once, on the first call, and only searched after that. Each id may have one row only: a
  // map keeps a single entry per key, so a second row for the same id would be dropped without a
  // compile error. A new calculation needs its own row here, or its lookup ends in the empty
  // string. The values can stay plain pointers because string literals live as long as the
  // program.
  static const std::map<std::int32_t, const char*> anchors{
      {CapitalizedCost, "caCapCost"},
      {DepreciationClassic, "caDepClassic"},
      {DepreciationMACRS, "caDepMACRS"},
      {BondBookValue, "caBondBookValue"},
      {BondDuration, "caBondDuration"},
      {BondPrice, "caBondPrice"},
      {BondYield, "caBondYield"},
      {ZeroBondPrice, "caZeroBondPrice"},
      {ZeroBondYield, "caZeroBondYield"},
      {Time, "caTimeDates"},
      {TermDate, "caTermDate"},
      {DateSeries, "caDateSeries"},
      {YearFraction, "caYearFraction"},
      {PeriodsDays, "caPeriodsDays"},
      {BankHolidays, "caHolidays"},
      {SimpleInterestDates, "caInterestDatesSimple"},
      {ActuarialInterestDates, "caInterestDatesActuarial"},
      {CompoundInterestDates, "caInterestDatesCompound"},
      {Factors, "caInterestFactors"},
      {Probability, "caLifeProbability"},
      {PureEndowmentPremium, "caPureEndowment"},
      {PureEndowmentPayment, "caPureEndowmentPmt"},
      {WholeLifeAnnuityPremium, "caWholeLifeAnnuity"},
      {WholeLifeAnnuityPayment, "caWholeLifeAnnuityPmt"},
      {TemporaryLifeAnnuityPremium, "caTempLifeAnnuity"},
      {TemporaryLifeAnnuityPayment, "caTempLifeAnnuityPmt"},
      {WholeLifeInsurancePremium, "caWholeLifeInsurance"},
      {NYearTermInsurance, "caTempLifeInsurance"},
      {NYearTermEndowment, "caTempEndowmentInsurance"},
      {Amortization, "caAmortization"},
      {RuleOf78, "caRuleOf78"},
      {Balloon, "caBalloon"},
      {InterestOnlyLoan, "caInterestOnlyLoan"},
      {FixedPrincipalLoan, "caFixedPrincipalLoan"},
      {SinkingFundLoan, "caSinkingFundLoan"},
      {PrepaidInterestLoan, "caPrepaidInterestLoan"},
      {ExtraPrincipalPaymentsLoan, "caExtraPrincipal"},
      {CreditCards, "caCreditCard"},
      {EquipmentLease, "caEquipmentLease"},
      {BSOptionPricing, "caBlackScholes"},
      {BSImpliedVolatility, "caBSImpliedVolatility"},
      {SinglePayment, "caSinglePmt"},
      {PeriodicPayments, "caPeriodPmt"},
      {EffectiveRates, "caEffective"},
      {EquivalentRates, "caEquivalent"},
      {PeriodicToAnnualRates, "caPeriodicToAnnual"},
      {Inflation, "caInflation"},
      {FindRate, "caFindRate"},
      {Annuity, "caAnnuity"},
      {Perpetuity, "caPerpetuity"},
      {SavingsGoal, "caSavings"},
      {SinkingFund, "caSinking"},
      {Investments, "caInvestments"},
      {PeriodicWithdrawals, "caPeriodicWithdrawals"},
      {FractionalWithdrawals, "caFractionalWithdrawals"},
  };
  // A search with find neither throws nor adds an entry when the id is absent.
  const auto found = anchors.find(id);
  // The end iterator must not be dereferenced, so it is tested first. The explicit std::string()
  // also makes both branches a string, which copies the literal found.
  return found == anchors.end() ? std::string() : found->second;
}

// A help book without the anchor opens its first page; only a page that nothing could open
// gives the alert (shown by the lookup).
void WMain::OTButtonHelp_Action() { MCarbonDeclares::AppleHelpLookupAnchor(HelpAnchorOf(values->Calculation)); }
