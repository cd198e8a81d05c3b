#pragma once
// The program's main window with every folder's steps, opened as the program opens it (from
// the values file of the fake data folder, which holds none: the first start), used as a person
// uses it: a calculation
// chosen, keys typed into the fields, rows chosen in the pop-ups, the details opened; and read
// from what a person sees: the fields, the result buttons and the details rows. The bundle is
// the source tree's, life tables included; the window's timers run on the virtual clock.
//
//   struct Loans : ::testing::Test, WholeWindow {};
//   TEST_F(Loans, ...) {
//     Choose(Calc::Amortization);
//     Type(0, "6");
//     ShowDetails();
//     EXPECT_EQ(Cell(31, 5), "0.00");
//   }
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/convert.h"
#include "currencies/workingcurrencies.h"
#include "lifetables/lifetablereaders.h"
#include "lifetables/lifetablesdictionary.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "mainwindow/mainwindowfixture.h"
#include "prefs/mpreferences.h"
#include "texts/loadstrings.h"
#include "texts/mlocalizedstrings.h"

struct WholeWindow : MainWindowFixture {
  WholeWindow() {
    namespace G = MGlobalsAndConstants;
    // The preference defaults (typed decimals kept, four percentage decimals, inputs carried
    // from one calculation to the next) and a currency of two decimals.
    MPreferences::SetDefaults(application.prefs, application.Currencies());
    G::gPrecision = {true, true, false, false};
    G::gPercentageRounding = 4;
    MCurrencies::gCurrencyRounding = {0, 2, 2};
    MCurrencies::gCurrency = 2;
    // As the application's start-up: the bundle's month, quarter and country lists, the texts
    // taken from the resources, the life-table index.
    MLocalizedStrings::ReadLocalizedStrings();
    LoadStrings::SetupResourceStrings();
    lifeTables.Rebuild();
    Open([](WMainSteps& s) { BindMainWindowSteps(s); }, WMain::Opening::FirstSetUp);
    w().Show();
  }
  ~WholeWindow() {
    window.reset();
    MGlobalsAndConstants::gPrecision = savedPrecision_;
  }
  WholeWindow(const WholeWindow&) = delete;
  WholeWindow& operator=(const WholeWindow&) = delete;

  // The calculation as the Calculation menu chooses it.
  void Choose(std::int32_t id) { w().ChangeCalculation(id); }

  // Replaces what number field k holds with the keys, typed one by one as the field takes them.
  void Type(std::int32_t k, const std::string& keys) { TypeInto(w().FieldInput(k), keys); }
  void TypeDate(std::int32_t k, const std::string& keys) { TypeInto(w().FieldDate(k), keys); }
  template <class Field>
  void TypeInto(Field& field, const std::string& keys) {
    field.SetFocus();
    field.SetSelection(0, field.Length());
    field.TypeKey("\x08");
    for (char c : keys) field.TypeKey(std::string(1, c));
  }

  // Inputs written "k=keys" for number field k and "dk=keys" for date field k, separated by
  // spaces: each calls `each(date, k, keys)`.
  template <class Each>
  static void ForEachInput(const std::string& inputs, Each each) {
    std::size_t at = 0;
    while (at < inputs.size()) {
      std::size_t end = inputs.find(' ', at);
      if (end == std::string::npos) end = inputs.size();
      const std::string input = inputs.substr(at, end - at);
      const bool date = input.front() == 'd';
      const std::size_t equals = input.find('=');
      each(date, std::stoi(input.substr(date ? 1 : 0, equals)), input.substr(equals + 1));
      at = end + 1;
    }
  }
  // Each input of such a list typed in turn.
  void TypeInputs(const std::string& inputs) {
    ForEachInput(inputs, [this](bool date, std::int32_t k, const std::string& keys) {
      if (date)
        TypeDate(k, keys);
      else
        Type(k, keys);
    });
  }

  // The row with code `code` chosen in a choice pop-up.
  template <class Popup>
  void Pick(Popup& popup, std::int32_t code) {
    popup.SetValue(code);
  }

  // The four result buttons as they read.
  std::array<std::string, 4> Results() {
    std::array<std::string, 4> texts;
    for (std::size_t k = 0; k < 4; ++k) texts[k] = w().BevelButtonResult(static_cast<int>(k)).Result();
    return texts;
  }
  const std::string& Result(int k) { return w().BevelButtonResult(k).Result(); }

  // Opens or closes the details as a click on the triangle does, and lets the waits run out, so
  // that the schedule is filled.
  void ShowDetails(bool show = true) {
    w().PopupArrowDetails.SetValue(show);
    Settle();
  }
  // The window's timers run out.
  void Settle() { fakes.scheduler.Advance(5000); }
  int Rows() { return w().DetailField.ListCount(); }
  // Cell of the details list, row and column from 1 (column 1 is the date or period).
  std::string Cell(int row, int column) { return w().DetailField.GetCell(row, column); }

private:
  std::array<bool, 4> savedPrecision_ = MGlobalsAndConstants::gPrecision;
};
