#pragma once
// MCarbonDeclares: the module keeps its name in the code.
// The few services that the windows ask of the platform directly: a control's best size,
// bringing a window to the front, a window's close box, the name of the running system version,
// and the help book. The help book is a folder of HTML pages in the bundle's resources, found
// through an index from anchor names to pages, and shown in the default browser.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class Control;
class Window;
}  // namespace platform

namespace MCarbonDeclares {

// Gives the control the place and size the platform prefers for it; unchanged when the platform
// has no answer.
void CDSetControlOptimumSize(platform::Control& control);
// Brings the window to the front and makes it the active window.
void CDSelectWindow(platform::Window& window);
// Adds (true) or removes (false) the close box of the window's title bar.
void CDSetWindowCloseWidget(platform::Window& window, bool closeBox);

// The system version code this program reports: the platform layer stands in for a current
// system, so every feature gated on a system version is on.
constexpr std::int32_t kRunningSystemVersion = 0x1070;
// The name of a system version code ("Tiger" for 0x1040 to 0x104F ...); empty when the query
// failed (no code).
std::string SystemVersionName(std::optional<std::int32_t> code);
std::string SystemVersion();
bool SystemTiger();
bool SystemLeopard();
bool SystemSnowLeopardOrLater();

// The name of the application's help book.
inline constexpr const char* kHelpBookName = "Corvex Help";
// Reads the help book's index; an index that cannot be read shows the help alert 1.
void AppleHelpRegisterHelpBook();
// Opens the page of the help book that carries the anchor (the book's first page for an anchor
// it does not know); false when no page could be opened. A page that cannot be opened, at once
// or when the desktop's handler gives up later, shows the help alert 3.
bool AppleHelpLookupAnchor(const std::string& anchor);
// The page file of the anchor according to the index, or none.
std::optional<std::filesystem::path> HelpPageOf(const std::string& anchor);
// The address that opens the anchor: a file URL of its page with the anchor as fragment.
std::string HelpAddressOf(const std::string& anchor);

}  // namespace MCarbonDeclares

namespace OTCarbonReplacements {
// The bundle's resources folder.
std::filesystem::path OTBundleResourceFolder();
// The folder that holds the application.
std::filesystem::path OTApplicationFolder();
// Kept for the windows that call it from their menu enabling; it has no effect.
inline void OTEnableZoomMenu(bool) {}
}  // namespace OTCarbonReplacements

namespace MFiles {
// Copies a file into the destination folder, or a folder with all its contents into a new
// folder of the same name inside it. A folder that exists already is used as it is; a file that
// cannot be copied is passed over.
void CopyFileOrFolder(const std::filesystem::path& source, const std::filesystem::path& destinationFolder);
}  // namespace MFiles
