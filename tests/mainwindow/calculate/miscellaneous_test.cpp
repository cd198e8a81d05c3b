// The annuity, the perpetuity, the savings goal and the sinking fund on the calculation bench.
// The expected texts are worked out from the annuity formulas (present value of n payments
// (1 - (1 + i)^-n) / i, moved by (1 + i)^(1 - d) for the timing d); the table test compares the
// annuity's values and the sinking fund's payment with spreadsheet PV and FV values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calculations/miscellaneousschedules.h"
#include "mainwindow/calculate/calculatebench.h"
#include "mainwindow/calculationids.h"
#include "testpaths.h"
#include "widgets/oteditnumberfield.h"

namespace {

using Texts = std::array<std::string, 4>;

constexpr double kLargestAmount = 1e13;

struct MiscellaneousCalculations : ::testing::Test, CalculateBench {
  // The balance in the last row of the schedule the calculation bound, and the decimals of its
  // first row's balance.
  double LastBalance() {
    const calculations::Schedule s = ScheduleOfJob();
    return s.RowCount() == 0 ? -1 : s.Cell(s.RowCount() - 1, calculations::kFlowBalance - 1).value;
  }
  std::int32_t BalanceDecimals() { return ScheduleOfJob().Cell(0, calculations::kFlowBalance - 1).decimals; }
  // Rates show at least 4 decimals, so that the savings goal's periodic rate shows its digits.
  MiscellaneousCalculations() { MGlobalsAndConstants::gPercentageRounding = 4; }

  // The spreadsheet's PV and FV rows of unit payments at its monthly rates, each with the nominal
  // annual rate to type for it when compounding and paying monthly.
  struct PvFvRow {
    std::string function;
    int n, type;
    double value;
    const char* typedRate;
    std::string line;
  };
  static std::vector<PvFvRow> MonthlyPvFvRows() {
    const std::array<std::pair<double, const char*>, 4> rates = {
        {{0.0001, "0.12"}, {0.001, "1.2"}, {0.004166666666666667, "5"}, {0.01, "12"}}};
    std::vector<PvFvRow> rows;
    std::ifstream in(CORVEX_TEST_DATA_DIR "/finance/tvm_spreadsheet_reference.txt");
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      std::string fn;
      double i = 0, value = 0;
      int n = 0, type = 0;
      if (!(fields >> fn >> i >> n >> type >> value) || (fn != "PV" && fn != "FV")) continue;
      for (const auto& [rate, typed] : rates)
        if (rate == i) rows.push_back({fn, n, type, value, typed, line});
    }
    return rows;
  }

  // Id 5: the annuity pop-up's row (0 payment, 1 future value, 2 present value given), the rate,
  // compounding and payments per year, the term in years, the amount and the timing.
  void Annuity(std::int32_t type, const std::string& rate, std::int32_t periods, const std::string& years,
               const std::string& amount, const std::string& timing) {
    Calculation(Calc::Annuity);
    w().values->AnnuityType = type;
    w().values->DurationType = 0;
    Number(0, rate, 0.01, 100, kPercent);
    Periods(0, periods);
    Periods(1, periods);
    Number(3, years, 1, 100, kCount, true);
    Number(4, amount, 0.01, kLargestAmount, kAmount);
    Number(5, timing, 0, 3650, kCount, true);
  }
  // Id 6 at the rate compounded and paid yearly: the gradient pop-up's row (0 none, 1 percentage,
  // 2 amount), the timing, the first payment and the change.
  void Perpetuity(std::int32_t gradientType, const std::string& rate, const std::string& timing,
                  const std::string& payment, const std::string& change = "") {
    Calculation(Calc::Perpetuity);
    w().values->GradientType = gradientType;
    w().values->DurationType = 1;
    w().DoingUpdate = true;
    w().PopupGradient.SetListIndex(gradientType);
    w().DoingUpdate = false;
    Number(0, rate, 0.01, 100, kPercent);
    Periods(0, 1);
    Periods(1, 1);
    Number(3, timing, 1, 100, kCount, true);
    Number(4, payment, gradientType == 2 ? 0 : 0.01, kLargestAmount, kAmount);
    if (gradientType == 1) Number(5, change, -25, 25, kPercent);
    if (gradientType == 2) Number(5, change, 0.01, kLargestAmount, kAmount);
  }
  // Id 17: rate, compounding and deposits per year, current balance, deposit and goal.
  void SavingsGoal(const std::string& rate, std::int32_t compounding, std::int32_t deposits, const std::string& balance,
                   const std::string& deposit, const std::string& goal) {
    Calculation(Calc::SavingsGoal);
    w().values->DurationType = 1;
    Number(0, rate, 0.01, 100, kPercent);
    Periods(0, compounding);
    Periods(1, deposits);
    Number(3, balance, 0, kLargestAmount, kAmount);
    Number(4, deposit, 0.01, kLargestAmount, kAmount);
    Number(5, goal, 0.01, kLargestAmount, kAmount);
  }
  // Id 8: rate, compounding and payments per year, term (years with durationType 0, payments
  // with 1) and the future value.
  void SinkingFund(const std::string& rate, std::int32_t periods, const std::string& term,
                   const std::string& futureValue, std::int32_t durationType = 0) {
    RateTermAmount(Calc::SinkingFund, rate, periods, term, futureValue, durationType);
  }
  // Ids 8 and 57: rate, compounding and payments per year, term (years with durationType 0,
  // payments with 1) and one amount.
  void RateTermAmount(std::int32_t id, const std::string& rate, std::int32_t periods, const std::string& term,
                      const std::string& amount, std::int32_t durationType) {
    Calculation(id);
    w().values->DurationType = durationType;
    Number(0, rate, 0.01, 100, kPercent);
    Periods(0, periods);
    Periods(1, periods);
    Number(3, term, 1, durationType == 0 ? 100 : 36500, kCount, true);
    Number(4, amount, 0.01, kLargestAmount, kAmount);
  }
};

}  // namespace

TEST_F(MiscellaneousCalculations, TheAnnuityFindsTheTwoAmountsNotGivenAndTheTimingMovesOnlyThePresentValue) {
  struct Case {
    std::int32_t type;
    const char* amount;
    const char* timing;
    Texts expected;
  };
  const Case cases[] = {
      {0, "100.00", "1", {"1,125.51 $", "1,268.25 $", "1,200.00 $", "68.25 $"}},
      {0, "100.00", "0", {"1,136.76 $", "1,268.25 $", "1,200.00 $", "68.25 $"}},
      {0, "100.00", "3", {"1,103.33 $", "1,268.25 $", "1,200.00 $", "68.25 $"}},
      {1, "10,000.00", "1", {"788.49 $", "8,874.49 $", "9,461.85 $", "538.15 $"}},
      {1, "10,000.00", "0", {"788.49 $", "8,963.24 $", "9,461.85 $", "538.15 $"}},
      {2, "10,000.00", "1", {"888.49 $", "11,268.25 $", "10,661.85 $", "606.40 $"}},
      {2, "10,000.00", "0", {"879.69 $", "11,156.68 $", "10,556.29 $", "600.39 $"}},
  };
  for (const Case& c : cases) {
    Annuity(c.type, "12", 12, "1", c.amount, c.timing);
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe() << " (annuity type " << c.type << ")";
    EXPECT_EQ(w().scheduleJob.rowCount, 1) << Describe();
  }
}

TEST_F(MiscellaneousCalculations, TheAnnuityAndTheSinkingFundAgreeWithTheSpreadsheetsPvAndFv) {
  const std::vector<PvFvRow> rows = MonthlyPvFvRows();
  ASSERT_FALSE(rows.empty()) << "missing tvm_spreadsheet_reference.txt";
  int compared = 0;
  for (const PvFvRow& row : rows) {
    if (row.n % 12 != 0 || (row.function == "FV" && row.type != 0)) continue;
    const std::string years = std::to_string(row.n / 12);
    // A spreadsheet's payments at the start of each period are the timing 0, at the end 1.
    Annuity(0, row.typedRate, 12, years, "100.00", row.type == 1 ? "0" : "1");
    Compute();
    const double shown = OTEditNumberField::NumberOfText(Result(row.function == "PV" ? 0 : 1));
    EXPECT_NEAR(shown, 100 * row.value, 0.005) << Describe() << "; spreadsheet: " << row.line;
    if (row.function == "FV") {
      SinkingFund(row.typedRate, 12, years, "100,000.00");
      Compute();
      EXPECT_NEAR(OTEditNumberField::NumberOfText(Result(0)), 100000 / row.value, 0.005)
          << Describe() << "; spreadsheet: " << row.line;
    }
    ++compared;
  }
  EXPECT_GT(compared, 10);
}

TEST_F(MiscellaneousCalculations, ThePerpetuitysPresentValueAndTotalPaid) {
  struct Case {
    std::int32_t gradientType;
    const char* timing;
    const char* change;
    const char* presentValue;
    const char* totalPaid;
  };
  const Case cases[] = {
      {0, "1", "", "2,000.00 $", "∞ $"},
      {0, "3", "", "1,814.06 $", "∞ $"},
      {2, "1", "10.00", "6,000.00 $", "∞ $"},
      {2, "2", "10.00", "5,714.29 $", "∞ $"},
      // 100 / (5 % - 2 %): the first payment is 100, the second 102.
      {1, "1", "2", "3,333.33 $", "∞ $"},
      {1, "2", "2", "3,174.60 $", "∞ $"},
      {1, "1", "-5", "1,000.00 $", "2,000.00 $"},
      {1, "1", "5", "∞ $", "∞ $"},
      {1, "1", "7.5", "∞ $", "∞ $"},
  };
  for (const Case& c : cases) {
    Perpetuity(c.gradientType, "5", c.timing, "100.00", c.change);
    Compute();
    EXPECT_EQ(Result(0), c.presentValue) << Describe() << " (gradient type " << c.gradientType << ")";
    EXPECT_EQ(Result(1), c.totalPaid) << Describe() << " (gradient type " << c.gradientType << ")";
  }
}

TEST_F(MiscellaneousCalculations, APerpetuityWithATimingOrRateBelowItsFieldsMinimumComputesNothing) {
  for (const auto& [rate, timing] : {std::pair{"5", "0"}, std::pair{"0", "1"}}) {
    Perpetuity(0, rate, timing, "100.00");
    Compute();
    EXPECT_EQ(Results(), (Texts{"", "", "", ""})) << Describe();
  }
}

TEST_F(MiscellaneousCalculations, ThePerpetuitysScheduleWaitsBehindTheTimerWhateverTheTermLeftBefore) {
  w().values->DetailShown = true;
  for (const std::int32_t leftOver : {0, 1, 30}) {
    Perpetuity(0, "5", "1", "100.00");
    w().carried.InputYearsPeriods = leftOver;
    w().WaitDetailCalculate.SetMode(platform::Timer::ModeOff);
    log.Clear();
    Compute();
    EXPECT_EQ(w().WaitDetailCalculate.Mode(), platform::Timer::ModeSingle) << "term left before " << leftOver;
    EXPECT_EQ(log.Count("CalculateDetails"), 0) << "term left before " << leftOver;
    EXPECT_EQ(w().scheduleJob.rowCount, leftOver);
  }
}

TEST_F(MiscellaneousCalculations, TheSavingsGoalStepsToTheGoalWithTheLastDepositCutDown) {
  struct Case {
    const char* balance;
    const char* deposit;
    Texts expected;
    double finalBalance;
  };
  const Case cases[] = {
      // Ten deposits, the last one 53.78, land on the goal.
      {"0", "100", {"9", "1.0000 % ", "953.78 $", "46.22 $"}, 1000},
      // The first deposit already reaches the goal.
      {"950", "100", {"0", "1.0000 % ", "100.00 $", "0.00 $"}, 1050},
      // The interest alone passes the goal: that period's deposit is 0.
      {"995", "0.01", {"1", "1.0000 % ", "0.01 $", "9.95 $"}, 1004.9601},
  };
  for (const Case& c : cases) {
    SavingsGoal("12", 12, 12, c.balance, c.deposit, "1,000");
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe();
    EXPECT_NEAR(LastBalance(), c.finalBalance, 1e-9) << Describe();
    EXPECT_EQ(w().scheduleJob.rowCount, std::stoi(c.expected[0])) << Describe();
  }
}

TEST_F(MiscellaneousCalculations, ASavingsGoalBeyondTheLongestTermShowsTheBoundAndNoAmounts) {
  SavingsGoal("5", 12, 12, "0", "0.01", "1,000,000,000");
  Compute();
  EXPECT_EQ(Results(), (Texts{"> 1,200", "0.4167 % ", "? $", "? $"})) << Describe();
  EXPECT_EQ(w().scheduleJob.rowCount, 1202) << Describe();

  // Yearly deposits of 100 at 1 %: the balance is 17,048.14 after 99 periods, 17,318.62 after
  // 100 and 17,591.81 after 101; the longest term is 100 periods.
  SavingsGoal("1", 1, 1, "0", "100", "17,300");
  Compute();
  EXPECT_EQ(Result(0), "100") << Describe();
  EXPECT_EQ(w().scheduleJob.rowCount, 100) << Describe();
  SavingsGoal("1", 1, 1, "0", "100", "17,400");
  Compute();
  EXPECT_EQ(Result(0), "> 100") << Describe();
  EXPECT_EQ(w().scheduleJob.rowCount, 102) << Describe();

  // Weekly deposits stop at 50 years of weeks, as 26 deposits a year do.
  for (const std::int32_t deposits : {26, 52}) {
    SavingsGoal("5", 12, deposits, "0", "0.01", "1,000,000,000");
    Compute();
    EXPECT_EQ(Result(0), "> 2,600") << Describe();
    EXPECT_EQ(w().scheduleJob.rowCount, 2602) << Describe();
  }
}

TEST_F(MiscellaneousCalculations, TheSinkingFundsPaymentReachesTheFutureValue) {
  SinkingFund("6", 1, "10", "10,000");
  Compute();
  EXPECT_EQ(Results(), (Texts{"758.68 $", "5,583.95 $", "7,586.80 $", "2,413.20 $"})) << Describe();
  EXPECT_EQ(w().scheduleJob.rowCount, 10);

  for (const auto& [term, durationType] : {std::pair{"10", 0}, std::pair{"120", 1}}) {
    SinkingFund("6", 12, term, "10,000", durationType);
    Compute();
    EXPECT_EQ(Result(0), "61.02 $") << Describe();
  }
}

namespace {

struct FlowCalculations : MiscellaneousCalculations {
  // Id 45: rate, compounding and investments per year, term (years with durationType 0,
  // investments with 1), periodic investment, initial balance and timing (0 start, 1 end).
  void Investments(const std::string& rate, std::int32_t compounding, std::int32_t investments, const std::string& term,
                   const std::string& payment, const std::string& balance, std::int32_t timing,
                   std::int32_t durationType = 0) {
    Calculation(Calc::Investments);
    w().values->DurationType = durationType;
    w().values->InvestmentOccurs = timing;
    w().DoingUpdate = true;
    w().PopupInvestmentOccurs.SetupPeriodsInvestmentStart();
    w().PopupInvestmentOccurs.SetValue(timing);
    w().DoingUpdate = false;
    Number(0, rate, 0.01, 100, kPercent);
    Periods(0, compounding);
    Periods(1, investments);
    Number(3, term, 1, durationType == 0 ? 100 : 36500, kCount, true);
    Number(4, payment, 0.01, kLargestAmount, kAmount);
    Number(5, balance, 0, kLargestAmount, kAmount);
  }
  // Id 18: rate, compounding and withdrawals per year, balance, first withdrawal and its change
  // (gradient type 0 none, 1 percentage, 2 amount).
  void Withdrawals(const std::string& rate, std::int32_t periods, const std::string& balance,
                   const std::string& withdrawal, std::int32_t gradientType = 0, const std::string& change = "") {
    Calculation(Calc::PeriodicWithdrawals);
    w().values->DurationType = 1;
    w().values->GradientType = gradientType;
    Number(0, rate, 0.01, 100, kPercent);
    Periods(0, periods);
    Periods(1, periods);
    Number(3, balance, 0.01, kLargestAmount, kAmount);
    Number(4, withdrawal, 0.01, kLargestAmount, kAmount);
    if (gradientType == 1) Number(5, change, -25, 25, kPercent);
    if (gradientType == 2) Number(5, change, 0, kLargestAmount, kAmount);
  }
  // Id 57: rate, compounding and withdrawals per year, term (years with durationType 0,
  // withdrawals with 1) and balance.
  void Fractional(const std::string& rate, std::int32_t periods, const std::string& term, const std::string& balance,
                  std::int32_t durationType = 0) {
    RateTermAmount(Calc::FractionalWithdrawals, rate, periods, term, balance, durationType);
  }
};

}  // namespace

TEST_F(FlowCalculations, InvestmentsAtTheStartOrTheEndOfEachPeriodOnTopOfABalance) {
  struct Case {
    const char* term;
    std::int32_t durationType;
    const char* balance;
    std::int32_t timing;
    Texts expected;
  };
  const Case cases[] = {
      {"10", 0, "0", 0, {"9,052.38 $", "16,469.87 $", "12,000.00 $", "4,469.87 $"}},
      {"10", 0, "0", 1, {"9,007.35 $", "16,387.93 $", "12,000.00 $", "4,387.93 $"}},
      {"10", 0, "1,000", 1, {"10,007.35 $", "18,207.33 $", "13,000.00 $", "5,207.33 $"}},
      {"120", 1, "0", 0, {"9,052.38 $", "16,469.87 $", "12,000.00 $", "4,469.87 $"}},
      {"120", 1, "1,000", 1, {"10,007.35 $", "18,207.33 $", "13,000.00 $", "5,207.33 $"}},
  };
  for (const Case& c : cases) {
    Investments("6", 12, 12, c.term, "100", c.balance, c.timing, c.durationType);
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe() << " timing " << c.timing;
    EXPECT_EQ(w().scheduleJob.rowCount, std::stoi(c.term)) << Describe();
  }
}

TEST_F(FlowCalculations, InvestmentsAgreeWithTheSpreadsheetsFvAndPv) {
  // 100 a period with nothing to start: the future value is 100 FV(i, n, -1, 0, type), the present
  // value 100 PV(i, n, -1, 0, type); a spreadsheet's type 1 is the investment at the start.
  const std::vector<PvFvRow> rows = MonthlyPvFvRows();
  ASSERT_FALSE(rows.empty()) << "missing tvm_spreadsheet_reference.txt";
  for (const PvFvRow& row : rows) {
    Investments(row.typedRate, 12, 12, std::to_string(row.n), "100", "0", row.type == 1 ? 0 : 1, 1);
    Compute();
    const double shown = OTEditNumberField::NumberOfText(Result(row.function == "PV" ? 0 : 1));
    EXPECT_NEAR(shown, 100 * row.value, 0.005) << Describe() << "; spreadsheet: " << row.line;
  }
  EXPECT_GT(rows.size(), 50u);
}

TEST_F(FlowCalculations, WithdrawalsLastUntilTheBalanceIsUsedUp) {
  struct Case {
    const char* rate;
    std::int32_t periods;
    const char* withdrawal;
    std::int32_t gradientType;
    const char* change;
    Texts expected;
  };
  const Case cases[] = {
      {"8", 12, "1,000", 0, "", {"166", "0.6667 % ", "165,341.29 $", "65,341.29 $"}},
      {"6", 1, "10,000", 0, "", {"16", "6.0000 % ", "157,309.89 $", "57,309.89 $"}},
      {"6", 1, "10,000", 1, "3", {"13", "6.0000 % ", "148,005.88 $", "48,005.88 $"}},
      {"6", 1, "10,000", 2, "500", {"12", "6.0000 % ", "144,937.39 $", "44,937.39 $"}},
      // The first withdrawal takes the balance and its one period's interest.
      {"6", 1, "200,000", 0, "", {"1", "6.0000 % ", "106,000.00 $", "6,000.00 $"}},
  };
  for (const Case& c : cases) {
    Withdrawals(c.rate, c.periods, "100,000", c.withdrawal, c.gradientType, c.change);
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe() << " gradient type " << c.gradientType;
    EXPECT_NEAR(OTEditNumberField::NumberOfText(Result(2)) - OTEditNumberField::NumberOfText(Result(3)), 100000, 1e-6)
        << Describe();
    EXPECT_EQ(w().scheduleJob.rowCount, std::stoi(c.expected[0])) << Describe();
    EXPECT_EQ(LastBalance(), 0) << Describe();
  }
}

TEST_F(FlowCalculations, ABalanceThatOutlastsTheLongestTermIsEndlessOrBeyondTheBound) {
  struct Case {
    const char* rate;
    std::int32_t periods;
    const char* withdrawal;
    std::int32_t gradientType;
    const char* change;
    Texts expected;
    std::int32_t detailPeriods;
  };
  const Case cases[] = {
      // The withdrawal is half the interest: the balance grows.
      {"12", 12, "500", 0, "", {"∞", "1.0000 % ", "∞ $", "∞ $"}, 1202},
      // Withdrawals that shrink by a quarter each year add up to 40,000 in all.
      {"6", 1, "10,000", 1, "-25", {"∞", "6.0000 % ", "∞ $", "∞ $"}, 102},
      // 1 more than the interest: the balance shrinks too slowly.
      {"6", 1, "6,001", 0, "", {"> 100", "6.0000 % ", "? $", "? $"}, 102},
  };
  for (const Case& c : cases) {
    Withdrawals(c.rate, c.periods, "100,000", c.withdrawal, c.gradientType, c.change);
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe() << " gradient type " << c.gradientType;
    EXPECT_EQ(w().scheduleJob.rowCount, c.detailPeriods) << Describe();
    // Over the limit the amounts keep the decimals typed in the balance and the withdrawal.
    EXPECT_EQ(BalanceDecimals(), 0) << Describe();
  }
  Withdrawals("6", 1, "100,000.000", "6,001");
  Compute();
  EXPECT_EQ(BalanceDecimals(), 3) << Describe();
  // The schedule's last period, the 100th, before the row that stands for the rest: after 100
  // withdrawals of 6,001 the balance is 100,000 - 1 x ((1.06^100 - 1) / 0.06).
  const calculations::Schedule s = ScheduleOfJob();
  ASSERT_GE(s.RowCount(), 102) << Describe();
  EXPECT_NEAR(s.Cell(100, calculations::kFlowBalance - 1).value, 94361.63, 0.005) << Describe();
}

TEST_F(FlowCalculations, FractionalWithdrawalsDrawTheBalanceDownToNothing) {
  struct Case {
    const char* rate;
    std::int32_t periods;
    const char* term;
    std::int32_t durationType;
    const char* balance;
    const char* total;
    const char* interest;
  };
  const Case cases[] = {
      // 100.00, then 100 x 1.01, ... up to 111.57.
      {"12", 12, "1", 0, "1,200", "1,268.25 $", "68.25 $"},
      {"12", 12, "12", 1, "1,200", "1,268.25 $", "68.25 $"},
      // 2,000.00 up to 2,524.95.
      {"6", 1, "5", 0, "10,000", "11,274.19 $", "1,274.19 $"},
      {"6", 1, "1", 0, "10,000", "10,000.00 $", "0.00 $"},
  };
  for (const Case& c : cases) {
    Fractional(c.rate, c.periods, c.term, c.balance, c.durationType);
    for (std::int32_t k = 0; k < 4; ++k) w().BevelButtonResult(k).SetResult("x");
    Compute();
    EXPECT_EQ(Results(), (Texts{c.total, c.interest, "x", "x"})) << Describe();
  }
  // A hundred years of daily withdrawals run to their end.
  Fractional("5", 365, "100", "1,000,000");
  Compute();
  EXPECT_EQ(w().scheduleJob.rowCount, 100) << Describe();
  EXPECT_GT(OTEditNumberField::NumberOfText(Result(0)), 1000000) << Describe();
}
