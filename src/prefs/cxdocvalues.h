#pragma once
// The main window's document values: the current calculation, the choices of its option pop-ups
// and of the interest rounding, the date-options sheet, the chosen rate table and life table,
// the depreciation choices, whether the details table shows, the saved inputs of every quantity
// slot and the window's rectangle. They persist in "CorvexValues.plist" in the data folder: read
// once when the main window opens (SavePlistToValues) and written once when it closes
// (SaveValuesToPlist). A key the file lacks takes its fallback from the preferences' document
// defaults and is added to the tree; keys the program does not know stay in the tree and are written back unchanged.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "currencies/mcurrencies.h"
#include "plist/plist.h"
#include "prefs/preferences.h"

namespace platform {
class Window;
}

class CXDocValues {
public:
  // One stored value: the group and key of the file, the member that holds it and the
  // fallback a missing or out-of-set value takes (a field of the document defaults the window
  // was given, read when the file is read, or a fixed value; neither means the member keeps what
  // it holds). One table of them drives both the reader and the writer.
  struct Key {
    template <class T>
    struct Slot {
      T CXDocValues::*member;
      T DocumentDefaults::*fallback;
      const T* fixed;
    };
    std::string_view group;
    std::string_view key;
    std::variant<Slot<std::int32_t>, Slot<bool>, Slot<std::string>> slot;
  };
  // Every stored value but the currency ("General"/"Currency", read into CurrencyID and written
  // from the selected currency), the window's rectangle and the saved inputs.
  static std::span<const Key> Keys();

  // Prepares the arrays and opens the values file; the stored values are not read yet. The
  // fallbacks are those of `defaults` (the preferences' document defaults) as they stand now.
  CXDocValues(platform::Window* owner, const DocumentDefaults& defaults);

  // Tree to properties, with the fallbacks for missing keys. A stored code outside its set (a
  // calculation id, an option code, a saved input's decimals) gives the fallback instead. The
  // stored currency becomes the selected currency when it is a listed currency of `currencies`
  // (the live table), so the currency chosen last is kept between runs; otherwise the selected
  // currency stays.
  void SavePlistToValues(const MCurrencies::CurrencyTable& currencies);
  // Properties, the owner's rectangle and the saved inputs to the tree, then the file is saved;
  // false when the save failed (File tells why). A file that could not be read is told in an
  // alert when the values are opened, and set aside at the first save.
  bool SaveValuesToPlist();
  const plist& File() const;

  // The main window's rectangle as the tree holds it (defaults top 50, left 10, height 293,
  // width 450, added when missing). Setting changes the tree only.
  std::int32_t WindowTop();
  std::int32_t WindowLeft();
  std::int32_t WindowHeight();
  std::int32_t WindowWidth();
  void WindowTop(std::int32_t v);
  void WindowLeft(std::int32_t v);
  void WindowHeight(std::int32_t v);
  void WindowWidth(std::int32_t v);
  // The tree holds a stored height, so the window has been placed before.
  bool HasWindowPositionData();

  platform::Window* Owner = nullptr;
  std::int32_t Calculation = 0;
  bool DetailShown = false;
  std::int32_t RoundInterestType = 0;
  bool UseToday = false;
  std::int32_t CurrencyID = 0;
  std::int32_t BondCouponFrequency = 1;
  std::int32_t BondYieldQuote = 0;
  std::int32_t CreditCardPaymentType = 0;
  std::int32_t DateAdjustmentDateSeries = 0;
  std::int32_t DateAdjustmentDetails = 0;
  std::int32_t DayCountMethod = 0;
  std::int32_t DurationType = 0;
  std::int32_t GradientType = 0;
  std::int32_t FactorCompoundingType = 0;
  std::int32_t FactorPaymentTypeValue = 0;
  std::int32_t FindRatePaymentType = 0;
  std::int32_t AnnuityType = 0;
  std::int32_t FindValueType = 0;
  std::int32_t FixedVariableInterest = 0;
  std::int32_t InvestmentOccurs = 0;
  std::int32_t LifeAnnuityPPY = 0;
  std::int32_t LoanExtraPmtPPY = 1;
  std::int32_t OptionCallPut = 0;
  std::int32_t YearLength = 365;
  std::string MainWindowInterestTablename;
  std::string MainWindowLifeTableName;
  std::int32_t DepreciationTypeClassic = 0;
  std::int32_t DepreciationTypeMACRS = 0;
  std::int32_t DepreciationMACRSLife = 0;
  std::int32_t DepreciationMACRSConvention = 0;
  std::int32_t DepreciationMACRSStartMonth = 0;
  std::int32_t DepreciationMACRSStartQuarter = 0;
  std::int32_t DepreciationMACRSLife150 = 0;
  std::int32_t DepreciationMACRSLife200 = 0;
  std::int32_t DepreciationMACRSLifeADS = 0;
  std::int32_t DepreciationMACRSLifeGDS = 0;
  // By quantity slot 0-60: the value, whether the slot holds one, and its entered decimals.
  std::vector<double> SavedInput;
  std::vector<bool> SavedInputValid;
  std::vector<std::int32_t> SavedInputPrecision;
  // Height of the details area while the details table is hidden; not stored.
  std::int32_t LastDetailHeight = 175;

private:
  plistDict& Window();
  const DocumentDefaults defaults_;
  std::unique_ptr<plist> ValuesPlist;
};
