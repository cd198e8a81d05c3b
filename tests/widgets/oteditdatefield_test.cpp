// The date field under the system's date orders: validation while typing, colour, limits,
// the key filter, the paste check and Today.
#include <gtest/gtest.h>

#include <string>

#include "dates/dateglobals.h"
#include "dates/datetexts.h"
#include "dates/daynumbers.h"
#include "platform/fakes.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "widgets/otcolors.h"
#include "widgets/oteditdatefield.h"
#include "widgets/systemdates.h"

namespace G = MGlobalsAndConstants;

namespace {

constexpr platform::Color kWhite = 0xFFFFFF;
// The expected colours are literals, not OTColors constants, so a change to the widgets' palette
// makes these tests fail instead of passing along with it.
constexpr platform::Color kNotOK = 0xFFC864;
// Takes day, month, year whatever order the system writes. The tables pair 01/01/1905 with 366,
// and 1904 was a leap year, so day 0 is 1 January 1904 and the dates of 1850 have negative
// numbers.
std::int32_t D(int day, int month, int year) { return MDates::DaynumberFromDayMonthYear(day, month, year); }

// Each test gets a fresh field wired to fake system services, starting with day/month/year and
// "/". Members are built in the order they are declared and destroyed in reverse, so the fakes
// exist before the field and outlive it; keep `fakes` above `field`.
class DateFieldTest : public ::testing::Test {
protected:
  void SetUp() override {
    MToday::ConnectDatesToSystem();
    System("DMY", "/");
    // These limits are 1 January 1905 to 31 December 2200. A test that needs others sets them
    // itself.
    field.PropertiesDaynumber(true, 366, 108477);
    field.TextChange.Handle([this] { ++changes; });
  }
  void TearDown() override {
    // The date globals and the keyboard state outlive the fixture. Without this reset, a changed
    // order or a held Command key would carry over into the next test of the same run.
    G::gSystemDateFields = {};
    G::gSystemFormat.clear();
    G::gToday = 0;
    platform::Keyboard() = {};
  }
  // The system writes short dates in this order with this separator, as recorded at start-up.
  void System(const char* order, const char* separator) {
    fakes.dateFormat.order = order;
    fakes.dateFormat.separator = separator;
    // Must follow the two assignments above, because the recorded format is built from what the
    // system reports at this moment.
    G::gSystemFormat = MDates::SystemDateFormat();
  }
  platform::FakeServices fakes;
  OTEditDateField field{"FieldDate", 0};
  int changes = 0;
};

// `validDate` says that the text is a real calendar date; `valid` that the date also lies within
// the limits.
struct Typed {
  const char* text;
  bool valid, validDate;
  platform::Color colour;
  // Since 0 stands for "unchanged", a case cannot expect 1 January 1904, whose day number is 0.
  std::int32_t daynumber;  // expected DayNumber; 0 keeps the marker value
};

// Puts one text into the field and compares everything validation sets. The field is reused from
// case to case, so each result must come from the new text and not from what the previous one left
// behind.
void Check(OTEditDateField& field, const char* order, const Typed& c) {
  constexpr std::int32_t kMarker = -77;
  // Planting a marker shows whether validation wrote the day number: a text that is no complete
  // date must leave -77 in place.
  field.DayNumber = kMarker;
  field.SetText(c.text);
  SCOPED_TRACE(testing::Message() << "order " << order << " text \"" << c.text << "\"");
  EXPECT_EQ(field.IsValid, c.valid);
  EXPECT_EQ(field.IsValidDate, c.validDate);
  // Comparing words gives a readable failure message. Anything but the not-OK colour counts as
  // white here.
  EXPECT_STREQ(field.BackColor() == kNotOK ? "not-OK" : "white", c.colour == kNotOK ? "not-OK" : "white");
  EXPECT_EQ(field.DayNumber, c.daynumber ? c.daynumber : kMarker);
  EXPECT_EQ(field.IsEmpty, std::string(c.text).empty());
}

}  // namespace

TEST_F(DateFieldTest, DayMonthYear) {
  // There are three outcomes besides a valid date. An unfinished text is invalid but white, an
  // impossible one is not-OK, and a real date beyond the limits is not-OK yet still stores its day
  // number: 1/1/2201 is day 108478, one past the maximum.
  const Typed cases[] = {
      {"", false, false, kWhite, 0},
      {"15", false, false, kWhite, 0},
      {"32/", false, false, kNotOK, 0},
      {"0/", false, false, kNotOK, 0},
      {"15/13", false, false, kWhite, 0},  // the second of two fields is not tested yet
      {"15/13/2020", false, false, kNotOK, 0},
      {"15/6/", false, false, kWhite, 0},
      {"15/6/20", false, false, kWhite, 0},
      {"15/6/2020", true, true, kWhite, D(15, 6, 2020)},
      {"15-6-2020", true, true, kWhite, D(15, 6, 2020)},
      {"15.6.2020", true, true, kWhite, D(15, 6, 2020)},
      {"01/01/1905", true, true, kWhite, 366},
      {"31/12/2200", true, true, kWhite, 108477},
      {"1/1/2201", false, true, kNotOK, D(1, 1, 2201)},
      {"31/4/2020", false, false, kNotOK, 0},
      {"29/2/2021", false, false, kNotOK, 0},
      {"29/2/2020", true, true, kWhite, D(29, 2, 2020)},
      {"15/6/1850", false, true, kNotOK, D(15, 6, 1850)},
      {"1/2/3/4", false, false, kNotOK, 0},
  };
  for (const auto& c : cases) Check(field, "DMY", c);
  // One change is raised for each text set, valid or not, including the empty text that opens the
  // table.
  EXPECT_EQ(changes, static_cast<int>(std::size(cases)));
}

TEST_F(DateFieldTest, MonthDayYear) {
  System("MDY", "/");
  // The first field is now the month, so "13/" is refused as soon as the separator closes it,
  // while the day in "6/32" is only judged once a third field follows.
  const Typed cases[] = {
      {"6/15/2020", true, true, kWhite, D(15, 6, 2020)},
      {"13/", false, false, kNotOK, 0},
      {"6/32", false, false, kWhite, 0},
      {"6/32/2020", false, false, kNotOK, 0},
      {"6/15/20", false, false, kWhite, 0},
      {"2/29/2020", true, true, kWhite, D(29, 2, 2020)},
      {"4/31/2020", false, false, kNotOK, 0},
  };
  for (const auto& c : cases) Check(field, "MDY", c);
}

TEST_F(DateFieldTest, YearMonthDay) {
  System("YMD", "-");
  // The lower minimum puts 15 June 1850 within the limits. That case is therefore valid, and its
  // not-OK colour can only come from the separate test of the year.
  field.PropertiesDaynumber(true, D(1, 1, 1800), 108477);
  const Typed cases[] = {
      {"2020-06-15", true, true, kWhite, D(15, 6, 2020)},
      {"2020/6/15", true, true, kWhite, D(15, 6, 2020)},
      // The year of the first field is range-tested while typing, whatever the limits.
      {"1850/6/15", true, true, kNotOK, D(15, 6, 1850)},
      {"202", false, false, kWhite, 0},
      {"202-", false, false, kNotOK, 0},
      {"2020-13", false, false, kWhite, 0},  // the second of two fields waits
      {"2020-13-1", false, false, kNotOK, 0},
      {"2020-6-32", false, false, kNotOK, 0},
      {"2020-6-0", false, false, kWhite, 0},  // a day still being typed
      {"2020-2-30", false, false, kNotOK, 0},
      {"2020-6-15-1", false, false, kNotOK, 0},
  };
  for (const auto& c : cases) Check(field, "YMD", c);
}

TEST_F(DateFieldTest, TheSystemOrderIsReadAgainAtEveryChange) {
  // Under day/month/year this reads as day 6 of month 15, which does not exist.
  field.SetText("6/15/2020");
  EXPECT_FALSE(field.IsValid);
  // Only the fake system changes here, not the recorded gSystemFormat. Setting the same text again
  // must validate it anew, now as 15 June.
  fakes.dateFormat.order = "MDY";
  field.SetText("6/15/2020");
  EXPECT_TRUE(field.IsValid);
  EXPECT_EQ(field.DayNumber, D(15, 6, 2020));
}

TEST_F(DateFieldTest, KeyFilterBeepsAtAnythingButDigitsAndSeparators) {
  // The ":" takes the part of the system's own separator, which has to pass next to "/", "-" and
  // ".".
  System("DMY", ":");
  for (const char* key :
       {"0", "9", "/", "-", ".", ":", "\x08", "\x7F", "\x03", "\x0D", "\x09", "\x1C", "\x1D", "\x1E", "\x1F"}) {
    // OfferKey returns true when the filter swallows the key, so false means that the key is
    // admitted.
    EXPECT_FALSE(field.OfferKey(key)) << "key code " << int(static_cast<unsigned char>(key[0]));
  }
  EXPECT_EQ(fakes.sound.beeps, 0);
  for (const char* key : {"a", " ", ",", "\x05", "\x01"}) {
    EXPECT_TRUE(field.OfferKey(key)) << "key code " << int(static_cast<unsigned char>(key[0]));
  }
  platform::Keyboard().command = true;
  EXPECT_TRUE(field.OfferKey("a")) << "the Command key plays no part";
  // Five refused keys in the loop and one more with Command held down.
  EXPECT_EQ(fakes.sound.beeps, 6);
  platform::Keyboard().command = false;
  // The "x" is swallowed and leaves no trace in the text. The result also shows that validation
  // splits the date at the system's ":" just as the filter admits it.
  for (const char* k : {"1", "5", "x", ":", "6", ":", "2", "0", "2", "0"}) field.TypeKey(k);
  EXPECT_EQ(field.Text(), "15:6:2020");
  EXPECT_TRUE(field.IsValid);
}

TEST_F(DateFieldTest, PasteCheck) {
  struct Case {
    const char* clipboard;
    bool ok;
  } cases[] = {
      {"15/6/2020", true},
      {"15-06-2020", true},
      {"15.6.2020", true},
      {"", false},
      {"15/6", false},
      {"1/2/3/4", false},
      {"31/4/2020", false},
      {"15/6/1850", false},
      {"15/6/2020x", false},
      {" 15/6/2020", false},
      // No date any order shows is longer than ten characters: leading zeros beyond it are refused.
      {"15/06/2020", true},
      {"015/06/2020", false},
      {"15/6/002020", false},
  };
  // Stricter than typing: the clipboard has to hold a complete date within the limits. An
  // unfinished "15/6" may stand in the field while typing but may not be pasted, and 15/6/1850 is
  // a real date refused for the limits alone.
  for (const auto& c : cases) {
    fakes.clipboard.text = c.clipboard;
    EXPECT_EQ(field.ClipboardOK(), c.ok) << "clipboard \"" << c.clipboard << "\"";
  }
  platform::MenuBar bar("bar");
  bar.Append("EditMenu").Append("EditPaste");
  fakes.clipboard.text = "15/6";
  field.RunEnableMenuItems(bar);
  EXPECT_FALSE(bar.Find("EditPaste")->Enabled());
  // Paste makes the check itself, so a refused text stays out even when the menu item was not
  // consulted.
  EXPECT_FALSE(field.Paste("15/6"));
  EXPECT_EQ(field.Text(), "");
  EXPECT_TRUE(field.Paste("15/6/2020"));
  EXPECT_TRUE(field.IsValid);
}

TEST_F(DateFieldTest, TodayWritesTheDateInTheSystemFormatSelected) {
  platform::MenuItem today("EditToday");
  // The menu item counts as handled even when the missing focus keeps the field from acting on it.
  EXPECT_TRUE(field.HandleMenu(today));
  EXPECT_EQ(field.Text(), "") << "without the focus nothing happens";
  field.HasFocus = true;
  EXPECT_TRUE(field.HandleMenu(today));
  EXPECT_EQ(field.Text(), "15/03/2009");  // the fake clock's day
  EXPECT_EQ(field.SelStart(), 0);
  EXPECT_EQ(field.SelLength(), field.Length());
  // The written date went through validation like a typed one, which is why validity and day
  // number are up to date.
  EXPECT_TRUE(field.IsValid);
  EXPECT_EQ(field.DayNumber, D(15, 3, 2009));

  platform::MenuItem selectAll("EditSelectAll"), clear("EditClear");
  // Today left the whole text selected. Collapsing the selection first makes sure that the next
  // check sees the work of Select All.
  field.SetSelection(2, 0);
  EXPECT_TRUE(field.HandleMenu(selectAll));
  EXPECT_EQ(field.SelLength(), field.Length());
  EXPECT_TRUE(field.HandleMenu(clear));
  EXPECT_TRUE(field.IsEmpty);
}

TEST_F(DateFieldTest, LimitsAsDayNumbersOrDayMonthYearTexts) {
  field.PropertiesDateString(false, "1/1/1905", "31/12/2200");
  EXPECT_FALSE(field.Visible());
  EXPECT_EQ(field.MinimumDay, 366);
  EXPECT_EQ(field.MaximumDay, 108477);
  EXPECT_EQ(field.MinimumString, "01/01/1905");
  EXPECT_EQ(field.MaximumString, "31/12/2200");
  System("YMD", "-");
  // Limit texts are read as day/month/year even while the system writes year-month-day: "1/2/2001"
  // is 1 February. Only the resulting MinimumString and MaximumString follow the system's format.
  field.PropertiesDateString(true, "15/6/2000", "1/2/2001");
  EXPECT_EQ(field.MinimumDay, D(15, 6, 2000));
  EXPECT_EQ(field.MinimumString, "2000-06-15");
  EXPECT_EQ(field.MaximumString, "2001-02-01");
  EXPECT_EQ(changes, 0) << "limits do not validate";
}

TEST_F(DateFieldTest, CheckingAgainstNewLimitsKeepsTextAndCaret) {
  field.SetText("15/06/2000");
  ASSERT_TRUE(field.IsValid);
  field.SetSelection(3, 2);
  // Forgets the change raised by SetText, so that the final count covers only the new limits and
  // the two checks.
  changes = 0;
  // The minimum moves to one day after the date in the field, so the date stays real but falls out
  // of range.
  field.PropertiesDaynumber(true, D(16, 6, 2000), 108477);
  EXPECT_TRUE(field.IsValid) << "limits alone do not validate";
  // Validates the text already there against the current limits, without raising TextChange or
  // moving the selection.
  field.IsValidCheck();
  EXPECT_FALSE(field.IsValid);
  EXPECT_TRUE(field.IsValidDate);
  EXPECT_EQ(field.DayNumber, D(15, 6, 2000));
  EXPECT_EQ(field.BackColor(), kNotOK);
  EXPECT_EQ(field.Text(), "15/06/2000");
  EXPECT_EQ(field.SelStart(), 3);
  EXPECT_EQ(field.SelLength(), 2);
  field.PropertiesDaynumber(true, 366, 108477);
  field.IsValidCheck();
  EXPECT_TRUE(field.IsValid);
  EXPECT_EQ(field.BackColor(), kWhite);
  EXPECT_EQ(changes, 0);
}

// A field takes no text longer than the longest date: typing stops at ten characters, and a
// longer text on the clipboard is refused as a whole, whatever it holds after the tenth.
TEST_F(DateFieldTest, TheTextIsNoLongerThanTheLongestDate) {
  EXPECT_EQ(field.LimitText(), OTEditDateField::kLongestDate);
  EXPECT_EQ(OTEditDateField::kLongestDate, 10);
  field.SetText("");
  // Eleven keys are offered one by one; the last "1" finds the field full and is dropped.
  for (char c : std::string("15/06/20201")) field.TypeKey(std::string(1, c));
  EXPECT_EQ(field.Text(), "15/06/2020");
  // Over ten million characters, beginning like a date and ending in a plausible year, so neither
  // end may decide the answer.
  const std::string huge = "01/01/" + std::string(10'000'000, '0') + "2020";
  fakes.clipboard.text = huge;
  EXPECT_FALSE(field.ClipboardOK());
  field.SetText("");
  // SetText("") raised a change of its own; from here on a refused paste must raise none.
  changes = 0;
  EXPECT_FALSE(field.Paste(huge));
  EXPECT_EQ(field.Text(), "");
  EXPECT_EQ(changes, 0);
}
