#include "currencies/currencypicklist.h"

#include "currencies/currencystrings.h"
#include "texts/loccurrencies.h"
#include "widgets/loadpictures.h"
#include "widgets/menuicons.h"

namespace CurrencyPickList {

namespace {
constexpr std::int32_t kPickLastCurrency = 184;

template <class T>
T PickAt(const std::vector<T>& column, std::int32_t i, T fallback) {
  return i >= 0 && static_cast<size_t>(i) < column.size() ? column[static_cast<size_t>(i)] : fallback;
}
}  // namespace

void LayOut(platform::Window& sheet, platform::Label& title, platform::Label& info, platform::PushButton& ok,
            platform::PushButton& cancel, platform::ListBox& list) {
  sheet.SetLimits(64, 64, 32000, 32000);
  sheet.SetBounds(sheet.Left(), sheet.Top(), 330, 386);
  title.SetBounds(20, 10, 290, 19);
  title.SetTextFont({"System", 0, true, false});
  ok.SetBounds(169, 346, 81, 20);
  ok.SetTextFont({"System", 13, false, false});
  ok.SetDefault(true);
  ok.SetEnabled(false);
  cancel.SetBounds(77, 346, 80, 20);
  cancel.SetTextFont({"System", 13, false, false});
  // Escape cancels the sheet, as in every dialog of this desktop.
  cancel.SetCancel(true);
  list.SetBounds(0, 57, 330, 270);
  list.SetLocks(true, true, true, true);
  list.SetTextFont({"SmallSystem", 0, false, false});
  info.SetBounds(20, 34, 290, 18);
  info.SetLocks(true, true, true, false);
  info.SetTextFont({"SmallSystem", 0, false, false});
  ok.SetTabIndex(0);
  cancel.SetTabIndex(1);
  list.SetTabIndex(2);
}

void Fill(platform::ListBox& list, const MCurrencies::CurrencyTable& table, const std::string& columnWidths,
          const std::function<bool(std::int32_t)>& listed) {
  list.SetColumnCount(2);
  list.SetHasHeading(true);
  list.SetColumnWidths(columnWidths);
  list.SetHeading(0, LocWindowCurrencies::HeadingCurrency());
  list.SetHeading(1, LocWindowCurrencies::HeadingISOcode());
  for (std::int32_t i = 1; i <= kPickLastCurrency; ++i) {
    if (!listed(i)) continue;
    list.AddRow({PickAt(table.name, i, std::string()), PickAt(table.iso, i, std::string())});
    const int row = list.ListCount() - 1;
    list.SetCellTag(row, 0, std::int64_t{i});
    list.SetRowPicture(row, MenuIcons::IconName(LoadPictures::GetCountryFlag(PickAt(table.icon, i, 0)), 17, 13));
  }
  // As a click on the first heading sorts: ascending by name.
  list.SetSortedColumn(0);
  list.SetColumnSortDirection(0, 1);
  list.Sort();
}

std::int32_t SelectedCurrency(const platform::ListBox& list) {
  const int row = list.ListIndex();
  if (row < 0) return 0;
  const auto& tag = list.CellTag(row, 0);
  return std::holds_alternative<std::int64_t>(tag) ? static_cast<std::int32_t>(std::get<std::int64_t>(tag)) : 0;
}

}  // namespace CurrencyPickList
