#pragma once
// Alerts by area and code. The caller names the area by the function and the message by its
// code, and may pass a value or a text that the message shows. Every call builds a new modal
// alert with a stop or caution icon, a bold message line, an explanation and an "OK" button
// (the same word in every language); the question functions add a localised Cancel button and
// report the button pressed: 1 OK, 2 Cancel, 3 the alternate button, 0 when nothing was shown.
// A code without a message shows nothing, except in the rate-table functions, which always show
// their alert (with an empty explanation for an unknown code).
#include <cstdint>
#include <string>

namespace MAlerts {

// Financial factors: 1 a modal stop alert "Error" whose explanation names the unsupported
// compounding type given as value; it returns when the user has closed it.
void ShowFinCalcsAlert(std::int32_t alertCode, std::int32_t value);
// Makes the factor functions show ShowFinCalcsAlert(1, type) each time they are handed a
// compounding type they do not compute (MCalcsFinancial::SetInvalidTypeHandler).
void ShowFinCalcsAlertsOnInvalidTypes();

// Rate tables (and the file errors of life tables): codes 1 to 23, each of one of the two forms.
// The text names a table, a file or a folder (or is a message that names them) and shows as
// names from the file system show (base/shownname.h), as does the text of AskTableAlert.
void ShowTableAlert(std::int32_t code);
void ShowTableAlert(std::int32_t code, const std::string& text);
// Currencies: 1 connection error with its number (put in words, with the address it failed to
// reach), 3 network settings not opened.
void ShowCurrenciesAlert(std::int32_t code, std::int32_t number, const std::string& address = "");
// Help book: 1 not registered, 2 registration refused with the system's error, 3 not opened.
void ShowHelpAlert(std::int32_t code);
void ShowHelpAlert(std::int32_t code, std::int32_t number);
// Main window: 1 payment below zero, 2 unknown calculation id, 99 exception in a calculation.
void ShowMainAlert(std::int32_t code);
void ShowMainAlert(std::int32_t code, std::int32_t value);
// Preferences import: 1 a resource of the older file could not be read.
void ShowPrefsAlert(std::int32_t code, const std::string& text, std::int32_t number);
// Rate-table questions: 1 delete this period?, 2 the caller's own question.
int AskTableAlert(std::int32_t code, const std::string& text);
// Printing question: 1 print on a page narrower than the text block? The text is not used.
int AskPrintAlert(std::int32_t code, const std::string& text);
// Life tables: 1 none found (calculations disabled), 2 active table gone, 3 none found (window
// closes).
void ShowLifeTableAlert(std::int32_t code);

}  // namespace MAlerts
