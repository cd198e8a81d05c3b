#include "mainwindow/calculate/loans.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/calcsfinancial.h"
#include "engine/globalsandconstants.h"
#include "engine/numberformatting.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculate/resultformats.h"

namespace calculate {

namespace {
namespace F = MCalcsFinancial;
constexpr std::int32_t kLoansRate = 0;
constexpr std::int32_t kTerm = 3;
constexpr std::int32_t kLoan = 4;
constexpr std::int32_t kBalloon = 5;
constexpr std::int32_t kDiscrete = 2;

// The inputs every level-payment loan shares, then the periodic rate and the term.
void ReadLoanTerms(WMain& w) {
  CXCalcValues& cv = *w.cv;
  cv.InputRate = PercentInput(w, kLoansRate);
  cv.InputCompoundingPeriods = PeriodsInput(w, 0);
  cv.InputPaymentPeriods = PeriodsInput(w, 1);
  cv.InputYearsPeriods = CountInput(w, kTerm);
}

// Amounts with cv.Precision decimals; button 1 may hold another kind of result.
void WriteResults(WMain& w, double first, const std::string& second, double third, double fourth) {
  const std::int32_t d = w.cv->Precision;
  w.BevelButtonResult(0).SetResult(AmountResult(w, first, d));
  w.BevelButtonResult(1).SetResult(second);
  w.BevelButtonResult(2).SetResult(AmountResult(w, third, d));
  w.BevelButtonResult(3).SetResult(AmountResult(w, fourth, d));
}

void WriteResults(WMain& w, double first, double second, double third, double fourth) {
  WriteResults(w, first, AmountResult(w, second, w.cv->Precision), third, fourth);
}

// The installment loan's inputs with the loan in field 4, then the periodic rate and the term.
void ReadLoan(WMain& w) {
  ReadLoanTerms(w);
  w.cv->InputLoanAmount = NumberInput(w, kLoan);
  w.CalculateParameters();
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

void InterestOnlyLoan(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadLoan(w);
  const double L = cv.InputLoanAmount;
  const double i = cv.PeriodicRate;
  cv.Payment = L * i;
  cv.Precision = AmountDecimals(w, {kLoan}, cv.Payment);
  cv.Interest = Payments(cv) * cv.Payment;
  cv.Paid = cv.Interest + L;
  WriteResults(w, cv.Payment, PercentResult(w, i, MGlobalsAndConstants::gPercentageRounding), cv.Paid, cv.Interest);
}

void FixedPrincipalLoan(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadLoan(w);
  const double L = cv.InputLoanAmount;
  const double i = cv.PeriodicRate;
  const double n = Payments(cv);
  cv.PrincipalPmt = L / n;
  cv.Precision = AmountDecimals(w, {kLoan}, cv.PrincipalPmt);
  cv.PrincipalLastPmt = L - cv.PrincipalPmt * (n - 1);
  cv.MaximumPmt = cv.PrincipalPmt + L * i;
  // The interest on the balances L, L - L / N, ..., L / N.
  cv.Interest = L * i * (n + 1) / 2;
  cv.Paid = L + cv.Interest;
  WriteResults(w, cv.PrincipalPmt, cv.MaximumPmt, cv.Paid, cv.Interest);
}

void SinkingFundLoan(WMain& w) {
  constexpr std::int32_t kFundRate = 1;
  constexpr std::int32_t kFundLoan = 5;
  CXCalcValues& cv = *w.cv;
  cv.InputRateInterestOnly = PercentInput(w, kLoansRate);
  cv.InputRate = PercentInput(w, kFundRate);
  cv.InputCompoundingPeriods = PeriodsInput(w, 0);
  cv.InputPaymentPeriods = PeriodsInput(w, 1);
  cv.InputYearsPeriods = CountInput(w, kTerm);
  cv.InputLoanAmount = NumberInput(w, kFundLoan);
  // The parameter step works on the fund's rate.
  w.CalculateParameters();
  const double L = cv.InputLoanAmount;
  const double i = cv.PeriodicRate;
  const double n = Payments(cv);
  // A fund that earns nothing needs L / N a period: the limit of i / ((1 + i)^N - 1) as i goes to 0.
  cv.FactorConversion = i == 0 ? 1 / n : F::factorUniformSeriesSinkingFund(i, WholeNumber(n), cv.CompoundingType);
  cv.DetailPayment = L * cv.FactorConversion;
  // The loan's interest is its nominal rate shared over the payments, whatever the compounding.
  cv.InterestOnly = L * cv.InputRateInterestOnly / cv.InputPaymentPeriods;
  cv.Payment = cv.DetailPayment + cv.InterestOnly;
  cv.Paid = n * cv.Payment;
  cv.Interest = cv.Paid - L;
  cv.Precision = AmountDecimals(w, {kFundLoan}, cv.Payment);
  WriteResults(w, cv.Payment, PairResult(w, cv.InterestOnly, cv.DetailPayment, cv.Precision), cv.Paid, cv.Interest);
}

void PrepaidInterestLoan(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadLoan(w);
  const double L = cv.InputLoanAmount;
  const double i = cv.PeriodicRate;
  const double n = Payments(cv);
  const std::int32_t count = WholeNumber(n);
  cv.FactorConversion = F::factorUniformSeriesAmortization(i, count, cv.CompoundingType);
  cv.Payment = L * cv.FactorConversion;
  // L i / (1 + i): the first period's interest, paid at the start.
  cv.PrepaidFirstPayment = cv.Payment * F::factorPrepaidFirstInterest(i, count);
  cv.PrepaidSuccesivePayments = cv.Payment * F::factorSinglePaymentPresentValue(i, 1, cv.CompoundingType);
  cv.Paid = cv.PrepaidFirstPayment + n * cv.PrepaidSuccesivePayments;
  cv.Interest = cv.Paid - L;
  cv.Precision = AmountDecimals(w, {kLoan}, cv.PrepaidSuccesivePayments);
  WriteResults(w, cv.PrepaidFirstPayment, cv.PrepaidSuccesivePayments, cv.Paid, cv.Interest);
}

void ExtraPrincipalPaymentsLoan(WMain& w) {
  constexpr std::int32_t kExtra = 5;
  CXCalcValues& cv = *w.cv;
  ReadLoan(w);
  cv.InputExtraPmt = NumberInput(w, kExtra);
  const double L = cv.InputLoanAmount;
  const double E = cv.InputExtraPmt;
  const double i = cv.PeriodicRate;
  const std::int32_t n = WholeNumber(Payments(cv));
  cv.FactorConversion = F::factorUniformSeriesAmortization(i, n, cv.CompoundingType);
  // The typed decimals alone: whole amounts typed give whole amounts shown.
  cv.Precision = MostTypedDecimals(w, {kLoan, kExtra});
  const double P = L * cv.FactorConversion;
  cv.Payment = P;
  const std::int32_t extrasPerYear = w.values->LoanExtraPmtPPY;
  cv.ExtraPPYMod = extrasPerYear == 0 ? 0 : cv.InputPaymentPeriods / extrasPerYear;
  if (E > 0) {
    // Ends within the term's n payments: the level payment clears the loan and exceeds every
    // period's interest, and the extras only bring the end nearer.
    cv.DetailPaid = 0;
    cv.DetailInterest = 0;
    cv.Interest = 0;
    cv.Paid = 0;
    cv.Balance = L;
    std::int32_t k = 0;
    while (cv.Balance > 0) {
      ++k;
      cv.DetailInterest = i * cv.Balance;
      if (P < cv.Balance + cv.DetailInterest) {
        cv.DetailPaid = P - cv.DetailInterest;
      } else {
        cv.DetailMinimumPmt = cv.Balance + cv.DetailInterest;
        cv.DetailPaid = cv.DetailMinimumPmt - cv.DetailInterest;
      }
      cv.Paid += cv.DetailPaid;
      cv.Balance -= cv.DetailPaid;
      cv.Interest += cv.DetailInterest;
      // The extra follows the regular payment of the same period and earns no interest of its own.
      if (cv.ExtraPPYMod != 0 && k % cv.ExtraPPYMod == 0 && cv.Balance > 0) {
        cv.DetailPaid = std::min(E, cv.Balance);
        cv.Paid += cv.DetailPaid;
        cv.Balance -= cv.DetailPaid;
      }
    }
    cv.DetailPeriods = k;
    WriteResults(w, P, CountResult(k), cv.Paid + cv.Interest, cv.Interest);
    return;
  }
  cv.Paid = Payments(cv) * P;
  cv.Interest = cv.Paid - L;
  cv.DetailPeriods = n;
  WriteResults(w, P, CountResult(Payments(cv)), cv.Paid, cv.Interest);
}

bool DebtUnbounded(double lastBalance, double initialDebt) { return lastBalance >= initialDebt; }

void CreditCards(WMain& w) {
  constexpr std::int32_t kDebt = 3;
  constexpr std::int32_t kMinimum = 4;
  constexpr std::int32_t kAbsoluteMinimum = 5;
  constexpr std::int32_t kPercentKind = 1;
  CXCalcValues& cv = *w.cv;
  cv.InputRate = PercentInput(w, kLoansRate);
  cv.InputCompoundingPeriods = PeriodsInput(w, 0);
  cv.InputPaymentPeriods = PeriodsInput(w, 1);
  cv.InputLoanAmount = NumberInput(w, kDebt);
  const bool percentage = w.values->CreditCardPaymentType == 0;
  if (percentage) {
    cv.InputLoanPmtMinPct = PercentInput(w, kMinimum);
    cv.InputLoanAbsMinPmt = NumberInput(w, kAbsoluteMinimum);
  } else {
    cv.InputLoanPmtMinPmt = NumberInput(w, kMinimum);
  }
  w.CalculateParameters();
  w.CalculateMaxTerm();
  const double i = cv.PeriodicRate;
  const double D = cv.InputLoanAmount;
  std::int32_t k = 0;
  cv.DetailPaid = 0;
  cv.DetailInterest = 0;
  cv.Interest = 0;
  cv.Balance = D;
  cv.PrecisionPct = std::max(MGlobalsAndConstants::gPercentageRounding,
                             MNumberFormatting::PrecisionFinal(100.0 * i, TypedDecimals(w, kLoansRate), kPercentKind));
  if (percentage) {
    const double q = cv.InputLoanPmtMinPct;
    const double A = cv.InputLoanAbsMinPmt;
    cv.PrecisionAmt = MostTypedDecimals(w, {kDebt, kAbsoluteMinimum});
    while (cv.Balance > 0) {
      cv.DetailInterest = i * cv.Balance;
      // From the balance before interest; once neither the share nor the balance is above the
      // absolute minimum, the payment clears the debt with its interest.
      if (cv.Balance * q > A) cv.DetailMinimumPmt = cv.Balance * q;
      else if (cv.Balance > A) cv.DetailMinimumPmt = A;
      else cv.DetailMinimumPmt = cv.Balance + cv.DetailInterest;
      cv.DetailPaid = cv.DetailMinimumPmt - cv.DetailInterest;
      cv.Balance -= cv.DetailPaid;
      cv.Interest += cv.DetailInterest;
      if (++k > cv.MaxTerm) break;
    }
  } else {
    cv.PrecisionAmt = MostTypedDecimals(w, {kDebt, kMinimum});
    // The last payment is the whole fixed amount too: the balance ends at or below 0.
    cv.DetailMinimumPmt = cv.InputLoanPmtMinPmt;
    while (cv.Balance > 0) {
      cv.DetailInterest = i * cv.Balance;
      cv.DetailPaid = cv.DetailMinimumPmt - cv.DetailInterest;
      cv.Balance -= cv.DetailPaid;
      cv.Interest += cv.DetailInterest;
      if (++k > cv.MaxTerm) break;
    }
  }
  cv.DetailPeriods = k;
  if (k > cv.MaxTerm) {
    cv.DetailPeriods = k + 1;
    const std::string open = DebtUnbounded(cv.Balance, D) ? InfiniteResult(cv.CurString) : UndefinedResult(cv.CurString);
    w.BevelButtonResult(0).SetResult(AboveResult(cv.MaxTerm, 0, ""));
    w.BevelButtonResult(1).SetResult(PercentResult(w, i, cv.PrecisionPct));
    w.BevelButtonResult(2).SetResult(open);
    w.BevelButtonResult(3).SetResult(open);
    cv.Precision = cv.PrecisionAmt;
    return;
  }
  cv.Precision = MNumberFormatting::PrecisionFinal(cv.Interest, cv.PrecisionAmt, 0);
  w.BevelButtonResult(0).SetResult(CountResult(k));
  w.BevelButtonResult(1).SetResult(PercentResult(w, i, cv.PrecisionPct));
  w.BevelButtonResult(2).SetResult(AmountResult(w, cv.Interest + D, cv.Precision));
  w.BevelButtonResult(3).SetResult(AmountResult(w, cv.Interest, cv.Precision));
}

namespace {
// The payment at which the lease's downward search stops, on the grid start, start - u, ...: the
// first trial payment whose present value x (a + F) + rv no longer exceeds P, or the first below 0;
// start itself when its present value does not exceed P. The present value is linear in x, so the
// grid point is found from the exact payment (P - rv) / (a + F) and then checked against the
// search's own test on its neighbours, which floating-point error could otherwise put it between.
// Sets the present value at that payment.
double LeaseSearchStop(double start, double u, double a, double F, double rv, double P, double& presentValue) {
  const auto value = [&](double x) { return x * a + x * F + rv; };
  const auto payment = [&](double k) { return start - k * u; };
  const auto stops = [&](double k) { return payment(k) < 0 || !(value(payment(k)) > P); };
  double k = 0;
  if (value(start) > P) {
    const double exact = (P - rv) / (a + F);
    const double firstBelowZero = std::floor(start / u) + 1;
    const double firstNotAbove = std::ceil((start - exact) / u);
    k = std::isnan(firstNotAbove) ? firstBelowZero : std::min(firstNotAbove, firstBelowZero);
    k = std::max(1.0, k);
    while (k > 1 && stops(k - 1)) --k;
    while (!stops(k)) ++k;
  }
  presentValue = value(payment(k));
  return payment(k);
}
}  // namespace

void EquipmentLease(WMain& w) {
  constexpr std::int32_t kCost = 1;
  constexpr std::int32_t kPoints = 2;
  constexpr std::int32_t kResidual = 3;
  constexpr std::int32_t kMonths = 4;
  constexpr std::int32_t kAdvance = 5;
  constexpr std::int32_t kMonthly = 12;
  CXCalcValues& cv = *w.cv;
  cv.InputRate = PercentInput(w, kLoansRate);
  cv.InputInitialAmount = NumberInput(w, kCost);
  cv.InputPoints = NumberInput(w, kPoints);
  cv.InputResidual = NumberInput(w, kResidual);
  cv.InputPeriods = NumberInput(w, kMonths);
  cv.InputAdvancePayments = CountInput(w, kAdvance);
  w.values->DurationType = 1;
  cv.PaymentPeriods = kMonthly;
  const double i = cv.InputRate / cv.PaymentPeriods;
  cv.PeriodicRate = i;
  const double N = cv.InputPeriods;
  cv.DetailPeriods = WholeNumber(N);
  cv.FactorConversion = F::factorUniformSeriesAmortization(i, WholeNumber(N), kDiscrete);
  const double P = cv.InputInitialAmount * (100 + cv.InputPoints) / 100;
  const double R = cv.InputResidual;
  cv.InitialAmount = P;
  cv.Difference = P - R;
  // The level payment in arrears sets the decimals, so that they come from this lease alone.
  const double arrears = cv.Difference * cv.FactorConversion + R * i;
  cv.Precision = MNumberFormatting::PrecisionFinal(arrears, MostTypedDecimals(w, {kCost, kResidual}), 0);
  const double u = 1 / std::pow(10.0, cv.Precision);
  if (cv.Difference < 0) {
    cv.ErrorNegativePayment = true;
    return;
  }
  const std::int32_t a = cv.InputAdvancePayments;
  if (a == 0) {
    cv.Payment = arrears;
  } else if (a == 1) {
    cv.Payment = arrears / (1 + i);
  } else {
    // a payments at once, N - a at the ends of months 1 to N - a, the residual after N months.
    cv.Difference = P - R * F::factorSinglePaymentPresentValue(i, a, kDiscrete);
    const double start =
        MNumberFormatting::PrecisionRound(cv.Difference * cv.FactorConversion + R * i, cv.Precision);
    cv.FactorConversion = F::factorUniformSeriesPresentValue(i, WholeNumber(N - a), kDiscrete);
    const double rv = R * F::factorSinglePaymentPresentValue(i, WholeNumber(N), kDiscrete);
    cv.Payment = LeaseSearchStop(start, u, a, cv.FactorConversion, rv, P, cv.PresentValue);
  }
  // One unit of the last decimal more: after the search, the least grid payment whose present
  // value exceeds the cost plus points.
  cv.Payment += u;
  cv.Sum = R + N * cv.Payment;
  cv.Interest = cv.Sum - P;
  WriteResults(w, cv.Payment, P - R, cv.Sum, cv.Interest);
}

}  // namespace calculate
