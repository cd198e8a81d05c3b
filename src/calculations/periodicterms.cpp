/*
 * Turns the typed rate and term into the rate per payment period and the number of payments.
 */
#include "calculations/periodicterms.h"

#include "finance/calcsfinancial.h"

namespace calculations {

double PeriodFactor(const PeriodicTerms& t) { return t.termInPayments ? 1.0 : PerYear(t.paymentsPerYear); }

// A term of 30 with 12 payments a year gives 360 when typed in years, and stays 30 when typed in
// payments.
double PaymentCount(const PeriodicTerms& t) { return static_cast<double>(t.term) * PeriodFactor(t); }

double PeriodicRate(const PeriodicTerms& t) {
  // Continuous compounding has no frequency of its own.
  const std::int32_t compoundings =
      t.compoundingType == CompoundingType::kContinuous ? 1 : PerYear(t.compoundingsPerYear);
  return MCalcsFinancial::iper(t.rate, compoundings, PerYear(t.paymentsPerYear), Code(t.compoundingType));
}

}  // namespace calculations
