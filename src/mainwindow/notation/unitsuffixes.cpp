#include "mainwindow/notation/unitsuffixes.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "currencies/currencystrings.h"
#include "currencies/mcurrencies.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"

namespace notation {

namespace {

// The six labels of a row, left to right: 'P' the percent text, 'C' the currency text, '-'
// nothing, '?' taken from the sub-row of the option's code.
using Units = std::string_view;
using Choice = std::int32_t CXDocValues::*;

struct SubRow {
  std::int32_t code;
  Units units;  // only the places marked '?' in the row count
};

struct UnitRow {
  std::int32_t calculation;
  Units units;
  Choice choice = nullptr;
  std::span<const SubRow> subRows{};
  // Taken for a code that no sub-row lists; without it such a code leaves the labels.
  const SubRow* otherwise = nullptr;
};

constexpr SubRow kGradientSuffixes[] = {{0, ".....-"}, {1, ".....P"}, {2, ".....C"}};
constexpr SubRow kCreditCardPayment[] = {{0, "....PC"}, {1, "....C-"}};
constexpr SubRow kDepreciation[] = {{1, "....P."}, {3, "....P."}, {4, "....P."}, {5, "....P."}};
constexpr SubRow kNoDepreciationRate{0, "....-."};

constexpr UnitRow kUnitRows[] = {
    // Assets.
    {Calc::CapitalizedCost, "PC-CC-"},
    {Calc::DepreciationClassic, "-C-C?-", &CXDocValues::DepreciationTypeClassic, kDepreciation, &kNoDepreciationRate},
    {Calc::DepreciationMACRS, "-C----"},
    // Bonds.
    {Calc::BondBookValue, "P--PCC"},
    {Calc::BondDuration, "P--PCC"},
    // A market quote is a percentage of the face or redemption value, as the quotes among the
    // results show it: the required yield and the quote alike carry the percent text.
    {Calc::BondPrice, "P--PCC"},
    {Calc::BondYield, "P--PCC"},
    {Calc::ZeroBondPrice, "P---C-"},
    {Calc::ZeroBondYield, "P---C-"},
    // Dates.
    {Calc::Time, "------"},
    {Calc::TermDate, "------"},
    {Calc::DateSeries, "------"},
    {Calc::YearFraction, "------"},
    {Calc::PeriodsDays, "------"},
    {Calc::BankHolidays, "------"},
    // Interest.
    {Calc::SimpleInterestDates, "P---C-"},
    {Calc::ActuarialInterestDates, "P---C-"},
    {Calc::CompoundInterestDates, "P---C-"},
    {Calc::Factors, "P-----"},
    // Life.
    {Calc::Probability, "------"},
    {Calc::PureEndowmentPremium, "----CP"},
    {Calc::PureEndowmentPayment, "----CP"},
    {Calc::WholeLifeAnnuityPremium, "----CP"},
    {Calc::WholeLifeAnnuityPayment, "----CP"},
    {Calc::TemporaryLifeAnnuityPremium, "---CP-"},
    {Calc::TemporaryLifeAnnuityPayment, "---CP-"},
    {Calc::WholeLifeInsurancePremium, "---CP-"},
    {Calc::NYearTermInsurance, "----CP"},
    {Calc::NYearTermEndowment, "----CP"},
    // Loans and leases.
    {Calc::Amortization, "P---C-"},
    {Calc::RuleOf78, "P---C-"},
    {Calc::Balloon, "P---CC"},
    {Calc::InterestOnlyLoan, "P---C-"},
    {Calc::FixedPrincipalLoan, "P---C-"},
    {Calc::SinkingFundLoan, "PP---C"},
    {Calc::PrepaidInterestLoan, "P---C-"},
    {Calc::ExtraPrincipalPaymentsLoan, "P---CC"},
    {Calc::CreditCards, "P--C??", &CXDocValues::CreditCardPaymentType, kCreditCardPayment},
    {Calc::EquipmentLease, "PCPC--"},
    // Options.
    {Calc::BSOptionPricing, "P-CPCP"},
    {Calc::BSImpliedVolatility, "P-CPCC"},
    // Payments.
    {Calc::SinglePayment, "P---C-"},
    {Calc::PeriodicPayments, "P---C?", &CXDocValues::GradientType, kGradientSuffixes},
    // Rates.
    {Calc::EffectiveRates, "P-----"},
    {Calc::EquivalentRates, "P-----"},
    {Calc::PeriodicToAnnualRates, "P-----"},
    {Calc::Inflation, "PPP---"},
    {Calc::FindRate, "----CC"},
    // Miscellaneous.
    {Calc::Annuity, "P---C-"},
    {Calc::Perpetuity, "P---C?", &CXDocValues::GradientType, kGradientSuffixes},
    {Calc::SavingsGoal, "P--CCC"},
    {Calc::SinkingFund, "P---C-"},
    {Calc::Investments, "P---CC"},
    {Calc::PeriodicWithdrawals, "P--CC?", &CXDocValues::GradientType, kGradientSuffixes},
    {Calc::FractionalWithdrawals, "P---C-"},
};

}  // namespace

void ChangeISOCodes(WMain& w) {
  const std::int32_t currency = MCurrencies::gCurrency;
  std::string currencyText;
  if (currency > 1) {
    const auto at = static_cast<std::size_t>(currency);
    const MCurrencies::CurrencyTable& table = w.Application().Currencies();
    const std::string& symbol = at < table.symbol.size() ? table.symbol[at] : std::string();
    const std::string& iso = at < table.iso.size() ? table.iso[at] : std::string();
    currencyText = " " + (symbol.empty() ? iso : symbol);
  }
  w.cv->CurString = currencyText;
  w.cv->PctString = " % ";

  const auto row = std::ranges::find(kUnitRows, w.values->Calculation, &UnitRow::calculation);
  if (row == std::end(kUnitRows)) return;
  const SubRow* sub = nullptr;
  if (row->choice) {
    const std::int32_t code = w.values.get()->*row->choice;
    const auto found = std::ranges::find(row->subRows, code, &SubRow::code);
    sub = found != row->subRows.end() ? &*found : row->otherwise;
  }
  for (std::size_t i = 0; i < 6; ++i) {
    char unit = row->units[i];
    if (unit == '?') {
      if (!sub) continue;
      unit = sub->units[i];
    }
    w.inputISO(static_cast<int>(i))
        .SetText(unit == 'P'   ? w.cv->PctString
                 : unit == 'C' ? w.cv->CurString
                               : std::string());
  }
}

}  // namespace notation
