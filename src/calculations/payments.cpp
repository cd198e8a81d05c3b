/*
 * Moves one amount, or a series of payments, to the start and the end of a term. Both public
 * functions first derive the payment count and the periodic rate from the terms. The series
 * function then picks a helper by the kind of change; the helper fills the present value, the
 * future value and the total paid, and the caller adds the rate and the interest.
 */
#include "calculations/payments.h"

#include "base/convert.h"
#include "finance/calcsfinancial.h"

namespace calculations {

namespace {
namespace PF = MCalcsFinancial;

// Payment k is P + (k - 1) G. The gradient enters once the series holds more than one payment.
PaymentResults AmountChangePaymentSeries(double P, double G, double i, double n, std::int32_t type) {
  PaymentResults r;
  // With a negative G the last payment is the smallest, so testing it covers the series: 100
  // falling by 10 passes for 11 payments (the last is 0) and fails for 12 (the last is -10).
  if (P + G * (n - 1) < 0) {
    r.status = PaymentStatus::kNegativePayment;
    return r;
  }
  const std::int32_t count = platform::RoundCInt32(n);
  const double conversion = PF::factorLinearGradientConversion(i, count, type);
  const double presentFactor = PF::factorUniformSeriesPresentValue(i, count, type);
  r.presentValue = P * presentFactor;
  if (n > 1) r.presentValue += G * conversion * presentFactor;
  const double futureFactor = PF::factorUniformSeriesFutureValue(i, count, type);
  r.futureValue = P * futureFactor;
  if (n > 1) r.futureValue += G * conversion * futureFactor;
  r.paid = PF::sumFiniteLinearProgression(P, G, count);
  return r;
}

// Payment k is P (1 + g)^(k - 1), g the change in percent a payment period.
PaymentResults PercentageChangePaymentSeries(double P, double changeBy, double i, double n, std::int32_t type) {
  PaymentResults r;
  // A changeBy of 2 gives g = 0.02, so a first payment of 100 is followed by 102 and 104.04.
  const double g = changeBy / 100.0;
  const std::int32_t count = platform::RoundCInt32(n);
  r.presentValue = P * PF::factorGeometricGradientPresentValue(i, g, count, type);
  // The present value already holds the growth of the payments, so compounding it over the whole
  // term gives the future value without a second gradient factor.
  r.futureValue = r.presentValue * PF::factorSinglePaymentFutureValue(i, n, type);
  r.paid = PF::sumFiniteGeometricProgression(P, g, count);
  return r;
}

PaymentResults EqualPaymentSeries(double P, double i, double n, std::int32_t type) {
  PaymentResults r;
  const std::int32_t count = platform::RoundCInt32(n);
  r.presentValue = P * PF::factorUniformSeriesPresentValue(i, count, type);
  r.futureValue = P * PF::factorUniformSeriesFutureValue(i, count, type);
  r.paid = P * n;
  return r;
}
}  // namespace

PaymentResults SinglePayment(const PaymentTerms& t) {
  const double n = PaymentCount(t.periodic);
  const double i = PeriodicRate(t.periodic);
  const std::int32_t type = Code(t.periodic.compoundingType);
  PaymentResults r;
  r.periodicRate = i;
  r.presentValue = t.payment * PF::factorSinglePaymentPresentValue(i, platform::RoundCInt32(n), type);
  r.futureValue = t.payment * PF::factorSinglePaymentFutureValue(i, n, type);
  r.paid = t.payment;
  r.interest = r.futureValue - t.payment;
  return r;
}

PaymentResults PeriodicPayments(const PaymentTerms& t) {
  const double n = PaymentCount(t.periodic);
  const double i = PeriodicRate(t.periodic);
  const std::int32_t type = Code(t.periodic.compoundingType);
  PaymentResults r;
  switch (t.change) {
    case PaymentChange::kNone: r = EqualPaymentSeries(t.payment, i, n, type); break;
    case PaymentChange::kAmount:
      r = AmountChangePaymentSeries(t.payment, t.changeBy, i, n, type);
      // Returns before the rate and the interest are set, so the caller gets the status with every
      // figure still 0.
      if (r.status != PaymentStatus::kComputed) return r;
      break;
    case PaymentChange::kPercentage: r = PercentageChangePaymentSeries(t.payment, t.changeBy, i, n, type); break;
  }
  // These two come after the switch because each case replaces the whole of r; set earlier, they
  // would be lost.
  r.periodicRate = i;
  r.interest = r.futureValue - r.paid;
  return r;
}

}  // namespace calculations
