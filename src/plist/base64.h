#pragma once
// Base64 (RFC 4648, standard alphabet with padding), the text form of "data" entries.
#include <string>
#include <string_view>

namespace plistbase64 {

std::string Encode(std::string_view bytes);

// Decodes text, passing over blanks, TABs and line breaks; false when the text holds any other
// character outside the alphabet or is cut short.
bool Decode(std::string_view text, std::string& bytes);

}  // namespace plistbase64
