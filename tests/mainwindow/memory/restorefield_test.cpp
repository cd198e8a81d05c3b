// Writing a saved input back into its field: decimals, empty slots, dates and the caret.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "dates/datetexts.h"
#include "formatting/numberformatting.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/memory/savefield.h"
#include "mainwindow/savedinputslots.h"
#include "memorytestsupport.h"
#include "widgets/systemseparators.h"

namespace {

// Puts values straight into the saved slots, restores one into a field and compares the text
// shown, so a wrong text points at the restore alone. A number's text depends on its slot, the
// current calculation, the valid flag and the precision saved with it. This constant is the entry
// of gPrecision that makes a restore show the decimals as typed; the fixture starts with it off.
// The last test goes through InputSaveField as well, for the full round trip.
constexpr std::size_t kPrecisionSwitch = 2;

struct RestoreField : ::testing::Test, MemoryFixture {
  // The text FieldInput(k) shows after the restore of `slot`, the field holding `before`.
  std::string Restored(std::int32_t k, std::int32_t slot, const std::string& before = "before") {
    // The seeded text tells two outcomes apart: a slot that leaves the field alone still shows
    // "before", one that empties it shows "".
    Number(k, before);
    // Starting at 0 means a caret found at the end was moved there by the restore, even when the
    // text stayed "before".
    w().FieldInput(k).SetSelStart(0);
    // InputRestoreSaved sets this flag around its field writes; a single field restored directly
    // needs it set by hand.
    w().IsRestoring = true;
    w().InputRestoreField(k, slot);
    w().IsRestoring = false;
    EXPECT_EQ(w().FieldInput(k).SelStart(), w().FieldInput(k).Length()) << "caret after slot " << slot;
    return w().FieldInput(k).Text();
  }
  // The fakes must change before ReadSystemSeparators, which picks the new characters up for later
  // formatting and parsing.
  void UseSeparators(const std::string& decimal, const std::string& thousands) {
    fakes.numberFormat.decimal = decimal;
    fakes.numberFormat.thousands = thousands;
    MNumberFormatting::ReadSystemSeparators();
    MNumberFormatting::SetDecSep();
  }
};

}  // namespace

TEST_F(RestoreField, EachSlotShowsItsDecimalsAndItsEmptyText) {
  struct Case {
    const char* what;
    std::int32_t calculation;
    std::int32_t slot;
    double value;
    // The rows without a value still hold a number, so a restore that ignored the flag would show
    // 4 or -50.
    bool valid;
    std::int32_t typed;
    const char* off;  // with the switch preference off
    const char* on;   // with it on
  };
  // With the switch off, 7.256 is rounded to the 2 percentage decimals, "7.26"; with it on, the 3
  // saved decimals give "7.256". Some slots ignore the switch: 33 / 12 = 2.75 years shows as "3",
  // and a market quote keeps its 3 decimals either way. A year has no thousands separator, unlike
  // the units per year.
  const Case cases[] = {
      {"a rate, percentage decimals 2", Calc::Amortization, Slot::Rate, 7.256, true, 3, "7.26", "7.256"},
      {"an amount, currency decimals 2", Calc::Amortization, Slot::PresentValue, 1234.5, true, 1, "1,234.50",
       "1,234.5"},
      {"units per year", Calc::CapitalizedCost, Slot::UnitsPerYear, 2010, true, 0, "2,010", "2,010"},
      {"the holiday year", Calc::BankHolidays, Slot::HolidayYear, 2010, true, 0, "2010", "2010"},
      {"years saved from 33 monthly periods", Calc::Amortization, Slot::Years, 2.75, true, 2, "3", "3"},
      {"no deferred periods", Calc::Annuity, Slot::DeferredPeriods, 4, false, 0, "1", "1"},
      {"no days to add", Calc::TermDate, Slot::AddSubtractDays, 4, false, 0, "", ""},
      {"no periods", Calc::Amortization, Slot::Periods, 4, false, 0, "before", "before"},
      {"no amount", Calc::Amortization, Slot::PresentValue, 4, false, 0, "before", "before"},
      {"a negative change in a perpetuity", Calc::Perpetuity, Slot::ChangeAmount, -50, true, 0, "", ""},
      {"a negative change in periodic payments", Calc::PeriodicPayments, Slot::ChangeAmount, -50, true, 0, "-50.00",
       "-50"},
      {"no change", Calc::PeriodicPayments, Slot::ChangeAmount, -50, false, 0, "", ""},
      {"a market quote keeps its typed decimals", Calc::BondYield, Slot::MarketQuote, 98.125, true, 3, "98.125",
       "98.125"},
      {"no market quote", Calc::BondYield, Slot::MarketQuote, 98.125, false, 3, "", ""},
      // The points take decimals: the rule of the other slots, with the currency's by default.
      {"points", Calc::EquipmentLease, Slot::Points, 1.5, true, 1, "1.50", "1.5"},
      // Percentages outside the eleven rate slots have the currency's decimals by default.
      {"a declining balance factor", Calc::DepreciationClassic, Slot::DecliningBalanceFactor, 150, true, 0, "150.00",
       "150"},
  };
  for (const bool on : {false, true}) {
    MGlobalsAndConstants::gPrecision[kPrecisionSwitch] = on;
    for (const Case& c : cases) {
      w().values->Calculation = c.calculation;
      Save(c.slot, c.value, c.valid, c.typed);
      // Field 4 serves every row, so differences in the text come from the slot, the calculation
      // and the preference, not from the field.
      EXPECT_EQ(Restored(4, c.slot), on ? c.on : c.off)
          << c.what << ": slot " << c.slot << " holding " << c.value << (c.valid ? "" : " (no value)") << " typed with "
          << c.typed << " decimals, preference " << (on ? "on" : "off");
    }
  }
}

TEST_F(RestoreField, ShowingTheInputsAgainAfterASeparatorChangeKeepsTheTypedDecimals) {
  UseSeparators(",", ".");
  // The switch preference is still off here, so it is this flag that keeps 7.256 from being
  // shortened to "7,26".
  application.Flags().activating = true;
  Save(Slot::Rate, 7.256, true, 3);
  Save(Slot::PresentValue, 1234.5, true, 1);
  EXPECT_EQ(Restored(0, Slot::Rate), "7,256");
  EXPECT_EQ(Restored(4, Slot::PresentValue), "1.234,5");
}

TEST_F(RestoreField, DatesFollowTheSystemsCurrentOrderAndSeparator) {
  Save(Slot::FirstDate, Day(15, 3, 2020), true, 0);
  w().InputRestoreField(0, Slot::FirstDate);
  EXPECT_EQ(w().FieldDate(0).Text(), "03/15/2020");
  EXPECT_EQ(w().FieldDate(0).SelStart(), w().FieldDate(0).Length());

  fakes.dateFormat.order = "DMY";
  fakes.dateFormat.separator = ".";
  // The format is held in a global, so it has to be read again after the fakes change. The slot
  // holds a day number, which is why the same saved value can appear in the new order.
  MGlobalsAndConstants::gSystemFormat = MDates::SystemDateFormat();
  w().InputRestoreField(0, Slot::FirstDate);
  EXPECT_EQ(w().FieldDate(0).Text(), "15.03.2020");

  // The slot keeps a usable day but no valid flag: a date field is then emptied, where an amount
  // field would keep its text.
  Save(Slot::SecondDate, Day(15, 3, 2020), false, 0);
  Date(1, "1.1.2020");
  w().InputRestoreField(1, Slot::SecondDate);
  EXPECT_EQ(w().FieldDate(1).Text(), "");
}

// Typed, saved and restored into the same field: the value rounded to the decimals shown, and
// a valid field, under either set of separators.
TEST_F(RestoreField, ValuesComeBackAsTheyWereSavedRoundedToTheDecimalsShown) {
  struct Case {
    const char* kind;
    std::int32_t slot;
    std::string typed;  // in "," thousands and "." decimals
    bool isInteger;
    double minimum, maximum;
    std::int32_t type;
    double restored;
  };
  const Case cases[] = {
      {"percent", Slot::Rate, "7.25", false, 0, 100, 0, 7.25},
      {"percent rounded", Slot::Rate, "7.256", false, 0, 100, 0, 7.26},
      {"amount", Slot::PresentValue, "1,234.56", false, 0, 1e9, 1, 1234.56},
      {"amount rounded", Slot::PresentValue, "1234.567", false, 0, 1e9, 1, 1234.57},
      {"whole number", Slot::UnitsPerYear, "2,010", true, 0, 1e9, 2, 2010},
      {"signed", Slot::AddSubtractDays, "-15", true, -36500, 36500, 2, -15},
      {"year", Slot::HolidayYear, "2010", true, 1900, 2100, 2, 2010},
  };
  // The swapped pass comes last because the separators stay changed once set.
  for (const bool swapped : {false, true}) {
    if (swapped) UseSeparators(",", ".");
    for (const Case& c : cases) {
      std::string typed = c.typed;
      // Each character is tested once, so a comma turned into a point is not turned back:
      // "1,234.56" becomes "1.234,56".
      if (swapped)
        for (char& ch : typed) ch = ch == ',' ? '.' : ch == '.' ? ',' : ch;
      OTEditNumberField& field = Number(2, typed, c.minimum, c.maximum, c.isInteger, c.type);
      ASSERT_TRUE(field.IsValid) << c.kind << ": \"" << typed << "\"";
      memory::InputSaveField(w(), 2, c.slot);
      // Emptying the field leaves the slot as the only source of the value checked below.
      Type(field, "");
      w().InputRestoreField(2, c.slot);
      EXPECT_TRUE(field.IsValid) << c.kind << ": \"" << typed << "\" came back as \"" << field.Text() << "\"";
      EXPECT_NEAR(field.Value, c.restored, 1e-9)
          << c.kind << ": \"" << typed << "\" came back as \"" << field.Text() << "\"";
    }
  }

  // Field and slot share the calls used for numbers; the slot is what makes index 1 mean
  // FieldDate(1) rather than FieldInput(1).
  Date(1, "3/15/2020");
  memory::InputSaveField(w(), 1, Slot::SecondDate);
  Type(w().FieldDate(1), "");
  w().InputRestoreField(1, Slot::SecondDate);
  EXPECT_TRUE(w().FieldDate(1).IsValid) << "date came back as \"" << w().FieldDate(1).Text() << "\"";
  EXPECT_EQ(w().FieldDate(1).DayNumber, Day(15, 3, 2020));
}
