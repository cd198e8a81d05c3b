#include "texts/locwindowpreferences.h"

namespace LocWindowPreferences {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocWindowPreferences.Title", "Corvex Preferences"},
    {"LocWindowPreferences.ValuesRate", "Rate"},
    {"LocWindowPreferences.RoundingGroupCurrencies", "Currencies"},
    {"LocWindowPreferences.RoundingCurrenciesText",
     "The Currencies dialog lets you show or hide currencies in the Currency menu, update their Euro "
     "exchange rate and set their rounding.\r\r"
     "To open the Currencies dialog, select the 'Edit Currencies...' command from the Currency menu.\r"},
    {"LocWindowPreferences.RoundingGroupNote", "Note"},
    {"LocWindowPreferences.RoundingGroupPercentages", "Percentages"},
    {"LocWindowPreferences.RoundingPercentagesRounding", "Rounding:"},
    {"LocWindowPreferences.RoundingPercentagesSample", "Sample:"},
    {"LocWindowPreferences.RoundingNoteText",
     "In some cases the rounding set for currencies and percentages makes Corvex display small values as "
     "zero. You can prevent this by setting Precision preferences."},
    {"LocWindowPreferences.PrecisionConvert", "Keep precision from input when converting currencies"},
    {"LocWindowPreferences.PrecisionDigits", "Minimum number of significant digits:"},
    {"LocWindowPreferences.PrecisionGroupSettings", "Precision settings"},
    {"LocWindowPreferences.PrecisionGroupTryout", "Precision tryout samples"},
    {"LocWindowPreferences.PrecisionInputLabel", "Greater precision for input overrides rounding for results"},
    {"LocWindowPreferences.PrecisionNote",
     "Precision settings have an impact on how Corvex displays calculation results.\r\r"
     "Below you can try out how results are displayed for different roundings and input precision."},
    {"LocWindowPreferences.PrecisionSwitch", "Keep precision from input when switching calculations"},
    {"LocWindowPreferences.PrecisionTryoutDigits", "Minimum digits"},
    {"LocWindowPreferences.PrecisionTryoutOverride", "Input override"},
    {"LocWindowPreferences.PrecisionTryoutResult", "Sample results"},
    {"LocWindowPreferences.PrecisionTryoutInputDecimals", "Sample input:"},
    {"LocWindowPreferences.PrecisionTryoutRounded", "Rounding"},
    {"LocWindowPreferences.PrecisionTryoutRounding", "Sample rounding:"},
    {"LocWindowPreferences.CopyFormat", "Format:"},
    {"LocWindowPreferences.CopyFormatISOResult", "<iso/sym/pct> <result>"},
    {"LocWindowPreferences.CopyFormatLabelISOResult", "<label> <iso/sym/pct> <result>"},
    {"LocWindowPreferences.CopyFormatLabelResult", "<label> <result>"},
    {"LocWindowPreferences.CopyFormatLabelResultISO", "<label> <result> <iso/sym/pct>"},
    {"LocWindowPreferences.CopyFormatResult", "<result>"},
    {"LocWindowPreferences.CopyGroupClipboard", "Format results copied to the Clipboard"},
    {"LocWindowPreferences.CopyGroupValues", "Copy values when switching between calculations"},
    {"LocWindowPreferences.CopySampleRate", "Sample rate:"},
    {"LocWindowPreferences.CopySampleAmount", "Sample amount:"},
    {"LocWindowPreferences.CopyFormatResultISO", "<result> <iso/sym/pct>"},
    {"LocWindowPreferences.GeneralApplicationSupportFolder", "Application Support folder"},
    {"LocWindowPreferences.GeneralDocumentsFolder", "Documents folder"},
    {"LocWindowPreferences.GeneralCorvexFolder", "Corvex folder"},
    {"LocWindowPreferences.GeneralGroupSaveValues", "Save values when quitting"},
    {"LocWindowPreferences.GeneralGroupCorvexTablesLocation", "Corvex Tables folder location"},
    {"LocWindowPreferences.GeneralStoreCorvexTables", "Store Corvex Tables folder in:"},
    {"LocWindowPreferences.PaneGeneral", "General"},
    {"LocWindowPreferences.PanePrecision", "Precision"},
    {"LocWindowPreferences.PaneRounding", "Rounding"},
    {"LocWindowPreferences.PaneCopy", "Copy"},
    {"LocWindowPreferences.GeneralGroupSaveCopyValues", "Saving and copying values"},
};
constexpr texts::TextModule kModule{"LocWindowPreferences", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string Title(std::string_view lang) { return kModule.Text(kModule.Row("Title"), lang); }
std::string ValuesRate(std::string_view lang) { return kModule.Text(kModule.Row("ValuesRate"), lang); }
std::string RoundingGroupCurrencies(std::string_view lang) {
  return kModule.Text(kModule.Row("RoundingGroupCurrencies"), lang);
}
std::string RoundingCurrenciesText(std::string_view lang) {
  return kModule.Text(kModule.Row("RoundingCurrenciesText"), lang);
}
std::string RoundingGroupNote(std::string_view lang) { return kModule.Text(kModule.Row("RoundingGroupNote"), lang); }
std::string RoundingGroupPercentages(std::string_view lang) {
  return kModule.Text(kModule.Row("RoundingGroupPercentages"), lang);
}
std::string RoundingPercentagesRounding(std::string_view lang) {
  return kModule.Text(kModule.Row("RoundingPercentagesRounding"), lang);
}
std::string RoundingPercentagesSample(std::string_view lang) {
  return kModule.Text(kModule.Row("RoundingPercentagesSample"), lang);
}
std::string RoundingNoteText(std::string_view lang) { return kModule.Text(kModule.Row("RoundingNoteText"), lang); }
std::string PrecisionConvert(std::string_view lang) { return kModule.Text(kModule.Row("PrecisionConvert"), lang); }
std::string PrecisionDigits(std::string_view lang) { return kModule.Text(kModule.Row("PrecisionDigits"), lang); }
std::string PrecisionGroupSettings(std::string_view lang) {
  return kModule.Text(kModule.Row("PrecisionGroupSettings"), lang);
}
std::string PrecisionGroupTryout(std::string_view lang) {
  return kModule.Text(kModule.Row("PrecisionGroupTryout"), lang);
}
std::string PrecisionInputLabel(std::string_view lang) {
  return kModule.Text(kModule.Row("PrecisionInputLabel"), lang);
}
std::string PrecisionNote(std::string_view lang) { return kModule.Text(kModule.Row("PrecisionNote"), lang); }
std::string PrecisionSwitch(std::string_view lang) { return kModule.Text(kModule.Row("PrecisionSwitch"), lang); }
std::string PrecisionTryoutDigits(std::string_view lang) {
  return kModule.Text(kModule.Row("PrecisionTryoutDigits"), lang);
}
std::string PrecisionTryoutOverride(std::string_view lang) {
  return kModule.Text(kModule.Row("PrecisionTryoutOverride"), lang);
}
std::string PrecisionTryoutResult(std::string_view lang) {
  return kModule.Text(kModule.Row("PrecisionTryoutResult"), lang);
}
std::string PrecisionTryoutInputDecimals(std::string_view lang) {
  return kModule.Text(kModule.Row("PrecisionTryoutInputDecimals"), lang);
}
std::string PrecisionTryoutRounded(std::string_view lang) {
  return kModule.Text(kModule.Row("PrecisionTryoutRounded"), lang);
}
std::string PrecisionTryoutRounding(std::string_view lang) {
  return kModule.Text(kModule.Row("PrecisionTryoutRounding"), lang);
}
std::string CopyFormat(std::string_view lang) { return kModule.Text(kModule.Row("CopyFormat"), lang); }
std::string CopyFormatISOResult(std::string_view lang) {
  return kModule.Text(kModule.Row("CopyFormatISOResult"), lang);
}
std::string CopyFormatLabelISOResult(std::string_view lang) {
  return kModule.Text(kModule.Row("CopyFormatLabelISOResult"), lang);
}
std::string CopyFormatLabelResult(std::string_view lang) {
  return kModule.Text(kModule.Row("CopyFormatLabelResult"), lang);
}
std::string CopyFormatLabelResultISO(std::string_view lang) {
  return kModule.Text(kModule.Row("CopyFormatLabelResultISO"), lang);
}
std::string CopyFormatResult(std::string_view lang) { return kModule.Text(kModule.Row("CopyFormatResult"), lang); }
std::string CopyGroupClipboard(std::string_view lang) { return kModule.Text(kModule.Row("CopyGroupClipboard"), lang); }
std::string CopyGroupValues(std::string_view lang) { return kModule.Text(kModule.Row("CopyGroupValues"), lang); }
std::string CopySampleRate(std::string_view lang) { return kModule.Text(kModule.Row("CopySampleRate"), lang); }
std::string CopySampleAmount(std::string_view lang) { return kModule.Text(kModule.Row("CopySampleAmount"), lang); }
std::string CopyFormatResultISO(std::string_view lang) {
  return kModule.Text(kModule.Row("CopyFormatResultISO"), lang);
}
std::string GeneralApplicationSupportFolder(std::string_view lang) {
  return kModule.Text(kModule.Row("GeneralApplicationSupportFolder"), lang);
}
std::string GeneralDocumentsFolder(std::string_view lang) {
  return kModule.Text(kModule.Row("GeneralDocumentsFolder"), lang);
}
std::string GeneralCorvexFolder(std::string_view lang) {
  return kModule.Text(kModule.Row("GeneralCorvexFolder"), lang);
}
std::string GeneralGroupSaveValues(std::string_view lang) {
  return kModule.Text(kModule.Row("GeneralGroupSaveValues"), lang);
}
std::string GeneralGroupCorvexTablesLocation(std::string_view lang) {
  return kModule.Text(kModule.Row("GeneralGroupCorvexTablesLocation"), lang);
}
std::string GeneralStoreCorvexTables(std::string_view lang) {
  return kModule.Text(kModule.Row("GeneralStoreCorvexTables"), lang);
}
std::string PaneGeneral(std::string_view lang) { return kModule.Text(kModule.Row("PaneGeneral"), lang); }
std::string PanePrecision(std::string_view lang) { return kModule.Text(kModule.Row("PanePrecision"), lang); }
std::string PaneRounding(std::string_view lang) { return kModule.Text(kModule.Row("PaneRounding"), lang); }
std::string PaneCopy(std::string_view lang) { return kModule.Text(kModule.Row("PaneCopy"), lang); }
std::string GeneralGroupSaveCopyValues(std::string_view lang) {
  return kModule.Text(kModule.Row("GeneralGroupSaveCopyValues"), lang);
}

}  // namespace LocWindowPreferences
