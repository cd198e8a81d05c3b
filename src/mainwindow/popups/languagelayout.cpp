#include "mainwindow/popups/languagelayout.h"

#include <array>
#include <string_view>

#include "mainwindow/behaviour/wmain.h"
#include "texts/loclanguage.h"

namespace popups {

namespace {

constexpr int kLayoutKeep = -1;
// The width of the life-table year pop-up at that moment.
constexpr int kYearWidth = -2;

// A control of the form by its name and array index (-1 for a single control).
struct Name {
  const char* name;
  int index;
};

platform::Control& Get(const WMain& w, Name n) { return *w.Find(n.name, n.index); }

// The placement common to all languages: each control takes the top edge of an input caption
// or field, and here or later its left edge and width.
struct Common {
  Name control;
  Name topOf;
  int left, width;
};

const Common kCommon[] = {
    {{"PopupPeriods", 0}, {"LabelInput", 1}, 258, 146},
    {{"PopupPeriods", 1}, {"LabelInput", 2}, 258, 146},
    {{"PopupFindRatePayment", -1}, {"LabelInput", 0}, 258, kLayoutKeep},
    {{"PopupDuration", -1}, {"LabelInput", 3}, kLayoutKeep, kLayoutKeep},
    {{"PopupFindValue", -1}, {"LabelInput", 4}, 13, kLayoutKeep},
    {{"PopupGradient", -1}, {"LabelInput", 5}, kLayoutKeep, kLayoutKeep},
    {{"PopupAnnuity", -1}, {"LabelInput", 4}, 13, kLayoutKeep},
    {{"PopupBondCouponFrequency", -1}, {"LabelInput", 3}, 13, kLayoutKeep},
    {{"PopupBondYieldQuote", -1}, {"LabelInput", 0}, 13, kLayoutKeep},
    {{"PopupCreditCardPayment", -1}, {"LabelInput", 4}, kLayoutKeep, kLayoutKeep},
    {{"PopupFixedVariableInterest", -1}, {"FieldInput", 0}, 13, kLayoutKeep},
    {{"PopupMainTable", -1}, {"FieldInput", 0}, kLayoutKeep, kLayoutKeep},
    {{"PopupDateAdjustmentDateSeries", -1}, {"FieldInput", 3}, 258, kLayoutKeep},
    {{"PopupInvestmentOccurs", -1}, {"FieldInput", 4}, kLayoutKeep, kLayoutKeep},
    {{"PopupFactorCompoundingType", -1}, {"LabelInput", 1}, 258, kLayoutKeep},
    {{"PopupFactorPaymentType", -1}, {"LabelInput", 2}, 258, kLayoutKeep},
    {{"PopupDepreciationType", -1}, {"LabelInput", 0}, 258, kLayoutKeep},
    {{"PopupDepreciationMACRSLife", -1}, {"LabelInput", 2}, 258, kLayoutKeep},
    {{"PopupDepreciationMACRSConvention", -1}, {"LabelInput", 3}, 258, kLayoutKeep},
    {{"PopupMACRSStart", -1}, {"LabelInput", 4}, 258, kLayoutKeep},
    {{"PopupLifeAnnuityPPY", -1}, {"LabelInput", 3}, 13, kLayoutKeep},
    {{"PopupLoanExtraPmtPPY", -1}, {"LabelInput", 5}, 13, kLayoutKeep},
    {{"PopupOptionCallPut", -1}, {"LabelInput", 5}, 13, kLayoutKeep},
    {{"PopupLifeTableYear", -1}, {"LabelInput", 0}, 258, kLayoutKeep},
    {{"PopupLifeTableCountry", -1}, {"LabelInput", 0}, kLayoutKeep, kYearWidth},
    {{"PopupYearLength", -1}, {"FieldInput", 5}, 258, 146},
    {{"PopupDayCount", -1}, {"FieldInput", 5}, 258, 146},
    {{"PopupHolidayCountry", -1}, {"LabelInput", 0}, 258, 146},
    {{"LabelFixed", 3}, {"LabelInput", 3}, 266, kLayoutKeep},
};

constexpr std::array<std::string_view, 5> kLanguages = {"English", "Italian", "French", "German", "Dutch"};
constexpr std::array<int, 5> kMinimumWidth = {500, 510, 510, 500, 510};

struct LeftWidth {
  int left = kLayoutKeep, width = kLayoutKeep;
};
constexpr LeftWidth W(int width) { return {kLayoutKeep, width}; }
constexpr LeftWidth LW(int left, int width) { return {left, width}; }
constexpr LeftWidth kSame{};

// Left edge and width per language, in the order of kLanguages. The country pop-up then ends six
// pixels before the year pop-up.
struct Column {
  Name control;
  std::array<LeftWidth, 5> set;
  bool endsBeforeYear = false;
};

// In German the start-or-end-of-period choice of the investments would keep the form's left edge
// 635, outside the window: it takes the French left edge, which ends it before the number fields.
// German keeps the form's place of a pop-up whose rows fit it; a pop-up with a longer German row
// is widened to hold it (the pop-ups of the right-hand column move left to end with the frequency
// pop-ups; the depreciation pop-ups keep one width), and the change-per-period choice starts
// after its German caption.
const Column kColumns[] = {
    {{"PopupDepreciationType", -1}, {W(146), LW(222, 186), W(166), W(146), W(166)}},
    {{"PopupDepreciationMACRSLife", -1}, {W(146), W(146), W(146), W(146), W(146)}},
    {{"PopupDepreciationMACRSConvention", -1}, {W(146), W(146), W(146), W(146), W(170)}},
    {{"PopupMACRSStart", -1}, {W(146), W(146), W(146), W(146), W(146)}},
    {{"PopupBondCouponFrequency", -1}, {W(98), LW(104, 98), LW(123, 106), W(118), W(128)}},
    {{"PopupBondYieldQuote", -1}, {W(116), W(162), W(138), W(148), W(148)}},
    {{"PopupDateAdjustmentDateSeries", -1}, {W(146), LW(238, 170), LW(262, 166), LW(294, 170), W(146)}},
    {{"PopupHolidayCountry", -1}, {kSame, kSame, kSame, LW(294, 170), kSame}},
    {{"PopupPeriods", 0}, {kSame, kSame, W(152), kSame, kSame}},
    {{"PopupPeriods", 1}, {kSame, kSame, W(152), kSame, kSame}},
    {{"PopupFixedVariableInterest", -1}, {W(104), W(120), W(110), W(134), W(120)}},
    {{"PopupFactorPaymentType", -1}, {W(146), LW(238, 170), W(152), LW(294, 170), W(156)}},
    {{"PopupFactorCompoundingType", -1}, {W(146), LW(238, 170), W(152), LW(294, 170), W(156)}},
    {{"PopupLifeTableYear", -1}, {W(146), W(146), W(146), W(146), W(146)}},
    {{"PopupLifeTableCountry", -1}, {W(146), W(146), W(146), W(146), W(146)}, true},
    {{"PopupLifeAnnuityPPY", -1}, {W(96), W(96), W(105), W(116), W(128)}},
    {{"PopupDuration", -1}, {W(102), W(106), W(118), W(100), W(100)}},
    {{"PopupLoanExtraPmtPPY", -1}, {W(114), W(100), W(120), W(120), W(136)}},
    {{"PopupCreditCardPayment", -1}, {LW(108, 160), LW(95, 158), LW(125, 166), LW(120, 160), LW(128, 178)}},
    {{"PopupOptionCallPut", -1}, {W(126), W(166), W(183), W(170), W(124)}},
    {{"PopupGradient", -1}, {LW(115, 96), LW(139, 97), LW(158, 104), LW(150, 96), LW(155, 96)}},
    {{"PopupFindValue", -1}, {W(116), W(114), W(118), kSame, W(148)}},
    {{"PopupFindRatePayment", -1}, {W(146), W(146), W(146), kSame, W(146)}},
    {{"PopupAnnuity", -1}, {W(136), W(150), W(156), W(150), W(146)}},
    {{"PopupInvestmentOccurs", -1}, {LW(146, 120), LW(160, 156), LW(166, 148), LW(166, 80), LW(162, 117)}},
};

void PlaceCommon(WMain& w) {
  for (const Common& row : kCommon) {
    platform::Control& c = Get(w, row.control);
    c.SetTop(Get(w, row.topOf).Top());
    if (row.left != kLayoutKeep) c.SetLeft(row.left);
    if (row.width == kYearWidth)
      c.SetWidth(w.PopupLifeTableYear.Width());
    else if (row.width != kLayoutKeep)
      c.SetWidth(row.width);
  }
}

// The window first: a minimum above its width widens it, and the controls locked to its right
// edge move with it.
void PlaceForLanguage(WMain& w, std::size_t language) {
  w.SetMinWidth(kMinimumWidth[language]);
  for (const Column& row : kColumns) {
    platform::Control& c = Get(w, row.control);
    const LeftWidth set = row.set[language];
    if (set.left != kLayoutKeep) c.SetLeft(set.left);
    if (set.width != kLayoutKeep) c.SetWidth(set.width);
    if (row.endsBeforeYear && set.width != kLayoutKeep) c.SetLeft(w.PopupLifeTableYear.Left() - c.Width() - 6);
  }
}

// The table pop-up fills the row between the fixed-or-variable choice and the "+" before the
// rate field, and keeps doing so as the window is resized.
void StretchTablePopup(WMain& w) {
  platform::Control& table = w.PopupMainTable;
  table.SetLeft(w.PopupFixedVariableInterest.Left() + w.PopupFixedVariableInterest.Width() + 12);
  table.SetWidth(w.PlusRate.Left() - table.Left() - 6);
  table.SetLocks(true, true, true, false);
}

}  // namespace

void LanguageLayout(WMain& w, std::string_view language) {
  PlaceCommon(w);
  for (std::size_t k = 0; k < kLanguages.size(); ++k) {
    if (language == kLanguages[k]) {
      PlaceForLanguage(w, k);
      break;
    }
  }
  StretchTablePopup(w);
}

void LanguageSpecific(WMain& w) { LanguageLayout(w, LocLanguage::Language()); }

}  // namespace popups
