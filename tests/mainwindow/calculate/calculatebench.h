#pragma once
// The bench on which the calculations are run: the real window model with the input memory's
// readiness test, the input rules and the calculation bound, the other steps recording. It pins
// the precision preferences, the percentage decimals, the number format ("," thousands, "."
// decimals) and a currency of two decimals, with the unit suffixes " $" and " % ". A case sets
// its inputs as the window fills its own fields (limits first, then the text through the field
// model, with DoingUpdate set), stores the calculation id and runs Calculate.
//
//   CalculateBench bench;
//   bench.Loan(Calc::Amortization, "6", 12, 12, "30", "100,000.00");
//   bench.Compute();
//   bench.Result(0)   // "599.55 $"
//
// Plain C++ without the test framework, so that the benchmark programs use it too.
#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calculations/schedule.h"
#include "mainwindow/calculate/calculatesteps.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/memory/memorysteps.h"
#include "mainwindow/rules/rulessteps.h"
#include "testpaths.h"

class CalculateBench : public MainWindowFixture {
public:
  static constexpr std::int32_t kPercent = 0;
  static constexpr std::int32_t kAmount = 1;
  static constexpr std::int32_t kCount = 2;

  CalculateBench() {
    namespace G = MGlobalsAndConstants;
    G::gPrecision = {false, false, false, false};
    G::gPercentageRounding = 2;
    G::gPrecisionDigits = 3;
    fakes.numberFormat.decimal = ".";
    fakes.numberFormat.thousands = ",";
    MNumberFormatting::SetDecSep();
    MCurrencies::gCurrencyRounding = {0, 2, 2};
    MCurrencies::gCurrency = 2;
    Open([](WMainSteps& s) {
      BindRulesSteps(s);
      BindMemorySteps(s);
      BindCalculateSteps(s);
    });
    w().cv->CurString = " $";
    w().cv->PctString = " % ";
  }
  ~CalculateBench() {
    MGlobalsAndConstants::gPrecision = saved_.precision;
    MGlobalsAndConstants::gPrecisionDigits = saved_.digits;
  }

  // Number field k with the limits and kind the calculation's field step gives it, then its text.
  void Number(std::int32_t k, const std::string& text, double minimum, double maximum, std::int32_t type,
              bool isInteger = false) {
    OTEditNumberField& field = w().FieldInput(k);
    w().DoingUpdate = true;
    field.Properties(true, isInteger, minimum, maximum, type);
    field.SetText(text);
    w().DoingUpdate = false;
    inputs_ += " field " + std::to_string(k) + " \"" + text + "\"";
  }
  // Periods pop-up k filled with its rows, on the row of `code`.
  void Periods(std::int32_t k, std::int32_t code) {
    PopupChoices& popup = w().PopupPeriods(k);
    w().DoingUpdate = true;
    if (k == 0)
      popup.SetupPeriodsNormal();
    else
      popup.SetupPaymentFrequency();
    popup.SetValue(code);
    w().DoingUpdate = false;
    // As the compounding pop-up's handler keeps it.
    if (k == 0) w().carried.CompoundingType = code == 0 ? 1 : code == 999 ? 3 : 2;
    inputs_ += " pop-up " + std::to_string(k) + " code " + std::to_string(code);
  }
  void Calculation(std::int32_t id) {
    w().values->Calculation = id;
    inputs_ = "calculation " + std::to_string(id) + ":";
  }

  // The inputs of 7, 31 and 16: rate, compounding and payments per year, term (in years with
  // durationType 0, in payments with 1), loan and, in 16, the balloon.
  void Loan(std::int32_t id, const std::string& rate, std::int32_t compounding, std::int32_t payments,
            const std::string& term, const std::string& loan, const std::string& balloon = "",
            std::int32_t durationType = 0) {
    Calculation(id);
    w().values->DurationType = durationType;
    inputs_ += durationType == 0 ? " term in years" : " term in payments";
    Number(0, rate, 0.01, 100, kPercent);
    Periods(0, compounding);
    Periods(1, payments);
    Number(3, term, 1, durationType == 0 ? 100 : 1200, kCount, true);
    Number(4, loan, 0.01, 1e13, kAmount);
    if (!balloon.empty()) Number(5, balloon, 0, 1e13, kAmount);
  }

  // A row of the spreadsheet time-value table at one of its monthly rates, typed as the nominal
  // annual rate compounded and paid monthly, for payments at the end of the period.
  struct SpreadsheetRow {
    std::string function;
    const char* typedRate;
    std::int32_t n;
    double value;
    std::string line;
  };
  // The rows of `functions` (PMT, PV, FV) for payments at the end of the period (type 0) or at
  // the start (1); empty when the table is missing.
  static std::vector<SpreadsheetRow> MonthlySpreadsheetRows(const std::vector<std::string>& functions,
                                                            int paymentType = 0) {
    static const std::array<std::pair<double, const char*>, 4> rates = {
        {{0.0001, "0.12"}, {0.001, "1.2"}, {0.004166666666666667, "5"}, {0.01, "12"}}};
    std::vector<SpreadsheetRow> rows;
    std::ifstream in(CORVEX_TEST_DATA_DIR "/finance/tvm_spreadsheet_reference.txt");
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string fn;
      double i = 0, value = 0;
      int n = 0, type = 0;
      if (!(fields >> fn >> i >> n >> type >> value) || type != paymentType) continue;
      bool wanted = false;
      for (const std::string& f : functions) wanted = wanted || f == fn;
      if (!wanted) continue;
      for (const auto& [rate, typed] : rates)
        if (rate == i) rows.push_back({fn, typed, n, value, line});
    }
    return rows;
  }

  void Compute() { w().Calculate(); }
  // The rows of the schedule the last calculation bound, started on day 0, as calculations/
  // writes them.
  calculations::Schedule ScheduleOfJob() {
    calculations::QuietRun run;
    return w().scheduleJob.rows(calculations::ScheduleStart{}, run);
  }
  const std::string& Result(std::int32_t k) { return w().BevelButtonResult(k).Result(); }
  std::array<std::string, 4> Results() { return {Result(0), Result(1), Result(2), Result(3)}; }
  // "calculation 7: field 0 "6" ... gave "599.55 $" | ..." for failure messages.
  std::string Describe() {
    std::string text = inputs_ + " gave";
    for (std::int32_t k = 0; k < 4; ++k) text += " \"" + Result(k) + "\"";
    return text;
  }

private:
  struct Saved {
    std::array<bool, 4> precision = MGlobalsAndConstants::gPrecision;
    std::int32_t digits = MGlobalsAndConstants::gPrecisionDigits;
  } saved_;
  std::string inputs_;
};
