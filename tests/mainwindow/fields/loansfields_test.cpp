// The Loans and Leases group: the fields of each calculation, and the limits of the balloon
// (16) and of the lease (21) that follow the other inputs while the user types. Texts are
// written into the fields as typing writes them, so the window's text-change handler runs the
// cross-field step of the calculation.
#include <string>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldstestsupport.h"
#include "mainwindow/form/mminmax.h"

namespace {

// OpenIn opens the window itself, so a test calls it once. Tests that go through several
// calculations call OpenFields once and then switch in that window.
struct Loans : ::testing::Test, FieldsFixture {
  WMain& OpenIn(std::int32_t id) {
    WMain& w = OpenFields();
    w.ChangeCalculation(id);
    return w;
  }
};

// Indexes into FieldInput for the balloon loan. The next line has those of the equipment lease,
// where 4 and 5 hold other inputs, so the two sets must not be mixed.
constexpr int kLoan = 4, kBalloon = 5;
constexpr int kCost = 1, kResidual = 3, kMonthly = 4, kAdvance = 5;

}  // namespace

// The limit is inclusive: a balloon equal to the loan passes and one cent more does not. The tag
// follows the new maximum and groups its thousands.
TEST_F(Loans, TheBalloonGoesUpToTheLoanAmountAndItsTagSaysSo) {
  WMain& w = OpenIn(Calc::Balloon);
  ASSERT_TRUE(Accepts(w.FieldInput(kLoan), "100000"));
  EXPECT_TRUE(Accepts(w.FieldInput(kBalloon), "100000"));
  EXPECT_FALSE(Accepts(w.FieldInput(kBalloon), "100000.01"));
  EXPECT_EQ(w.FieldInput(kBalloon).HelpTag(), "Enter a value from 0 to 100,000");
}

TEST_F(Loans, ALoanAmountBelowAValidBalloonIsInvalidAndFreesTheBalloon) {
  WMain& w = OpenIn(Calc::Balloon);
  Accepts(w.FieldInput(kLoan), "100000");
  ASSERT_TRUE(Accepts(w.FieldInput(kBalloon), "50000"));
  // The valid balloon of 50000 has become the loan's minimum, so 40000 fails. An invalid loan sets
  // no bound, which is why the balloon's maximum returns to gMaxAmt and does not drop to 40000.
  EXPECT_FALSE(Accepts(w.FieldInput(kLoan), "40000"));
  EXPECT_EQ(Limits(w.FieldInput(kBalloon)), Range(0, MMinMax::gMaxAmt));
  EXPECT_TRUE(w.FieldInput(kBalloon).IsValid) << "a valid field is not validated again";
  EXPECT_EQ(w.FieldInput(kLoan).Minimum, 50000);
}

TEST_F(Loans, AnEmptyFieldLeavesTheOtherTheWholeRange) {
  WMain& w = OpenIn(Calc::Balloon);
  Accepts(w.FieldInput(kLoan), "100000");
  Accepts(w.FieldInput(kBalloon), "5000");
  w.FieldInput(kLoan).SetText("");
  EXPECT_EQ(Limits(w.FieldInput(kBalloon)), Range(0, MMinMax::gMaxAmt));
  Accepts(w.FieldInput(kLoan), "100000");
  w.FieldInput(kBalloon).SetText("");
  // The fallback minimum differs between the two fields: an unbounded loan starts at 0.01, an
  // unbounded balloon at 0.
  EXPECT_EQ(Limits(w.FieldInput(kLoan)), Range(0.01, MMinMax::gMaxAmt));
}

TEST_F(Loans, RaisingTheLoanAboveATooLargeBalloonMakesTheBalloonValid) {
  WMain& w = OpenIn(Calc::Balloon);
  Accepts(w.FieldInput(kLoan), "1000");
  ASSERT_FALSE(Accepts(w.FieldInput(kBalloon), "5000"));
  // The balloon of 5000 was invalid under a maximum of 1000 and so put no minimum on the loan.
  // With 6000 the balloon's maximum rises, and the field is checked again without being typed in.
  EXPECT_TRUE(Accepts(w.FieldInput(kLoan), "6000"));
  EXPECT_TRUE(w.FieldInput(kBalloon).IsValid);
  // Still the unbounded minimum: this step does not raise it to 5000, although the balloon has
  // just become valid.
  EXPECT_EQ(w.FieldInput(kLoan).Minimum, 0.01);
  EXPECT_EQ(w.FieldInput(kBalloon).Maximum, 6000);
}

TEST_F(Loans, TypingTheRateOrTermRewritesTheTagsAndMovesNoLimit) {
  WMain& w = OpenIn(Calc::Balloon);
  Accepts(w.FieldInput(kLoan), "100000");
  Accepts(w.FieldInput(kBalloon), "5000");
  const std::string loanLimits = Limits(w.FieldInput(kLoan)), balloonLimits = Limits(w.FieldInput(kBalloon));
  for (int typed : {0, 3}) {
    // The marker text tells a rewritten tag from one left alone; since the limits stay the same,
    // the correct tag alone would prove nothing.
    w.FieldInput(kLoan).SetHelpTag("old");
    w.FieldInput(kBalloon).SetHelpTag("old");
    w.FieldInput(typed).SetText("7");
    EXPECT_EQ(Limits(w.FieldInput(kLoan)), loanLimits) << typed;
    EXPECT_EQ(Limits(w.FieldInput(kBalloon)), balloonLimits) << typed;
    // The bounds come from the two amounts typed above: the balloon of 5000 is the loan's minimum,
    // and the loan of 100000 is the balloon's maximum.
    EXPECT_EQ(w.FieldInput(kLoan).HelpTag(), "Enter a value from 5,000 to 1,000,000,000,000") << typed;
    EXPECT_EQ(w.FieldInput(kBalloon).HelpTag(), "Enter a value from 0 to 100,000") << typed;
  }
}

// The check uses the exact value while the tag shows it rounded: 1234.57 fails against a maximum
// of 1234.56, although the tag reads 1234.6.
TEST_F(Loans, TheBalloonTakesAFractionalLoanAmountExactly) {
  WMain& w = OpenIn(Calc::Balloon);
  Accepts(w.FieldInput(kLoan), "1234.56");
  EXPECT_TRUE(Accepts(w.FieldInput(kBalloon), "1234.56"));
  EXPECT_FALSE(Accepts(w.FieldInput(kBalloon), "1234.57"));
  // A fractional maximum is written with one decimal.
  EXPECT_EQ(w.FieldInput(kBalloon).HelpTag(), "Enter a value from 0 to 1234.6");
}

TEST_F(Loans, TheAdvancePaymentsFollowTheMonthlyPayments) {
  WMain& w = OpenIn(Calc::EquipmentLease);
  struct Case {
    const char* monthly;
    double maximum;
  };
  // The figures fit a fifth of the monthly payments, rounded up and capped at 12: 60 gives 12, 24
  // gives 4.8 and so 5, 12 gives 2.4 and so 3, while 61 and 120 meet the cap. An empty count and
  // 130, which is above the field's limit of 120, give the cap as well.
  for (const Case& c :
       std::vector<Case>{{"60", 12}, {"24", 5}, {"12", 3}, {"61", 12}, {"120", 12}, {"", 12}, {"130", 12}}) {
    w.FieldInput(kMonthly).SetText(c.monthly);
    EXPECT_EQ(Limits(w.FieldInput(kAdvance)), Range(0, c.maximum)) << "monthly \"" << c.monthly << "\"";
  }
}

TEST_F(Loans, AnAdvanceCountAboveTheNewMaximumTurnsInvalidAtOnce) {
  WMain& w = OpenIn(Calc::EquipmentLease);
  Accepts(w.FieldInput(kMonthly), "60");
  ASSERT_TRUE(Accepts(w.FieldInput(kAdvance), "10"));
  // The maximum falls from 12 to 5 through the other field alone, and the 10 already entered is
  // checked again in the same step.
  w.FieldInput(kMonthly).SetText("24");
  EXPECT_FALSE(w.FieldInput(kAdvance).IsValid);
  EXPECT_EQ(w.FieldInput(kAdvance).HelpTag(), "Enter a value from 0 to 5");
}

TEST_F(Loans, TheMonthlyPaymentsTakeTwelveOnlyFromTheFirstLeaseKeystroke) {
  WMain& w = OpenIn(Calc::EquipmentLease);
  EXPECT_EQ(Limits(w.FieldInput(kMonthly)), Range(1, 120));
  EXPECT_EQ(Limits(w.FieldInput(kAdvance)), Range(0, 24));
  // The field checks its text before the window's handler runs the lease step. The 1 is still
  // measured against the minimum of 1, and only then does the step raise the minimum to 12, which
  // stops the 11 that follows.
  EXPECT_TRUE(Accepts(w.FieldInput(kMonthly), "1")) << "checked against the limits it had";
  EXPECT_FALSE(Accepts(w.FieldInput(kMonthly), "11"));
  EXPECT_TRUE(Accepts(w.FieldInput(kMonthly), "12"));
  // Setting the fields up again brings back the starting limits, so the minimum of 12 has to be
  // set anew by the next keystroke.
  w.ChangeFieldProperties();
  EXPECT_EQ(Limits(w.FieldInput(kMonthly)), Range(1, 120));
  w.FieldInput(0).SetText("5");
  EXPECT_EQ(Limits(w.FieldInput(kMonthly)), Range(12, 120)) << "any lease field";
}

TEST_F(Loans, TheResidualValueStaysWithinTheCost) {
  WMain& w = OpenIn(Calc::EquipmentLease);
  Accepts(w.FieldInput(kCost), "10000");
  EXPECT_FALSE(Accepts(w.FieldInput(kResidual), "10000.01"));
  EXPECT_TRUE(Accepts(w.FieldInput(kResidual), "10000"));
  EXPECT_TRUE(w.FieldInput(kCost).IsValid) << "equal values";
  Accepts(w.FieldInput(kResidual), "4000");
  // The residual value of 4000 is now the cost's minimum. The invalid cost in turn sets no bound,
  // so the residual value stays valid.
  EXPECT_FALSE(Accepts(w.FieldInput(kCost), "3999"));
  EXPECT_TRUE(w.FieldInput(kResidual).IsValid);
  // Either amount typed re-validates both.
  ASSERT_TRUE(Accepts(w.FieldInput(kCost), "5000"));
  Accepts(w.FieldInput(kResidual), "9000");
  EXPECT_FALSE(w.FieldInput(kResidual).IsValid);
  // At this point the residual value of 9000 is invalid against the cost of 5000 and therefore
  // does not limit the cost. The new cost raises the residual's maximum to 9500 and makes it valid
  // again, while the cost's own tag still starts at 0.01.
  EXPECT_TRUE(Accepts(w.FieldInput(kCost), "9500"));
  EXPECT_TRUE(w.FieldInput(kResidual).IsValid);
  EXPECT_EQ(w.FieldInput(kCost).HelpTag(), "Enter a value from 0.01 to 1,000,000,000,000");
  EXPECT_EQ(w.FieldInput(kResidual).HelpTag(), "Enter a value from 0 to 9,500");
}

TEST_F(Loans, CreditCardPaymentsByPercentageOrFixedAmount) {
  WMain& w = OpenFields();
  struct Case {
    std::int32_t type;
    double maximum;
    std::int32_t kind;
    bool minimumShown;
  };
  // Type 0 comes back at the end to show that the percentage limits, the kind and the minimum
  // payment return after a fixed amount. Types 1 and 2 give the same field set-up.
  for (const Case& c : std::vector<Case>{{0, 100, kPercent, true},
                                         {1, MMinMax::gMaxPmt, kAmount, false},
                                         {2, MMinMax::gMaxPmt, kAmount, false},
                                         {0, 100, kPercent, true}}) {
    // Written straight into the values; the fields follow only when ChangeFieldProperties reads
    // them.
    w.values->CreditCardPaymentType = c.type;
    w.values->Calculation = Calc::CreditCards;
    w.ChangeFieldProperties();
    EXPECT_EQ(Limits(w.FieldInput(4)), Range(0.01, c.maximum)) << "type " << c.type;
    EXPECT_EQ(w.FieldInput(4).Type, c.kind) << "type " << c.type;
    EXPECT_EQ(w.FieldInput(5).Visible(), c.minimumShown) << "type " << c.type;
    EXPECT_EQ(Limits(w.FieldInput(5)), Range(0.01, MMinMax::gMaxPmt)) << "kept while hidden";
  }
  EXPECT_EQ(Limits(w.FieldInput(3)), Range(1, MMinMax::gMaxAmt)) << "the debt";
  EXPECT_FALSE(w.FieldInput(3).IsInteger);
}

TEST_F(Loans, TheSinkingFundLoansTermStandsInRowFourUntilTheNextSwitch) {
  WMain& w = OpenIn(Calc::SinkingFundLoan);
  // The term keeps its index 3 but is drawn on the row of label 4, whose own field is hidden. The
  // switch to another loan has to move it back, or it would stay one row too low.
  EXPECT_EQ(w.FieldInput(3).Top(), w.LabelInput(4).Top());
  EXPECT_FALSE(w.FieldInput(4).Visible());
  EXPECT_TRUE(Accepts(w.FieldInput(1), "0")) << "the sinking fund's rate";
  EXPECT_FALSE(Accepts(w.FieldInput(0), "0")) << "the loan's rate";
  w.ChangeCalculation(Calc::Amortization);
  EXPECT_EQ(w.FieldInput(3).Top(), w.LabelInput(3).Top());
}

TEST_F(Loans, TheExtraPaymentAndTheBalloonMayBeZeroTheLoanAmountNot) {
  WMain& w = OpenFields();
  for (std::int32_t id : {Calc::Balloon, Calc::ExtraPrincipalPaymentsLoan}) {
    w.ChangeCalculation(id);
    EXPECT_FALSE(Accepts(w.FieldInput(4), "0")) << id;
    EXPECT_TRUE(Accepts(w.FieldInput(4), "0.01")) << id;
    EXPECT_TRUE(Accepts(w.FieldInput(5), "0")) << id;
  }
}

TEST_F(Loans, EveryLoanButCreditCardsAndLeaseHandsItsTermToTheTermLimits) {
  WMain& w = OpenFields();
  std::vector<std::string> seen;
  // The watcher looks at the form at the moment of the call, not after the set-up has finished.
  // That is how the order is tested: the term must already be shown, whole-numbered, limited to
  // 100 and on its row, and fields 4 and 5 must still be hidden.
  log.watch = [&](WMain& w, const std::string& call) {
    if (call != "YearsPeriodsChangeProperties()") return;
    const OTEditNumberField& term = w.FieldInput(3);
    // Builds one phrase for each call, so that a failure says which condition was broken. The
    // sinking fund loan is measured against row 4, the others against row 3.
    seen.push_back(std::string(term.Visible() && term.IsInteger && term.Maximum == 100 ? "term set" : "term not set") +
                   (term.Top() == w.LabelInput(w.values->Calculation == Calc::SinkingFundLoan ? 4 : 3).Top()
                        ? ", on its row"
                        : ", off its row") +
                   (w.FieldInput(4).Visible() || w.FieldInput(5).Visible() ? ", later fields set" : ""));
  };
  for (std::int32_t id : {7, 31, 16, 42, 43, 44, 41, 49, 13, 21}) {
    // Every pass starts from a calculation outside the list, so that a term left over from the
    // previous loan cannot pass for one that was just set. Its own calls are dropped by the clear
    // below.
    w.values->Calculation = Calc::Inflation;
    w.ChangeFieldProperties();
    seen.clear();
    w.values->Calculation = id;
    w.ChangeFieldProperties();
    const std::vector<std::string> expected = id == Calc::CreditCards || id == Calc::EquipmentLease
                                                  ? std::vector<std::string>{}
                                                  : std::vector<std::string>{"term set, on its row"};
    EXPECT_EQ(seen, expected) << id;
  }
}
