// Results and details belong to the inputs shown: an option that changes which inputs a
// calculation takes leaves no results of the inputs before it. With the new inputs incomplete
// the results and the details are empty; complete, they are the new inputs' own.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "mainwindow/calculationids.h"
#include "mainwindow/wholewindow.h"

namespace {

using Texts = std::array<std::string, 4>;
const Texts kEmpty{"", "", "", ""};

constexpr std::int32_t kMethodStraightLine = 0;
constexpr std::int32_t kMethodDecliningBalance = 4;
constexpr std::int32_t kMethodSumOfDigits = 2;

struct ResultsFollowInputs : ::testing::Test, WholeWindow {
  // Classic depreciation: cost 100,000, five years, salvage 10,000.
  void Depreciation(std::int32_t method) {
    Choose(Calc::DepreciationClassic);
    Pick(w().PopupDepreciationType, method);
    Type(1, "100,000.00");
    Type(2, "5");
    Type(3, "10,000.00");
  }
  bool DetailsEmpty() {
    for (int row = 1; row <= Rows(); ++row)
      for (int column = 2; column <= 5; ++column)
        if (!Cell(row, column).empty()) return false;
    return true;
  }
};

}  // namespace

// Straight line writes 18,000 a year; declining balance with its factor field empty writes
// nothing, neither results nor "see details" nor a schedule.
TEST_F(ResultsFollowInputs, ADepreciationMethodWhoseFactorIsEmptyShowsNoResultsOrDetails) {
  for (const bool detailsShown : {false, true}) {
    SCOPED_TRACE(detailsShown ? "details shown" : "details hidden");
    ShowDetails(detailsShown);
    Depreciation(kMethodStraightLine);
    Settle();
    ASSERT_NE(Results(), kEmpty);
    if (detailsShown) {
      ASSERT_EQ(Cell(2, 3), "18,000.00");
    }

    Pick(w().PopupDepreciationType, kMethodDecliningBalance);
    Settle();
    ASSERT_TRUE(w().FieldInput(4).Visible());
    ASSERT_EQ(w().FieldInput(4).Text(), "");
    EXPECT_EQ(Results(), kEmpty) << "declining balance without its factor";
    EXPECT_TRUE(DetailsEmpty());

    // The factor typed: declining balance's own schedule.
    Type(4, "200");
    Settle();
    EXPECT_NE(Results(), kEmpty);
    if (detailsShown) {
      EXPECT_EQ(Cell(2, 3), "40,000.00") << "the first year at twice the straight-line rate";
    }

    // A method that needs no factor: complete inputs, its own results at once.
    Pick(w().PopupDepreciationType, kMethodSumOfDigits);
    Settle();
    EXPECT_NE(Results(), kEmpty);
    if (detailsShown) {
      EXPECT_EQ(Cell(2, 3), "30,000.00") << "5/15 of 90,000";
    }

    // The factor emptied for the next round.
    Pick(w().PopupDepreciationType, kMethodDecliningBalance);
    Type(4, "");
  }
}

// The gradient pop-ups of the payments, perpetuities and withdrawals: a change that adds an
// empty input leaves no results of the payments before.
TEST_F(ResultsFollowInputs, AGradientThatAddsAnEmptyInputShowsNoResults) {
  struct Case {
    std::int32_t id;
    std::function<void(ResultsFollowInputs&)> inputs;
  };
  const Case cases[] = {
      {Calc::PeriodicPayments,
       [](ResultsFollowInputs& t) {
         t.Type(0, "6");
         t.Type(3, "10");
         t.Type(4, "100.00");
       }},
      {Calc::Perpetuity,
       [](ResultsFollowInputs& t) {
         t.Type(0, "6");
         t.Type(3, "1");
         t.Type(4, "100.00");
       }},
      {Calc::PeriodicWithdrawals,
       [](ResultsFollowInputs& t) {
         t.Type(0, "6");
         t.Type(3, "10,000.00");
         t.Type(4, "1,000.00");
       }},
  };
  for (const Case& c : cases) {
    Choose(c.id);
    Pick(w().PopupGradient, 0);
    c.inputs(*this);
    ASSERT_NE(Results(), kEmpty) << "calculation " << c.id;
    for (std::int32_t gradient : {1, 2}) {
      Pick(w().PopupGradient, 0);
      ASSERT_NE(Results(), kEmpty) << "calculation " << c.id;
      Pick(w().PopupGradient, gradient);
      ASSERT_TRUE(w().FieldInput(5).Visible());
      if (!w().FieldInput(5).Text().empty()) continue;
      EXPECT_EQ(Results(), kEmpty) << "calculation " << c.id << ", gradient " << gradient << " without its change";
    }
  }
}
