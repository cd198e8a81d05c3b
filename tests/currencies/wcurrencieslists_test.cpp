// The currencies window's form, its layout steps and its three currency lists, on the shipped
// currency list.
#include <algorithm>
#include <array>

#include "currencies/currencieswindowfixture.h"
#include "formatting/globalsandconstants.h"
#include "texts/loccurrencies.h"
#include "widgets/systemseparators.h"

using namespace currencies_test;

namespace {

// Turns the indexes into one text, so that a failed comparison prints both lists in full: 3, 7 and
// 14 become "3 7 14".
std::string Joined(const std::vector<int>& v) {
  std::string out;
  for (int i : v) out += (out.empty() ? "" : " ") + std::to_string(i);
  return out;
}

}  // namespace

TEST_F(CurrenciesWindowTest, OpensOnceCentredWithinItsLimits) {
  WCurrencies& w = Open();
  EXPECT_EQ(w.Title(), "Currencies");
  EXPECT_EQ(w.Width(), 640);
  EXPECT_EQ(w.Height(), 400);
  // Centred in the screen area the fixture provides: the left edge comes to 400 and the top to 22
  // + 239 = 261.
  EXPECT_EQ(w.Left(), (1440 - 640) / 2);
  EXPECT_EQ(w.Top(), 22 + (878 - 400) / 2);
  EXPECT_EQ(w.MinWidth(), 630);
  EXPECT_EQ(w.MinHeight(), 400);
  EXPECT_EQ(w.MaxWidth(), 900);
  EXPECT_EQ(w.MaxHeight(), 32000);
  EXPECT_TRUE(w.IsOpen());
  EXPECT_EQ(windowSlot.OpenWindow(), &w);
  EXPECT_EQ(w.TabPanelCurrencies.Value(), 1) << "the online pane at first";

  // The edit command while the window is open: the same window, no layout step again.
  const size_t controls = w.Controls().size();
  // Both changes would be undone if the opening layout ran a second time, so finding them intact
  // shows that the second Open only returned the existing window.
  w.ButtonFind[0]->SetLeft(55);
  w.ButtonDefault[1]->SetVisible(true);
  EXPECT_EQ(&Open(), &w);
  EXPECT_EQ(w.Controls().size(), controls);
  EXPECT_EQ(w.ButtonFind[0]->Left(), 55);
  EXPECT_TRUE(w.ButtonDefault[1]->Visible());

  // Widening keeps the bottom buttons at their distance from the right edge and widens the
  // lists.
  const int saveLeft = w.ButtonSave[0]->Left();
  // The window grows from 640 to 800, so a button tied to the right edge moves by 160. The update
  // button keeps its place beside Find instead, because that pair is tied to the left.
  w.SetBounds(w.Left(), w.Top(), 800, 500);
  EXPECT_EQ(w.ButtonSave[0]->Left(), saveLeft + 160);
  EXPECT_EQ(w.ButtonSave[0]->Top(), 464);
  EXPECT_EQ(w.ListBoxEMU.Width(), 800);
  EXPECT_EQ(w.ListBoxEMU.Height(), 370);
  EXPECT_EQ(w.ButtonECB.Left(), w.ButtonFind[1]->Left() + w.ButtonFind[1]->Width() + 12);
  // A size outside the limits is clamped and not refused: 2000 becomes the maximum width 900, and
  // 100 the minimum height 400.
  w.SetBounds(w.Left(), w.Top(), 2000, 100);
  EXPECT_EQ(w.Width(), 900);
  EXPECT_EQ(w.Height(), 400);
}

TEST_F(CurrenciesWindowTest, ButtonsArePlacedForTheirCaptionsInEveryLanguage) {
  for (const char* language : {"en", "it", "fr", "nl", "de"}) {
    // The language is set before the window opens, because captions and positions are settled at
    // opening. The Reset at the end of the loop forces a new window for each language.
    texts::SetCurrentLanguage(language);
    WCurrencies& w = Open();
    SCOPED_TRACE(language);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(w.ButtonFind[i]->Left(), 20) << "pane " << i + 1;
      EXPECT_FALSE(w.ButtonDefault[i]->Visible());
      EXPECT_FALSE(w.ButtonDefault[i]->Shown());
    }
    for (int i = 0; i < 4; ++i) {
      const platform::PushButton& save = *w.ButtonSave[i];
      const platform::PushButton& cancel = *w.ButtonCancel[i];
      // Widths follow the caption's length in bytes. A caption of four bytes gives 48, which puts
      // Save at 572 and the right edge of Cancel at 560, 12 before it.
      EXPECT_EQ(save.Width(), 20 + 7 * static_cast<int>(save.Caption().size()));
      EXPECT_EQ(save.Left() + save.Width(), 640 - 20) << "pane " << i + 1;
      EXPECT_EQ(cancel.Left() + cancel.Width(), save.Left() - 12) << "pane " << i + 1;
      EXPECT_TRUE(save.Default());
      EXPECT_TRUE(cancel.Cancel());
    }
    // The row is laid out from left to right, each control starting from the real width of the one
    // before. A longer caption therefore pushes the update button and the arrows along instead of
    // being overlapped.
    EXPECT_EQ(w.ButtonECB.Left(), w.ButtonFind[1]->Left() + w.ButtonFind[1]->Width() + 12);
    EXPECT_EQ(w.ChasingArrowsECB.Left(), w.ButtonECB.Left() + w.ButtonECB.Width() + 20);
    EXPECT_FALSE(w.ChasingArrowsECB.Visible());
    EXPECT_EQ(w.ButtonECB.Caption(), LocWindowCurrencies::ButtonUpdate());
    windowSlot.Reset();
  }
}

TEST_F(CurrenciesWindowTest, LanguageSpecificFontsAndColumnWidths) {
  struct Case {
    const char* language;
    double tabs;
    double emuLine;
  };
  // A size of 0 is what a label reports when no special size was set. Italian, French and Dutch
  // shrink the tabs to 12, and Italian alone also shrinks the line above the EMU list to 10.
  const Case cases[] = {{"en", 0, 0}, {"de", 0, 0}, {"it", 12, 10}, {"nl", 12, 0}, {"fr", 12, 0}};
  for (const Case& c : cases) {
    texts::SetCurrentLanguage(c.language);
    WCurrencies& w = Open();
    EXPECT_EQ(w.TabPanelCurrencies.TextFont().size, c.tabs) << c.language;
    EXPECT_EQ(w.LabelEMU.TextFont().size, c.emuLine) << c.language;
    EXPECT_EQ(w.LabelECB.TextFont().size, 0) << c.language;
    // The column widths are the same in each of these languages, so only the fonts adapt to longer
    // texts.
    for (int pane = 0; pane < 3; ++pane)
      EXPECT_EQ(w.List(pane).ColumnWidths(), "180*, 65, 60, 75*, 75*, 100*, 72") << c.language << " " << pane;
    windowSlot.Reset();
  }
}

TEST_F(CurrenciesWindowTest, PanesShowTheirOwnControls) {
  WCurrencies& w = Open();
  w.TabPanelCurrencies.SetValue(0);
  EXPECT_TRUE(w.ListBoxEMU.Shown());
  EXPECT_FALSE(w.ListBoxECB.Shown());
  EXPECT_TRUE(w.ButtonSave[0]->Shown());
  EXPECT_FALSE(w.ButtonSave[3]->Shown());
  EXPECT_FALSE(w.ButtonECB.Shown());
  // The help button belongs to no pane and stays visible whichever one is chosen, which is why its
  // page has to follow the pane number.
  EXPECT_TRUE(w.OTButtonHelp.Shown()) << "outside the panes";
  w.TabPanelCurrencies.SetValue(3);
  EXPECT_TRUE(w.WebsiteECB.Shown());
  EXPECT_TRUE(w.ButtonSave[3]->Shown());
  EXPECT_FALSE(w.ButtonSave[0]->Shown());
  EXPECT_EQ(w.WebsiteECB.Text(), "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-xml.html");
  EXPECT_EQ(w.WebsiteOANDA.Text(), "https://www.oanda.com/convert/classic");
  EXPECT_EQ(w.LabelOnline[0]->Text(), LocWindowCurrencies::NoteECBUpdate() + "\r\r");
  EXPECT_EQ(w.LabelOnline[3]->Text(), "www.oanda.com:");
  // Both addresses are aligned to the right margin: their right edge is at 620, whatever the
  // length of the text.
  for (const platform::Label* link : {&w.WebsiteECB, &w.WebsiteOANDA})
    EXPECT_EQ(link->Left() + link->Width(), 640 - 20) << link->Text();
  EXPECT_TRUE(w.LabelOnline[0]->Multiline());
  EXPECT_FALSE(w.LabelOnline[1]->Multiline());
  for (int pane = 0; pane < 3; ++pane) EXPECT_EQ(w.List(pane).DefaultRowHeight(), 18) << "pane " << pane + 1;
}

TEST_F(CurrenciesWindowTest, ListsHoldTheirKindsInIndexOrder) {
  WCurrencies& w = Open();
  std::vector<int> emu, online, manual;
  // Works out the expected rows from the kind of each currency. The EMU list takes indexes from 1
  // on, while the other two start at 15.
  for (int i = 1; i <= 184; ++i) {
    if (C::IsEMUfixed(i)) emu.push_back(i);
    if (i >= 15 && C::IsECBUpdate(i)) online.push_back(i);
    if (i >= 15 && i < 184 && C::IsManualUpdate(i)) manual.push_back(i);
  }
  // Index 184 is left out of the loop and added by hand, because it is the last manual row
  // regardless of what IsManualUpdate says of it.
  manual.push_back(184);
  EXPECT_EQ(Joined(Indexes(w.ListBoxEMU)), Joined(emu));
  EXPECT_EQ(Joined(Indexes(w.ListBoxECB)), Joined(online));
  EXPECT_EQ(Joined(Indexes(w.ListBoxOthers)), Joined(manual));
  // The comparisons above would also pass if the expected and the shown lists were both empty.
  // These minimum lengths rule that out.
  EXPECT_GT(emu.size(), 10u);
  EXPECT_GT(online.size(), 20u);
  EXPECT_EQ(Indexes(w.ListBoxOthers).back(), 184);
  for (int pane : {1, 2})
    for (int i : Indexes(w.List(pane))) EXPECT_GE(i, 15) << "pane " << pane;

  const int usd = Index("USD");
  // RowOf finds the row of a currency index. The result is asserted before use, since a missing
  // row would make the cell checks below meaningless.
  const int row = RowOf(w.ListBoxECB, usd);
  ASSERT_GE(row, 0);
  EXPECT_EQ(w.ListBoxECB.Cell(row, 0), live.name[usd]);
  EXPECT_EQ(w.ListBoxECB.Cell(row, 1), "USD");
  EXPECT_FALSE(w.ListBoxECB.RowPicture(row).empty());
  for (int c = 0; c < 7; ++c) EXPECT_FALSE(w.ListBoxECB.Heading(c).empty()) << c;
  EXPECT_EQ(w.ListBoxECB.Heading(6), "Show");
  // The Show column is preset to sort descending, yet no column is sorted at opening, so the rows
  // stay in index order until a heading is clicked.
  EXPECT_EQ(w.ListBoxEMU.ColumnSortDirection(6), -1);
  EXPECT_EQ(w.ListBoxEMU.SortedColumn(), -1);
  EXPECT_FALSE(w.Modified()) << "the open step clears the mark";
}

TEST_F(CurrenciesWindowTest, EveryCellHasALightGreyRuleAlongItsBottom) {
  // A cell's drawing area that records what is drawn on it.
  struct Cell : platform::CellGraphics {
    int Width() const override { return 75; }
    int Height() const override { return 18; }
    void SetForeColor(platform::Color c) override { color = c; }
    void DrawLine(int x1, int y1, int x2, int y2) override {
      lines.push_back({x1, y1, x2, y2, static_cast<int>(color)});
    }
    platform::Color color = 0;
    std::vector<std::array<int, 5>> lines;
  };
  WCurrencies& w = Open();
  // One line across the full width on the last pixel row: with a height of 18, that is y = 17. The
  // fifth number is the colour in force when the line was drawn.
  const std::vector<std::array<int, 5>> rule = {{0, 17, 75, 17, 0xEBEBEB}};
  for (int pane = 0; pane < 3; ++pane)
    for (int column : {0, 6}) {
      // A new recorder for each cell keeps lines from adding up, so a second line in the same cell
      // would fail the comparison.
      Cell g;
      EXPECT_FALSE(w.List(pane).CellBackgroundPaint(g, 0, column)) << "the list draws its own background too";
      EXPECT_EQ(g.lines, rule) << "pane " << pane + 1 << " column " << column;
    }
}

TEST_F(CurrenciesWindowTest, CellsFollowTheRateDateAndRoundingRules) {
  const int usd = Index("USD");
  // These values are set before the window first opens, while the manual currency's date is
  // changed only afterwards. Both rows are then refreshed, so the checks do not depend on which
  // way a value arrived.
  working.conversion[usd] = 1234.5;
  working.date[usd] = MDates::DaynumberFromDayMonthYear(9, 5, 2008);
  working.rounding[usd] = 2;
  working.symbol[usd] = "";
  working.show[usd] = false;
  const int manual = Indexes(Open().ListBoxOthers).front();
  working.date[manual] = 0;
  WCurrencies& w = windowSlot.Window();
  w.UpdateCurrencyInList(usd);
  w.UpdateCurrencyInList(manual);
  const int row = RowOf(w.ListBoxECB, usd);
  EXPECT_EQ(w.ListBoxECB.Cell(row, 2), "") << "an empty symbol";
  // The rate keeps its own decimals and is not padded to the currency's rounding of 2: 1234.5 does
  // not become 1,234.50.
  EXPECT_EQ(w.ListBoxECB.Cell(row, 3), "1,234.5");
  // The tag carries the unformatted number beside the text, so sorting by value need not parse a
  // formatted cell.
  EXPECT_EQ(std::get<double>(w.ListBoxECB.CellTag(row, 3)), 1234.5);
  EXPECT_EQ(w.ListBoxECB.Cell(row, 4), "05/09/2008");
  EXPECT_EQ(w.ListBoxECB.Cell(row, 5), "0.01 USD") << "the decimals label, a blank and the ISO code";
  EXPECT_EQ(w.ListBoxECB.Cell(row, 6), "no");
  // The tag of the Show column is 0 for a hidden currency, which lets the column sort without
  // regard to the language of the yes and no texts.
  EXPECT_EQ(std::get<std::int64_t>(w.ListBoxECB.CellTag(row, 6)), 0);
  const int manualRow = RowOf(w.ListBoxOthers, manual);
  EXPECT_EQ(w.ListBoxOthers.Cell(manualRow, 4), "") << "no date outside the EMU list";
  EXPECT_EQ(std::get<std::int64_t>(w.ListBoxOthers.CellTag(manualRow, 4)), 0);

  // EMU rows show the live rate and date, whatever the working copy holds.
  const int dem = Index("DEM");
  // A value of 99 in the working copy must not appear, because rates in the EMU list are fixed and
  // come from the live table.
  working.conversion[dem] = 99;
  w.UpdateCurrencyInList(dem);
  const int emuRow = RowOf(w.ListBoxEMU, dem);
  EXPECT_EQ(std::get<double>(w.ListBoxEMU.CellTag(emuRow, 3)), live.conversion[dem]);
  EXPECT_EQ(w.ListBoxEMU.Cell(emuRow, 4), MDates::DaynumberToDateString(live.date[dem]));
  EXPECT_EQ(w.ListBoxEMU.Cell(emuRow, 3), "1.95583");
}

TEST_F(CurrenciesWindowTest, EMUListSortsRateDateAndShowByValueTheOthersByText) {
  WCurrencies& w = Open();
  const auto emu = Indexes(w.ListBoxEMU);
  const int a = emu[0], b = emu[1];
  // Rates and dates are set in the live table because EMU rows read them there, while the show
  // flags come from the working copy. As text "10" sorts before "2.5", so only a sort by value
  // puts b first.
  live.conversion[a] = 10;
  live.conversion[b] = 2.5;
  // Month/day/year: 12/31/1999 reads after 01/01/2001 as text and before it as a day number.
  live.date[a] = MDates::DaynumberFromDayMonthYear(1, 1, 2001);
  live.date[b] = MDates::DaynumberFromDayMonthYear(31, 12, 1999);
  working.show[a] = false;
  working.show[b] = true;
  w.UpdateCurrencyInList(a);
  w.UpdateCurrencyInList(b);
  // Compares positions through the index tags, so it holds after any sort.
  auto before = [&](const platform::ListBox& list, int x, int y) { return RowOf(list, x) < RowOf(list, y); };

  w.ListBoxEMU.ClickHeading(3);
  EXPECT_TRUE(before(w.ListBoxEMU, b, a)) << "2.5 before 10";
  w.ListBoxEMU.ClickHeading(4);
  EXPECT_TRUE(before(w.ListBoxEMU, b, a)) << "1999 before 2001";
  // One click sorts descending here because of the direction preset at opening. Shown rows carry
  // the higher tag and so come first.
  w.ListBoxEMU.ClickHeading(6);
  EXPECT_EQ(w.ListBoxEMU.ColumnSortDirection(6), -1);
  EXPECT_TRUE(before(w.ListBoxEMU, b, a)) << "shown first";
  // Checks each neighbouring pair, since a and b alone would not prove that the whole list is in
  // order.
  for (int r = 1; r < w.ListBoxEMU.ListCount(); ++r)
    EXPECT_GE(std::get<std::int64_t>(w.ListBoxEMU.CellTag(r - 1, 6)),
              std::get<std::int64_t>(w.ListBoxEMU.CellTag(r, 6)));

  const auto online = Indexes(w.ListBoxECB);
  const int x = online[0], y = online[1];
  // The same values as above, but set in the working copy, which the online rows read. This list
  // sorts by text, so the order comes out the other way round.
  working.conversion[x] = 2.5;
  working.conversion[y] = 10;
  working.date[x] = MDates::DaynumberFromDayMonthYear(31, 12, 1999);
  working.date[y] = MDates::DaynumberFromDayMonthYear(1, 1, 2001);
  w.UpdateCurrencyInList(x);
  w.UpdateCurrencyInList(y);
  w.ListBoxECB.ClickHeading(3);
  EXPECT_TRUE(before(w.ListBoxECB, y, x)) << "\"10\" before \"2.5\"";
  w.ListBoxECB.ClickHeading(4);
  EXPECT_TRUE(before(w.ListBoxECB, y, x)) << "\"01/01/2001\" before \"12/31/1999\"";
}

TEST_F(CurrenciesWindowTest, AChangedDecimalSeparatorRendersNumbersDatesAndRoundingAnew) {
  WCurrencies& w = Open();
  const int usd = Index("USD"), dem = Index("DEM");
  working.conversion[usd] = 1.5;
  w.UpdateCurrencyInList(usd);
  fakes.numberFormat.decimal = ",";
  fakes.numberFormat.thousands = ".";
  fakes.dateFormat.order = "DMY";
  fakes.dateFormat.separator = ".";
  // The new formats have to be taken over from the system before the rows are rendered, or the
  // cells would be written with the old separators again.
  MNumberFormatting::SetupNumberFormattingFromSystem();
  MGlobalsAndConstants::gSystemFormat = MDates::SystemDateFormat();
  // Rendering anew changes texts and no data, so the mark must come out as it went in, whichever
  // state that was.
  const bool marked = w.Modified();
  w.ResetCurrencyDatesAndNumbers();
  const int row = RowOf(w.ListBoxECB, usd);
  EXPECT_EQ(w.ListBoxECB.Cell(row, 3), "1,5");
  // Just the start is compared: the decimals label with its new separator and the blank before the
  // ISO code.
  EXPECT_EQ(w.ListBoxECB.Cell(row, 5).substr(0, 5), "0,01 ");
  EXPECT_EQ(w.ListBoxEMU.Cell(RowOf(w.ListBoxEMU, dem), 3), "1,95583");
  EXPECT_EQ(w.ListBoxEMU.Cell(RowOf(w.ListBoxEMU, dem), 4), MDates::DaynumberToDateString(live.date[dem]));
  EXPECT_NE(w.ListBoxEMU.Cell(RowOf(w.ListBoxEMU, dem), 4).find('.'), std::string::npos);
  EXPECT_EQ(w.LabelECB.Text(), LocWindowCurrencies::InfoECB() + "never.");
  EXPECT_EQ(w.Modified(), marked);
  // Manual rows follow the rate rule too.
  const int manual = Indexes(w.ListBoxOthers).front();
  // The list has not been sorted, so row 0 holds the first index.
  EXPECT_EQ(w.ListBoxOthers.Cell(0, 3),
            MNumberFormatting::FormatDoubleWP(working.conversion[manual],
                                              MNumberFormatting::PrecisionValue(working.conversion[manual])));
}

TEST_F(CurrenciesWindowTest, FindShowAndDoubleClickGoByTheTagAfterSorting) {
  WCurrencies& w = Open();
  EXPECT_FALSE(C::IsEMUfixed(1));
  EXPECT_EQ(w.FindCurrencyIndex(1), 0) << "currency 1 is in no list";
  const int third = Indexes(w.ListBoxOthers)[2];
  // The result packs pane and row into one number: 1000 times the pane, plus the row counted from
  // 1. The third row of pane 2 gives 2000 + 3 = 2003, and 0 is left to mean that no row was found.
  EXPECT_EQ(w.FindCurrencyIndex(third), 2003);

  const int usd = Index("USD");
  // Another row is selected first, so the count of 1 below shows that ShowCurrencyInList replaces
  // a selection instead of adding to it.
  w.ListBoxECB.SetListIndex(0);
  w.ShowCurrencyInList(usd);
  EXPECT_EQ(w.TabPanelCurrencies.Value(), 1);
  const int row = RowOf(w.ListBoxECB, usd);
  EXPECT_EQ(w.ListBoxECB.SelCount(), 1);
  EXPECT_TRUE(w.ListBoxECB.Selected(row));
  EXPECT_EQ(w.ListBoxECB.ScrollPosition(), row);

  // Sorted by name descending, the row moves; every step still finds it.
  w.ListBoxECB.ClickHeading(0);
  // The first click on the heading sorts ascending and the second turns the order round.
  w.ListBoxECB.ClickHeading(0);
  const int sortedRow = RowOf(w.ListBoxECB, usd);
  // Without a real move, the steps below would also pass in code that remembered the old row
  // number.
  EXPECT_NE(sortedRow, row);
  EXPECT_EQ(w.FindCurrencyIndex(usd), 1000 + sortedRow + 1);
  working.symbol[usd] = "US$";
  w.UpdateCurrencyInList(usd);
  EXPECT_EQ(w.ListBoxECB.Cell(sortedRow, 2), "US$");
  w.ShowCurrencyInList(usd);
  EXPECT_EQ(w.ListBoxECB.ListIndex(), sortedRow);
  // The double-click takes the currency from the selected row's tag, so the sorted position does
  // not mislead it.
  w.ListBoxECB.DoubleClick();
  EXPECT_EQ(w.ActiveCurrency, usd);

  // Nothing selected: the double-click does nothing.
  w.ActiveCurrency = 0;
  // With no row selected there is no tag to read, and ActiveCurrency must keep the 0 set above.
  w.ListBoxECB.SetListIndex(-1);
  w.ListBoxECB.DoubleClick();
  EXPECT_EQ(w.ActiveCurrency, 0);

  // A currency without a row: the EMU pane, nothing selected.
  w.ListBoxEMU.SetListIndex(1);
  // Currency 1 is in no list. The row selected just before must lose its selection, or it would
  // look as if it were the currency asked for.
  w.ShowCurrencyInList(1);
  EXPECT_EQ(w.TabPanelCurrencies.Value(), 0);
  EXPECT_EQ(w.ListBoxEMU.SelCount(), 0);

  // A rebuild appends the rows in index order again; the selection is gone.
  w.UpdateECB();
  const auto rebuilt = Indexes(w.ListBoxECB);
  // The list was sorted descending by name until now. The rebuild starts from the indexes again
  // and does not restore that order.
  EXPECT_TRUE(std::is_sorted(rebuilt.begin(), rebuilt.end()));
  EXPECT_EQ(w.ListBoxECB.SelCount(), 0);
}

TEST_F(CurrenciesWindowTest, TheMarkStaysWhileAnyChangeIsPending) {
  WCurrencies& w = Open();
  const int a = Index("USD"), b = Index("GBP");
  // The mark is worked out from all working data against the live data, not from the index passed
  // in. That is why updating b neither clears the change in a nor misses that it was undone.
  working.conversion[a] = live.conversion[a] * 2;
  w.UpdateCurrencyInList(a);
  EXPECT_TRUE(w.Modified());
  // Confirming B unchanged keeps A's change marked.
  w.UpdateCurrencyInList(b);
  EXPECT_TRUE(w.Modified());
  // The mark falls when every change is undone.
  working.conversion[a] = live.conversion[a];
  // The call names b although a was the one restored, so the mark can fall only if the whole table
  // is compared.
  w.UpdateCurrencyInList(b);
  EXPECT_FALSE(w.Modified());
  // A currency without a row still sets the mark.
  working.ecbDate = 100;
  w.UpdateCurrencyInList(1);
  // Here the download date differs from the live one while the rates match again, so the
  // comparison covers more than the rows. It also runs for a currency that no list shows.
  EXPECT_TRUE(w.Modified());
}
