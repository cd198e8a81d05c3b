#include "texts/locupdatecheck.h"

namespace LocMacPad {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocMacPad.WindowTitle", "Check for Updates"},
    {"LocMacPad.CheckingForNewVersion", "Checking for a new\rCorvex version..."},
    {"LocMacPad.NewVersionAvailable", "Check succeeded.\rA new Corvex version is available."},
    {"LocMacPad.NoNewVersionAvailable", "Check succeeded.\rYour copy of Corvex is up to date."},
    {"LocMacPad.CheckFailed", "Check failed. \rCorvex could not obtain update info."},
    {"LocMacPad.ErrorCode", "Error code: "},
    {"LocMacPad.NewVersion", "New version: "},
    {"LocMacPad.ButtonClose", "Close"},
    {"LocMacPad.ButtonLearnMore", "Learn more"},
    {"LocMacPad.ButtonDownload", "Download"},
    {"LocMacPad.FileSize", "File size: "},
    {"LocMacPad.ServerUnreachable", "The update server could not be reached.\rReason: %1."},
    {"LocMacPad.AnswerUnreadable", "The update server's answer could not be read."},
};
constexpr texts::TextModule kModule{"LocMacPad", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string WindowTitle(std::string_view lang) { return kModule.Text(kModule.Row("WindowTitle"), lang); }
std::string CheckingForNewVersion(std::string_view lang) {
  return kModule.Text(kModule.Row("CheckingForNewVersion"), lang);
}
std::string NewVersionAvailable(std::string_view lang) {
  return kModule.Text(kModule.Row("NewVersionAvailable"), lang);
}
std::string NoNewVersionAvailable(std::string_view lang) {
  return kModule.Text(kModule.Row("NoNewVersionAvailable"), lang);
}
std::string CheckFailed(std::string_view lang) { return kModule.Text(kModule.Row("CheckFailed"), lang); }
std::string ErrorCode(std::string_view lang) { return kModule.Text(kModule.Row("ErrorCode"), lang); }
std::string NewVersion(std::string_view lang) { return kModule.Text(kModule.Row("NewVersion"), lang); }
std::string ButtonClose(std::string_view lang) { return kModule.Text(kModule.Row("ButtonClose"), lang); }
std::string ButtonLearnMore(std::string_view lang) { return kModule.Text(kModule.Row("ButtonLearnMore"), lang); }
std::string ButtonDownload(std::string_view lang) { return kModule.Text(kModule.Row("ButtonDownload"), lang); }
std::string FileSize(std::string_view lang) { return kModule.Text(kModule.Row("FileSize"), lang); }
std::string ServerUnreachable(std::string_view lang) { return kModule.Text(kModule.Row("ServerUnreachable"), lang); }
std::string AnswerUnreadable(std::string_view lang) { return kModule.Text(kModule.Row("AnswerUnreadable"), lang); }

}  // namespace LocMacPad
