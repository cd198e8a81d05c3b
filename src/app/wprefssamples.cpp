// The preferences window's samples: the precision try-out of the Precision pane with its two
// pop-ups, the copy-format samples of the Copy pane and the percentage sample of the Rounding
// pane. The texts come from prefs/prefssamples.h; this file puts them into the form.
#include "app/wprefs.h"
#include "formatting/currencyrounding.h"
#include "formatting/globalsandconstants.h"
#include "prefs/prefssamples.h"
#include "widgets/otcolors.h"

namespace S = MPrefsSamples;

void WPrefs::CheckPrecision_Open(platform::CheckBox&) {
  pTryoutPrecisionResult = S::kTryoutValues;
  PopupPrecisionDigits.SetListIndex(MGlobalsAndConstants::gPrecisionDigits - 1);
  CalculatePrecisionTryout();
}

void WPrefs::PopupTryoutDecimals_Open() {
  // Currencies have 0 to 4 decimals.
  for (size_t n = 0; n < 5; ++n) PopupTryoutDecimals.AddRow(MGlobalsAndConstants::gDecimalsChoices[n]);
}

void WPrefs::PopupTryoutDecimals_Change() {
  const int row = PopupTryoutDecimals.ListIndex();
  if (row < 0) return;
  // The sample rounding is the current currency's decimals, live, until the window gives them
  // back (Rounding pane entered, Revert or Defaults of the Precision pane, Cancel) or Save keeps
  // them.
  auto& rounding = MCurrencies::gCurrencyRounding;
  const std::int32_t c = MCurrencies::gCurrency;
  if (c >= 0 && c < static_cast<std::int32_t>(rounding.size())) rounding[static_cast<size_t>(c)] = row;
  CalculatePrecisionTryout();
}

void WPrefs::PopupTryoutInput_Open() {
  for (const std::string& row : S::TryoutInputRows()) PopupTryoutInput.AddRow(row);
}

void WPrefs::PopupTryoutInput_Change() {
  const int row = PopupTryoutInput.ListIndex();
  if (row < 0) return;
  pTryoutInput = row;
  // Without the input override the sample input waits until the override is turned on.
  if (MGlobalsAndConstants::gPrecision[1]) CalculatePrecisionTryout();
}

void WPrefs::CalculatePrecisionTryout() {
  const S::TryoutGrid grid = S::PrecisionTryout(pTryoutPrecisionResult, pTryoutInput);
  const platform::Color digits = grid.digitsActive ? OTColors::kColorBlack : OTColors::kColorDarkGrey;
  const platform::Color override = grid.overrideActive ? OTColors::kColorBlack : OTColors::kColorDarkGrey;
  AdjustPrecisionTryoutLabel[4]->SetTextColor(digits);
  AdjustPrecisionTryoutLabel[5]->SetTextColor(override);
  for (size_t r = 0; r < grid.text.size(); ++r) {
    AdjustPrecisionResultDigits[r]->SetTextColor(digits);
    AdjustPrecisionResultOverride[r]->SetTextColor(override);
    AdjustPrecisionResultValue[r]->SetText(grid.text[r][0]);
    AdjustPrecisionResultRounded[r]->SetText(grid.text[r][1]);
    AdjustPrecisionResultDigits[r]->SetText(grid.text[r][2]);
    AdjustPrecisionResultOverride[r]->SetText(grid.text[r][3]);
  }
}

void WPrefs::ShowExamplePercentage() { ExamplePercentage.SetText(S::PercentageSample()); }

void WPrefs::PopupCopyResults_Open() {
  for (const std::string& row : S::CopyFormatRows()) PopupCopyResults.AddRow(row);
}

void WPrefs::ShowCopyFormatSamples() {
  // A format outside the rows leaves the samples as they are.
  const auto samples = S::CopyFormatSamples(PopupCopyResults.ListIndex(), store_.currencies);
  if (!samples) return;
  ExampleFormat[0]->SetText(samples->amount);
  ExampleFormat[1]->SetText(samples->rate);
}
