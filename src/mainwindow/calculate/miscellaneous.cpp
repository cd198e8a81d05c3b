#include "mainwindow/calculate/miscellaneous.h"

#include <algorithm>

#include "engine/calcsfinancial.h"
#include "engine/numberformatting.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculate/resultformats.h"

namespace calculate {

namespace {
namespace F = MCalcsFinancial;

constexpr std::int32_t kMiscellaneousRate = 0;
constexpr std::int32_t kRow3 = 3;
constexpr std::int32_t kMiscellaneousRow4 = 4;
constexpr std::int32_t kRow5 = 5;

constexpr std::int32_t kPaymentGiven = 0;
constexpr std::int32_t kFutureValueGiven = 1;

constexpr std::int32_t kGradientNone = 0;
constexpr std::int32_t kGradientPercent = 1;
constexpr std::int32_t kGradientAmount = 2;

void ReadRateAndFrequencies(WMain& w) {
  CXCalcValues& cv = *w.cv;
  cv.InputRate = PercentInput(w, kMiscellaneousRate);
  cv.InputCompoundingPeriods = PeriodsInput(w, 0);
  cv.InputPaymentPeriods = PeriodsInput(w, 1);
}

constexpr std::int32_t kInvestAtStart = 0;
}  // namespace

void Annuity(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadRateAndFrequencies(w);
  cv.InputYearsPeriods = CountInput(w, kRow3);
  cv.InputPayment = NumberInput(w, kMiscellaneousRow4);
  cv.InputDefermentPeriods = CountInput(w, kRow5);
  w.CalculateParameters();
  const double i = cv.PeriodicRate;
  const std::int32_t n = WholeNumber(Payments(cv));
  const std::int32_t d = cv.InputDefermentPeriods;
  const double fa = F::factorAnnuityFutureValue(i, n, d, cv.CompoundingType);
  const double pa = F::factorAnnuityPresentValue(i, n, d, cv.CompoundingType);
  const double given = cv.InputPayment;
  double first = 0;
  double second = 0;
  if (w.values->AnnuityType == kPaymentGiven) {
    cv.Payment = given;
    cv.FutureValue = given * fa;
    cv.PresentValue = given * pa;
    cv.Precision = AmountDecimals(w, {kMiscellaneousRow4}, cv.PresentValue);
    first = cv.PresentValue;
    second = cv.FutureValue;
  } else if (w.values->AnnuityType == kFutureValueGiven) {
    cv.FutureValue = given;
    cv.Payment = given / fa;
    cv.PresentValue = cv.Payment * pa;
    cv.Precision = AmountDecimals(w, {kMiscellaneousRow4}, cv.Payment);
    first = cv.Payment;
    second = cv.PresentValue;
  } else {
    cv.Payment = given / pa;
    cv.FutureValue = cv.Payment * fa;
    cv.Precision = AmountDecimals(w, {kMiscellaneousRow4}, cv.Payment);
    first = cv.Payment;
    second = cv.FutureValue;
  }
  cv.Sum = cv.Payment * Payments(cv);
  cv.Interest = cv.FutureValue - cv.Sum;
  const std::int32_t decimals = cv.Precision;
  w.BevelButtonResult(0).SetResult(AmountResult(w, first, decimals));
  w.BevelButtonResult(1).SetResult(AmountResult(w, second, decimals));
  w.BevelButtonResult(2).SetResult(AmountResult(w, cv.Sum, decimals));
  w.BevelButtonResult(3).SetResult(AmountResult(w, cv.Interest, decimals));
}

void Perpetuity(WMain& w) {
  CXCalcValues& cv = *w.cv;
  const std::int32_t gradientType = w.values->GradientType;
  ReadRateAndFrequencies(w);
  cv.InputDefermentPeriods = CountInput(w, kRow3);
  cv.InputPayment = NumberInput(w, kMiscellaneousRow4);
  cv.InputGradient = gradientType == kGradientNone ? 0.0 : NumberInput(w, kRow5);
  w.CalculateParameters();
  const double i = cv.PeriodicRate;
  const double p = cv.InputPayment;
  const double deferral = F::factorDueDeferred(i, cv.InputDefermentPeriods, cv.CompoundingType);
  const std::string infinite = InfiniteResult(cv.CurString);
  if (gradientType == kGradientNone) {
    cv.FactorPresentValue = F::factorPerpetuity(i);
    cv.PresentValue = p * cv.FactorPresentValue * deferral;
    cv.Precision = AmountDecimals(w, {kMiscellaneousRow4}, cv.PresentValue);
    w.BevelButtonResult(0).SetResult(AmountResult(w, cv.PresentValue, cv.Precision));
    w.BevelButtonResult(1).SetResult(infinite);
  } else if (gradientType == kGradientAmount) {
    cv.PresentValue = (p / i + cv.InputGradient / (i * i)) * deferral;
    cv.Precision = AmountDecimals(w, {kMiscellaneousRow4, kRow5}, cv.PresentValue);
    w.BevelButtonResult(0).SetResult(AmountResult(w, cv.PresentValue, cv.Precision));
    w.BevelButtonResult(1).SetResult(infinite);
  } else if (gradientType == kGradientPercent) {
    const double g = cv.InputGradient / 100.0;
    cv.FactorConversion = (1 + g) / (1 + i);
    cv.Precision = std::max(MNumberFormatting::PrecisionCur(), TypedDecimals(w, kMiscellaneousRow4));
    // Payments that grow as fast as money grows, or faster, are worth more than any amount.
    if (cv.FactorConversion > 0 && cv.FactorConversion < 1) {
      cv.PresentValue = p * (1 / (1 - cv.FactorConversion) - 1) * deferral;
      cv.Precision = AmountDecimals(w, {kMiscellaneousRow4}, cv.PresentValue);
      w.BevelButtonResult(0).SetResult(AmountResult(w, cv.PresentValue, cv.Precision));
    } else {
      w.BevelButtonResult(0).SetResult(infinite);
    }
    // Only shrinking payments add up to a finite total.
    if (cv.InputGradient < 0) {
      cv.Sum = F::sumInfiniteGeometricProgression(p, g);
      w.BevelButtonResult(1).SetResult(AmountResult(w, cv.Sum, cv.Precision));
    } else {
      w.BevelButtonResult(1).SetResult(infinite);
    }
  }
}

void SavingsGoal(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadRateAndFrequencies(w);
  cv.InputInitialAmount = NumberInput(w, kRow3);
  cv.InputPayment = NumberInput(w, kMiscellaneousRow4);
  cv.InputFutureValue = NumberInput(w, kRow5);
  w.CalculateParameters();
  w.CalculateMaxTerm();
  const double i = cv.PeriodicRate;
  const double deposit = cv.InputPayment;
  const double goal = cv.InputFutureValue;
  // The first deposit is made at once; every period then earns its interest and ends with a
  // deposit, the last one cut down so that the balance lands on the goal.
  std::int32_t k = 0;
  cv.DetailPaid = deposit;
  cv.Interest = 0;
  cv.Balance = cv.InputInitialAmount + deposit;
  cv.PrecisionPct = RateDecimals(w, kMiscellaneousRate, i);
  cv.PrecisionAmt = MostTypedDecimals(w, {kRow3, kMiscellaneousRow4, kRow5});
  while (cv.Balance < goal) {
    cv.DetailInterest = i * cv.Balance;
    cv.Interest += cv.DetailInterest;
    if (goal < cv.Balance + cv.DetailInterest) cv.DetailPayment = 0;
    else if (goal < cv.Balance + deposit + cv.DetailInterest) cv.DetailPayment = goal - cv.Balance - cv.DetailInterest;
    else cv.DetailPayment = deposit;
    cv.DetailPaid += cv.DetailPayment;
    cv.Balance += cv.DetailPayment + cv.DetailInterest;
    ++k;
    if (k > cv.MaxTerm) break;
  }
  cv.DetailPeriods = k;
  if (k > cv.MaxTerm) {
    cv.DetailPeriods = k + 1;
    w.BevelButtonResult(0).SetResult(AboveResult(cv.MaxTerm, 0, ""));
    w.BevelButtonResult(1).SetResult(PercentResult(w, i, cv.PrecisionPct));
    w.BevelButtonResult(2).SetResult(UndefinedResult(cv.CurString));
    w.BevelButtonResult(3).SetResult(UndefinedResult(cv.CurString));
    return;
  }
  cv.PrecisionAmt = MNumberFormatting::PrecisionFinal(cv.Interest, cv.PrecisionAmt, 0);
  w.BevelButtonResult(0).SetResult(CountResult(cv.DetailPeriods));
  w.BevelButtonResult(1).SetResult(PercentResult(w, i, cv.PrecisionPct));
  w.BevelButtonResult(2).SetResult(AmountResult(w, cv.DetailPaid, cv.PrecisionAmt));
  w.BevelButtonResult(3).SetResult(AmountResult(w, cv.Interest, cv.PrecisionAmt));
}

void SinkingFund(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadRateAndFrequencies(w);
  cv.InputYearsPeriods = CountInput(w, kRow3);
  cv.InputPayment = NumberInput(w, kMiscellaneousRow4);
  w.CalculateParameters();
  const double i = cv.PeriodicRate;
  const std::int32_t n = WholeNumber(Payments(cv));
  cv.FactorConversion = F::factorUniformSeriesSinkingFund(i, n, cv.CompoundingType);
  cv.Payment = cv.InputPayment * cv.FactorConversion;
  cv.FactorPresentValue = F::factorUniformSeriesPresentValue(i, n, cv.CompoundingType);
  cv.PresentValue = cv.Payment * cv.FactorPresentValue;
  cv.Paid = Payments(cv) * cv.Payment;
  cv.Interest = cv.InputPayment - cv.Paid;
  cv.Precision = AmountDecimals(w, {kMiscellaneousRow4}, cv.Payment);
  const std::int32_t d = cv.Precision;
  w.BevelButtonResult(0).SetResult(AmountResult(w, cv.Payment, d));
  w.BevelButtonResult(1).SetResult(AmountResult(w, cv.PresentValue, d));
  w.BevelButtonResult(2).SetResult(AmountResult(w, cv.Paid, d));
  w.BevelButtonResult(3).SetResult(AmountResult(w, cv.Interest, d));
}

void Investments(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadRateAndFrequencies(w);
  cv.InputYearsPeriods = CountInput(w, kRow3);
  cv.InputPayment = NumberInput(w, kMiscellaneousRow4);
  cv.InputBalance = NumberInput(w, kRow5);
  cv.InputDefermentPeriods = w.PopupInvestmentOccurs.ValueSet;
  w.CalculateParameters();
  const double i = cv.PeriodicRate;
  const std::int32_t ct = cv.CompoundingType;
  const std::int32_t n = WholeNumber(Payments(cv));
  cv.Payment = cv.InputPayment;
  if (cv.InputDefermentPeriods == kInvestAtStart)
    cv.FutureValue = cv.InputPayment * F::factorAnnuityFutureValue(i, n, 0, ct) * F::factorSinglePaymentFutureValue(i, 1, ct);
  else
    cv.FutureValue = cv.Payment * F::factorAnnuityFutureValue(i, n, 1, ct);
  cv.FutureValue += cv.InputBalance * F::factorSinglePaymentFutureValue(i, Payments(cv), ct);
  cv.PresentValue = cv.FutureValue * F::factorSinglePaymentPresentValue(i, n, ct);
  cv.Precision = AmountDecimals(w, {kMiscellaneousRow4}, cv.PresentValue);
  cv.Sum = cv.Payment * Payments(cv) + cv.InputBalance;
  cv.Interest = cv.FutureValue - cv.Sum;
  const std::int32_t d = cv.Precision;
  w.BevelButtonResult(0).SetResult(AmountResult(w, cv.PresentValue, d));
  w.BevelButtonResult(1).SetResult(AmountResult(w, cv.FutureValue, d));
  w.BevelButtonResult(2).SetResult(AmountResult(w, cv.Sum, d));
  w.BevelButtonResult(3).SetResult(AmountResult(w, cv.Interest, d));
}

void PeriodicWithdrawals(WMain& w) {
  CXCalcValues& cv = *w.cv;
  const std::int32_t gradientType = w.values->GradientType;
  ReadRateAndFrequencies(w);
  cv.InputPresentValue = NumberInput(w, kRow3);
  cv.InputPayment = NumberInput(w, kMiscellaneousRow4);
  cv.InputGradient = gradientType == kGradientNone ? 0.0 : NumberInput(w, kRow5);
  w.CalculateParameters();
  w.CalculateMaxTerm();
  const double i = cv.PeriodicRate;
  const double p = cv.InputPayment;
  const double g = cv.InputGradient;
  std::int32_t k = 0;
  cv.DetailPaid = 0;
  cv.Paid = 0;
  cv.Interest = 0;
  cv.Balance = cv.InputPresentValue;
  cv.PrecisionPct = RateDecimals(w, kMiscellaneousRate, i);
  cv.PrecisionAmt = MostTypedDecimals(w, {kRow3, kMiscellaneousRow4});
  // Each period earns its interest, then pays its withdrawal; the last one takes what is left.
  while (cv.Balance > 0) {
    cv.DetailInterest = i * cv.Balance;
    cv.Interest += cv.DetailInterest;
    if (gradientType == kGradientPercent) cv.DetailPayment = F::nthPaymentGeometricProgression(p, g / 100.0, k + 1);
    else if (gradientType == kGradientAmount) cv.DetailPayment = F::nthPaymentLinearGradient(p, g, k + 1);
    else cv.DetailPayment = p;
    const double available = cv.Balance + cv.DetailInterest;
    cv.DetailPaid = available < cv.DetailPayment ? available : cv.DetailPayment;
    cv.Paid += cv.DetailPaid;
    cv.Balance = available - cv.DetailPaid;
    ++k;
    if (k > cv.MaxTerm) break;
  }
  cv.DetailPeriods = k;
  const std::string rate = PercentResult(w, i, cv.PrecisionPct);
  if (k > cv.MaxTerm) {
    cv.DetailPeriods = k + 1;
    cv.Precision = cv.PrecisionAmt;
    // A balance that has not fallen below the start is never used up.
    const bool endless = cv.Balance >= cv.InputPresentValue;
    w.BevelButtonResult(0).SetResult(endless ? InfiniteResult("") : AboveResult(cv.MaxTerm, 0, ""));
    w.BevelButtonResult(1).SetResult(rate);
    const std::string total = endless ? InfiniteResult(cv.CurString) : UndefinedResult(cv.CurString);
    w.BevelButtonResult(2).SetResult(total);
    w.BevelButtonResult(3).SetResult(total);
    return;
  }
  cv.Precision = MNumberFormatting::PrecisionFinal(cv.Interest, cv.PrecisionAmt, 0);
  w.BevelButtonResult(0).SetResult(CountResult(cv.DetailPeriods));
  w.BevelButtonResult(1).SetResult(rate);
  w.BevelButtonResult(2).SetResult(AmountResult(w, cv.Paid, cv.Precision));
  w.BevelButtonResult(3).SetResult(AmountResult(w, cv.Interest, cv.Precision));
}

void FractionalWithdrawals(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadRateAndFrequencies(w);
  cv.InputYearsPeriods = CountInput(w, kRow3);
  cv.InputPayment = NumberInput(w, kMiscellaneousRow4);
  w.CalculateParameters();
  const double growth = F::factorSinglePaymentFutureValue(cv.PeriodicRate, 1, 2);
  const std::int32_t n = WholeNumber(cv.DetailPeriods * cv.PeriodFactor);
  double balance = cv.InputPayment;
  double total = 0;
  // Each withdrawal takes an equal share of the balance among the withdrawals still to come,
  // this one included; the rest earns one period's interest.
  for (std::int32_t k = 1; k <= n; ++k) {
    const double withdrawal = balance / (n - k + 1);
    const double rest = balance - withdrawal;
    balance = rest + rest * (growth - 1);
    total += withdrawal;
  }
  cv.Precision = AmountDecimals(w, {kMiscellaneousRow4}, total);
  w.BevelButtonResult(0).SetResult(AmountResult(w, total, cv.Precision));
  w.BevelButtonResult(1).SetResult(AmountResult(w, total - cv.InputPayment, cv.Precision));
}

}  // namespace calculate
