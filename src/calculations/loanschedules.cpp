#include "calculations/loanschedules.h"

#include <algorithm>

#include "base/convert.h"
#include "finance/calcsfinancial.h"

namespace calculations {

namespace {

// The running state of a loan paid in level payments: the balance and the sums of the current row.
struct LevelLoan {
  double balance = 0;
  double payment = 0;
  double rowPaid = 0;
  double rowInterest = 0;

  void StartRow() {
    rowPaid = 0;
    rowInterest = 0;
  }
  // One payment whose interest part is `interest`; the last one is what leaves exactly `closing`.
  void Pay(double interest, bool last, double closing) {
    const double paid = last ? balance + interest - closing : payment;
    balance = last ? closing : balance + interest - paid;
    rowPaid += paid;
    rowInterest += interest;
  }
};

// Where the rows of a loan stand: the rows after the start row, the payments gathered in each,
// their dates and the decimals of every amount.
struct LoanRows {
  std::int32_t n = 0;
  double perRow = 1;
  ScheduleDates dates;
  std::int32_t decimals = 0;

  LoanRows(const PeriodicTerms& p, std::int32_t d, const ScheduleStart& start)
      : n(p.term), perRow(PeriodFactor(p)), dates(start, p.paymentsPerYear), decimals(d) {}

  ScheduleCell Amount(double v) const { return ScheduleCell::Amount(v, decimals); }
  // Column 1 of `row` for period (or year) m, dated after m rows.
  void PeriodColumn(Schedule& s, std::int32_t row, std::int32_t m) const {
    s.SetFirst(row, ScheduleCell::Date(dates.Day(platform::CInt32(m * perRow))), ScheduleCell::Count(m));
  }
  // The start row with `opening` in the balance column, then rows 2 to n + 1, each after perRow
  // payments: pay(k, last) for payment k of all of them, then cells(row). `rows` rows in all (a
  // closing row makes n + 2). False when the run was stopped.
  template <class PayStep, class RowCells>
  bool Write(Schedule& s, std::int32_t rows, double opening, ScheduleRun& run, PayStep pay, RowCells cells) const {
    s.SetRowCount(rows);
    run.Reset(n);
    PeriodColumn(s, 1, 0);
    s.Set(1, kLoanBalance, Amount(opening));
    for (std::int32_t row = 2; row <= n + 1; ++row) {
      if (run.Stop()) {
        s.MarkStopped();
        return false;
      }
      run.Increment(row);
      for (std::int32_t j = 1; j <= perRow; ++j) {
        const std::int32_t k = platform::CInt32((row - 2) * perRow + j);
        pay(k, row == n + 1 && j == perRow);
      }
      PeriodColumn(s, row, row - 1);
      cells(row);
    }
    return true;
  }
  // Write for a loan whose rows show LevelCells of `loan`, pay(k, last) moving it.
  template <class PayStep>
  bool WriteLevel(Schedule& s, std::int32_t rows, LevelLoan& loan, ScheduleRun& run, PayStep pay) const {
    return Write(s, rows, loan.balance, run, pay, [&](std::int32_t row) {
      LevelCells(s, row, loan);
      loan.StartRow();
    });
  }
  // Columns 2 to 5 of a level-payment row: payments, interest, principal (payments less
  // interest) and the balance.
  void LevelCells(Schedule& s, std::int32_t row, const LevelLoan& loan) const {
    s.Set(row, kLoanPayments, Amount(loan.rowPaid));
    s.Set(row, kLoanInterest, Amount(loan.rowInterest));
    s.Set(row, kLoanPrincipal, Amount(loan.rowPaid - loan.rowInterest));
    s.Set(row, kLoanBalance, Amount(loan.balance));
  }
  // A balance below kZeroBalance, negative remainders included, shows as 0.
  void ZeroSmallBalance(Schedule& s, std::int32_t row, double balance) const {
    if (balance < kZeroBalance) s.Set(row, kLoanBalance, Amount(0));
  }
  // Columns 2 to 5 of a closing row that repays `amount` at once.
  void RepaymentCells(Schedule& s, std::int32_t row, double amount) const {
    s.Set(row, kLoanPayments, Amount(amount));
    s.Set(row, kLoanInterest, Amount(0));
    s.Set(row, kLoanPrincipal, Amount(amount));
    s.Set(row, kLoanBalance, Amount(0));
  }
};

void EndRows(Schedule& s, const ScheduleStart& start, ScheduleRun& run) {
  s.ChooseFirstColumn(start.firstColumnChoice);
  run.Done();
}

// A loan of `loan` whose level payments `payment` end at 0; interest(k) is payment k's interest
// part given the balance before it.
template <class InterestOf>
Schedule LevelPaymentSchedule(const LoanRows& rows, double loan, double payment, const ScheduleStart& start,
                              ScheduleRun& run, InterestOf interest) {
  Schedule s;
  LevelLoan l{loan, payment};
  const bool done = rows.WriteLevel(s, rows.n + 1, l, run,
                                    [&](std::int32_t k, bool last) { l.Pay(interest(k, l.balance), last, 0); });
  if (!done) return s;
  rows.ZeroSmallBalance(s, rows.n + 1, l.balance);
  EndRows(s, start, run);
  return s;
}

}  // namespace

Schedule AmortizationSchedule(const LoanTerms& t, const AmortizationResults& r, std::int32_t decimals,
                              const ScheduleStart& start, ScheduleRun& run) {
  const double rate = r.periodicRate;
  return LevelPaymentSchedule(LoanRows(t.periodic, decimals, start), t.loan, r.payment, start, run,
                              [rate](std::int32_t, double balance) { return balance * rate; });
}

Schedule RuleOf78Schedule(const LoanTerms& t, const AmortizationResults& r, std::int32_t decimals,
                          const ScheduleStart& start, ScheduleRun& run) {
  const std::int32_t payments = platform::CInt32(r.payments);
  const double interest = r.interest;
  return LevelPaymentSchedule(LoanRows(t.periodic, decimals, start), t.loan, r.payment, start, run,
                              [payments, interest](std::int32_t k, double) {
                                return interest * MCalcsFinancial::fractionRuleOf78(k, payments);
                              });
}

Schedule PrepaidInterestLoanSchedule(const LoanTerms& t, const PrepaidInterestResults& r, std::int32_t decimals,
                                     const ScheduleStart& start, ScheduleRun& run) {
  const std::int32_t payments = platform::CInt32(r.payments);
  const double rate = r.periodicRate;
  const double level = r.levelPayment;
  const LoanRows rows(t.periodic, decimals, start);
  Schedule s = LevelPaymentSchedule(rows, t.loan, r.laterPayment, start, run, [=](std::int32_t k, double) {
    return level * MCalcsFinancial::factorPrepaidSuccessiveInterest(rate, payments, k);
  });
  if (s.Stopped()) return s;
  s.Set(1, kLoanPayments, rows.Amount(r.firstPayment));
  s.Set(1, kLoanInterest, rows.Amount(r.firstPayment));
  s.Set(rows.n + 1, kLoanInterest, ScheduleCell::Blank());
  return s;
}

Schedule BalloonSchedule(const BalloonTerms& t, const BalloonResults& r, std::int32_t decimals,
                         const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const LoanRows rows(t.periodic, decimals, start);
  const double rate = r.periodicRate;
  LevelLoan l{t.loan, r.payment};
  const bool done = rows.WriteLevel(s, rows.n + 2, l, run,
                                    [&](std::int32_t, bool last) { l.Pay(l.balance * rate, last, t.balloon); });
  if (!done) return s;
  const std::int32_t row = rows.n + 2;
  s.SetFirst(row, ScheduleCell::Date(rows.dates.Day(platform::CInt32(rows.n * rows.perRow))),
             ScheduleCell::Marked(CellMark::Balloon));
  rows.RepaymentCells(s, row, t.balloon);
  EndRows(s, start, run);
  return s;
}

Schedule InterestOnlyLoanSchedule(const LoanTerms& t, const InterestOnlyResults& r, std::int32_t decimals,
                                  const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const LoanRows rows(t.periodic, decimals, start);
  LevelLoan l{t.loan, r.payment};
  const bool done = rows.WriteLevel(s, rows.n + 2, l, run, [&](std::int32_t, bool) {
    l.rowPaid += l.payment;
    l.rowInterest += l.payment;
  });
  if (!done) return s;
  rows.ZeroSmallBalance(s, rows.n + 1, l.balance);
  const std::int32_t row = rows.n + 2;
  rows.PeriodColumn(s, row, rows.n);
  rows.RepaymentCells(s, row, t.loan);
  EndRows(s, start, run);
  return s;
}

Schedule FixedPrincipalLoanSchedule(const LoanTerms& t, const FixedPrincipalResults& r, std::int32_t decimals,
                                    const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const LoanRows rows(t.periodic, decimals, start);
  const double rate = r.periodicRate;
  double part = r.principalPayment;
  double balance = t.loan;
  double rowPaid = 0;
  double rowInterest = 0;
  double rowPrincipal = 0;
  const bool done = rows.Write(
      s, rows.n + 1, t.loan, run,
      [&](std::int32_t, bool last) {
        const double interest = balance * rate;
        if (last) part = balance;
        rowPaid += interest + part;
        rowInterest += interest;
        rowPrincipal += part;
        balance = balance - part;
      },
      [&](std::int32_t row) {
        s.Set(row, kLoanPayments, rows.Amount(rowPaid));
        s.Set(row, kLoanInterest, rows.Amount(rowInterest));
        s.Set(row, kLoanPrincipal, rows.Amount(rowPrincipal));
        s.Set(row, kLoanBalance, rows.Amount(balance));
        rowPaid = 0;
        rowInterest = 0;
        rowPrincipal = 0;
      });
  if (!done) return s;
  rows.ZeroSmallBalance(s, rows.n + 1, balance);
  EndRows(s, start, run);
  return s;
}

Schedule ExtraPrincipalPaymentsLoanSchedule(const ExtraPrincipalTerms& t, const ExtraPrincipalResults& r,
                                            std::int32_t decimals, const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const LoanRows rows(t.loan.periodic, decimals, start);
  const std::int32_t n = platform::RoundCInt32(r.paymentsNeeded);
  const double rate = r.periodicRate;
  const double payment = r.payment;
  const double extra = t.extra;
  const std::int32_t interval = r.paymentsPerExtra;
  const auto paymentColumn = [&](std::int32_t row, std::int32_t k) {
    s.SetFirst(row, ScheduleCell::Date(rows.dates.Day(k)), ScheduleCell::Count(k));
  };

  s.SetRowCount(n + 1);
  run.Reset(n);
  paymentColumn(1, 0);
  s.Set(1, kLoanBalance, rows.Amount(t.loan.loan));
  double balance = t.loan.loan;
  for (std::int32_t k = 1; k <= n; ++k) {
    if (run.Stop()) {
      s.MarkStopped();
      return s;
    }
    const double interest = rate * balance;
    double principal = payment < balance + interest ? payment - interest : balance;
    // The extra follows the regular payment of the same period and never exceeds what is left.
    const double left = balance - principal;
    const bool marked = interval != 0 && k % interval == 0 && left > 0 && extra > 0;
    if (marked) principal = extra < left ? principal + extra : balance;
    if (k == n) principal = balance;
    balance = principal == balance ? 0 : balance - principal;
    run.Increment(k + 1);

    const std::int32_t row = k + 1;
    paymentColumn(row, k);
    const ScheduleCell paid = rows.Amount(principal + interest);
    s.Set(row, kLoanPayments, marked ? paid.With(CellMark::ExtraPayment) : paid);
    s.Set(row, kLoanInterest, rows.Amount(interest));
    s.Set(row, kLoanPrincipal, rows.Amount(principal));
    s.Set(row, kLoanBalance, rows.Amount(balance));
  }
  rows.ZeroSmallBalance(s, n + 1, balance);
  EndRows(s, start, run);
  return s;
}

Schedule SinkingFundLoanSchedule(const SinkingFundLoanTerms& t, const SinkingFundLoanResults& r, std::int32_t decimals,
                                 const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const LoanRows rows(t.fund, decimals, start);
  const double rate = r.fundPeriodicRate;
  const double deposit = r.deposit;
  const double payment = r.payment;
  // What `deposits` level deposits have grown to. A fund that earns nothing holds their sum: the
  // limit of the uniform-series factor ((1 + i)^n - 1) / i as i goes to 0, where the factor itself
  // divides 0 by 0.
  const auto fundAfter = [&](std::int32_t deposits) {
    if (rate == 0) return deposit * deposits;
    return deposit * MCalcsFinancial::factorUniformSeriesFutureValue(rate, deposits, Code(t.fund.compoundingType));
  };

  s.SetRowCount(rows.n + 1);
  run.Reset(rows.n);
  rows.PeriodColumn(s, 1, 0);
  s.Set(1, kLoanFundShortOfLoan, rows.Amount(t.loan));
  for (std::int32_t i = 1; i <= rows.n; ++i) {
    if (run.Stop()) {
      s.MarkStopped();
      return s;
    }
    run.Increment(i);
    double rowPayments = payment * rows.perRow;
    double paid = payment * i * rows.perRow;
    double fund = fundAfter(platform::CInt32(i * rows.perRow));
    // The last deposit absorbs what the arithmetic leaves over: the fund repays the loan exactly.
    if (i == rows.n) {
      const double residue = t.loan - fund;
      rowPayments += residue;
      paid += residue;
      fund = t.loan;
    }
    rows.PeriodColumn(s, i + 1, i);
    s.Set(i + 1, kLoanFundPayments, rows.Amount(rowPayments));
    s.Set(i + 1, kLoanFundTotalPaid, rows.Amount(paid));
    s.Set(i + 1, kLoanFund, rows.Amount(fund));
    s.Set(i + 1, kLoanFundShortOfLoan, rows.Amount(t.loan - fund));
  }
  EndRows(s, start, run);
  return s;
}

namespace {
// The card payment of a period by percentage from the balance before interest. Within the
// counted term a balance at or below the absolute minimum is repaid with its interest; past the
// maximum term the payment is only raised to the absolute minimum.
double PercentagePayment(const CreditCardTerms& t, double balance, double interest, bool capped) {
  const double share = balance * t.minimumShare;
  if (capped) return share < t.absoluteMinimum ? t.absoluteMinimum : share;
  if (share > t.absoluteMinimum) return share;
  if (balance > t.absoluteMinimum) return t.absoluteMinimum;
  return balance + interest;
}
}  // namespace

Schedule CreditCardsSchedule(const CreditCardTerms& t, const CreditCardResults& r, std::int32_t decimals,
                             const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const bool percentage = t.paymentKind == CardPayment::kPercentage;
  // A debt not cleared within the maximum term was followed one period past it; the schedule
  // adds the closing row.
  const std::int32_t n = r.status == LoanStatus::kAboveMaxTerm ? r.payments + 1 : r.payments;
  const bool capped = n > t.maxTerm;
  const std::int32_t last = capped ? n - 1 : n;
  const double rate = r.periodicRate;
  const ScheduleDates dates(start, t.periodic.paymentsPerYear);
  const auto amount = [decimals](double v) { return ScheduleCell::Amount(v, decimals); };
  const auto paymentColumn = [&](std::int32_t row, std::int32_t k) {
    s.SetFirst(row, ScheduleCell::Date(dates.Day(k)), ScheduleCell::Count(k));
  };

  s.SetRowCount(n + 1);
  run.Reset(n);
  paymentColumn(1, 0);
  s.Set(1, kLoanBalance, amount(t.debt));
  double balance = t.debt;
  double payment = percentage ? 0 : t.fixedPayment;
  for (std::int32_t k = 1; k <= last; ++k) {
    if (run.Stop()) {
      s.MarkStopped();
      return s;
    }
    const double interest = rate * balance;
    if (percentage)
      payment = PercentagePayment(t, balance, interest, capped);
    else if (!capped && k == n)
      payment = (1 + rate) * balance;
    const double principal = payment - interest;
    balance -= principal;
    run.Increment(k + 1);
    paymentColumn(k + 1, k);
    s.Set(k + 1, kLoanPayments, amount(payment));
    s.Set(k + 1, kLoanInterest, amount(interest));
    s.Set(k + 1, kLoanPrincipal, amount(principal));
    s.Set(k + 1, kLoanBalance, amount(balance));
  }

  if (!capped) {
    if (balance < kZeroBalance) s.Set(n + 1, kLoanBalance, amount(0));
  } else {
    s.SetMarkRow(n, CellMark::Ellipsis);
    const std::int32_t row = n + 1;
    const auto mark = [](CellMark m) { return ScheduleCell::Marked(m); };
    if (DebtUnbounded(balance, t.debt)) {
      s.SetFirst(row, mark(CellMark::Infinite), mark(CellMark::Infinite));
      s.Set(row, kLoanPayments, mark(percentage ? CellMark::Infinite : CellMark::Unknown));
      s.Set(row, kLoanInterest, mark(CellMark::Infinite));
      s.Set(row, kLoanPrincipal, mark(CellMark::MinusInfinite));
      s.Set(row, kLoanBalance, mark(CellMark::Infinite));
    } else {
      s.SetFirst(row, mark(CellMark::Unknown), mark(CellMark::Unknown));
      for (std::int32_t column = kLoanPayments; column <= kLoanPrincipal; ++column)
        s.Set(row, column, mark(CellMark::Unknown));
      s.Set(row, kLoanBalance, amount(0));
    }
  }
  EndRows(s, start, run);
  return s;
}

Schedule EquipmentLeaseSchedule(const LeaseTerms& t, const LeaseResults& r, const ScheduleStart& start,
                                ScheduleRun& run) {
  Schedule s;
  const std::int32_t n = platform::RoundCInt32(t.months);
  const std::int32_t advance = t.advancePayments;
  // Advance payments that cover the whole term leave no payment month: the advance months are
  // then months 1 to n, and there is no last payment to absorb the balance.
  const std::int32_t paymentMonths = std::max(0, n - advance);
  const std::int32_t decimals = t.decimals;
  const double rate = r.periodicRate;
  const ScheduleDates dates(start, PeriodsPerYear::kMonthly);
  const auto amount = [decimals](double v) { return ScheduleCell::Amount(v, decimals); };
  const auto monthColumn = [&](std::int32_t row, std::int32_t month) {
    s.SetFirst(row, ScheduleCell::Date(dates.Day(month)), ScheduleCell::Count(month));
  };

  s.SetRowCount(n + 2);
  run.Reset(n);
  double payment = r.payment;
  double balance = r.costPlusPoints - r.payment * advance;
  double interest = 0;
  double principal = 0;
  monthColumn(1, 0);
  s.Set(1, kLoanPayments, amount(r.payment * advance));
  s.Set(1, kLoanBalance, amount(balance));
  for (std::int32_t month = 1; month <= paymentMonths; ++month) {
    if (run.Stop()) {
      s.MarkStopped();
      return s;
    }
    run.Increment(month + 1);
    interest = balance * rate;
    principal = payment - interest;
    balance -= principal;
    monthColumn(month + 1, month);
    s.Set(month + 1, kLoanPayments, amount(payment));
    s.Set(month + 1, kLoanInterest, amount(interest));
    s.Set(month + 1, kLoanPrincipal, amount(principal));
    s.Set(month + 1, kLoanBalance, amount(balance));
  }
  if (t.residual == 0 && paymentMonths >= 1) {
    payment += balance;
    principal = payment - interest;
    balance = 0;
    const std::int32_t row = paymentMonths + 1;
    s.Set(row, kLoanPayments, amount(payment));
    s.Set(row, kLoanPrincipal, amount(principal));
    s.Set(row, kLoanBalance, amount(balance));
  }
  for (std::int32_t month = paymentMonths + 1; month <= n; ++month) {
    if (run.Stop()) {
      s.MarkStopped();
      return s;
    }
    monthColumn(month + 1, month);
    interest = balance * rate;
    balance += interest;
    s.Set(month + 1, kLoanBalance, amount(balance));
  }

  const std::int32_t row = n + 2;
  s.SetFirst(row, ScheduleCell::Date(dates.Day(n)), ScheduleCell::Marked(CellMark::Residual));
  s.Set(row, kLoanPayments, amount(balance));
  s.Set(row, kLoanInterest, amount(0));
  s.Set(row, kLoanPrincipal, amount(balance));
  s.Set(row, kLoanBalance, amount(0));
  EndRows(s, start, run);
  return s;
}

}  // namespace calculations
