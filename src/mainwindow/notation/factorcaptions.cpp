/*
 * Builds the captions of up to four result buttons for the compound interest factors. The layout
 * is chosen first, then each symbol is bracketed by compounding type and written with its letters;
 * once the inputs are filled, a second pass puts the rate of input 0 and the periods of input 3 in
 * their place. An unknown payment type changes neither layout nor captions.
 */
#include "mainwindow/notation/factorcaptions.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "base/convert.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/behaviour/wmain.h"

namespace notation {

namespace {

constexpr std::int32_t kSinglePayment = 0, kUniformSeries = 1, kGradient = 2;
constexpr std::int32_t kContinuous = 1;

// The symbols of each kind, buttons 0 to 3; an empty symbol empties its caption.
constexpr std::array<std::array<std::string_view, 4>, 3> kSymbols{{
    {"P/F, i %, n", "F/P, i %, n", "", ""},
    {"A/P, i %, n", "P/A, i %, n", "A/F, i %, n", "F/A, i %, n"},
    {"A/G, i %, n", "P/G, i %, n", "", ""},
}};

// Makes one pass over the original text, so inserted text is not searched again.
std::string ReplaceAll(std::string text, char letter, const std::string& by) {
  std::string out;
  for (char c : text) {
    if (c == letter)
      out += by;
    else
      out += c;
  }
  return out;
}

}  // namespace

std::string FactorRateText(double rate) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", rate);
  std::string text = buffer;
  const std::size_t point = text.find('.');
  // A rate of 5.25 becomes 5,25 where the system's separator is a comma; a whole rate has no point
  // and stays as it is.
  if (point != std::string::npos) text.replace(point, 1, MGlobalsAndConstants::gDecSep);
  return text;
}

void ChangeLabelsFactors(WMain& w, std::int32_t compoundingType, std::int32_t paymentType) {
  if (paymentType == kSinglePayment || paymentType == kGradient)
    w.ResultsSetup(11);
  else if (paymentType == kUniformSeries)
    w.ResultsSetup(22);
  w.ChangeLabelsFactorValues(compoundingType, paymentType);
}

void ChangeLabelsFactorValues(WMain& w, std::int32_t compoundingType, std::int32_t paymentType) {
  if (paymentType < kSinglePayment || paymentType > kGradient) return;
  const bool continuous = compoundingType == kContinuous;
  const std::string open = continuous ? "[" : "(", close = continuous ? "]" : ")";
  const auto& symbols = kSymbols[static_cast<std::size_t>(paymentType)];
  for (int i = 0; i < 4; ++i) {
    const std::string_view symbol = symbols[static_cast<std::size_t>(i)];
    w.BevelButtonResult(i).SetCaption(symbol.empty() ? std::string() : open + std::string(symbol) + close);
  }
  if (!w.InputFilled()) return;
  // The fields' own readings, made with the system's separators when the text was validated.
  const std::string rate = FactorRateText(w.FieldInput(0).Value);
  const std::string periods = std::to_string(platform::CInt32(w.FieldInput(3).Value));
  for (int i = 0; i < 4; ++i) {
    if (symbols[static_cast<std::size_t>(i)].empty()) continue;
    TBBevelButtonResult& button = w.BevelButtonResult(i);
    // With 5.25 and 12, "(F/P, i %, n)" becomes "(F/P, 5.25 %, 12)". The first loop wrote the
    // letters again, so this replacement does not meet the figures of an earlier call.
    button.SetCaption(ReplaceAll(ReplaceAll(button.Caption(), 'i', rate), 'n', periods));
  }
}

}  // namespace notation
