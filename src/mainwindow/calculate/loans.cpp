#include "mainwindow/calculate/loans.h"

#include <algorithm>

#include "engine/calcsfinancial.h"
#include "engine/numberformatting.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculate/resultformats.h"

namespace calculate {

namespace {
constexpr std::int32_t kRate = 0;
constexpr std::int32_t kTerm = 3;
constexpr std::int32_t kLoan = 4;
constexpr std::int32_t kBalloon = 5;

// The inputs every level-payment loan shares, then the periodic rate and the term.
void ReadLoanTerms(WMain& w) {
  CXCalcValues& cv = *w.cv;
  cv.InputRate = PercentInput(w, kRate);
  cv.InputCompoundingPeriods = PeriodsInput(w, 0);
  cv.InputPaymentPeriods = PeriodsInput(w, 1);
  cv.InputYearsPeriods = CountInput(w, kTerm);
}

// Years times payments per year, or the typed number of payments.

void WriteResults(WMain& w, double first, double second, double third, double fourth) {
  const std::int32_t d = w.cv->Precision;
  w.BevelButtonResult(0).SetResult(AmountResult(w, first, d));
  w.BevelButtonResult(1).SetResult(AmountResult(w, second, d));
  w.BevelButtonResult(2).SetResult(AmountResult(w, third, d));
  w.BevelButtonResult(3).SetResult(AmountResult(w, fourth, d));
}
}  // namespace

void Amortization(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadLoanTerms(w);
  cv.InputLoanAmount = NumberInput(w, kLoan);
  w.CalculateParameters();
  const double i = cv.PeriodicRate;
  const double n = Payments(cv);
  cv.FactorConversion = MCalcsFinancial::factorUniformSeriesAmortization(i, WholeNumber(n), cv.CompoundingType);
  cv.Payment = cv.InputLoanAmount * cv.FactorConversion;
  cv.FactorFutureValue = MCalcsFinancial::factorUniformSeriesFutureValue(i, WholeNumber(n), cv.CompoundingType);
  cv.FutureValue = cv.Payment * cv.FactorFutureValue;
  cv.Paid = n * cv.Payment;
  cv.Interest = cv.Paid - cv.InputLoanAmount;
  cv.Precision = AmountDecimals(w, {kLoan}, cv.Payment);
  WriteResults(w, cv.Payment, cv.FutureValue, cv.Paid, cv.Interest);
}

void RuleOf78(WMain& w) { Amortization(w); }

void Balloon(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadLoanTerms(w);
  cv.InputInitialAmount = NumberInput(w, kLoan);
  cv.InputResidual = NumberInput(w, kBalloon);
  cv.Residual = cv.InputResidual;
  w.CalculateParameters();
  const double i = cv.PeriodicRate;
  const double n = Payments(cv);
  cv.FactorConversion = MCalcsFinancial::factorUniformSeriesAmortization(i, WholeNumber(n), cv.CompoundingType);
  cv.Difference = cv.InputInitialAmount - cv.InputResidual;
  if (cv.Difference < 0) {
    cv.ErrorNegativePayment = true;
    return;
  }
  cv.Payment = cv.Difference * cv.FactorConversion + cv.InputResidual * i;
  cv.Sum = cv.InputResidual + n * cv.Payment;
  cv.Interest = cv.Sum - cv.InputInitialAmount;
  cv.Precision = std::max(AmountDecimals(w, {kLoan, kBalloon}, cv.Payment), MNumberFormatting::PrecisionCur());
  WriteResults(w, cv.Payment, cv.Difference, cv.Sum, cv.Interest);
}

}  // namespace calculate
