// The three currency lists of the currencies window: which rows they hold, how each cell is
// rendered, and how a currency's row is found, refreshed and brought into view.
#include <algorithm>

#include "base/convert.h"
#include "currencies/currencystrings.h"
#include "currencies/mcurrencies.h"
#include "currencies/wcurrencies.h"
#include "currencies/weditcurrency.h"
#include "currencies/workingcurrencies.h"
#include "dates/datetexts.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "texts/loccurrencies.h"
#include "widgets/loadpictures.h"
#include "widgets/menuicons.h"
#include "widgets/otcolors.h"

namespace {

namespace C = MCurrencies;

constexpr std::int32_t kLastCurrency = 184;
// The online and manual lists begin after the currencies that no longer exist.
constexpr std::int32_t kFirstListedOutsideEMU = 15;

// The flag is drawn at the start of column 0, at its own size.
constexpr std::int32_t kFlagWidth = 17;
constexpr std::int32_t kFlagHeight = 13;

bool HasWorkingCopy(const C::WorkingCurrencies& working, std::int32_t i) {
  const auto k = static_cast<size_t>(i);
  return i >= 1 && k < working.conversion.size() && k < working.date.size() && k < working.rounding.size() &&
         k < working.show.size() && k < working.symbol.size();
}

template <class T>
const T& At(const std::vector<T>& column, std::int32_t i, const T& fallback) {
  const auto k = static_cast<size_t>(i);
  return i >= 0 && k < column.size() ? column[k] : fallback;
}

std::string CurrencyName(const C::CurrencyTable& table, std::int32_t i) { return At(table.name, i, std::string()); }
std::string CurrencyIso(const C::CurrencyTable& table, std::int32_t i) { return At(table.iso, i, std::string()); }

// A cell tag read as an integer, as the framework reads a variant.
std::int64_t TagInteger(const platform::CellTagValue& tag) {
  if (const auto* i = std::get_if<std::int64_t>(&tag)) return *i;
  if (const auto* d = std::get_if<double>(&tag)) return platform::CInt64(*d);
  return 0;
}

double TagReal(const platform::CellTagValue& tag) {
  if (const auto* i = std::get_if<std::int64_t>(&tag)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&tag)) return *d;
  return 0;
}

// The rate rule: as many decimals as the rate needs, at most 15 digits in all.
std::string RateText(double rate) {
  return MNumberFormatting::FormatDoubleWP(rate, MNumberFormatting::PrecisionValue(rate));
}

// The rounding rule: the decimals label, a blank, and the symbol or else the ISO code.
std::string RoundingText(const C::WorkingCurrencies& working, std::int32_t i) {
  const std::int32_t r = At(working.rounding, i, 0);
  const auto& choices = MGlobalsAndConstants::gDecimalsChoices;
  const std::string label = r >= 0 && static_cast<size_t>(r) < choices.size() ? choices[static_cast<size_t>(r)] : "";
  const std::string symbol = At(working.symbol, i, std::string());
  return label + " " + (symbol.empty() ? CurrencyIso(working.live, i) : symbol);
}

}  // namespace

bool WCurrencies::WorkingCopiesChanged() const {
  if (working.ecbDate != working.live.ecbDate) return true;
  for (std::int32_t i = 1; i <= kLastCurrency; ++i)
    if (working.HasChanged(i)) return true;
  return false;
}

void WCurrencies::SetDirty(bool dirty) { SetModified(dirty); }

void WCurrencies::SetupList(platform::ListBox& list) {
  const std::string headings[] = {LocWindowCurrencies::HeadingCurrency(),
                                  LocWindowCurrencies::HeadingISOcode(),
                                  LocWindowCurrencies::HeadingCurrencySymbol(),
                                  LocWindowCurrencies::HeadingRate(),
                                  LocWindowCurrencies::HeadingDate(),
                                  LocWindowCurrencies::HeadingRounding(),
                                  LocWindowCurrencies::HeadingShow()};
  for (int c = 0; c < 7; ++c) list.SetHeading(c, headings[c]);
}

void WCurrencies::AddCurrencyRow(platform::ListBox& list, std::int32_t index) {
  list.AddRow({" "});
  const int row = list.ListCount() - 1;
  list.SetRowPicture(
      row, MenuIcons::IconName(LoadPictures::GetCountryFlag(At(working.live.icon, index, 0)), kFlagWidth, kFlagHeight));
  list.SetCellTag(row, 0, std::int64_t{index});
  list.SetCell(row, 0, CurrencyName(working.live, index));
  list.SetCell(row, 1, CurrencyIso(working.live, index));
  UpdateCurrencyInList(index);
}

void WCurrencies::FillListEMU() {
  for (std::int32_t i = 1; i <= kLastCurrency; ++i)
    if (C::IsEMUfixed(i)) AddCurrencyRow(ListBoxEMU, i);
}

void WCurrencies::UpdateECB() {
  ListBoxECB.DeleteAllRows();
  for (std::int32_t i = kFirstListedOutsideEMU; i <= kLastCurrency; ++i)
    if (C::IsECBUpdate(i)) AddCurrencyRow(ListBoxECB, i);
}

void WCurrencies::UpdateOthers() {
  ListBoxOthers.DeleteAllRows();
  for (std::int32_t i = kFirstListedOutsideEMU; i < kLastCurrency; ++i)
    if (C::IsManualUpdate(i)) AddCurrencyRow(ListBoxOthers, i);
  // The user's own currency always ends the manual list, whatever its kind.
  AddCurrencyRow(ListBoxOthers, kLastCurrency);
}

std::int32_t WCurrencies::FindCurrencyIndex(std::int32_t index) const {
  int number = 2;
  const platform::ListBox* list = &ListBoxOthers;
  if (C::IsEMUfixed(index)) {
    number = 0;
    list = &ListBoxEMU;
  } else if (C::IsECBUpdate(index)) {
    number = 1;
    list = &ListBoxECB;
  }
  for (int r = 0; r < list->ListCount(); ++r)
    if (TagInteger(list->CellTag(r, 0)) == index) return number * 1000 + r + 1;
  return 0;
}

void WCurrencies::UpdateCurrencyInList(std::int32_t index) {
  const std::int32_t code = FindCurrencyIndex(index);
  if (code != 0 && HasWorkingCopy(working, index)) {
    platform::ListBox& list = List(code / 1000);
    const int row = code % 1000 - 1;
    const bool emu = code / 1000 == 0;
    const auto k = static_cast<size_t>(index);
    // EMU rows show the live rate and date, which nothing edits.
    const double rate = emu ? At(working.live.conversion, index, 0.0) : working.conversion[k];
    const std::int32_t day = emu ? At(working.live.date, index, 0) : working.date[k];
    list.SetCellTag(row, 0, std::int64_t{index});
    list.SetCell(row, 2, working.symbol[k]);
    list.SetCell(row, 3, RateText(rate));
    list.SetCellTag(row, 3, rate);
    // Outside the EMU list day 0 means no date.
    list.SetCell(row, 4, emu || day != 0 ? MDates::DaynumberToDateString(day) : "");
    list.SetCellTag(row, 4, std::int64_t{emu || day != 0 ? day : 0});
    list.SetCell(row, 5, RoundingText(working, index));
    const bool shown = working.show[k];
    list.SetCell(row, 6, shown ? LocWindowCurrencies::Yes() : LocWindowCurrencies::No());
    list.SetCellTag(row, 6, std::int64_t{shown ? 1 : 0});
  }
  // The mark says whether anything at all differs from the live table, so confirming an
  // unchanged currency never hides an earlier change of another one.
  SetDirty(WorkingCopiesChanged());
}

void WCurrencies::ShowCurrencyInList(std::int32_t index) {
  const std::int32_t code = FindCurrencyIndex(index);
  const int pane = code / 1000;
  const int row = code % 1000 - 1;
  TabPanelCurrencies.SetValue(pane);
  platform::ListBox& list = List(pane);
  list.SetListIndex(-1);
  if (row < 0) return;
  list.SetSelected(row, true);
  list.SetScrollPosition(row);
}

void WCurrencies::ResetCurrencyDatesAndNumbers() {
  for (std::int32_t i = 1; i <= kLastCurrency; ++i) {
    const std::int32_t code = FindCurrencyIndex(i);
    if (code == 0 || !HasWorkingCopy(working, i)) continue;
    platform::ListBox& list = List(code / 1000);
    const int row = code % 1000 - 1;
    const bool emu = code / 1000 == 0;
    const auto k = static_cast<size_t>(i);
    list.SetCell(row, 3, RateText(emu ? At(working.live.conversion, i, 0.0) : working.conversion[k]));
    const std::int32_t day = emu ? At(working.live.date, i, 0) : working.date[k];
    list.SetCell(row, 4, emu || day != 0 ? MDates::DaynumberToDateString(day) : "");
    list.SetCell(row, 5, RoundingText(working, i));
  }
  LabelECB.SetText(ECBLine(true));
}

std::string WCurrencies::ECBLine(bool period) const {
  // The date of the working copy: a download made in this window shows at once.
  const std::string date =
      working.ecbDate > 0 ? MDates::DaynumberToDateString(working.ecbDate) : LocWindowCurrencies::Never();
  return LocWindowCurrencies::InfoECB() + date + (period ? "." : "");
}

bool WCurrencies::ListBoxEMU_CompareRows(int row1, int row2, int column, int& result) {
  if (column != 3 && column != 4 && column != 6) return false;
  const double a = TagReal(ListBoxEMU.CellTag(row1, column));
  const double b = TagReal(ListBoxEMU.CellTag(row2, column));
  result = a > b ? 1 : (a < b ? -1 : 0);
  return true;
}

bool WCurrencies::List_CellBackgroundPaint(platform::CellGraphics& g) {
  g.SetForeColor(OTColors::kColorLightGrey);
  g.DrawLine(0, g.Height() - 1, g.Width(), g.Height() - 1);
  return false;
}

void WCurrencies::List_DoubleClick(platform::ListBox& list) {
  // Nothing to edit while no row is selected.
  const int row = list.ListIndex();
  if (row < 0) return;
  auto* sheet = NewSheet<WEditCurrency>();
  if (!sheet) return;
  ActiveCurrency = static_cast<std::int32_t>(TagInteger(list.CellTag(row, 0)));
  sheet->ShowMe(*this);
}
