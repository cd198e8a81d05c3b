#pragma once
// The Calculation menu's contents: the 55 calculations in their ten group submenus, in the
// fixed group order Assets, Bonds, Dates, Interest, Life, Loans and Leases, Options, Payments,
// Rates, Miscellaneous, and the four rounding modes. The same order is the one in which the
// main window's next and previous commands cycle through the calculations.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MCalculationMenu {

using Caption = std::string (*)(std::string_view);

// One item of a group submenu: a calculation, or a separator (no name, id 0).
struct Entry {
  const char* name = nullptr;
  Caption caption = nullptr;
  std::int32_t id = 0;
  bool IsSeparator() const { return name == nullptr; }
};

struct Group {
  const char* name;
  Caption caption;
  std::vector<Entry> items;
};

struct Rounding {
  const char* name;
  Caption caption;
  // 0 none, 1 nearest, 2 up, 3 down.
  std::int32_t mode;
};

// The ten groups in menu order, each with its items in menu order.
const std::vector<Group>& Groups();
// The four items of the Rounding submenu.
const std::vector<Rounding>& RoundingItems();
// The calculation ids from the top of the menu to the bottom.
const std::vector<std::int32_t>& CalculationOrder();
// The calculation id that the item selects; 0 for an item that selects none.
std::int32_t CalculationIdOf(std::string_view itemName);
// The name of the item that selects the calculation; empty for an id without an item.
std::string ItemNameOf(std::int32_t id);
// The rounding mode that the item chooses; -1 for an item that is no rounding item.
std::int32_t RoundingModeOf(std::string_view itemName);
// The number of the group whose submenu holds the calculation, 1 (Assets) to 10
// (Miscellaneous) in menu order; 0 for an id without an item.
std::int32_t GroupOf(std::int32_t id);

}  // namespace MCalculationMenu
