// The sheets of the currencies window (edit, default and find currency) and the symbol field.
#include <algorithm>

#include "currencies/currencieswindowfixture.h"
#include "currencies/oteditsymbol.h"
#include "currencies/wdefaultcurrency.h"
#include "currencies/weditcurrency.h"
#include "currencies/wfindcurrency.h"
#include "dates/dateglobals.h"
#include "formatting/globalsandconstants.h"
#include "platform/menu.h"
#include "support/windowtitles.h"
#include "texts/interfacelanguage.h"
#include "texts/locmessage.h"

using namespace currencies_test;

namespace {

// The answers queued in fakes.alerts.answers: 1 stands for the alert's action button, captioned
// "Use Default", and 2 for its cancel button, captioned "Review".
enum { kUseDefault = 1, kReview = 2 };

// The window tests open the currencies window over a working copy, open one of its sheets through
// the window's own controls, and then check both the working copy and the window's lists. Edit and
// Sheet find the sheet through w.Sheet(), so the reference they return is to the one showing at
// that moment.
class CurrencySheetsTest : public CurrenciesWindowTest {
protected:
  void SetUp() override {
    CurrenciesWindowTest::SetUp();
    // A fixed today lets the tests compare the date that OK stamps on a changed rate with an exact
    // value.
    MGlobalsAndConstants::gToday = MDates::DaynumberFromDayMonthYear(15, 3, 2009);
  }

  // Double-clicks the currency's row in its list, as the user opens the edit sheet.
  WEditCurrency& Edit(WCurrencies& w, int index) {
    // The code packs list and row into one number, list * 1000 + row + 1. For example 1003 means
    // List(1), row 2. The added 1 keeps the first row of list 0, code 1, apart from 0, which means
    // that no list holds the currency.
    const int code = w.FindCurrencyIndex(index);
    EXPECT_NE(code, 0) << "currency " << index << " has no row";
    platform::ListBox& list = w.List(code / 1000);
    // DoubleClick takes no row, so the selection made just before it decides which currency is
    // edited.
    list.SetListIndex(code % 1000 - 1);
    list.DoubleClick();
    auto* sheet = dynamic_cast<WEditCurrency*>(w.Sheet());
    EXPECT_NE(sheet, nullptr);
    return *sheet;
  }

  // The edit sheet of a currency that no list holds (currency 1), opened as the find and
  // default sheets' double-click would.
  WEditCurrency& EditUnlisted(WCurrencies& w, int index) {
    // Row 0 of the EMU list serves only to get an edit sheet open; that sheet is closed again
    // before the test's own one is shown for the wanted index.
    w.ListBoxEMU.SetListIndex(0);
    w.ListBoxEMU.DoubleClick();
    auto* sheet = dynamic_cast<WEditCurrency*>(w.Sheet());
    EXPECT_NE(sheet, nullptr);
    sheet->Close();
    auto owned = std::make_unique<WEditCurrency>(w.working);
    // Set before ShowMe, which is given only the window and so has to take the currency from
    // there.
    w.ActiveCurrency = index;
    owned->ShowMe(w);
    // The fixture keeps the sheet alive for the returned reference. A second call replaces it, so
    // a reference from an earlier call is valid only until then.
    unlisted_ = std::move(owned);
    return *unlisted_;
  }

  template <class T>
  T& Sheet(WCurrencies& w) {
    auto* sheet = dynamic_cast<T*>(w.Sheet());
    EXPECT_NE(sheet, nullptr);
    return *sheet;
  }

  std::unique_ptr<WEditCurrency> unlisted_;
};

std::vector<std::string> Names(const platform::ListBox& list) {
  std::vector<std::string> names;
  for (int r = 0; r < list.ListCount(); ++r) names.push_back(list.Cell(r, 0));
  return names;
}

// Compares neighbours without regard to ASCII case: 'A' (65) becomes 65 + 32 = 97, 'a'. Other
// bytes, such as those of accented UTF-8 letters, are compared unchanged. Equal names and an empty
// list count as sorted.
bool SortedByName(const platform::ListBox& list) {
  const auto names = Names(list);
  return std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string x = a, y = b;
    for (auto* s : {&x, &y})
      for (char& c : *s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return x < y;
  });
}

}  // namespace

// An EMU currency's rate is constant, so the sheet shows it as fixed text and OK writes only the
// rounding, symbol and show flag.
TEST_F(CurrencySheetsTest, EMUCurrenciesShowTheirFixedRateAndOKNeverWritesIt) {
  WCurrencies& w = Open();
  const int dem = Index("DEM");
  working.conversion[dem] = 5;  // a working copy that differs: still not written, not shown
  const int date = working.date[dem];
  WEditCurrency& s = Edit(w, dem);
  EXPECT_TRUE(w.sheetshown);
  EXPECT_EQ(s.Owner(), &w);  // the renderer makes it modal to the currencies window
  EXPECT_EQ(s.LabelEditCurrency[2]->Text(), "Euro conversion rate:");
  EXPECT_FALSE(s.EditRate.Visible());
  EXPECT_TRUE(s.FixedRate.Visible());
  EXPECT_EQ(s.FixedRate.Text(), "1.95583");
  s.PopupCurrencyRounding.SetListIndex(3);
  s.EditSymbolField.SetText("DM");
  s.CheckShow.SetValue(!working.show[dem]);
  const bool show = s.CheckShow.Value();
  s.ButtonOK.Push();
  EXPECT_FALSE(w.sheetshown);
  EXPECT_FALSE(s.IsOpen());
  EXPECT_EQ(working.conversion[dem], 5);
  EXPECT_EQ(working.date[dem], date);
  EXPECT_EQ(working.rounding[dem], 3);
  EXPECT_EQ(working.symbol[dem], "DM");
  EXPECT_EQ(working.show[dem], show);
  EXPECT_EQ(w.ListBoxEMU.Cell(RowOf(w.ListBoxEMU, dem), 2), "DM");
}

// Runs the same steps for USD and for the first row of the manual list: an OK without a change,
// which must keep the old date 100, then one with a new rate, which is stored together with today.
TEST_F(CurrencySheetsTest, OnlineAndManualCurrenciesEditTheirRate) {
  WCurrencies& w = Open();
  const int usd = Index("USD");
  const int manual = Indexes(w.ListBoxOthers).front();
  for (int c : {usd, manual}) {
    SCOPED_TRACE(c);
    working.conversion[c] = 2.5;
    working.date[c] = 100;
    WEditCurrency& s = Edit(w, c);
    EXPECT_EQ(s.LabelEditCurrency[2]->Text(), "Euro exchange rate:");
    EXPECT_TRUE(s.EditRate.Visible());
    EXPECT_TRUE(s.EditRate.Enabled());
    EXPECT_FALSE(s.FixedRate.Visible());
    EXPECT_EQ(s.EditRate.Minimum, 0.01);
    EXPECT_EQ(s.EditRate.Maximum, 10000000);
    EXPECT_EQ(s.EditRate.Text(), "2.5");
    s.EditRate.MouseEnter();
    EXPECT_EQ(s.EditRate.HelpTag(), "Enter a value from 0.01 to 10,000,000");
    s.ButtonOK.Push();
    EXPECT_EQ(working.conversion[c], 2.5) << "untouched";
    EXPECT_EQ(working.date[c], 100);

    WEditCurrency& again = Edit(w, c);
    again.EditRate.SetText("3.75");
    again.ButtonOK.Push();
    EXPECT_EQ(working.conversion[c], 3.75);
    EXPECT_EQ(working.date[c], MGlobalsAndConstants::gToday);
    EXPECT_TRUE(w.Modified());
    // The packed code is split as in Edit; column 3 shows the rate.
    const int code = w.FindCurrencyIndex(c);
    EXPECT_EQ(w.List(code / 1000).Cell(code % 1000 - 1, 3), "3.75");
  }
}

// The texts are an empty field, two values below the minimum of 0.01 and one just above the
// maximum of 10,000,000. Each goes through both answers on the same open sheet.
TEST_F(CurrencySheetsTest, AnInvalidRateAsksAndReviewWritesNothing) {
  WCurrencies& w = Open();
  const int usd = Index("USD");
  for (const char* text : {"", "0", "0.005", "10,000,001"}) {
    SCOPED_TRACE(text);
    // Reset on every pass, because the Use Default answer at the end of the previous one left rate
    // 1 and rounding 0.
    working.conversion[usd] = 2.5;
    working.rounding[usd] = 2;
    fakes.alerts.shown.clear();
    WEditCurrency& s = Edit(w, usd);
    s.EditRate.SetText(text);
    // The rounding is valid on its own. Changing it from 2 to 0 shows that an invalid rate holds
    // back the other fields too.
    s.PopupCurrencyRounding.SetListIndex(0);
    fakes.alerts.answers = {kReview};
    s.ButtonOK.Push();
    ASSERT_EQ(fakes.alerts.shown.size(), 1u);
    EXPECT_EQ(fakes.alerts.shown[0].message, LocMessage::InvalidRate());
    EXPECT_EQ(fakes.alerts.shown[0].actionCaption, "Use Default");
    EXPECT_EQ(fakes.alerts.shown[0].cancelCaption, "Review");
    EXPECT_TRUE(s.IsOpen());
    EXPECT_TRUE(w.sheetshown);
    EXPECT_EQ(working.rounding[usd], 2) << "nothing at all is written";
    EXPECT_EQ(s.EditRate.Text(), text);
    // The field still holds the bad text, so the second push asks again. This answer stores the
    // default rate 1.0 with today's date, and the rounding held back before is now written as
    // well.
    fakes.alerts.answers = {kUseDefault};
    s.ButtonOK.Push();
    EXPECT_FALSE(s.IsOpen());
    EXPECT_EQ(working.conversion[usd], 1.0);
    EXPECT_EQ(working.date[usd], MGlobalsAndConstants::gToday);
    EXPECT_EQ(working.rounding[usd], 0);
  }
  // An alert number that is not handled returns -1, which is neither answer, and reports itself in
  // an alert.
  EXPECT_EQ(WEditCurrency::AskCurrenciesAlert(7, 0, w), -1);
  EXPECT_EQ(fakes.alerts.shown.back().message, "Currencies alert 7 was not handled");
}

// The controls depend on whether the currency is 1 and whether it is the working default. In both
// cases a label replaces the show checkbox; for currency 1 the symbol is not applicable and the
// rate is disabled too.
TEST_F(CurrencySheetsTest, CurrencyOneAndTheDefaultCurrencyShowTheirLabels) {
  WCurrencies& w = Open();
  working.currency = 15;
  WEditCurrency& one = EditUnlisted(w, 1);
  EXPECT_EQ(one.LabelISO.Text(), "(none)");
  EXPECT_TRUE(one.NotApplicable.Visible());
  EXPECT_EQ(one.NotApplicable.Text(), "Not applicable");
  EXPECT_FALSE(one.EditSymbolField.Visible());
  EXPECT_FALSE(one.PopupCurr.Visible());
  EXPECT_FALSE(one.CheckShow.Visible());
  EXPECT_TRUE(one.AlwaysShown.Visible());
  EXPECT_EQ(one.AlwaysShown.Text(), "Always shown");
  EXPECT_TRUE(one.EditRate.Visible());
  EXPECT_FALSE(one.EditRate.Enabled());
  one.ButtonCancel.Push();

  // The default is changed before the sheet opens. When currency 1 is the default, "is default"
  // takes precedence over "Always shown".
  working.currency = 1;
  WEditCurrency& oneDefault = EditUnlisted(w, 1);
  EXPECT_EQ(oneDefault.AlwaysShown.Text(), "is default");
  oneDefault.ButtonCancel.Push();

  const int usd = Index("USD");
  working.currency = usd;
  const bool shown = working.show[usd];
  WEditCurrency& def = Edit(w, usd);
  EXPECT_FALSE(def.CheckShow.Visible());
  EXPECT_TRUE(def.AlwaysShown.Visible());
  EXPECT_EQ(def.AlwaysShown.Text(), "is default");
  def.ButtonOK.Push();
  EXPECT_EQ(working.show[usd], shown);

  // Currency 184 has no ISO code either, but unlike currency 1 it has a row, and its symbol, rate
  // and show flag can be edited.
  WEditCurrency& last = Edit(w, 184);
  EXPECT_EQ(last.LabelISO.Text(), "(none)");
  EXPECT_TRUE(last.EditSymbolField.Visible());
  EXPECT_TRUE(last.EditRate.Enabled());
  EXPECT_TRUE(last.CheckShow.Visible());
  last.ButtonCancel.Push();
}

// On opening, the popup selects the row whose symbol equals the field's text: row 0 is empty, rows
// 1 to 4 are the dollar, euro, pound and yen signs, and another text such as "Fr" gives -1.
TEST_F(CurrencySheetsTest, AKnownSymbolSelectsItsRowOfTheHiddenPopup) {
  WCurrencies& w = Open();
  const int usd = Index("USD");
  const std::pair<const char*, int> cases[] = {{"", 0},       {"$", 1},      {"\u20AC", 2},
                                               {"\u00A3", 3}, {"\u00A5", 4}, {"Fr", -1}};
  for (const auto& [symbol, row] : cases) {
    working.symbol[usd] = symbol;
    WEditCurrency& s = Edit(w, usd);
    EXPECT_EQ(s.PopupCurr.ListIndex(), row) << symbol;
    EXPECT_EQ(s.EditSymbolField.Text(), symbol);
    EXPECT_EQ(s.Focus(), &s.EditSymbolField);
    s.ButtonCancel.Push();
  }
  // The loop's last case left "Fr" in the working copy, which the check after Cancel relies on.
  WEditCurrency& s = Edit(w, usd);
  // Choosing a row copies its symbol into the field and puts the caret behind it. SelStart counts
  // characters: the euro sign takes three bytes in UTF-8, but the position is 1.
  s.PopupCurr.SetListIndex(2);
  EXPECT_EQ(s.EditSymbolField.Text(), "\u20AC");
  EXPECT_EQ(s.EditSymbolField.SelStart(), 1);
  s.EditSymbolField.SetText("");
  for (const char* key : {"A", "B", "C", "D"}) s.EditSymbolField.TypeKey(key);
  EXPECT_EQ(s.EditSymbolField.Text(), "ABC") << "three characters at most";
  s.ButtonCancel.Push();
  EXPECT_EQ(working.symbol[usd], "Fr") << "Cancel writes nothing";
}

// An open sheet holds its window: the close box is off and Close refuses until the sheet is gone.
TEST_F(CurrencySheetsTest, WhileASheetShowsTheWindowRefusesToCloseAndQuitBeeps) {
  WCurrencies& w = Open();
  WEditCurrency& s = Edit(w, Index("USD"));
  EXPECT_FALSE(windowSystem.closeBoxes.at(&w));
  EXPECT_FALSE(w.Close());
  EXPECT_TRUE(w.IsOpen());
  platform::MenuItem quit("FileQuit");
  EXPECT_FALSE(s.HandleMenu(quit)) << "the quit goes on to the application";
  EXPECT_EQ(fakes.sound.beeps, 1);
  EXPECT_EQ(w.Sheet(), &s);
  EXPECT_EQ(platform::Desktop::Front(), &s);
  EXPECT_EQ(s.Frame(), platform::WindowFrame::Sheet);
  EXPECT_EQ(s.Width(), 300);
  EXPECT_EQ(s.Height(), 260);
  EXPECT_EQ(s.ButtonOK.Left() + s.ButtonOK.Width(), 280);
  EXPECT_EQ(s.ButtonCancel.Left() + s.ButtonCancel.Width(), s.ButtonOK.Left() - 12);
  // Closed directly, without OK or Cancel, so the clearing of sheetshown cannot depend on a
  // button.
  s.Close();
  EXPECT_FALSE(w.sheetshown) << "any way of closing clears it";
  EXPECT_TRUE(windowSystem.closeBoxes.at(&w));
  EXPECT_TRUE(w.Close());
}

// The field shows ten decimals, so reading 1.2345678901 back would lose about 2.3e-11 of the
// stored rate. OK on an untouched field has to keep the stored number instead of the parsed one,
// or the rate and its date would change.
TEST_F(CurrencySheetsTest, AnUntouchedOKLeavesARateWithMoreDigitsThanShown) {
  WCurrencies& w = Open();
  const int usd = Index("USD");
  live.conversion[usd] = working.conversion[usd] = 1.234567890123456;
  live.date[usd] = working.date[usd] = 100;
  WEditCurrency& s = Edit(w, usd);
  EXPECT_EQ(s.EditRate.Text(), "1.2345678901");
  s.ButtonOK.Push();
  EXPECT_EQ(working.conversion[usd], 1.234567890123456);
  EXPECT_EQ(working.date[usd], 100);
  EXPECT_FALSE(w.Modified());
}

// The second OK changes nothing itself; it must not clear the mark that the first currency's new
// rate left on the window.
TEST_F(CurrencySheetsTest, OKOfAnUnchangedCurrencyKeepsAnEarlierChangeMarked) {
  WCurrencies& w = Open();
  const int a = Index("USD"), b = Index("GBP");
  WEditCurrency& first = Edit(w, a);
  first.EditRate.SetText("9.5");
  first.ButtonOK.Push();
  EXPECT_TRUE(w.Modified());
  Edit(w, b).ButtonOK.Push();
  EXPECT_TRUE(w.Modified());
}

// The rule takes or refuses the clipboard as a whole: one character outside the admitted set is
// enough, so "ab." passes and "a1" does not. Before SetupAdmitted the set admits nothing and only
// the empty text passes.
TEST_F(CurrencySheetsTest, TheSymbolFieldsPasteRule) {
  platform::Window window("W");
  auto& field = window.Add<OTEditSymbol>("Symbol");
  struct Case {
    const char* clipboard;
    bool before;  // before SetupAdmitted
    bool after;
  };
  const Case cases[] = {
      {"ABC", false, true},     {"ab", false, true},   {"ab.", false, true}, {"ABC ", false, false},
      {"a1", false, false},     {"-", false, false},   {",", false, false},  {"a b", false, false},
      {"\u20AC", false, false}, {"a\tb", false, true}, {"", true, true},     {"$\u00A2\u00A5", false, true},
  };
  // The unfilled state has to be tested first, since SetupAdmitted changes the one field that both
  // passes share.
  for (bool admittedSet : {false, true}) {
    if (admittedSet) field.SetupAdmitted();
    for (const Case& c : cases) {
      fakes.clipboard.text = c.clipboard;
      const bool expected = admittedSet ? c.after : c.before;
      EXPECT_EQ(field.ClipboardOK(), expected) << "\"" << c.clipboard << "\" admitted set " << admittedSet;
      platform::MenuBar bar("Bar");
      bar.Append(std::make_unique<platform::MenuItem>("EditPaste"));
      // Enabled beforehand, so a disabled item afterwards is the field's doing.
      bar.Find("EditPaste")->SetEnabled(true);
      field.RunEnableMenuItems(bar);
      EXPECT_EQ(bar.Find("EditPaste")->Enabled(), expected) << "\"" << c.clipboard << "\"";
    }
  }
  EXPECT_EQ(platform::utf8::Length(field.Admitted()), 67);
  field.SetupAdmitted();
  EXPECT_EQ(platform::utf8::Length(field.Admitted()), 67) << "set up again, the same set";
  // Pasting takes only what the rule admits; typing is not filtered.
  field.SetLimitText(3);
  EXPECT_FALSE(field.Paste("12"));
  EXPECT_TRUE(field.Paste("Fr"));
  // The paste rule above refuses the euro sign, but it can be typed, and as the third character it
  // just fits the limit.
  field.TypeKey("\u20AC");
  EXPECT_EQ(field.Text(), "Fr\u20AC");
}

// The sheet works on a choice of its own: tempCurrency starts as the working default, and Cancel
// leaves that default as it was.
TEST_F(CurrencySheetsTest, TheDefaultSheetListsTheShownCurrenciesByName) {
  WCurrencies& w = Open();
  const int usd = Index("USD");
  working.currency = usd;
  w.ButtonDefault[0]->Action();
  WDefaultCurrency& s = Sheet<WDefaultCurrency>(w);
  EXPECT_TRUE(w.sheetshown);
  int shown = 0;
  for (int i = 1; i <= 184; ++i) shown += working.show[static_cast<size_t>(i)];
  EXPECT_EQ(s.ListDefaultCurrency.ListCount(), shown);
  EXPECT_TRUE(SortedByName(s.ListDefaultCurrency));
  EXPECT_EQ(Indexes(s.ListDefaultCurrency)[static_cast<size_t>(s.ListDefaultCurrency.ListIndex())], usd);
  EXPECT_TRUE(s.ButtonOK.Enabled());
  EXPECT_EQ(s.tempCurrency, usd);
  // Moves to another pane first, so that the return to pane 1 can only come from OK.
  w.TabPanelCurrencies.SetValue(3);
  s.ButtonOK.Push();
  EXPECT_FALSE(s.IsOpen());
  EXPECT_FALSE(w.sheetshown);
  EXPECT_EQ(working.currency, usd);
  EXPECT_EQ(w.ActiveCurrency, usd);
  EXPECT_EQ(w.TabPanelCurrencies.Value(), 1) << "OK still shows the currency";
  EXPECT_EQ(w.ListBoxECB.ListIndex(), RowOf(w.ListBoxECB, usd));
  EXPECT_FALSE(w.Modified()) << "choosing the default marks nothing";

  // A working default not shown: nothing selected, OK off; Cancel changes nothing.
  working.show[usd] = false;
  w.ButtonDefault[1]->Action();
  WDefaultCurrency& hidden = Sheet<WDefaultCurrency>(w);
  EXPECT_EQ(hidden.ListDefaultCurrency.ListIndex(), -1);
  EXPECT_FALSE(hidden.ButtonOK.Enabled());
  hidden.ListDefaultCurrency.DoubleClick();
  EXPECT_TRUE(hidden.IsOpen()) << "a double-click on no row does nothing";
  hidden.ListDefaultCurrency.SetListIndex(2);
  EXPECT_TRUE(hidden.ButtonOK.Enabled());
  hidden.ButtonCancel.Push();
  EXPECT_EQ(working.currency, usd);
  EXPECT_FALSE(w.sheetshown);

  // No shown currency: an empty list.
  std::fill(working.show.begin(), working.show.end(), false);
  w.ButtonDefault[2]->Action();
  WDefaultCurrency& empty = Sheet<WDefaultCurrency>(w);
  EXPECT_EQ(empty.ListDefaultCurrency.ListCount(), 0);
  EXPECT_FALSE(empty.ButtonOK.Enabled());
  empty.ButtonCancel.Push();
}

// The find sheet has a row for each of the 184 currencies and opens with nothing selected, so Show
// stays off until a row is chosen.
TEST_F(CurrencySheetsTest, TheFindSheetListsEveryCurrencyAndShowsTheOneChosen) {
  WCurrencies& w = Open();
  w.TabPanelCurrencies.SetValue(2);
  w.ListBoxOthers.SetScrollPosition(5);
  w.ButtonFind[2]->Push();
  WFindCurrency& s = Sheet<WFindCurrency>(w);
  EXPECT_TRUE(w.sheetshown);
  EXPECT_EQ(s.ListFindCurrency.ListCount(), 184);
  EXPECT_TRUE(SortedByName(s.ListFindCurrency));
  // Kept for the two later sheets: a currency's position in this vector is used as its row there,
  // which holds because each new sheet lists the currencies in the same order.
  const auto listed = Indexes(s.ListFindCurrency);
  EXPECT_NE(std::find(listed.begin(), listed.end(), 1), listed.end());
  EXPECT_EQ(s.ListFindCurrency.ListIndex(), -1);
  EXPECT_FALSE(s.ButtonOK.Enabled());
  EXPECT_EQ(s.ButtonOK.Caption(), "Show");
  s.ListFindCurrency.DoubleClick();
  EXPECT_TRUE(s.IsOpen());
  s.ButtonCancel.Push();
  EXPECT_FALSE(w.sheetshown);
  EXPECT_EQ(w.TabPanelCurrencies.Value(), 2);
  EXPECT_EQ(w.ListBoxOthers.ScrollPosition(), 5);

  // A currency that no list holds: the EMU pane, nothing selected, the sheet closes.
  w.ButtonFind[2]->Push();
  WFindCurrency& none = Sheet<WFindCurrency>(w);
  none.ListFindCurrency.SetListIndex(static_cast<int>(std::find(listed.begin(), listed.end(), 1) - listed.begin()));
  EXPECT_TRUE(none.ButtonOK.Enabled());
  none.ButtonOK.Push();
  EXPECT_FALSE(none.IsOpen());
  EXPECT_EQ(w.ActiveCurrency, 1);
  EXPECT_EQ(w.TabPanelCurrencies.Value(), 0);
  EXPECT_EQ(w.ListBoxEMU.SelCount(), 0);

  // A double-click on a row shows it.
  const int usd = Index("USD");
  w.ButtonFind[0]->Push();
  WFindCurrency& find = Sheet<WFindCurrency>(w);
  find.ListFindCurrency.SetListIndex(static_cast<int>(std::find(listed.begin(), listed.end(), usd) - listed.begin()));
  find.ListFindCurrency.DoubleClick();
  EXPECT_FALSE(find.IsOpen());
  EXPECT_EQ(w.TabPanelCurrencies.Value(), 1);
  EXPECT_EQ(w.ListBoxECB.ListIndex(), RowOf(w.ListBoxECB, usd));
  EXPECT_EQ(w.ListBoxECB.ScrollPosition(), RowOf(w.ListBoxECB, usd));
  EXPECT_FALSE(w.Modified());
}

// The currencies window and each of its sheets are titled in the user's language by what they
// are for.
TEST_F(CurrencySheetsTest, TheWindowAndEverySheetAreTitledInTheLanguage) {
  for (const auto& language : texts::kInterfaceLanguages) {
    texts::SetCurrentLanguage(std::string(language.code));
    // The slot is emptied after the language changes and before Open, so that the window of the
    // previous pass is not the one checked.
    windowSlot.Reset();
    WCurrencies& w = Open();
    windowtitles::ExpectTitle(w, language.code, "LocWindowCurrencies.Title", "Currencies", "the currencies window");
    w.TabPanelCurrencies.SetValue(2);
    w.ButtonFind[2]->Push();
    windowtitles::ExpectTitle(Sheet<WFindCurrency>(w), language.code, "LocWindowCurrencies.FindCurrency",
                              "Find currency", "the find sheet");
    Sheet<WFindCurrency>(w).ButtonCancel.Push();
    w.ButtonDefault[2]->Action();
    windowtitles::ExpectTitle(Sheet<WDefaultCurrency>(w), language.code, "LocWindowCurrencies.DefaultCurrency",
                              "Default currency", "the default sheet");
    Sheet<WDefaultCurrency>(w).ButtonCancel.Push();
    w.TabPanelCurrencies.SetValue(0);
    WEditCurrency& edit = Edit(w, Index("DEM"));
    windowtitles::ExpectTitle(edit, language.code, "LocWindowEditCurrency.Title", "Edit Currency", "the edit sheet");
    edit.ButtonCancel.Push();
  }
}
