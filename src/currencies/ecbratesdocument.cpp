#include "currencies/ecbratesdocument.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "dates/daynumbers.h"

namespace MCurrencies {

namespace {

pugi::xml_node FirstElement(pugi::xml_node node) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element) return c;
  }
  return {};
}

pugi::xml_node LastElement(pugi::xml_node node) {
  for (pugi::xml_node c = node.last_child(); c; c = c.previous_sibling()) {
    if (c.type() == pugi::node_element) return c;
  }
  return {};
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool ReadField(std::string_view text, std::int32_t& value) {
  if (text.empty() || text.size() > 4) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  std::from_chars(text.data(), text.data() + text.size(), value);
  return true;
}

}  // namespace

bool ReadECBRateText(std::string_view text, double& value) {
  text = Trim(text);
  if (text.empty()) return false;
  // from_chars ignores the locale, takes no leading plus and reads "inf" and "nan"; the finite
  // check drops those.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool ReadECBDateText(std::string_view text, std::int32_t& year, std::int32_t& month, std::int32_t& day) {
  text = Trim(text);
  const size_t a = text.find('-');
  if (a == std::string_view::npos) return false;
  const size_t b = text.find('-', a + 1);
  if (b == std::string_view::npos || text.find('-', b + 1) != std::string_view::npos) return false;
  if (!ReadField(text.substr(0, a), year) || !ReadField(text.substr(a + 1, b - a - 1), month) ||
      !ReadField(text.substr(b + 1), day)) {
    return false;
  }
  return year >= 1 && MDates::IsValidDateForDayMonthYear(day, month, year);
}

ECBRatesDocument ReadECBRatesDocument(std::string_view text) {
  ECBRatesDocument doc;
  pugi::xml_document xml;
  // Default parsing: no DOCTYPE processing, no entity beyond the five predefined ones and
  // character references, so nothing is ever fetched or expanded.
  const pugi::xml_parse_result parsed = xml.load_buffer(text.data(), text.size());
  if (!parsed) {
    doc.status = ECBRatesDocument::Status::XmlError;
    doc.xmlError = static_cast<int>(parsed.status);
    return doc;
  }
  const pugi::xml_node root = FirstElement(xml);
  const pugi::xml_node container = root ? LastElement(root) : pugi::xml_node();
  const pugi::xml_node dated = container ? FirstElement(container) : pugi::xml_node();
  if (!dated) return doc;

  doc.time = dated.attribute("time").value();
  if (!ReadECBDateText(doc.time, doc.year, doc.month, doc.day)) {
    doc.status = ECBRatesDocument::Status::BadDate;
    return doc;
  }
  for (pugi::xml_node c = dated.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    ECBRate rate;
    rate.currency = c.attribute("currency").value();
    if (!ReadECBRateText(c.attribute("rate").value(), rate.rate) || !(rate.rate > 0)) {
      doc.status = ECBRatesDocument::Status::BadRate;
      doc.rates.clear();
      return doc;
    }
    doc.rates.push_back(std::move(rate));
  }
  doc.status = ECBRatesDocument::Status::Good;
  return doc;
}

}  // namespace MCurrencies
