#pragma once
// Alert messages and the few texts that stand in results.
#include <string>
#include <string_view>

namespace LocMessage {
std::string TooBig(std::string_view lang = "");
}  // namespace LocMessage
