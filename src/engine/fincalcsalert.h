#pragma once
// The alert that the financial factor functions show when they are handed a compounding type
// they do not compute. The calculation goes on with the function's special result.
#include <cstdint>

namespace MAlerts {

// Code 1: a modal stop alert "Error" whose explanation names the unsupported compounding type
// given as value; it returns when the user has closed it. Any other code shows nothing.
void ShowFinCalcsAlert(std::int32_t alertCode, std::int32_t value);

}  // namespace MAlerts
