#include "currencies/ecbrates.h"

#include <algorithm>
#include <charconv>

#include "currencies/currencystrings.h"
#include "currencies/ecbratesdocument.h"
#include "currencies/workingcurrencies.h"
#include "dates/daynumbers.h"
#include "platform/services.h"
#include "plist/keyfold.h"

namespace MCurrencies {

namespace {

std::int32_t Field(std::string_view text) {
  std::int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::int32_t SetECBDate(std::string_view text) {
  std::int32_t fields[3] = {0, 0, 0};
  for (int f = 0; f < 3; ++f) {
    const size_t dash = text.find('-');
    fields[f] = Field(text.substr(0, dash));
    if (dash == std::string_view::npos) break;
    text.remove_prefix(dash + 1);
  }
  return MDates::DaynumberFromDayMonthYear(fields[2], fields[1], fields[0]);
}

int ECBRefusalNumber(ECBRatesDocument::Status status) {
  switch (status) {
    case ECBRatesDocument::Status::Shape: return 108;
    case ECBRatesDocument::Status::BadDate: return 109;
    case ECBRatesDocument::Status::BadRate: return 110;
    default: return 0;
  }
}

bool ParseECBRatesXML(std::string_view text, WorkingCurrencies& working, ECBRatesDocument::Status* status) {
  const ECBRatesDocument doc = ReadECBRatesDocument(text);
  if (status) *status = doc.status;
  if (doc.status == ECBRatesDocument::Status::XmlError) {
    platform::AlertRequest alert;
    alert.icon = platform::AlertRequest::Icon::Note;
    alert.message = "XML Error: " + std::to_string(doc.xmlError);
    platform::Alerts().Show(alert);
    return false;
  }
  if (!doc.Good()) return false;

  working.ecbDate = MDates::DaynumberFromDayMonthYear(doc.day, doc.month, doc.year);
  const std::int32_t last = std::min<std::int32_t>(
      {kLastDownloadIndex, static_cast<std::int32_t>(working.live.iso.size()) - 1,
       static_cast<std::int32_t>(working.conversion.size()) - 1, static_cast<std::int32_t>(working.date.size()) - 1});
  for (const ECBRate& rate : doc.rates) {
    // Every rate is per euro, so the euro's own is 1 by definition: a document naming it
    // cannot change it.
    if (rate.currency.empty() || plistkeys::Same(rate.currency, "EUR")) continue;
    for (std::int32_t j = kFirstDownloadIndex; j <= last; ++j) {
      const auto k = static_cast<size_t>(j);
      if (!plistkeys::Same(working.live.iso[k], rate.currency)) continue;
      working.conversion[k] = rate.rate;
      working.date[k] = working.ecbDate;
    }
  }
  return true;
}

}  // namespace MCurrencies
