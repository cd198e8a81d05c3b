#pragma once
// Applying a downloaded euro reference-rate document to the working copies of the currency
// table. Every entry from 14 to 183 whose ISO code equals a code of the document (letter case
// ignored) gets that rate and the document's date in its working copy, whatever its list kind;
// entry 184, the user's own currency, never does, nor the euro ("EUR"), whose rate is 1. Nothing is made live here:
// Save does that.
#include <cstdint>
#include <string>
#include <string_view>

#include "currencies/ecbratesdocument.h"
#include "currencies/workingcurrencies.h"

namespace MCurrencies {

// Day number of a "yyyy-mm-dd" text: fields split at "-", each read as a decimal number (0 when
// missing or not a number). "2008-05-09" gives 9 May 2008.
std::int32_t SetECBDate(std::string_view text);

// Reads the whole document and, only when it is good (ecbratesdocument.h), writes the working
// copy's download date and the matching entries' rates and rate dates; true then. A text that is not XML shows
// the message "XML Error: " with the parser's number; a document of another shape, with a date
// that does not read or with any rate that is not a finite number above zero changes nothing
// and shows nothing. The reading's outcome
// goes to *status when given, so that a caller can report a refusal that showed nothing.
bool ParseECBRatesXML(std::string_view text, WorkingCurrencies& working, ECBRatesDocument::Status* status = nullptr);

// The number that the connection alert shows for a page refused without a message of its own:
// 108 a document of another shape, 109 a date that does not read, 110 a rate that does not read;
// 0 for a good document and for a text that is not XML (which has its own message).
int ECBRefusalNumber(ECBRatesDocument::Status status);

// The entries the download compares: 14 to 183.
inline constexpr std::int32_t kFirstDownloadIndex = 14;
inline constexpr std::int32_t kLastDownloadIndex = 183;

}  // namespace MCurrencies
