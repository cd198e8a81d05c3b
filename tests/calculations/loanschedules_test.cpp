// The schedules of the loans and leases from typed terms and results, with no window and no
// record: typed rows, checked against independent figures. The level-payment figures are the
// spreadsheet functions PMT, IPMT, PPMT, CUMIPMT, CUMPRINC and FV (type 0, payments at period
// ends) evaluated from their documented formulas in Python 3 apart from the program; the
// rule-of-78 shares are the textbook (N - k + 1) / (N (N + 1) / 2); the fund of the sinking-fund
// loan is FV of its deposits; the card balances are stepped by hand. The tables of
// tests/data/mainwindow/details/amortization_spreadsheet_reference.txt name their own source.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calculations/loans.h"
#include "calculations/loanschedules.h"
#include "calculations/schedule.h"
#include "dates/daynumbers.h"
#include "testpaths.h"

// A namespace of its own: the folder's tests are compiled together.
namespace loanschedules_test {

namespace {

namespace C = calculations;
using C::CellKind;
using C::CellMark;
using C::Schedule;
using C::ScheduleCell;

const double kNone = std::nan("");

// 15 March 2009, dates never moved off weekends.
C::ScheduleStart Start(std::int32_t choice = Schedule::kShowDates) {
  return {MDates::DaynumberFromDayMonthYear(15, 3, 2009), 0, choice};
}
std::int32_t Day(std::int32_t day, std::int32_t month, std::int32_t year) {
  return MDates::DaynumberFromDayMonthYear(day, month, year);
}

C::PeriodicTerms Periodic(std::int32_t perYear, std::int32_t term, bool inPayments = false) {
  C::PeriodicTerms p;
  p.paymentsPerYear = C::PeriodsPerYear{perYear};
  p.compoundingsPerYear = C::PeriodsPerYear{perYear};
  p.term = term;
  p.termInPayments = inPayments;
  return p;
}
C::LoanTerms Loan(double loan, std::int32_t perYear, std::int32_t term, bool inPayments = false) {
  return {Periodic(perYear, term, inPayments), loan};
}
// PMT: the level payment that repays `loan` in n payments at i per payment.
double Pmt(double i, double n, double loan) { return i == 0 ? loan / n : loan * i / (1 - std::pow(1 + i, -n)); }
// What the installment loan's calculation returns, at the periodic rate i.
C::AmortizationResults Level(double i, const C::LoanTerms& t) {
  C::AmortizationResults r;
  r.periodicRate = i;
  r.payments = C::PaymentCount(t.periodic);
  r.payment = Pmt(i, r.payments, t.loan);
  r.paid = r.payments * r.payment;
  r.interest = r.paid - t.loan;
  return r;
}

// A stored schedule's cell, rows from 1 as written, column 1 the date (or single cell).
const ScheduleCell& At(const Schedule& s, std::int32_t row, std::int32_t column) { return s.Cell(row - 1, column - 1); }
const ScheduleCell& PeriodOf(const Schedule& s, std::int32_t row) {
  static const ScheduleCell none;
  const C::ScheduleRow* r = s.Row(row - 1);
  return r == nullptr ? none : r->period;
}

std::string Describe(const ScheduleCell& c) {
  std::ostringstream out;
  out << "kind " << static_cast<int>(c.kind) << " mark " << static_cast<int>(c.mark) << " value " << c.value
      << " decimals " << static_cast<int>(c.decimals);
  return out.str();
}

// Columns 2 to 5 of `row`: each an amount within `tolerance` of the expected figure with
// `decimals` decimals, or, where the figure is kNone, a cell that shows nothing.
void ExpectAmounts(const Schedule& s, std::int32_t row, std::array<double, 4> expected, std::int32_t decimals,
                   const std::string& what, double tolerance = 0.005) {
  for (std::int32_t k = 0; k < 4; ++k) {
    const ScheduleCell& c = At(s, row, k + 2);
    const double e = expected[static_cast<std::size_t>(k)];
    if (std::isnan(e)) {
      EXPECT_TRUE(c.kind == CellKind::Empty) << what << ", row " << row << ", column " << k + 2 << ": " << Describe(c);
      continue;
    }
    EXPECT_EQ(c.kind, CellKind::Amount) << what << ", row " << row << ", column " << k + 2;
    EXPECT_EQ(c.decimals, decimals) << what << ", row " << row << ", column " << k + 2;
    EXPECT_NEAR(c.value, e, tolerance) << what << ", row " << row << ", column " << k + 2;
  }
}
// Column 1 of `row`: the period (or year) number and its date.
void ExpectFirst(const Schedule& s, std::int32_t row, double period, std::int32_t day, const std::string& what) {
  const ScheduleCell& p = PeriodOf(s, row);
  EXPECT_EQ(p.kind, CellKind::Count) << what << ", row " << row;
  EXPECT_EQ(p.value, period) << what << ", row " << row;
  EXPECT_EQ(At(s, row, 1).kind, CellKind::Date) << what << ", row " << row;
  EXPECT_EQ(At(s, row, 1).day, day) << what << ", row " << row;
}
bool IsMark(const ScheduleCell& c, CellMark m) { return c.kind == CellKind::Mark && c.mark == m; }

// A run that stops once it has been asked `stopAfter` times, and counts what it was told.
class CountingRun final : public C::ScheduleRun {
public:
  explicit CountingRun(std::int32_t stopAfter = -1) : stopAfter_(stopAfter) {}
  void Start() override {}
  void Reset(std::int32_t n) override { maximum = n; }
  void Increment(std::int32_t k) override { value = k; }
  void Done() override { ++done; }
  bool Stop() const override { return stopAfter_ >= 0 && ++asked_ > stopAfter_; }
  std::int32_t maximum = -1;
  std::int32_t value = -1;
  std::int32_t done = 0;

private:
  std::int32_t stopAfter_;
  mutable std::int32_t asked_ = 0;
};

struct LoanSchedules : ::testing::Test {
  C::QuietRun run;
};

}  // namespace

// 10,000 at 0.5 % a month over two years: PMT = 443.2061; CUMIPMT over payments 1-12 is
// 468.05 and over 13-24 168.89, CUMPRINC 4,850.42 and 5,149.58 (LibreOffice Calc gives the same).
TEST_F(LoanSchedules, TheInstallmentLoansYearRowsAreTheSpreadsheetsCumulativeFigures) {
  const C::LoanTerms t = Loan(10000, 12, 2);
  const Schedule s = C::AmortizationSchedule(t, Level(0.005, t), 2, Start(), run);
  ASSERT_EQ(s.RowCount(), 3);
  ExpectFirst(s, 1, 0, Day(15, 3, 2009), "start");
  ExpectAmounts(s, 1, {kNone, kNone, kNone, 10000}, 2, "start");
  ExpectFirst(s, 2, 1, Day(15, 3, 2010), "year 1");
  ExpectAmounts(s, 2, {5318.47, 468.05, 4850.42, 5149.58}, 2, "year 1");
  ExpectFirst(s, 3, 2, Day(15, 3, 2011), "year 2");
  ExpectAmounts(s, 3, {5318.47, 168.89, 5149.58, 0}, 2, "year 2");
  EXPECT_EQ(At(s, 3, 5).value, 0) << "the last balance shows 0 exactly";
  EXPECT_EQ(s.FirstColumnChoice(), Schedule::kShowDates);
  EXPECT_EQ(s.RefusedWrites(), 0);
}

TEST_F(LoanSchedules, TheInstallmentLoanMatchesTheSpreadsheetTable) {
  std::ifstream in(CORVEX_TEST_DATA_DIR "/mainwindow/details/amortization_spreadsheet_reference.txt");
  ASSERT_TRUE(in) << "reference table missing";
  std::string line;
  int compared = 0;
  double lastRate = -1;
  double lastLoan = -1;
  Schedule s;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    double rate = 0, loan = 0, payments = 0, interest = 0, principal = 0, balance = 0;
    std::int32_t perRow = 0, rows = 0, k = 0;
    ASSERT_TRUE(fields >> rate >> loan >> perRow >> rows >> k >> payments >> interest >> principal >> balance) << line;
    if (rate != lastRate || loan != lastLoan) {
      const C::LoanTerms t = Loan(loan, perRow == 1 ? 12 : perRow, rows, perRow == 1);
      s = C::AmortizationSchedule(t, Level(rate, t), 2, Start(), run);
      lastRate = rate;
      lastLoan = loan;
    }
    ExpectAmounts(s, k + 1, {payments, interest, principal, std::abs(balance) < 1e-7 ? 0 : balance}, 2, line,
                  0.005 + 1e-10 * loan);
    ++compared;
  }
  EXPECT_GT(compared, 60);
}

// Moved from the window's schedule tests: the rows of a term in payments, the dates of weekly
// and daily year rows, the last payment that absorbs the remainder, a term of 0.
TEST_F(LoanSchedules, TheInstallmentLoansRowsDatesAndLastPayment) {
  {
    const C::LoanTerms t = Loan(1200, 12, 14, true);
    const Schedule s = C::AmortizationSchedule(t, Level(0.01, t), 2, Start(), run);
    ASSERT_EQ(s.RowCount(), 15);
    // PMT(1 %, 14, 1,200) = 92.28 in every row; IPMT of payment 1 is 12.00.
    ExpectAmounts(s, 2, {92.28, 12.00, 80.28, 1119.72}, 2, "14 payments");
    for (std::int32_t row = 2; row <= 15; ++row) {
      const std::int32_t months = row - 1;
      ExpectFirst(s, row, months, Day(15, (2 + months) % 12 + 1, 2009 + (2 + months) / 12), "14 payments");
      EXPECT_NEAR(At(s, row, 2).value, 92.28, 0.005) << "row " << row;
    }
  }
  struct Dated {
    std::int32_t perYear;
    std::int32_t daysPerYearRow;
  };
  for (const Dated c : {Dated{52, 364}, Dated{26, 364}, Dated{365, 365}}) {
    const C::LoanTerms t = Loan(50000, c.perYear, 3);
    const Schedule s = C::AmortizationSchedule(t, Level(0.0002, t), 2, Start(), run);
    for (std::int32_t row = 1; row <= 4; ++row)
      EXPECT_EQ(At(s, row, 1).day, Start().startDay + (row - 1) * c.daysPerYearRow)
          << c.perYear << " a year, row " << row;
  }
  struct Absorbed {
    double payment;
    std::int32_t decimals;
  };
  // One payment at rate 0 repays 100 whatever the level payment.
  for (const Absorbed c :
       {Absorbed{100.0000000001, 2}, Absorbed{100.0, 4}, Absorbed{99.995, 3}, Absorbed{99.9999998, 7}}) {
    const C::LoanTerms t = Loan(100, 1, 1);
    C::AmortizationResults r = Level(0, t);
    r.payment = c.payment;
    const Schedule s = C::AmortizationSchedule(t, r, c.decimals, Start(), run);
    ExpectAmounts(s, 2, {100, 0, 100, 0}, c.decimals, "payment " + std::to_string(c.payment), 1e-9);
  }
  {
    const C::LoanTerms t = Loan(100, 1, 2, true);
    C::AmortizationResults r = Level(0, t);
    r.payment = 49.995;
    const Schedule s = C::AmortizationSchedule(t, r, 3, Start(), run);
    ExpectAmounts(s, 2, {49.995, 0, 49.995, 50.005}, 3, "two payments", 1e-9);
    ExpectAmounts(s, 3, {50.005, 0, 50.005, 0}, 3, "two payments", 1e-9);
  }
  {
    const C::LoanTerms t = Loan(800, 12, 0);
    C::AmortizationResults r;
    r.periodicRate = 0.01;
    Schedule s = C::AmortizationSchedule(t, r, 2, Start(), run);
    ASSERT_EQ(s.RowCount(), 1);
    ExpectAmounts(s, 1, {kNone, kNone, kNone, 800}, 2, "term 0");
    s = C::AmortizationSchedule(Loan(0.00000001, 12, 0), r, 2, Start(), run);
    EXPECT_EQ(At(s, 1, 5).value, 0) << "a balance below 1e-7 shows 0";
  }
}

// The balance after every row is FV's: L (1 + i)^k - P ((1 + i)^k - 1) / i.
TEST_F(LoanSchedules, EveryInstallmentBalanceIsTheClosedFormAndTheInterestAddsUp) {
  struct Case {
    double rate;
    std::int32_t perYear;
    std::int32_t years;
    bool inPeriods;
  };
  const Case cases[] = {
      {0.005, 12, 30, false},   {0.06 / 52, 52, 10, false}, {0.08, 1, 25, false},        {0.03 / 26, 26, 4, false},
      {0.0001, 365, 3, false},  {0.02, 4, 40, true},        {0.045 / 24, 24, 15, false}, {0.15 / 6, 6, 8, false},
      {0.000001, 12, 5, false}, {0.3, 2, 6, false},
  };
  const double loan = 123456.78;
  for (const Case& c : cases) {
    const C::LoanTerms t = Loan(loan, c.perYear, c.years, c.inPeriods);
    const C::AmortizationResults r = Level(c.rate, t);
    const Schedule s = C::AmortizationSchedule(t, r, 2, Start(), run);
    const double f = c.inPeriods ? 1 : c.perYear;
    const double growth = 1 + c.rate;
    double interest = 0;
    const std::string what = "rate " + std::to_string(c.rate) + " x" + std::to_string(c.perYear);
    for (std::int32_t row = 2; row <= c.years + 1; ++row) {
      const double k = (row - 1) * f;
      const double closed = loan * std::pow(growth, k) - r.payment * (std::pow(growth, k) - 1) / c.rate;
      EXPECT_NEAR(At(s, row, 5).value, std::abs(closed) < 1e-7 ? 0 : closed, 0.005 + 1e-9 * loan)
          << what << ", row " << row;
      interest += At(s, row, 3).value;
    }
    EXPECT_NEAR(interest, r.payment * f * c.years - loan, 0.005 + 1e-9 * loan) << what;
    EXPECT_EQ(At(s, c.years + 1, 5).value, 0) << what;
  }
}

// 1,000 at 1 % over 12 payments: PMT 88.8488, total interest 66.1855; payment k carries
// (13 - k) / 78 of it.
TEST_F(LoanSchedules, TheRuleOf78SharesTheInterestByTheSumOfTheDigits) {
  const C::LoanTerms t = Loan(1000, 12, 12, true);
  const C::AmortizationResults r = Level(0.01, t);
  const Schedule s = C::RuleOf78Schedule(t, r, 6, Start(), run);
  ASSERT_EQ(s.RowCount(), 13);
  ExpectAmounts(s, 2, {88.848789, 10.182379, 78.666410, 921.333590}, 6, "payment 1", 5e-7);
  ExpectAmounts(s, 7, {88.848789, 5.939721, 82.909068, 515.273569}, 6, "payment 6", 5e-7);
  ExpectAmounts(s, 13, {88.848789, 0.848532, 88.000257, 0}, 6, "payment 12", 5e-7);
  for (std::int32_t k = 1; k <= 12; ++k)
    EXPECT_NEAR(At(s, k + 1, 3).value, 66.18546414009916 * (13 - k) / 78, 1e-9) << "payment " << k;

  // Without interest every payment is principal.
  const C::LoanTerms free = Loan(1200, 12, 12, true);
  const Schedule z = C::RuleOf78Schedule(free, Level(0, free), 2, Start(), run);
  ExpectAmounts(z, 2, {100, 0, 100, 1100}, 2, "rate 0", 1e-9);
  ExpectAmounts(z, 13, {100, 0, 100, 0}, 2, "rate 0", 1e-9);

  // Two years of months: shares 24 to 13 of 300 in the first year, 12 to 1 in the second.
  const C::LoanTerms years = Loan(1000, 12, 2);
  const Schedule y = C::RuleOf78Schedule(years, Level(0.01, years), 6, Start(), run);
  ASSERT_EQ(y.RowCount(), 3);
  EXPECT_NEAR(At(y, 2, 3).value, 96.0248666851806, 1e-8);
  EXPECT_NEAR(At(y, 3, 3).value, 33.73846667317156, 1e-8);

  // 36,500 daily payments: the last year's carry shares 365 to 1 of n (n + 1) / 2.
  const C::LoanTerms daily = Loan(100000, 365, 100);
  const C::AmortizationResults rd = Level(0.0001, daily);
  const Schedule d = C::RuleOf78Schedule(daily, rd, 2, Start(), run);
  ASSERT_EQ(d.RowCount(), 101);
  EXPECT_NEAR(At(d, 101, 3).value, rd.interest * (365.0 * 366 / 2) / (36500.0 * 36501 / 2), 1e-6);
  EXPECT_EQ(At(d, 101, 5).value, 0);
}

// 100,000 at 0.5 % a month over five years with a balloon of 30,000: P = PMT(0.5 %, 60, 70,000)
// + 30,000 x 0.5 % = 1,503.30; the year rows are CUMIPMT/CUMPRINC of that payment.
TEST_F(LoanSchedules, TheBalloonRowRepeatsTheLastDateAndPaysTheBalloon) {
  C::BalloonTerms t;
  t.periodic = Periodic(12, 5);
  t.loan = 100000;
  t.balloon = 30000;
  C::BalloonResults r;
  r.periodicRate = 0.005;
  r.payments = 60;
  r.payment = Pmt(0.005, 60, 70000) + 30000 * 0.005;
  for (const std::int32_t choice : {Schedule::kShowDates, Schedule::kShowPeriods}) {
    const Schedule s = C::BalloonSchedule(t, r, 2, Start(choice), run);
    ASSERT_EQ(s.RowCount(), 7);
    EXPECT_EQ(s.FirstColumnChoice(), choice);
    ExpectAmounts(s, 1, {kNone, kNone, kNone, 100000}, 2, "start");
    ExpectAmounts(s, 2, {18039.55, 5663.33, 12376.22, 87623.78}, 2, "year 1");
    ExpectAmounts(s, 6, {18039.55, 2315.70, 15723.86, 30000}, 2, "year 5");
    EXPECT_EQ(At(s, 6, 5).value, 30000) << "the last payment leaves exactly the balloon";
    EXPECT_EQ(At(s, 7, 1).day, Day(15, 3, 2014));
    EXPECT_TRUE(IsMark(PeriodOf(s, 7), CellMark::Balloon));
    ExpectAmounts(s, 7, {30000, 0, 30000, 0}, 2, "balloon", 0);
  }
  // A balloon of 0 ends at 0 without a zero test: the last payment leaves exactly 0.
  t.balloon = 0;
  t.loan = 5000;
  t.periodic = Periodic(12, 1);
  r.periodicRate = 0.01;
  r.payments = 12;
  r.payment = Pmt(0.01, 12, 5000);
  const Schedule s = C::BalloonSchedule(t, r, 12, Start(), run);
  ExpectAmounts(s, 2, {12 * r.payment, 12 * r.payment - 5000, 5000, 0}, 12, "no balloon", 1e-9);
  ExpectAmounts(s, 3, {0, 0, 0, 0}, 12, "no balloon", 0);
}

TEST_F(LoanSchedules, TheInterestOnlyLoanPaysInterestAndRepaysInAClosingRow) {
  const C::LoanTerms t = Loan(20000, 12, 3);
  C::InterestOnlyResults r;
  r.periodicRate = 0.005;
  r.payment = 100;
  const Schedule s = C::InterestOnlyLoanSchedule(t, r, 2, Start(), run);
  ASSERT_EQ(s.RowCount(), 5);
  for (std::int32_t row = 2; row <= 4; ++row) ExpectAmounts(s, row, {1200, 1200, 0, 20000}, 2, "interest", 1e-9);
  ExpectFirst(s, 4, 3, Day(15, 3, 2012), "last year");
  ExpectFirst(s, 5, 3, Day(15, 3, 2012), "repayment");
  ExpectAmounts(s, 5, {20000, 0, 20000, 0}, 2, "repayment", 0);
}

// 10,000 over 20 quarterly parts of 500 at 1 % a quarter: the interest of a year is 1 % of the
// four balances before its payments.
TEST_F(LoanSchedules, TheFixedPrincipalLoanRepaysTheSamePartWithFallingInterest) {
  const C::LoanTerms t = Loan(10000, 4, 5);
  C::FixedPrincipalResults r;
  r.periodicRate = 0.01;
  r.payments = 20;
  r.principalPayment = 500;
  r.lastPrincipalPayment = 500;
  const Schedule s = C::FixedPrincipalLoanSchedule(t, r, 2, Start(), run);
  ASSERT_EQ(s.RowCount(), 6);
  const std::array<std::array<double, 4>, 5> years{{{2370, 370, 2000, 8000},
                                                    {2290, 290, 2000, 6000},
                                                    {2210, 210, 2000, 4000},
                                                    {2130, 130, 2000, 2000},
                                                    {2050, 50, 2000, 0}}};
  for (std::int32_t y = 1; y <= 5; ++y)
    ExpectAmounts(s, y + 1, years[static_cast<std::size_t>(y - 1)], 2, "year", 1e-9);
  // A part that does not divide the loan: the last one takes what the others leave.
  r.principalPayment = 10000.0 / 3;
  const Schedule thirds = C::FixedPrincipalLoanSchedule(Loan(10000, 1, 3), r, 2, Start(), run);
  EXPECT_EQ(At(thirds, 4, 5).value, 0);
  EXPECT_NEAR(At(thirds, 4, 4).value, 10000.0 / 3, 1e-9);
}

// 1,000 at 1 % over 6 payments: the first payment, at the start, is 1,000 x 1 % / 1.01 = 9.90;
// the others PMT / 1.01 = 170.84, payment k prepaying PMT (1 - 1.01^(k - 6)) / 1.01 of interest.
TEST_F(LoanSchedules, ThePrepaidInterestLoanShowsTheFirstPaymentAtTheStartAndNoLastInterest) {
  const C::LoanTerms t = Loan(1000, 12, 6, true);
  C::PrepaidInterestResults r;
  r.periodicRate = 0.01;
  r.payments = 6;
  r.levelPayment = Pmt(0.01, 6, 1000);
  r.firstPayment = 1000 * 0.01 / 1.01;
  r.laterPayment = r.levelPayment / 1.01;
  const Schedule s = C::PrepaidInterestLoanSchedule(t, r, 6, Start(Schedule::kShowPeriods), run);
  ASSERT_EQ(s.RowCount(), 7);
  ExpectAmounts(s, 1, {9.900990, 9.900990, kNone, 1000}, 6, "start", 5e-7);
  ExpectAmounts(s, 2, {170.839967, 8.291600, 162.548367, 837.451633}, 6, "payment 1", 5e-7);
  ExpectAmounts(s, 5, {170.839967, 3.366222, 167.473745, 339.988449}, 6, "payment 4", 5e-7);
  EXPECT_EQ(At(s, 7, 3).kind, CellKind::Empty);
  EXPECT_TRUE(At(s, 7, 3).written) << "the last interest cell is blank";
  EXPECT_NEAR(At(s, 7, 4).value, 170.839967, 5e-7);
  EXPECT_EQ(At(s, 7, 5).value, 0);

  // In years the last row's interest cell is blank though its payments carried interest.
  const C::LoanTerms years = Loan(1000, 12, 2);
  r.payments = 24;
  r.levelPayment = Pmt(0.01, 24, 1000);
  r.laterPayment = r.levelPayment / 1.01;
  const Schedule y = C::PrepaidInterestLoanSchedule(years, r, 2, Start(), run);
  ASSERT_EQ(y.RowCount(), 3);
  double firstYear = 0;
  for (std::int32_t k = 1; k <= 12; ++k) firstYear += r.levelPayment * (1 - std::pow(1.01, k - 24)) / 1.01;
  EXPECT_NEAR(At(y, 2, 3).value, firstYear, 1e-9);
  EXPECT_EQ(At(y, 3, 3).kind, CellKind::Empty);
  EXPECT_EQ(At(y, 3, 1).day, Day(15, 3, 2011));
}

// 10,000 at 0.5 % a month, PMT(0.5 %, 60) = 193.33, with 500 of extra principal after every
// twelfth payment: the extras bring the end to payment 49. Stepped by hand in Python.
TEST_F(LoanSchedules, TheExtraPrincipalLoanMarksEveryPaymentThatCarriesAnExtra) {
  C::ExtraPrincipalTerms t;
  t.loan = Loan(10000, 12, 5);
  t.extra = 500;
  t.extrasPerYear = C::PeriodsPerYear::kAnnually;
  C::ExtraPrincipalResults r;
  r.periodicRate = 0.005;
  r.payment = Pmt(0.005, 60, 10000);
  r.paymentsPerExtra = 12;
  r.paymentsNeeded = 49;
  const Schedule s = C::ExtraPrincipalPaymentsLoanSchedule(t, r, 2, Start(), run);
  ASSERT_EQ(s.RowCount(), 50);
  ExpectFirst(s, 2, 1, Day(15, 4, 2009), "a row per payment also for a term in years");
  ExpectAmounts(s, 2, {193.33, 50.00, 143.33, 9856.67}, 2, "payment 1");
  for (std::int32_t k = 1; k <= 49; ++k) {
    const bool marked = k % 12 == 0;
    EXPECT_EQ(At(s, k + 1, 2).mark, marked ? CellMark::ExtraPayment : CellMark::None) << "payment " << k;
    EXPECT_EQ(At(s, k + 1, 2).kind, CellKind::Amount) << "payment " << k;
  }
  ExpectAmounts(s, 13, {693.33, 41.92, 651.41, 7731.97}, 2, "payment 12");
  ExpectAmounts(s, 49, {693.33, 3.72, 689.61, 53.51}, 2, "payment 48");
  ExpectAmounts(s, 50, {53.77, 0.27, 53.51, 0}, 2, "payment 49");
  EXPECT_EQ(At(s, 50, 5).value, 0);

  // An extra larger than what is left repays it all; a payment above the balance and its
  // interest pays the balance.
  t.loan = Loan(1000, 12, 1);
  t.extra = 5000;
  r.periodicRate = 0.01;
  r.payment = Pmt(0.01, 12, 1000);
  r.paymentsPerExtra = 2;
  r.paymentsNeeded = 2;
  const Schedule big = C::ExtraPrincipalPaymentsLoanSchedule(t, r, 2, Start(), run);
  ASSERT_EQ(big.RowCount(), 3);
  EXPECT_EQ(At(big, 2, 2).mark, CellMark::None);
  EXPECT_EQ(At(big, 3, 2).mark, CellMark::ExtraPayment);
  EXPECT_NEAR(At(big, 3, 4).value, At(big, 2, 5).value, 1e-9);
  EXPECT_EQ(At(big, 3, 5).value, 0);
  t.extra = 0;
  r.payment = 2000;
  r.paymentsNeeded = 1;
  const Schedule once = C::ExtraPrincipalPaymentsLoanSchedule(t, r, 2, Start(), run);
  ExpectAmounts(once, 2, {1010, 10, 1000, 0}, 2, "one payment", 1e-9);
  EXPECT_EQ(At(once, 2, 2).mark, CellMark::None);
}

// 50,000 with a fund at 1 % a quarter over five years and 6 % of loan interest: the deposit is
// 50,000 x 0.01 / (1.01^20 - 1) = 2,270.77, the payment 3,020.77; the fund after 4y deposits is
// FV(1 %, 4y, deposit).
TEST_F(LoanSchedules, TheSinkingFundLoanShowsItsFundGrowingToTheLoan) {
  C::SinkingFundLoanTerms t;
  t.fund = Periodic(4, 5);
  t.loanRate = 0.06;
  t.loan = 50000;
  C::SinkingFundLoanResults r;
  r.fundPeriodicRate = 0.01;
  r.payments = 20;
  r.deposit = 2270.7657445275668;
  r.payment = r.deposit + 750;
  const Schedule s = C::SinkingFundLoanSchedule(t, r, 2, Start(), run);
  ASSERT_EQ(s.RowCount(), 6);
  ExpectAmounts(s, 1, {kNone, kNone, kNone, 50000}, 2, "start");
  ExpectAmounts(s, 2, {12083.06, 12083.06, 9220.22, 40779.78}, 2, "year 1");
  ExpectAmounts(s, 4, {12083.06, 36249.19, 28798.99, 21201.01}, 2, "year 3");
  ExpectAmounts(s, 6, {12083.06, 60415.31, 50000, 0}, 2, "year 5");
  EXPECT_EQ(At(s, 6, 4).value, 50000) << "the fund repays the loan exactly";

  // A fund that earns nothing holds its deposits: 25 a month.
  t.fund = Periodic(12, 4);
  t.loan = 1200;
  r.fundPeriodicRate = 0;
  r.deposit = 25;
  r.payment = 30;
  const Schedule zero = C::SinkingFundLoanSchedule(t, r, 2, Start(), run);
  for (std::int32_t year = 1; year <= 4; ++year)
    ExpectAmounts(zero, year + 1, {360, 360.0 * year, 300.0 * year, 1200 - 300.0 * year}, 2, "rate 0", 1e-9);
}

namespace {
C::CreditCardTerms Card(double rate, double debt, std::int32_t maxTerm) {
  C::CreditCardTerms t;
  t.periodic = Periodic(12, 0);
  t.periodic.rate = rate * 12;
  t.periodic.compoundingType = C::CompoundingType::kSimple;
  t.debt = debt;
  t.maxTerm = maxTerm;
  return t;
}
C::CreditCardTerms Fixed(double rate, double debt, double payment, std::int32_t maxTerm = 1200) {
  C::CreditCardTerms t = Card(rate, debt, maxTerm);
  t.paymentKind = C::CardPayment::kFixedAmount;
  t.fixedPayment = payment;
  return t;
}
C::CreditCardTerms Percentage(double rate, double debt, double share, double minimum, std::int32_t maxTerm = 1200) {
  C::CreditCardTerms t = Card(rate, debt, maxTerm);
  t.paymentKind = C::CardPayment::kPercentage;
  t.minimumShare = share;
  t.absoluteMinimum = minimum;
  return t;
}
}  // namespace

// 1,000 at 1 % a month paid 300 a month: balances 710, 417.10, 121.271, and a last payment of
// 1.01 x 121.271 = 122.48.
TEST_F(LoanSchedules, TheCreditCardsFixedPaymentsEndWithTheBalanceAndItsInterest) {
  const C::CreditCardTerms t = Fixed(0.01, 1000, 300);
  const Schedule s = C::CreditCardsSchedule(t, C::CreditCards(t), 2, Start(), run);
  ASSERT_EQ(s.RowCount(), 5);
  ExpectAmounts(s, 1, {kNone, kNone, kNone, 1000}, 2, "start");
  ExpectAmounts(s, 2, {300, 10, 290, 710}, 2, "period 1", 1e-9);
  ExpectAmounts(s, 4, {300, 4.171, 295.829, 121.271}, 2, "period 3", 1e-9);
  ExpectAmounts(s, 5, {122.48371, 1.21271, 121.271, 0}, 2, "period 4", 1e-9);
  ExpectFirst(s, 5, 4, Day(15, 7, 2009), "period 4");
}

TEST_F(LoanSchedules, TheCreditCardsPercentagePaymentsAtTheMinimumAndAtTheBalance) {
  struct Case {
    const char* what;
    double debt;
    std::array<double, 4> row2;
  };
  const Case cases[] = {
      {"a balance equal to the absolute minimum is paid with its interest", 20, {20.20, 0.20, 20, 0}},
      {"a share equal to the absolute minimum pays the minimum", 1000, {20, 10, 10, 990}},
      {"a share above the minimum pays the share", 2000, {40, 20, 20, 1980}},
  };
  for (const Case& c : cases) {
    const C::CreditCardTerms t = Percentage(0.01, c.debt, 0.02, 20);
    const Schedule s = C::CreditCardsSchedule(t, C::CreditCards(t), 2, Start(), run);
    ExpectAmounts(s, 2, c.row2, 2, c.what, 1e-9);
  }
  // No debt: the start row alone.
  const C::CreditCardTerms none = Percentage(0.01, 0, 0.02, 20);
  const Schedule s = C::CreditCardsSchedule(none, C::CreditCards(none), 2, Start(), run);
  ASSERT_EQ(s.RowCount(), 1);
  ExpectAmounts(s, 1, {kNone, kNone, kNone, 0}, 2, "no debt");
  // No interest: 10 % of the balance while above 50 (seven periods, 1,000 x 0.9^7 = 478.30
  // left), then 50 nine times, then the 28.30 left: 17 periods.
  const C::CreditCardTerms free = Percentage(0, 1000, 0.1, 50);
  const Schedule z = C::CreditCardsSchedule(free, C::CreditCards(free), 2, Start(), run);
  ASSERT_EQ(z.RowCount(), 18);
  for (std::int32_t row = 2; row <= 18; ++row) EXPECT_EQ(At(z, row, 3).value, 0) << "row " << row;
  ExpectAmounts(z, 2, {100, 0, 100, 900}, 2, "period 1", 1e-9);
  ExpectAmounts(z, 9, {50, 0, 50, 428.2969}, 2, "period 8", 1e-9);
  ExpectAmounts(z, 18, {28.2969, 0, 28.2969, 0}, 2, "period 17", 1e-9);
}

// The maximum term bounds the periods worked out: a debt repaid in exactly that many periods is
// an ordinary schedule; one more period and the schedule ends in an ellipsis and a closing row.
TEST_F(LoanSchedules, TheCreditCardsMaximumTermIsTheLastOrdinaryPeriod) {
  // 1,200 paid 100 a month without interest: 12 periods, the maximum.
  const C::CreditCardTerms exact = Fixed(0, 1200, 100, 12);
  const Schedule s = C::CreditCardsSchedule(exact, C::CreditCards(exact), 2, Start(), run);
  ASSERT_EQ(s.RowCount(), 13);
  for (std::int32_t k = 1; k <= 12; ++k) {
    ExpectFirst(s, k + 1, k, Day(15, (2 + k) % 12 + 1, 2009 + (2 + k) / 12), "12 of 12");
    ExpectAmounts(s, k + 1, {100, 0, 100, 1200 - 100.0 * k}, 2, "12 of 12", 1e-9);
  }
  for (std::int32_t column = 1; column <= 5; ++column)
    EXPECT_NE(At(s, 12, column).kind, CellKind::Mark) << "no ellipsis in an ordinary schedule, column " << column;

  // 1,300: 13 periods needed, one past the maximum; the debt shrinks, so the end is unknown.
  const C::CreditCardTerms over = Fixed(0, 1300, 100, 12);
  const Schedule o = C::CreditCardsSchedule(over, C::CreditCards(over), 2, Start(), run);
  ASSERT_EQ(o.RowCount(), 15);
  ExpectAmounts(o, 13, {100, 0, 100, 100}, 2, "period 12", 1e-9);
  for (std::int32_t column = 1; column <= 5; ++column)
    EXPECT_TRUE(IsMark(At(o, 14, column), CellMark::Ellipsis)) << column;
  EXPECT_TRUE(IsMark(PeriodOf(o, 14), CellMark::Ellipsis));
  EXPECT_TRUE(IsMark(At(o, 15, 1), CellMark::Unknown));
  EXPECT_TRUE(IsMark(PeriodOf(o, 15), CellMark::Unknown));
  for (std::int32_t column = 2; column <= 4; ++column)
    EXPECT_TRUE(IsMark(At(o, 15, column), CellMark::Unknown)) << column;
  EXPECT_EQ(At(o, 15, 5), ScheduleCell::Amount(0, 2));
}

TEST_F(LoanSchedules, TheCreditCardsOpenDebtsCloseUnboundedOrUnknown) {
  // 2 % a month against 1 % of the balance (at least 10): the debt grows without bound.
  const C::CreditCardTerms growing = Percentage(0.02, 1000, 0.01, 10);
  const Schedule g = C::CreditCardsSchedule(growing, C::CreditCards(growing), 2, Start(), run);
  ASSERT_EQ(g.RowCount(), 1203);
  EXPECT_EQ(PeriodOf(g, 1201).value, 1200);
  EXPECT_TRUE(IsMark(At(g, 1202, 3), CellMark::Ellipsis));
  const CellMark unbounded[] = {CellMark::Infinite, CellMark::Infinite, CellMark::Infinite, CellMark::MinusInfinite,
                                CellMark::Infinite};
  for (std::int32_t column = 1; column <= 5; ++column)
    EXPECT_TRUE(IsMark(At(g, 1203, column), unbounded[column - 1])) << "column " << column;
  EXPECT_TRUE(IsMark(PeriodOf(g, 1203), CellMark::Infinite));
  // Past the maximum the payment is never below the absolute minimum.
  for (std::int32_t row = 2; row <= 1201; ++row) ASSERT_GE(At(g, row, 2).value, 10) << "row " << row;

  // A fixed payment leaves the payment unknown.
  const C::CreditCardTerms fixed = Fixed(0.02, 1000, 10);
  const Schedule f = C::CreditCardsSchedule(fixed, C::CreditCards(fixed), 2, Start(), run);
  EXPECT_TRUE(IsMark(At(f, 1203, 2), CellMark::Unknown));
  EXPECT_TRUE(IsMark(At(f, 1203, 3), CellMark::Infinite));

  // 100,000 paid 50 a month without interest: 40,000 left after 1,200 periods, end unknown.
  const C::CreditCardTerms slow = Fixed(0, 100000, 50);
  const Schedule u = C::CreditCardsSchedule(slow, C::CreditCards(slow), 2, Start(Schedule::kShowPeriods), run);
  ExpectAmounts(u, 1201, {50, 0, 50, 40000}, 2, "period 1,200", 1e-9);
  EXPECT_TRUE(IsMark(At(u, 1203, 2), CellMark::Unknown));
  EXPECT_EQ(At(u, 1203, 5), ScheduleCell::Amount(0, 2));
}

// 12,000 over 12 months at 0.5 %: PMT = 1,032.80; IPMT of month 1 is 60.00, of month 2 55.14,
// of month 12 5.14.
TEST_F(LoanSchedules, TheLeaseWithoutAdvanceOrResidualIsAnInstallmentLoanWithAnEmptyResidualRow) {
  C::LeaseTerms t;
  t.rate = 0.06;
  t.cost = 12000;
  t.months = 12;
  t.decimals = 2;
  C::LeaseResults r;
  r.periodicRate = 0.005;
  r.costPlusPoints = 12000;
  r.payment = Pmt(0.005, 12, 12000);
  const Schedule s = C::EquipmentLeaseSchedule(t, r, Start(), run);
  ASSERT_EQ(s.RowCount(), 14);
  ExpectFirst(s, 1, 0, Day(15, 3, 2009), "signing");
  ExpectAmounts(s, 1, {0, kNone, kNone, 12000}, 2, "signing", 0);
  ExpectAmounts(s, 2, {1032.80, 60.00, 972.80, 11027.20}, 2, "month 1");
  ExpectAmounts(s, 3, {1032.80, 55.14, 977.66, 10049.54}, 2, "month 2");
  ExpectAmounts(s, 13, {1032.80, 5.14, 1027.66, 0}, 2, "month 12");
  EXPECT_EQ(At(s, 13, 5).value, 0);
  EXPECT_EQ(At(s, 14, 1).day, Day(15, 3, 2010));
  EXPECT_TRUE(IsMark(PeriodOf(s, 14), CellMark::Residual));
  ExpectAmounts(s, 14, {0, 0, 0, 0}, 2, "residual", 0);
}

// 20,000 over 24 months at 0.5 % with 2 payments at signing and a residual of 5,000: the payment
// x solves 2x + x a(22) + 5,000 v^24 = 20,000, x = 683.11; after month 22 the balance only grows by
// its interest, to the residual after month 24.
TEST_F(LoanSchedules, TheLeasesAdvanceMonthsGrowToTheResidual) {
  C::LeaseTerms t;
  t.rate = 0.06;
  t.cost = 20000;
  t.residual = 5000;
  t.months = 24;
  t.advancePayments = 2;
  t.decimals = 2;
  C::LeaseResults r;
  r.periodicRate = 0.005;
  r.costPlusPoints = 20000;
  r.payment = 683.1123324359196;
  const Schedule s = C::EquipmentLeaseSchedule(t, r, Start(Schedule::kShowPeriods), run);
  ASSERT_EQ(s.RowCount(), 26);
  ExpectAmounts(s, 1, {1366.22, kNone, kNone, 18633.78}, 2, "signing");
  ExpectAmounts(s, 2, {683.11, 93.17, 589.94, 18043.83}, 2, "month 1");
  EXPECT_NEAR(At(s, 23, 2).value, 683.11, 0.005);
  EXPECT_NEAR(At(s, 23, 5).value, 4950.37, 0.005);
  ExpectAmounts(s, 24, {kNone, kNone, kNone, 4975.12}, 2, "month 23");
  ExpectAmounts(s, 25, {kNone, kNone, kNone, 5000}, 2, "month 24");
  EXPECT_TRUE(IsMark(PeriodOf(s, 26), CellMark::Residual));
  EXPECT_EQ(At(s, 26, 1).day, Day(15, 3, 2011));
  ExpectAmounts(s, 26, {5000, 0, 5000, 0}, 2, "residual");
  EXPECT_EQ(s.FirstColumnChoice(), Schedule::kShowPeriods);
}

TEST_F(LoanSchedules, LeaseAdvancePaymentsCoveringTheWholeTermLeaveOnlyAdvanceMonths) {
  for (const std::int32_t advance : {6, 9}) {
    C::LeaseTerms t;
    t.months = 6;
    t.advancePayments = advance;
    t.decimals = 2;
    C::LeaseResults r;
    r.periodicRate = 0.005;
    r.costPlusPoints = 3000;
    r.payment = 400;
    const Schedule s = C::EquipmentLeaseSchedule(t, r, Start(), run);
    const std::string what = std::to_string(advance) + " advance payments";
    ASSERT_EQ(s.RowCount(), 8) << what;
    const double left = 3000 - 400.0 * advance;
    ExpectAmounts(s, 1, {400.0 * advance, kNone, kNone, left}, 2, what, 1e-9);
    for (std::int32_t month = 1; month <= 6; ++month)
      ExpectAmounts(s, month + 1, {kNone, kNone, kNone, left * std::pow(1.005, month)}, 2, what, 1e-9);
    ExpectAmounts(s, 8, {left * std::pow(1.005, 6), 0, left * std::pow(1.005, 6), 0}, 2, what, 1e-9);
  }
}

// Every loan ends where it should over a grid of rates, terms and frequencies, each payment row's
// principal its payments less its interest.
TEST_F(LoanSchedules, EveryLoanEndsAtItsClosingBalanceAndSplitsEveryPayment) {
  struct Grid {
    double rate;
    std::int32_t perYear;
    std::int32_t units;
    bool inPeriods;
  };
  const Grid grid[] = {
      {0.005, 12, 30, false},  {0.06 / 52, 52, 5, false},   {0.08, 1, 20, false},      {0.02, 4, 24, true},
      {0.0001, 365, 2, false}, {0.045 / 24, 24, 10, false}, {0.12 / 26, 26, 3, false}, {0.01, 6, 7, false},
  };
  const double loan = 87654.32;
  for (const Grid& g : grid) {
    const std::string what = "rate " + std::to_string(g.rate) + " x" + std::to_string(g.perYear);
    const C::LoanTerms t = Loan(loan, g.perYear, g.units, g.inPeriods);
    const C::AmortizationResults level = Level(g.rate, t);
    const double n = level.payments;
    const auto split = [&](const Schedule& s, std::int32_t last, const char* name) {
      for (std::int32_t row = 2; row <= last; ++row)
        ASSERT_NEAR(At(s, row, 4).value, At(s, row, 2).value - At(s, row, 3).value, 1e-6 * loan)
            << name << ", " << what << ", row " << row;
    };
    const std::int32_t last = g.units + 1;
    const Schedule rule = C::RuleOf78Schedule(t, level, 2, Start(), run);
    EXPECT_EQ(At(rule, last, 5).value, 0) << what;
    split(rule, last, "rule of 78");

    C::BalloonTerms bt{t.periodic, loan, 10000};
    C::BalloonResults br;
    br.periodicRate = g.rate;
    br.payment = Pmt(g.rate, n, loan - 10000) + 10000 * g.rate;
    const Schedule balloon = C::BalloonSchedule(bt, br, 2, Start(), run);
    EXPECT_EQ(At(balloon, last, 5).value, 10000) << what;
    EXPECT_EQ(At(balloon, last + 1, 5).value, 0) << what;
    split(balloon, last, "balloon");

    C::InterestOnlyResults ir;
    ir.payment = loan * g.rate;
    const Schedule only = C::InterestOnlyLoanSchedule(t, ir, 2, Start(), run);
    EXPECT_EQ(At(only, last, 5).value, loan) << what;
    EXPECT_EQ(At(only, last + 1, 5).value, 0) << what;

    C::FixedPrincipalResults fr;
    fr.periodicRate = g.rate;
    fr.principalPayment = loan / n;
    const Schedule fixed = C::FixedPrincipalLoanSchedule(t, fr, 2, Start(), run);
    EXPECT_EQ(At(fixed, last, 5).value, 0) << what;
    split(fixed, last, "fixed principal");

    C::PrepaidInterestResults pr;
    pr.periodicRate = g.rate;
    pr.payments = n;
    pr.levelPayment = level.payment;
    pr.firstPayment = loan * g.rate / (1 + g.rate);
    pr.laterPayment = level.payment / (1 + g.rate);
    const Schedule prepaid = C::PrepaidInterestLoanSchedule(t, pr, 2, Start(), run);
    EXPECT_EQ(At(prepaid, last, 5).value, 0) << what;
    split(prepaid, last - 1, "prepaid interest");

    // A yearly extra of 2 % of the loan, the payments counted by the calculation.
    C::ExtraPrincipalTerms et{t, loan * 0.02, C::PeriodsPerYear::kAnnually};
    et.loan.periodic.rate = g.rate * g.perYear;
    const C::ExtraPrincipalResults er = C::ExtraPrincipalPaymentsLoan(et);
    const Schedule extra = C::ExtraPrincipalPaymentsLoanSchedule(et, er, 2, Start(), run);
    const auto payments = static_cast<std::int32_t>(er.paymentsNeeded);
    EXPECT_LT(payments, n) << what;
    ASSERT_EQ(extra.RowCount(), payments + 1) << what;
    EXPECT_EQ(At(extra, payments + 1, 5).value, 0) << what;
    split(extra, payments + 1, "extra principal");
  }
}

TEST_F(LoanSchedules, ALongScheduleReportsItsProgressAndStopsWhenAsked) {
  const C::LoanTerms t = Loan(100000, 365, 100);
  CountingRun counted;
  const Schedule s = C::AmortizationSchedule(t, Level(0.0001, t), 2, Start(), counted);
  EXPECT_EQ(counted.maximum, 100);
  EXPECT_EQ(counted.value, 101);
  EXPECT_EQ(counted.done, 1);
  EXPECT_FALSE(s.Stopped());

  CountingRun stopping(10);
  const C::CreditCardTerms card = Percentage(0.02, 1000, 0.01, 10);
  const Schedule cut = C::CreditCardsSchedule(card, C::CreditCards(card), 2, Start(), stopping);
  EXPECT_TRUE(cut.Stopped());
  EXPECT_EQ(stopping.value, 11) << "ten periods, then the stop";
  EXPECT_EQ(stopping.done, 0);
}

}  // namespace loanschedules_test
