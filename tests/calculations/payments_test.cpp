// The single payment and the periodic payments from their terms, with no window. The expected
// values were computed independently in Python (double precision) from the definitions: the
// single payment as P (1 + i)^-n, P (1 + i)^n, P / (1 + i n) and P e^(-r t); the series as the
// sums, payment by payment, of each payment discounted to the start and grown to the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "calculations/payments.h"

namespace {
using calculations::PaymentChange;
using calculations::PaymentResults;
using calculations::PaymentStatus;
using calculations::PaymentTerms;

// Leaves the change and its size at their defaults; the series test sets them on the returned
// terms. The rate is a fraction (0.10 is 10 %). The flag decides what the term counts: 2 years at
// 12 payments a year are 24 payments, while 12 with the flag set is 12 payments.
PaymentTerms PaymentsTermsOf(double rate, std::int32_t compoundings, calculations::CompoundingType type,
                             std::int32_t payments, std::int32_t term, bool termInPayments, double payment) {
  PaymentTerms t;
  t.periodic.rate = rate;
  t.periodic.compoundingsPerYear = calculations::PeriodsPerYear{compoundings};
  t.periodic.compoundingType = type;
  t.periodic.paymentsPerYear = calculations::PeriodsPerYear{payments};
  t.periodic.term = term;
  t.periodic.termInPayments = termInPayments;
  t.payment = payment;
  return t;
}

// The checks do not stop at the first mismatch, so a wrong row reports each figure that is off.
void ExpectPaymentResults(const PaymentResults& r, const PaymentResults& expected, const std::string& what) {
  // Relative above 1 and absolute below: an expected 1268.25 allows about 1.3e-6, an expected 0
  // allows 1e-9. The scale comes from the second argument, so the expected value must stay second.
  // A computed NaN fails, as its comparison is false.
  const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); };
  EXPECT_EQ(r.status, expected.status) << what;
  EXPECT_PRED2(near, r.presentValue, expected.presentValue) << what << ": present value";
  EXPECT_PRED2(near, r.futureValue, expected.futureValue) << what << ": future value";
  EXPECT_PRED2(near, r.paid, expected.paid) << what << ": paid";
  EXPECT_PRED2(near, r.interest, expected.interest) << what << ": interest";
}

constexpr calculations::CompoundingType kPaymentsSimple = calculations::CompoundingType::kSimple;
constexpr calculations::CompoundingType kPaymentsDiscrete = calculations::CompoundingType::kDiscrete;
constexpr calculations::CompoundingType kPaymentsContinuous = calculations::CompoundingType::kContinuous;
constexpr PaymentStatus kPaymentsComputed = PaymentStatus::kComputed;
}  // namespace

TEST(PaymentsCalculations, ASinglePaymentUnderEachKindOfCompounding) {
  struct Case {
    const char* what;
    PaymentTerms terms;
    PaymentResults expected;
  };
  // Simple interest over five years gives 1000 (1 + 0.10 x 5) = 1500 and 1000 / 1.5 = 666.67. The
  // last two rows must agree: one annual period at (1 + 0.10/12)^12 - 1 grows the amount by the
  // same 1.10471 as twelve periods at 0.10/12.
  const Case cases[] = {
      {"annual, 5 years",
       PaymentsTermsOf(0.10, 1, kPaymentsDiscrete, 1, 5, false, 1000),
       {kPaymentsComputed, 620.9213230591549, 1610.5100000000004, 1000, 610.5100000000004}},
      {"simple, 5 years",
       PaymentsTermsOf(0.10, 0, kPaymentsSimple, 1, 5, false, 1000),
       {kPaymentsComputed, 666.6666666666666, 1500, 1000, 500}},
      {"continuous, 5 years",
       PaymentsTermsOf(0.10, 999, kPaymentsContinuous, 1, 5, false, 1000),
       {kPaymentsComputed, 606.5306597126335, 1648.7212707001281, 1000, 648.7212707001281}},
      // Compounded monthly over a year: one annual period or twelve monthly ones.
      {"monthly compounding, one period",
       PaymentsTermsOf(0.10, 12, kPaymentsDiscrete, 1, 1, false, 1000),
       {kPaymentsComputed, 1000 / 1.1047130674412967, 1104.7130674412967, 1000, 104.7130674412967}},
      {"monthly compounding, 12 periods",
       PaymentsTermsOf(0.10, 12, kPaymentsDiscrete, 12, 12, true, 1000),
       {kPaymentsComputed, 1000 / 1.1047130674412967, 1104.7130674412967, 1000, 104.7130674412967}},
  };
  for (const Case& c : cases) ExpectPaymentResults(calculations::SinglePayment(c.terms), c.expected, c.what);
}

// Payments fall at the end of each period, so a single 100 is worth 100 / 1.01 = 99.01 at the
// start and earns nothing. If payments grow by the periodic rate itself, each is worth 99.01 and
// twelve are worth 1188.12; a closed form that divides by rate less growth would divide by zero
// there.
TEST(PaymentsCalculations, APeriodicSeriesWithEachKindOfChange) {
  struct Case {
    const char* what;
    PaymentChange change;
    // Percentage points for a percentage change (2 is 2 %), unlike the rate, which is a fraction.
    double changeBy;
    std::int32_t payments;
    // Falling by 10 a time, the 11th payment is 100 - 10 x 10 = 0 and is accepted, but a 12th
    // would be -10. That row expects the status and zero in all four amounts.
    PaymentResults expected;
  };
  // 100.00 a month at 12 % compounded monthly.
  const Case cases[] = {
      {"equal",
       PaymentChange::kNone,
       0,
       12,
       {kPaymentsComputed, 1125.507747348463, 1268.2503013196972, 1200, 68.2503013196972}},
      {"plus 10.00",
       PaymentChange::kAmount,
       10,
       12,
       {kPaymentsComputed, 1731.1945176512488, 1950.7533145166692, 1860, 90.7533145166692}},
      {"plus 2 %",
       PaymentChange::kPercentage,
       2,
       12,
       {kPaymentsComputed, 1255.0019803341904, 1414.1676443057559, 1341.2089728127266, 72.95867149302921}},
      // The change equals the periodic rate.
      {"plus 1 %",
       PaymentChange::kPercentage,
       1,
       12,
       {kPaymentsComputed, 1188.118811881188, 1338.8020159983798, 1268.2503013196972, 70.55171467868263}},
      {"plus 0 %",
       PaymentChange::kPercentage,
       0,
       12,
       {kPaymentsComputed, 1125.507747348463, 1268.2503013196972, 1200, 68.2503013196972}},
      // The last of 11 payments is exactly 0.
      {"minus 10.00 over 11",
       PaymentChange::kAmount,
       -10,
       11,
       {kPaymentsComputed, 528.6954692983287, 589.8488001215102, 550, 39.84880012151018}},
      // Over one payment the change adds nothing.
      {"plus 10.00 over 1", PaymentChange::kAmount, 10, 1, {kPaymentsComputed, 99.00990099009901, 100, 100, 0}},
      {"plus 10.00 over 2", PaymentChange::kAmount, 10, 2, {kPaymentsComputed, 206.8424664248603, 211, 210, 1}},
      {"minus 10.00 over 12", PaymentChange::kAmount, -10, 12, {PaymentStatus::kNegativePayment, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    PaymentTerms t = PaymentsTermsOf(0.12, 12, kPaymentsDiscrete, 12, c.payments, true, 100);
    t.change = c.change;
    t.changeBy = c.changeBy;
    ExpectPaymentResults(calculations::PeriodicPayments(t), c.expected, c.what);
  }
}

TEST(PaymentsCalculations, ATermInYearsCountsEveryPaymentOfTheYear) {
  // 200.00 a month for 2 years at 6 % compounded quarterly: i = 1.015^(1/3) - 1.
  const PaymentTerms t = PaymentsTermsOf(0.06, 4, kPaymentsDiscrete, 12, 2, false, 200);
  // 24 payments of 200 make 4800 paid. Three payments share each 1.5 % quarter, hence the cube
  // root. Interest is future value less paid: 5084.92 - 4800 = 284.92.
  ExpectPaymentResults(calculations::PeriodicPayments(t),
                       {kPaymentsComputed, 4513.938520146911, 5084.918279292482, 4800, 284.9182792924821}, "2 years");
}
