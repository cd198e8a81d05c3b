// The input-line vocabulary: the basic payment lines, the language order of joined captions,
// the suffixes, and a pop-up without a selected row.
#include <gtest/gtest.h>

#include "mainwindow/export/exportlines.h"
#include "mainwindow/export/exportfixture.h"
#include "texts/localizedstring.h"

namespace el = exportlines;

namespace {
struct ExportLines : ::testing::Test, ExportFixture {
  // Language and translations are global, and the test of joined captions ends in French; without
  // this reset later tests in the same process would start in that language.
  ~ExportLines() override {
    texts::ClearTranslations();
    texts::SetCurrentLanguage("en");
  }
  // Rows go in before the selection, since the index counts from 0 within the new rows; -1 selects
  // none.
  void Popup(platform::PopupMenu& popup, std::vector<std::string> rows, int selected) {
    popup.DeleteAllRows();
    for (auto& row : rows) popup.AddRow(row);
    popup.SetListIndex(selected);
  }
};
}  // namespace

TEST_F(ExportLines, BasicPaymentLines) {
  const char* labels[] = {"Interest rate", "Compounding", "Payments", "Term", "Loan amount"};
  for (int i = 0; i < 5; ++i) {
    w().LabelInput(i).SetText(labels[i]);
    // Fields 1 and 2 stay empty because those lines take their values from the pop-ups.
    w().FieldInput(i).SetText(i == 0 ? "6.5" : i == 3 ? "30" : i == 4 ? "200,000" : "");
  }
  Popup(w().PopupPeriods(0), {"Annually", "Monthly"}, 1);
  Popup(w().PopupPeriods(1), {"Annually", "Monthly"}, 0);
  Popup(w().PopupDuration, {"years", "months"}, 0);
  w().cv->CurString = " EUR";
  el::BasicPaymentLines(w());
  EXPECT_EQ(buffer.Text(),
            "Interest rate\t6.5 %\rCompounding\tMonthly\rPayments\tAnnually\rTerm years\t30\rLoan amount\t200,000 EUR\r");
  buffer.SetText("");
  // The second argument limits the block to its first three lines, dropping term and amount. The
  // buffer is emptied beforehand because lines are appended to it.
  el::BasicPaymentLines(w(), 3);
  EXPECT_EQ(buffer.Text(), "Interest rate\t6.5 %\rCompounding\tMonthly\rPayments\tAnnually\r");
}

TEST_F(ExportLines, SuffixesFollowTheValueDirectly) {
  w().LabelInput(2).SetText("Rate");
  w().FieldInput(2).SetText("");
  // Differs from the fixed " %" by its trailing blank, so the first and third expected lines show
  // which suffix each function uses.
  w().cv->PctString = " % ";
  w().cv->CurString = "";
  el::RecordPercentLine(w(), 2);
  el::AmountLine(w(), 2);
  el::PercentLine(w(), 2);
  EXPECT_EQ(buffer.Text(), "Rate\t % \rRate\t\rRate\t %\r");
}

TEST_F(ExportLines, LanguageOrderedCaptions) {
  // The caption is passed first in each case; the language alone decides whether it stays first.
  struct Case {
    const char* language;
    const char* expected;
  } cases[] = {{"en", "semi-annual Coupon"}, {"nl", "semi-annual Coupon"}, {"de", "semi-annual Coupon"},
               {"it", "Coupon semi-annual"}, {"fr", "Coupon semi-annual"}};
  for (const Case& c : cases) {
    texts::SetCurrentLanguage(c.language);
    EXPECT_EQ(el::LanguageOrdered("Coupon", "semi-annual"), c.expected) << c.language;
  }
}

TEST_F(ExportLines, APopupWithoutASelectedRowGivesTheEmptyText) {
  // There is a row but none is selected, so the text must not fall back to "years".
  Popup(w().PopupDuration, {"years"}, -1);
  EXPECT_EQ(el::Choice(w().PopupDuration), "");
  Popup(w().PopupDuration, {"years", "months"}, 1);
  EXPECT_EQ(el::Choice(w().PopupDuration), "months");
  EXPECT_EQ(el::LabelChoiceColon("Gradient", "months"), "Gradient months:");
}
