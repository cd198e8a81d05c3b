// The captions of the compound interest factors: the symbols of each kind in the brackets of
// the compounding, the layout they take, and the entered rate and periods in place of i and n.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/notation/factorcaptions.h"
#include "mainwindow/notation/notationsteps.h"

namespace {

using Texts4 = std::array<std::string, 4>;

// OpenFactors decides through InputFilled whether the captions show the letters i and n or the
// entered numbers. Enter puts the rate into field 0 and the periods into field 3, and Captions
// reads all four buttons, hidden ones included.
struct FactorCaptions : ::testing::Test, MainWindowFixture {
  WMain& OpenFactors(bool filled) {
    WMain& w = Open([](WMainSteps& s) { BindNotationSteps(s); });
    // The answer is given by the test and doesn't depend on the fields, so filled fields can be
    // combined with incomplete inputs.
    w.Steps().InputFilled.Answer(filled);
    w.values->Calculation = Calc::Factors;
    return w;
  }
  Texts4 Captions() {
    Texts4 texts;
    for (int i = 0; i < 4; ++i) texts[i] = w().BevelButtonResult(i).Caption();
    return texts;
  }
  void Enter(double rate, double periods) {
    w().FieldInput(0).Value = rate;
    w().FieldInput(3).Value = periods;
  }
};

TEST_F(FactorCaptions, TheKindChoosesTheSymbolsAndTheLayout) {
  WMain& w = OpenFactors(false);
  // The first argument is the compounding, the second the kind. Kind 1 has four factors and takes
  // layout 22; kinds 0 and 2 have two, and kind 0 is seen to take layout 11.
  w.ChangeLabelsFactors(0, 1);
  EXPECT_EQ(Captions(), (Texts4{"(A/P, i %, n)", "(P/A, i %, n)", "(A/F, i %, n)", "(F/A, i %, n)"}));
  EXPECT_EQ(w.cv->ResultsShown, 22);
  w.ChangeLabelsFactors(0, 0);
  // The third and fourth captions are emptied and not just hidden, so no text of kind 1 is left
  // behind in them.
  EXPECT_EQ(Captions(), (Texts4{"(P/F, i %, n)", "(F/P, i %, n)", "", ""}));
  EXPECT_EQ(w.cv->ResultsShown, 11);
  EXPECT_FALSE(w.BevelButtonResult(2).Visible());
  EXPECT_FALSE(w.BevelButtonResult(3).Visible());
  // Going back from two factors to four must show buttons 2 and 3 again and refill their captions.
  w.ChangeLabelsFactors(0, 1);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.BevelButtonResult(i).Visible()) << "button " << i;
  EXPECT_EQ(Captions()[3], "(F/A, i %, n)");
  w.ChangeLabelsFactors(1, 2);
  EXPECT_EQ(Captions(), (Texts4{"[A/G, i %, n]", "[P/G, i %, n]", "", ""}));
}

TEST_F(FactorCaptions, AnUnknownKindChangesNeitherLayoutNorCaptions) {
  WMain& w = OpenFactors(false);
  w.ChangeLabelsFactors(0, 1);
  // The kinds -1 and 3 lie just outside the known range 0 to 2.
  for (int kind : {-1, 3}) {
    log.Clear();
    // Compounding 1 would turn the round brackets into square ones, so "(A/P" shows that the
    // captions weren't rewritten even in part.
    w.ChangeLabelsFactors(1, kind);
    EXPECT_EQ(log.Count("ResultsSetup"), 0) << "kind " << kind;
    EXPECT_EQ(w.cv->ResultsShown, 22);
    EXPECT_EQ(Captions()[0], "(A/P, i %, n)") << "kind " << kind;
  }
}

TEST_F(FactorCaptions, ContinuousCompoundingAloneTakesSquareBrackets) {
  WMain& w = OpenFactors(false);
  // All twelve pairs run in one window. Compounding 2 and -1 fall to the round brackets like 0,
  // and the step from 1 to 2 shows that the square ones don't stick.
  for (int compounding : {0, 1, 2, -1})
    for (int kind : {0, 1, 2}) {
      w.ChangeLabelsFactors(compounding, kind);
      const char open = compounding == 1 ? '[' : '(';
      EXPECT_EQ(Captions()[0].front(), open) << "compounding " << compounding << " kind " << kind;
      EXPECT_EQ(Captions()[1].back(), compounding == 1 ? ']' : ')') << "compounding " << compounding;
    }
}

TEST_F(FactorCaptions, TheLettersStayUntilTheInputsAreComplete) {
  WMain& w = OpenFactors(false);
  Enter(5.5, 10);
  // The fields hold 5.5 and 10, but InputFilled answers no, and that answer decides.
  w.ChangeLabelsFactors(0, 0);
  EXPECT_EQ(Captions()[1], "(F/P, i %, n)");
}

TEST_F(FactorCaptions, TheEnteredRateAndPeriodsReplaceTheLetters) {
  WMain& w = OpenFactors(true);
  Enter(5.5, 10);
  w.ChangeLabelsFactors(0, 0);
  EXPECT_EQ(Captions(), (Texts4{"(P/F, 5.5 %, 10)", "(F/P, 5.5 %, 10)", "", ""}));
  // The numbers take the place of the letters in all four captions of kind 1, and the brackets
  // still follow the compounding.
  w.ChangeLabelsFactors(1, 1);
  EXPECT_EQ(Captions(), (Texts4{"[A/P, 5.5 %, 10]", "[P/A, 5.5 %, 10]", "[A/F, 5.5 %, 10]", "[F/A, 5.5 %, 10]"}));
}

TEST_F(FactorCaptions, TheRateIsWrittenWithTheSystemsDecimalSeparator) {
  WMain& w = OpenFactors(true);
  // Both separators are swapped together so that the comma has one meaning only: decimal, not
  // grouping.
  MGlobalsAndConstants::gDecSep = ",";
  MGlobalsAndConstants::gThouSep = ".";
  Enter(5.5, 10);
  // This call writes whole captions by itself; no ChangeLabelsFactors has to run before it.
  w.ChangeLabelsFactorValues(0, 0);
  EXPECT_EQ(Captions()[1], "(F/P, 5,5 %, 10)");
}

TEST_F(FactorCaptions, RateTexts) {
  // Whole rates get no decimal point, large ones no grouping (12345.678, not 12,345.678), and 1/3
  // ends after fifteen digits.
  const std::pair<double, const char*> cases[] = {
      {5.5, "5.5"}, {10, "10"}, {0.125, "0.125"}, {12345.678, "12345.678"}, {1.0 / 3, "0.333333333333333"}};
  for (const auto& [rate, text] : cases) EXPECT_EQ(notation::FactorRateText(rate), text) << rate;
}

}  // namespace
