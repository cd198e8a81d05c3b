// The columns of the details list: minimum widths read from their text, headings set and
// measured, the widths applied as relative weights, the message for fewer than two columns, and
// the alignment per calculation.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "mainwindow/calculationids.h"
#include "mainwindow/details/detailssteps.h"
#include "mainwindow/mainwindowfixture.h"
#include "widgets/fakemeasure.h"

namespace G = MGlobalsAndConstants;

namespace {

using Widths = std::array<std::int32_t, 6>;

struct DetailWidths : ::testing::Test, MainWindowFixture {
  DetailWidths() { CanvasDrawing::InstallRendererMeasure(&measure); }
  ~DetailWidths() override { CanvasDrawing::InstallRendererMeasure(nullptr); }
  // The window with the details shown on the calculation.
  WMain& OpenOn(std::int32_t id, bool shown = true) {
    WMain& w = Open([](WMainSteps& s) { BindDetailsSteps(s); });
    w.values->Calculation = id;
    w.values->DetailShown = shown;
    log.Clear();
    return w;
  }
  FakeMeasure measure;
};

}  // namespace

TEST_F(DetailWidths, ColumnsAreAtLeastTheirMinimumAndTenWiderThanTheirMeasuredHeading) {
  WMain& w = OpenOn(Calc::Amortization);
  w.DetailColumnsAndWidths(5, "75, 80, 80, 80, 80");
  EXPECT_EQ(w.DetailsColumnWidthMin, (Widths{0, 75, 80, 80, 80, 80}));
  application.prefs.headerWidth = {0, 58, 70, 66, 90, 83};
  w.DetailResized();
  EXPECT_EQ(w.DetailsColumnWidth, (Widths{0, 75, 80, 80, 100, 93}));
  EXPECT_EQ(w.DetailField.ColumnWidths(), "75*,80*,80*,100*,93*,");
  EXPECT_EQ(w.DetailField.ColumnCount(), 5);
}

TEST_F(DetailWidths, WidthsTextFields) {
  struct Case {
    std::int32_t count;
    const char* widths;
    Widths minimum;
  };
  for (const Case c : {Case{5, "75,80, 80,  80,80", {0, 75, 80, 80, 80, 80}}, Case{3, "40, 80", {0, 40, 80, 0, 0, 0}},
                       Case{2, "100, 100, 50", {0, 100, 100, 0, 0, 0}}, Case{3, "x, 7y, ", {0, 0, 7, 0, 0, 0}},
                       Case{2, "300, 100", {0, 300, 100, 0, 0, 0}}}) {
    WMain& w = OpenOn(Calc::Amortization);
    w.DetailsColumnWidth = {0, 9, 9, 9, 9, 9};
    w.DetailsColumnWidthMin = {0, 9, 9, 9, 9, 9};
    w.values->DetailShown = false;
    w.DetailColumnsAndWidths(c.count, c.widths);
    EXPECT_EQ(w.DetailsColumnWidthMin, c.minimum) << '"' << c.widths << '"';
    // Hidden details: the columns above the count are zeroed, nothing is applied.
    for (std::int32_t k = 1; k <= 5; ++k)
      EXPECT_EQ(w.DetailsColumnWidth[static_cast<size_t>(k)], k <= c.count ? 9 : 0) << c.widths << " column " << k;
    EXPECT_EQ(w.DetailField.ColumnWidths(), "") << c.widths;
    EXPECT_EQ(application.prefs.headerCount, c.count);
    EXPECT_EQ(w.DetailField.ColumnCount(), c.count);
    window.reset();
  }
}

TEST_F(DetailWidths, FewerThanTwoColumnsShowTheMessageAndChangeOnlyTheCount) {
  for (const std::int32_t count : {1, 0}) {
    WMain& w = OpenOn(Calc::Amortization);
    w.DetailColumnsAndWidths(5, "75, 80, 80, 80, 80");
    const Widths minimum = w.DetailsColumnWidthMin, applied = w.DetailsColumnWidth;
    const std::string text = w.DetailField.ColumnWidths();
    fakes.alerts.shown.clear();
    log.Clear();
    w.DetailColumnsAndWidths(count, "90, 90");
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << count;
    EXPECT_EQ(fakes.alerts.shown[0].message, "Minimum is two headers!");
    EXPECT_EQ(application.prefs.headerCount, count);
    EXPECT_EQ(w.DetailField.ColumnCount(), 1);  // a list keeps at least one column
    EXPECT_EQ(w.DetailsColumnWidthMin, minimum);
    EXPECT_EQ(w.DetailsColumnWidth, applied);
    EXPECT_EQ(w.DetailField.ColumnWidths(), text);
    EXPECT_EQ(log.Count("DetailResized"), 0);
    window.reset();
  }
}

TEST_F(DetailWidths, HeadingsAreSetAndMeasuredAtOnce) {
  WMain& w = OpenOn(Calc::Amortization);
  w.DetailColumnsAndWidths(3, "75, 80, 80");
  int repaints = 0;
  w.HeaderCanvas.Changed.Add([&](platform::Prop p) { repaints += p == CustomCanvas::kRepaint; });
  w.DetailHeadersValue("Period@@Payment");
  EXPECT_EQ(w.DetailField.Heading(0), "Period");
  EXPECT_EQ(w.DetailField.Heading(1), "");
  EXPECT_EQ(w.DetailField.Heading(2), "Payment");
  EXPECT_EQ(repaints, 1);
  // 6.6 pixels a character in the list's small font, plus 10, without the fraction.
  EXPECT_EQ(application.prefs.headerWidth, (Widths{0, 49, 10, 56, 0, 0}));
  EXPECT_EQ(application.prefs.headerCount, 3);
  // The next resize takes them: 49 + 10 is below 75, 56 + 10 below 80.
  w.DetailResized();
  EXPECT_EQ(w.DetailField.ColumnWidths(), "75*,80*,80*,");

  fakes.alerts.shown.clear();
  w.DetailHeadersValue("Total");
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].message, "Minimum is two headers!");
  EXPECT_EQ(application.prefs.headerCount, 1);
  EXPECT_EQ(w.DetailField.Heading(0), "Period");
  EXPECT_EQ(repaints, 1);

  fakes.alerts.shown.clear();
  w.DetailColumnsAndWidths(5, "75, 80, 80, 80, 80");
  w.DetailHeadersValue("@@@@");
  EXPECT_TRUE(fakes.alerts.shown.empty());
  for (int c = 0; c < 5; ++c) EXPECT_EQ(w.DetailField.Heading(c), "") << c;
  EXPECT_EQ(application.prefs.headerWidth, (Widths{0, 10, 10, 10, 10, 10}));

  // Fewer headings than columns: only those are set, and the next resize applies that many.
  w.DetailHeadersValue("A@B");
  EXPECT_EQ(application.prefs.headerCount, 2);
  w.DetailResized();
  EXPECT_EQ(w.DetailField.ColumnCount(), 2);
}

// A start straight into a calculation with the details shown lays the columns out before any
// heading is measured; the headings set next give the columns their widths at once, not at the
// window's next change of size (a Dutch "Toekomstige waarde" was cut to "ekomstige waarde").
TEST_F(DetailWidths, NewHeadingsTakeTheirWidthsAtOnce) {
  WMain& w = OpenOn(Calc::Annuity);
  application.prefs.headerWidth = {0, 0, 0, 0, 0, 0};
  w.DetailColumnsAndWidths(5, "75, 80, 80, 80, 80");
  EXPECT_EQ(w.DetailField.ColumnWidths(), "75*,80*,80*,80*,80*,");
  w.DetailHeadersValue("Periode@Betalingen@Totaal betaald@Toekomstige waarde@Contante waarde");
  // 6.6 pixels a character, plus 10 measured, plus 10 for the column: "Toekomstige waarde" is
  // 18 characters, 118 + 10 + 10.
  EXPECT_EQ(w.DetailsColumnWidth, (Widths{0, 75, 86, 112, 138, 119}));
  EXPECT_EQ(w.DetailField.ColumnWidths(), "75*,86*,112*,138*,119*,");

  // Hidden details take nothing.
  w.values->DetailShown = false;
  w.DetailHeadersValue("A@B@C@D@E");
  EXPECT_EQ(w.DetailField.ColumnWidths(), "75*,86*,112*,138*,119*,");
}

// Headings set before the renderer's metrics are to be had measure nothing; the canvas's next
// paint measures them and the columns take those widths, without a change of the window's size.
TEST_F(DetailWidths, HeadingsMeasuredAtTheCanvasPaintTakeTheirWidthsAtOnce) {
  WMain& w = OpenOn(Calc::Annuity);
  CanvasDrawing::InstallRendererMeasure(nullptr);
  w.DetailColumnsAndWidths(5, "75, 80, 80, 80, 80");
  w.DetailHeadersValue("Periode@Betalingen@Totaal betaald@Toekomstige waarde@Contante waarde");
  EXPECT_EQ(w.DetailField.ColumnWidths(), "75*,80*,80*,80*,80*,");
  w.HeaderCanvas_Paint(measure);
  EXPECT_EQ(w.DetailField.ColumnWidths(), "75*,86*,112*,138*,119*,");
  // Painted again with the same headings: nothing changes, nothing is laid out again.
  log.Clear();
  w.HeaderCanvas_Paint(measure);
  EXPECT_EQ(log.Count("DetailResized"), 0);
}

TEST_F(DetailWidths, AlignmentByCalculation) {
  using platform::Align;
  struct Case {
    std::int32_t id, factorGroup;
    std::array<Align, 5> align;
  };
  constexpr Align L = Align::Left, R = Align::Right, K = Align::Center;  // K: left as it was
  for (const Case c :
       {Case{Calc::EffectiveRates, 0, {R, R, K, K, K}}, Case{Calc::BankHolidays, 0, {L, L, K, K, K}},
        Case{Calc::CompoundInterestDates, 0, {L, L, R, R, R}}, Case{Calc::YearFraction, 0, {L, R, K, K, K}},
        Case{Calc::Factors, 1, {L, R, R, R, R}}, Case{Calc::Factors, 0, {L, R, R, K, K}},
        Case{Calc::Factors, 2, {L, R, R, K, K}}, Case{Calc::BSOptionPricing, 0, {L, R, R, K, K}},
        Case{Calc::Amortization, 0, {L, R, R, R, R}}, Case{Calc::PeriodsDays, 0, {L, R, R, R, R}}}) {
    WMain& w = OpenOn(c.id);
    w.values->FactorPaymentTypeValue = c.factorGroup;
    for (int col = 0; col < 5; ++col) {
      w.DetailField.SetColumnAlignment(col, Align::Center);
      w.DetailField.SetColumnAlignmentOffset(col, 7);
    }
    w.DetailResized();
    for (int col = 0; col < 5; ++col) {
      const Align a = c.align[static_cast<size_t>(col)];
      EXPECT_EQ(w.DetailField.ColumnAlignment(col), a) << "id " << c.id << " column " << col;
      EXPECT_EQ(w.DetailField.ColumnAlignmentOffset(col), a == L   ? 4
                                                          : a == R ? -4
                                                                   : 7)
          << "id " << c.id << " column " << col;
    }
    window.reset();
  }
}

TEST_F(DetailWidths, NothingIsAppliedWhileTheDetailsAreHidden) {
  WMain& w = OpenOn(Calc::EffectiveRates, false);
  w.DetailField.SetColumnAlignment(0, platform::Align::Center);
  w.DetailColumnsAndWidths(2, "200, 124");
  w.DetailResized();
  EXPECT_EQ(w.DetailField.ColumnWidths(), "");
  EXPECT_EQ(w.DetailField.ColumnAlignment(0), platform::Align::Center);
  EXPECT_EQ(w.DetailsColumnWidth, (Widths{}));
}

TEST_F(DetailWidths, ThePaintMeasuresEveryColumnOfTheList) {
  WMain& w = OpenOn(Calc::Amortization);
  application.prefs.headerWidth = {0, 1, 1, 1, 1, 1};
  w.DetailField.SetColumnCount(3);
  w.DetailField.SetHeading(0, "Period");
  w.DetailField.SetHeading(1, "");
  w.DetailField.SetHeading(2, "Payment");
  w.HeaderCanvas_Paint(measure);
  EXPECT_EQ(application.prefs.headerWidth, (Widths{0, 49, 10, 56, 0, 0}));
}
