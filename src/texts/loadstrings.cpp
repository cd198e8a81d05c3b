#include "texts/loadstrings.h"

namespace LoadStrings {
std::string SetHelpTag(std::string tag) { return tag; }
}  // namespace LoadStrings
