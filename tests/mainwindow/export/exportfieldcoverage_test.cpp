// The saved input lines against the save map of the input memory: for every calculation and every
// option code that changes its lines, each number and date field that the map saves appears in
// the saved text exactly once, and no other field appears, except for the cases listed below.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "mainwindow/calculationids.h"
#include "mainwindow/export/exportlinestestsupport.h"
#include "mainwindow/memory/savemap.h"

namespace {

struct ExportFieldCoverage : ::testing::Test, ExportLinesFixture {};

int Occurrences(const std::string& text, const std::string& word) {
  int n = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// A field that the saved text writes other than the save map says, with the reason.
struct Exception {
  std::int32_t id;
  std::string field;  // "F0" to "F5", "D0", "D1"
  std::function<bool(const CXDocValues&)> when;
  int count;
  const char* reason;
};

TEST_F(ExportFieldCoverage, EverySavedFieldIsWrittenOnce) {
  const std::vector<Exception> exceptions = {};

  struct Option {
    std::int32_t CXDocValues::*member;
    std::vector<std::int32_t> codes;
  };
  const std::vector<Option> options = {
      {&CXDocValues::DurationType, {1}},
      {&CXDocValues::GradientType, {1, 2}},
      {&CXDocValues::AnnuityType, {1, 2}},
      {&CXDocValues::CreditCardPaymentType, {1}},
      {&CXDocValues::FindRatePaymentType, {1}},
      {&CXDocValues::FindValueType, {1}},
      {&CXDocValues::BondYieldQuote, {1}},
      {&CXDocValues::OptionCallPut, {1}},
      {&CXDocValues::DepreciationTypeClassic, {1, 2, 3, 4, 5}},
      {&CXDocValues::FixedVariableInterest, {1}},
      {&CXDocValues::DepreciationTypeMACRS, {11, 12, 13}},
      {&CXDocValues::DepreciationMACRSConvention, {1, 2}},
  };
  std::vector<std::pair<std::int32_t CXDocValues::*, std::int32_t>> settings = {{nullptr, 0}};
  for (const Option& o : options)
    for (std::int32_t code : o.codes) settings.push_back({o.member, code});

  int checked = 0;
  for (std::int32_t id = 1; id <= 57; ++id) {
    if (id == 54 || id == 55) continue;
    for (const auto& [member, code] : settings) {
      Fill();
      ResetOptions();
      if (member != nullptr) (*w().values).*member = code;
      // The caption step leaves label 4 empty for the classic methods without a fifth input.
      const std::int32_t classic = w().values->DepreciationTypeClassic;
      if (id == Calc::DepreciationClassic && (classic == 0 || classic == 2)) w().LabelInput(4).SetText("");
      const std::string what = "id " + std::to_string(id) + " setting " + std::to_string(code);

      w().values->Calculation = id;
      const std::string text = inputlines::ExportInputLines(w());
      const std::vector<memory::SavedPair> pairs = memory::SavedPairs(*w().values, id);
      auto saved = [&](memory::SavedPair::Input input, std::int32_t index) {
        for (const memory::SavedPair& p : pairs)
          if (p.input == input && p.index == index) return true;
        return false;
      };
      std::vector<std::tuple<std::string, bool>> fields;
      for (int k = 0; k < 6; ++k)
        fields.emplace_back("F" + std::to_string(k), saved(memory::SavedPair::Input::Number, k));
      for (int k = 0; k < 2; ++k)
        fields.emplace_back("D" + std::to_string(k), saved(memory::SavedPair::Input::Date, k));
      for (const auto& [field, isSaved] : fields) {
        int expected = isSaved ? 1 : 0;
        const char* reason = isSaved ? "saved by the map" : "not saved by the map";
        for (const Exception& e : exceptions)
          if (e.id == id && e.field == field && e.when(*w().values)) {
            expected = e.count;
            reason = e.reason;
          }
        EXPECT_EQ(Occurrences(text, field), expected) << what << ": " << field << " (" << reason << ")\n" << text;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 5000);
}

}  // namespace
