// The installment, rule-of-78 and balloon loans on the calculation bench. The expected texts are
// worked out from the loan formulas (payment L i / (1 - (1 + i)^-N)); the table test compares the
// payment with spreadsheet PMT values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "calculations/schedule.h"
#include "dates/daynumbers.h"
#include "mainwindow/calculate/calculatebench.h"
#include "mainwindow/calculate/loans.h"
#include "mainwindow/calculationids.h"
#include "widgets/oteditnumberfield.h"

namespace {

using Texts = std::array<std::string, 4>;

struct LoanCalculations : ::testing::Test, CalculateBench {};

constexpr std::int32_t kYears = 0;
constexpr std::int32_t kPayments = 1;

// A negative payment: no result written, no alert, no schedule started.
void ExpectNegativePaymentWithoutAlert(CalculateBench& bench) {
  EXPECT_EQ(bench.Results(), (Texts{"", "", "", ""})) << bench.Describe();
  EXPECT_TRUE(bench.w().cv->ErrorNegativePayment);
  EXPECT_EQ(bench.fakes.alerts.shown.size(), 0u);
  EXPECT_EQ(bench.log.Count("CalculateDetails"), 0);
  EXPECT_EQ(bench.w().WaitDetailCalculate.Mode(), platform::Timer::ModeOff);
}

}  // namespace

TEST_F(LoanCalculations, InstallmentAndRuleOf78LoansShowTheSameFourAmounts) {
  const Texts expected = {"599.55 $", "602,257.52 $", "215,838.19 $", "115,838.19 $"};
  struct Case {
    std::int32_t id;
    const char* term;
    std::int32_t durationType;
  };
  for (const Case c : {Case{Calc::Amortization, "30", kYears}, Case{Calc::Amortization, "360", kPayments},
                       Case{Calc::RuleOf78, "30", kYears}, Case{Calc::RuleOf78, "360", kPayments}}) {
    Loan(c.id, "6", 12, 12, c.term, "100,000.00", "", c.durationType);
    Compute();
    EXPECT_EQ(Results(), expected) << Describe();
    EXPECT_EQ(w().scheduleJob.rowCount, std::stoi(c.term)) << Describe();
  }
  // Compounded annually: i = 1.06^(1/12) - 1.
  Loan(Calc::Amortization, "6", 1, 12, "30", "100,000.00");
  Compute();
  EXPECT_EQ(Result(0), "589.37 $") << Describe();
}

TEST_F(LoanCalculations, ThePaymentAgreesWithTheSpreadsheetsPmt) {
  // The installment loan's payment is PMT in arrears; the prepaid-interest loan's later payments
  // (button 1) are PMT in advance.
  struct Case {
    std::int32_t id;
    int paymentType;
    std::int32_t button;
  };
  for (const Case c : {Case{Calc::Amortization, 0, 0}, Case{Calc::PrepaidInterestLoan, 1, 1}}) {
    int compared = 0;
    for (const SpreadsheetRow& row : MonthlySpreadsheetRows({"PMT"}, c.paymentType)) {
      Loan(c.id, row.typedRate, 12, 12, std::to_string(row.n), "100,000.00", "", kPayments);
      Compute();
      const double shown = OTEditNumberField::NumberOfText(Result(c.button));
      EXPECT_NEAR(shown, 100000 * row.value, 0.005) << Describe() << "; spreadsheet: " << row.line;
      ++compared;
    }
    EXPECT_EQ(compared, 20);
  }
}

TEST_F(LoanCalculations, TheBalloonEarnsInterestAndThePartAboveItIsAmortized) {
  Loan(Calc::Balloon, "6", 12, 12, "5", "100,000.00", "50,000.00");
  Compute();
  EXPECT_EQ(Results(), (Texts{"1,216.64 $", "50,000.00 $", "122,998.40 $", "22,998.40 $"})) << Describe();

  // No balloon: the installment loan's payment, total paid and total interest.
  Loan(Calc::Amortization, "6", 12, 12, "5", "100,000.00");
  Compute();
  const Texts installment = Results();
  Loan(Calc::Balloon, "6", 12, 12, "5", "100,000.00", "0");
  Compute();
  EXPECT_EQ(Result(0), installment[0]) << Describe();
  EXPECT_EQ(Result(1), "100,000.00 $") << Describe();
  EXPECT_EQ(Result(2), installment[2]) << Describe();
  EXPECT_EQ(Result(3), installment[3]) << Describe();

  // A balloon as large as the loan: interest only, 0.5 % of it each month.
  Loan(Calc::Balloon, "6", 12, 12, "5", "100,000.00", "100,000.00");
  Compute();
  EXPECT_EQ(Result(0), "500.00 $") << Describe();
  EXPECT_EQ(Result(1), "0.00 $") << Describe();
}

TEST_F(LoanCalculations, ABalloonAboveTheLoanWritesNothingAndShowsTheDetailsList) {
  w().values->DetailShown = true;
  w().DetailField.SetVisible(false);
  Loan(Calc::Balloon, "6", 12, 12, "5", "100,000.00", "100,000.01");
  log.Clear();
  Compute();
  ExpectNegativePaymentWithoutAlert(*this);
  EXPECT_EQ(log.Count("ComputeAhead"), 0);
  EXPECT_TRUE(w().DetailField.Visible());
}

TEST_F(LoanCalculations, KeepingTheTypedDecimalsShowsTheLoansDecimals) {
  MGlobalsAndConstants::gPrecision = {false, true, false, false};
  Loan(Calc::Amortization, "6", 12, 12, "30", "100,000.125");
  Compute();
  EXPECT_EQ(Results(), (Texts{"599.551 $", "602,258.274 $", "215,838.459 $", "115,838.334 $"})) << Describe();

  // In 16 the more decimals of the loan and the balloon.
  Loan(Calc::Balloon, "6", 12, 12, "5", "100,000.00", "50,000.125");
  Compute();
  EXPECT_EQ(Results(), (Texts{"1,216.638 $", "49,999.875 $", "122,998.422 $", "22,998.422 $"})) << Describe();
}

namespace {

struct LoanVariants : ::testing::Test, CalculateBench {
  LoanVariants() { MGlobalsAndConstants::gPercentageRounding = 4; }
  // The schedule the calculation bound, from 15 March 2009.
  calculations::Schedule ScheduleRows() {
    EXPECT_TRUE(w().scheduleJob.For(w().values->Calculation)) << Describe();
    calculations::QuietRun quiet;
    return w().scheduleJob.rows({MDates::DaynumberFromDayMonthYear(15, 3, 2009), 0, 0}, quiet);
  }
  // 44: the loan's rate in field 0, the fund's in field 1, the loan in field 5.
  void SinkingFundLoanInputs(const std::string& loanRate, const std::string& fundRate, std::int32_t compounding,
                             std::int32_t payments, const std::string& term, const std::string& loan,
                             std::int32_t durationType = kYears) {
    Calculation(Calc::SinkingFundLoan);
    w().values->DurationType = durationType;
    Number(0, loanRate, 0.01, 100, kPercent);
    Number(1, fundRate, 0, 100, kPercent);
    Periods(0, compounding);
    Periods(1, payments);
    Number(3, term, 1, durationType == kYears ? 100 : 1200, kCount, true);
    Number(5, loan, 0.01, 1e13, kAmount);
  }
  // 49: the installment loan's inputs, the extra payment and the extra payments per year.
  void ExtraInputs(std::int32_t payments, const std::string& loan, const std::string& extra, std::int32_t extrasPerYear,
                   const std::string& term = "30") {
    Loan(Calc::ExtraPrincipalPaymentsLoan, "6", 12, payments, term, loan);
    Number(5, extra, 0, 1e13, kAmount);
    w().values->LoanExtraPmtPPY = extrasPerYear;
  }
  // 13 with payments a percentage of the debt (minimum "2", absolute minimum "20.00") or, with
  // an empty absolute minimum, a fixed amount.
  void CardInputs(const std::string& rate, std::int32_t periods, const std::string& debt, const std::string& minimum,
                  const std::string& absoluteMinimum) {
    Calculation(Calc::CreditCards);
    const bool percentage = !absoluteMinimum.empty();
    w().values->CreditCardPaymentType = percentage ? 0 : 1;
    Number(0, rate, 0.01, 100, kPercent);
    Periods(0, periods);
    Periods(1, periods);
    Number(3, debt, 1, 1e13, kAmount);
    if (percentage) {
      Number(4, minimum, 0.01, 100, kPercent);
      Number(5, absoluteMinimum, 0.01, 1e13, kAmount);
    } else {
      Number(4, minimum, 0.01, 1e13, kAmount);
    }
  }
  // 21: rate, cost, points, residual, monthly payments and advance payments, with no cross-field
  // limit between them.
  void LeaseInputs(const std::string& rate, const std::string& cost, const std::string& points,
                   const std::string& residual, const std::string& months, const std::string& advance) {
    Calculation(Calc::EquipmentLease);
    Number(0, rate, 0.01, 100, kPercent);
    Number(1, cost, 1, 1e13, kAmount);
    Number(2, points, 0, 10, kPercent);
    Number(3, residual, 0, 1e13, kAmount);
    Number(4, months, 1, 120, kCount, true);
    Number(5, advance, 0, 24, kCount, true);
  }
};

}  // namespace

TEST_F(LoanVariants, TheLoansThatRepayOtherwiseShowTheirFourResults) {
  struct Case {
    std::int32_t id;
    std::int32_t compounding;
    const char* loan;
    Texts expected;
  };
  for (const Case& c : {
           Case{Calc::InterestOnlyLoan, 12, "100,000.00", {"500.00 $", "0.5000 % ", "280,000.00 $", "180,000.00 $"}},
           // i = (1 + 0.06)^(1/12) - 1 = 0.48675506 %.
           Case{Calc::InterestOnlyLoan, 1, "100,000.00", {"486.76 $", "0.4868 % ", "275,231.82 $", "175,231.82 $"}},
           Case{Calc::FixedPrincipalLoan, 12, "120,000.00", {"333.33 $", "933.33 $", "228,300.00 $", "108,300.00 $"}},
           // The first payment L i / (1 + i), then PMT / (1 + i).
           Case{Calc::PrepaidInterestLoan, 12, "100,000.00", {"497.51 $", "596.57 $", "215,261.88 $", "115,261.88 $"}},
       }) {
    for (const auto& [term, durationType] : {std::pair{"30", kYears}, std::pair{"360", kPayments}}) {
      Loan(c.id, "6", c.compounding, 12, term, c.loan, "", durationType);
      Compute();
      EXPECT_EQ(Results(), c.expected) << Describe();
      EXPECT_EQ(w().scheduleJob.rowCount, std::stoi(term)) << Describe();
    }
  }
  Loan(Calc::FixedPrincipalLoan, "6", 12, 12, "10", "120,000.00");
  Compute();
  EXPECT_EQ(Results(), (Texts{"1,000.00 $", "1,600.00 $", "156,300.00 $", "36,300.00 $"})) << Describe();
  // The last year repays 12 parts of 1,000, the last of them taking what the others leave.
  EXPECT_NEAR(ScheduleRows().Cell(10, 3).value, 12000, 1e-6) << Describe();

  // Over one payment: the whole loan, with one period's interest.
  Loan(Calc::FixedPrincipalLoan, "12", 12, 12, "1", "5,000.00", "", kPayments);
  Compute();
  EXPECT_EQ(Results(), (Texts{"5,000.00 $", "5,050.00 $", "5,050.00 $", "50.00 $"})) << Describe();
}

TEST_F(LoanVariants, TheSinkingFundLoanPaysTheLoansInterestAndALevelDeposit) {
  struct Case {
    const char* fundRate;
    std::int32_t compounding;
    std::int32_t payments;
    const char* term;
    std::int32_t durationType;
    Texts expected;
  };
  for (const Case& c : {
           Case{"4", 1, 1, "10", kYears, {"16,329.09 $", "8,000.00/8,329.09 $", "163,290.94 $", "63,290.94 $"}},
           Case{"4", 1, 1, "10", kPayments, {"16,329.09 $", "8,000.00/8,329.09 $", "163,290.94 $", "63,290.94 $"}},
           // A fund that earns nothing: a tenth of the loan every year.
           Case{"0", 1, 1, "10", kYears, {"18,000.00 $", "8,000.00/10,000.00 $", "180,000.00 $", "80,000.00 $"}},
           // The loan's interest is 8 % / 12 of the loan whatever the compounding shows.
           Case{"4", 1, 12, "30", kYears, {"812.59 $", "666.67/145.93 $", "292,533.99 $", "192,533.99 $"}},
           Case{"4", 12, 12, "360", kPayments, {"810.75 $", "666.67/144.08 $", "291,869.51 $", "191,869.51 $"}},
       }) {
    SinkingFundLoanInputs("8", c.fundRate, c.compounding, c.payments, c.term, "100,000.00", c.durationType);
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe();
  }
}

TEST_F(LoanVariants, ExtraPrincipalPaymentsShortenTheLoan) {
  struct Case {
    const char* loan;
    const char* extra;
    std::int32_t extrasPerYear;
    Texts expected;
  };
  for (const Case& c : {
           // No extra: the term's 360 payments, 360 times the payment.
           Case{"100,000.00", "0.00", 12, {"599.55 $", "360", "215,838.19 $", "115,838.19 $"}},
           Case{"100,000.00", "100.00", 12, {"599.55 $", "252", "175,937.94 $", "75,937.94 $"}},
           // The extras follow payments 12, 24, ...
           Case{"100,000.00", "1,000.00", 1, {"599.55 $", "267", "181,634.91 $", "81,634.91 $"}},
           // Whole numbers typed: whole amounts whatever the currency.
           Case{"100000", "100", 12, {"600 $", "252", "175,938 $", "75,938 $"}},
       }) {
    ExtraInputs(12, c.loan, c.extra, c.extrasPerYear);
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe();
    EXPECT_EQ(w().scheduleJob.rowCount, std::stoi(c.expected[1])) << Describe();
  }
}

TEST_F(LoanVariants, AnExtraAsLargeAsTheLoanEndsItAtTheFirstPaymentAnExtraFollows) {
  // Only the balance left is paid; the count is the period of that payment. Bimonthly payments
  // with a quarterly extra pay one after every payment, semimonthly with a monthly one after every
  // second, monthly with an annual one after every twelfth.
  struct Case {
    std::int32_t payments;
    std::int32_t extrasPerYear;
    std::int32_t paymentsPerExtra;
  };
  for (const Case& c : {Case{6, 4, 1}, Case{24, 12, 2}, Case{12, 1, 12}, Case{12, 12, 1}}) {
    ExtraInputs(c.payments, "10,000.00", "10,000.00", c.extrasPerYear);
    Compute();
    const calculations::Schedule rows = ScheduleRows();
    ASSERT_EQ(rows.RowCount(), c.paymentsPerExtra + 1) << Describe();
    EXPECT_EQ(rows.Cell(c.paymentsPerExtra, 1).mark, calculations::CellMark::ExtraPayment) << Describe();
    EXPECT_EQ(Result(1), std::to_string(c.paymentsPerExtra)) << Describe();
    // Everything paid is the loan and the interest.
    const double paid = OTEditNumberField::NumberOfText(Result(2));
    const double interest = OTEditNumberField::NumberOfText(Result(3));
    EXPECT_NEAR(paid - interest, 10000, 0.011) << Describe();
  }
}

TEST_F(LoanVariants, CreditCardDebtsRepaidByMinimumPayments) {
  struct Case {
    const char* rate;
    std::int32_t periods;
    const char* minimum;
    const char* absoluteMinimum;
    Texts expected;
    std::int32_t detailPeriods;
  };
  for (const Case& c : {
           Case{"18", 12, "2", "20.00", {"94", "1.5000 % ", "1,862.24 $", "862.24 $"}, 94},
           // The last payment is the whole 50.00.
           Case{"18", 12, "50.00", "", {"24", "1.5000 % ", "1,197.83 $", "197.83 $"}, 24},
           // The debt grows: unbounded.
           Case{"18", 12, "10.00", "", {"> 1,200", "1.5000 % ", "∞ $", "∞ $"}, 1202},
           // The debt shrinks, to 177.54 after 101 years: undetermined.
           Case{"5", 1, "50.30", "", {"> 100", "5.0000 % ", "? $", "? $"}, 102},
           // 50.39 repays 1,000.00 at 5 % within 100 years; 50.37 only in year 101, one too many.
           Case{"5", 1, "50.39", "", {"100", "5.0000 % ", "5,021.09 $", "4,021.09 $"}, 100},
           Case{"5", 1, "50.37", "", {"> 100", "5.0000 % ", "? $", "? $"}, 102},
       }) {
    CardInputs(c.rate, c.periods, "1,000.00", c.minimum, c.absoluteMinimum);
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe();
    EXPECT_EQ(w().scheduleJob.rowCount, c.detailPeriods) << Describe();
  }
}

TEST_F(LoanVariants, AnOpenDebtIsUnboundedWhenItNeverFallsBelowTheInitialDebt) {
  struct Case {
    double lastBalance;
    double initialDebt;
    bool unbounded;
  };
  for (const Case& c : {Case{1500, 1000, true}, Case{1000, 1000, true}, Case{999.99, 1000, false},
                        Case{177.54, 1000, false}, Case{0, 1000, false}, Case{-3, 1000, false}}) {
    EXPECT_EQ(calculate::DebtUnbounded(c.lastBalance, c.initialDebt), c.unbounded)
        << "balance " << c.lastBalance << ", initial debt " << c.initialDebt;
  }
}

namespace {

// The lease payment by the downward search step by step, as the lease was first worked out: from
// the rounded payment in arrears, one unit of the last decimal down per pass while the present
// value of a payments at once, N - a in arrears and the residual exceeds the cost plus points;
// then one unit up. Gives the four texts at `decimals` decimals with the " $" suffix.
Texts SteppedLease(double rate, double cost, double points, double residual, int months, int advance, int decimals) {
  const double i = rate / 100 / 12;
  const double u = 1 / std::pow(10.0, decimals);
  const auto discount = [i](int n) { return std::pow(1 + i, -n); };
  const double capitalRecovery = i / (1 - discount(months));
  const double P = cost * (100 + points) / 100;
  const double difference = P - residual * discount(advance);
  double payment = std::round((difference * capitalRecovery + residual * i) / u) * u;
  const double F = (1 - discount(months - advance)) / i;
  double presentValue = payment * F + payment * advance + residual * discount(months);
  while (presentValue > P) {
    payment -= u;
    presentValue = payment * advance + payment * F + residual * discount(months);
    if (payment < 0) break;
  }
  payment += u;
  const double sum = residual + months * payment;
  const auto text = [decimals](double x) { return MNumberFormatting::FormatDoubleWP(x, decimals) + " $"; };
  return {text(payment), text(P - residual), text(sum), text(sum - P)};
}

}  // namespace

TEST_F(LoanVariants, TheLeasePaymentWithNoOneOrSeveralAdvancePayments) {
  for (const auto& [advance, expected] : {
           std::pair{"0", Texts{"270.30 $", "8,200.00 $", "11,730.86 $", "1,530.86 $"}},
           std::pair{"1", Texts{"268.51 $", "8,200.00 $", "11,666.41 $", "1,466.41 $"}},
           std::pair{"3", Texts{"265.13 $", "8,200.00 $", "11,544.68 $", "1,344.68 $"}},
       }) {
    w().values->DurationType = 0;
    LeaseInputs("8", "10,000.00", "2", "2,000.00", "36", advance);
    Compute();
    EXPECT_EQ(Results(), expected) << Describe();
    EXPECT_EQ(w().values->DurationType, 1) << Describe();
    EXPECT_EQ(w().scheduleJob.rowCount, 36) << Describe();
    // Month rows, twelve of them a year.
    EXPECT_EQ(ScheduleRows().Cell(12, 0).day, MDates::DaynumberFromDayMonthYear(15, 3, 2010)) << Describe();
  }
  // A residual equal to the cost: the interest on the residual, 66.666..., plus one unit.
  LeaseInputs("8", "10,000.00", "0", "10,000.00", "36", "0");
  Compute();
  EXPECT_EQ(Result(0), "66.68 $") << Describe();
  EXPECT_EQ(Result(1), "0.00 $") << Describe();
}

TEST_F(LoanVariants, AResidualAboveTheCostPlusPointsWritesNothingAndStartsNoSchedule) {
  w().values->DetailShown = true;
  LeaseInputs("8", "10,000.00", "2", "10,200.01", "36", "0");
  log.Clear();
  Compute();
  ExpectNegativePaymentWithoutAlert(*this);

  // The cost plus points exactly: no error.
  LeaseInputs("8", "10,000.00", "2", "10,200.00", "36", "0");
  Compute();
  EXPECT_FALSE(w().cv->ErrorNegativePayment);
  EXPECT_EQ(Result(0), "68.01 $") << Describe();
}

TEST_F(LoanVariants, TheLeasePaymentWithAdvancePaymentsIsTheSteppedSearchsPayment) {
  int compared = 0;
  for (const char* rate : {"0.01", "8", "24.99"})
    for (const auto& [cost, residual] :
         {std::pair{"10,000.00", "2,000.00"}, std::pair{"1.37", "0.00"}, std::pair{"98,765.43", "98,765.43"},
          std::pair{"55,555.55", "0.00"}, std::pair{"123.45", "67.89"}})
      for (const char* months : {"13", "120"})
        for (int advance = 2; advance <= 12; advance += 5) {
          LeaseInputs(rate, cost, "1.5", residual, months, std::to_string(advance));
          Compute();
          const Texts expected = SteppedLease(std::stod(rate), OTEditNumberField::NumberOfText(cost), 1.5,
                                              OTEditNumberField::NumberOfText(residual), std::stoi(months), advance, 2);
          EXPECT_EQ(Results(), expected) << Describe();
          ++compared;
        }
  EXPECT_EQ(compared, 3 * 5 * 2 * 3);
}

TEST_F(LoanVariants, TheLeasesDecimalsComeFromItsOwnPaymentNotFromTheLastCalculation) {
  // With the preference defaults (significant digits and the typed decimals kept) a payment of 1
  // or more has the currency's two decimals; a payment of 0.05 left by the loan before would
  // have given four.
  MGlobalsAndConstants::gPrecision = {true, true, false, false};
  LeaseInputs("8", "10,000.00", "2", "2,000.00", "36", "3");
  Compute();
  const Texts first = Results();
  EXPECT_EQ(first[0], "265.13 $") << Describe();
  Loan(Calc::InterestOnlyLoan, "6", 12, 12, "30", "10.00");
  Compute();
  ASSERT_NEAR(ScheduleRows().Cell(1, 1).value, 12 * 0.05, 1e-12) << Describe();
  LeaseInputs("8", "10,000.00", "2", "2,000.00", "36", "3");
  Compute();
  EXPECT_EQ(Results(), first) << Describe();
}

TEST_F(LoanVariants, TwelveTypedDecimalsFindTheLeasePaymentWithoutStepping) {
  // u = 1e-12: the stepped search would take about 10^12 passes.
  MGlobalsAndConstants::gPrecision = {false, true, false, false};
  LeaseInputs("8", "10,000.000000000001", "2", "2,000.00", "36", "3");
  Compute();
  const calculations::Schedule rows = ScheduleRows();
  EXPECT_EQ(rows.Cell(1, 1).decimals, 12);
  // The payment sought: (P - R v^N) / (a + F), with F the value of the 33 payments in arrears.
  const double i = 0.08 / 12;
  const double P = 10000.000000000001 * 1.02;
  const double exact = (P - 2000 * std::pow(1 + i, -36)) / (3 + (1 - std::pow(1 + i, -33)) / i);
  EXPECT_GT(rows.Cell(1, 1).value, exact) << Describe();
  EXPECT_LT(rows.Cell(1, 1).value, exact + 2.5e-12) << Describe();
  EXPECT_EQ(Result(0).substr(0, 12), "265.12022502") << Describe();
}

#include <functional>
#include <vector>

#include "mainwindow/details/calculatedetails.h"

namespace {

// A calculation followed by its schedule, run from the job the calculation bound: the schedule
// reads only the terms and results the calculation handed it there.
struct LoanScheduleHandover : LoanVariants {
  ScheduleTable RunItsSchedule() {
    EXPECT_TRUE(w().scheduleJob.For(w().values->Calculation)) << Describe();
    details::ProgressBarSteps progress(w().ProgressBarCalculating);
    return details::RunScheduleJob(w().scheduleJob, *w().cv, *w().values, 0, progress);
  }
};

}  // namespace

TEST_F(LoanScheduleHandover, EachLoansScheduleRepaysItWithThePaymentsItsResultsShow) {
  // 1,200.00 at 12 % over 12 monthly payments unless said otherwise; row 0 is the start. Every
  // balance (column 4) closes at 0.
  struct Cell {
    std::int32_t row;
    std::int32_t column;
    const char* text;
  };
  struct Case {
    const char* name;
    std::function<void(LoanScheduleHandover&)> inputs;
    std::int32_t rows;
    std::vector<Cell> cells;
  };
  const auto loan = [](std::int32_t id, const char* balloon = "") {
    return [id, balloon](LoanScheduleHandover& b) { b.Loan(id, "12", 12, 12, "12", "1,200.00", balloon, kPayments); };
  };
  for (const Case& c : {
           // PMT(1 %, 12, -1200) = 106.62.
           Case{"installment", loan(Calc::Amortization), 13, {{2, 1, "106.62"}}},
           // The total interest 79.42 shared out by the digits: 11/78 of it in month 2.
           Case{"rule of 78", loan(Calc::RuleOf78), 13, {{2, 1, "106.62"}, {2, 2, "11.20"}}},
           // 600.00 amortized plus 1 % of the 600.00 balloon, which a closing row pays.
           Case{"balloon", loan(Calc::Balloon, "600.00"), 14, {{2, 1, "59.31"}, {13, 1, "600.00"}}},
           // 1 % of the loan, and the loan in a closing row.
           Case{"interest only", loan(Calc::InterestOnlyLoan), 14, {{2, 1, "12.00"}, {13, 1, "1,200.00"}}},
           // 100.00 of principal and 1 % of the 1,100.00 left.
           Case{"fixed principal", loan(Calc::FixedPrincipalLoan), 13, {{2, 1, "111.00"}, {2, 3, "100.00"}}},
           // PMT / 1.01.
           Case{"prepaid interest", loan(Calc::PrepaidInterestLoan), 13, {{2, 1, "105.56"}}},
           // 12.00 of interest and a deposit of 97.28 into a fund at 0.5 % a month: 97.28 (2.005)
           // after two deposits.
           Case{
               "sinking fund",
               [](LoanScheduleHandover& b) { b.SinkingFundLoanInputs("12", "6", 12, 12, "12", "1,200.00", kPayments); },
               13,
               {{2, 1, "109.28"}, {2, 3, "195.05"}}},
           // 6 % over a year: the payment 103.28 and the extra 100.00 (the row marked) end the loan
           // after 7 payments.
           Case{"extra principal",
                [](LoanScheduleHandover& b) { b.ExtraInputs(12, "1,200.00", "100.00", 12, "1"); },
                8,
                {{1, 1, "+ 203.28"}}},
           // 2 % of the debt, at least 20.00: 94 payments.
           Case{"credit card",
                [](LoanScheduleHandover& b) { b.CardInputs("18", 12, "1,000.00", "2", "20.00"); },
                95,
                {{1, 1, "20.00"}}},
           // Three payments of 265.13 at once, then 33, then the residual.
           Case{"lease",
                [](LoanScheduleHandover& b) { b.LeaseInputs("8", "10,000.00", "2", "2,000.00", "36", "3"); },
                38,
                {{0, 1, "795.39"}, {2, 1, "265.13"}}},
       }) {
    c.inputs(*this);
    Compute();
    const ScheduleTable table = RunItsSchedule();
    ASSERT_EQ(table.RowCount(), c.rows) << c.name << ": " << Describe();
    EXPECT_EQ(table.Cell(c.rows - 1, 4), "0.00") << c.name << ": " << Describe();
    for (const Cell& cell : c.cells)
      EXPECT_EQ(table.Cell(cell.row, cell.column), cell.text)
          << c.name << ", row " << cell.row << ", column " << cell.column << ": " << Describe();
  }
}
