// The date-options sheet: what it shows at opening, the Today box, Edit > Today, what Save
// stores (and refuses) and Cancel leaves alone, its layout per language and button size, and
// how it holds the main window and a quit of the application while it shows.
#include <gtest/gtest.h>

#include <string>

#include "app/menubar.h"
#include "mainwindow/behaviour/wdateoptions.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/savedinputslots.h"
#include "support/windowtitles.h"
#include "texts/localizedstring.h"

namespace G = MGlobalsAndConstants;

namespace {

// The slot indexes SavedInput and SavedInputValid alike, so a stored start date is a day number in
// one and a flag at the same place in the other.
constexpr size_t kStartSlot = static_cast<size_t>(Slot::ScheduleStartDate);

// Arguments go day first whatever the display format: Day(3, 7, 2010) is 3 July, which the
// month-first tests show as 07/03/2010.
std::int32_t Day(int day, int month, int year) { return MDates::DaynumberFromDayMonthYear(day, month, year); }
std::string Text(std::int32_t day) { return MDates::DaynumberToDateString(day); }

// Takes the application's place behind the router and adds no command, so what the menu test sees
// enabled comes from the sheet and its field.
class NoCommands : public platform::MenuResponder {};

// Tests put values into the window first, then call Sheet(), which opens the sheet over that same
// window. References to the sheet or the values end with window.reset().
struct DateOptions : ::testing::Test, MainWindowFixture {
  // With this preference off the sheet ignores the stored start date and opens with today, so the
  // tests that store a date need it on.
  DateOptions() { application.prefs.saveValuesOnQuit = true; }
  // The language is global, and the layout test ends in German; without the reset later tests
  // would compare English texts with German ones.
  ~DateOptions() override { texts::SetCurrentLanguage("en"); }

  // The main window in front with the stored values the test gives, and the sheet over it; the
  // log starts with the sheet shown.
  WDateOptions& Sheet() {
    // An already open window is reused, because a new one would lose the values a test stored
    // through Values() or StoreStartDate().
    WMain& w = window ? *window : Open();
    // No rate table to follow at activation.
    w.PopupMainTable.SetVisible(false);
    if (!w.Visible()) w.Show();
    w.ShowDateOptions();
    // Opening the window may log steps of its own; cleared here, Count("Calculate") counts only
    // what the sheet causes.
    log.Clear();
    EXPECT_NE(w.DateOptions(), nullptr);
    return *w.DateOptions();
  }
  // Opens the window on demand so that values can be stored before the sheet reads them. The
  // reference belongs to the current window, so fetch it again after a reset.
  CXDocValues& Values() {
    if (!window) Open();
    return *window->values;
  }
  void StoreStartDate(std::int32_t day) {
    Values().SavedInput[kStartSlot] = day;
    // The flag has to go with the day: it marks the slot as holding a stored value.
    Values().SavedInputValid[kStartSlot] = true;
  }
  // The user selects the field's text and types over it.
  static void Type(platform::TextField& field, const std::string& text) {
    field.SetFocus();
    field.SetSelection(0, field.Length());
    // The backspace deletes the selection made above, so the new text starts from an empty field.
    field.TypeKey("\x08");
    // Keys go in one at a time, so the field's own key handling takes part, which SetText in other
    // tests does not ask for.
    for (char c : text) field.TypeKey(std::string(1, c));
  }
  void UseDayMonthYear() {
    fakes.dateFormat.order = "DMY";
    // The format is kept in a global, so changing the fake's order has no effect until it is read
    // again. Call this before the sheet opens, as the label and the dates are worded from it.
    G::gSystemFormat = MDates::SystemDateFormat();
  }
};

}  // namespace

TEST_F(DateOptions, FirstOpeningShowsTodayUncheckedAndNone) {
  WDateOptions& s = Sheet();
  EXPECT_EQ(s.EditStartDateField.Text(), Text(G::gToday));
  EXPECT_TRUE(s.EditStartDateField.IsValid);
  EXPECT_FALSE(s.CheckToday.Value());
  EXPECT_TRUE(s.EditStartDateField.Enabled());
  EXPECT_EQ(s.PopupDateAdjustmentDetails.Text(), "none");
  EXPECT_EQ(s.PopupDateAdjustmentDetails.ValueSet, 0);
  EXPECT_EQ(s.LabelTitle.Text(), "Date Options");
  EXPECT_EQ(s.LabelDateOption(0).Text(), "Start date [mm/dd/yyyy]:");
  EXPECT_EQ(s.LabelDateOption(1).Text(), "Date adjustment:");
  EXPECT_EQ(s.CheckToday.Caption(), "Today");
  EXPECT_EQ(s.CheckToday.HelpTag(), "Check to use the current date,\runcheck to enter a date");
  EXPECT_EQ(s.PopupDateAdjustmentDetails.HelpTag(), "Select the date adjustment option");
  // Day 0 is 1 January 1904. That leap year has 366 days, so 366 is 1 January 1905; 108477 is 31
  // December 2200. Both limits are themselves allowed.
  EXPECT_EQ(s.EditStartDateField.MinimumDay, 366);
  EXPECT_EQ(s.EditStartDateField.MaximumDay, 108477);
  EXPECT_EQ(s.Owner(), &w());
  EXPECT_EQ(s.owner, &w());
  EXPECT_TRUE(w().sheetshown);
  // The main window loses its close box while the sheet is attached; the Save test checks that it
  // comes back.
  EXPECT_FALSE(desktop.windows.closeBoxes[&w()]);
  EXPECT_EQ(platform::Desktop::Front(), &s);
}

TEST_F(DateOptions, StoredStartDateShowsOnlyWhenValuesAreKept) {
  const std::int32_t stored = Day(3, 7, 2010);
  struct Case {
    bool saveOnQuit;
    std::int32_t shown;
  };
  // With values kept, 3 July 2010 is shown; without, the same stored day is passed over for today.
  for (const Case c : {Case{true, stored}, Case{false, G::gToday}}) {
    application.prefs.saveValuesOnQuit = c.saveOnQuit;
    Open();
    StoreStartDate(stored);
    WDateOptions& s = Sheet();
    EXPECT_EQ(s.EditStartDateField.Text(), Text(c.shown)) << "save on quit " << c.saveOnQuit;
    s.ButtonSave.Push();
    // Save writes what the field shows, so in the second case today replaces the stored 2010 date.
    EXPECT_EQ(Values().SavedInput[kStartSlot], c.shown) << "save on quit " << c.saveOnQuit;
    EXPECT_TRUE(Values().SavedInputValid[kStartSlot]);
    EXPECT_EQ(log.Count("Calculate"), 1);
    log.Clear();
    // The next case needs a fresh window, and the log is emptied before it so that its one
    // Calculate is counted from zero.
    window.reset();
  }
}

TEST_F(DateOptions, StoredUseTodayOpensCheckedWithTodayInADisabledField) {
  // A date other than today is stored on purpose: UseToday must win over it at opening, and Save
  // must then overwrite it.
  StoreStartDate(Day(3, 7, 2010));
  Values().UseToday = true;
  WDateOptions& s = Sheet();
  EXPECT_TRUE(s.CheckToday.Value());
  EXPECT_EQ(s.EditStartDateField.Text(), Text(G::gToday));
  EXPECT_FALSE(s.EditStartDateField.Enabled());
  // The limits tag belongs to a field that can be typed in, so the disabled field has none.
  EXPECT_EQ(s.EditStartDateField.HelpTag(), "");
  s.ButtonSave.Push();
  EXPECT_EQ(Values().SavedInput[kStartSlot], G::gToday);
  EXPECT_TRUE(Values().SavedInputValid[kStartSlot]);
  EXPECT_TRUE(Values().UseToday);
  EXPECT_EQ(w().DateOptions(), nullptr);
}

TEST_F(DateOptions, UncheckingGivesTheFieldTheFocusAndTheLimitsTag) {
  UseDayMonthYear();
  WDateOptions& s = Sheet();
  // This date is lost once the box is checked: today replaces it, and unchecking leaves today in
  // the field instead of bringing 2010 back.
  s.EditStartDateField.SetText(Text(Day(3, 7, 2010)));
  s.CheckToday.SetValue(true);
  EXPECT_EQ(s.EditStartDateField.Text(), Text(G::gToday));
  EXPECT_FALSE(s.EditStartDateField.Enabled());
  s.CheckToday.SetValue(false);
  OTEditDateField& f = s.EditStartDateField;
  EXPECT_EQ(f.Text(), Text(G::gToday));
  EXPECT_TRUE(f.Enabled());
  EXPECT_EQ(s.Focus(), &f);
  EXPECT_TRUE(f.HasFocus);
  EXPECT_EQ(f.SelStart(), 0);
  // The whole text is selected, so the first key typed replaces today's date.
  EXPECT_EQ(f.SelLength(), f.Length());
  EXPECT_EQ(f.HelpTag(), "Enter a date from 01/01/1905 to 31/12/2200 (year must have 4 digits)");
  EXPECT_EQ(s.LabelDateOption(0).Text(), "Start date [dd/mm/yyyy]:");
}

TEST_F(DateOptions, EditTodayIsEnabledOnlyWhileTheFieldHasTheFocus) {
  WDateOptions& s = Sheet();
  NoCommands app;
  Menu bar;
  platform::CommandRouter router(bar, app);
  platform::MenuItem& today = *bar.Find("EditToday");
  OTEditDateField& f = s.EditStartDateField;
  // The test must begin without focus in the field, otherwise the item could be enabled from the
  // start.
  s.ClearFocus();
  router.PrepareMenus();
  EXPECT_FALSE(today.Enabled());

  Type(f, Text(Day(3, 7, 2010)));
  // No format is set in this test, so the text is month first. The check also proves that the
  // field differs from today before the command runs.
  ASSERT_EQ(f.Text(), "07/03/2010");
  router.PrepareMenus();
  EXPECT_TRUE(today.Enabled());
  EXPECT_TRUE(router.Choose("EditToday"));
  EXPECT_EQ(f.Text(), Text(G::gToday));
  EXPECT_EQ(f.SelStart(), 0);
  EXPECT_EQ(f.SelLength(), f.Length());

  // The sheet's own command, as it answers without the field in the walk.
  f.SetText("");
  // The command is called directly on the sheet while the field still has the focus from Type, so
  // it fills in today.
  EXPECT_TRUE(s.EditToday());
  EXPECT_EQ(f.Text(), Text(G::gToday));
  s.ClearFocus();
  f.SetText("");
  // Without focus the command still answers true, meaning it was handled, but the field stays
  // empty. The return value alone does not tell whether a date was written.
  EXPECT_TRUE(s.EditToday());
  EXPECT_EQ(f.Text(), "");
}

TEST_F(DateOptions, SaveStoresAllThreeChoicesAndCalculatesThenCloses) {
  WDateOptions& s = Sheet();
  Type(s.EditStartDateField, Text(Day(3, 7, 2010)));
  s.PopupDateAdjustmentDetails.SetValue(1);
  s.ButtonSave.Push();
  EXPECT_EQ(Values().DateAdjustmentDetails, 1);
  EXPECT_EQ(Values().SavedInput[kStartSlot], Day(3, 7, 2010));
  EXPECT_TRUE(Values().SavedInputValid[kStartSlot]);
  EXPECT_FALSE(Values().UseToday);
  // Three values change but the calculation runs once, after a single Save.
  EXPECT_EQ(log.Count("Calculate"), 1);
  EXPECT_TRUE(s.IsClosed());
  EXPECT_EQ(w().DateOptions(), nullptr);
  EXPECT_FALSE(w().sheetshown);
  EXPECT_TRUE(desktop.windows.closeBoxes[&w()]);
}

TEST_F(DateOptions, SaveOfAnEmptyOrUnfinishedDateStoresToday) {
  // Nothing typed, no year, a two-digit year, month 13 with day 45, and a letter: none reads as a
  // full date. Save then stores today, neither keeping the earlier 2010 date nor refusing.
  for (const char* typed : {"", "07/03", "07/03/20", "13/45/2010", "x"}) {
    Open();
    StoreStartDate(Day(3, 7, 2010));
    WDateOptions& s = Sheet();
    s.EditStartDateField.SetText(typed);
    s.ButtonSave.Push();
    EXPECT_EQ(Values().SavedInput[kStartSlot], G::gToday) << '"' << typed << '"';
    EXPECT_TRUE(Values().SavedInputValid[kStartSlot]) << typed;
    EXPECT_EQ(w().DateOptions(), nullptr) << typed;
    window.reset();
  }
}

TEST_F(DateOptions, SaveOfADateOutsideTheLimitsBeepsAndKeepsTheSheet) {
  UseDayMonthYear();
  StoreStartDate(Day(3, 7, 2010));
  Values().DateAdjustmentDetails = 0;
  WDateOptions& s = Sheet();
  // A second choice is changed as well, to show that a refused Save stores nothing at all, not
  // even the valid pop-up value.
  s.PopupDateAdjustmentDetails.SetValue(1);
  // One day beyond each limit: 31/12/1904 is day 365, below 366, and 01/01/2201 is day 108478,
  // above 108477.
  for (const char* typed : {"31/12/1904", "01/01/2201"}) {
    // Reset for each date, so that exactly one beep per refused Save is counted.
    fakes.sound.beeps = 0;
    Type(s.EditStartDateField, typed);
    // IsValidDate says the text is a real date, IsValid that it also lies within the limits. Only
    // this combination is refused; text that is no date would be saved as today.
    ASSERT_TRUE(s.EditStartDateField.IsValidDate && !s.EditStartDateField.IsValid) << typed;
    s.TypeKey("\r");  // Return presses Save
    EXPECT_EQ(fakes.sound.beeps, 1) << typed;
    EXPECT_EQ(Values().SavedInput[kStartSlot], Day(3, 7, 2010)) << typed;
    EXPECT_EQ(Values().DateAdjustmentDetails, 0) << typed;
    EXPECT_EQ(log.Count("Calculate"), 0) << typed;
    EXPECT_EQ(w().DateOptions(), &s) << typed;
    EXPECT_TRUE(s.Visible() && w().sheetshown) << typed;
    EXPECT_EQ(s.EditStartDateField.Text(), typed);
  }
  // The lowest allowed date goes through in the same sheet, and the adjustment chosen before the
  // two refusals is stored with it.
  Type(s.EditStartDateField, "01/01/1905");
  s.TypeKey("\r");
  EXPECT_EQ(Values().SavedInput[kStartSlot], 366);
  EXPECT_EQ(Values().DateAdjustmentDetails, 1);
  EXPECT_EQ(log.Count("Calculate"), 1);
  EXPECT_EQ(w().DateOptions(), nullptr);
}

TEST_F(DateOptions, CancelAfterChangingEverythingStoresNothing) {
  StoreStartDate(Day(3, 7, 2010));
  Values().DateAdjustmentDetails = 0;
  Values().UseToday = false;
  WDateOptions& s = Sheet();
  Type(s.EditStartDateField, Text(Day(4, 8, 2011)));
  s.PopupDateAdjustmentDetails.SetValue(1);
  // Checking the box comes last, since it also replaces the typed date with today; all three
  // stored values now differ from the sheet.
  s.CheckToday.SetValue(true);
  fakes.sound.beeps = 0;
  // The button has to carry this flag for Escape to reach it in the next step.
  EXPECT_TRUE(s.ButtonCancel.Cancel());
  s.TypeKey("\x1b");  // Escape presses Cancel
  EXPECT_EQ(Values().SavedInput[kStartSlot], Day(3, 7, 2010));
  EXPECT_EQ(Values().DateAdjustmentDetails, 0);
  EXPECT_FALSE(Values().UseToday);
  EXPECT_EQ(log.Count("Calculate"), 0);
  EXPECT_EQ(w().DateOptions(), nullptr);
  EXPECT_FALSE(w().sheetshown);
}

TEST_F(DateOptions, AnAdjustmentCodeThatNoRowCarriesSelectsEndOfMonth) {
  // The rows carry 0 for none and 1 for end of month. Code 4 matches neither and falls to the row
  // with 1, so opening and saving the sheet changes the stored 4 to 1.
  Values().DateAdjustmentDetails = 4;
  WDateOptions& s = Sheet();
  EXPECT_EQ(s.PopupDateAdjustmentDetails.Text(), "end of month");
  s.ButtonSave.Push();
  EXPECT_EQ(Values().DateAdjustmentDetails, 1);
}

TEST_F(DateOptions, ButtonsTakeTheirBestSizeAtTheRightEdge) {
  desktop.windows.answerBestRect = true;
  // Left, top, right, bottom: the width is 69 - 0 = 69.
  desktop.windows.bestRect = {0, 130, 69, 150};
  WDateOptions& s = Sheet();
  // Placed from the right edge at 400: Save at 400 - 69 = 331, then a gap of 12 and Cancel at 331
  // - 12 - 69 = 250.
  EXPECT_EQ(s.ButtonSave.Left(), 331);
  EXPECT_EQ(s.ButtonCancel.Left(), 250);
  EXPECT_EQ(s.ButtonSave.Width(), 69);
  EXPECT_EQ(s.ButtonCancel.Width(), 69);
}

TEST_F(DateOptions, CheckBoxAndPopupFollowTheLanguage) {
  struct Case {
    const char* lang;
    // The pop-up ends at 400 in each language, so a smaller left means a larger width: 271 + 129
    // and, in Dutch, 231 + 169.
    int checkLeft, checkWidth, popupLeft, popupWidth;
  };
  for (const Case c : {Case{"en", 200, 60, 271, 129}, Case{"it", 200, 60, 271, 129}, Case{"nl", 180, 70, 231, 169},
                       Case{"fr", 181, 84, 271, 129}, Case{"de", 178, 85, 271, 129}}) {
    // The language is set before the window and sheet are built, because captions and places are
    // checked as they stand at opening.
    texts::SetCurrentLanguage(c.lang);
    Open();
    WDateOptions& s = Sheet();
    windowtitles::ExpectTitle(s, c.lang, "LocPopups.DateOptionsTitle", "Date Options", "the date-options sheet");
    EXPECT_EQ(s.CheckToday.Left(), c.checkLeft) << c.lang;
    EXPECT_EQ(s.CheckToday.Width(), c.checkWidth) << c.lang;
    EXPECT_EQ(s.PopupDateAdjustmentDetails.Left(), c.popupLeft) << c.lang;
    EXPECT_EQ(s.PopupDateAdjustmentDetails.Width(), c.popupWidth) << c.lang;
    s.ButtonCancel.Push();
    window.reset();
  }
}

TEST_F(DateOptions, AQuitWhileTheSheetShowsIsStoppedAndKeepsTheEdits) {
  WDateOptions& s = Sheet();
  // An unfinished date is used because Save would turn it into today; finding it unchanged later
  // shows that the refused quit did not save.
  Type(s.EditStartDateField, "07/03/20");
  fakes.sound.beeps = 0;
  // File > Quit with the sheet in front beeps and leaves the command to the application.
  EXPECT_FALSE(s.FileQuit());
  EXPECT_EQ(fakes.sound.beeps, 1);
  // The application's quit asks the sheet to close.
  application.quitting = true;
  // The refusal also has to stop the application's quit: one stop is counted, TryingToQuit turns
  // false, and the second beep follows the one from FileQuit.
  EXPECT_FALSE(s.Close(true));
  EXPECT_EQ(application.stops, 1);
  EXPECT_FALSE(application.TryingToQuit());
  EXPECT_EQ(fakes.sound.beeps, 2);
  EXPECT_EQ(platform::Desktop::Front(), &w());
  EXPECT_FALSE(s.IsClosed());
  EXPECT_EQ(s.EditStartDateField.Text(), "07/03/20");
  EXPECT_TRUE(w().sheetshown);
  // The main window's close box asks nothing while the sheet is attached.
  EXPECT_FALSE(w().Close());
  // The refused close must not reach the application as a quit.
  EXPECT_EQ(application.quits, 0);
  // Closed normally, the sheet lets the main window go.
  s.ButtonCancel.Push();
  EXPECT_FALSE(w().sheetshown);
  EXPECT_TRUE(w().Close());
  EXPECT_EQ(application.quits, 1);
}

TEST_F(DateOptions, EachOpeningMakesANewSheet) {
  WDateOptions& first = Sheet();
  first.ButtonCancel.Push();
  EXPECT_EQ(w().DateOptions(), nullptr);
  // Closing and discarding are separate steps: the sheet is freed only when the scheduler runs,
  // and the first reference must not be used from here on.
  fakes.scheduler.Advance(0);  // the closed sheet is discarded
  WDateOptions& second = Sheet();
  Type(second.EditStartDateField, "07/03");
  // A second request while it shows keeps the sheet and its edits.
  w().ShowDateOptions();
  // The same object is compared, not just an open sheet, since a replacement would have lost the
  // half-typed date.
  EXPECT_EQ(w().DateOptions(), &second);
  EXPECT_EQ(second.EditStartDateField.Text(), "07/03");
  second.ButtonCancel.Push();
}
