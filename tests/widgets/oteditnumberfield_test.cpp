// The number field: which keys get in, what may be pasted, how a text validates and colours the
// field, and the limit texts of the help tags.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "formatting/globalsandconstants.h"
#include "platform/fakes.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "widgets/otcolors.h"
#include "widgets/oteditnumberfield.h"
#include "widgets/systemseparators.h"

namespace G = MGlobalsAndConstants;

namespace {

constexpr platform::Color kNumberFieldWhite = 0xFFFFFF;
constexpr platform::Color kNumberFieldNotOK = 0xFFC864;  // 255, 200, 100

// Runs a number field against fake services with "." for decimals and "," for thousands unless a
// test chooses otherwise. `fakes` is declared before `field` so that the services exist for as
// long as the field does.
class NumberFieldTest : public ::testing::Test {
protected:
  void SetUp() override {
    Separators(".", ",");
    field.TextChange.Handle([this] { ++changes; });
  }
  void TearDown() override {
    // The separators are global state and must be put back for the tests that follow. This works
    // here because the fakes are still alive while TearDown runs.
    Separators(".", "");
    platform::Keyboard() = {};
  }
  // Sets the separators in both places that hold them: the fake system, which ReadSystemSeparators
  // reads, and the formatting globals. Changing only one of them would let reading and writing of
  // numbers disagree.
  void Separators(const std::string& dec, const std::string& thou) {
    fakes.numberFormat.decimal = dec;
    fakes.numberFormat.thousands = thou;
    MNumberFormatting::ReadSystemSeparators();
    G::gDecSep = dec;
    G::gThouSep = thou;
    // Has to be kept in step with the two separators. When they are equal, the limit texts are not
    // grouped and the shared character reads as the decimal separator.
    G::gSameDecThouSep = dec == thou;
  }
  int Beeps() const { return fakes.sound.beeps; }
  platform::FakeServices fakes;
  OTEditNumberField field{"FieldInput", 0};
  int changes = 0;
};

// Names a colour for failure messages; "other" keeps a third colour from passing as either of the
// two expected ones.
const char* Colour(platform::Color c) {
  return c == kNumberFieldWhite ? "white" : c == kNumberFieldNotOK ? "not-OK" : "other";
}

}  // namespace

TEST_F(NumberFieldTest, ValidationSetsValidityColourAndBeep) {
  // A text that reads as 0 below the minimum stays white, since "0" can still grow into "0.01";
  // above the maximum, 0 is not-OK at once. A text without digits, such as ".", is invalid even
  // where 0 is allowed. A misplaced minus sign is not-OK whatever the value: "5-" reads as 5,
  // within -25..100, and still fails with a beep.
  struct Case {
    double min, max;
    const char* text;
    bool valid, empty;
    platform::Color colour;
    int beeps;
  } cases[] = {
      {0, 100, "", false, true, kNumberFieldWhite, 0},
      {0.01, 100, "0", false, false, kNumberFieldWhite, 0},
      {0.01, 100, "0.001", false, false, kNumberFieldNotOK, 0},
      {0, 100, "100", true, false, kNumberFieldWhite, 0},
      {0, 100, "100.5", false, false, kNumberFieldNotOK, 0},
      {1, 100, "-", false, false, kNumberFieldWhite, 0},
      {0, 100, ".", false, false, kNumberFieldWhite, 0},
      {0, 10000, ",", false, false, kNumberFieldWhite, 0},
      {-100, -1, "-", false, false, kNumberFieldNotOK, 0},  // reads 0, above a maximum below 0
      {-100, -1, ".", false, false, kNumberFieldNotOK, 0},
      {-25, 100, "-5", true, false, kNumberFieldWhite, 0},
      {-25, 100, "5-", false, false, kNumberFieldNotOK, 1},
      {-25, 100, "-5-", false, false, kNumberFieldNotOK, 1},  // a second minus sign is misplaced too
      {-25, 100, "--5", false, false, kNumberFieldNotOK, 1},  // it used to read as 0 and be valid
      {-25, 100, "5--", false, false, kNumberFieldNotOK, 1},
      {-25, 100, "-26", false, false, kNumberFieldNotOK, 0},
      {0, 1e6, "1,000.5", true, false, kNumberFieldWhite, 0},
      {0, 999, "1,000", false, false, kNumberFieldNotOK, 0},
  };
  for (const auto& c : cases) {
    OTEditNumberField f("F");
    int raised = 0;
    f.TextChange.Handle([&] { ++raised; });
    // The limits come first because setting them does not validate; only the text set afterwards
    // is judged by them.
    f.MinMax(c.min, c.max);
    // All cases share one fake sound, so beeps are counted as a difference.
    const int before = Beeps();
    f.SetText(c.text);
    SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\" limits " << c.min << ".." << c.max);
    EXPECT_EQ(f.IsValid, c.valid);
    EXPECT_EQ(f.IsEmpty, c.empty);
    EXPECT_STREQ(Colour(f.BackColor()), Colour(c.colour));
    EXPECT_EQ(Beeps() - before, c.beeps);
    EXPECT_EQ(raised, 1);
  }
}

TEST_F(NumberFieldTest, ValueAndPrecisionKeepTheLastValidText) {
  field.MinMax(-1e6, 1e6);
  // Precision counts what stands after the decimal separator as written, so "1.250" gives 3
  // although its value is 1.25. In "1.2,5" the thousands separator drops out of the value but is
  // still counted, which also gives 3.
  struct Case {
    const char* text;
    double value;
    int precision;
  } cases[] = {
      {"1.250", 1.25, 3}, {"12", 12, 0}, {"3.", 3, 0}, {"1,234.5", 1234.5, 1}, {"1.2,5", 1.25, 3}, {"-0.5", -0.5, 1},
  };
  for (const auto& c : cases) {
    field.SetText(c.text);
    EXPECT_TRUE(field.IsValid) << c.text;
    EXPECT_DOUBLE_EQ(field.Value, c.value) << c.text;
    EXPECT_EQ(field.Precision, c.precision) << c.text;
  }
  // Stores 7.25 with two decimals. The two invalid texts that follow, one empty and one beyond
  // 1e6, must leave that pair untouched.
  field.SetText("7.25");
  field.SetText("");  // empty: invalid, keeps 7.25
  EXPECT_DOUBLE_EQ(field.Value, 7.25);
  EXPECT_EQ(field.Precision, 2);
  field.SetText("2000000");  // beyond the limit
  EXPECT_FALSE(field.IsValid);
  EXPECT_DOUBLE_EQ(field.Value, 7.25);
}

TEST_F(NumberFieldTest, NumbersReadInTheSystemsSeparators) {
  // The no-break space takes two bytes in UTF-8, so a separator may be longer than one char. Its
  // literal is split in two because a hex escape takes in every hex digit that follows and would
  // swallow the "234".
  struct Case {
    const char* dec;
    const char* thou;
    const char* text;
    double value;
  } cases[] = {
      {".", ",", "1,234,567.89", 1234567.89},
      {",", ".", "1.234.567,89", 1234567.89},
      {",", "\xC2\xA0",
       "1\xC2\xA0"
       "234,5",
       1234.5},  // no-break space groups
      {",", ".", "12,5", 12.5},
      {".", ",", "1.2.3", 1.2},  // reading stops at the second decimal separator
      {".", ",", "5-", 5},
      {".", ",", "-", 0},
      {".", ",", "abc", 0},
      {".", ",", "", 0},
      {",", ",", "1,5", 1.5},  // the same separator for both reads as the decimal one
  };
  for (const auto& c : cases) {
    // NumberOfText is static and knows no field; the separators set here are all that decides how
    // the text is read.
    Separators(c.dec, c.thou);
    EXPECT_DOUBLE_EQ(OTEditNumberField::NumberOfText(c.text), c.value)
        << "text \"" << c.text << "\" decimal \"" << c.dec << "\" thousands \"" << c.thou << "\"";
  }
}

TEST_F(NumberFieldTest, KeyFilterAdmitsOnlyWhatANumberWithinTheLimitsMayHold) {
  // A minus sign needs the start of the text, a minimum below 0 as an integer, and no other minus
  // sign left after the selection is replaced: "-5" takes one only when wholly selected. A second
  // decimal separator likewise passes only over a selection holding the first. The thousands
  // separator passes with a limit of 1000 or -1000 but not with 999.
  struct Case {
    double min, max;
    bool integer;
    const char* text;
    int selStart, selLength;
    const char* key;
    bool command;
    bool admitted;
  } cases[] = {
      {0, 100, false, "", 0, 0, "7", false, true},
      {0, 100, false, "", 0, 0, "\x08", false, true},
      {0, 100, false, "", 0, 0, "\x7F", false, true},
      {0, 100, false, "", 0, 0, "\x1C", false, true},
      {0, 100, false, "", 0, 0, "\x1F", false, true},
      {0, 100, false, "", 0, 0, "\x03", false, true},
      {0, 100, false, "", 0, 0, "\x0D", false, true},
      {0, 100, false, "", 0, 0, "\x09", false, true},
      {0, 100, false, "", 0, 0, "\x05", false, false},  // the Help key
      {0, 100, false, "", 0, 0, "a", false, false},
      {0, 100, false, "", 0, 0, "a", true, true},  // command keys pass silently
      {-25, 100, false, "", 0, 0, "-", false, true},
      {-25, 100, false, "5", 0, 0, "-", false, true},
      {-25, 100, false, "5", 1, 0, "-", false, false},
      {-25, 100, false, "-5", 0, 0, "-", false, false},
      {-25, 100, false, "-5", 0, 2, "-", false, true},
      {0, 100, false, "", 0, 0, "-", false, false},
      {-0.5, 100, false, "", 0, 0, "-", false, false},  // a minimum that is 0 as an integer
      {0, 100, true, "1", 1, 0, ".", false, false},
      {0, 100, false, "1", 1, 0, ".", false, true},
      {0, 100, false, "1.5", 3, 0, ".", false, false},
      {0, 100, false, "1.5", 0, 3, ".", false, true},
      {0, 999, false, "1", 1, 0, ",", false, false},
      {-999, 999, false, "1", 1, 0, ",", false, false},
      {0, 1000, false, "1,0", 0, 0, ",", false, true},  // anywhere, any number of times
      {-1000, 0, false, "", 0, 0, ",", false, true},
  };
  for (const auto& c : cases) {
    OTEditNumberField f("F");
    f.Properties(true, c.integer, c.min, c.max, 1);
    f.SetText(c.text);
    // The selection is set after the text and before the key, because the filter judges the text
    // as it would be once the selection is replaced.
    f.SetSelection(c.selStart, c.selLength);
    platform::Keyboard().command = c.command;
    // Read after SetText, so that a beep from validating the starting text would not be charged to
    // the key.
    const int before = Beeps();
    // True means swallowed, the opposite of `admitted` in the table.
    const bool swallowed = f.OfferKey(c.key);
    SCOPED_TRACE(testing::Message() << "key code " << int(static_cast<unsigned char>(c.key[0])) << " text \"" << c.text
                                    << "\" sel " << c.selStart << "+" << c.selLength << " limits " << c.min << ".."
                                    << c.max << (c.integer ? " integer" : "") << (c.command ? " command" : ""));
    EXPECT_EQ(!swallowed, c.admitted);
    EXPECT_EQ(Beeps() - before, (c.admitted ? 0 : 1));
  }
}

TEST_F(NumberFieldTest, TypingThroughTheFilterBuildsTheText) {
  // The maximum of 1000 is what admits the ",", and the minimum of -25 would admit a minus sign,
  // so the last key is refused for its position alone.
  field.Properties(true, false, -25, 1000, 1);
  for (const char* k : {"1", "x", ",", "0", ".", "5", ".", "-"}) field.TypeKey(k);
  EXPECT_EQ(field.Text(), "1,0.5");
  EXPECT_EQ(Beeps(), 3);  // the letter, the second separator and the minus sign after the caret's start
  EXPECT_TRUE(field.IsValid);
  EXPECT_DOUBLE_EQ(field.Value, 10.5);
  // One change for each of the five admitted keys; swallowed keys raise none.
  EXPECT_EQ(changes, 5);
}

TEST_F(NumberFieldTest, PasteCheck) {
  // Sixteen characters pass and seventeen do not. An empty clipboard is acceptable here, unlike in
  // the date field. The limits decide which signs may occur: "1,000" is refused under 999, and
  // "-12" under a minimum of 0.
  struct Case {
    double min, max;
    bool integer;
    const char* clipboard;
    bool ok;
  } cases[] = {
      {0, 1e20, false, "1234567890123456", true},
      {0, 1e20, false, "12345678901234567", false},
      {0, 1e20, false, "", true},
      {0, 100, false, "12.5", true},
      {0, 100, false, "1.2.5", false},
      {0, 100, true, "12.5", false},
      {-25, 100, false, "-12", true},
      {-25, 100, false, "1-2", false},
      {-25, 100, false, "-1-2", false},  // a minus sign only in front
      {-25, 100, false, "--5", false},
      {-25, 100, false, "5--", false},
      {0, 100, false, "-12", false},
      {0, 1000, false, "1,000", true},
      {0, 999, false, "1,000", false},
      {0, 100, false, "12a", false},
      {0, 100, false, " 12", false},
      {0, 100, false, "12\n", false},
  };
  for (const auto& c : cases) {
    OTEditNumberField f("F");
    f.Properties(true, c.integer, c.min, c.max, 1);
    fakes.clipboard.text = c.clipboard;
    EXPECT_EQ(f.ClipboardOK(), c.ok) << "clipboard \"" << c.clipboard << "\" limits " << c.min << ".." << c.max;
    // ClipboardOK reads the clipboard while Paste is handed its text; both have to reach the same
    // verdict, or the menu would offer a paste that is then refused.
    EXPECT_EQ(f.Paste(c.clipboard), c.ok) << "pasting \"" << c.clipboard << "\"";
  }
}

// The check runs at every opening of the Edit menu, on whatever the clipboard holds.
TEST_F(NumberFieldTest, PasteCheckRefusesLongTextsWhateverTheirLength) {
  OTEditNumberField f("F");
  // The wide limits on both sides allow minus and thousands separators, so that a refusal can only
  // come from the text itself.
  f.Properties(true, false, -1e20, 1e20, 1);
  const std::string euro = "\xE2\x82\xAC";
  // The length counts characters and includes the minus sign: "-" with sixteen digits is already
  // one too many. The last text ends in a character of three bytes and is refused too.
  for (const std::string& text : {std::string(17, '7'), std::string(65, '7'), std::string(10u << 20, '7'),
                                  "-" + std::string(16, '1'), std::string(16, '1') + euro}) {
    fakes.clipboard.text = text;
    EXPECT_FALSE(f.ClipboardOK()) << text.size() << " bytes";
  }
  fakes.clipboard.text = "-1,234,567.89012";
  EXPECT_TRUE(f.ClipboardOK()) << "sixteen characters";
}

TEST_F(NumberFieldTest, PasteReplacesTheSelectionAndValidates) {
  field.MinMax(0, 100);
  field.SetText("15");
  // Selects only the "1" of "15", so pasting "9" gives "95".
  field.SetSelection(0, 1);
  EXPECT_TRUE(field.Paste("9"));
  EXPECT_EQ(field.Text(), "95");
  EXPECT_TRUE(field.IsValid);
  EXPECT_FALSE(field.Paste("abc"));
  EXPECT_EQ(field.Text(), "95");
  // The check looks at the pasted text alone; validation judges the result.
  field.SetSelection(field.Length(), 0);
  EXPECT_TRUE(field.Paste(".5"));
  // The typing filter would refuse this second decimal separator, but the paste check does not
  // look at the text around the caret. Reading stops at the second separator, so Value is 95.5
  // after both pastes.
  EXPECT_TRUE(field.Paste(".5"));
  EXPECT_EQ(field.Text(), "95.5.5");
  EXPECT_DOUBLE_EQ(field.Value, 95.5);
}

TEST_F(NumberFieldTest, IsValidCheckFollowsNewLimitsSilently) {
  field.MinMax(-25, 100);
  field.SetText("50");
  ASSERT_TRUE(field.IsValid);
  ASSERT_EQ(changes, 1);
  field.MinMax(0, 10);
  EXPECT_TRUE(field.IsValid) << "limits alone change nothing";
  // Judges the unchanged 50 against 0..10. The owner is not told through TextChange, so the count
  // stays at 1.
  field.IsValidCheck();
  EXPECT_FALSE(field.IsValid);
  EXPECT_EQ(field.BackColor(), kNumberFieldNotOK);
  EXPECT_EQ(changes, 1);

  field.MinMax(-25, 100);
  // The misplaced minus sign beeps when the text is set; the repeated check must find the same
  // fault without beeping again.
  field.SetText("5-");
  EXPECT_EQ(Beeps(), 1);
  field.IsValidCheck();
  EXPECT_EQ(Beeps(), 1);
  EXPECT_FALSE(field.IsValid);
  EXPECT_EQ(field.BackColor(), kNumberFieldNotOK);
}

TEST_F(NumberFieldTest, LimitTexts) {
  // A fractional minimum keeps up to six decimals, so 0.0000015 is rounded to "0.000002", while a
  // maximum of 12.34 shows as "12.3". Whole limits are grouped in thousands, but the fractional
  // 1234.5 is not.
  struct Case {
    const char* dec;
    const char* thou;
    double min, max;
    const char* minText;
    const char* maxText;
  } cases[] = {
      {".", ",", -25, 100, "-25", "100"},
      {".", ",", -2500, 1000000, "-2,500", "1,000,000"},
      {".", ",", 0.01, 99.99, "0.01", "100"},  // a fractional maximum shows one decimal at most
      {".", ",", 0.0000015, 12.34, "0.000002", "12.3"},
      {",", ".", 1234.5, 25000, "1234,5", "25.000"},
      {",", ",", -2500, 1000000, "-2500", "1000000"},  // the same separators: no grouping
  };
  for (const auto& c : cases) {
    Separators(c.dec, c.thou);
    field.MinMax(c.min, c.max);
    SCOPED_TRACE(testing::Message() << "limits " << c.min << ".." << c.max << " separators \"" << c.dec << "\" \""
                                    << c.thou << "\"");
    EXPECT_EQ(field.MinimumString(), c.minText);
    EXPECT_EQ(field.MaximumString(), c.maxText);
  }
}

TEST_F(NumberFieldTest, EditMenuFollowsTheFocusTheOwnerKeeps) {
  platform::MenuBar bar("bar");
  auto& edit = bar.Append("EditMenu");
  // Everything starts disabled, so an item found enabled later was enabled by the field.
  for (const char* name : {"EditCopy", "EditPaste", "EditClear", "EditSelectAll"}) edit.Append(name).SetEnabled(false);
  auto enabled = [&](const char* name) { return bar.Find(name)->Enabled(); };
  field.MinMax(0, 100);
  field.SetText("42");
  // Paste is switched on by hand because the field only ever takes it away. The unusable "abc"
  // makes it do so even without the focus.
  bar.Find("EditPaste")->SetEnabled(true);
  fakes.clipboard.text = "abc";
  field.RunEnableMenuItems(bar);
  EXPECT_FALSE(enabled("EditPaste"));
  EXPECT_FALSE(enabled("EditSelectAll"));

  field.HasFocus = true;
  bar.Find("EditPaste")->SetEnabled(false);
  fakes.clipboard.text = "12";
  // With nothing selected there is nothing to copy, so Copy stays disabled while Clear and Select
  // All come on.
  field.SetSelection(0, 0);
  field.RunEnableMenuItems(bar);
  EXPECT_FALSE(enabled("EditPaste")) << "the field never enables Paste itself";
  EXPECT_TRUE(enabled("EditSelectAll"));
  EXPECT_TRUE(enabled("EditClear"));
  EXPECT_FALSE(enabled("EditCopy"));

  EXPECT_TRUE(field.HandleMenu(*bar.Find("EditSelectAll")));
  EXPECT_EQ(field.SelLength(), 2);
  // Copy follows the selection only when the enabling step runs again.
  field.RunEnableMenuItems(bar);
  EXPECT_TRUE(enabled("EditCopy"));
  const int before = changes;
  EXPECT_TRUE(field.HandleMenu(*bar.Find("EditClear")));
  EXPECT_EQ(field.Text(), "");
  EXPECT_EQ(changes, before + 1);

  // Without the focus both commands still report as handled, but text and selection stay as they
  // are.
  field.HasFocus = false;
  field.SetText("7");
  EXPECT_TRUE(field.HandleMenu(*bar.Find("EditClear")));
  EXPECT_TRUE(field.HandleMenu(*bar.Find("EditSelectAll")));
  EXPECT_EQ(field.Text(), "7");
  EXPECT_EQ(field.SelLength(), 0);
}

TEST_F(NumberFieldTest, PropertiesSetLimitsWithoutValidating) {
  field.SetText("5");
  ASSERT_FALSE(field.IsValid);  // limits 0..0 at first
  // The 5 would fit the new limits 1..10, yet IsValid stays false until something validates it
  // again.
  field.Properties(false, true, 1, 10, 2);
  EXPECT_FALSE(field.Visible());
  EXPECT_TRUE(field.IsInteger);
  EXPECT_EQ(field.Minimum, 1);
  EXPECT_EQ(field.Maximum, 10);
  EXPECT_EQ(field.Type, 2);
  EXPECT_FALSE(field.IsValid);
  field.Properties(true);
  EXPECT_TRUE(field.Visible());
  // The single change comes from SetText; neither call to Properties raises one.
  EXPECT_EQ(changes, 1);
}

TEST(NamedColours, HoldTheTableValues) {
  EXPECT_EQ(OTColors::kColorBlack, 0x000000u);
  EXPECT_EQ(OTColors::kColorDarkGrey, 0x7D7D7Du);
  EXPECT_EQ(OTColors::kColorWhite, 0xFFFFFFu);
  // The same number that the field tests repeat as their own literal, so a new shade has to be
  // changed there too.
  EXPECT_EQ(OTColors::kColorNotOK, 0xFFC864u);
  EXPECT_EQ(OTColors::kColorLightGrey, 0xEBEBEBu);
}

TEST_F(NumberFieldTest, NumbersTooLongForADoubleAreOutOfRange) {
  // The largest double is about 1.8e308, a number of 309 digits.
  constexpr double kLargest = std::numeric_limits<double>::max();
  // The limits are the largest finite doubles of either sign, so only a number that overflows can
  // be out of range: 308 nines are just below 1e308 and pass, 309 nines exceed the largest double
  // and fail.
  struct Case {
    int digits;
    bool negative;
    bool valid;
    platform::Color colour;
  } cases[] = {
      {1, false, true, kNumberFieldWhite},    {13, false, true, kNumberFieldWhite},
      {308, false, true, kNumberFieldWhite},  {309, false, false, kNumberFieldNotOK},
      {400, false, false, kNumberFieldNotOK}, {308, true, true, kNumberFieldWhite},
      {309, true, false, kNumberFieldNotOK},  {400, true, false, kNumberFieldNotOK},
  };
  for (const auto& c : cases) {
    field.MinMax(-kLargest, kLargest);
    const std::string text = (c.negative ? "-" : "") + std::string(static_cast<size_t>(c.digits), '9');
    field.SetText(text);
    SCOPED_TRACE(testing::Message() << c.digits << " nines" << (c.negative ? ", negative" : ""));
    EXPECT_EQ(field.IsValid, c.valid);
    EXPECT_STREQ(Colour(field.BackColor()), Colour(c.colour));
    // Value is checked for valid texts only, because an invalid one leaves the previous case's
    // number in place.
    if (c.valid) {
      EXPECT_TRUE(std::isfinite(field.Value));
      EXPECT_EQ(field.Value < 0, c.negative);
    }
  }
  // Overflow reads as infinity with the sign of the text, which an ordinary comparison with the
  // limits then rejects.
  EXPECT_EQ(OTEditNumberField::NumberOfText(std::string(400, '9')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(OTEditNumberField::NumberOfText("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
  // A fraction too small for a double reads as 0, not as out of range.
  EXPECT_EQ(OTEditNumberField::NumberOfText("0." + std::string(400, '0') + "1"), 0.0);
  // These limits contain 0, so an overflow that was read as 0 would wrongly count as valid here.
  field.MinMax(0, 100);
  field.SetText(std::string(309, '9'));
  EXPECT_FALSE(field.IsValid) << "out of range, not read as 0";
  EXPECT_STREQ(Colour(field.BackColor()), "not-OK");
}

TEST_F(NumberFieldTest, OwnersKeyDownSeesOnlyTheKeysTheFilterLetsThrough) {
  field.Properties(true, true, 0, 100, 0);
  std::vector<std::string> ownerSaw;
  // The field's own filter comes first: "a" and "." are stopped there and never reach this
  // handler. Returning true swallows "7" without a beep, so it is seen by the owner but missing
  // from the text.
  field.KeyDown.Handle([&](const std::string& key) {
    ownerSaw.push_back(key);
    return key == "7";  // the owner may still swallow an admitted key
  });
  for (const char* k : {"1", "a", "7", "2", "."}) field.TypeKey(k);
  EXPECT_EQ(field.Text(), "12");
  EXPECT_EQ(ownerSaw, (std::vector<std::string>{"1", "7", "2"}));
  EXPECT_EQ(Beeps(), 2) << "the letter and the decimal separator of a whole-number field";
}

TEST_F(NumberFieldTest, OwnersEnablingStepRunsAfterTheFieldsOwn) {
  platform::MenuBar bar("bar");
  auto& paste = bar.Append("EditMenu").Append("EditPaste");
  // Starts as true so that the test also fails if the owner's handler is never run.
  bool pasteEnabledWhenOwnerRan = true;
  field.EnableMenuItems.Handle(
      [&](platform::MenuBar& b) { pasteEnabledWhenOwnerRan = b.Find("EditPaste")->Enabled(); });
  field.MinMax(0, 100);
  fakes.clipboard.text = "abc";
  // The field first disables Paste because of "abc"; the owner's handler then runs and sees it
  // already off, which leaves the owner the last word on the menu.
  field.RunEnableMenuItems(bar);
  EXPECT_FALSE(paste.Enabled());
  EXPECT_FALSE(pasteEnabledWhenOwnerRan);
}
