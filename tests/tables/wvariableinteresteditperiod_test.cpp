// The period dialog in its four modes: the fields each mode shows, their limits as the user types,
// OK and what it hands to the editor, the rewrites on leaving a field, Cancel, menus and layout.
#include <gtest/gtest.h>

#include "editorfixture.h"
#include "formatting/numberformatting.h"
#include "tables/wvariableinteresteditperiod.h"
#include "texts/lochelp.h"

using namespace MTables;
using tablestest::Image;
using tablestest::kDefault;
using tablestest::kThree;
using tablestest::Records;

namespace {

// Takes a dialog from table file to table file: Open writes the records, builds an editor on them
// and pushes one of its buttons, the test fills in the fields, and File reads back what was
// stored. The dialog object stays with the editor after it closes, so its input values can still
// be read after OK. Tests refer to days by number and turn them into text with Day.
class PeriodDialog : public tablestest::EditorTest {
protected:
  // The editor on table "T" of these records, the row selected (-1 for none), and the dialog
  // that the button opened.
  WVariableInterestEditPeriod& Open(const Records& records, int row,
                                    platform::PushButton& (*button)(WVariableInterestEditTable&)) {
    // The file and the current name have to be in place before the editor is built, because it
    // loads its table from them.
    Put("T", Image(records));
    CurrentEditTableName(tables) = "T";
    // Assignment builds the new editor before it destroys the old one, so two would exist for a
    // moment. Tests that open a second time therefore reset the editor first.
    editor = std::make_unique<WVariableInterestEditTable>(tables, output, prefs);
    editor->Show();
    // Edit and Split work on the selected period, so the row must be set before the push; Add
    // needs none.
    editor->EditTableList.SetListIndex(row);
    // The button comes as a function because the editor it belongs to doesn't exist until this
    // call has built it.
    button(*editor).Push();
    EXPECT_NE(editor->PeriodDialog(), nullptr);
    return *editor->PeriodDialog();
  }
  static platform::PushButton& Add(WVariableInterestEditTable& w) { return w.AddPeriodButton; }
  static platform::PushButton& Edit(WVariableInterestEditTable& w) { return w.EditPeriodButton; }
  static platform::PushButton& Split(WVariableInterestEditTable& w) { return w.SplitPeriodButton; }

  // The user clicks into the field, selects its text and types over it.
  static void Type(platform::TextField& field, const std::string& text) {
    // The old text is removed by selecting it all and pressing backspace, so an empty string
    // simply leaves the field empty. The keys then run the field's checks one by one, as real
    // typing does.
    field.SetFocus();
    field.SetSelection(0, field.Length());
    field.TypeKey("\x08");
    for (char c : text) field.TypeKey(std::string(1, c));
  }
  // The text follows the date format that the base fixture sets, month/day/year with leading
  // zeros, so it matches what the dialog writes.
  static std::string Day(std::int32_t d) { return MDates::DaynumberToDateString(d); }
  // The table file's records.
  Records File() {
    ReadEditTable(tables, "T", edit);
    return EditRecords();
  }

  std::unique_ptr<WVariableInterestEditTable> editor;
};

}  // namespace

TEST_F(PeriodDialog, FirstPeriodNeedsBothDatesAndARate) {
  // Two zero records are an empty table; with no period to continue from, both dates have to be
  // asked for.
  auto& d = Open({{0, 0.0}, {0, 0.0}}, -1, Add);
  EXPECT_EQ(d.Title(), "Add first period");
  EXPECT_EQ(d.LabelTitle.Text(), "Add first period");
  EXPECT_EQ(d.LabelHelp.Text(), "Empty table");
  EXPECT_EQ(d.LabelInput(0).Text(), "Start date [mm/dd/yyyy]:");
  EXPECT_EQ(d.LabelInput(1).Text(), "End date [mm/dd/yyyy]:");
  EXPECT_EQ(d.LabelInput(2).Text(), "Rate [%]:");
  EXPECT_TRUE(d.pdate(1).Visible() && d.pdate(2).Visible() && d.prate(1).Visible());
  EXPECT_FALSE(d.pdatetext(1).Visible() || d.pdatetext(2).Visible() || d.prate(2).Visible());
  EXPECT_EQ(d.Focus(), &d.pdate(1));
  EXPECT_EQ(d.pdate(1).HelpTag(), "Enter a date from 01/01/1905 to 12/31/2200");
  EXPECT_EQ(d.prate(1).HelpTag(), "Enter a value from 0.01 to 100");
  EXPECT_FALSE(d.OKButton.Enabled());
  // The fields are filled one at a time to show that OK waits for the last of them.
  Type(d.pdate(1), Day(1000));
  EXPECT_FALSE(d.OKButton.Enabled());
  Type(d.pdate(2), Day(1999));
  EXPECT_FALSE(d.OKButton.Enabled());
  // The rate runs from 0.01 to 100 with both ends included: "0" and "0.001" fall below it, "100.5"
  // above, and an empty field is no rate.
  for (const char* bad : {"0", "100.5", "0.001", ""}) {
    Type(d.prate(1), bad);
    EXPECT_FALSE(d.OKButton.Enabled()) << bad;
  }
  for (const char* good : {"0.01", "100", "4.5"}) {
    Type(d.prate(1), good);
    EXPECT_TRUE(d.OKButton.Enabled()) << good;
  }
  d.OKButton.Push();
  EXPECT_FALSE(d.IsOpen());
  // The end date is the period's last day, whereas the file stores the day after it: 1999 entered
  // gives a closing record at 2000 with rate 0. The rate 4.5 is the last of the good ones typed.
  EXPECT_EQ(File(), (Records{{0, 0.0}, {1000, 4.5}, {2000, 0.0}}));
  EXPECT_EQ(editor->PeriodDialog()->inputStartDay, 1000);
  EXPECT_EQ(editor->PeriodDialog()->inputEndDay, 1999);
  EXPECT_EQ(editor->PeriodDialog()->inputRate1, 4.5);
}

TEST_F(PeriodDialog, FirstPeriodDatesKeepToTheirSides) {
  auto& d = Open({{0, 0.0}, {0, 0.0}}, -1, Add);
  Type(d.prate(1), "3");
  Type(d.pdate(1), Day(1000));
  // Each date limits the other: a valid start becomes the earliest end.
  EXPECT_EQ(d.pdate(2).MinimumDay, 1000);
  Type(d.pdate(2), Day(999));
  // IsValidDate says that the text reads as a date, IsValid that the date also lies within the
  // limits. Day 999 passes the first and fails the second.
  EXPECT_FALSE(d.pdate(2).IsValid);
  EXPECT_TRUE(d.pdate(2).IsValidDate);
  EXPECT_FALSE(d.OKButton.Enabled());
  // While the end holds no valid date the start may go up to the last day.
  EXPECT_EQ(d.pdate(1).MaximumDay, 108477);
  Type(d.pdate(2), Day(2000));
  EXPECT_EQ(d.pdate(1).MaximumDay, 2000);
  EXPECT_TRUE(d.OKButton.Enabled());
  // A start after the end: invalid, and the end's minimum falls back to the first day.
  Type(d.pdate(1), Day(2001));
  EXPECT_FALSE(d.pdate(1).IsValid);
  // Day 366 is 01/01/1905, the lower end of all dates. An invalid start sets no limit, so the end
  // can still be moved to make room for it.
  EXPECT_EQ(d.pdate(2).MinimumDay, 366);
  EXPECT_FALSE(d.OKButton.Enabled());
  // Moving the end checks the start again against its new maximum, keeping its text and caret.
  const std::string start = d.pdate(1).Text();
  // The end moves to 2001, so the untouched start of 2001 now fits. It has to be judged anew
  // without being retyped.
  Type(d.pdate(2), Day(2001));
  EXPECT_TRUE(d.pdate(1).IsValid);
  EXPECT_EQ(d.pdate(1).Text(), start);
  EXPECT_EQ(d.pdate(1).MaximumString, Day(2001));
  EXPECT_EQ(d.pdate(1).HelpTag(), "Enter a date from 01/01/1905 to " + Day(2001));
  EXPECT_TRUE(d.OKButton.Enabled());
  // Start and end on one day: a one-day period.
  Type(d.pdate(1), Day(2001));
  EXPECT_TRUE(d.OKButton.Enabled());
  d.OKButton.Push();
  // A period of one day: it starts on 2001 and the closing record follows on 2002.
  EXPECT_EQ(File(), (Records{{0, 0.0}, {2001, 3.0}, {2002, 0.0}}));
}

TEST_F(PeriodDialog, AddStartsOnTheDayAfterTheLastPeriod) {
  // The three periods start on 1000, 1100 and 1200, and the closing record at 1300 ends the last
  // one on 1299. A new period can begin only at 1300, so its start is shown as text.
  auto& d = Open(kThree, -1, Add);
  EXPECT_EQ(d.Title(), "Add period");
  EXPECT_TRUE(d.pdatetext(1).Visible());
  EXPECT_EQ(d.pdatetext(1).Text(), Day(1300));
  EXPECT_FALSE(d.pdate(1).Visible());
  EXPECT_EQ(d.pdate(2).Text(), "");
  EXPECT_EQ(d.pdate(2).MinimumDay, 1300);
  EXPECT_EQ(d.Focus(), &d.pdate(2));
  EXPECT_FALSE(d.OKButton.Enabled());
  Type(d.pdate(2), Day(1299));
  // With a good rate in place, the end date before the start is the one thing that keeps OK off.
  Type(d.prate(1), "7");
  EXPECT_FALSE(d.OKButton.Enabled());
  Type(d.pdate(2), Day(1300));
  EXPECT_TRUE(d.OKButton.Enabled());
  d.OKButton.Push();
  EXPECT_EQ(editor->PeriodDialog()->inputStartDay, 1300);
  // The former closing record at 1300 takes the new rate, and a new closing record goes in a day
  // after the end.
  EXPECT_EQ(File(), (Records{{0, 0.0}, {1000, 1.0}, {1100, 2.0}, {1200, 3.0}, {1300, 7.0}, {1301, 0.0}}));
  // The editor selects the period just added, the fourth, at row 3.
  EXPECT_EQ(editor->EditTableList.ListIndex(), 3);
}

TEST_F(PeriodDialog, EditOfAMiddlePeriodKeepsItsEnd) {
  auto& d = Open(kThree, 1, Edit);
  EXPECT_EQ(d.Title(), "Edit period");
  EXPECT_EQ(d.LabelHelp.Text(), "Period: " + Day(1100) + " to " + Day(1199) + " at 2.0000 %");
  EXPECT_FALSE(d.pdate(2).Visible());
  EXPECT_TRUE(d.pdatetext(2).Visible());
  // A period's end is not stored but follows from the next start, 1200 - 1. Moving it would change
  // the next period, so here it is text.
  EXPECT_EQ(d.pdatetext(2).Text(), Day(1199));
  EXPECT_EQ(d.pdate(1).Text(), Day(1100));
  // The previous period starts on 1000 and must keep at least one day, hence 1001. The upper limit
  // is the period's own last day, which would leave it one day long.
  EXPECT_EQ(d.pdate(1).MinimumDay, 1001);
  EXPECT_EQ(d.pdate(1).MaximumDay, 1199);
  EXPECT_EQ(d.prate(1).Text(), "2.0000");
  EXPECT_EQ(d.Focus(), &d.pdate(1));
  EXPECT_EQ(d.pdate(1).SelLength(), d.pdate(1).Length());
  EXPECT_TRUE(d.OKButton.Enabled());
  for (std::int32_t bad : {1000, 1200}) {
    Type(d.pdate(1), Day(bad));
    EXPECT_FALSE(d.OKButton.Enabled()) << bad;
  }
  Type(d.pdate(1), Day(1001));
  Type(d.prate(1), "2.5");
  d.OKButton.Push();
  // Only the start and rate of the one record changed, yet the first period now covers just day
  // 1000, since it ends where its neighbour begins.
  EXPECT_EQ(File(), (Records{{0, 0.0}, {1000, 1.0}, {1001, 2.5}, {1200, 3.0}, {1300, 0.0}}));
}

TEST_F(PeriodDialog, EditOfTheLastPeriodMovesItsEnd) {
  auto& d = Open(kThree, 2, Edit);
  EXPECT_TRUE(d.pdate(2).Visible());
  EXPECT_FALSE(d.pdatetext(2).Visible());
  EXPECT_EQ(d.pdate(2).Text(), Day(1299));
  // No period follows, so the end is free to move, from the period's own start (a single day) up
  // to the last day of all.
  EXPECT_EQ(d.pdate(2).MinimumDay, 1200);
  EXPECT_EQ(d.pdate(2).MaximumDay, 108477);
  EXPECT_EQ(d.pdate(1).MinimumDay, 1101);
  EXPECT_EQ(d.pdate(1).MaximumDay, 1299);
  // An end before the start: the field reads the day, and OK stays off.
  Type(d.pdate(2), Day(1150));
  EXPECT_EQ(d.pdate(2).DayNumber, 1150);
  EXPECT_FALSE(d.OKButton.Enabled());
  Type(d.pdate(2), Day(108477));
  // The new end widens the range for the start as well, which had stopped at 1299.
  EXPECT_EQ(d.pdate(1).MaximumDay, 108477);
  EXPECT_TRUE(d.OKButton.Enabled());
  d.OKButton.Push();
  // The closing record may lie one day beyond the last date that can be entered: 108477 + 1.
  EXPECT_EQ(File(), (Records{{0, 0.0}, {1000, 1.0}, {1100, 2.0}, {1200, 3.0}, {108478, 0.0}}));
}

TEST_F(PeriodDialog, EditOfAOneDayPeriodShowsItsStartAsText) {
  // The period at row 1 covers day 1100 alone, because the next one starts on 1101.
  const Records oneDay{{0, 0.0}, {1000, 1.0}, {1100, 2.0}, {1101, 3.0}, {1200, 0.0}};
  auto& d = Open(oneDay, 1, Edit);
  EXPECT_FALSE(d.pdate(1).Visible());
  EXPECT_TRUE(d.pdatetext(1).Visible());
  EXPECT_EQ(d.pdatetext(1).Text(), Day(1100));
  // With both dates shown as text, the rate is the one field left to edit, so it gets the focus
  // with its text selected.
  EXPECT_EQ(d.Focus(), &d.prate(1));
  EXPECT_EQ(d.prate(1).SelLength(), d.prate(1).Length());
  Type(d.prate(1), "9");
  d.OKButton.Push();
  EXPECT_EQ(editor->PeriodDialog()->inputStartDay, 1100);
  EXPECT_EQ(File(), (Records{{0, 0.0}, {1000, 1.0}, {1100, 9.0}, {1101, 3.0}, {1200, 0.0}}));
  // The first period of one day keeps its start field; the rate has the focus.
  editor.reset();
  auto& first = Open({{0, 0.0}, {1000, 1.0}, {1001, 2.0}, {1100, 0.0}}, 0, Edit);
  EXPECT_TRUE(first.pdate(1).Visible());
  EXPECT_EQ(first.Focus(), &first.prate(1));
}

TEST_F(PeriodDialog, SplitAcceptsOnlyDaysInsideThePeriod) {
  auto& d = Open(kThree, 1, Split);
  EXPECT_EQ(d.Title(), "Split period");
  EXPECT_EQ(d.LabelInput(0).Text(), "Rate before split [%]:");
  EXPECT_EQ(d.LabelInput(1).Text(), "Split start date [mm/dd/yyyy]:");
  EXPECT_EQ(d.LabelInput(2).Text(), "Rate after split [%]:");
  EXPECT_TRUE(d.prate(2).Visible());
  EXPECT_FALSE(d.pdate(1).Visible() || d.pdatetext(1).Visible() || d.pdatetext(2).Visible());
  // The fields are numbered against their order on screen: prate(2) stands first and holds the
  // rate before the split, prate(1) the rate after it. Both begin with the period's present rate.
  EXPECT_EQ(d.prate(2).Text(), "2.0000");
  EXPECT_EQ(d.prate(1).Text(), "2.0000");
  EXPECT_EQ(d.pdate(2).Text(), "");
  EXPECT_EQ(d.Focus(), &d.prate(2));
  EXPECT_EQ(d.prate(2).SelLength(), d.prate(2).Length());
  EXPECT_FALSE(d.OKButton.Enabled());
  // A split on 1100 would leave no day for the first part, and 1200 already belongs to the next
  // period.
  for (std::int32_t day : {1100, 1200}) {
    Type(d.pdate(2), Day(day));
    EXPECT_FALSE(d.OKButton.Enabled()) << day;
  }
  // The outermost days allowed, leaving one day to the first part (1100) or to the second (1199).
  for (std::int32_t day : {1101, 1199}) {
    Type(d.pdate(2), Day(day));
    EXPECT_TRUE(d.OKButton.Enabled()) << day;
  }
  Type(d.prate(2), "1.5");
  Type(d.prate(1), "2.5");
  Type(d.pdate(2), Day(1150));
  d.OKButton.Push();
  EXPECT_EQ(editor->PeriodDialog()->inputStartDay, 1150);
  // The results are in time order, unlike the fields: inputRate1 is the rate before the split,
  // typed into prate(2), and inputRate2 the one after it, typed into prate(1).
  EXPECT_EQ(editor->PeriodDialog()->inputRate1, 1.5);
  EXPECT_EQ(editor->PeriodDialog()->inputRate2, 2.5);
  EXPECT_EQ(File(), (Records{{0, 0.0}, {1000, 1.0}, {1100, 1.5}, {1150, 2.5}, {1200, 3.0}, {1300, 0.0}}));
}

TEST_F(PeriodDialog, BadRatesKeepOKOffInEveryMode) {
  struct Mode {
    const char* what;
    Records records;
    int row;
    platform::PushButton& (*button)(WVariableInterestEditTable&);
    // Number of the rate field that receives the bad values, so that both rates of a split get
    // their turn.
    int field;
  };
  const std::vector<Mode> modes{
      {"first", {{0, 0.0}, {0, 0.0}}, -1, Add, 1}, {"add", kThree, -1, Add, 1},          {"edit", kThree, 1, Edit, 1},
      {"split before", kThree, 1, Split, 2},       {"split after", kThree, 1, Split, 1},
  };
  for (const Mode& m : modes) {
    auto& d = Open(m.records, m.row, m.button);
    if (!d.pdate(1).IsValid && d.pdate(1).Visible()) Type(d.pdate(1), Day(1000));
    // Adding to the three periods needs an end from 1300 on, so 1400 is typed there. Otherwise
    // 1150 does: it lies after the start of 1000 typed for a first period, and inside 1100 to 1199
    // for a split.
    if (!d.pdate(2).IsValid) Type(d.pdate(2), Day(m.row < 0 && m.records.size() > 2 ? 1400 : 1150));
    // The other rate gets a good value, so a disabled OK below can be due only to the field under
    // test.
    Type(d.prate(m.field == 1 ? 2 : 1), "5");
    Type(d.prate(m.field), "5");
    // Without this starting point the checks below would prove nothing, as OK might be off for
    // another reason.
    ASSERT_TRUE(d.OKButton.Enabled()) << m.what;
    for (const char* bad : {"0", "100.01", "150", ""}) {
      Type(d.prate(m.field), bad);
      EXPECT_FALSE(d.OKButton.Enabled()) << m.what << " " << bad;
    }
    d.CancelButton.Push();
    editor.reset();
  }
}

TEST_F(PeriodDialog, UnchangedRateIsStoredExactly) {
  // Rates with more decimals than the preference's 4, and one that no decimals can show.
  for (double rate : {2.123456, 1.0 / 3.0, 5.25}) {
    const Records records{{0, 0.0}, {1000, rate}, {1100, 0.0}};
    // This local name hides the fixture's table copy of the same name within the loop; File still
    // fills the fixture's one.
    auto& edit = Open(records, 0, Edit);
    EXPECT_EQ(edit.prate(1).Text(),
              MNumberFormatting::FormatDoubleWP(rate, std::max(4, MNumberFormatting::PrecisionValue(rate))));
    // Something other than the rate is changed, so OK has to save while the rate's text stays
    // untouched. For 1/3 that text cannot hold the full value, so the stored number must come from
    // the original rate and not from the field.
    Type(edit.pdate(2), Day(1199));
    edit.OKButton.Push();
    EXPECT_EQ(File(), (Records{{0, 0.0}, {1000, rate}, {1200, 0.0}})) << rate;
    editor.reset();
    auto& split = Open(records, 0, Split);
    Type(split.pdate(2), Day(1050));
    split.OKButton.Push();
    // Both halves of the split carry the exact rate as well.
    EXPECT_EQ(File(), (Records{{0, 0.0}, {1000, rate}, {1050, rate}, {1100, 0.0}})) << rate;
    editor.reset();
  }
  EXPECT_EQ(MNumberFormatting::FormatDoubleWP(2.123456, 6), "2.123456");
  // A rate the user changes is stored as typed.
  auto& d = Open({{0, 0.0}, {1000, 2.123456}, {1100, 0.0}}, 0, Edit);
  Type(d.prate(1), "2.12");
  d.OKButton.Push();
  EXPECT_EQ(File(), (Records{{0, 0.0}, {1000, 2.12}, {1100, 0.0}}));
}

TEST_F(PeriodDialog, LeavingARateShowsAtLeastThePreferredDecimals) {
  auto& d = Open(kThree, -1, Add);
  struct Case {
    const char* typed;
    const char* shown;
  };
  // Valid rates are padded to four decimals but never cut, so "5.123456" keeps its six. "0" and
  // "150" lie outside the limits and stay as typed, which lets the user see what was wrong.
  for (const Case& c : {Case{"5", "5.0000"}, Case{"5.123456", "5.123456"}, Case{"0", "0"}, Case{"150", "150"},
                        Case{"12.5", "12.5000"}}) {
    Type(d.prate(1), c.typed);
    // Moving the focus to another field is what sets off the rewriting.
    d.pdate(2).SetFocus();
    EXPECT_EQ(d.prate(1).Text(), c.shown) << c.typed;
    EXPECT_FALSE(d.prate(1).HasFocus);
  }
  // The last rate, 12.5, is valid; OK is off because the end date is still empty.
  EXPECT_FALSE(d.OKButton.Enabled());
}

TEST_F(PeriodDialog, LeavingADateWritesItInTheSystemFormat) {
  auto& d = Open({{0, 0.0}, {0, 0.0}}, -1, Add);
  struct Case {
    const char* typed;
    const char* shown;
  };
  // The system writes month/day/year; day 1000 is 27 September 1906, day 100000 is in 2177.
  for (const Case& c :
       {Case{"9/27/1906", "09/27/1906"}, Case{"09-27-1906", "09/27/1906"}, Case{"9.27.1906", "09/27/1906"},
        Case{"9/27", "9/27"}, Case{"13/1/1906", "13/1/1906"}, Case{"1/1/1900", "01/01/1900"}}) {
    Type(d.pdate(1), c.typed);
    // Leaving the field rewrites whatever reads as a full date, with slashes, dashes or dots
    // between its parts. "9/27" has no year and "13/1/1906" no such month, so both stay as typed.
    d.prate(1).SetFocus();
    EXPECT_EQ(d.pdate(1).Text(), c.shown) << c.typed;
  }
  // 1900 lies before the first day: rewritten all the same, and invalid.
  EXPECT_FALSE(d.pdate(1).IsValid);
  EXPECT_FALSE(d.OKButton.Enabled());
}

TEST_F(PeriodDialog, SelectAllForTheFocusedFieldWithText) {
  auto& d = Open(kThree, 1, Edit);
  ASSERT_EQ(d.Focus(), &d.pdate(1));
  EXPECT_TRUE(Enabled("EditSelectAll"));
  // A bare caret in the middle of the text, so that the command has something to change.
  d.pdate(1).SetSelection(2, 0);
  Choose("EditSelectAll");
  EXPECT_EQ(d.pdate(1).SelStart(), 0);
  EXPECT_EQ(d.pdate(1).SelLength(), d.pdate(1).Length());
  // With no field in focus there is nothing to select, and the menu item has to go off.
  d.ClearFocus();
  EXPECT_FALSE(Enabled("EditSelectAll"));
}

TEST_F(PeriodDialog, SheetStateFromOpeningToClose) {
  auto& d = Open(kThree, 1, Edit);
  EXPECT_TRUE(editor->sheetshown);
  EXPECT_FALSE(widths.closeBoxes.at(editor.get()));
  EXPECT_EQ(d.Frame(), platform::WindowFrame::Sheet);
  EXPECT_EQ(d.owner, editor.get());
  EXPECT_EQ(d.Owner(), editor.get());  // the platform's owner: the host makes it modal to the editor
  EXPECT_FALSE(editor->Close());
  // File > Quit beeps and is left to the application.
  EXPECT_FALSE(Choose("FileQuit"));
  EXPECT_EQ(fakes.sound.beeps, 1);
  // The rate is changed before Cancel, so the unchanged file below shows that the input was
  // dropped.
  Type(d.prate(1), "8");
  d.CancelButton.Push();
  EXPECT_FALSE(d.IsOpen());
  EXPECT_FALSE(editor->sheetshown);
  EXPECT_TRUE(widths.closeBoxes.at(editor.get()));
  EXPECT_EQ(File(), kThree);
  EXPECT_EQ(platform::Desktop::Front(), editor.get());
  EXPECT_EQ(editor->EditTableList.ListIndex(), 1);
  // The editor refused to close while the sheet was up; with the sheet gone it must close again.
  EXPECT_TRUE(editor->Close());
}

TEST_F(PeriodDialog, ButtonsSitAtTheRightEdgeWhateverTheirCaptions) {
  for (const char* lang : {"en", "de", "fr", "it", "nl"}) {
    texts::SetCurrentLanguage(lang);
    auto& d = Open(kThree, 1, Edit);
    EXPECT_EQ(d.OKButton.Left() + d.OKButton.Width(), 380 - 20) << lang;
    EXPECT_EQ(d.CancelButton.Left() + d.CancelButton.Width(), d.OKButton.Left() - 12) << lang;
    EXPECT_EQ(d.OKButton.Caption(), "OK") << lang;
    // A longer caption widens Cancel, and SetOptimumSizes must place the buttons again. OK keeps
    // its right edge at 360, so Cancel can grow only to the left.
    d.CancelButton.SetCaption("A much longer caption for Cancel");
    d.SetOptimumSizes();
    EXPECT_EQ(d.OKButton.Left() + d.OKButton.Width(), 360) << lang;
    EXPECT_EQ(d.CancelButton.Left() + d.CancelButton.Width(), d.OKButton.Left() - 12) << lang;
    d.CancelButton.Push();
    editor.reset();
  }
}
