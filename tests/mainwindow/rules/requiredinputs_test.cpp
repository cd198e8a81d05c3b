// Which number fields each calculation needs before it may calculate. The whole table is read
// back by emptying one field at a time; the options that change a rule have cases of their own.
#include <string>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldstestsupport.h"
#include "widgets/otcolors.h"

namespace {

// Finds out which number fields a calculation needs by emptying them and asking
// InputNumbersFilled. AllValid selects the calculation and makes the six fields valid; Required
// then empties one field at a time and collects those that make the answer false. The other tests
// start from AllValid too and change one option or field, to show which stored value or popup row
// decides.
struct RequiredInputs : ::testing::Test, FieldsFixture {
  // Every number field valid, with wide limits.
  WMain& AllValid(std::int32_t id) {
    // An open window is used again, and only the calculation and the six fields are reset. Options
    // such as GradientType keep what the test set before, so a test must set the ones its
    // calculation reads.
    WMain& w = window ? *window : OpenFields();
    w.values->Calculation = id;
    for (int i = 0; i < 6; ++i) {
      // With these limits 5 and 0 are valid, while the 1001 and 2000 used further down are too
      // large.
      w.FieldInput(i).MinMax(-1000, 1000);
      w.FieldInput(i).SetText("5");
    }
    return w;
  }
  // The fields whose emptying makes the calculation not ready, as digits: "034".
  std::string Required(std::int32_t id) {
    WMain& w = AllValid(id);
    // Asked first with each field filled. Without this, a calculation that is never ready would
    // come out as \"012345\", the same as one that needs all six fields.
    if (!w.InputNumbersFilled()) return "never ready";
    std::string required;
    for (int i = 0; i < 6; ++i) {
      w.FieldInput(i).SetText("");
      if (!w.InputNumbersFilled()) required += std::to_string(i);
      // Filled again before the next field is emptied, so each digit stands for one field alone.
      w.FieldInput(i).SetText("5");
    }
    return required;
  }
};

}  // namespace

TEST_F(RequiredInputs, TheFieldsEachCalculationNeeds) {
  OpenFields();
  // The options that change a rule are fixed here, because the table below holds only for these
  // settings.
  w().values->GradientType = 0;
  w().PopupGradient.SetListIndex(0);
  w().values->CreditCardPaymentType = 0;
  w().values->DepreciationTypeClassic = 0;
  struct Case {
    std::int32_t id;
    const char* required;
  };
  // An empty string means that the calculation stays ready whichever single field is emptied;
  // \"034\" means that fields 0, 3 and 4 are needed.
  const std::vector<Case> cases = {
      {1, "0"},
      {2, "0"},
      {3, "034"},
      {4, "034"},
      {5, "0345"},
      {6, "034"},
      {7, "034"},
      {8, "034"},
      {9, ""},
      {10, "04"},
      {11, "04"},
      {12, "04"},
      {13, "0345"},
      {14, "345"},
      {15, "0"},
      {16, "0345"},
      {17, "0345"},
      {18, "034"},
      {19, "012"},
      {20, "0345"},
      {21, "012345"},
      {22, "012345"},
      {23, "0345"},
      {24, "1"},
      {25, "0345"},
      {26, "04"},
      {27, "04"},
      {28, "123"},
      {29, "1"},
      {30, ""},
      {31, "034"},
      {32, "03"},
      {33, "1"},
      {34, "234"},
      {35, "2345"},
      {36, "2345"},
      {37, "12345"},
      {38, "2345"},
      {39, "2345"},
      {40, "12345"},
      {41, "034"},
      {42, "034"},
      {43, "034"},
      {44, "0135"},
      {45, "0345"},
      {46, ""},
      {47, "1"},
      {48, "012345"},
      {49, "0345"},
      {50, "234"},
      {51, "2345"},
      {52, "2345"},
      {53, "0345"},
      {56, "012345"},
      {57, "034"},
      {0, "never ready"},
      {54, "never ready"},
      {55, "never ready"},
      {58, "never ready"},
  };
  for (const Case& c : cases) EXPECT_EQ(Required(c.id), c.required) << "calculation " << c.id;
}

TEST_F(RequiredInputs, FindRateIsReadyWithItsRateFieldEmpty) {
  WMain& w = AllValid(Calc::FindRate);
  w.FieldInput(0).SetText("");
  EXPECT_TRUE(w.InputNumbersFilled());
}

TEST_F(RequiredInputs, TheGradientPopupsRowDecidesForPeriodicPaymentsAndPerpetuity) {
  OpenFields();
  for (std::int32_t id : {Calc::PeriodicPayments, Calc::Perpetuity}) {
    // One text is missing and the other is above the limit of 1000. Both must be ignored on the
    // first row and refused on the other two.
    for (const char* text : {"", "1001"}) {
      WMain& w = AllValid(id);
      w.FieldInput(5).SetText(text);
      // The stored code says the opposite of the row: the row alone counts.
      w.values->GradientType = 1;
      w.PopupGradient.SetListIndex(0);
      EXPECT_TRUE(w.InputNumbersFilled()) << id << " \"" << text << "\" on the first row";
      w.values->GradientType = 0;
      for (int row : {1, 2}) {
        w.PopupGradient.SetListIndex(row);
        EXPECT_FALSE(w.InputNumbersFilled()) << id << " \"" << text << "\" on row " << row;
      }
    }
  }
}

TEST_F(RequiredInputs, CreditCardsNeedTheMinimumPaymentOnlyForPercentagePayments) {
  WMain& w = AllValid(Calc::CreditCards);
  w.FieldInput(5).SetText("");
  w.values->CreditCardPaymentType = 1;
  EXPECT_TRUE(w.InputNumbersFilled());
  w.values->CreditCardPaymentType = 0;
  EXPECT_FALSE(w.InputNumbersFilled());
}

TEST_F(RequiredInputs, WithdrawalsReadTheStoredGradient) {
  WMain& w = AllValid(Calc::PeriodicWithdrawals);
  w.FieldInput(5).SetText("");
  // The popup row and the stored code disagree on purpose. Here the stored code decides, the
  // reverse of periodic payments and perpetuity.
  w.PopupGradient.SetListIndex(1);
  w.values->GradientType = 0;
  EXPECT_TRUE(w.InputNumbersFilled()) << "no gradient: the change is ignored";
  for (std::int32_t gradient : {1, 2}) {
    w.values->GradientType = gradient;
    EXPECT_FALSE(w.InputNumbersFilled()) << gradient;
  }
  // GradientType is still 2 from the loop, so the field is needed. A typed 0 counts as filled
  // because it lies within the limits.
  w.FieldInput(5).SetText("0");
  EXPECT_TRUE(w.InputNumbersFilled());
}

TEST_F(RequiredInputs, ClassicDepreciationNeedsItsRateForFourMethods) {
  WMain& w = AllValid(Calc::DepreciationClassic);
  w.FieldInput(4).SetText("");
  for (std::int32_t method = 0; method <= 5; ++method) {
    w.values->DepreciationTypeClassic = method;
    // Methods 0 and 2 do without the rate, so the empty field 4 does not hold them back.
    const bool needsRate = method == 1 || method == 3 || method == 4 || method == 5;
    EXPECT_EQ(w.InputNumbersFilled(), !needsRate) << "method " << method;
  }
}

TEST_F(RequiredInputs, SinkingFundLoanNeedsItsTermAndNeverFieldFour) {
  WMain& w = AllValid(Calc::SinkingFundLoan);
  w.FieldInput(4).SetText("");
  EXPECT_TRUE(w.InputNumbersFilled());
  // Field 4 is still empty and was accepted that way just above, so the refusal comes from field 3
  // alone.
  w.FieldInput(3).SetText("");
  EXPECT_FALSE(w.InputNumbersFilled());
}

TEST_F(RequiredInputs, AZeroBelowAPositiveMinimumIsNotFilled) {
  WMain& w = AllValid(Calc::Amortization);
  w.FieldInput(4).MinMax(0.01, 1000);
  w.FieldInput(4).SetText("0");
  // The white background shows that readiness cannot be read off the field's colour: 0 is below
  // the minimum of 0.01 and still leaves the field unmarked.
  EXPECT_EQ(w.FieldInput(4).BackColor(), OTColors::kColorWhite) << "the field shows no fault";
  EXPECT_FALSE(w.InputNumbersFilled());
}

TEST_F(RequiredInputs, AHiddenListedFieldCountsAndAnUnlistedOneIsNeverLookedAt) {
  WMain& w = AllValid(Calc::Amortization);
  w.FieldInput(4).SetVisible(false);
  w.FieldInput(4).SetText("");
  EXPECT_FALSE(w.InputNumbersFilled());
  w.FieldInput(4).SetText("5");
  // 2000 is above the limit of 1000, but amortization does not list field 5, so even an invalid
  // number there does not matter.
  w.FieldInput(5).SetText("2000");
  EXPECT_TRUE(w.InputNumbersFilled());
}
