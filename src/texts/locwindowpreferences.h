#pragma once
// The preferences window: its title, the captions of its four panes and the
// headings, labels, notes and pop-up rows of each pane.
#include <string>
#include <string_view>

#include "texts/textmodule.h"

namespace LocWindowPreferences {
std::string Title(std::string_view lang = "");
std::string ValuesRate(std::string_view lang = "");
std::string RoundingGroupCurrencies(std::string_view lang = "");
std::string RoundingCurrenciesText(std::string_view lang = "");
std::string RoundingGroupNote(std::string_view lang = "");
std::string RoundingGroupPercentages(std::string_view lang = "");
std::string RoundingPercentagesRounding(std::string_view lang = "");
std::string RoundingPercentagesSample(std::string_view lang = "");
std::string RoundingNoteText(std::string_view lang = "");
std::string PrecisionConvert(std::string_view lang = "");
std::string PrecisionDigits(std::string_view lang = "");
std::string PrecisionGroupSettings(std::string_view lang = "");
std::string PrecisionGroupTryout(std::string_view lang = "");
std::string PrecisionInputLabel(std::string_view lang = "");
std::string PrecisionNote(std::string_view lang = "");
std::string PrecisionSwitch(std::string_view lang = "");
std::string PrecisionTryoutDigits(std::string_view lang = "");
std::string PrecisionTryoutOverride(std::string_view lang = "");
std::string PrecisionTryoutResult(std::string_view lang = "");
std::string PrecisionTryoutInputDecimals(std::string_view lang = "");
std::string PrecisionTryoutRounded(std::string_view lang = "");
std::string PrecisionTryoutRounding(std::string_view lang = "");
std::string CopyFormat(std::string_view lang = "");
std::string CopyFormatISOResult(std::string_view lang = "");
std::string CopyFormatLabelISOResult(std::string_view lang = "");
std::string CopyFormatLabelResult(std::string_view lang = "");
std::string CopyFormatLabelResultISO(std::string_view lang = "");
std::string CopyFormatResult(std::string_view lang = "");
std::string CopyGroupClipboard(std::string_view lang = "");
std::string CopyGroupValues(std::string_view lang = "");
std::string CopySampleRate(std::string_view lang = "");
std::string CopySampleAmount(std::string_view lang = "");
std::string CopyFormatResultISO(std::string_view lang = "");
std::string GeneralApplicationSupportFolder(std::string_view lang = "");
std::string GeneralDocumentsFolder(std::string_view lang = "");
std::string GeneralCorvexFolder(std::string_view lang = "");
std::string GeneralGroupSaveValues(std::string_view lang = "");
std::string GeneralGroupCorvexTablesLocation(std::string_view lang = "");
std::string GeneralStoreCorvexTables(std::string_view lang = "");
std::string PaneGeneral(std::string_view lang = "");
std::string PanePrecision(std::string_view lang = "");
std::string PaneRounding(std::string_view lang = "");
std::string PaneCopy(std::string_view lang = "");
std::string GeneralGroupSaveCopyValues(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocWindowPreferences
