#include "finance/bondquote.h"

#include <cmath>
#include <cstdint>

#include "base/convert.h"
#include "formatting/numberformatting.h"

namespace MCalcsFinancial {

std::string bondQuote(double x) {
  std::int32_t whole = platform::CInt32(std::floor(x));
  const std::int32_t eighths = platform::CInt32(std::round((x - whole) * 1000 / 125));
  std::string fraction;
  switch (eighths) {
    case 0: break;
    case 2: fraction = " 1/4"; break;
    case 4: fraction = " 1/2"; break;
    case 6: fraction = " 3/4"; break;
    case 8: whole += whole < INT32_MAX ? 1 : 0; break;
    default: fraction = " " + std::to_string(eighths) + "/8";
  }
  return MNumberFormatting::FormatDoubleWP(whole, 0) + fraction;
}

}  // namespace MCalcsFinancial
