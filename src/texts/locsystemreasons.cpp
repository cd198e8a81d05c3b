#include "texts/locsystemreasons.h"

#include <cerrno>
#include <cstring>

#include "plist/plist.h"
#include "plist/safefile.h"

namespace LocSystemReasons {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocSystemReasons.PermissionDenied", "permission denied"},
    {"LocSystemReasons.NoSpace", "no space left on the disk"},
    {"LocSystemReasons.QuotaExceeded", "the disk quota is used up"},
    {"LocSystemReasons.ReadOnly", "the disk is read-only"},
    {"LocSystemReasons.NotFound", "the file or folder does not exist"},
    {"LocSystemReasons.PluginNotFound", "%1 was not found in %2"},
    {"LocSystemReasons.NotAFolder", "a part of the path is not a folder"},
    {"LocSystemReasons.IsAFolder", "it is a folder, not a file"},
    {"LocSystemReasons.IsAFile", "it is a file, not a folder"},
    {"LocSystemReasons.NotARegularFile", "it is not a regular file but a device, a named pipe or a socket"},
    {"LocSystemReasons.LargerThanRead", "it would be larger than %1 MB, more than Corvex reads"},
    {"LocSystemReasons.LargerThanReads", "it is larger than %1 MB, more than Corvex reads"},
    {"LocSystemReasons.InputOutput", "the disk reported a read or write error"},
    {"LocSystemReasons.NameTooLong", "the name is too long"},
    {"LocSystemReasons.TooManyOpen", "too many files are open"},
    {"LocSystemReasons.TooManyLinks", "too many symbolic links in the path"},
    {"LocSystemReasons.FileTooLarge", "the file is too large"},
    {"LocSystemReasons.InUse", "the file is in use"},
    {"LocSystemReasons.Exists", "a file of that name already exists"},
    {"LocSystemReasons.OutOfMemory", "not enough memory"},
    {"LocSystemReasons.ConnectionFailed", "the connection failed"},
    {"LocSystemReasons.ConnectionDropped", "the server closed the connection before the answer was complete"},
    {"LocSystemReasons.ServerUnreachable", "the server could not be reached"},
    {"LocSystemReasons.ServerTimeout", "the server did not answer in time"},
    {"LocSystemReasons.AnswerTooLarge", "the answer was too large"},
    {"LocSystemReasons.AddressNotSecure", "the address is not a secure (https) address"},
    {"LocSystemReasons.SecureConnectionFailed",
     "the secure connection (TLS) failed or the server's certificate was not accepted"},
    {"LocSystemReasons.DocumentShape", "the document does not have the expected form"},
    {"LocSystemReasons.DocumentDate", "the document's date is not valid"},
    {"LocSystemReasons.DocumentRate", "the document holds a rate that is not valid"},
    {"LocSystemReasons.ConnectionRefused", "the server refused the connection"},
    {"LocSystemReasons.HostNotFound", "the server's name could not be found"},
    {"LocSystemReasons.NoNetwork", "there is no network connection"},
    {"LocSystemReasons.ServerStatus", "the server answered with the status %1"},
};
constexpr texts::TextModule kModule{"LocSystemReasons", kTexts};

struct Phrase {
  int errorNumber;
  std::size_t row;
};
const Phrase kPhrases[] = {
    {EACCES, kModule.Row("PermissionDenied")},
    {EPERM, kModule.Row("PermissionDenied")},
    {ENOSPC, kModule.Row("NoSpace")},
    {EDQUOT, kModule.Row("QuotaExceeded")},
    {EROFS, kModule.Row("ReadOnly")},
    {ENOENT, kModule.Row("NotFound")},
    {ENOTDIR, kModule.Row("NotAFolder")},
    {EISDIR, kModule.Row("IsAFolder")},
    {EIO, kModule.Row("InputOutput")},
    {ENAMETOOLONG, kModule.Row("NameTooLong")},
    {EMFILE, kModule.Row("TooManyOpen")},
    {ENFILE, kModule.Row("TooManyOpen")},
    {ELOOP, kModule.Row("TooManyLinks")},
    {EFBIG, kModule.Row("FileTooLarge")},
    {EBUSY, kModule.Row("InUse")},
    {ETXTBSY, kModule.Row("InUse")},
    {EEXIST, kModule.Row("Exists")},
    {ENOMEM, kModule.Row("OutOfMemory")},
};

// The numbers of platform::HttpErrorNumber and of the euro-rate document's refusals.
const Phrase kConnectionPhrases[] = {
    {100, kModule.Row("ConnectionFailed")},
    {102, kModule.Row("ConnectionDropped")},
    {103, kModule.Row("ServerUnreachable")},
    {104, kModule.Row("ServerTimeout")},
    {105, kModule.Row("AnswerTooLarge")},
    {106, kModule.Row("AddressNotSecure")},
    {107, kModule.Row("SecureConnectionFailed")},
    {108, kModule.Row("DocumentShape")},
    {109, kModule.Row("DocumentDate")},
    {110, kModule.Row("DocumentRate")},
    {111, kModule.Row("ConnectionRefused")},
    {112, kModule.Row("HostNotFound")},
    {113, kModule.Row("NoNetwork")},
};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string ConnectionReasonInWords(int number, std::string_view lang) {
  for (const Phrase& phrase : kConnectionPhrases)
    if (phrase.errorNumber == number) return kModule.Text(phrase.row, lang);
  return texts::Filled(kModule.Text(kModule.Row("ServerStatus"), lang), {std::to_string(number)});
}

std::string ReasonInWords(int errorNumber, std::string_view lang) {
  for (const Phrase& phrase : kPhrases)
    if (phrase.errorNumber == errorNumber) return kModule.Text(phrase.row, lang);
  return std::strerror(errorNumber);
}

std::string PluginNotFound(std::string_view file, std::string_view folders, std::string_view lang) {
  return texts::Filled(kModule.Text(kModule.Row("PluginNotFound"), lang), {file, folders});
}

std::string ReadReasonInWords(const std::error_code& error, std::string_view lang) {
  if (error == plistfiles::FileRefusal::TooLarge)
    return texts::Filled(kModule.Text(kModule.Row("LargerThanReads"), lang),
                         {std::to_string(plist::kMaxFileBytes >> 20)});
  return ReasonInWords(error, lang);
}

std::string ReasonInWords(const std::error_code& error, std::string_view lang) {
  if (error.category() == std::generic_category() || error.category() == std::system_category())
    return ReasonInWords(error.value(), lang);
  if (error == plistfiles::FileRefusal::IsAFolder) return kModule.Text(kModule.Row("IsAFolder"), lang);
  if (error == plistfiles::FileRefusal::NotAFolder) return kModule.Text(kModule.Row("IsAFile"), lang);
  if (error == plistfiles::FileRefusal::NotARegularFile) return kModule.Text(kModule.Row("NotARegularFile"), lang);
  if (error == plistfiles::FileRefusal::TooLarge)
    return texts::Filled(kModule.Text(kModule.Row("LargerThanRead"), lang),
                         {std::to_string(plist::kMaxFileBytes >> 20)});
  return error.message();
}

}  // namespace LocSystemReasons
