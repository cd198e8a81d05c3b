/*
 * Fits the window's option pop-ups to the current calculation in two stages: a reset to a common
 * starting state, then one function looked up by calculation id. The reset has to come first,
 * because the group functions mostly touch just the pop-ups their own calculation uses and count
 * on the others being hidden already. Nothing is remembered between calls here; the state lies in
 * the window's controls and its values record.
 */
#include "mainwindow/popups/changepopups.h"

#include <algorithm>
#include <iterator>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/popups/calculationpopups.h"
#include "widgets/malerts.h"

namespace popups {

namespace {

using Rows = void (*)(WMain&, std::int32_t);

// The function gets the id again and picks its own case from it. Several of them treat an id they
// do not name as their default case, so an id paired with the wrong group would get that group's
// default pop-ups and no alert.
struct Group {
  std::int32_t id;
  Rows rows;
};

// Every calculation id with the rows of its group; an id not listed is not a calculation.
const Group kGroups[] = {
    {Calc::CapitalizedCost, AssetsPopups},
    {Calc::DepreciationClassic, AssetsPopups},
    {Calc::DepreciationMACRS, AssetsPopups},
    {Calc::BondBookValue, BondsPopups},
    {Calc::BondDuration, BondsPopups},
    {Calc::BondPrice, BondsPopups},
    {Calc::BondYield, BondsPopups},
    {Calc::ZeroBondPrice, BondsPopups},
    {Calc::ZeroBondYield, BondsPopups},
    {Calc::Time, DatesPopups},
    {Calc::TermDate, DatesPopups},
    {Calc::DateSeries, DatesPopups},
    {Calc::YearFraction, DatesPopups},
    {Calc::PeriodsDays, DatesPopups},
    {Calc::BankHolidays, DatesPopups},
    {Calc::SimpleInterestDates, InterestPopups},
    {Calc::ActuarialInterestDates, InterestPopups},
    {Calc::CompoundInterestDates, InterestPopups},
    {Calc::Factors, InterestPopups},
    {Calc::Probability, LifePopups},
    {Calc::PureEndowmentPremium, LifePopups},
    {Calc::PureEndowmentPayment, LifePopups},
    {Calc::WholeLifeAnnuityPremium, LifePopups},
    {Calc::WholeLifeAnnuityPayment, LifePopups},
    {Calc::TemporaryLifeAnnuityPremium, LifePopups},
    {Calc::TemporaryLifeAnnuityPayment, LifePopups},
    {Calc::WholeLifeInsurancePremium, LifePopups},
    {Calc::NYearTermInsurance, LifePopups},
    {Calc::NYearTermEndowment, LifePopups},
    {Calc::Amortization, LoansPopups},
    {Calc::RuleOf78, LoansPopups},
    {Calc::Balloon, LoansPopups},
    {Calc::InterestOnlyLoan, LoansPopups},
    {Calc::FixedPrincipalLoan, LoansPopups},
    {Calc::SinkingFundLoan, LoansPopups},
    {Calc::PrepaidInterestLoan, LoansPopups},
    {Calc::ExtraPrincipalPaymentsLoan, LoansPopups},
    {Calc::CreditCards, LoansPopups},
    {Calc::EquipmentLease, LoansPopups},
    {Calc::BSOptionPricing, OptionsPopups},
    {Calc::BSImpliedVolatility, OptionsPopups},
    {Calc::SinglePayment, PaymentsPopups},
    {Calc::PeriodicPayments, PaymentsPopups},
    {Calc::EffectiveRates, RatesPopups},
    {Calc::EquivalentRates, RatesPopups},
    {Calc::PeriodicToAnnualRates, RatesPopups},
    {Calc::Inflation, RatesPopups},
    {Calc::FindRate, RatesPopups},
    {Calc::Annuity, MiscellaneousPopups},
    {Calc::Perpetuity, MiscellaneousPopups},
    {Calc::SavingsGoal, MiscellaneousPopups},
    {Calc::SinkingFund, MiscellaneousPopups},
    {Calc::Investments, MiscellaneousPopups},
    {Calc::PeriodicWithdrawals, MiscellaneousPopups},
    {Calc::FractionalWithdrawals, MiscellaneousPopups},
};

// Hiding changes neither the rows nor the selection of a pop-up.
void HideAll(WMain& w) {
  for (int k : {0, 1}) {
    PopupChoices& periods = w.PopupPeriods(k);
    periods.SetVisible(false);
    // Clears the flag a previous calculation may have set; the group functions set it again
    // through Restored for the periods pop-ups they fill.
    periods.Restore = false;
    // Pop-up 0 goes to row 1 and pop-up 1 to row 2. This undoes moves such as the sinking-fund
    // loan's, which puts them on rows 2 and 3.
    rows::OnRow(w, periods, k + 1);
  }
  for (platform::Control* popup : std::initializer_list<platform::Control*>{
           &w.PopupFindRatePayment, &w.PopupFindValue, &w.PopupCreditCardPayment, &w.PopupAnnuity, &w.PopupDuration})
    popup->SetVisible(false);
  rows::OnRow(w, w.PopupDuration, 3);
  for (platform::Control* popup : std::initializer_list<platform::Control*>{
           &w.PopupGradient, &w.PopupFixedVariableInterest, &w.PopupMainTable, &w.PopupBondCouponFrequency,
           &w.PopupBondYieldQuote, &w.PopupDateAdjustmentDateSeries, &w.PopupDayCount, &w.PopupYearLength,
           &w.PopupInvestmentOccurs, &w.PopupFactorCompoundingType, &w.PopupFactorPaymentType, &w.PopupDepreciationType,
           &w.PopupDepreciationMACRSLife, &w.PopupDepreciationMACRSConvention, &w.PopupMACRSStart,
           &w.PopupLifeAnnuityPPY, &w.PopupLoanExtraPmtPPY, &w.PopupOptionCallPut, &w.PopupLifeTableCountry})
    popup->SetVisible(false);
  // The life rows can narrow the country pop-up to 136 in Italian. Taking the year pop-up's width
  // again keeps that from carrying over to a calculation that stacks the two.
  w.PopupLifeTableCountry.SetWidth(w.PopupLifeTableYear.Width());
  w.PopupLifeTableYear.SetVisible(false);
  w.PopupHolidayCountry.SetVisible(false);
}

}  // namespace

// German takes the English left edge of the term-unit pop-up: the form's place would leave it
// partly outside the window.
void ChangePopups(WMain& w) {
  HideAll(w);
  // Must precede the group function, which may choose another edge: the extra-payments loan moves
  // the pop-up to 136 in English, and the next calculation gets 86 back here.
  rows::LeftByLanguage(w.PopupDuration, 86, 82, 69, 61, 86);
  const std::int32_t id = w.values->Calculation;
  const auto group = std::find_if(std::begin(kGroups), std::end(kGroups), [id](const Group& g) { return g.id == id; });
  if (group == std::end(kGroups)) {
    // By now the pop-ups are hidden and stay so; the alert receives the unlisted id.
    MAlerts::ShowMainAlert(2, id);
    return;
  }
  group->rows(w, id);
}

}  // namespace popups
