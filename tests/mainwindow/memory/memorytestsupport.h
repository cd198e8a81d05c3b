#pragma once
// The main window with the input memory and the input rules bound, and helpers that fill its
// fields as the window fills its own: limits first, then the text through the field model,
// with DoingUpdate set so that the typing handlers stay out of it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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
  ~MemoryFixture() { MGlobalsAndConstants::gPrecision = savedPrecision; }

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

  // Every option code that decides a field's slot back at 0.
  void ClearOptions() {
    CXDocValues& v = *w().values;
    for (std::int32_t CXDocValues::*option :
         {&CXDocValues::DurationType, &CXDocValues::GradientType, &CXDocValues::AnnuityType,
          &CXDocValues::CreditCardPaymentType, &CXDocValues::FindRatePaymentType, &CXDocValues::FindValueType,
          &CXDocValues::BondYieldQuote, &CXDocValues::OptionCallPut, &CXDocValues::DepreciationTypeClassic,
          &CXDocValues::FixedVariableInterest})
      v.*option = 0;
  }

  using OptionSetting = std::vector<std::pair<std::int32_t CXDocValues::*, std::int32_t>>;
  // The option codes to try on every calculation: none, each code other than 0 on its own (the
  // others at 0), and the two find-rate options together. Every combination is too many; these
  // reach every branch of the save map.
  static std::vector<OptionSetting> OptionSettings() {
    struct Option {
      std::int32_t CXDocValues::*member;
      std::vector<std::int32_t> codes;
    };
    const std::vector<Option> options = {
        {&CXDocValues::DurationType, {0, 1}},
        {&CXDocValues::GradientType, {0, 1, 2}},
        {&CXDocValues::AnnuityType, {0, 1, 2}},
        {&CXDocValues::CreditCardPaymentType, {0, 1}},
        {&CXDocValues::FindRatePaymentType, {0, 1}},
        {&CXDocValues::FindValueType, {0, 1}},
        {&CXDocValues::BondYieldQuote, {0, 1}},
        {&CXDocValues::OptionCallPut, {0, 1}},
        {&CXDocValues::DepreciationTypeClassic, {0, 1, 2, 3, 4, 5}},
        {&CXDocValues::FixedVariableInterest, {0, 1}},
    };
    std::vector<OptionSetting> settings{{}};
    for (const Option& o : options)
      for (std::int32_t code : o.codes)
        if (code != 0) settings.push_back({{o.member, code}});
    for (std::int32_t payment : {0, 1})
      for (std::int32_t value : {0, 1})
        settings.push_back({{&CXDocValues::FindRatePaymentType, payment}, {&CXDocValues::FindValueType, value}});
    return settings;
  }

  std::array<bool, 4> savedPrecision = MGlobalsAndConstants::gPrecision;
};
