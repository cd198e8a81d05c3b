#pragma once
// The list of the default-currency and find-currency sheets: one row per currency with its flag,
// its name and its ISO code, the currency index as column 0's tag, sorted by name.
#include <cstdint>
#include <functional>
#include <string>

#include "currencies/mcurrencies.h"
#include "platform/kinds.h"
#include "platform/window.h"

namespace CurrencyPickList {

// Sets up the list (two columns with headings) with the given column widths, then adds the
// currencies 1 to 184 that `listed` accepts, in index order, with their names, ISO codes and
// flags from `table`, and sorts them by name.
void Fill(platform::ListBox& list, const MCurrencies::CurrencyTable& table, const std::string& columnWidths,
          const std::function<bool(std::int32_t)>& listed);
// The currency index of the selected row; 0 when none is selected.
std::int32_t SelectedCurrency(const platform::ListBox& list);
// The common form of both sheets: 330 x 386, resizable from 64 x 64, with the title and
// information labels, the two buttons and the list placed and anchored.
void LayOut(platform::Window& sheet, platform::Label& title, platform::Label& info, platform::PushButton& ok,
            platform::PushButton& cancel, platform::ListBox& list);

}  // namespace CurrencyPickList
