#include "texts/locwindowabout.h"

#include "texts/loclanguage.h"
#include "texts/programrelease.h"

namespace LocWindowAbout {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocWindowAbout.About", "About "},
    {"LocWindowAbout.Version", "Version %1\r%2"},
    {"LocWindowAbout.Copyright", "Copyright 2003-2014 the Corvex authors.\rAll rights reserved."},
    {"LocWindowAbout.ProgramName", "Corvex for Linux"},
    {"LocWindowAbout.CheckUpdates", "Check for Updates..."},
    {"LocWindowAbout.ProgramInfo",
     "Corvex is a multi-function financial calculator that lets you perform all kinds of calculations "
     "involving the time value of money."},
    {"LocWindowAbout.SiteURL", "Web site: www.example.com"},
    {"LocWindowAbout.SupportURL", "Support: support@example.com"},
    {"LocWindowAbout.TranslatedBy", ""},
};
constexpr texts::TextModule kModule{"LocWindowAbout", kTexts};

constexpr char kCR = '\r';

void ReplaceFirst(std::string& text, std::string_view placeholder, std::string_view by) {
  if (auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), by);
}
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string About(std::string_view lang) { return kModule.Text(kModule.Row("About"), lang); }
std::string Version(std::string_view lang) { return kModule.Text(kModule.Row("Version"), lang); }
std::string Copyright(std::string_view lang) { return kModule.Text(kModule.Row("Copyright"), lang); }
std::string ProgramName(std::string_view lang) { return kModule.Text(kModule.Row("ProgramName"), lang); }
std::string CheckUpdates(std::string_view lang) { return kModule.Text(kModule.Row("CheckUpdates"), lang); }
std::string ProgramInfo(std::string_view lang) { return kModule.Text(kModule.Row("ProgramInfo"), lang); }
std::string SiteURL(std::string_view lang) { return kModule.Text(kModule.Row("SiteURL"), lang); }
std::string SupportURL(std::string_view lang) { return kModule.Text(kModule.Row("SupportURL"), lang); }
std::string TranslatedBy(std::string_view lang) { return kModule.Text(kModule.Row("TranslatedBy"), lang); }

std::string VersionInfo() {
  std::string line = Version();
  ReplaceFirst(line, "%1", MacPADConstants::kRunningVersion);
  ReplaceFirst(line, "%2", MacPADConstants::LocalizedReleaseMonthYear());
  return line + kCR;
}

std::string AboutText() {
  std::string text = ProgramInfo() + kCR + kCR + SiteURL() + kCR + SupportURL();
  const std::string language = LocLanguage::Language();
  if (language == "Italian" || language == "French" || language == "Dutch")
    text += std::string{kCR, kCR} + TranslatedBy();
  return text;
}

}  // namespace LocWindowAbout
