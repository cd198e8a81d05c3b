// The captions of the Loans and Leases group.
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/captions/captiontable.h"
#include "texts/locwindowmain.h"

namespace captions {

namespace {

using namespace LocWindowMain;

// Index 0 is NominalAnnualRate in the four rows that use this list. A row names a single list of
// effects, so ExtraPrincipalPaymentsLoan, which needs a second effect, repeats this one in its own
// list; a change here has to be made there too.
constexpr Effect kRateField[] = {RateField(AfterLabel(0), 0)};
// Index 3 is Duration in the Balloon row.
constexpr Effect kBalloon[] = {ShowField(AfterLabel(3), 3)};

// Credit cards: with payments as a percentage of the debt row 5 asks for the minimum payment.
constexpr SubRow kCreditCardPayment[] = {
    {0, {kUnset, kUnset, kUnset, kUnset, kUnset, T(MinimumPayment)}},
};
// Blanks label 5 for payment types without an entry above. The CreditCards row leaves that label
// unset, and an unset label keeps its old text: after a Balloon calculation, BalloonPayment would
// still stand there.
constexpr SubRow kNoMinimumPayment{0, {kUnset, kUnset, kUnset, kUnset, kUnset, kEmpty}};
// The choice is tied to label 4, PaymentsAre, the row that asks for the payment type. Type 0 gives
// label 5 the text MinimumPayment.
constexpr Effect kCreditCards[] = {
    Option(AfterLabel(4), &CXDocValues::CreditCardPaymentType, kCreditCardPayment, &kNoMinimumPayment)};

// Extra principal payments: row 5's text completes the frequency pop-up in front of it, in the
// languages whose word order puts the frequency first.
constexpr std::string_view kLoansFrequencyFirst[] = {"English", "Dutch", "German"};
// Takes the window as an argument so that the effect using it can be a compile-time constant.
constexpr PopupOf kExtraPaymentPopup = [](WMain& w) -> PopupChoices& { return w.PopupLoanExtraPmtPPY; };
// The first effect belongs to the rate at index 0, the second to ExtraPrincipalPayment at index 5.
constexpr Effect kExtraPrincipal[] = {
    RateField(AfterLabel(0), 0),
    PlaceAfterPopup(AfterLabel(5), 5, kExtraPaymentPopup, kLoansFrequencyFirst),
};

// Shared by the five loans that ask for nothing beyond these inputs, so an edit changes all five.
// The last entry is empty, not unset, to clear what a six-input calculation such as
// SinkingFundLoan left in label 5.
constexpr Labels kLoanLabels{
    T(NominalAnnualRate), T(CompoundingPeriodsPerYear), T(PaymentPeriodsPerYear), T(Duration), T(LoanAmount), kEmpty};

// Values are matched by position: six input labels, then four results, then the effects, which may
// be left out. Results 2 and 3 are TotalPaid and TotalInterest in every row, so the loans differ
// in results 0 and 1 alone.
constexpr CaptionRow kLoansRows[] = {
    {Calc::Amortization,
     true,
     true,
     true,
     22,
     kLoanLabels,
     {T(PeriodicPayment), T(FutureValue), T(TotalPaid), T(TotalInterest)},
     kRateField},
    {Calc::RuleOf78,
     true,
     true,
     true,
     22,
     kLoanLabels,
     {T(PeriodicPayment), T(FutureValue), T(TotalPaid), T(TotalInterest)},
     kRateField},
    {Calc::Balloon,
     true,
     true,
     true,
     22,
     {T(NominalAnnualRate), T(CompoundingPeriodsPerYear), T(PaymentPeriodsPerYear), T(Duration), T(LoanAmount),
      T(BalloonPayment)},
     {T(PeriodicPayment), T(PaidOff), T(TotalPaid), T(TotalInterest)},
     kBalloon},
    {Calc::InterestOnlyLoan,
     true,
     true,
     true,
     22,
     kLoanLabels,
     {T(PeriodicPayment), T(EffectivePeriodicRate), T(TotalPaid), T(TotalInterest)},
     kRateField},
    {Calc::FixedPrincipalLoan,
     true,
     true,
     true,
     22,
     kLoanLabels,
     {T(FixedPrincipalPayment), T(MaximumPayment), T(TotalPaid), T(TotalInterest)},
     kRateField},
    {Calc::SinkingFundLoan,
     true,
     true,
     true,
     22,
     {T(NARForLoan), T(NARForSinkingFund), T(CompoundingPeriodsPerYear), T(PaymentPeriodsPerYear), T(Duration),
      T(LoanAmount)},
     {T(PeriodicPayment), T(IOSFFractions), T(TotalPaid), T(TotalInterest)}},
    {Calc::PrepaidInterestLoan,
     true,
     true,
     true,
     22,
     kLoanLabels,
     {T(FirstPayment), T(SuccessivePayments), T(TotalPaid), T(TotalInterest)}},
    {Calc::ExtraPrincipalPaymentsLoan,
     true,
     true,
     true,
     22,
     {T(NominalAnnualRate), T(CompoundingPeriodsPerYear), T(PaymentPeriodsPerYear), T(OriginalLoanTerm), T(LoanAmount),
      T(ExtraPrincipalPayment)},
     {T(PeriodicPayment), T(RequiredNumPmts), T(TotalPaid), T(TotalInterest)},
     kExtraPrincipal},
    {Calc::CreditCards,
     true,
     true,
     true,
     22,
     {T(NominalAnnualRate), T(CompoundingPeriodsPerYear), T(PaymentPeriodsPerYear), T(InitialDebt), T(PaymentsAre),
      kUnset},
     {T(NumberOfPayments), T(EffectivePeriodicRate), T(TotalPaid), T(TotalInterest)},
     kCreditCards},
    {Calc::EquipmentLease,
     true,
     true,
     true,
     22,
     {T(NominalAnnualRate), T(LeaseAmount), T(Points), T(ResidualAmount), T(NumberMonthlyPayments),
      T(NumberAdvancePayments)},
     {T(PeriodicPayment), T(PaidOff), T(TotalPaid), T(TotalInterest)}},
};

}  // namespace

// A view of the constant table, valid for the whole run of the program.
std::span<const CaptionRow> LoansCaptions() { return kLoansRows; }

}  // namespace captions
