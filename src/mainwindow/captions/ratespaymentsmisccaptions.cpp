// The captions of the Payments, Rates and Miscellaneous groups.
#include "mainwindow/calculationids.h"
#include "mainwindow/captions/captiontable.h"
#include "texts/locwindowmain.h"

namespace captions {

namespace {

using namespace LocWindowMain;

// Find Rate: the payment type decides rows 2, 4 and 5; with periodic payments the find-value
// pop-up stands in row 4.
constexpr SubRow kFindRatePayment[] = {
    {0, {kUnset, kUnset, T(InterestPeriods), kUnset, T(PresentValue), T(FutureValue)}},
    {1, {kUnset, kUnset, T(PaymentPeriodsPerYear), kUnset, kEmpty, T(PeriodicPayment)}},
};
// Supplies the labels that the FindRate row leaves unset: 2, 4 and 5. Type 0 gives
// InterestPeriods, PresentValue and FutureValue; type 1 gives PaymentPeriodsPerYear, a blank and
// PeriodicPayment. The blank matters when the user goes from type 0 to type 1, as PresentValue
// would otherwise stay in row 4. No fallback is passed, unlike for credit cards, so a new payment
// type needs its own entry.
constexpr Effect kFindRate[] = {Option(AfterLabel(5), &CXDocValues::FindRatePaymentType, kFindRatePayment)};

// Annuity: the amount that row 4's pop-up names decides results 0 and 1.
constexpr SubRow kAnnuityType[] = {
    {0, kNoLabels, {T(PresentValue), T(FutureValue), kUnset, kUnset}},
    {1, kNoLabels, {T(PeriodicPayment), T(PresentValue), kUnset, kUnset}},
    {2, kNoLabels, {T(PeriodicPayment), T(FutureValue), kUnset, kUnset}},
};
// Fills results 0 and 1, which the Annuity row leaves unset, with the two amounts the user did not
// give. For type 1 the results are PeriodicPayment and PresentValue, which leaves FutureValue as
// the input; results 2 and 3 come from the row itself. The entries carry no input labels, so the
// choice leaves those alone.
constexpr Effect kAnnuity[] = {Option(AfterLabel(4), &CXDocValues::AnnuityType, kAnnuityType)};

// The two numbers mean different things here: 5 is the label after which the effect is due, 3 is
// the field it hides. Label 3 of EquivalentRates is empty, so a field left showing there would
// stand without a caption.
constexpr Effect kEquivalentRates[] = {HideField(AfterLabel(5), 3)};
// A perpetuity has no term in years: its term counts periods.
constexpr Effect kPerpetuity[] = {StoreChoice(AfterDetails(), &CXDocValues::DurationType, 1)};

// The number before the labels has to fit the results that are filled. In this table rows with 22
// fill all four, rows with 11 fill results 0 and 1, and Inflation, with 3, fills 0, 2 and 3 and
// blanks 1. An unset entry is allowed only where an effect of the same row supplies the text, as
// in FindRate and Annuity; elsewhere use an empty one, or the caption of the previous calculation
// stays on screen.
constexpr CaptionRow kRatespaymentsmiscRows[] = {
    // Payments.
    {Calc::SinglePayment,
     true,
     true,
     true,
     22,
     {T(NominalAnnualRate), T(CompoundingPeriodsPerYear), T(InterestPeriods), T(Duration), T(SinglePayment), kEmpty},
     {T(PresentValue), T(FutureValue), T(TotalPaid), T(TotalInterest)}},
    {Calc::PeriodicPayments,
     true,
     true,
     true,
     22,
     {T(NominalAnnualRate), T(CompoundingPeriodsPerYear), T(PaymentPeriodsPerYear), T(Duration), T(FirstPayment),
      T(PeriodicChange)},
     {T(PresentValue), T(FutureValue), T(TotalPaid), T(TotalInterest)}},
    // Rates.
    {Calc::EffectiveRates,
     true,
     {},
     false,
     11,
     {T(NominalAnnualRate), T(CompoundingPeriodsPerYear), kEmpty, kEmpty, kEmpty, kEmpty},
     {T(EffectiveAnnualRate), T(EffectivePeriodicRate), kEmpty, kEmpty}},
    {Calc::EquivalentRates,
     false,
     {},
     false,
     11,
     {T(GivenRate), T(GivenRatePeriods), T(EquivalentRatePeriods), kEmpty, kEmpty, kEmpty},
     {T(EqNominalAnnualRate), T(EquivalentPeriodicRate), kEmpty, kEmpty},
     kEquivalentRates},
    {Calc::PeriodicToAnnualRates,
     false,
     {},
     false,
     11,
     {T(EffectivePeriodicRate), T(CompoundingPeriodsPerYear), kEmpty, kEmpty, kEmpty, kEmpty},
     {T(NominalAnnualRate), T(EffectiveAnnualRate), kEmpty, kEmpty}},
    {Calc::Inflation,
     false,
     {},
     false,
     3,
     {T(EffectiveAnnualRate), T(MarginalTaxRate), T(AnnualInflationRate), kEmpty, kEmpty, kEmpty},
     {T(RealAnualAfterTaxRate), kEmpty, T(RealAnualAfterInflationRate), T(RealAnualRate)}},
    {Calc::FindRate,
     false,
     {},
     true,
     11,
     {T(PaymentType), T(CompoundingPeriodsPerYear), kUnset, T(Duration), kUnset, kUnset},
     {T(NominalAnnualRate), T(EffectiveAnnualRate), kEmpty, kEmpty},
     kFindRate},
    // Miscellaneous.
    {Calc::Annuity,
     true,
     true,
     true,
     22,
     {T(NominalAnnualRate), T(CompoundingPeriodsPerYear), T(PaymentPeriodsPerYear), T(Duration), kEmpty,
      T(DeferredPeriods)},
     {kUnset, kUnset, T(TotalPaid), T(TotalInterest)},
     kAnnuity},
    {Calc::Perpetuity,
     true,
     true,
     true,
     11,
     {T(NominalAnnualRate), T(CompoundingPeriodsPerYear), T(PaymentPeriodsPerYear), T(DeferredPeriods), T(FirstPayment),
      T(PeriodicChange)},
     {T(PresentValue), T(TotalPaid), kEmpty, kEmpty},
     kPerpetuity},
    {Calc::SinkingFund,
     true,
     true,
     true,
     22,
     {T(NominalAnnualRate), T(CompoundingPeriodsPerYear), T(PaymentPeriodsPerYear), T(Duration), T(FutureValue),
      kEmpty},
     {T(PeriodicPayment), T(PresentValue), T(TotalPaid), T(TotalInterest)}},
    {Calc::SavingsGoal,
     true,
     true,
     true,
     22,
     {T(NominalAnnualRate), T(CompoundingPeriodsPerYear), T(PaymentPeriodsPerYear), T(CurrentBalance),
      T(PeriodicDeposit), T(SavingsGoal)},
     {T(NumberOfDeposits), T(EffectivePeriodicRate), T(TotalPaid), T(TotalInterest)}},
    {Calc::Investments,
     true,
     true,
     true,
     22,
     {T(NominalAnnualRate), T(CompoundingPeriodsPerYear), T(InvestmentPeriodsPerYear), T(Duration),
      T(PeriodicInvestment), T(InitialInvestmentBalance)},
     {T(PresentValue), T(FutureValue), T(TotalInvested), T(TotalInterest)}},
    {Calc::PeriodicWithdrawals,
     true,
     true,
     true,
     22,
     {T(NominalAnnualRate), T(CompoundingPeriodsPerYear), T(WithdrawalsAre), T(CurrentBalance), T(PeriodicWithdrawal),
      T(PeriodicChange)},
     {T(NumberOfWithdrawals), T(EffectivePeriodicRate), T(TotalWithdrawn), T(TotalInterest)}},
    {Calc::FractionalWithdrawals,
     true,
     true,
     true,
     11,
     {T(NominalAnnualRate), T(CompoundingPeriodsPerYear), T(WithdrawalsAre), T(Duration), T(CurrentBalance), kEmpty},
     {T(TotalWithdrawn), T(TotalInterest), kEmpty, kEmpty}},
};

}  // namespace

// One span covers all three groups; the group comments inside the table have no effect on the
// lookup, so a row can move between them freely. The view stays valid for the whole run of the
// program.
std::span<const CaptionRow> RatesPaymentsMiscellaneousCaptions() { return kRatespaymentsmiscRows; }

}  // namespace captions
