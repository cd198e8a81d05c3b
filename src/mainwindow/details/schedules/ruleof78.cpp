#include "base/convert.h"
#include "finance/calcsfinancial.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
// Payment k of N carries N - k + 1 shares of the total interest out of 1 + 2 + ... + N. The
// last one clears the balance, absorbing what the arithmetic leaves over.
void Pay(CXCalcValues& cv, std::int32_t k, bool last) {
  const std::int32_t payments = platform::CInt32(cv.Periods * cv.PeriodFactor);
  cv.DetailInterest = cv.Interest * MCalcsFinancial::fractionRuleOf78(k, payments);
  if (last) AbsorbResidue(cv, 0);
  cv.DetailPrincipal = last ? 0 : cv.DetailPrincipal + cv.DetailInterest - cv.DetailPayment;
  cv.DetailPaid += cv.DetailPayment;
  cv.DetailTotalInterest += cv.DetailInterest;
}
}  // namespace

void RuleOf78(ScheduleContext& s) { WriteLevelPaymentLoan(s, Pay); }

}  // namespace schedules
