#pragma once
// The euro reference-rate document as the central bank publishes it each working day:
//
//   <gesmes:Envelope ...>
//     <gesmes:subject>Reference rates</gesmes:subject>
//     <gesmes:Sender>...</gesmes:Sender>
//     <Cube>
//       <Cube time="2008-05-09">
//         <Cube currency="USD" rate="1.5469"/>
//         ...
//
// The reader does not look at element names: it walks by position, counting element nodes only
// (root element; its last child; that one's first child, which carries the date in "time";
// every child of that, each with "currency" and "rate"). The XML is read by pugixml, which
// loads no DTD and resolves no external entity.
//
// The whole document is read and checked before anything is used: a document is good only
// when its date is a real calendar date and every rate is a finite number above zero, so a
// damaged document changes no rate at all.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MCurrencies {

struct ECBRate {
  std::string currency;  // the ISO code as written, any letter case
  double rate = 0;       // units of that currency per euro
};

struct ECBRatesDocument {
  enum class Status {
    Good,
    XmlError,  // not well-formed XML: xmlError holds the parser's non-zero number
    Shape,     // a node the walk needs is missing
    BadDate,   // "time" is not a calendar date written year-month-day
    BadRate,   // a "rate" is not a finite decimal number above zero
  };
  Status status = Status::Shape;
  int xmlError = 0;
  std::string time;  // the "time" attribute as written
  std::int32_t year = 0, month = 0, day = 0;
  std::vector<ECBRate> rates;
  bool Good() const { return status == Status::Good; }
};

ECBRatesDocument ReadECBRatesDocument(std::string_view text);

// A rate text: a decimal number with a period as separator, whatever the user's number format;
// blanks around it are allowed. False for anything else and for a value that is not finite.
bool ReadECBRateText(std::string_view text, double& value);

// "yyyy-mm-dd" with one to four digits in each field and a valid calendar date from year 1.
bool ReadECBDateText(std::string_view text, std::int32_t& year, std::int32_t& month, std::int32_t& day);

}  // namespace MCurrencies
