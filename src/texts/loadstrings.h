#pragma once
// Texts the windows prepare before they show them.
#include <string>

namespace LoadStrings {
// The hook that help tags pass through just before a window assigns them; it returns the tag
// unchanged.
std::string SetHelpTag(std::string tag);
}  // namespace LoadStrings
