#pragma once
// The system's reason for a failed file operation, in words of the interface language: an
// error number of the system (errno, or the value of a std::error_code of the generic or
// system category) becomes a short phrase such as "permission denied" or "no space left on the
// disk", to stand after a colon in a message ("Reason: no space left on the disk."). A number
// without a phrase of its own gives the system's own English text for it, never a bare number.
// A refusal of a file (plistfiles::FileRefusal) says what the name leads to, or that the file
// would be larger than the property lists' limit.
#include <string>
#include <string_view>
#include <system_error>

#include "texts/textmodule.h"

namespace LocSystemReasons {

std::string ReasonInWords(int errorNumber, std::string_view lang = "");
std::string ReasonInWords(const std::error_code& error, std::string_view lang = "");
// The same for a file that could not be read: one above the property lists' limit "is" larger
// than it, where a save's text "would be".
std::string ReadReasonInWords(const std::error_code& error, std::string_view lang = "");

// The reason for a failed download in words: a number of platform::HttpErrorNumber (no network,
// refused, time limit ...), a refusal of the euro-rate document (108 to 110), or the status of
// a server's answer other than 200 ("the server answered with the status 404").
std::string ConnectionReasonInWords(int number, std::string_view lang = "");

// A part of the program that is loaded when first needed (printing, sounds, the network) is
// missing: "FILE was not found in FOLDERS".
std::string PluginNotFound(std::string_view file, std::string_view folders, std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();

}  // namespace LocSystemReasons
