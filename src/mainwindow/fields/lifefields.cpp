// The fields of the Life group. Rows 0 and 1 (row 0 alone in 37 and 40) hold the country and
// life-table pop-ups. The ages and terms are shown and limited by the age steps (agelimits.h),
// which follow the chosen table's last age; 50's one age takes 0 to that age here and no
// typing moves it. Amounts and rates have fixed limits.
#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldbranch.h"

namespace fields {

namespace {

Effect AmountIn(std::int32_t field) { return Show(field, kReal, 0.01, gMaxAmt, kAmount); }
Effect RateIn(std::int32_t field) { return Show(field, kReal, 0.01, 100, kPercent); }

// The current age and the age at (the first) payment, then an amount and a rate.
Branch TwoAges(std::int32_t id) { return {id, {Hide(0), Hide(1), AgeLimits(), AmountIn(4), RateIn(5)}}; }

// The current age, the age at the first payment and the duration in row 5, around an amount
// and a rate.
Branch Temporary(std::int32_t id) { return {id, {Hide(0), AgeLimits(), AmountIn(3), RateIn(4)}}; }

// The current age and the term, then the policy's face value and a rate.
Branch Term(std::int32_t id) { return {id, {Hide(0), Hide(1), AgeTermLimits(), AmountIn(4), RateIn(5)}}; }

}  // namespace

const std::vector<Branch>& LifeBranches() {
  static const std::vector<Branch> branches = {
      {Calc::Probability, {Hide(0), Hide(1), AgeLimits(), Hide(5)}},
      TwoAges(Calc::PureEndowmentPremium),
      TwoAges(Calc::PureEndowmentPayment),
      TwoAges(Calc::WholeLifeAnnuityPremium),
      TwoAges(Calc::WholeLifeAnnuityPayment),
      Temporary(Calc::TemporaryLifeAnnuityPremium),
      Temporary(Calc::TemporaryLifeAnnuityPayment),
      {Calc::WholeLifeInsurancePremium,
       {Hide(0), Hide(1), Show(2, kInteger, 0, MaxAge, kCount), AmountIn(3), RateIn(4), Hide(5)}},
      Term(Calc::NYearTermInsurance),
      Term(Calc::NYearTermEndowment),
  };
  return branches;
}

}  // namespace fields
