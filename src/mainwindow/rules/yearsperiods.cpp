#include "mainwindow/rules/yearsperiods.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/convert.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"

namespace rules {

namespace {

// The calculations whose term text the conversions rewrite: the term, or in 6 the periods before
// the first payment. 29's signed number of periods is rewritten by the periods step only.
bool ConvertsTerm(std::int32_t id) {
  using namespace Calc;
  for (std::int32_t c : {SinglePayment, PeriodicPayments, Annuity, Perpetuity, Amortization, SinkingFund, FindRate,
                         Balloon, RuleOf78, PrepaidInterestLoan, InterestOnlyLoan, FixedPrincipalLoan, SinkingFundLoan,
                         Investments, ExtraPrincipalPaymentsLoan, FractionalWithdrawals})
    if (id == c) return true;
  return false;
}

// The field's text read as the field reads it, truncated toward zero.
std::int32_t TruncatedFieldNumber(const OTEditNumberField& field) {
  return platform::CInt32(OTEditNumberField::NumberOfText(field.Text()));
}

// At least 1, at most the field's maximum (0 when no periods per year are known).
std::int32_t Bounded(double converted, const OTEditNumberField& field) {
  const std::int32_t v = platform::CInt32(std::max(converted, 1.0));
  return platform::CInt32(std::min(static_cast<double>(v), field.Maximum));
}

// Plain digits with a leading "-", no separators, and the caret after the last digit. Fields
// whose text is not converted keep their caret too.
void Write(OTEditNumberField& field, std::int32_t v) {
  const std::string text = std::to_string(v);
  field.SetText(text);
  field.SetSelStart(static_cast<int>(text.size()));
}

// While the currency changes, a filled term is left alone.
bool Converting(WMain& w, const OTEditNumberField& field) {
  return !field.Text().empty() && !w.Application().Flags().currencyChangePending;
}

}  // namespace

void YearsPeriodsChangeFromPaymentPeriods(WMain& w) {
  w.DoingUpdate = true;
  const std::int32_t id = w.values->Calculation;
  OTEditNumberField& term = w.FieldInput(id == Calc::DateSeries ? 1 : 3);
  const std::int32_t n = TruncatedFieldNumber(term);
  w.YearsPeriodsChangeProperties();
  CXCalcValues& cv = *w.cv;
  if (w.carried.LastPaymentPeriodsPerYear == 0) w.carried.LastPaymentPeriodsPerYear = 1;
  if (Converting(w, term)) {
    // n times the new periods per year, then divided by the previous ones: a whole result
    // stays whole (27 periods at 6 a year are 117 at 26, where 27 x (26 / 6) falls just short).
    double converted = 0;
    if (w.values->DurationType == 0)
      converted = n;
    else if (w.values->DurationType == 1)
      converted = static_cast<double>(n) * cv.InputPaymentPeriods / w.carried.LastPaymentPeriodsPerYear;
    std::int32_t v = Bounded(converted, term);
    // A negative number of periods of the date series is scaled without the lower bound of 1.
    if (id == Calc::DateSeries && n < 0)
      v = platform::CInt32(std::min(static_cast<double>(platform::CInt32(converted)), term.Maximum));
    if (ConvertsTerm(id) || id == Calc::DateSeries) Write(term, v);
  }
  w.carried.LastPaymentPeriodsPerYear = cv.InputPaymentPeriods;
  w.DoingUpdate = false;
}

void YearsPeriodsChangeFromYearsPeriodsInputLabel(WMain& w) {
  OTEditNumberField& term = w.FieldInput(3);
  const std::int32_t n = TruncatedFieldNumber(term);
  w.YearsPeriodsChangeProperties();
  CXCalcValues& cv = *w.cv;
  if (cv.InputPaymentPeriods == 0) cv.InputPaymentPeriods = 1;
  if (!Converting(w, term)) return;
  double converted = 0;
  if (w.values->DurationType == 1)
    converted = static_cast<double>(n) * cv.InputPaymentPeriods;
  else if (w.values->DurationType == 0)
    converted = static_cast<double>(n) / cv.InputPaymentPeriods;
  const std::int32_t v = Bounded(converted, term);
  if (ConvertsTerm(w.values->Calculation)) Write(term, v);
}

}  // namespace rules
