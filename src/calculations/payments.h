#pragma once
// The Payments group apart from the window: one amount moved over a term, and a series of
// end-of-period payments that may change every period by a fixed amount or a fixed percentage.
#include <cstdint>

#include "calculations/periodicterms.h"

namespace calculations {

// How the payments of a series change from one period to the next (the gradient pop-up's codes).
enum class PaymentChange : std::int32_t { kNone = 0, kPercentage = 1, kAmount = 2 };

struct PaymentTerms {
  // Rate, compounding, payments a year and the term.
  PeriodicTerms periodic;
  // The amount moved (single payment) or the first payment of the series.
  double payment = 0;
  PaymentChange change = PaymentChange::kNone;
  // The change as typed: an amount added to each payment, or a percentage (2 for 2 %) by which
  // each payment grows. Ignored with no change.
  double changeBy = 0;
};

enum class PaymentStatus : std::int32_t {
  kComputed,
  // The amount change drives the last payment below zero: nothing is computed.
  kNegativePayment,
};

struct PaymentResults {
  PaymentStatus status = PaymentStatus::kComputed;
  double presentValue = 0;
  double futureValue = 0;
  // The amount itself (single payment) or the sum of the payments (series).
  double paid = 0;
  // The future value less what was paid.
  double interest = 0;
  // The rate per payment period the figures were worked out with.
  double periodicRate = 0;
};

// P (1 + i)^-n and P (1 + i)^n with n the payments of the term (simple and continuous
// compounding through the engine's factors; the present value's n is rounded to whole periods).
PaymentResults SinglePayment(const PaymentTerms& t);
// The present and future values of the series of n payments, the total paid and the interest.
// Payment k is P (equal payments), P + (k - 1) G (amount change) or P (1 + g)^(k - 1)
// (percentage change).
PaymentResults PeriodicPayments(const PaymentTerms& t);

}  // namespace calculations
