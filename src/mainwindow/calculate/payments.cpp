#include "mainwindow/calculate/payments.h"

#include "calculations/payments.h"
#include "calculations/paymentschedules.h"
#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/calculate/resultwriter.h"
#include "mainwindow/calculationids.h"
#include "widgets/malerts.h"

namespace calculate {

namespace {

// The gradient pop-up's codes (Choice::Gradient).
constexpr std::int32_t kPaymentsNoChange = 0;
constexpr std::int32_t kPaymentsAmountChange = 2;

// Reads the rate, the periods pop-ups, the term and the amount. The payment pop-up's code stays
// with the window for its rules, and the term is carried over (the perpetuity takes it).
calculations::PaymentTerms ReadPaymentTerms(CalculationWindow& w) {
  calculations::PaymentTerms t;
  t.periodic = PeriodicTermsRead(w, CountInput(w, PaymentFields::term));
  t.periodic.rate = PercentInput(w, PaymentFields::rate);
  KeepPeriods(w, t.periodic);
  t.payment = NumberInput(w, PaymentFields::payment);
  return t;
}

calculations::PaymentChange PaymentChangeOf(std::int32_t gradientType) {
  if (gradientType == kPaymentsNoChange) return calculations::PaymentChange::kNone;
  if (gradientType == kPaymentsAmountChange) return calculations::PaymentChange::kAmount;
  return calculations::PaymentChange::kPercentage;
}

void WritePaymentResults(CalculationWindow& w, const calculations::PaymentResults& r, std::int32_t d) {
  const ResultFormat f = ResultFormatOf(w);
  calculate::WriteResults(
      w, {f.Amount(r.presentValue, d), f.Amount(r.futureValue, d), f.Amount(r.paid, d), f.Amount(r.interest, d)});
}
}  // namespace

void SinglePayment(CalculationWindow& w) {
  const calculations::PaymentTerms t = ReadPaymentTerms(w);
  const calculations::PaymentResults r = calculations::SinglePayment(t);
  const std::int32_t d = AmountDecimals(w, {PaymentFields::payment}, r.presentValue);
  w.BindSchedule(
      Calc::SinglePayment,
      [t, r, d](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
        return calculations::SinglePaymentSchedule(t, r, d, start, run);
      },
      t.periodic.term);
  WritePaymentResults(w, r, d);
}

void PeriodicPayments(CalculationWindow& w) {
  calculations::PaymentTerms t = ReadPaymentTerms(w);
  t.change = PaymentChangeOf(w.Code(Choice::Gradient));
  t.changeBy = t.change == calculations::PaymentChange::kNone ? 0 : NumberInput(w, PaymentFields::change);
  const calculations::PaymentResults r = calculations::PeriodicPayments(t);
  if (r.status == calculations::PaymentStatus::kNegativePayment) {
    // Emptied through the field model, so that the window handles it as typing: the field
    // turns invalid and the outputs are reset. The flag is set after it, since that handler
    // may run the calculation's guard, which clears it.
    w.EmptyNumberField(PaymentFields::change);
    w.MarkNegativePayment();
    MAlerts::ShowMainAlert(1);
    return;
  }
  const std::int32_t d = t.change == calculations::PaymentChange::kAmount
                             ? AmountDecimals(w, {PaymentFields::payment, PaymentFields::change}, r.presentValue)
                             : AmountDecimals(w, {PaymentFields::payment}, r.presentValue);
  w.BindSchedule(
      Calc::PeriodicPayments,
      [t, r, d](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
        return calculations::PeriodicPaymentsSchedule(t, r, d, start, run);
      },
      t.periodic.term);
  WritePaymentResults(w, r, d);
}

}  // namespace calculate
