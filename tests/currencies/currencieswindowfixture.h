#pragma once
// The currencies window on the shipped currency list, with fake services: English, the point as
// decimal separator, dates month/day/year with leading zeros, and push buttons whose preferred
// width grows with their caption, as the platform's do (captionwidths.h).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "currencies/currencystrings.h"
#include "currencies/mcurrencies.h"
#include "currencies/wcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "dates/dateglobals.h"
#include "dates/datetexts.h"
#include "dates/daynumbers.h"
#include "formatting/numberformatting.h"
#include "platform/fakes.h"
#include "platform/kinds.h"
#include "texts/localizedstring.h"
#include "texts/mlocalizedstrings.h"
#include "widgets/captionwidths.h"
#include "widgets/desktopfakes.h"
#include "widgets/systemdates.h"
#include "widgets/systemseparators.h"

namespace currencies_test {

namespace C = MCurrencies;

class CurrenciesWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::InstallDesktopServices({&desktop.screens, &windowSystem});
    MToday::ConnectDatesToSystem();
    fakes.dateFormat.order = "MDY";
    fakes.dateFormat.leadingZeros = true;
    fakes.dateFormat.fourDigitYear = true;
    texts::SetCurrentLanguage("en");
    MLocalizedStrings::ReadLocalizedStrings();
    C::SetupCurrencyStrings(live);
    C::SetDefaultsCurrency(live);
    working.writePreferences = [this] { ++preferenceWrites; };
    MNumberFormatting::SetupNumberFormattingFromSystem();
    MGlobalsAndConstants::gSystemFormat = MDates::SystemDateFormat();
    working.Take();
  }

  void TearDown() override {
    windowSlot.Reset();
    working.Clear();
    texts::SetCurrentLanguage("en");
    MLocalizedStrings::ForgetLocalizedStrings();
  }

  WCurrencies& Open() { return windowSlot.Window(); }

  // The first entry with the ISO code.
  int Index(const std::string& iso) const {
    for (size_t i = 1; i < live.iso.size(); ++i)
      if (live.iso[i] == iso) return static_cast<int>(i);
    ADD_FAILURE() << "no entry " << iso;
    return 1;
  }

  // The currency indexes of a list's rows, top to bottom.
  static std::vector<int> Indexes(const platform::ListBox& list) {
    std::vector<int> out;
    for (int r = 0; r < list.ListCount(); ++r) {
      const auto& tag = list.CellTag(r, 0);
      out.push_back(std::holds_alternative<std::int64_t>(tag) ? static_cast<int>(std::get<std::int64_t>(tag)) : -1);
    }
    return out;
  }

  // The row of a currency in a list, or -1.
  static int RowOf(const platform::ListBox& list, int index) {
    const auto rows = Indexes(list);
    for (size_t r = 0; r < rows.size(); ++r)
      if (rows[r] == index) return static_cast<int>(r);
    return -1;
  }

  platform::FakeServices fakes;
  platform::FakeDesktopServices desktop;
  platform::CaptionWidths windowSystem;
  // The live table the window's owner hands it, and the window as its owner keeps it.
  C::CurrencyTable live;
  CurrenciesWindowSlot windowSlot{live};
  C::WorkingCurrencies& working = windowSlot.Working();
  int preferenceWrites = 0;
};

}  // namespace currencies_test
