#pragma once
// The converters between the text of file names and the text that the interface shows, used
// where a table's file name becomes its name in the pop-ups and a typed table name becomes a
// file name. Both sides are UTF-8 here, and a file name is a byte string that must come back
// unchanged to name the same file, so the conversion is the identity: no Unicode normalisation,
// no re-encoding.
#include <optional>
#include <string>
#include <string_view>

#include "base/startvalues.h"

namespace MGlobalsAndConstants {

class TextConverter {
public:
  std::string Convert(std::string_view text) const { return std::string(text); }
};

// Created at start-up (App::SetupTextConverters); where one is missing, names pass unconverted.
inline std::optional<TextConverter> gConvertFilenameToText;
inline std::optional<TextConverter> gConvertTextToFilename;

// Put back before every test (base/startvalues.h).
inline const platform::StartValues kTextConvertersStart{gConvertFilenameToText, gConvertTextToFilename};

}  // namespace MGlobalsAndConstants
