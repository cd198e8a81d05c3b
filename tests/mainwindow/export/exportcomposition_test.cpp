// The export document byte for byte: title block, input lines, the empty line, result lines, and
// the schedule in its period/date or plain form.
#include <gtest/gtest.h>

#include "mainwindow/calculationids.h"
#include "mainwindow/export/exportcomposition.h"
#include "mainwindow/export/exportfixture.h"

using exportdocument::ComposeExport;

namespace {

// The lines test expects nothing to be written for this id, which is why the last part of the
// document must follow directly on the title block.
constexpr std::int32_t kNoInputLines = 54;

// ExportFixture's constructor opens the window, empties the export text and blanks the four result
// captions, so a test starts without result lines and adds those it wants.
struct ExportComposition : ::testing::Test, ExportFixture {
  // The document with one input line, so that the tests show where input lines stand.
  std::string Composed(const std::string& inputLines = "Loan amount\t100,000 USD\n") {
    ComposeExport(w(), inputLines);
    return Buffer().Text();
  }
  // A two-row loan schedule whose list shows the dates in its first column.
  void LoanSchedule() {
    // The last cell of the second row is empty on purpose: the expected text then ends that row
    // with a TAB, which shows that an empty cell keeps its column. Schedule also sets DetailShown.
    Schedule({"Date", "Payment", "Interest", "Principal", "Balance"},
             {{"1/1/10", "1,000.00", "400.00", "600.00", "9,400.00"}, {"1/1/11", "1,000.00", "376.00", "624.00", ""}},
             {{"1", "1/1/10"}, {"2", "1/1/11"}});
    // With this flag the pairs replace the list's own first column, so the date is not written
    // twice: row one reads 1, 1/1/10, 1,000.00.
    w().cv->CanShowPeriodsDates = true;
  }
};

const std::string kTitle = "Corvex\nAmortization\n\n";
// The caller's text ends in one LF; the second is the empty line that the composition adds.
const std::string kInputs = "Loan amount\t100,000 USD\n\n";

}  // namespace

TEST_F(ExportComposition, PeriodDateFormWithTheTermInYears) {
  Calculation(Calc::Amortization, "Amortization");
  Result(0, "Payment", "1,000.00 USD");
  // This result has a text but no caption, so it leaves no trace, not even an empty line, between
  // its neighbours.
  Result(1, "", "ignored without a caption");
  Result(2, "Total interest", "776.00 USD");
  w().values->DurationType = 0;
  LoanSchedule();
  EXPECT_EQ(Composed(), kTitle + kInputs +
                            "Payment\t1,000.00 USD\nTotal interest\t776.00 USD\n"
                            "\nYear\tDate\tPayment\tInterest\tPrincipal\tBalance\n"
                            "1\t1/1/10\t1,000.00\t400.00\t600.00\t9,400.00\n"
                            "2\t1/1/11\t1,000.00\t376.00\t624.00\t\n");
}

// "Year" needs both duration type 0 and a calculation that counts in years: Amortization changes
// to "Period" with type 1, and Annuity gives "Period" even with type 0.
TEST_F(ExportComposition, TheFirstHeadingFollowsTheTermAndTheCalculation) {
  struct Case {
    std::int32_t id;
    std::int32_t durationType;
    const char* first;
  } cases[] = {
      {Calc::Amortization, 1, "Period"}, {Calc::Annuity, 0, "Period"},
      {Calc::DateSeries, 0, "Period"},   {Calc::Investments, 0, "Period"},
      {Calc::Amortization, 0, "Year"},   {Calc::ExtraPrincipalPaymentsLoan, 0, "Period"},
  };
  for (const Case& c : cases) {
    Calculation(c.id, "T");
    w().values->DurationType = c.durationType;
    LoanSchedule();
    const std::string text = Composed("");
    // The two line feeds pin the word to the start of the heading line, after an empty line.
    const std::string heading = std::string("\n\n") + c.first + "\tDate\tPayment\t";
    EXPECT_NE(text.find(heading), std::string::npos)
        << "id " << c.id << " duration type " << c.durationType << " gives " << text;
  }
}

TEST_F(ExportComposition, PlainFormCarriesEveryColumnFromTheFirst) {
  Calculation(Calc::Factors, "Factors");
  w().cv->CanShowPeriodsDates = false;
  Schedule({"Period", "Factor"}, {{"1", "1.05"}, {"2", "1.1025"}});
  EXPECT_EQ(Composed(), "Corvex\nFactors\n\n" + kInputs + "\nPeriod\tFactor\n1\t1.05\n2\t1.1025\n");
}

TEST_F(ExportComposition, WithTheDetailsHiddenTheTextEndsAfterTheResults) {
  Calculation(Calc::Amortization, "Amortization");
  LoanSchedule();
  // This has to follow LoanSchedule, because Schedule turns DetailShown on again.
  w().values->DetailShown = false;
  EXPECT_EQ(Composed(), kTitle + kInputs) << "no result caption: ends with the empty line after the inputs";
  Result(3, "Balance", "0.00");
  EXPECT_EQ(Composed(), kTitle + kInputs + "Balance\t0.00\n");
}

TEST_F(ExportComposition, AnEmptyListGivesNoHeading) {
  Calculation(Calc::Amortization, "Amortization");
  Result(0, "Payment", "1.00");
  w().cv->CanShowPeriodsDates = true;
  // No rows means that the empty line before the schedule goes as well as the headings.
  Schedule({"Date", "Payment"}, {});
  EXPECT_EQ(Composed(), kTitle + kInputs + "Payment\t1.00\n");
}

TEST_F(ExportComposition, AnIdWithoutInputLinesGoesOnWithTheResults) {
  Calculation(kNoInputLines, "");
  Result(0, "A", "1");
  // The input lines come from the window's id here, not from a given text. The four line feeds are
  // the ends of the program name and the empty title, the empty line after the title block, and
  // the one after the absent inputs.
  w().SaveDetailsSetup();
  EXPECT_EQ(Buffer().Text(), "Corvex\n\n\n\nA\t1\n");
}

TEST_F(ExportComposition, TheTitleIsBoldAndTheBodyTenPoints) {
  Calculation(Calc::Amortization, "Amortization");
  Result(0, "Payment", "1.00");
  Composed();
  const auto runs = Buffer().Runs();
  ASSERT_EQ(runs.size(), 2u);
  // The bold run covers 6 + 1 + 12 = 19 characters and stops before the LF that ends the title.
  EXPECT_EQ(runs[0], (ExportText::Run{0, std::string("Corvex\nAmortization").size(), true, 13}));
  EXPECT_FALSE(runs[1].bold);
  EXPECT_EQ(runs[1].size, 10);
  EXPECT_EQ(runs[1].start + runs[1].length, Buffer().Text().size());
}

TEST_F(ExportComposition, ComposingAgainReplacesTheEarlierText) {
  Calculation(Calc::Amortization, "Amortization");
  LoanSchedule();
  const std::string first = Composed();
  Buffer().SetSelText("left behind by a cancelled save");
  EXPECT_EQ(Composed(), first);
}
