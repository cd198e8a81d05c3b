#pragma once
// The main window with the input memory and the input rules bound, and helpers that fill its
// fields as the window fills its own: limits first, then the text through the field model,
// with DoingUpdate set so that the typing handlers stay out of it.
#include <cstdint>
#include <string>

#include "app/appglobals.h"
#include "dates/daynumbers.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/memory/memorysteps.h"
#include "mainwindow/rules/rulessteps.h"

struct MemoryFixture : MainWindowFixture {
  MemoryFixture() {
    MCurrencies::gCurrencyRounding = {0, 2, 2};
    MCurrencies::gCurrency = 2;
    MGlobalsAndConstants::gPercentageRounding = 2;
    MGlobalsAndConstants::gPrecision = {false, false, false, false};
    Open([](WMainSteps& s) {
      BindRulesSteps(s);
      BindMemorySteps(s);
    });
  }
  ~MemoryFixture() {
    MGlobalsAndConstants::gPrecision = savedPrecision;
    MGlobalsAndConstants::gActivating = false;
  }

  static std::int32_t Day(std::int32_t day, std::int32_t month, std::int32_t year) {
    return MDates::DaynumberFromDayMonthYear(day, month, year);
  }
  // Number field k with its limits and kind (0 percent, 1 amount, 2 count), then its text.
  OTEditNumberField& Number(std::int32_t k, const std::string& text, double minimum = -1e15, double maximum = 1e15,
                            bool isInteger = false, std::int32_t type = 1) {
    OTEditNumberField& field = w().FieldInput(k);
    field.Properties(true, isInteger, minimum, maximum, type);
    Type(field, text);
    return field;
  }
  // Date field k between two days, then its text ("3/15/2020" in the month/day/year order).
  OTEditDateField& Date(std::int32_t k, const std::string& text, std::int32_t minimum = 0,
                        std::int32_t maximum = 3'000'000) {
    OTEditDateField& field = w().FieldDate(k);
    field.PropertiesDaynumber(true, minimum, maximum);
    Type(field, text);
    return field;
  }
  template <class Field>
  void Type(Field& field, const std::string& text) {
    w().DoingUpdate = true;
    field.SetText(text);
    w().DoingUpdate = false;
  }
  void Save(std::int32_t slot, double value, bool valid, std::int32_t precision) {
    const auto at = static_cast<std::size_t>(slot);
    w().values->SavedInput[at] = value;
    w().values->SavedInputValid[at] = valid;
    w().values->SavedInputPrecision[at] = precision;
  }

  std::array<bool, 4> savedPrecision = MGlobalsAndConstants::gPrecision;
};
