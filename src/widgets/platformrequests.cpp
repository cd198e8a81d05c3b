/*
 * Passes the windows' requests on to the platform layer and serves the help book from plain files.
 * A help request goes from the anchor through the index to a page, then as a percent-encoded file
 * URL to the URL service; an anchor without a page leads to the book's first page. The index is
 * read from disk again for each lookup, so no state is kept between calls. The system tests
 * compare the names that SystemVersionName returns, so a changed name must be changed there too.
 */
#include "widgets/platformrequests.h"

#include <cctype>
#include <fstream>
#include <map>

#include "platform/control.h"
#include "platform/services.h"
#include "platform/window.h"
#include "widgets/desktop.h"
#include "widgets/malerts.h"

namespace MCarbonDeclares {

void CDSetControlOptimumSize(platform::Control& control) {
  platform::Edges best;
  if (!platform::TheWindowSystem().BestRect(control, best)) return;
  control.SetBounds(best.left, best.top, best.right - best.left, best.bottom - best.top);
}

void CDSelectWindow(platform::Window& window) { platform::Desktop::BringToFront(window); }

void CDSetWindowCloseWidget(platform::Window& window, bool closeBox) {
  platform::TheWindowSystem().SetCloseBox(window, closeBox);
}

std::string SystemVersionName(std::optional<std::int32_t> code) {
  if (!code) return "";
  // The limits rise, so each test needs only its upper bound: 0x1058 passes the first three by and
  // stops at 0x1060 as Leopard. Everything from 0x1070 up is Lion.
  if (*code < 0x1030) return "Unknown system version";
  if (*code < 0x1040) return "\"Panther\"";
  if (*code < 0x1050) return "Tiger";
  if (*code < 0x1060) return "Leopard";
  if (*code < 0x1070) return "SnowLeopard";
  return "Lion";
}

std::string SystemVersion() { return SystemVersionName(kRunningSystemVersion); }
bool SystemTiger() { return SystemVersion() == "Tiger"; }
bool SystemLeopard() { return SystemVersion() == "Leopard"; }
bool SystemSnowLeopardOrLater() {
  const std::string v = SystemVersion();
  return v == "SnowLeopard" || v == "Lion";
}

namespace {
const char kHelpFolder[] = "help";
const char kHelpIndex[] = "anchors.txt";
const char kHelpFirstPage[] = "index.html";

std::filesystem::path HelpFolder() { return OTCarbonReplacements::OTBundleResourceFolder() / kHelpFolder; }

// Lines of the index: an anchor, a TAB and the page file (relative to the help folder).
std::optional<std::map<std::string, std::string>> ReadIndex() {
  std::ifstream in(HelpFolder() / kHelpIndex);
  // No index and an index without entries are different results: only the first raises the alert
  // in AppleHelpRegisterHelpBook.
  if (!in) return std::nullopt;
  std::map<std::string, std::string> index;
  std::string line;
  while (std::getline(in, line)) {
    // An index with CR LF line ends can keep the CR here, and it would become part of the page's
    // file name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) continue;
    // The first line of an anchor wins; emplace ignores later ones.
    index.emplace(line.substr(0, tab), line.substr(tab + 1));
  }
  return index;
}

// A local path as a file URL: every byte but the unreserved ones and "/" percent-encoded.
std::string FileUrl(const std::filesystem::path& path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string url = "file://";
  // The bytes are taken as unsigned: isalnum needs that for values above 127, and c >> 4 must stay
  // within 0 to 15. A blank, 0x20, becomes %20.
  for (unsigned char c : std::filesystem::absolute(path).generic_string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
      url += static_cast<char>(c);
    else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}
}  // namespace

void AppleHelpRegisterHelpBook() {
  if (!ReadIndex()) MAlerts::ShowHelpAlert(1);
}

std::optional<std::filesystem::path> HelpPageOf(const std::string& anchor) {
  auto index = ReadIndex();
  if (!index) return std::nullopt;
  auto it = index->find(anchor);
  if (it == index->end()) return std::nullopt;
  return HelpFolder() / it->second;
}

std::string HelpAddressOf(const std::string& anchor) {
  if (auto page = HelpPageOf(anchor)) return FileUrl(*page) + "#" + anchor;
  return FileUrl(HelpFolder() / kHelpFirstPage);
}

bool AppleHelpLookupAnchor(const std::string& anchor) {
  constexpr std::int32_t kHelpNotOpened = 3;
  // The handler captures nothing, so it can still be called after this function has returned.
  const auto notOpened = [] { MAlerts::ShowHelpAlert(kHelpNotOpened); };
  if (platform::Urls().Open(HelpAddressOf(anchor), notOpened)) return true;
  notOpened();
  return false;
}

}  // namespace MCarbonDeclares

namespace OTCarbonReplacements {
std::filesystem::path OTBundleResourceFolder() { return platform::TheFolders().Resources(); }
std::filesystem::path OTApplicationFolder() { return platform::TheFolders().ApplicationFolder(); }
}  // namespace OTCarbonReplacements

namespace MFiles {

void CopyFileOrFolder(const std::filesystem::path& source, const std::filesystem::path& destinationFolder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // This test follows symbolic links, so a link to a folder is copied as a folder with its
  // contents.
  if (fs::is_directory(source, ec)) {
    const fs::path made = destinationFolder / source.filename();
    fs::create_directory(made, ec);
    for (const auto& entry : fs::directory_iterator(source, ec)) CopyFileOrFolder(entry.path(), made);
    return;
  }
  // A file of the same name in the destination is kept, even when its contents differ.
  fs::copy_file(source, destinationFolder / source.filename(), fs::copy_options::skip_existing, ec);
}

}  // namespace MFiles
