// A euro reference-rate document of any content, read as a download is read. A document the
// reader calls good must hold a real date and only finite rates above zero.
#include <cmath>
#include <cstdlib>

#include "currencies/ecbratesdocument.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Services();
  const MCurrencies::ECBRatesDocument doc = MCurrencies::ReadECBRatesDocument(fuzzsupport::AsText(data, size));
  if (doc.Good()) {
    if (doc.month < 1 || doc.month > 12 || doc.day < 1 || doc.day > 31) std::abort();
    for (const MCurrencies::ECBRate& r : doc.rates) {
      if (!std::isfinite(r.rate) || !(r.rate > 0)) std::abort();
    }
  } else if (!doc.rates.empty()) {
    std::abort();
  }
  return 0;
}
